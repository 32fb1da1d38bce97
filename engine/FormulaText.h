#pragma once

#include <string>

namespace vernoa {

// Whether a calculation writes its formula and detail texts. A caller that shows none (the
// summary of a batch) skips them: they take about half of the time of the old-age benefits and
// their series. Skipped texts are empty; every figure stays the same.
enum class FormulaTexts { Written, Skipped };

// Number forms of the formula texts.
// General number format: up to 15 significant digits, no exponent, no trailing zeros (0.007125).
std::string GeneralNumber(double v);
// "0.##": at most two decimals (380, 26.67).
std::string UpToTwoDecimals(double v);

}  // namespace vernoa
