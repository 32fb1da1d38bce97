/*
 * Tests the basic pension calculation: the cohort chosen by the age-reckoning month and its
 * statutory values, the amount from counted months with each exemption weight, the additional
 * pension, and the transitional addition for a married client without twenty years of their own.
 */
#include "engine/BasicPension.h"

#include <gtest/gtest.h>

#include "engine/Cohort.h"

namespace vernoa {
namespace {

// Sets the cohort and fills kakyuA with 231,400 when the input leaves it at 0.
BasicResult Basic(const PeriodTally& t, int cohort, BasicInput in = {}) {
    in.cohort = cohort;
    in.kakyuA = in.kakyuA == 0 ? 231400 : in.kakyuA;
    return ComputeBasicPension(t, in);
}

PeriodTally Paid(double months) {
    PeriodTally t;
    t.Nat1Paid = months;
    return t;
}

TEST(BasicPensionTest, CohortsFollowTheAgeReckoningMonth) {
    struct Case {
        int ageMonth;
        int cohort;
    };
    // Cohorts are 12 months wide from month 316, with cohort c starting at 316 + 12 × (c − 1), so
    // 496 is cohort 16 and 796 is cohort 41. Earlier months give 0, and later ones stay at 41.
    for (const Case& c : {Case{315, 0}, Case{316, 1}, Case{327, 1}, Case{328, 2}, Case{496, 16},
                          Case{556, 21}, Case{795, 40}, Case{796, 41}, Case{2000, 41}}) {
        SCOPED_TRACE(c.ageMonth);
        EXPECT_EQ(CohortOf(c.ageMonth), c.cohort);
    }
    EXPECT_EQ(CohortValue(statutory::kEnrollableMonths, 1), 300);
    EXPECT_EQ(CohortValue(statutory::kEnrollableMonths, 15), 468);
    EXPECT_EQ(CohortValue(statutory::kEnrollableMonths, 41), 480);
    EXPECT_EQ(CohortValue(statutory::kTeigakuCap, 19), 456);
    EXPECT_EQ(CohortValue(statutory::kStartFlatWomen, 21), 61);
    EXPECT_EQ(FurikaeRateOf(21), 467);
    EXPECT_EQ(FurikaeRateOf(41), 0);
}

TEST(BasicPensionTest, AmountsByCountedMonths) {
    struct Case {
        const char* name;
        PeriodTally tally;
        int cohort;
        double pension;
        double kisoMonths;
        int shortMonths;
        const char* text;
    };
    PeriodTally exempt = Paid(360);
    exempt.ExemptFullPre2009 = 60;
    // Weighted, this tally counts 30 × 2/3, 12 × 1/2 and 6 × 5/6 before April 2009, and 10 × 1/2,
    // 8 × 3/4, 8 × 5/8 and 8 × 7/8 after it, for 54 months. 788,900 × 54 ÷ 480 = 88,751.25, which
    // rounds to 88,800.
    PeriodTally weighted;
    weighted.ExemptHalfPre2009 = 30;
    weighted.Exempt3QPre2009 = 12;
    weighted.Exempt1QPre2009 = 6;
    weighted.ExemptFullPost2009 = 10;
    weighted.ExemptHalfPost2009 = 8;
    weighted.Exempt3QPost2009 = 8;
    weighted.Exempt1QPost2009 = 8;
    for (const Case& c : {
             // Months beyond the cohort's limit are capped, and cohort 0 uses cohort 1's 300
             // months. 360 + 60 ÷ 3 = 380 months gives 624,545.8 → 624,500, with 100 months short.
             Case{"full", Paid(480), 16, 788900, 480, 0, "788,900円×480月÷480月"},
             Case{"capped", Paid(500), 20, 788900, 480, 0, "788,900円×480月÷480月"},
             Case{"exemptions", exempt, 30, 624500, 380, 100, "788,900円×380月÷480月"},
             Case{"cohort 1", Paid(300), 1, 788900, 300, 0, "788,900円×300月÷300月"},
             Case{"no cohort", Paid(300), 0, 788900, 300, 0, "788,900円×300月÷300月"},
             Case{"weighted", weighted, 41, 88800, 20 + 6 + 5 + 5 + 6 + 5 + 7, 480 - 54,
                  "788,900円×54月÷480月"},
         }) {
        SCOPED_TRACE(c.name);
        const BasicResult r = Basic(c.tally, c.cohort);
        EXPECT_EQ(r.FullAmount, 788900);
        EXPECT_EQ(r.BasicPension, c.pension);
        EXPECT_NEAR(r.KisoMonths, c.kisoMonths, 1e-9);
        EXPECT_EQ(r.ShortMonths, c.shortMonths);
        EXPECT_EQ(r.KisoText, c.text);
    }
    PeriodTally third = Paid(100);
    third.ExemptFullPre2009 = 1;
    // Fractional months show to two decimals, so 100 + 1/3 reads 100.33.
    EXPECT_EQ(Basic(third, 41).KisoText, "788,900円×100.33月÷480月");
}

TEST(BasicPensionTest, TheAdditionalPensionIsAdded) {
    PeriodTally t = Paid(480);
    t.FukaMonths = 120;
    const BasicResult r = Basic(t, 20);
    EXPECT_EQ(r.FukaAmount, 24000);
    EXPECT_EQ(r.BasicPension, 812900);
    EXPECT_EQ(r.KisoText, "788,900円×480月÷480月\r\n＋200円×120月(付加年金 24,000円含)");
    const YearlyBasic at65 = BasicPensionAtAge(r, 65);
    EXPECT_EQ(at65.amount, 812900);
    EXPECT_EQ(at65.text, "基礎年金額  812,900円\r\n(付加年金額 24,000円含)");
}

TEST(BasicPensionTest, TheTransitionalAdditionOfAClientWithoutTwentyYears) {
    BasicInput married;
    married.married = true;
    married.spouseFurikaeStart = 65;
    const BasicResult r = Basic(Paid(400), 21, married);
    EXPECT_EQ(r.FurikaeAmount, 106000);  // 227,000 × 0.467
    EXPECT_EQ(r.FurikaeStartAge, 65);
    EXPECT_EQ(r.KisoText, "788,900円×400月÷480月\r\n（振替加算 106,000円含）");
    // Before the spouse's start age the addition is left out: 657,400 at 64, then 657,400 +
    // 106,000 = 763,400 from 65. A later start delays it and names that age in the text.
    EXPECT_EQ(BasicPensionAtAge(r, 64).amount, 657400);
    EXPECT_EQ(BasicPensionAtAge(r, 65).text, "基礎年金額  763,400円\r\n(振替加算 106,000円含)");

    married.spouseFurikaeStart = 67;
    const BasicResult later = Basic(Paid(400), 21, married);
    EXPECT_EQ(later.KisoText, "788,900円×400月÷480月\r\n（振替加算 106,000円含〔67歳より〕）");
    EXPECT_EQ(BasicPensionAtAge(later, 66).amount, 657400);
    EXPECT_EQ(BasicPensionAtAge(later, 67).amount, 763400);

    // No addition is given for cohort 41, whose rate is 0, for cohort 0, with twenty years of
    // one's own, or when not married.
    for (const auto& [name, in, cohort] : {std::tuple{"born from 1966/4/2", married, 41},
                                           std::tuple{"born on 1926/4/1", married, 0}}) {
        SCOPED_TRACE(name);
        const BasicResult none = Basic(Paid(400), cohort, in);
        EXPECT_EQ(none.FurikaeAmount, 0);
        EXPECT_EQ(none.KisoText.find("振替加算"), std::string::npos);
    }
    BasicInput twenty = married;
    twenty.kosei20Years = true;
    EXPECT_EQ(Basic(Paid(400), 21, twenty).FurikaeAmount, 0);
    BasicInput single = married;
    single.married = false;
    EXPECT_EQ(Basic(Paid(400), 21, single).FurikaeAmount, 0);
}

}  // namespace
}  // namespace vernoa
