#include "engine/EarlyDeferred.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

struct Client {
    T_CASE_REC rec;
    BenefitResults results;
};

Client Make(const std::string& birth, bool male, const std::string& from, const std::string& to,
            const std::string& today) {
    Client c;
    c.rec = CaseBuilder().Born(birth).Period(from, to, "4").Build();
    c.rec.person.SEX = male;
    c.rec.averages.KO_HYO = 300000;
    c.rec.averages.KO_HYO_SOU = 500000;
    c.rec.RecomputeDerived();
    c.results = ComputeBenefits(c.rec, WorkingRates{}, D(today));
    return c;
}

ReceiptRequest Early(int age, int month, EarlyMethod method = EarlyMethod::Whole) {
    return {Receipt::Early, age, month, method};
}

ReceiptRequest Deferred(int age, int month) {
    return {Receipt::Deferred, age, month, EarlyMethod::Whole};
}

TEST(EarlyDeferredTest, Rates) {
    struct Case {
        ReceiptRequest req;
        int months;
        double rate;
    };
    for (const Case& c : {Case{Early(60, 1), 60, 0.70}, Case{Early(64, 12), 1, 0.995},
                          Case{Early(62, 4), 33, 0.835}, Case{Deferred(70, 1), 60, 1.42},
                          Case{Deferred(66, 1), 12, 1.084}}) {
        EXPECT_EQ(c.req.choice == Receipt::Early ? MonthsEarly(c.req.age, c.req.month)
                                                 : MonthsDeferred(c.req.age, c.req.month),
                  c.months);
        EXPECT_DOUBLE_EQ(ReceiptRate(c.req), c.rate);
    }
    EXPECT_EQ(ReceiptRate({Receipt::Scheduled, 65, 1, EarlyMethod::Whole}), 1);
}

// Averages 300,000 before and 500,000 from 2003/4 and start class 0 (factor 0.988) throughout.

TEST(EarlyDeferredTest, NoSpecialBenefitTakesEverythingEarly) {
    // Born 1961, 262 months before and 218 from 2003/4:
    // old-age pension 262 × 300,000 × 0.007125 × 0.988 = 553,305
    //               + 218 × 500,000 × 0.005481 × 0.988 = 590,260, together 1,143,565.
    const Client c = Make("1961-06-10", true, "1981-06", "2021-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 6);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.FirstAge(), 60);
    const T_ZEVIVE_REC& at60 = *sim.series.At(60);
    EXPECT_EQ(at60.Kiso, 552200);   // 788,900 × 0.70 = 552,230
    EXPECT_EQ(at60.Kosei, 800500);  // 1,143,565 × 0.70 = 800,495.5
    EXPECT_EQ(at60.KisoDetail, "繰上げ基礎年金  788,900円×0.7(政令で定める率)");
    EXPECT_EQ(sim.series.At(70)->Kosei, 800500);  // the transitional addition is never part of it
    EXPECT_EQ(sim.series.At(70)->KisoDetail, "基礎年金額  788,900円×0.7(政令で定める率)");
}

TEST(EarlyDeferredTest, TheFirstYearCountsItsMonths) {
    // From 62 years 4 months: R = 0.835, basic 788,900 × 0.835 = 658,731.5 → 658,700, old-age
    // pension 1,143,565 × 0.835 = 954,876.8 → 954,900; the year of 62 counts 9 of 12 months.
    const Client c = Make("1961-06-10", true, "1981-06", "2021-05", "2011-10-01");
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(62, 4));
    ASSERT_TRUE(sim.simulated);
    const std::vector<BenefitGridRow> grid = BenefitGrid(sim.series);
    ASSERT_FALSE(grid.empty());
    const BenefitGridRow& row62 = grid.front();
    EXPECT_EQ(row62.age, 62);
    EXPECT_EQ(row62.kiso, 494025);   // 658,700 × 9 / 12
    EXPECT_EQ(row62.kosei, 716175);  // 954,900 × 9 / 12
    EXPECT_EQ(row62.total, 1210200);
    EXPECT_EQ(sim.series.At(62)->PensionTotal, 1210200);
    // 1,210,200 + 23 full years of 658,700 + 954,900.
    EXPECT_EQ(sim.series.At(85)->IncomeCumulative, 38323000);
    // Showing and totalling again gives the same figures.
    BenefitSeries again = sim.series;
    again.ComputeTotals();
    again.ComputeTotals();
    EXPECT_EQ(again.At(85)->IncomeCumulative, 38323000);
    EXPECT_EQ(BenefitGrid(again).front().total, 1210200);
}

