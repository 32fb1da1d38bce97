#include "engine/CaseCalculation.h"

#include <gtest/gtest.h>

#include "engine/SimulationRequest.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::LoadExample;

double N(const T_JNJR980_REC& s, int age) {
    return s.N[static_cast<size_t>(age - kSeriesFirstAge)];
}

double S(const T_JNJR980_REC& s, int age) {
    return s.S[static_cast<size_t>(age - kSeriesFirstAge)];
}

CaseResults ComputeExample(const CaseFile& file) {
    return ComputeCase(file.record, WorkingRates{}, *file.today);
}

TEST(CaseCalculationTest, SettingsCodesReadAsOneRequest) {
    struct Case {
        const char* name;
        int simType, simAge, simMonth, kuriHouhou, syurouKbn;
        bool chosen;
        Receipt choice;
        EarlyMethod method;
        bool earlyOrDeferred, works;
    };
    const Case cases[] = {
        {"no choice yet", 0, 65, 1, 0, 1, false, {}, {}, false, false},
        {"scheduled", 1, 65, 1, 0, 1, true, Receipt::Scheduled, EarlyMethod::Whole, false, false},
        {"early whole, working", 2, 62, 4, 1, 0, true, Receipt::Early, EarlyMethod::Whole, true,
         true},
        {"early partial", 2, 61, 7, 2, 1, true, Receipt::Early, EarlyMethod::Partial, true, false},
        {"deferred, method not applicable", 3, 68, 4, 0, 0, true, Receipt::Deferred,
         EarlyMethod::Whole, true, true},
        {"codes outside their lists", 4, 65, 1, 3, 2, false, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_JNJR980_REC s;
        s.SIMTYPE = c.simType;
        s.SIMAGE = c.simAge;
        s.SIMAGETSUKI = c.simMonth;
        s.KuriHouhou = c.kuriHouhou;
        s.SyurouKbn = c.syurouKbn;
        const SimulationRequest r = SimulationRequestOf(s);
        ASSERT_EQ(r.receipt.has_value(), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(r.receipt->choice, c.choice);
            EXPECT_EQ(r.receipt->age, c.simAge);
            EXPECT_EQ(r.receipt->month, c.simMonth);
            EXPECT_EQ(r.receipt->method, c.method);
        }
        EXPECT_EQ(r.EarlyOrDeferred(), c.earlyOrDeferred);
        EXPECT_EQ(r.Works(), c.works);
    }
}

// The figures of the golden files of the examples, which the separate calls produce: the
// civil servant has chosen nothing, the self-employed woman takes her pension early from 62 years
// 4 months (rate 0.835: 680,800 × 0.835 = 568,468 → 568,500, of which the year of 62 counts
// 9 / 12 = 426,375), and the salaried man defers from 66 and works from 60 to 62 at 280,000 a
// month with 2 bonus months (in-service stop 12 × 59,245 = 710,940 at 60).
TEST(CaseCalculationTest, ExamplesGiveTheFiguresOfTheSeparateCalls) {
    struct Case {
        const char* file;
        double basicPension;
        int scheduledFirstAge;
        double scheduledAt65;
        bool earlyDeferred, inService, koseiAverages;
        SeriesShown shown;
        int shownFirstAge;
        double shownFirstTotal, shownFirstStop;
    };
    const Case cases[] = {
        {"civil-servant.json", 741200, 61, 2309600, false, false, false, SeriesShown::Scheduled, 61,
         1568200, 0},
        {"self-employed.json", 680800, 65, 680800, true, false, false, SeriesShown::EarlyDeferred,
         62, 426375, 0},
        {"salaried-family.json", 729700, 60, 2232800, true, true, true, SeriesShown::InService, 60,
         1108300, 710940},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CaseResults r = ComputeExample(LoadExample(c.file));
        ASSERT_TRUE(r.benefits.computed);
        EXPECT_EQ(r.benefits.basic.BasicPension, c.basicPension);
        EXPECT_EQ(r.scheduled.FirstAge(), c.scheduledFirstAge);
        ASSERT_NE(r.scheduled.At(65), nullptr);
        EXPECT_EQ(r.scheduled.At(65)->PensionTotal, c.scheduledAt65);
        EXPECT_EQ(r.earlyDeferred.has_value(), c.earlyDeferred);
        EXPECT_EQ(r.inService.has_value(), c.inService);
        EXPECT_EQ(r.koseiAverages.has_value(), c.koseiAverages);
        EXPECT_FALSE(r.kyosaiAverages.has_value());
        EXPECT_EQ(r.shown, c.shown);
        const BenefitSeries& shown = r.ShownSeries();
        ASSERT_EQ(shown.FirstAge(), c.shownFirstAge);
        EXPECT_EQ(shown.At(c.shownFirstAge)->PensionTotal, c.shownFirstTotal);
        EXPECT_EQ(shown.At(c.shownFirstAge)->Stop, c.shownFirstStop);
    }
}

TEST(CaseCalculationTest, AveragesOfTheSalariedExample) {
    const CaseResults r = ComputeExample(LoadExample("salaried-family.json"));
    ASSERT_TRUE(r.koseiAverages.has_value());
    EXPECT_EQ(r.koseiAverages->whole.beforeApril2003, 443683);
    EXPECT_EQ(r.koseiAverages->whole.fromApril2003, 442540);
}

// The salaried example under other settings. Before 65 the scheduled and the deferred series
// share the partial pension of 1,108,300, so work from 60 to 62 stops 710,940 at 60 under either
// and leaves 1,108,300 − 710,940 = 397,360; its other income at 60 is the salary 12 × 280,000 =
// 3,360,000, the bonus 2 × 280,000 = 560,000 and the employment benefit 12 × 32,676 = 392,112,
// together 4,312,112. From 66 the scheduled series has 2,232,800 and the deferred one 2,387,200;
// the deferred series has a row of 0 at 65.
TEST(CaseCalculationTest, SettingsChooseTheSeriesOnShowAndItsFiguresAreStored) {
    struct Case {
        const char* name;
        int simType, simAge, syurouKbn;
        SeriesShown shown;
        double n60, s60, n65, n66;
    };
    const Case cases[] = {
        {"deferred from 66, working", 3, 66, 0, SeriesShown::InService, 397360, 4312112, 0,
         2387200},
        {"deferred from 66", 3, 66, 1, SeriesShown::EarlyDeferred, 1108300, 0, 0, 2387200},
        {"scheduled, working", 1, 65, 0, SeriesShown::InService, 397360, 4312112, 2232800, 2232800},
        {"no choice yet", 0, 65, 1, SeriesShown::Scheduled, 1108300, 0, 2232800, 2232800},
        {"refused deferral from 64", 3, 64, 1, SeriesShown::Scheduled, 1108300, 0, 2232800,
         2232800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseFile file = LoadExample("salaried-family.json");
        T_JNJR980_REC& s = file.record.settings;
        s.SIMTYPE = c.simType;
        s.SIMAGE = c.simAge;
        s.SyurouKbn = c.syurouKbn;
        const CaseResults r = ComputeExample(file);
        EXPECT_EQ(r.shown, c.shown);
        StoreShownFigures(s, r);
        EXPECT_EQ(N(s, 55), -1);
        EXPECT_EQ(N(s, 60), c.n60);
        EXPECT_EQ(S(s, 60), c.s60);
        EXPECT_EQ(N(s, 65), c.n65);
        EXPECT_EQ(N(s, 66), c.n66);
        EXPECT_EQ(S(s, 66), 0);
        EXPECT_EQ(s.FURIAGE, 65);
        EXPECT_EQ(s.KAKYUAGE, 60);
        EXPECT_EQ(s.BUBUN_AGE, 60);
        EXPECT_EQ(s.TOKU_AGE, 0);
    }
}

TEST(CaseCalculationTest, ARefusedInServicePageLeavesTheEarlySeriesOnShow) {
    // Born 1961 with 480 employees' months, early receipt from 60: basic 788,900 × 0.70 =
    // 552,230 → 552,200, old-age pension 1,143,565 × 0.70 = 800,495.5 → 800,500, together
    // 1,352,700. The 480 months bar the in-service page, so the early series stays on show.
    T_CASE_REC rec =
        CaseBuilder().Born("1961-06-10").Male().Period("1981-06", "2021-05", "4").Build();
    rec.averages.KO_HYO = 300000;
    rec.averages.KO_HYO_SOU = 500000;
    rec.settings.SIMTYPE = 2;
    rec.settings.SIMAGE = 60;
    rec.settings.SIMAGETSUKI = 1;
    rec.settings.KuriHouhou = 1;
    rec.settings.SyurouKbn = 0;
    const CaseResults r = ComputeCase(rec, WorkingRates{}, D("2011-10-01"));
    ASSERT_TRUE(r.inService.has_value());
    EXPECT_EQ(r.inService->refusal, kLongTermEarlyRefusal);
    EXPECT_EQ(r.shown, SeriesShown::EarlyDeferred);
    StoreShownFigures(rec.settings, r);
    EXPECT_EQ(N(rec.settings, 59), -1);
    EXPECT_EQ(N(rec.settings, 60), 1352700);
}

TEST(CaseCalculationTest, WorkTo65ComputesThePensionsFrom65Again) {
    // Work from 60 to 65 years 12 months raises the employees' pension from 65 from 1,108,600 to
    // 1,380,000 (worked out in the in-service simulation's tests).
    CaseFile file = LoadExample("salaried-family.json");
    file.record.settings.SIMTYPE = 0;
    file.record.settings.ToAge = 65;
    file.record.settings.ToMonth = 12;
    const CaseResults r = ComputeExample(file);
    ASSERT_EQ(r.shown, SeriesShown::InService);
    EXPECT_EQ(r.scheduled.At(66)->KoseiBase, 1108600);
    EXPECT_EQ(r.ShownSeries().At(66)->KoseiBase, 1380000);
}

TEST(CaseCalculationTest, ACaseThatCannotBeComputedKeepsItsStoredFigures) {
    T_CASE_REC rec = CaseBuilder().Born("1952-04-02").Male().Build();
    rec.settings.SIMTYPE = 2;
    rec.settings.SIMAGE = 62;
    rec.settings.SyurouKbn = 0;
    rec.settings.N[5] = 1108300;
    rec.settings.KAKYUAGE = 60;
    const CaseResults r = ComputeCase(rec, WorkingRates{}, D("2011-10-01"));
    EXPECT_FALSE(r.benefits.computed);
    EXPECT_FALSE(r.earlyDeferred.has_value());
    EXPECT_FALSE(r.inService.has_value());
    StoreShownFigures(rec.settings, r);
    EXPECT_EQ(N(rec.settings, 60), 1108300);
    EXPECT_EQ(rec.settings.KAKYUAGE, 60);
}

}  // namespace
}  // namespace vernoa
