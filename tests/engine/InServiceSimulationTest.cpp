#include "engine/InServiceSimulation.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::LoadExample;
using test::M;

struct ExampleRun {
    CaseFile file;
    BenefitResults results;
};

ExampleRun Example() {
    ExampleRun run{LoadExample("salaried-family.json"), {}};
    run.results = ComputeBenefits(run.file.record, WorkingRates{}, *run.file.today);
    return run;
}

TEST(InServiceSimulationTest, SalaryPanelOfA150000Wage) {
    T_JNJR980_REC s;
    s.ChinAft60 = 150000;
    const SalaryPanel p = SalaryOf(s, 0, WorkingRates{});
    EXPECT_EQ(p.standardRemuneration, 150000);
    EXPECT_EQ(p.healthPremium, 7170);
    EXPECT_EQ(p.pensionPremium, 12309);
    EXPECT_EQ(p.employmentPremium, 900);
    EXPECT_EQ(p.bonusTotal, 0);
    s.ZaiSyubetsu = WorkScheme::KyosaiNational;
    EXPECT_EQ(SalaryOf(s, 0, WorkingRates{}).employmentPremium, 0);
    s.ZaiSyubetsu = WorkScheme::EmploymentGeneral;
    EXPECT_EQ(SalaryOf(s, 0, WorkingRates{}).pensionPremium, 0);
    s.ChinAft60 = 700000;
    s.ZaiSyubetsu = WorkScheme::Kosei;
    EXPECT_EQ(SalaryOf(s, 0, WorkingRates{}).pensionPremium, 50877);  // on 620,000
}

TEST(InServiceSimulationTest, MonthsOfAWorkingPeriod) {
    EXPECT_EQ(MonthsWorkedInYear(60, 60, 4, 62, 3), 9);
    EXPECT_EQ(MonthsWorkedInYear(61, 60, 4, 62, 3), 12);
    EXPECT_EQ(MonthsWorkedInYear(62, 60, 4, 62, 3), 3);
    EXPECT_EQ(MonthsWorkedInYear(63, 60, 4, 62, 3), 0);
    EXPECT_EQ(MonthsWorkedInYear(61, 61, 4, 61, 9), 6);
}

TEST(InServiceSimulationTest, AWorkingYearOfTheExample) {
    const ExampleRun run = Example();
    const InServiceResult r =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    ASSERT_TRUE(r.works);
    ASSERT_EQ(r.ages.size(), 3u);
    const InServiceAge& at60 = r.ages[0];
    EXPECT_EQ(at60.age, 60);
    EXPECT_EQ(at60.koyoBenefit, 32676);
    EXPECT_EQ(at60.stop, 46179 + 13066);  // the in-service stop and the concurrent-receipt stop
    EXPECT_EQ(at60.inServicePension, 46179 - 13066);
    EXPECT_NE(at60.stopText.find("----- 併給による停止 -----"), std::string::npos);
    const T_ZEVIVE_REC& row = *r.series.At(60);
    EXPECT_EQ(row.Salary, 12 * 280000);
    EXPECT_EQ(row.Bonus, 560000);
    EXPECT_EQ(row.KoyoBenefit, 12 * 32676);
    EXPECT_EQ(row.Stop, 12 * at60.stop);
    EXPECT_EQ(at60.yearlyIncome, row.IncomeTotal);
    EXPECT_EQ(r.series.At(63)->Salary, 0);
}

TEST(InServiceSimulationTest, WorkFrom61GetsNoBenefit) {
    ExampleRun run = Example();
    run.file.record.settings.FromAge = 61;
    const InServiceResult r =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    ASSERT_FALSE(r.ages.empty());
    for (const InServiceAge& a : r.ages) {
        EXPECT_EQ(a.koyoBenefit, 0) << a.age;
    }
}

TEST(InServiceSimulationTest, WorkPast65RaisesThePensionFrom65WithoutChangingTheCase) {
    // The example (cohort 27, 336 months before and 108 from 2003/4) works 72 months more at
    // 280,000 with 2 bonus months. Average from 2003/4:
    // (2 × 280,000 × 72 / 12 × 0.972 + 520,000 × 108 + 0.972 × 280,000 × 72) / 180 = 439,008.
    // New level 336 × 320,000 × 0.007125 × 0.988 + 180 × 439,008 × 0.005481 × 0.988 = 1,184,806;
    // earlier level 336 × 310,000 × 0.0075 × 1.011411 + 180 × 505,000 × 0.005769 × 1.011411 =
    // 1,320,500, the larger. Transitional addition 1,676 × 480 × 0.981 − 788,900 × 444 / 480 =
    // 789,195 − 729,733 = 59,462. Scheduled: 1,108,346 + 272.
    ExampleRun run = Example();
    run.file.record.settings.ToAge = 65;
    run.file.record.settings.ToMonth = 12;
    const double tallyBefore = run.results.check.tally.KoseiPost2003;
    const InServiceResult r =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    EXPECT_EQ(run.results.check.tally.KoseiPost2003, tallyBefore);
    EXPECT_EQ(r.monthsWorked, 72);
    EXPECT_EQ(ScheduledSeries(run.results).At(66)->KoseiBase, 1108600);
    EXPECT_EQ(r.series.At(66)->KoseiBase, 1380000);
    const InServiceResult again =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    EXPECT_EQ(again.series.At(66)->KoseiBase, 1380000);
}

