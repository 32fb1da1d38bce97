#pragma once

#include <cstdint>
#include <string>

namespace vernoa::bench {

// Case files of varied clients, one JSON document a line, drawn from a seed: births from 1936 to
// 1975, men and women, single and married, careers mixing the national pension (paid, exempted,
// unpaid), the employees' pension and the four mutual-aid associations with gaps between them,
// averages or remuneration lists, early or deferred receipt and work after 60 in some, and now
// and then a case without periods. Every line carries today (2011-10-01). The same seed and index
// give the same line on every machine.
std::string GeneratedCaseLine(std::uint64_t seed, int index);

// Lines 0 .. count - 1, each ending in a line break.
std::string GeneratedCases(std::uint64_t seed, int count);

}  // namespace vernoa::bench
