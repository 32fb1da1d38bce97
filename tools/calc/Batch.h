#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

#include "core/Date.h"
#include "core/WorkingRates.h"
#include "tools/calc/ReportSections.h"

namespace vernoa {

// A line longer than this is refused unread: no case file comes near it, and the batch keeps its
// memory bounded whatever it is given.
inline constexpr std::size_t kMaxBatchLineBytes = 16u << 20;

// Computes one case file per input line and writes one compact JSON result per line, the
// sections asked for, in input order. One worker thread a core (or as many as given) computes
// blocks of lines while this thread reads the next blocks and writes the finished ones, a block at
// a time; a few blocks are under way at once, so memory stays bounded however long the input is.
// A bad line gives {"line": N, "error": "..."} in its place and the batch goes on. A line without
// its own "today" uses the given one. Returns the number of bad lines; throws when the input
// cannot be read or the output cannot be written.
int RunBatch(std::istream& in, std::ostream& out, const WorkingRates& rates, const Date& today,
             const ReportSections& sections = ReportSections::Summary(), unsigned threads = 0);

}  // namespace vernoa
