#pragma once

#include <optional>
#include <string>

#include "engine/YenArithmetic.h"

namespace vernoa {

// The lump sums paid to people who leave the pension system without qualifying. Every amount is
// rounded to 100 yen with halves to the even hundred.

// The band of the insured months: 1 for 6 to 11 months ... 6 from 36 months; 0 below 6.
int WithdrawalBand(int months);
inline constexpr int kWithdrawalBands = 6;

// 脱退一時金 of the national pension.
Yen NationalWithdrawal(int paidMonths);
// The amount of one band (1 to 6).
Yen NationalWithdrawalOfBand(int band);

struct WithdrawalResult {
    Yen amount = 0;
    std::string formula;  // "計算式"; " 支給なし" without a band
};

// 脱退一時金 of the employees' pension for insured months before April 2005: the average × the
// band's rate.
WithdrawalResult KoseiWithdrawalBefore2005(int months, Yen average);
// The band's rate in tenths (4 for 0.4).
int KoseiWithdrawalRateTenths(int band);

// A premium rate typed in percent with up to three decimals ("16.058"), held exactly in
// thousandths of a percent; nothing when it is not such a number.
std::optional<Yen> ParsePremiumRate(const std::string& text);
// 脱退一時金 from April 2005: the average × the rate × 0.5 × the band's number of months.
WithdrawalResult KoseiWithdrawalFrom2005(int months, Yen average, Yen rateThousandths,
                                         const std::string& rateAsTyped);
// The band's number of months (6, 12 ... 36).
int WithdrawalBandMonths(int band);

// 脱退手当金: the average standard remuneration × the rate of the insured months.
WithdrawalResult WithdrawalAllowance(int months, Yen average);
// The rate in tenths for the insured months; 0 below 60 months.
int WithdrawalAllowanceRateTenths(int months);

}  // namespace vernoa