// A man born 1948-06-15 with one period of the scheme from 1971-04 to 2008-05 (384 months before
// and 62 from 2003/4, start class 0), averages 300,000 and 500,000, seen on 2008-04-01, working
// from 60 to 64 years 12 months: a partial pension from 60, the full special benefit from 64.
// Partial pension 384 × 300,000 × 0.007125 × 0.988 = 810,950 + 62 × 500,000 × 0.005481 × 0.988
// = 167,872, together 978,822; in mutual aid the occupational addition 384 × 300,000 × 0.001425 ×
// 0.988 = 162,190 + 62 × 500,000 × 0.001096 × 0.988 = 33,568 comes on top.
struct Worker {
    T_CASE_REC rec;
    BenefitResults results;
};

Worker Working(const std::string& scheme, int workScheme, int wageAt60, int wage,
               std::vector<T_JNJR32_REC> remunerations = {}) {
    Worker w;
    w.rec = CaseBuilder().Born("1948-06-15").Male().Period("1971-04", "2008-05", scheme).Build();
    w.rec.averages.KO_HYO = w.rec.averages.KY_HYO = 300000;
    w.rec.averages.KO_HYO_SOU = w.rec.averages.KY_HYO_SOU = 500000;
    w.rec.SetRemunerations(std::move(remunerations));
    T_JNJR980_REC& s = w.rec.settings;
    s.SyurouKbn = 0;
    s.ZaiSyubetsu = workScheme;
    s.ChinBef60 = wageAt60;
    s.ChinAft60 = wage;
    s.FromAge = 60;
    s.FromMonth = 1;
    s.ToAge = 64;
    s.ToMonth = 12;
    w.results = ComputeBenefits(w.rec, WorkingRates{}, D("2008-04-01"));
    return w;
}

InServiceResult Simulate(const Worker& w) {
    return SimulateInService(w.results, w.rec, WorkingRates{}, std::nullopt);
}

T_JNJR32_REC Segment(const std::string& from, const std::string& to, int price) {
    return {M(to), RemunerationKind::Segment, M(from), M(to), 0, price, "4", ""};
}

TEST(InServiceSimulationTest, AStoredWageAt60OfNoneOr500000TakesTheDefault) {
    // Wage 300,000 (T = 300,000) against the partial pension 978,800: in-service stop
    // (300,000 + 81,566.7 − 280,000) / 2 = 50,783.
    // Wage at 60 of 451,800 (500,000 cut to the upper bound): ratio 66.40 %, rate
    // (13,725 − 183 × 66.40) / (280 × 66.40) = 8.46 %, benefit 25,380; concurrent stop at
    // 8.4649 % × 6 / 15 = 3.3859 %: 10,158.
    // Wage at 60 of 440,000: ratio 68.18 %, rate 6.54 %, benefit 19,620; concurrent stop at
    // 2.6150 %: 7,845. Wage at 60 of 400,000: 75 %, neither.
    struct Case {
        const char* name;
        int stored;
        std::vector<T_JNJR32_REC> remunerations;
        int wageAt60;
        double benefit, stop;
    };
    const Case cases[] = {
        {"none stored, no remuneration", 0, {}, 451800, 25380, 50783 + 10158},
        {"500,000 stored, remuneration covering 2008/5",
         500000,
         {Segment("2003-04", "2008-05", 440000)},
         440000,
         19620,
         50783 + 7845},
        {"none stored, remuneration covering 2008/5",
         0,
         {Segment("2003-04", "2008-05", 440000)},
         440000,
         19620,
         50783 + 7845},
        {"none stored, remuneration ending before 2008/5",
         0,
         {Segment("2003-04", "2007-03", 440000)},
         451800,
         25380,
         50783 + 10158},
        {"a wage entered stands",
         400000,
         {Segment("2003-04", "2008-05", 440000)},
         400000,
         0,
         50783},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InServiceResult r =
            Simulate(Working("4", WorkScheme::Kosei, c.stored, 300000, c.remunerations));
        EXPECT_EQ(r.wageAt60, c.wageAt60);
        ASSERT_FALSE(r.ages.empty());
        const InServiceAge& at60 = r.ages.front();
        EXPECT_EQ(at60.age, 60);
        EXPECT_EQ(at60.koyoBenefit, c.benefit);
        EXPECT_EQ(at60.stop, c.stop);
    }
}

