/*
 * Tests the quick basic-pension estimate built from month counts per kind of period. It covers
 * enrollable months by birth, the weighted months and yearly amount with their formula text,
 * early-receipt reductions by month and by year, and the shortfall when entitlement is not met.
 */
#include "engine/BasicPensionQuick.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// Builds a QuickMonths array indexed by QuickPeriod, in which rows not named stay zero.
QuickMonths Months(std::initializer_list<std::pair<QuickPeriod, int>> rows) {
    QuickMonths m{};
    for (const auto& [row, months] : rows) {
        m[static_cast<size_t>(row)] = months;
    }
    return m;
}

TEST(BasicPensionQuickTest, EnrollableMonthsByBirth) {
    struct Case {
        Date birth;
        int months;
    };
    // Bands change on 2 April, so 1927-04-01 still gets 300 months and 1927-04-02 opens the
    // 312-month band; births from 1941-04-02 get 480.
    const Case cases[] = {
        {{1926, 4, 1}, 300},  // before the first band: its 300 months
        {{1927, 4, 1}, 300},  // a birth on 1 April belongs to the band before
        {{1927, 4, 2}, 312}, {{1941, 4, 1}, 468}, {{1941, 4, 2}, 480}, {{1950, 6, 15}, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IsoDateText(c.birth));
        EXPECT_EQ(EnrollableMonthsOfBirth(c.birth), c.months);
    }
}

TEST(BasicPensionQuickTest, AmountsAndEarlyReceipt) {
    struct Case {
        const char* name;
        QuickMonths months;
        int fuka;
        double annual, monthly;
        const char* formula;
        double early60Months, early60MonthsMonthly;
        const char* earlyText;
    };
    // Monthly is the annual amount ÷ 12 rounded to the yen. Early receipt 60 months ahead
    // multiplies the annual amount, additional pension included, by 0.7 and rounds to 100 yen.
    const Case cases[] = {
        // 788,900 a year; / 12 = 65,741.67; × 0.7 = 552,230 → 552,200; / 12 = 46,016.67
        {"480 paid months", Months({{QuickPeriod::Paid, 480}}), 0, 788900, 65742,
         " 788,900円×480月÷480月", 552200, 46017, "788,900円×0.7"},
        // 788,900 + 200 × 120; × 0.7 = 569,030 → 569,000
        {"with 120 additional months", Months({{QuickPeriod::Paid, 480}}), 120, 812900, 67742,
         " 788,900円×480月÷480月＋200円×120月", 569000, 47417,
         "812,900円(付加年金額 24,000円含)×0.7"},
        // W = 400 + 60 / 3 = 420; 788,900 × 420 / 480 = 690,287.5 → 690,300
        {"paid and fully exempt",
         Months({{QuickPeriod::Paid, 400}, {QuickPeriod::FullPre2009, 60}}), 0, 690300, 57525,
         " 788,900円×420月÷480月", 483200, 40267, "690,300円×0.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BasicQuickResult r = ComputeBasicQuick(480, c.months, c.fuka);
        ASSERT_TRUE(r.entitled);
        EXPECT_EQ(r.annual, c.annual);
        EXPECT_EQ(r.monthly, c.monthly);
        EXPECT_EQ(r.formula, c.formula);
        const EarlyAmount early = EarlyByMonths(r, 60);
        EXPECT_EQ(early.annual, c.early60Months);
        EXPECT_EQ(early.monthly, c.early60MonthsMonthly);
        EXPECT_EQ(early.annualText, c.earlyText);
        EXPECT_EQ(early.monthlyText, std::string(c.earlyText) + "÷12月");
        EXPECT_EQ(EarlyByYear(r, 60).annual, c.early60Months);
    }
}

TEST(BasicPensionQuickTest, EarlyByYearRates) {
    const BasicQuickResult r = ComputeBasicQuick(480, Months({{QuickPeriod::Paid, 480}}), 0);
    // 788,900 × 0.76, 0.82, 0.88, 0.94 to 100 yen
    const double expected[] = {599600, 646900, 694200, 741600};
    for (int age = 61; age <= 64; ++age) {
        SCOPED_TRACE(age);
        EXPECT_EQ(EarlyByYear(r, age).annual, expected[age - 61]);
    }
    EXPECT_EQ(EarlyByYear(r, 61).annualText, "788,900円×0.76");
    EXPECT_EQ(EarlyByMonths(r, 1).annual, 785000);  // × 0.995 = 784,955.5
}

TEST(BasicPensionQuickTest, ShortOfEntitlement) {
    // 250 paid months plus 40 aggregation months make 290, ten short of entitlement. An unentitled
    // result gives zero amounts and empty early-receipt text.
    const BasicQuickResult r = ComputeBasicQuick(
        480, Months({{QuickPeriod::Paid, 250}, {QuickPeriod::Aggregation, 40}}), 0);
    EXPECT_FALSE(r.entitled);
    EXPECT_EQ(r.shortfall, 10);
    EXPECT_EQ(r.annual, 0);
    EXPECT_EQ(EarlyByMonths(r, 60).annual, 0);
    EXPECT_EQ(EarlyByMonths(r, 60).annualText, "");
}

TEST(BasicPensionQuickTest, WeightsCapAndTexts) {
    // 300 paid + 240 quarter-exempt months (7/8 → 210) exceed 480 weighted: capped.
    const BasicQuickResult r = ComputeBasicQuick(
        480, Months({{QuickPeriod::Paid, 300}, {QuickPeriod::QuarterPost2009, 240}}), 0);
    // Weights are kept in 24ths and the total is capped at the enrollable months. The text shows
    // up to two decimals without trailing zeros, so 12 × 15/24 reads 7.5.
    EXPECT_EQ(r.weighted24ths, 480 * 24);
    EXPECT_EQ(WeightedMonthsText(10 * WeightIn24ths(QuickPeriod::FullPre2009)), "3.33");
    EXPECT_EQ(WeightedMonthsText(10 * WeightIn24ths(QuickPeriod::QuarterPre2009)), "8.33");
    EXPECT_EQ(WeightedMonthsText(12 * WeightIn24ths(QuickPeriod::ThreeQPost2009)), "7.5");
    // The caption counts months from 1, so 60 months early reads 60 years 1 month and one month
    // early reads 64 years 12 months.
    EXPECT_EQ(EarlyStartCaption(60), "60歳01ヵ月から繰上げ受給");
    EXPECT_EQ(EarlyStartCaption(13), "63歳12ヵ月から繰上げ受給");
    EXPECT_EQ(EarlyStartCaption(1), "64歳12ヵ月から繰上げ受給");
}

}  // namespace
}  // namespace vernoa
