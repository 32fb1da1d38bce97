/*
 * Checks the rules behind the remuneration entry grid without opening any widget. Covered are:
 * entries prepared for whole periods, splitting and deleting rows, the checks of change and bonus
 * months, the piece lines of a worked average, and a long month-by-month career. Cases come from
 * CaseBuilder. Rows are read back through EntryRows and stored entries through Remunerations, then
 * compared with entries built by Segment and Bonus.
 */
#include "ui/entry/TNEN10FRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// The split is a month number here, with 0 for a segment that opens its period.
T_JNJR32_REC Segment(const char* first, const char* last, int split, int yen) {
    return {M(last), RemunerationKind::Segment, M(first), M(last), split, yen, "4", ""};
}

T_JNJR32_REC Bonus(const char* month, int yen) {
    return {M(month), RemunerationKind::Bonus, M(month), M(month), 0, yen, "4", ""};
}

// Employees' pension 2000-01 to 2005-12 and a national civil servants' period after it.
T_CASE_REC Career() {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1950-04-02")
                         .Period("2000-01", "2005-12", "4")
                         .Period("2006-01", "2008-03", "6")
                         .Build();
    // Preparing for the Kosei mode adds one entry for each whole period it covers, before any
    // split.
    PrepareRemunerations(rec, RemunerationMode::Kosei);
    return rec;
}

TEST(TNEN10FRulesTest, OpeningAddsWholePeriodsAndTheGridShowsOneMode) {
    const T_CASE_REC rec = Career();
    // The type "6" period gets its own whole-period entry, with 0 as its kind field.
    EXPECT_EQ(
        rec.Remunerations(),
        (std::vector<T_JNJR32_REC>{Segment("2000-01", "2005-12", 0, 0),
                                   {M("2008-03"), 0, M("2006-01"), M("2008-03"), 0, 0, "6", ""}}));
    // The Kyosai grid shows only the type "6" row, with amount 0 and not flagged as a bonus.
    EXPECT_EQ(EntryRows(rec, RemunerationMode::Kyosai),
              (std::vector<RemunerationRow>{{M("2006-01"), M("2008-03"), 0, 6, 0, false}}));
    T_CASE_REC none = CaseBuilder().Born("1950-04-02").Period("2000-01", "2005-12", "1").Build();
    // With only a type "1" period, preparing finds nothing to add and returns false.
    EXPECT_FALSE(PrepareRemunerations(none, RemunerationMode::Kosei));
}

// Splitting at a change and deleting the part split off gives back the one whole-period entry;
// a bonus keyed on the segment's last month is left alone by both.
TEST(TNEN10FRulesTest, SplitAndDeleteRestoreTheWholePeriod) {
    T_CASE_REC rec = Career();
    // The bonus falls in 2003-03, the month that becomes the last month of the first part.
    PutBonus(rec, M("2003-03"), 500000);
    const RemunerationRow whole = EntryRows(rec, RemunerationMode::Kosei)[0];
    // Splitting at 2003-03 ends the first part there with 280,000. The remainder starts in 2003-04
    // with split 2003-03 and amount 0. The bonus sits between them as rows[1].
    SplitRow(rec, whole, M("2003-03"), 280000);
    std::vector<RemunerationRow> rows = EntryRows(rec, RemunerationMode::Kosei);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (RemunerationRow{M("2000-01"), M("2003-03"), 280000, 4, 0, false}));
    EXPECT_EQ(rows[2], (RemunerationRow{M("2003-04"), M("2005-12"), 0, 4, M("2003-03"), false}));
    // Only a row split off can be deleted, not the row that opens its period.
    EXPECT_FALSE(rows[0].Deletable());
    EXPECT_TRUE(rows[2].Deletable());

    // Deleting rows[2] merges it back into rows[0]. The restored whole period takes rows[0]'s
    // 300,000, and the bonus stays.
    SetRowAmount(rec, rows[0], 300000);
    DeleteRow(rec, rows[2]);
    EXPECT_EQ(
        rec.Remunerations(),
        (std::vector<T_JNJR32_REC>{Bonus("2003-03", 500000),
                                   Segment("2000-01", "2005-12", 0, 300000),
                                   {M("2008-03"), 0, M("2006-01"), M("2008-03"), 0, 0, "6", ""}}));
}

