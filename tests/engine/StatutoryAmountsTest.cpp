#include "engine/StatutoryAmounts.h"

#include <gtest/gtest.h>

#include "engine/EarlyDeferred.h"
#include "engine/InServiceRules.h"
#include "engine/Withholding.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

// A man born 1950-05-10 with 30 employees' years ending in 2000/3: a case every today below can
// compute.
T_CASE_REC Salaried() {
    return CaseBuilder().Born("1950-05-10").Male().Period("1970-04", "2000-03", "4").Build();
}

TEST(StatutoryAmountsTest, FiscalYearsRunFromAprilToMarch) {
    struct Case {
        const char* date;
        int fiscalYear;
    };
    for (const Case& c : {Case{"2011-03-31", 2010}, Case{"2011-04-01", 2011},
                          Case{"2011-12-31", 2011}, Case{"2012-03-31", 2011}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(FiscalYearOf(D(c.date)), c.fiscalYear);
    }
}

TEST(StatutoryAmountsTest, OnlyFiscal2011HasAmounts) {
    const AmountsChoice fiscal2011 = AmountsForFiscalYear(2011);
    ASSERT_NE(fiscal2011.amounts, nullptr);
    EXPECT_TRUE(fiscal2011.refusal.empty());
    EXPECT_EQ(fiscal2011.amounts->effectiveFrom, D("2011-04-01"));
    EXPECT_EQ(&DefaultStatutoryAmounts(), fiscal2011.amounts);
    struct Case {
        int fiscalYear;
        const char* refusal;
    };
    const Case refused[] = {
        {2010,
         "2010年度の法定額は収録されていないため計算できません。収録されている年度: 2011年度"},
        {2012,
         "2012年度の法定額は収録されていないため計算できません。収録されている年度: 2011年度"},
        {2020,
         "2020年度の法定額は収録されていないため計算できません。収録されている年度: 2011年度"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.fiscalYear);
        const AmountsChoice choice = AmountsForFiscalYear(c.fiscalYear);
        EXPECT_EQ(choice.amounts, nullptr);
        EXPECT_EQ(choice.refusal, c.refusal);
    }
}

TEST(StatutoryAmountsTest, TheDefaultCalculationUsesFiscal2011WhateverTodayIs) {
    // Full basic pension 804,200 × 0.981 = 788,920.2 → 788,900 yen in every year.
    for (const char* today : {"2005-06-01", "2011-10-01", "2020-04-01"}) {
        SCOPED_TRACE(today);
        const BenefitResults r = ComputeBenefits(Salaried(), WorkingRates{}, D(today));
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.amounts, AmountsForFiscalYear(2011).amounts);
        EXPECT_EQ(r.basic.FullAmount, 788900);
        EXPECT_EQ(r.basic.KisoText.rfind("788,900円×", 0), 0u);
    }
}

TEST(StatutoryAmountsTest, AmountsHandedInReachTheRules) {
    // Another year's amounts: no slide on a full pension of 800,000, early receipt reduced by
    // 0.4 % a month, the stop before 65 from 300,000 yen.
    StatutoryAmounts other = DefaultStatutoryAmounts();
    other.pension.basicFullBase = 800000;
    other.pension.factorSlide[0] = 1.0;
    other.receipt.earlyReductionPercent = 0.4;
    other.inService.under65StopStart = 300000;
    const BenefitResults r = ComputeBenefits(Salaried(), WorkingRates{}, other, D("2011-10-01"));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.amounts, &other);
    EXPECT_EQ(r.basic.FullAmount, 800000);
    // Early from 62 years month 1: 36 months early, 1 − 0.004 × 36 = 0.856 (0.82 in fiscal 2011).
    const ReceiptSimulation early =
        SimulateReceipt(r, Salaried(), {Receipt::Early, 62, 1, EarlyMethod::Whole});
    ASSERT_TRUE(early.simulated) << early.refusal;
    EXPECT_DOUBLE_EQ(early.rate, 0.856);
    // T 200,000 and B 100,000 reach 300,000: nothing is stopped.
    EXPECT_EQ(InServiceUnder65(200000, 1200000, other.inService), 1200000);
    EXPECT_NE(InServiceUnder65Text(200000, 1200000, other.inService)
                  .find("合計額が 300,000円以下なので、"),
              std::string::npos);
}

TEST(StatutoryAmountsTest, BracketsAreReadUpToAndIncludingTheirBound) {
    const WithholdingAmounts& w = DefaultStatutoryAmounts().withholding;
    struct Case {
        const char* name;
        std::span<const PercentBracket> table;
        double value;
        double amount;
    };
    const Case cases[] = {
        // Employment deduction: 54,167 up to 135,416; then 40 %, 30 % + 15,000, ...
        {"deduction, flat top", w.employmentDeduction, 135416, 54167},
        {"deduction, 40 % start", w.employmentDeduction, 135417, 54166},  // 54,166.8
        {"deduction, 40 % top", w.employmentDeduction, 149999, 59999},    // 59,999.6
        {"deduction, 30 % start", w.employmentDeduction, 150000, 60000},  // 45,000 + 15,000
        {"deduction, 10 % top", w.employmentDeduction, 833333, 183333},   // 83,333 + 100,000
        {"deduction, 5 % start", w.employmentDeduction, 833334, 183333},  // 41,666 + 141,667
        // Tax of the taxable pay: 5 % up to 162,500, then 10 % − 8,125, ...
        {"tax, 5 % top", w.taxOfTaxable, 162500, 8125},
        {"tax, 10 % start", w.taxOfTaxable, 162501, 8125},     // 16,250 − 8,125
        {"tax, 33 % top", w.taxOfTaxable, 1500000, 367000},    // 495,000 − 128,000
        {"tax, 40 % start", w.taxOfTaxable, 1500001, 367000},  // 600,000 − 233,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BracketAmount(c.table, c.value), c.amount);
    }
}

TEST(StatutoryAmountsTest, TheBonusTableIsReadByDependants) {
    // A bonus of 500,000 after premiums; the rate is that of the first row whose bound in the
    // dependants' column exceeds the previous month's pay.
    struct Case {
        int dependants;
        double pay;
        double tax;
    };
    const Case cases[] = {
        {0, 300000, 40000},    // the 6 % bound is 300,000 itself: 8 %
        {1, 300000, 30000},    // below 338,000: 6 %
        {2, 300000, 20000},    // below 312,000: 4 %
        {2, 550000, 90000},    // the 16 % bound is 550,000 itself: 18 %
        {3, 550000, 80000},    // below 557,000: 16 %
        {4, 300000, 20000},    // the 2 % bound is 300,000 itself: 4 %
        {5, 1900000, 175000},  // past the last bound of four or more, 1,894,000: 35 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dependants) + " dependants, pay " + std::to_string(c.pay));
        EXPECT_EQ(BonusWithholding(c.dependants, 500000, c.pay), c.tax);
    }
}

}  // namespace
}  // namespace vernoa
