#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace vernoa {

// Whole yen in 64 bits: the tax and premium rules multiply amounts by rates in percent or per
// mille, which overflows 32 bits for large incomes.
using Yen = std::int64_t;

// The open upper end of the last bracket of a table.
inline constexpr Yen kNoUpperBound = std::numeric_limits<Yen>::max();

// A bracket of a table worked as a formula: up to `upTo` (inclusive) the amount is the value ×
// percent / 100 plus `add`.
struct YenBracket {
    Yen upTo;
    int percent;
    Yen add;
};

// The bracket a value falls in; the last one when it lies above every bound.
const YenBracket& BracketOf(std::span<const YenBracket> table, Yen value);

// value × percent / 100, truncated toward zero.
Yen PercentOf(Yen value, Yen percent);
// value × perMille / 1000, truncated toward zero.
Yen PerMilleOf(Yen value, Yen perMille);
// Truncated to a multiple of the step (toward zero).
Yen TruncateToStep(Yen value, Yen step);
// numerator / denominator to the nearest whole number, halves to the even neighbour; both
// exact, so that no binary fraction decides a half.
Yen DivideHalfEven(Yen numerator, Yen denominator);
// numerator / denominator to the nearest multiple of the step, halves to the even multiple.
Yen DivideToStepHalfEven(Yen numerator, Yen denominator, Yen step);

}  // namespace vernoa
