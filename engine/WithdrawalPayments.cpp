/*
 * Works out the withdrawal lump sums from a count of insured months. The months first fall into a
 * band of six months each, capped at six bands, or, for the allowance, into a rate table that
 * starts at 60 months. The national sum is a fixed unit per band, the sums by rate go through
 * ByRate, and the sum from 2005 multiplies the average by an exact premium rate. Every amount is
 * rounded by DivideToStepHalfEven to 100 yen, halves to the even hundred.
 */
#include "engine/WithdrawalPayments.h"

#include <algorithm>
#include <iterator>

#include "core/Rounding.h"

namespace vernoa {

namespace {

constexpr int kBandMonths = 6;        // each band spans six months, from six
constexpr Yen kNationalUnit = 45300;  // 国民年金の脱退一時金, band 1
// Indexed by band minus one: band 3 reads 12, a rate of 1.2.
constexpr int kKoseiRateTenths[kWithdrawalBands] = {4, 8, 12, 16, 20, 24};

// 脱退手当金の率 by insured months: from `from` months the rate in tenths.
struct AllowanceRate {
    int from;
    int tenths;
};
// Listed in ascending `from`, because the lookup keeps the last row whose bound is reached.
constexpr AllowanceRate kAllowanceRates[] = {
    {60, 11},  {72, 13},  {84, 15},  {96, 18},  {108, 21}, {120, 24}, {132, 27}, {144, 30},
    {156, 33}, {168, 36}, {180, 39}, {192, 42}, {204, 46}, {216, 50}, {228, 54},
};

constexpr const char* kNoPayment = " 支給なし";

// Splits tenths into whole and decimal digit: 24 gives "2.4", 4 gives "0.4".
std::string TenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The amount of a rate in tenths, with its formula; without a rate nothing is paid.
WithdrawalResult ByRate(Yen average, int tenths) {
    // A zero rate means too few months, which gets the no-payment text rather than an empty
    // formula.
    if (tenths == 0) {
        return {0, kNoPayment};
    }
    // The tenths and the 100-yen step share one exact division: average 123 450 at 4 tenths gives
    // 493 800 / 1 000, that is 493.8, rounded to 494 and then × 100, so 49 400.
    const Yen amount = DivideToStepHalfEven(average * tenths, 10, 100);
    // A rate with a zero amount, such as a zero average, returns amount 0 and no formula text at
    // all.
    if (amount == 0) {
        return {};
    }
    return {amount, " " + FormatAmount(static_cast<double>(average)) + "円×" + TenthsText(tenths) +
                        "（率）"};
}

}  // namespace

int WithdrawalBand(int months) {
    // 5 months gives 0, 6 to 11 give 1, and 40 or 100 give 6 because of the cap.
    return months < kBandMonths ? 0 : std::min(months / kBandMonths, kWithdrawalBands);
}

Yen NationalWithdrawalOfBand(int band) {
    return kNationalUnit * band;
}

Yen NationalWithdrawal(int paidMonths) {
    return NationalWithdrawalOfBand(WithdrawalBand(paidMonths));
}

int KoseiWithdrawalRateTenths(int band) {
    // Band 0 has no rate; any other band must lie in 1 to kWithdrawalBands, which WithdrawalBand
    // ensures.
    return band == 0 ? 0 : kKoseiRateTenths[band - 1];
}

WithdrawalResult KoseiWithdrawalBefore2005(int months, Yen average) {
    return ByRate(average, KoseiWithdrawalRateTenths(WithdrawalBand(months)));
}

int WithdrawalBandMonths(int band) {
    return kBandMonths * band;
}

std::optional<Yen> ParsePremiumRate(const std::string& text) {
    constexpr int kDecimals = 3;
    constexpr int kWholeDigits = 4;  // seven digits, three of them decimals
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::string decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Rejects an empty whole part (".5"), more than four whole or three decimal digits, signs, a
    // second dot and a trailing dot ("16."); four digits at most keep stoll in range.
    if (whole.empty() || whole.size() > kWholeDigits || decimals.size() > kDecimals ||
        !digits(whole) || !digits(decimals) || (dot != std::string::npos && decimals.empty())) {
        return std::nullopt;
    }
    // Pads to three decimals so the digits read as thousandths: "16.05" gives 16 × 1000 + 50 = 16
    // 050, and "16" gives 16 000.
    decimals.append(kDecimals - decimals.size(), '0');
    return std::stoll(whole) * 1000 + std::stoll(decimals);
}

WithdrawalResult KoseiWithdrawalFrom2005(int months, Yen average, Yen rateThousandths,
                                         const std::string& rateAsTyped) {
    const int band = WithdrawalBand(months);
    if (band == 0) {
        return {0, kNoPayment};
    }
    // average × (rate / 100 000) × 1/2 × M, exactly.
    const Yen M = WithdrawalBandMonths(band);
    // Thousandths of a percent need / 100 000, and the half doubles it: 300 000 yen at 18 300 for
    // 36 months is 197 640 000 000 / 200 000 = 988 200.
    const Yen amount = DivideToStepHalfEven(average * rateThousandths * M, 100000 * 2, 100);
    // With a zero average or rate the amount comes with an empty formula, not the no-payment text.
    if (average == 0 || rateThousandths == 0) {
        return {amount, ""};
    }
    return {amount, " " + FormatAmount(static_cast<double>(average)) + "円×保険料率(%)" +
                        rateAsTyped + "×0.5×" + std::to_string(M)};
}

int WithdrawalAllowanceRateTenths(int months) {
    // Does not stop at the first match, so the last bound reached wins: 100 months passes 60 to 96
    // and reads 18.
    int tenths = 0;
    for (const AllowanceRate& r : kAllowanceRates) {
        if (months >= r.from) {
            tenths = r.tenths;
        }
    }
    return tenths;
}

WithdrawalResult WithdrawalAllowance(int months, Yen average) {
    return ByRate(average, WithdrawalAllowanceRateTenths(months));
}

}  // namespace vernoa
