/*
 * Formats numbers for the formula texts with snprintf, then strips the zeros a fixed format
 * leaves.
 */
#include "engine/FormulaText.h"

#include <cmath>
#include <cstdio>

#include "core/Rounding.h"

namespace vernoa {

namespace {

// Only text with a point is trimmed: "380.00" becomes "380" while "100" keeps its zeros. A "-0.00"
// trims to "-0", which is returned as "0".
std::string TrimZeros(std::string text) {
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string GeneralNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    const std::string text = buf;
    // A value %.15g would print with an exponent, such as 1e-05, is printed fixed instead and
    // trimmed to "0.00001".
    if (text.find('e') == std::string::npos) {
        return text;
    }
    // Small rates are written out rather than in exponent form.
    std::snprintf(buf, sizeof buf, "%.15f", v);
    return TrimZeros(buf);
}

std::string UpToTwoDecimals(double v) {
    char buf[64];
    // Rounds half away from zero at the hundredths before printing: 26.666 gives 2666.6, then
    // 2667, then "26.67".
    std::snprintf(buf, sizeof buf, "%.2f", RoundHalfAwayFromZero(v * 100) / 100);
    return TrimZeros(buf);
}

}  // namespace vernoa
