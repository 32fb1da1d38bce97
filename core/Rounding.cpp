/*
 * Rounds amounts by several rules and formats them with thousands separators. Each rule first
 * snaps the value to four decimals through HoldToFourDecimals, so that binary noise such as
 * 2.4999999999 is read as 2.5 before the rule is applied. The two FormatAmount overloads build on
 * RoundHalfAwayFromZero.
 */
#include "core/Rounding.h"

#include <cmath>

namespace vernoa {

double HoldToFourDecimals(double v) {
    // std::nearbyint follows the current floating-point rounding mode, which by default sends
    // halves to the even neighbour; RoundHalfEven relies on the same behaviour.
    return std::nearbyint(v * 10000.0) / 10000.0;
}

double RoundHalfAwayFromZero(double v) {
    const double held = HoldToFourDecimals(v);
    return held >= 0 ? std::trunc(held + 0.5) : std::trunc(held - 0.5);
}

double Truncate(double v) {
    return std::trunc(HoldToFourDecimals(v));
}

double RoundUp(double v) {
    return std::ceil(HoldToFourDecimals(v));
}

double RoundHalfEven(double v) {
    return std::nearbyint(HoldToFourDecimals(v));
}

double RoundTo100Yen(double v) {
    // For example, 12350 becomes 123.5, which rounds to 124 and gives 12400; 12349 becomes 123.49,
    // which gives 12300.
    return RoundHalfAwayFromZero(v / 100.0) * 100.0;
}

std::string FormatAmount(double v) {
    const double rounded = RoundHalfAwayFromZero(v);
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string text = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the number of digits from i to the end is a multiple of
        // three; for "1234567" that happens at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string FormatAmount(double v, int width) {
    const std::string text = FormatAmount(v);
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(static_cast<size_t>(pad), ' ') + text : text;
}

}  // namespace vernoa
