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

TEST(BenefitEngineTest, TheCurrentAgeRisesOnTheBirthday) {
    struct Case {
        const char* birth;
        const char* today;
        int age;
    };
    const Case cases[] = {
        {"1942-09-17", "2011-09-05", 68},  // in the birth month, before the birthday
        {"1942-09-17", "2011-09-17", 69}, {"1942-09-17", "2011-10-01", 69},
        {"1942-10-01", "2011-09-30", 68},  // age-reckoning month September, birthday in October
        {"1942-10-01", "2011-10-01", 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " on " + c.today);
        EXPECT_EQ(CurrentAge(CaseBuilder().Born(c.birth).Build(), D(c.today)), c.age);
    }
    // Born 1942-09-17, 68 on 2011-09-05: the flat-rate part (61 for his cohort) is raised to 68,
    // and the partial pension runs from 60 to 67.
    const BenefitResults r = ComputeBenefits(
        CaseBuilder().Born("1942-09-17").Male().Period("1965-04", "2002-08", "4").Build(),
        WorkingRates{}, D("2011-09-05"));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.pension.CurrentAge, 68);
    EXPECT_EQ(r.pension.KoseiFlatStart, 68);
    EXPECT_EQ(r.pension.KoseiPartialStart, 60);
    EXPECT_EQ(r.pension.KoseiPartialEnd, 67);
}

TEST(BenefitEngineTest, TheDisabilityCaseWinsOverTheLongTermCase) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        int koseiFlat, kyosaiFlat;
    };
    const Case cases[] = {
        // 540 employees' months; her ordinary flat-rate start is 65.
        {"woman born 1955-10-19",
         CaseBuilder().Born("1955-10-19").Female().Period("1970-10", "2015-09", "4").Build(), 60,
         65},
        // 528 mutual-aid months; his ordinary flat-rate start is 65. Both men are 61 today, so
        // their special start of 60 is raised to 61.
        {"man born 1950-05-10, mutual aid",
         CaseBuilder().Born("1950-05-10").Male().Period("1966-05", "2010-04", "7").Build(), 65, 61},
        {"man born 1950-05-10, employees' pension",
         CaseBuilder().Born("1950-05-10").Male().Period("1966-05", "2010-04", "4").Build(), 61, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_CASE_REC disabled = c.rec;
        disabled.contact.SYOGAI_FLG = 1;
        const BenefitResults r = ComputeBenefits(disabled, WorkingRates{}, kToday);
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.pension.SpecialCase, SpecialCaseCode::Disabled);
        EXPECT_EQ(r.pension.KoseiFlatStart, c.koseiFlat);
        EXPECT_EQ(r.pension.KyosaiFlatStart, c.kyosaiFlat);
        EXPECT_EQ(ComputeBenefits(c.rec, WorkingRates{}, kToday).pension.SpecialCase, SpecialCaseCode::LongTerm);
    }
}

TEST(BenefitEngineTest, AssociationGroupsShareTheMutualAidFlatRateMonths) {
    // Born 1950-05-10 (cap 480, multiplier 1): 288 employees' months leave 192 flat-rate months
    // to his 240 mutual-aid months. 1,676 × 1 × 192 × 0.981 = 315,677.95
    const BenefitResults capped = ComputeBenefits(CaseBuilder()
                                                      .Born("1950-05-10")
                                                      .Male()
                                                      .Period("1966-04", "1990-03", "4")
                                                      .Period("1990-04", "2010-03", "7")
                                                      .Build(),
                                                  WorkingRates{}, kToday);
    ASSERT_TRUE(capped.computed);
    EXPECT_EQ(capped.pension.GroupAmounts[NationalAndLocal].Teigaku, 315678);
    EXPECT_EQ(capped.pension.KyosaiKeikaText,
              "(1,676円×1×192月×0.981)\r\n－(788,900円×240月÷480月)");

    // Born 1940-04-02 (multiplier 1.208), 59 today: 200 police months qualify him, so both the
    // mutual-aid flat-rate part and his only group count 240 months.
    // 1,676 × 1.208 × 240 × 0.981 = 476,673.71
    const BenefitResults police = ComputeBenefits(
        CaseBuilder().Born("1940-04-02").Male().Period("1965-04", "1981-11", "6", "2").Build(),
        WorkingRates{}, D("2000-03-01"));
    ASSERT_TRUE(police.computed);
    EXPECT_TRUE(police.check.qualification.Kyosai20Years);
    EXPECT_EQ(police.pension.KyosaiTeigaku, 476674);
    EXPECT_EQ(police.pension.GroupAmounts[NationalAndLocal].Teigaku, 476674);
}

TEST(BenefitEngineTest, TheSpousesTransitionalAgeFollowsTheEmployeesStart) {
    // Mutual aid only (special benefit from 64); no employees' months, so the employees'
    // flat-rate start is 65: his wife, three years older, is 68 then.
    const BenefitResults r = ComputeBenefits(CaseBuilder()
                                                 .Born("1948-05-10")
                                                 .Male()
                                                 .Married("1945-05-10", "1975-04-20")
                                                 .Period("1971-04", "2008-03", "7")
                                                 .Build(),
                                             WorkingRates{}, kToday);
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.pension.KyosaiFullStart, 64);
    EXPECT_EQ(r.pension.SpouseFurikaeAge, 68);
    EXPECT_EQ(r.pension.FURIAGE, 68);
}

TEST(BenefitEngineTest, ASchemeWithoutMonthsHasNoTransitionalAddition) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
    };
    const Case cases[] = {
        // Qualified by 144 fishermen's months, all with the withdrawal allowance.
        {"fisherman born 1930-05-10",
         CaseBuilder().Born("1930-05-10").Male().Period("1950-04", "1962-03", "11", "2").Build()},
        // Qualified by 192 police months, all before 1961/4 and so not counted.
        {"police officer born 1928-06-15",
         CaseBuilder().Born("1928-06-15").Male().Period("1945-04", "1961-03", "6", "2").Build()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BenefitResults r = ComputeBenefits(c.rec, WorkingRates{}, kToday);
        ASSERT_TRUE(r.computed);
        EXPECT_TRUE(r.check.qualification.Kosei20Years || r.check.qualification.Kyosai20Years);
        EXPECT_EQ(r.pension.KoseiTeigaku, 0);
        EXPECT_EQ(r.pension.KoseiKeika, 0);
        EXPECT_EQ(r.pension.KoseiKeikaText, "");
        EXPECT_EQ(r.pension.KyosaiTeigaku, 0);
        EXPECT_EQ(r.pension.KyosaiKeika, 0);
        EXPECT_EQ(r.pension.KyosaiKeikaText, "");
    }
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
