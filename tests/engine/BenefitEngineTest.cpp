#include "engine/BenefitEngine.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

const Date kToday = D("2011-10-01");

TEST(BenefitEngineTest, RetirementAgeCountsTheFiscalYearEndForMutualAidMembers) {
    // Born 1953-11-15: the last period ends in 2013/10, the month before age 60.
    const auto base = CaseBuilder().Born("1953-11-15").Period("1976-04", "2013-10", "7");
    EXPECT_EQ(RetirementAge(base.Build()), 60);
    T_CASE_REC yearEnd = CaseBuilder(base).RetiresAtFiscalYearEnd().Build();
    EXPECT_EQ(RetirementAge(yearEnd), 60);  // five more months
    // Born 1953-04-15: age 60 in 2013/4, twelve more months make 61.
    EXPECT_EQ(RetirementAge(CaseBuilder()
                                .Born("1953-04-15")
                                .Period("1976-04", "2013-03", "7")
                                .RetiresAtFiscalYearEnd()
                                .Build()),
              61);
    EXPECT_EQ(
        RetirementAge(CaseBuilder().Born("1953-04-15").Period("1976-04", "1999-12", "4").Build()),
        46);
    EXPECT_EQ(CurrentAge(base.Build(), kToday), 57);
}

TEST(BenefitEngineTest, TheSpousesHighIncomeRemovesOnlyTheSupplement) {
    // A married man with 40 employees' years whose wife earns over 8.5 million yen; the wife's
    // case stored a transitional start age.
    T_CASE_REC rec = CaseBuilder()
                         .Born("1951-06-10")
                         .Male()
                         .Married("1955-06-10", "1980-01-01")
                         .Period("1971-06", "2011-05", "4")
                         .Build();
    rec.averages.KO_HYO = 300000;
    rec.partner.present = true;
    rec.partner.FURIAGE = 65;
    const BenefitResults normal = ComputeBenefits(rec, WorkingRates{}, kToday);
    ASSERT_TRUE(normal.computed);
    EXPECT_GT(normal.pension.KoseiKakyu65, 0);
    EXPECT_EQ(normal.basic.FurikaeAmount, 0);  // he has 20 years himself

    rec.person.KyoseiKakyuNoFlg = true;
    const BenefitResults high = ComputeBenefits(rec, WorkingRates{}, kToday);
    EXPECT_EQ(high.pension.KoseiKakyu65, 0);
    EXPECT_EQ(high.basic.FurikaeAmount, 0);
    EXPECT_EQ(high.pension.KoseiTeigaku, normal.pension.KoseiTeigaku);
    EXPECT_TRUE(high.notes.empty());
    EXPECT_EQ(normal.notes.size(), 1u);
}

TEST(BenefitEngineTest, AClientBornOnThe1stOfApril1926IsComputedLikeCohort1) {
    const BenefitResults r =
        ComputeBenefits(CaseBuilder().Born("1926-04-01").Period("1961-04", "1986-02", "1").Build(),
                        WorkingRates{}, kToday);
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.basic.Cohort, 0);
    EXPECT_EQ(r.basic.EnrollableMonths, 300);
    EXPECT_EQ(r.basic.BasicPension, 786300);  // 788,900 × 299 / 300
}

TEST(BenefitEngineTest, NothingIsComputedWhenTheTallyCannotRun) {
    const BenefitResults r =
        ComputeBenefits(CaseBuilder().Born("1952-04-02").Build(), WorkingRates{}, kToday);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.check.failure, TallyFailure::NoPeriods);
}

}  // namespace
}  // namespace vernoa
