#include "ui/entry/TNEN10AFRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// Born 1944-04-02, employees' pension 2002-04 to 2004-03: rows for 58 (2002-04 to 2003-03) and
// 59 (2003-04 to 2004-03), the reference month 2004-03 (the last qualifying month before today).
T_CASE_REC Client() {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1944-04-02")
                         .Period("1964-04", "2002-03", "1")
                         .Period("2002-04", "2004-03", "4", "1")
                         .Build();
    rec.averages.KO_MODEL = 410000;
    rec.averages.KY_MODEL = 250000;
    rec.averages.KO_SYOUYO_TUKI = 3;  // "２ヶ月分"
    return rec;
}

const int kToday = M("2011-10");

TEST(TNEN10AFRulesTest, TheRequestTakesTheModesWageAndTheReferenceMonth) {
    const T_CASE_REC rec = Client();
    const ModelRequest kosei = ModelRequestOf(rec, RemunerationMode::Kosei, 2, {}, kToday);
    EXPECT_EQ(kosei.currentWage, 410000);
    EXPECT_EQ(kosei.pattern, ModelPattern::DecreaseAfter50);
    EXPECT_EQ(kosei.referenceMonth, M("2004-03"));
    EXPECT_EQ(ModelRequestOf(rec, RemunerationMode::Kyosai, 1, {}, kToday).currentWage, 250000);
}

// Pattern 2 with 410,000 at 59: unit 410,000 / 41 = 10,000, so 420,000 at 58 and 410,000 at 59;
// both fall in the grade of 410,000 (lowest pay 395,000; the next grade starts at 425,000).
// The adviser lowers 59 to 380,000. Model bonus: 410,000 × 2 months ÷ 2 = 410,000 in 2003/6
// and 2003/12.
//   up to 2003/3 (era 3, one piece of 12 months, rate 0.969 / 0.917):
//     410,000 × 0.969 = 397,290; 410,000 × 0.917 = 375,970
//   from 2003/4 (rate 0.972 / 0.917): (380,000 × 0.972 × 12 + 410,000 × 0.972 × 2) / 12
//     = (4,432,320 + 797,040) / 12 = 435,780;
//     pre-reform (348,460 × 12 + 375,970 × 2) / 12 = 4,933,460 / 12 = 411,121.67
TEST(TNEN10AFRulesTest, EditedRowsAndModelBonusesGiveTheAverages) {
    const T_CASE_REC rec = Client();
    ModelRows built =
        BuildModelRows(rec, ModelRequestOf(rec, RemunerationMode::Kosei, 2, {}, kToday));
    ASSERT_EQ(built.rows.size(), 2u);
    EXPECT_EQ(ModelRowCells(built.rows[0], 1),
              (std::vector<std::string>{"1", "58", "平成14年04月", "平成15年03月", "12", "410,000",
                                        "一般"}));
    EXPECT_EQ(built.rows[1].amount, 410000);
    built.rows[1].amount = 380000;
    const RemunerationAverages r =
        ModelAverages(built.rows, rec.averages, RemunerationMode::Kosei, kToday);
    ASSERT_TRUE(r.computed);
    EXPECT_DOUBLE_EQ(r.whole.beforeApril2003, 397290);
    EXPECT_DOUBLE_EQ(r.wholeOld.beforeApril2003, 375970);
    EXPECT_NEAR(r.whole.fromApril2003, 435780, 1e-6);
    EXPECT_NEAR(r.wholeOld.fromApril2003, 411121.666667, 1e-5);
    EXPECT_TRUE(r.toDateBuilt);
    EXPECT_NEAR(r.toDate.fromApril2003, 435780, 1e-6);
    EXPECT_EQ(RowOfMissing(built.rows, r), -1);
}

TEST(TNEN10AFRulesTest, ARowEmptiedIsNamedAndFound) {
    const T_CASE_REC rec = Client();
    ModelRows built =
        BuildModelRows(rec, ModelRequestOf(rec, RemunerationMode::Kosei, 1, {}, kToday));
    ASSERT_EQ(built.rows.size(), 2u);
    built.rows[1].amount = 0;
    const RemunerationAverages r =
        ModelAverages(built.rows, rec.averages, RemunerationMode::Kosei, kToday);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.failure,
              "下記の期間の標準報酬月額を入力してください。\r\n\r\n（平成15年04月～平成16年03月）");
    EXPECT_EQ(RowOfMissing(built.rows, r), 1);
}

}  // namespace
}  // namespace vernoa
