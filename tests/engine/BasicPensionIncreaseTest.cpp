/*
 * Exercises the voluntary-enrolment simulation for the basic pension. It covers the months a
 * client can still enrol between 60 and 65, the base figures drawn from a computed case, and the
 * premiums and new yearly pension for a chosen number of ordinary and additional months. It also
 * checks the age at which the increase repays the premiums and the scale of the comparison graph.
 * Client builds an IncreaseBase by hand, so each case sets the counted months and the current
 * pension directly.
 */
#include "engine/BasicPensionIncrease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/CaseCalculation.h"
#include "tests/support/ExemptedClient.h"

namespace vernoa {
namespace {

using test::D;
using test::ExemptedClient;

// A client of the 480-month cohorts with the counted months and the basic pension given, 60
// months left to enrol: 15,100 yen a month of premium, 200 yen a month of additional pension.
IncreaseBase Client(double currentMonths, double basicPension, int fukaMonths = 0) {
    IncreaseBase b;
    b.FullAmount = 788900;
    b.FullBase = 804200;
    b.SlideFactor = 0.981;
    b.EnrollableMonths = 480;
    b.CurrentMonths = currentMonths;
    // Truncation means 470.5 counted months leave 9 short, not 9.5.
    b.ShortMonths = 480 - static_cast<int>(currentMonths);
    b.FukaMonths = fukaMonths;
    b.FukaAmount = fukaMonths * 200.0;
    b.BasicPension = basicPension;
    b.FukaPerMonth = 200;
    b.Premium = 15100;
    b.AgeMonth = 727;
    // This allows 60 months starting at month 1447, which is 720 months after AgeMonth 727, so
    // enrolment begins at 60 years 0 months.
    b.voluntary = {60, 1447};
    return b;
}

// The text's starting age is VoluntaryStartMonth minus the age month, split into years and months:
// 1372 − 640 = 732 reads as 61 years 0 months. With no period entered (last month 0), only the
// limit from now applies. Past 65 the count clamps to 0 while the start stays at the current
// month, so the text shows the present age of 66 years 10 months.
TEST(BasicPensionIncreaseTest, VoluntaryMonthsLeftBetween60And65) {
    struct Case {
        const char* name;
        int ageMonth, currentMonth, lastMonth, yearEndMonths;
        int remaining, start;
        const char* text;
    };
    // b + 780 − t from now; b + 779 − L after the last period when smaller; 60 − Y from the
    // age-60 month + Y when smaller still.
    const Case cases[] = {
        {"60 years 5 months today: up to 65 from now", 617, 1342, 1336, 0, 55, 1342,
         "60歳 5ヶ月～ 65歳までの 55ヶ月です。"},
        {"58, a period entered up to 60: from the month after it", 640, 1342, 1359, 0, 60, 1360,
         "60歳 0ヶ月～ 65歳までの 60ヶ月です。"},
        {"58, mutual aid to the end of the fiscal year (April: 12 months)", 640, 1342, 1359, 12, 48,
         1372, "61歳 0ヶ月～ 65歳までの 48ヶ月です。"},
        {"51: the five years from 60", 727, 1342, 1341, 0, 60, 1447,
         "60歳 0ヶ月～ 65歳までの 60ヶ月です。"},
        {"no period entered", 617, 1342, 0, 0, 55, 1342, "60歳 5ヶ月～ 65歳までの 55ヶ月です。"},
        {"66 today: none left", 540, 1342, 1259, 0, 0, 1342,
         "66歳 10ヶ月～ 65歳までの 0ヶ月です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VoluntaryMonths v =
            VoluntaryMonthsOf(c.ageMonth, c.currentMonth, c.lastMonth, c.yearEndMonths);
        EXPECT_EQ(v.VoluntaryRemaining, c.remaining);
        EXPECT_EQ(v.VoluntaryStartMonth, c.start);
        IncreaseBase b = Client(400, 657400);
        b.AgeMonth = c.ageMonth;
        b.voluntary = v;
        EXPECT_EQ(RemainingText(b), c.text);
    }
}

TEST(BasicPensionIncreaseTest, ClientsFiguresTodayCountEveryExemptionWithItsWeight) {
    const T_CASE_REC rec = ExemptedClient();
    const Date today = D("2011-10-01");
    const CaseResults results = ComputeCase(rec, WorkingRates{}, today);
    ASSERT_TRUE(results.benefits.computed);
    // IncreaseBaseOf reads both the record and the benefits computed for the same day, so
    // ComputeCase must have succeeded first.
    const IncreaseBase b = IncreaseBaseOf(rec, results.benefits, today);
    // 382 + 8 × 1/2 + 16 × 7/8 = 400 (not 382: the exemptions from 2009/4 count too)
    EXPECT_DOUBLE_EQ(b.CurrentMonths, 400);
    EXPECT_EQ(b.ShortMonths, 80);
    EXPECT_EQ(b.EnrollableMonths, 480);
    // 788,900 × 400 / 480 = 657,416.67 → 657,400, and 120 × 200 = 24,000 of additional pension
    EXPECT_DOUBLE_EQ(b.BasicPension, 681400);
    EXPECT_DOUBLE_EQ(b.FukaAmount, 24000);
    EXPECT_EQ(b.FukaMonths, 120);
    // 617 + 780 − 1342 = 55 months from 2011/10; the last period ends 1336, 1396 − 1336 = 60
    EXPECT_EQ(b.voluntary.VoluntaryRemaining, 55);
    EXPECT_EQ(b.voluntary.VoluntaryStartMonth, 1342);
    EXPECT_EQ(RemainingText(b), "60歳 5ヶ月～ 65歳までの 55ヶ月です。");
    // The most months allowed are the remaining 55, and 400 + 55 = 455 stays under 480, so the
    // full amount is out of reach.
    EXPECT_EQ(MaxVoluntaryMonths(b), 55);
    EXPECT_TRUE(FullAmountOutOfReach(b));
    // The full and current hints leave the additional pension out, and FukaAmountHint names it
    // separately.
    EXPECT_EQ(FullAmountHint(b), "804,200円×0.981 (付加年金を含まない)");
    EXPECT_EQ(CurrentAmountHint(b), "788,900円×400月÷480月 (付加年金を含まない)");
    EXPECT_DOUBLE_EQ(ShownFukaAmount(b), 24000);
    EXPECT_EQ(FukaAmountHint(b), "200円×120月(付加年金 24,000円含)");

    // K = 55, F = 55: 830,500 + 22,000 = 852,500 paid; 788,900 × 455 / 480 = 747,811.46 →
    // 747,800, plus 175 × 200 = 35,000; 782,800 − 681,400 = 101,400; 852,500 / 101,400 = 8.4
    const IncreaseResult r = SimulateIncrease(b, 55, 55);
    EXPECT_DOUBLE_EQ(r.Paid, 852500);
    EXPECT_DOUBLE_EQ(r.Yearly, 782800);
    EXPECT_DOUBLE_EQ(r.Increase, 101400);
    // The catch-up age is 65 plus the whole years of paid ÷ increase, so 8.4 gives 73.
    EXPECT_EQ(r.CatchUpText, "任意加入すると、73 歳で追いつく");
}

// Paid is K × 15,100 plus F × 400 of additional premium. The new basic pension is 788,900 ×
// (counted + K) ÷ 480 to 100 yen, capped at 480 months, and each additional month, old or new,
// adds 200 yen. Truncating the ratio makes 8.41 and 8.77 give 73, while 9.19 and 9.68 give 74.
TEST(BasicPensionIncreaseTest, PremiumsNewPensionAndCatchUpAge) {
    struct Case {
        const char* name;
        IncreaseBase base;
        int kanyu, fuka;
        double paid;
        const char* premiumText;
        const char* fukaPremiumText;
        const char* newBasicText;
        bool fullReached;
        const char* newFukaText;
        double yearly, increase;
        int catchUpAge;
    };
    const Case cases[] = {
        // 60 × 15,100 + 60 × 400; 788,900 × 460 / 480 = 756,029.17 → 756,000, + 12,000;
        // 768,000 − 657,400 = 110,600; 930,000 / 110,600 = 8.41
        {"400 months, K 60, F 60", Client(400, 657400), 60, 60, 930000, "15,100円×60月 = 906,000円",
         "400円×60月 = 24,000円", "788,900円×460月÷480月 = 756,000円", false,
         "200円×60月 = 12,000円", 768000, 110600, 73},
        // 420 months: 690,287.5 → 690,300; 788,900 × 450 / 480 = 739,593.75 → 739,600;
        // 453,000 / 49,300 = 9.19
        {"420 months, K 30", Client(420, 690300), 30, 0, 453000, "15,100円×30月 = 453,000円", "",
         "788,900円×450月÷480月 = 739,600円", false, "", 739600, 49300, 74},
        // 470.5 + 10 reaches 480: the full 788,900; 151,000 / 15,600 = 9.68
        {"470.5 months, K 10: full amount", Client(470.5, 773300), 10, 0, 151000,
         "15,100円×10月 = 151,000円", "", "788,900円×480月÷480月 = 788,900円", true, "", 788900,
         15600, 74},
        // 788,900 × 408.5 / 480 = 671,386.77 → 671,400; 655,000 today; 151,000 / 16,400 = 9.21
        {"398.5 months, K 10", Client(398.5, 655000), 10, 0, 151000, "15,100円×10月 = 151,000円",
         "", "788,900円×408.5月÷480月 = 671,400円", false, "", 671400, 16400, 74},
        // 120 months of additional premium already: 788,900 × 420 / 480 → 690,300, 130 × 200;
        // 716,300 − 681,400 = 34,900; 306,000 / 34,900 = 8.77
        {"additional premium paid before, K 20, F 10", Client(400, 681400, 120), 20, 10, 306000,
         "15,100円×20月 = 302,000円", "400円×10月 = 4,000円", "788,900円×420月÷480月 = 690,300円",
         false, "200円×130月 = 26,000円", 716300, 34900, 73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IncreaseResult r = SimulateIncrease(c.base, c.kanyu, c.fuka);
        EXPECT_DOUBLE_EQ(r.Paid, c.paid);
        EXPECT_EQ(r.PremiumText, c.premiumText);
        EXPECT_EQ(r.PremiumHint, "保険料は、15,100円として概算");
        EXPECT_EQ(r.FukaPremiumText, c.fukaPremiumText);
        EXPECT_EQ(r.NewBasicText, c.newBasicText);
        EXPECT_EQ(r.FullReached, c.fullReached);
        EXPECT_EQ(r.NewFukaText, c.newFukaText);
        EXPECT_DOUBLE_EQ(r.Yearly, c.yearly);
        EXPECT_DOUBLE_EQ(r.Increase, c.increase);
        EXPECT_TRUE(r.CatchesUp);
        EXPECT_EQ(r.CatchUpAge, c.catchUpAge);
    }
}

TEST(BasicPensionIncreaseTest, BreakdownHints) {
    const IncreaseResult r = SimulateIncrease(Client(400, 681400, 120), 20, 10);
    // The breakdown lines are separated by CRLF and padded so that the figures line up.
    EXPECT_EQ(r.PaidHint, "[内訳]\r\n保険料　　     302,000円\r\n付加保険料       4,000円");
    EXPECT_EQ(r.YearlyHint, "[内訳]\r\n基礎年金     690,300円\r\n付加年金      26,000円");
    // 690,300 − (681,400 − 24,000) = 32,900 and 26,000 − 24,000 = 2,000
    EXPECT_EQ(r.IncreaseHint, "[内訳]\r\n基礎年金      32,900円\r\n付加年金       2,000円");
}

TEST(BasicPensionIncreaseTest, NoMonthsNoResult) {
    // Any non-positive number of enrolment months, zero or negative, yields an empty result with
    // no texts and no catch-up.
    for (int kanyu : {0, -3}) {
        SCOPED_TRACE(kanyu);
        const IncreaseResult r = SimulateIncrease(Client(400, 657400), kanyu, 0);
        EXPECT_DOUBLE_EQ(r.Paid, 0);
        EXPECT_EQ(r.PremiumText, "");
        EXPECT_EQ(r.NewBasicText, "");
        EXPECT_FALSE(r.CatchesUp);
        EXPECT_EQ(r.CatchUpText, "");
    }
}

// The graph runs from 65 to 80 over 300 pixels, 20 a year, so age 73 stands at 160. The marker's
// height follows the slope of the current line and is truncated.
TEST(BasicPensionIncreaseTest, GraphScale) {
    // 15 years of 657,400 rise 80 pixels: 123,262.5 yen a pixel. 930,000 paid lie 7.54 below the
    // axis at 65; 15 × 768,000 − 930,000 = 10,590,000 rise 85.91 at 80. The marker at 73 stands
    // 160 pixels right, on the current line: 160 × 80 / 300 = 42.67 → 42.
    const IncreaseBase b = Client(400, 657400);
    const IncreaseGraph g = GraphOf(b, SimulateIncrease(b, 60, 60));
    EXPECT_DOUBLE_EQ(g.YenPerPixel, 123262.5);
    EXPECT_DOUBLE_EQ(g.CurrentRise, 80);
    EXPECT_NEAR(g.PaidDepth, 7.5449, 1e-4);
    EXPECT_NEAR(g.IncreasedRise, 85.9142, 1e-4);
    EXPECT_EQ(g.MarkerX, 160);
    EXPECT_EQ(g.MarkerRise, 42);
    EXPECT_EQ(g.MarkerText, "73");
    EXPECT_EQ(g.PaidText, "930,000円");
    EXPECT_EQ(g.CurrentText, "年額 657,400円");
    EXPECT_EQ(g.IncreasedText, "年額 768,000円");
    EXPECT_EQ(g.DifferenceText, "差額 110,600円");
}

TEST(BasicPensionIncreaseTest, GraphWithoutBasicPensionTodayTakesTheNewOnesScale) {
    // No counted month: 788,900 × 60 / 480 = 98,612.5 → 98,600 is all increase; 906,000 / 98,600
    // = 9.19 → 74. The scale is 98,600 × 15 / 80 = 18,487.5 yen a pixel; the current line stays
    // on the axis.
    const IncreaseBase b = Client(0, 0);
    const IncreaseResult r = SimulateIncrease(b, 60, 0);
    EXPECT_DOUBLE_EQ(r.Increase, 98600);
    EXPECT_EQ(r.CatchUpAge, 74);
    const IncreaseGraph g = GraphOf(b, r);
    EXPECT_DOUBLE_EQ(g.YenPerPixel, 18487.5);
    EXPECT_DOUBLE_EQ(g.CurrentRise, 0);
    EXPECT_NEAR(g.PaidDepth, 49.0061, 1e-4);
    EXPECT_NEAR(g.IncreasedRise, 30.9939, 1e-4);
    // Age 74 puts the marker at 180, and a flat current line keeps its height at 0.
    EXPECT_EQ(g.MarkerX, 180);
    EXPECT_EQ(g.MarkerRise, 0);
    EXPECT_EQ(g.CurrentText, "年額 0円");
}

}  // namespace
}  // namespace vernoa
