#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vernoa {

// `vernoa-calc calc NAME key=value ... [--json]`: one quick calculator without a case. The
// arguments are those after "calc". Returns the exit status: 0, or 2 when a key or a value is
// refused (the message names the key).
int RunQuickCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vernoa
