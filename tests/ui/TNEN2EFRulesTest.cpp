/*
 * Checks the pure rules behind the benefit detail dialog without any widgets: conversion of annual
 * amounts to the display unit with half-to-even rounding, the dialog title taken from birth date
 * and age, and the panel values for a first year of early receipt. Two builders hold the shared
 * data. FirstYearRow is one partial-year row, and EarlyFrom62 is a scheduled series from 65 beside
 * an early series from 62 years month 4. GridMode and GraphMode choose which series a click refers
 * to, and ReceiptPageDetail and ShownSeriesDetail turn an age into panels. FavouredPanel then
 * compares the panels' running totals.
 */
#include "ui/benefit/TNEN2EFRules.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// The DetailLine values double as indices into the amounts and hints arrays of a DetailPanelView.
constexpr size_t kKiso = static_cast<size_t>(DetailLine::Kiso);
constexpr size_t kKosei = static_cast<size_t>(DetailLine::Kosei);
constexpr size_t kPensionTotal = static_cast<size_t>(DetailLine::PensionTotal);
constexpr size_t kIncomeTotal = static_cast<size_t>(DetailLine::IncomeTotal);
constexpr size_t kCumulative = static_cast<size_t>(DetailLine::IncomeCumulative);

TEST(TNEN2EFRulesTest, AmountsAreDividedAndRoundedHalfToEven) {
    struct Case {
        const char* name;
        double annual;
        DetailUnit unit;
        double shown;
    };
    const Case cases[] = {
        {"annual as it is", 1000006, DetailUnit::Annual, 1000006},
        // 1,000,006 / 12 = 83,333.83 -> 83,334
        {"monthly above the half", 1000006, DetailUnit::Monthly, 83334},
        // 1,000,001 / 12 = 83,333.42 -> 83,333
        {"monthly below the half", 1000001, DetailUnit::Monthly, 83333},
        // 1,000,002 / 12 = 83,333.5 -> 83,334, the even neighbour
        {"half up to the even yen", 1000002, DetailUnit::Monthly, 83334},
        // 1,000,014 / 12 = 83,334.5 -> 83,334, the even neighbour (half up would give 83,335)
        {"half down to the even yen", 1000014, DetailUnit::Monthly, 83334},
        {"nothing", 0, DetailUnit::Monthly, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InUnit takes the annual amount and the unit; only Monthly divides by 12 before rounding.
        EXPECT_EQ(InUnit(c.annual, c.unit), c.shown);
    }
    EXPECT_EQ(UnitLabel(DetailUnit::Annual), "単位：円/年");
    EXPECT_EQ(UnitLabel(DetailUnit::Monthly), "単位：円/月");
}

TEST(TNEN2EFRulesTest, TitleNamesTheYearInWhichTheAgeIsReached) {
    struct Case {
        Date birth;
        int age;
        const char* title;
    };
    const Case cases[] = {
        {{1951, 4, 15}, 60, "受給額明細      平成23年（2011年）"},
        {{1928, 12, 10}, 60, "受給額明細      昭和63年（1988年）"},
        // The year of a change of era takes the era of the birthday in it.
        {{1954, 3, 15}, 65, "受給額明細      平成31年（2019年）"},
        {{1954, 6, 15}, 65, "受給額明細      令和1年（2019年）"},
        // Born on 29 February: the year without it keeps the 28th.
        {{1952, 2, 29}, 61, "受給額明細      平成25年（2013年）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The year shown is birth year plus age, as in 1951 + 60 = 2011; the era name depends on
        // where the birthday falls in that year.
        EXPECT_EQ(DetailTitle(c.birth, c.age), c.title);
    }
}

// Early receipt from 62 years month 4 counts 9 of the 12 months of the first year. The row of 62
// holds the year's pensions and, as totals, the months received: basic 552,300 x 9 / 12 =
// 414,225; employees' 1,200,006 x 9 / 12 = 900,004.5 -> 900,004; together 1,314,229.
T_ZEVIVE_REC FirstYearRow() {
    T_ZEVIVE_REC row;
    row.Age = 62;
    row.Kiso = 552300;
    row.Kosei = 1200006;
    // Stored with CRLF; PanelView is expected to give the hint with LF only.
    row.KisoDetail = "繰上げ\r\n減額";
    // The three totals hold the 9-month sum, 1,314,229, while Kiso and Kosei keep the full year.
    row.PensionTotal = 1314229;
    row.IncomeTotal = 1314229;
    row.IncomeCumulative = 1314229;
    return row;
}

TEST(TNEN2EFRulesTest, FirstYearOfEarlyReceiptShowsTheMonthsReceived) {
    struct Case {
        const char* name;
        bool firstYear;
        DetailUnit unit;
        double kiso, kosei, pensionTotal, incomeTotal;
        const char* pensionHint;
    };
    const Case cases[] = {
        // The lines keep the year's pensions; the totals are the sum of the months received.
        {"first year, annual", true, DetailUnit::Annual, 552300, 1200006, 1314229, 1314229,
         "対応月分の合計"},
        // 552,300 / 12 = 46,025; 1,200,006 / 12 = 100,000.5 -> 100,000; the pension of a month
        // (552,300 + 1,200,006) / 12 = 146,025.5 -> 146,026; the total 1,314,229 / 12 =
        // 109,519.08 -> 109,519.
        {"first year, monthly", true, DetailUnit::Monthly, 46025, 100000, 146026, 109519, ""},
        // Any other year: the pension total over twelve, 1,314,229 / 12 -> 109,519.
        {"other year, monthly", false, DetailUnit::Monthly, 46025, 100000, 109519, 109519, ""},
        {"other year, annual", false, DetailUnit::Annual, 552300, 1200006, 1314229, 1314229, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is built from the row, the heading and the first-year flag; the flag alone
        // changes how the monthly pension total is derived.
        const DetailPanelView v = PanelView({FirstYearRow(), "繰上げ受給", c.firstYear}, c.unit);
        EXPECT_EQ(v.amounts[kKiso], c.kiso);
        EXPECT_EQ(v.amounts[kKosei], c.kosei);
        EXPECT_EQ(v.amounts[kPensionTotal], c.pensionTotal);
        EXPECT_EQ(v.amounts[kIncomeTotal], c.incomeTotal);
        EXPECT_EQ(v.hints[kPensionTotal], c.pensionHint);
        // The Kiso hint is checked in every case, so the CRLF to LF change does not depend on the
        // unit or on the flag.
        EXPECT_EQ(v.hints[kKiso], "繰上げ\n減額");
    }
}

// Scheduled receipt from 65 at 9,900 a year; early receipt from 62 years month 4 at 8,300 a year,
// its first year 8,300 x 9 / 12 = 6,225.
CaseResults EarlyFrom62() {
    CaseResults r;
    // Scheduled receipt covers ages 65 to 85, and early receipt covers 62 to 85.
    r.scheduled = BenefitSeries(65);
    for (int age = 65; age <= 85; ++age) {
        r.scheduled.At(age)->Kiso = 9900;
    }
    r.scheduled.ComputeTotals();
    ReceiptSimulation early;
    early.simulated = true;
    early.requested = {Receipt::Early, 62, 4, EarlyMethod::Whole};
    early.used = early.requested;
    early.series = BenefitSeries(62);
    for (int age = 62; age <= 85; ++age) {
        early.series.At(age)->Kiso = 8300;
    }
    // SetFirstYear runs before ComputeTotals, so the totals start from the partial 62nd year:
    // 8,300 x 9 / 12 = 6,225.
    early.series.SetFirstYear(62, 4);
    early.series.ComputeTotals();
    r.earlyDeferred = early;
    return r;
}

TEST(TNEN2EFRulesTest, ClicksChooseTheSeriesOfTheirAge) {
    const CaseResults early = EarlyFrom62();
    CaseResults scheduled = early;
    // Without the early series the results hold only the scheduled one, so a grid click refers to
    // it.
    scheduled.earlyDeferred.reset();
    EXPECT_EQ(GridMode(scheduled), DetailMode::Scheduled);
    EXPECT_EQ(GridMode(early), DetailMode::Chosen);
    struct Case {
        const char* name;
        const CaseResults& r;
        int age;
        DetailMode mode;
    };
    const Case cases[] = {
        {"scheduled, a scheduled age", scheduled, 65, DetailMode::Scheduled},
        {"scheduled, before its first age", scheduled, 62, DetailMode::None},
        {"early, before the scheduled start", early, 63, DetailMode::Chosen},
        {"early, both series", early, 70, DetailMode::Both},
        {"early, before both", early, 60, DetailMode::None},
        {"below 55", early, 54, DetailMode::None},
        {"above 85", early, 86, DetailMode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GraphMode(c.r, c.age), c.mode);
    }
}

TEST(TNEN2EFRulesTest, ReceiptPageHeadsThePanelsWithTheirReceipt) {
    const CaseResults r = EarlyFrom62();
    const Date birth{1952, 6, 15};

    const std::optional<DetailRequest> both = ReceiptPageDetail(r, birth, DetailMode::Both, 70);
    ASSERT_TRUE(both);
    // 1952 + 70 = 2022, the fourth year of Reiwa.
    EXPECT_EQ(both->title, "受給額明細      令和4年（2022年）");
    EXPECT_TRUE(both->receiptPage);
    ASSERT_EQ(both->panels.size(), 2u);
    EXPECT_EQ(both->panels[0].heading, "繰上げ受給");
    EXPECT_EQ(both->panels[0].row.Kiso, 8300);
    // Age 70 is not the start age, so this panel has no first-year flag and its totals are not
    // over the months received.
    EXPECT_FALSE(both->panels[0].firstYear);
    EXPECT_EQ(both->panels[1].heading, "規定通り受給");
    EXPECT_EQ(both->panels[1].row.Kiso, 9900);

    const std::optional<DetailRequest> start = ReceiptPageDetail(r, birth, DetailMode::Chosen, 62);
    ASSERT_TRUE(start);
    ASSERT_EQ(start->panels.size(), 1u);
    EXPECT_TRUE(start->panels[0].firstYear);
    // The first year's annual pension total is the 9-month sum, 6,225, not the year's 8,300.
    EXPECT_EQ(PanelView(start->panels[0], DetailUnit::Annual).amounts[kPensionTotal], 6225);

    const std::optional<DetailRequest> scheduled =
        ReceiptPageDetail(r, birth, DetailMode::Scheduled, 66);
    ASSERT_TRUE(scheduled);
    EXPECT_EQ(scheduled->panels[0].heading, "規定通り受給");

    // 63 lies before the scheduled start at 65, so Both cannot be met; 62 has no scheduled row;
    // None asks for nothing.
    EXPECT_FALSE(ReceiptPageDetail(r, birth, DetailMode::Both, 63));
    EXPECT_FALSE(ReceiptPageDetail(r, birth, DetailMode::Scheduled, 62));
    EXPECT_FALSE(ReceiptPageDetail(r, birth, DetailMode::None, 70));
}

TEST(TNEN2EFRulesTest, OtherPagesShowTheSeriesOnDisplayWithoutHeading) {
    CaseResults r = EarlyFrom62();
    // With the early series on display, the row at 62 is its first year, yet these pages carry no
    // first-year flag, and the row's own total of 6,225 is shown as it is.
    r.shown = SeriesShown::EarlyDeferred;
    const std::optional<DetailRequest> d = ShownSeriesDetail(r, {1952, 6, 15}, 62);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->receiptPage);
    ASSERT_EQ(d->panels.size(), 1u);
    EXPECT_EQ(d->panels[0].heading, "");
    EXPECT_FALSE(d->panels[0].firstYear);
    EXPECT_EQ(d->panels[0].row.IncomeTotal, 6225);
    // 61 lies before the early series' first age, so there is no row to show.
    EXPECT_FALSE(ShownSeriesDetail(r, {1952, 6, 15}, 61));
}

TEST(TNEN2EFRulesTest, TheLargerRunningTotalIsFavoured) {
    const CaseResults r = EarlyFrom62();
    const Date birth{1952, 6, 15};
    struct Case {
        int age;
        std::optional<size_t> favoured;
    };
    const Case cases[] = {
        // 6,225 + 8 x 8,300 = 72,625 against 6 x 9,900 = 59,400.
        {70, 0},
        // 6,225 + 23 x 8,300 = 197,125 against 21 x 9,900 = 207,900.
        {85, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        const std::optional<DetailRequest> d = ReceiptPageDetail(r, birth, DetailMode::Both, c.age);
        ASSERT_TRUE(d);
        EXPECT_EQ(FavouredPanel(*d), c.favoured);
    }
    std::optional<DetailRequest> equal = ReceiptPageDetail(r, birth, DetailMode::Both, 70);
    ASSERT_TRUE(equal);
    // With both running totals equal, FavouredPanel picks neither; it also picks nothing when only
    // one panel is present.
    equal->panels[1].row.IncomeCumulative = equal->panels[0].row.IncomeCumulative;
    EXPECT_FALSE(FavouredPanel(*equal));
    EXPECT_FALSE(FavouredPanel(*ReceiptPageDetail(r, birth, DetailMode::Chosen, 70)));
}

}  // namespace
}  // namespace vernoa
