#pragma once

#include <string>

namespace vernoa {

// Number forms of the formula texts.
// General number format: up to 15 significant digits, no exponent, no trailing zeros (0.007125).
std::string GeneralNumber(double v);
// "0.##": at most two decimals (380, 26.67).
std::string UpToTwoDecimals(double v);

}  // namespace vernoa
