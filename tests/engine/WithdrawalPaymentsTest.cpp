/*
 * Checks the lump-sum withdrawal payments: the national pension amount by bands of months, the
 * employees' pension amounts before and from 2005, and the allowance. Each employees' and
 * allowance call returns an amount with a formula string. A parser turns a premium rate text into
 * thousandths.
 */
#include "engine/WithdrawalPayments.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// Bands start at 6, 12 and 36 months. Below 6 nothing is paid, and from 36 months the amount stays
// at 271,800.
TEST(WithdrawalPaymentsTest, NationalPensionByBand) {
    struct Case {
        int months;
        Yen amount;
    };
    const Case cases[] = {{5, 0},       {6, 45300},   {11, 45300},  {12, 90600},
                          {35, 226500}, {36, 271800}, {40, 271800}, {480, 271800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        EXPECT_EQ(NationalWithdrawal(c.months), c.amount);
    }
}

// Formula strings start with a space and are empty when the average or rate is 0. Five months pays
// nothing. The from-2005 amount rounds to the hundred, with an exact half going to the even
// hundred.
TEST(WithdrawalPaymentsTest, EmployeesPension) {
    struct Case {
        const char* name;
        WithdrawalResult result;
        Yen amount;
        const char* formula;
    };
    const Case cases[] = {
        {"before 2005, 36 months", KoseiWithdrawalBefore2005(36, 300000), 720000,
         " 300,000円×2.4（率）"},
        {"before 2005, 11 months", KoseiWithdrawalBefore2005(11, 300000), 120000,
         " 300,000円×0.4（率）"},
        {"before 2005, 12 months", KoseiWithdrawalBefore2005(12, 300000), 240000,
         " 300,000円×0.8（率）"},
        {"before 2005, 5 months", KoseiWithdrawalBefore2005(5, 300000), 0, " 支給なし"},
        {"before 2005, no average", KoseiWithdrawalBefore2005(12, 0), 0, ""},
        // 250,000 × 16.058 % × 0.5 × 24 = 481,740
        {"from 2005", KoseiWithdrawalFrom2005(24, 250000, 16058, "16.058"), 481700,
         " 250,000円×保険料率(%)16.058×0.5×24"},
        // 100,000 × 17.35 % × 0.5 × 6 = 52,050 exactly: halves to the even hundred
        {"from 2005, an exact half", KoseiWithdrawalFrom2005(6, 100000, 17350, "17.35"), 52000,
         " 100,000円×保険料率(%)17.35×0.5×6"},
        {"from 2005, 5 months", KoseiWithdrawalFrom2005(5, 100000, 17350, "17.35"), 0, " 支給なし"},
        {"from 2005, no rate", KoseiWithdrawalFrom2005(12, 100000, 0, ""), 0, ""},
        {"allowance, 59 months", WithdrawalAllowance(59, 100000), 0, " 支給なし"},
        {"allowance, 60 months", WithdrawalAllowance(60, 100000), 110000, " 100,000円×1.1（率）"},
        {"allowance, 143 months", WithdrawalAllowance(143, 100000), 270000, " 100,000円×2.7（率）"},
        {"allowance, 228 months", WithdrawalAllowance(228, 100000), 540000, " 100,000円×5.4（率）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.amount, c.amount);
        EXPECT_EQ(c.result.formula, c.formula);
    }
}

// A rate must have one to four digits, optionally followed by a point and one to three decimals. A
// sign, an exponent, a bare leading or trailing point, or empty text gives nullopt.
TEST(WithdrawalPaymentsTest, PremiumRateIsReadAsDecimal) {
    struct Case {
        const char* text;
        std::optional<Yen> thousandths;
    };
    const Case cases[] = {{"16.058", 16058},     {"17.35", 17350},         {"7", 7000},
                          {"9999.999", 9999999}, {"1.2345", std::nullopt}, {"12345", std::nullopt},
                          {"", std::nullopt},    {".5", std::nullopt},     {"5.", std::nullopt},
                          {"-1", std::nullopt},  {"1e2", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePremiumRate(c.text), c.thousandths);
    }
}

}  // namespace
}  // namespace vernoa
