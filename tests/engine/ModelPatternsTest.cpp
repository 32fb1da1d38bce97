/*
 * Tests how model remuneration rows are built from one wage. It covers the reference month chosen
 * for that wage, the rows per age for each pattern, the refusal of a zero coefficient, and the
 * bonus entries and averages derived from finished rows. RowOfAge and ExpectRows find rows by age
 * and compare their span, month count, graded amount and model wage. Worked numbers in the
 * comments trace each expected amount from a wage-table row to its grade.
 */
#include "engine/ModelPatterns.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// Passed wherever today is wanted; 2011-10 is one month after the employment period below ends.
const int kToday = M("2011-10");

// Born 1956-06-10 (age-reckoning month 1956-06), employed from 1979-04 to 2011-09: 55 at the
// reference month 2011-09.
T_CASE_REC Employee55() {
    return CaseBuilder().Born("1956-06-10").Male().Period("1979-04", "2011-09", "4").Build();
}

// Returns the first row whose age matches, or nullptr; ExpectRows asserts against nullptr before
// using the result.
const ModelRow* RowOfAge(const std::vector<ModelRow>& rows, int age) {
    for (const ModelRow& r : rows) {
        if (r.age == age) {
            return &r;
        }
    }
    return nullptr;
}

// One expected row: the age, the first and last months as text, the graded amount and the model
// wage.
struct ExpectedRow {
    int age;
    std::string first, last;
    int amount;
    int modelWage;
};

void ExpectRows(const std::vector<ModelRow>& rows, const std::vector<ExpectedRow>& expected) {
    ASSERT_FALSE(rows.empty());
    for (const ExpectedRow& e : expected) {
        SCOPED_TRACE("age " + std::to_string(e.age));
        const ModelRow* r = RowOfAge(rows, e.age);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->first, M(e.first));
        EXPECT_EQ(r->last, M(e.last));
        // The month count must equal the inclusive span; for example, 1979-06 to 1980-05 is 12,
        // which holds only if M numbers consecutive months consecutively.
        EXPECT_EQ(r->months, M(e.last) - M(e.first) + 1);
        EXPECT_EQ(r->amount, e.amount);
        EXPECT_EQ(r->modelWage, e.modelWage);
    }
}

TEST(ModelPatternsTest, WageReferenceMonthIsTodayOrTheLastQualifyingMonthBefore) {
    // With today at 2011-10, the reference falls back to 2011-09, the last employed month, while
    // an earlier date inside the period is used as given. In Kyosai mode the same employee gets 0.
    EXPECT_EQ(WageReferenceMonth(Employee55(), RemunerationMode::Kosei, kToday), M("2011-09"));
    EXPECT_EQ(WageReferenceMonth(Employee55(), RemunerationMode::Kosei, M("2000-01")),
              M("2000-01"));
    EXPECT_EQ(WageReferenceMonth(Employee55(), RemunerationMode::Kyosai, kToday), 0);
}

TEST(ModelPatternsTest, PatternOneAt55HoldsTheWageFrom50) {
    // Wage 400,000 at 55: unit = 400,000 / 50 = 8,000; position = (w − 98,000) / 522,000 in the
    // reference row (2011-09: 98,000–620,000); amount = L + (U − L) × position, then the highest
    // grade of the row's range whose lowest pay does not exceed it.
    const ModelRows built = BuildModelRows(
        Employee55(),
        {RemunerationMode::Kosei, ModelPattern::NoRiseAfter50, {}, 400000, M("2011-09")});
    // An empty refusal means the build accepted the settings.
    ASSERT_TRUE(built.refusal.empty());
    ExpectRows(built.rows,
               {
                   // 1978-06 row 30,000–320,000: 30,000 + 290,000 × 78,000/522,000 = 73,333
                   // → grade 30 (72,000; from 70,000)
                   {22, "1979-04", "1979-05", 72000, 176000},
                   // 1979-06: 30,000 + 290,000 × 86,000/522,000 = 77,778 → 76,000 (from 74,000)
                   {23, "1979-06", "1980-05", 76000, 184000},
                   // 1986-06 row 68,000–470,000: 68,000 + 402,000 × 142,000/522,000 = 177,356
                   // → 180,000 (from 175,000)
                   {30, "1986-06", "1987-05", 180000, 240000},
                   // 400,000 itself in a 98,000–620,000 row → 410,000 (from 395,000)
                   {50, "2006-06", "2007-05", 410000, 400000},
                   {54, "2010-06", "2011-05", 410000, 400000},
                   {55, "2011-06", "2011-09", 410000, 400000},
               });
    // The last row stops at the reference month, which cuts the age-55 row to four months.
    EXPECT_EQ(built.rows.back().last, M("2011-09"));
}

