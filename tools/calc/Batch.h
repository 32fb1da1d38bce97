#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>

#include "core/Date.h"
#include "core/WorkingRates.h"

namespace vernoa {

// Computes one case file per input line and writes one JSON result per line, in input order,
// on every core. A bad line gives {"line": N, "error": "..."} and the batch goes on. A line
// without its own "today" uses the given one. Returns the number of bad lines.
int RunBatch(std::istream& in, std::ostream& out, const WorkingRates& rates, const Date& today,
             unsigned threads = 0);

}  // namespace vernoa
