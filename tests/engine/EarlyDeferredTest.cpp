#include "engine/EarlyDeferred.h"

#include <gtest/gtest.h>

#include "core/Rounding.h"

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

TEST(EarlyDeferredTest, NoSpecialBenefitTakesEverythingEarly) {
    const Client c = Make("1961-06-10", true, "1981-06", "2021-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 6);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.FirstAge(), 60);
    const T_ZEVIVE_REC& at60 = *sim.series.At(60);
    EXPECT_EQ(at60.Kiso, 552200);  // 788,900 × 0.70
    EXPECT_EQ(at60.Kosei, RoundTo100Yen(c.results.pension.KoseiOldAge * 0.7));
    EXPECT_EQ(at60.KisoDetail, "繰上げ基礎年金  788,900円×0.7(政令で定める率)");
    EXPECT_EQ(sim.series.At(70)->Kosei,
              at60.Kosei);  // the transitional addition is never part of it
    EXPECT_EQ(sim.series.At(70)->KisoDetail, "基礎年金額  788,900円×0.7(政令で定める率)");
}

TEST(EarlyDeferredTest, TheFirstYearCountsItsMonths) {
    const Client c = Make("1961-06-10", true, "1981-06", "2021-05", "2011-10-01");
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(62, 4));
    ASSERT_TRUE(sim.simulated);
    const std::vector<BenefitGridRow> grid = BenefitGrid(sim.series);
    const T_ZEVIVE_REC& at62 = *sim.series.At(62);
    const BenefitGridRow& row62 =
        *std::find_if(grid.begin(), grid.end(), [](const auto& r) { return r.age == 62; });
    EXPECT_EQ(row62.kiso, RoundHalfEven(at62.Kiso * 9 / 12));
    EXPECT_EQ(row62.kosei, RoundHalfEven(at62.Kosei * 9 / 12));
    EXPECT_EQ(row62.total, row62.kiso + row62.kosei + row62.kyosai);
    EXPECT_EQ(at62.PensionTotal, row62.total);
    // Showing and totalling again gives the same figures.
    BenefitSeries again = sim.series;
    again.ComputeTotals();
    again.ComputeTotals();
    EXPECT_EQ(again.At(85)->IncomeCumulative, sim.series.At(85)->IncomeCumulative);
    EXPECT_EQ(BenefitGrid(again)[0].total, grid[0].total);
}