TEST(ModelPatternsTest, PatternTwoFallsBackToTheWageOf41At59) {
    // Born 1951-03-15 (1951-03), employed 1973-04 to 2011-03, clipped at the age-60 month − 1
    // (2011-02); 59 at the reference month. Coefficient of 59 is 41: unit = 410,000 / 41 = 10,000.
    const T_CASE_REC rec =
        CaseBuilder().Born("1951-03-15").Male().Period("1973-04", "2011-03", "4").Build();
    // The reference is found from kToday rather than set by hand, so the clip is checked as well.
    const int reference = WageReferenceMonth(rec, RemunerationMode::Kosei, kToday);
    EXPECT_EQ(reference, M("2011-02"));
    const ModelRows built = BuildModelRows(
        rec, {RemunerationMode::Kosei, ModelPattern::DecreaseAfter50, {}, 410000, reference});
    ExpectRows(built.rows, {
                               // 1992-03 row 80,000–530,000: 80,000 + 450,000 × 312,000/522,000 =
                               // 348,966 → 340,000 (from 330,000)
                               {41, "1992-03", "1993-02", 340000, 410000},
                               // 500,000 in 2001-03 (92,000–590,000): 92,000 + 498,000 × 402/522 =
                               // 475,517 → 470,000 (from 455,000)
                               {50, "2001-03", "2002-02", 470000, 500000},
                               {59, "2010-03", "2011-02", 410000, 410000},
                           });
    // The last row is the whole age-59 year, 2010-03 to 2011-02.
    EXPECT_EQ(built.rows.back().last, M("2011-02"));
}

TEST(ModelPatternsTest, AWageBelowTheReferenceLowerLimitTakesEachRowsLowestGrade) {
    const ModelRows built = BuildModelRows(
        Employee55(),
        {RemunerationMode::Kosei, ModelPattern::RisesContinue, {}, 50000, M("2011-09")});
    // A wage below the reference row's lower limit of 98,000 leaves each row at its lowest grade
    // (30,000, 68,000, 98,000). The model wage still scales by age: 50,000 / 55 × 30 = 27,272.7,
    // truncated to 27,272.
    ExpectRows(built.rows,
               {
                   {22, "1979-04", "1979-05", 30000, 20000},  // 50,000 / 55 × 22 = 20,000
                   {30, "1986-06", "1987-05", 68000, 27272},
                   {55, "2011-06", "2011-09", 98000, 50000},
               });
}

TEST(ModelPatternsTest, AStoredZeroCoefficientIsRefusedBeforeAnyDivision) {
    PatternCoefficients userDefined{};
    for (size_t i = 0; i < userDefined.size(); ++i) {
        userDefined[i] = 20.0 + static_cast<double>(i);
    }
    // Index i holds the coefficient for age 20 + i, so index 15 is age 35; every other coefficient
    // stays nonzero.
    userDefined[35 - 20] = 0;
    const ModelRows built = BuildModelRows(
        Employee55(),
        {RemunerationMode::Kosei, ModelPattern::UserDefined, userDefined, 400000, M("2011-09")});
    // A refused build yields no rows at all, and its message names the age of the zero
    // coefficient.
    EXPECT_TRUE(built.rows.empty());
    EXPECT_NE(built.refusal.find("35歳の係数が0"), std::string::npos) << built.refusal;
}

TEST(ModelPatternsTest, BonusPaymentIsHalfTheYearlyMonthsCappedAtTheHighestBonus) {
    struct Case {
        int wage;
        int setting;
        int payment;
    };
    const Case cases[] = {
        {600000, 4, 750000},   // 2.5 months: 600,000 × 2.5 / 2
        {700000, 8, 1500000},  // 5 months: 1,750,000 held to 1,500,000
        {333333, 2, 249999},   // 1.5 months: 249,999.75 truncated
        {400000, 0, 0},        // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wage) + " setting " + std::to_string(c.setting));
        EXPECT_EQ(ModelBonusPayment(c.wage, c.setting), c.payment);
    }
}

TEST(ModelPatternsTest, BonusesFallInJuneAndDecemberFromApril2003) {
    // The bonuses below follow each row's sixth value (300,000, 400,000 and 500,000), not the
    // fifth, which is 300,000 in every row.
    const std::vector<ModelRow> rows = {
        {M("2002-11"), M("2003-10"), 46, 12, 300000, 300000, 4},
        {M("2004-04"), M("2004-09"), 48, 6, 300000, 400000, 4},
        {M("2004-10"), M("2005-03"), 48, 6, 300000, 500000, 4},
    };
    std::vector<std::pair<int, int>> bonuses;
    for (const T_JNJR32_REC& e : ModelEntries(rows, 3)) {  // 2 months: half the wage a payment
        if (e.KUBUN == RemunerationKind::Bonus) {
            bonuses.emplace_back(e.YMD, e.PRICE);
        }
    }
    // The first row spans December 2002, yet only its June 2003 bonus is expected; the 2004 rows
    // give one bonus in June and one in December.
    const std::vector<std::pair<int, int>> expected = {
        {M("2003-06"), 300000}, {M("2004-06"), 400000}, {M("2004-12"), 500000}};
    EXPECT_EQ(bonuses, expected);
}

TEST(ModelPatternsTest, AveragesIncludeTheModelBonuses) {
    // Six months of 300,000 in 2004 (rate 0.973: 291,900) and a June bonus of 300,000 (291,900):
    // (6 × 291,900 + 291,900) / 6 = 340,550.
    const std::vector<ModelRow> rows = {{M("2004-04"), M("2004-09"), 48, 6, 300000, 300000, 4}};
    const RemunerationAverages r =
        ComputeRemunerationAverages(ModelEntries(rows, 3), RemunerationMode::Kosei, kToday);
    // computed must be set before the averages are read.
    ASSERT_TRUE(r.computed);
    EXPECT_DOUBLE_EQ(r.whole.fromApril2003, 340550);
    // All entries fall in 2004, so nothing falls before April 2003.
    EXPECT_EQ(r.whole.beforeApril2003, 0);
}

}  // namespace
}  // namespace vernoa
