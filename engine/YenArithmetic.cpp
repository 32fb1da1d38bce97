/*
 * Integer arithmetic on whole yen: bracket lookup, truncating rates and division rounded half to
 * even from an exact remainder.
 */
#include "engine/YenArithmetic.h"

namespace vernoa {

const YenBracket& BracketOf(std::span<const YenBracket> table, Yen value) {
    for (const YenBracket& b : table) {
        // The brackets must ascend by `upTo`, and the table must not be empty for back().
        if (value <= b.upTo) {
            return b;
        }
    }
    return table.back();
}

Yen PercentOf(Yen value, Yen percent) {
    return value * percent / 100;
}

Yen PerMilleOf(Yen value, Yen perMille) {
    return value * perMille / 1000;
}

Yen TruncateToStep(Yen value, Yen step) {
    return value / step * step;
}

Yen DivideHalfEven(Yen numerator, Yen denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Yen quotient = numerator / denominator;
    Yen remainder = numerator % denominator;
    // Turns truncation into floor division: -7 / 2 gives -3 rem -1, adjusted to -4 rem 1.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    const Yen twice = 2 * remainder;
    // A half goes to the even quotient: 5 / 2 stays 2, 7 / 2 becomes 4, and -7 / 2 stays -4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

Yen DivideToStepHalfEven(Yen numerator, Yen denominator, Yen step) {
    return DivideHalfEven(numerator, denominator * step) * step;
}

}  // namespace vernoa