TEST(InServiceSimulationTest, WorkInASchemeWithoutMonthsStopsNothing) {
    // A local-government member working in the employees' scheme keeps the mutual-aid pension; the
    // benefit at 451,800 is paid without a concurrent stop.
    const InServiceResult r = Simulate(Working("7", WorkScheme::Kosei, 500000, 300000));
    ASSERT_EQ(r.ages.size(), 5u);
    for (const InServiceAge& a : r.ages) {
        SCOPED_TRACE(a.age);
        EXPECT_EQ(a.pension, 0);
        EXPECT_EQ(a.stop, 0);
        EXPECT_EQ(a.koyoBenefit, 25380);
        EXPECT_EQ(r.series.At(a.age)->Stop, 0);
    }
}

TEST(InServiceSimulationTest, WorkInMutualAidTo65RecomputesTheGroupFrom65) {
    // 72 months worked at 400,000 (grade 410,000) are added to the 62 from 2003/4: average
    // (500,000 × 62 + 0.980 × 410,000 × 72) / 134 = 447,235.8 → 447,236. From 65 the group has
    // 384 × 300,000 × 0.007125 × 0.988 = 810,950 + 134 × 447,236 × 0.005481 × 0.988 = 324,533 and
    // 384 × 300,000 × 0.001425 × 0.988 = 162,190 + 134 × 447,236 × 0.001096 × 0.988 = 64,895,
    // together 1,362,568 → 1,362,600, 113,550 a month; stop (410,000 + 113,550 − 470,000) / 2.
    Worker w = Working("7", WorkScheme::KyosaiLocal, 500000, 400000);
    w.rec.settings.ToAge = 65;
    const InServiceResult r = Simulate(w);
    ASSERT_FALSE(r.ages.empty());
    const InServiceAge& at65 = r.ages.back();
    EXPECT_EQ(at65.age, 65);
    EXPECT_EQ(at65.pension, 113550);
    EXPECT_EQ(at65.stop, 26775);
    EXPECT_EQ(r.series.At(66)->GroupPension[NationalAndLocal], 1362568);
    EXPECT_EQ(r.series.At(60)->GroupPension[NationalAndLocal], 978822 + 195758);
}

TEST(InServiceSimulationTest, AnEarlyStartMovedBackBeforeTodayStillHasItsSeries) {
    // A private-school member aged 62 with a special benefit from 62 takes the basic pension early
    // from 64 years 8 months; the partial method moves the start back to 61 years 8 months, and
    // the basic pension before 65 is 76,500 (see the early-receipt tests).
    T_CASE_REC rec =
        CaseBuilder().Born("1948-12-26").Male().Period("1963-12", "2008-11", "8").Build();
    rec.averages.KY_HYO = 300000;
    rec.averages.KY_HYO_SOU = 500000;
    rec.settings.SyurouKbn = 0;
    rec.settings.ZaiSyubetsu = WorkScheme::KyosaiPrivate;
    rec.settings.ChinAft60 = 300000;
    rec.settings.FromAge = 62;
    rec.settings.FromMonth = 1;
    const BenefitResults results = ComputeBenefits(rec, WorkingRates{}, D("2011-10-01"));
    const ReceiptSimulation early =
        SimulateReceipt(results, rec, {Receipt::Early, 64, 8, EarlyMethod::Whole});
    ASSERT_TRUE(early.simulated);
    ASSERT_EQ(early.used.age, 61);
    const InServiceResult r = SimulateInService(results, rec, WorkingRates{}, early);
    ASSERT_EQ(r.ages.size(), 3u);
    EXPECT_EQ(r.ages.front().age, 62);
    EXPECT_EQ(r.series.At(64)->Kiso, 76500);
}

TEST(InServiceSimulationTest, WageChecksAgreeWithTheirMessages) {
    EXPECT_EQ(WageCheck(19999), "20,000円未満は入力できません。");
    EXPECT_EQ(WageCheck(20000), "");
    EXPECT_EQ(WageCheck(9998000), "");
    EXPECT_EQ(WageCheck(9999000), "9,999,000円以上は入力できません。");
}

}  // namespace
}  // namespace vernoa