TEST(EarlyDeferredTest, APartialPensionFromAbove60IsSharedByTheEarlyYears) {
    // Born 1956: the partial pension starts at 62. Taken early from 61 years 1 month: F 12, E 48.
    const Client c = Make("1956-06-10", true, "1976-06", "2016-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 4);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(61, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_DOUBLE_EQ(sim.share, 0.25);
    EXPECT_DOUBLE_EQ(sim.rate, 0.76);
    const double p = c.results.pension.KoseiPartial;
    EXPECT_EQ(sim.series.At(61)->Kosei, RoundTo100Yen(0.75 * p + (0.25 * p - p * 0.25 * 0.24)));
    EXPECT_EQ(sim.series.At(64)->Kosei, sim.series.At(61)->Kosei);
    EXPECT_EQ(sim.series.At(61)->KoseiDetail.substr(0, std::string("繰上げ調整額(報酬)").size()),
              "繰上げ調整額(報酬)");
}

TEST(EarlyDeferredTest, APartialPensionFrom60StaysUnreduced) {
    const Client c = Make("1952-06-10", true, "1972-06", "2012-05", "2011-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 5);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_EQ(sim.series.At(60)->Kosei, RoundTo100Yen(c.results.pension.KoseiPartial));
    EXPECT_EQ(sim.series.At(60)->Kiso, 552200);
    EXPECT_EQ(sim.series.At(65)->KoseiDetail.substr(0, std::string("老齢厚生年金").size()),
              "老齢厚生年金");
}

TEST(EarlyDeferredTest, PartialThenFullSpecialBenefit) {
    // Cohort 16: partial pension at 60, special benefit from 61.
    const Client c = Make("1941-06-10", true, "1961-06", "2001-05", "1999-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 3);
    const PensionResult& p = c.results.pension;

    const ReceiptSimulation whole = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(whole.simulated);
    EXPECT_EQ(whole.series.At(60)->Kosei, RoundTo100Yen(p.KoseiPartial));  // unreduced partial year
    EXPECT_EQ(whole.series.At(61)->Kosei,
              RoundTo100Yen(p.KoseiHirei + p.KoseiKeika));  // flat part stopped
    EXPECT_EQ(whole.series.At(61)->Kiso, RoundTo100Yen(c.results.basic.BasicPension * 0.7));

    const ReceiptSimulation partial =
        SimulateReceipt(c.results, c.rec, Early(60, 1, EarlyMethod::Partial));
    ASSERT_TRUE(partial.simulated);
    EXPECT_DOUBLE_EQ(partial.share, 12.0 / 60);  // F = (61 − 60) × 12, E = 60
    EXPECT_EQ(partial.series.At(61)->Kosei, RoundTo100Yen(0.8 * p.KoseiTeigaku + p.KoseiHirei));
    EXPECT_EQ(partial.series.At(61)->KisoDetail.find("繰上げ基礎年金額"), 0u);
}

TEST(EarlyDeferredTest, AFullSpecialBenefitAbove60UsesThePartialMethod) {
    // Born 1953 with 44 years: a long-term member, special benefit from 61, no partial phase.
    const Client c = Make("1953-06-10", true, "1969-06", "2013-05", "2011-10-01");
    ASSERT_EQ(c.results.pension.SpecialCase, 2);
    ASSERT_EQ(EarlyArrangement(c.results.pension), 1);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    EXPECT_DOUBLE_EQ(sim.share, 12.0 / 60);
    const PensionResult& p = c.results.pension;
    const double g = 0.2 * p.KoseiHirei * 0.7;
    EXPECT_EQ(sim.series.At(60)->Kosei,
              RoundTo100Yen(0.8 * p.KoseiTeigaku + 0.8 * p.KoseiHirei + g));
    EXPECT_EQ(sim.series.At(60)->KoseiDetail.find("繰上げ調整額(定額)"), 0u);
}

TEST(EarlyDeferredTest, AFullSpecialBenefitAt60KeepsTheRemainderOfTheFlatRatePart) {
    const Client c = Make("1944-06-10", false, "1964-06", "2004-05", "2003-10-01");
    ASSERT_EQ(EarlyArrangement(c.results.pension), 2);
    const ReceiptSimulation sim = SimulateReceipt(c.results, c.rec, Early(60, 1));
    ASSERT_TRUE(sim.simulated);
    const PensionResult& p = c.results.pension;
    EXPECT_EQ(sim.series.At(60)->Kosei, RoundTo100Yen(p.KoseiHirei + p.KoseiKeika));
    EXPECT_NE(
        sim.series.At(60)->KoseiDetail.find("↑※定額部分[老齢基礎年金相当額]の支給停止以外の額"),
        std::string::npos);
}

TEST(EarlyDeferredTest, DeferralTakesTheEmployeesPensionAlongFromApril2007) {
    const Client late = Make("1945-06-10", true, "1965-06", "2005-05", "2009-10-01");
    const ReceiptSimulation sim = SimulateReceipt(late.results, late.rec, Deferred(66, 1));
    ASSERT_TRUE(sim.simulated);
    const PensionResult& p = late.results.pension;
    EXPECT_EQ(sim.series.At(65)->Kosei, 0);
    EXPECT_EQ(sim.series.At(65)->Kiso, 0);
    EXPECT_EQ(sim.series.At(66)->Kiso, RoundTo100Yen(late.results.basic.BasicPension * 1.084));
    EXPECT_EQ(sim.series.At(66)->KoseiBase, RoundTo100Yen((p.KoseiOldAge + p.KoseiKeika) * 1.084));

    const Client early = Make("1941-06-10", true, "1961-06", "2001-05", "2005-10-01");
    const ReceiptSimulation before2007 = SimulateReceipt(early.results, early.rec, Deferred(66, 1));
    ASSERT_TRUE(before2007.simulated);
    EXPECT_GT(before2007.series.At(65)->Kosei,
              0);  // a 65th birthday before April 2007: not deferred
    EXPECT_EQ(before2007.series.At(65)->Kiso, 0);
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
    wider.pension.SpecialCase = 0;  // an ordinary member of the same birth may start at 62 ...
    EXPECT_TRUE(SimulateReceipt(wider, longTerm.rec, Early(62, 1)).simulated);
    wider.pension.SpecialCase = 2;  // ... a long-term member may not
    wider.pension.KoseiFlatStart = 63;
    const ReceiptSimulation refused = SimulateReceipt(wider, longTerm.rec, Early(62, 1));
    EXPECT_FALSE(refused.simulated);
    EXPECT_EQ(refused.refusal, kAfterFullStart);
}

}  // namespace
}  // namespace vernoa
