#include "engine/InServiceSimulation.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::LoadExample;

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
    for (const InServiceAge& a : r.ages) {
        EXPECT_EQ(a.koyoBenefit, 0) << a.age;
    }
}

TEST(InServiceSimulationTest, WorkPast65RaisesThePensionFrom65WithoutChangingTheCase) {
    ExampleRun run = Example();
    run.file.record.settings.ToAge = 65;
    run.file.record.settings.ToMonth = 12;
    const double tallyBefore = run.results.check.tally.KoseiPost2003;
    const InServiceResult r =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    EXPECT_EQ(run.results.check.tally.KoseiPost2003, tallyBefore);
    EXPECT_EQ(r.monthsWorked, 72);
    EXPECT_GT(r.series.At(66)->KoseiBase, ScheduledSeries(run.results).At(66)->KoseiBase);
    const InServiceResult again =
        SimulateInService(run.results, run.file.record, WorkingRates{}, std::nullopt);
    EXPECT_EQ(again.series.At(66)->KoseiBase, r.series.At(66)->KoseiBase);
}

TEST(InServiceSimulationTest, WageChecksAgreeWithTheirMessages) {
    EXPECT_EQ(WageCheck(19999), "20,000円未満は入力できません。");
    EXPECT_EQ(WageCheck(20000), "");
    EXPECT_EQ(WageCheck(9998000), "");
    EXPECT_EQ(WageCheck(9999000), "9,999,000円以上は入力できません。");
}

}  // namespace
}  // namespace vernoa
