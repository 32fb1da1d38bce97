/*
 * Loads three stored example cases, runs the enrollment check on each at the case's own reference
 * date, and pins the resulting month tallies and qualification flags. Each test first asserts that
 * there was no failure, because the tallies are not worth comparing after a failed check.
 */
#include <gtest/gtest.h>

#include "engine/EnrollmentCheck.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::LoadExample;

// Every example file used here must carry a reference date, since file.today is dereferenced.
EnrollmentCheck CheckExample(const std::string& name) {
    const CaseFile file = LoadExample(name);
    return RunEnrollmentCheck(file.record, *file.today);
}

TEST(ExampleCasesTest, SelfEmployedCareerWithExemptions) {
    const EnrollmentCheck c = CheckExample("self-employed.json");
    ASSERT_EQ(c.failure, TallyFailure::None);
    EXPECT_EQ(c.tally.Nat1Paid, 356);
    // The full tally holds 356 of these months against 312 in the to-date tally, so the two
    // tallies must differ for this case.
    EXPECT_EQ(c.tallyToDate.Nat1Paid, 312);
    EXPECT_EQ(c.tally.FukaMonths, 162);
    EXPECT_EQ(c.tally.Kara, 34);
    EXPECT_EQ(c.tally.ExemptFullPre2009, 66);
    EXPECT_EQ(c.tally.ExemptFullPost2009, 6);
    EXPECT_EQ(c.tally.ExemptHalfPost2009, 18);
    EXPECT_EQ(c.qualification.BasicTotal, 480);
    EXPECT_TRUE(c.qualification.Qualified);
    EXPECT_TRUE(c.qualificationToDate.Qualified);
    EXPECT_FALSE(c.qualification.Kosei20Years);
    EXPECT_TRUE(c.qualification.lines.empty());
}

TEST(ExampleCasesTest, SalariedManWithAFamily) {
    const EnrollmentCheck c = CheckExample("salaried-family.json");
    ASSERT_EQ(c.failure, TallyFailure::None);
    EXPECT_EQ(c.tally.Nat2Kosei, 444);
    EXPECT_EQ(c.tally.KoseiPre2003, 336);
    EXPECT_EQ(c.tally.KoseiPost2003, 108);
    // The to-date tally holds 102 of the 108 KoseiPost2003 months counted in the full tally.
    EXPECT_EQ(c.tallyToDate.KoseiPost2003, 102);
    EXPECT_EQ(c.tally.Chukorei, 240);
    EXPECT_EQ(c.tally.KoseiStartClass, 0);
    EXPECT_EQ(c.qualification.EmployeeRequirement, 252);
    EXPECT_EQ(c.qualification.EmployeeTotal, 444);
    EXPECT_TRUE(c.qualification.Kosei20Years);
    EXPECT_FALSE(c.qualification.Kyosai20Years);
}

TEST(ExampleCasesTest, LocalCivilServantRetiringAtTheFiscalYearEnd) {
    const EnrollmentCheck c = CheckExample("civil-servant.json");
    ASSERT_EQ(c.failure, TallyFailure::None);
    EXPECT_EQ(c.tally.Kara, 29);
    EXPECT_EQ(c.tally.Nat2Kyosai, 451);
    EXPECT_EQ(c.tally.KyosaiPre2003, 324);
    EXPECT_EQ(c.tally.KyosaiPost2003, 127);
    EXPECT_EQ(c.tally.KyosaiLocal, 324);
    EXPECT_EQ(c.tally.KyosaiStartClass, 0);
    EXPECT_TRUE(c.qualification.Kyosai20Years);
    EXPECT_TRUE(c.qualification.lines.empty());
}

}  // namespace
}  // namespace vernoa