TEST(EarlyDeferredTest, APartialPensionFromAbove60IsSharedByTheEarlyYears) {
    // Born 1956: the partial pension starts at 62. Taken early from 61 years 1 month: F 12, E 48.
    // Partial pension 322 × 300,000 × 0.007125 × 0.988 = 680,016
    //               + 158 × 500,000 × 0.005481 × 0.988 = 427,803, together P = 1,107,819;
    // 0.75 × P + (0.25 × P − P × 0.25 × 0.24) = 0.94 × P = 1,041,349.9.
    const Client c = Make("1956-06-10", true, "1976-06", "2016-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 4);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(61, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_DOUBLE_EQ(sim.share, 0.25);
    EXPECT_DOUBLE_EQ(sim.rate, 0.76);
    EXPECT_EQ(sim.series.At(61)->Kosei, 1041300);
    EXPECT_EQ(sim.series.At(64)->Kosei, 1041300);
    EXPECT_EQ(sim.series.At(61)->KoseiDetail.substr(0, std::string("繰上げ調整額(報酬)").size()),
              "繰上げ調整額(報酬)");
}

TEST(EarlyDeferredTest, APartialPensionFrom60StaysUnreduced) {
    // Born 1952: partial pension 370 × 300,000 × 0.007125 × 0.988 = 781,384.5 → 781,385
    //                          + 110 × 500,000 × 0.005481 × 0.988 = 297,838, together 1,079,223.
    const Client c = Make("1952-06-10", true, "1972-06", "2012-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 5);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.At(60)->Kosei, 1079200);
    EXPECT_EQ(sim.series.At(60)->Kiso, 552200);
    EXPECT_EQ(sim.series.At(65)->KoseiDetail.substr(0, std::string("老齢厚生年金").size()),
              "老齢厚生年金");
}

TEST(EarlyDeferredTest, PartialThenFullSpecialBenefit) {
    // Cohort 16: partial pension at 60, special benefit from 61. 480 months before 2003/4:
    // earnings-related part 480 × 300,000 × 0.007657 × 0.988 = 1,089,376.7 → 1,089,377;
    // flat-rate part 1,676 × 1.170 × 444 × 0.981 = 854,106; transitional addition
    // 854,106 − 788,900 = 65,206.
    const Client c = Make("1941-06-10", true, "1961-06", "2001-05", "1999-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 3);

    const ReceiptSimulation whole = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(whole.simulated);
    EXPECT_EQ(whole.series.At(60)->Kosei, 1089400);  // the partial year unreduced
    EXPECT_EQ(whole.series.At(61)->Kosei, 1154600);  // 1,089,377 + 65,206: flat part stopped
    EXPECT_EQ(whole.series.At(61)->Kiso, 552200);

    const ReceiptSimulation partial =
        SimulateReceipt(c.results, c.rec, Early(60, 1, EarlyMethod::Partial));
    ASSERT_TRUE(partial.simulated);
    EXPECT_DOUBLE_EQ(partial.share, 12.0 / 60);        // F = (61 − 60) × 12, E = 60
    EXPECT_EQ(partial.series.At(61)->Kosei, 1772700);  // 0.8 × 854,106 + 1,089,377
    EXPECT_EQ(partial.series.At(61)->KisoDetail.find("繰上げ基礎年金額"), 0u);
}

TEST(EarlyDeferredTest, AFullSpecialBenefitAbove60UsesThePartialMethod) {
    // Born 1953 with 44 years: a long-term member, special benefit from 61, no partial phase.
    // Flat-rate part 1,676 × 1 × 480 × 0.981 = 789,195; earnings-related part
    // 406 × 300,000 × 0.007125 × 0.988 = 857,411 + 122 × 500,000 × 0.005481 × 0.988 = 330,329,
    // together H = 1,187,740. From 60 years 1 month V = 0.2, R = 0.7:
    // 0.8 × 789,195 + 0.8 × H + 0.2 × H × 0.7 = 1,747,831.6.
    const Client c = Make("1953-06-10", true, "1969-06", "2013-05", "2011-10-01");
    ASSERT_EQ(c.results.pension.SpecialCase, SpecialCaseCode::LongTerm);
    ASSERT_EQ(EarlyArrangement(c.results.pension), 1);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_DOUBLE_EQ(sim.share, 12.0 / 60);
    EXPECT_EQ(sim.series.At(60)->Kosei, 1747800);
    EXPECT_EQ(sim.series.At(60)->KoseiDetail.find("繰上げ調整額(定額)"), 0u);
}

TEST(EarlyDeferredTest, AFullSpecialBenefitAt60KeepsTheRemainderOfTheFlatRatePart) {
    // A woman of cohort 19: earnings-related part 466 × 300,000 × 0.007334 × 0.988 = 1,012,990
    // + 14 × 500,000 × 0.005642 × 0.988 = 39,020; flat-rate part 1,676 × 1.065 × 456 × 0.981 =
    // 798,468, of which 798,468 − 788,900 = 9,568 is not stopped.
    const Client c = Make("1944-06-10", false, "1964-06", "2004-05", "2003-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 2);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.At(60)->Kosei, 1061600);  // 1,052,010 + 9,568
    EXPECT_NE(
        sim.series.At(60)->KoseiDetail.find("↑※定額部分[老齢基礎年金相当額]の支給停止以外の額"),
        std::string::npos);
}

TEST(EarlyDeferredTest, DeferralTakesTheEmployeesPensionAlongFromApril2007) {
    // Born 1945 (cohort 20): old-age pension 454 × 300,000 × 0.00723 × 0.988 = 972,909
    // + 26 × 500,000 × 0.005562 × 0.988 = 71,438; transitional addition
    // 1,676 × 1.032 × 468 × 0.981 − 788,900 = 794,088 − 788,900 = 5,188.
    const Client late = Make("1945-06-10", true, "1965-06", "2005-05", "2009-10-01");
    const ReceiptSimulation sim = SimulateReceipt(late.results, late.rec, Deferred(66, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.At(65)->Kosei, 0);
    EXPECT_EQ(sim.series.At(65)->Kiso, 0);
    EXPECT_EQ(sim.series.At(66)->Kiso, 855200);        // 788,900 × 1.084 = 855,167.6
    EXPECT_EQ(sim.series.At(66)->KoseiBase, 1137700);  // 1,049,535 × 1.084 = 1,137,695.9

    // A 65th birthday before April 2007: the employees' pension is not deferred (1,089,377 +
    // 65,206 as in cohort 16 above).
    const Client early = Make("1941-06-10", true, "1961-06", "2001-05", "2005-10-01");
    const ReceiptSimulation before2007 = SimulateReceipt(early.results, early.rec, Deferred(66, 1));
    ASSERT_TRUE(before2007.simulated);
    EXPECT_EQ(before2007.series.At(65)->Kosei, 1154600);
    EXPECT_EQ(before2007.series.At(65)->Kiso, 0);
}

TEST(EarlyDeferredTest, TheStartMovesBackOnlyWhenThePartialMethodIsUsed) {
    // A long-term mutual-aid member aged 62 whose special benefit runs from 62: first
    // arrangement, always the partial method.
    Client mutualAid;
    mutualAid.rec =
        CaseBuilder().Born("1948-12-26").Male().Period("1963-12", "2008-11", "8").Build();
    mutualAid.rec.averages.KY_HYO = 300000;
    mutualAid.rec.averages.KY_HYO_SOU = 500000;
    mutualAid.results = ComputeBenefits(mutualAid.rec, WorkingRates{}, D("2011-10-01"));
    ASSERT_EQ(mutualAid.results.pension.KyosaiFullStart, 62);
    ASSERT_EQ(EarlyArrangement(mutualAid.results.pension), 1);
    // A woman of cohort 19 with a special benefit from 60: second arrangement, always whole.
    const Client from60 = Make("1944-06-10", false, "1964-06", "2004-05", "2003-10-01");
    ASSERT_EQ(EarlyArrangement(from60.results.pension), 2);
    // Cohort 16: partial pension at 60, special benefit from 61: third arrangement, as chosen.
    const Client partialFirst = Make("1941-06-10", true, "1961-06", "2001-05", "1999-10-01");
    ASSERT_EQ(EarlyArrangement(partialFirst.results.pension), 3);

    struct Case {
        const char* name;
        const Client& client;
        ReceiptRequest request;
        int age, month;
        double rate;
        EarlyMethod method;
    };
    const Case cases[] = {
        // Moved back to the year before the start: 61 years 8 months, E = 41.
        {"first arrangement, whole chosen", mutualAid, Early(64, 8), 61, 8, 0.795,
         EarlyMethod::Partial},
        {"first arrangement, partial chosen", mutualAid, Early(64, 8, EarlyMethod::Partial), 61, 8,
         0.795, EarlyMethod::Partial},
        // Not moved: E = 3.
        {"second arrangement, partial chosen", from60, Early(64, 10, EarlyMethod::Partial), 64, 10,
         0.985, EarlyMethod::Whole},
        // Moved back to 60 years 3 months, E = 58.
        {"third arrangement, partial chosen", partialFirst, Early(62, 3, EarlyMethod::Partial), 60,
         3, 0.71, EarlyMethod::Partial},
        // Not moved: E = 34.
        {"third arrangement, whole chosen", partialFirst, Early(62, 3), 62, 3, 0.83,
         EarlyMethod::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReceiptSimulation sim = SimulateReceipt(c.client.results, c.client.rec, c.request);
        ASSERT_TRUE(sim.simulated);
        EXPECT_EQ(sim.used.age, c.age);
        EXPECT_EQ(sim.used.month, c.month);
        EXPECT_DOUBLE_EQ(sim.rate, c.rate);
        EXPECT_EQ(sim.used.method, c.method);
    }

    // V = F / E = (12 − 8 + 1) / 41; X = 788,900: K = X × 5/41 × 0.205 = 19,722.5 and
    // L = X × 5/41 − K = 76,484.8 before 65; from 65 (1 − V) × X + L = X − K = 769,177.5.
    const ReceiptSimulation moved = SimulateReceipt(mutualAid.results, mutualAid.rec, Early(64, 8));
    EXPECT_DOUBLE_EQ(moved.share, 5.0 / 41);
    EXPECT_EQ(moved.series.At(64)->Kiso, 76500);
    EXPECT_EQ(moved.series.At(65)->Kiso, 769200);
    ASSERT_FALSE(moved.series.Empty());
    for (int age = moved.series.FirstAge(); age <= kSeriesLastAge; ++age) {
        SCOPED_TRACE(age);
        const T_ZEVIVE_REC& row = *moved.series.At(age);
        EXPECT_GE(row.Kiso, 0);
        EXPECT_GE(row.Kyosai, 0);
    }
    // 788,900 × 0.985 = 777,066.5, from the month asked for.
    const ReceiptSimulation whole =
        SimulateReceipt(from60.results, from60.rec, Early(64, 10, EarlyMethod::Partial));
    EXPECT_EQ(whole.series.At(64)->Kiso, 777100);
}

TEST(EarlyDeferredTest, ChoicesTheRulesCannotComputeAreRefused) {
    // Born 1955 with 44 years: special benefit from 62; early receipt from 62 is not computed.
    const Client longTerm = Make("1955-06-10", true, "1971-06", "2015-05", "2011-10-01");
    ASSERT_EQ(longTerm.results.pension.KoseiFullStart, 62);
    const ReceiptSimulation refused = SimulateReceipt(longTerm.results, longTerm.rec, Early(61, 6));
    EXPECT_TRUE(refused.simulated);
    const ReceiptSimulation afterStart =
        SimulateReceipt(longTerm.results, longTerm.rec, Early(61, 13));
    EXPECT_FALSE(afterStart.simulated);
    EXPECT_EQ(afterStart.refusal, kOutsideAges);

    // Born on or before 1941/4/1: no early rate; a 65th birthday by 2001/4/1: no deferral rate.
    const Client old = Make("1936-04-01", true, "1956-04", "1996-02", "1995-10-01");
    const ReceiptAvailability a = AvailabilityOf(old.results, old.rec.person.BIRTH);
    EXPECT_FALSE(a.early);
    EXPECT_FALSE(a.deferred);
    EXPECT_EQ(SimulateReceipt(old.results, old.rec, Early(60, 1)).refusal, kNotAvailableEarly);
    EXPECT_EQ(SimulateReceipt(old.results, old.rec, Deferred(66, 1)).refusal,
              kNotAvailableDeferred);

    // A mutual-aid member retiring at the end of the fiscal year cannot start early in those
    // months.
    Client yearEnd = Make("1956-06-10", true, "1976-06", "2016-05", "2011-10-01");
    yearEnd.rec.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::FiscalYearEnd;
    EXPECT_EQ(SimulateReceipt(yearEnd.results, yearEnd.rec, Early(60, 2)).refusal, kYearEndMonths);
    EXPECT_TRUE(SimulateReceipt(yearEnd.results, yearEnd.rec, Early(60, 11)).simulated);
}

TEST(EarlyDeferredTest, StartingAfterTheSpecialBenefitIsRefusedForSomeBirths) {
    const Client longTerm = Make("1955-06-10", true, "1971-06", "2015-05", "2011-10-01");
    ReceiptAvailability a = AvailabilityOf(longTerm.results, longTerm.rec.person.BIRTH);
    EXPECT_EQ(a.earlyLastAge, 61);  // a special case limits early receipt to before its start
    BenefitResults wider = longTerm.results;
    wider.pension.SpecialCase = SpecialCaseCode::None;  // an ordinary member of the same birth may start at 62 ...
    EXPECT_TRUE(SimulateReceipt(wider, longTerm.rec, Early(62, 1)).simulated);
    wider.pension.SpecialCase = SpecialCaseCode::LongTerm;  // ... a long-term member may not
    wider.pension.KoseiFlatStart = 63;
    const ReceiptSimulation refused = SimulateReceipt(wider, longTerm.rec, Early(62, 1));
    EXPECT_FALSE(refused.simulated);
    EXPECT_EQ(refused.refusal, kAfterFullStart);
}

}  // namespace
}  // namespace vernoa