TEST(TNEN10FRulesTest, ChecksOfTheChangeMonthAndTheBonusMonth) {
    const RemunerationRow row{M("2000-01"), M("2005-12"), 0, 4, 0, false};
    struct Case {
        const char* name;
        std::string message;
        std::string expected;
    };
    const std::vector<RemunerationRow> rows{row, {M("2004-06"), M("2004-06"), 1, 4, 0, true}};
    // A change in the first month is accepted, but one before it or in the last month is not.
    // Bonus months before 2003/4, or after the last segment's 2005-12, are refused. The 2004-06
    // bonus row in rows is not treated as the last segment.
    const Case cases[] = {
        {"change before the first month", CheckSplitMonth(row, M("1999-12")),
         "取得（自年月）より前の年月（異動日）は設定できません。"},
        {"change in the last month", CheckSplitMonth(row, M("2005-12")),
         "喪失（至年月）以降の年月（異動日）は設定できません。"},
        {"change inside", CheckSplitMonth(row, M("2000-01")), ""},
        {"bonus in 2003/3", CheckBonusMonth(M("2003-03"), rows),
         "平成１５年４月より前の年月は入力できません。"},
        {"bonus in 2003/4", CheckBonusMonth(M("2003-04"), rows), ""},
        {"bonus after the last segment", CheckBonusMonth(M("2006-01"), rows),
         "喪失（至年月）以降の年月は入力できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message, c.expected);
    }
    // A one-month row has no month to split at.
    EXPECT_FALSE(CanSplit({M("2000-01"), M("2000-01"), 0, 4, 0, false}));
}

// 200,000 yen from 2000-01 to 2000-06: the pre-reform rate of the months before 2000/4 (0.990)
// shows two decimals, that of 2000/4 on (0.917) three; 200,000 x 0.99 = 198,000 and
// 200,000 x 0.917 = 183,400, era total 594,000 + 550,200 = 1,144,200 over 6 months.
TEST(TNEN10FRulesTest, PieceLinesCloseEachEraWithItsTotal) {
    // One segment of six months at 200,000.
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Period("2000-01", "2000-06", "4").Build();
    rec.AddRemuneration(Segment("2000-01", "2000-06", 0, 200000));
    const RemunerationAverages a =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, M("2011-10"));
    // The pre-reform pieces give one line for each rate range and a closing total line.
    const std::vector<PieceLine> lines = PieceLines(a.wholeOld, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].cells, (std::vector<std::string>{"平成12年01月", "平成12年03月", "3", "0.99",
                                                        "200,000", "198,000", "594,000"}));
    EXPECT_EQ(lines[1].cells, (std::vector<std::string>{"平成12年04月", "平成12年06月", "3",
                                                        "0.917", "200,000", "183,400", "550,200"}));
    EXPECT_TRUE(lines[2].total);
    EXPECT_EQ(lines[2].cells,
              (std::vector<std::string>{"", "合  計", "(6)", "", "", "合  計", "1,144,200"}));
    // The pre-reform average before 2003/4 is 1,144,200 / 6 = 190,700.
    EXPECT_EQ(YenText(a.wholeOld.beforeApril2003), "190,700");
}

// A career entered month by month, 276 rows, is split, kept and worked out whole: there is no
// limit of 200 rows.
TEST(TNEN10FRulesTest, ACareerMonthByMonthHasNoRowLimit) {
    // 1985-04 to 2008-03 is 276 months.
    T_CASE_REC rec = CaseBuilder().Born("1960-06-15").Period("1985-04", "2008-03", "4").Build();
    PrepareRemunerations(rec, RemunerationMode::Kosei);
    // Each split falls at the first month of the last row, which cuts that month off as its own
    // row with 200,000. The remainder starts the month after, so 275 splits give 276 rows.
    for (int split = 0; split < 275; ++split) {
        const RemunerationRow last = EntryRows(rec, RemunerationMode::Kosei).back();
        SplitRow(rec, last, last.first, 200000);
    }
    // The last row is the only one still at 0 after the splits.
    SetRowAmount(rec, EntryRows(rec, RemunerationMode::Kosei).back(), 200000);
    const std::vector<RemunerationRow> rows = EntryRows(rec, RemunerationMode::Kosei);
    ASSERT_EQ(rows.size(), 276u);
    // The last row, 2008-03 alone, carries its split 2008-02.
    EXPECT_EQ(rows.back(),
              (RemunerationRow{M("2008-03"), M("2008-03"), 200000, 4, M("2008-02"), false}));
    const RemunerationAverages a =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, M("2011-10"));
    ASSERT_TRUE(a.computed);
    // Every row becomes one piece of the calculation.
    EXPECT_EQ(a.whole.pieces.size(), 276u);
}

}  // namespace
}  // namespace vernoa
