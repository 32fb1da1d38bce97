/*
 * Tests ComputeRemunerationAverages, which splits each remuneration entry into pieces, clamps the
 * amounts to table limits, revalues them and averages them before and from April 2003. The tests
 * build cases with CaseBuilder and attach entries through WithEntries. They check clamping, where
 * pieces are cut, the open last table row, the 36-month rule before October 1957, how bonuses
 * count and what happens when amounts are missing. They also check that the up-to-today averages
 * stop at the month before kToday and how StoreInto writes them into a T_JNJR96_REC.
 */
#include "engine/RemunerationAverages.h"

#include <gtest/gtest.h>

#include "core/CaseFile.h"
#include "core/Rounding.h"

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// The evaluation month is fixed at 2011-10, so the up-to-today averages in the last test end at
// 2011-09.
const int kToday = M("2011-10");

// The record is taken by value, so one built case can be reused with different entries, as the
// loop over `cases` does with `born`.
T_CASE_REC WithEntries(T_CASE_REC rec, const std::vector<T_JNJR32_REC>& entries) {
    rec.SetRemunerations(entries);
    return rec;
}

T_JNJR32_REC Segment(const std::string& from, const std::string& to, int price,
                     const std::string& type = "4") {
    // The aggregate repeats the end month in its first field and carries 0 in the slot before the
    // price. The type defaults to "4", which the employees' (Kosei) cases use; the mutual-aid case
    // passes "7".
    return {M(to), RemunerationKind::Segment, M(from), M(to), 0, price, type, ""};
}

T_JNJR32_REC Bonus(const std::string& month, int price) {
    // A bonus covers a single month, so its first and last months are both `month`.
    return {M(month), RemunerationKind::Bonus, M(month), M(month), 0, price, "4", ""};
}

TEST(RemunerationAveragesTest, AmountsAreClampedToTheTableLimits) {
    const T_CASE_REC rec =
        CaseBuilder().Born("1950-06-10").Period("1975-01", "1975-03", "4").Build();
    const RemunerationAverages low = ComputeRemunerationAverages(
        WithEntries(rec, {Segment("1975-01", "1975-03", 8000)}), RemunerationMode::Kosei, kToday);
    ASSERT_TRUE(low.computed);
    EXPECT_EQ(low.whole.pieces[0].amountUsed, 20000);
    EXPECT_EQ(low.whole.pieces[0].revalued, 55620);  // 20,000 × 2.781
    EXPECT_EQ(low.whole.beforeApril2003, 71189);     // raised to the floor
    EXPECT_EQ(low.wholeOld.beforeApril2003, 66594);

    const T_CASE_REC late =
        CaseBuilder().Born("1955-06-10").Period("2010-01", "2010-12", "4").Build();
    const RemunerationAverages high =
        ComputeRemunerationAverages(WithEntries(late, {Segment("2010-01", "2010-12", 700000)}),
                                    RemunerationMode::Kosei, kToday);
    // 700,000 is above the ceiling, so both pieces use 620,000. There are two pieces because
    // 2010-01..2010-12 is cut at 2010-04: 3 months before the cut and 9 after.
    EXPECT_EQ(high.whole.pieces[0].amountUsed, 620000);
    EXPECT_EQ(high.whole.pieces[1].amountUsed, 620000);
    EXPECT_DOUBLE_EQ(high.whole.fromApril2003,
                     (602640.0 * 3 + 602640 * 9) / 12);  // 620,000 × 0.972
}

// Six years from 2000-01 give eight pieces: a cut at every April, plus an extra cut at 2000-10
// from a table row boundary.
TEST(RemunerationAveragesTest, PiecesAreCutAtEveryTableBoundaryAndAt2003) {
    const T_CASE_REC rec =
        WithEntries(CaseBuilder().Born("1955-06-10").Period("2000-01", "2005-12", "4").Build(),
                    {Segment("2000-01", "2005-12", 300000)});
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, kToday);
    std::vector<std::pair<std::string, std::string>> cuts;
    for (const RemunerationPiece& p : r.whole.pieces) {
        cuts.emplace_back(MonthText(p.first), MonthText(p.last));
    }
    EXPECT_EQ(cuts, (std::vector<std::pair<std::string, std::string>>{{"2000-01", "2000-03"},
                                                                      {"2000-04", "2000-09"},
                                                                      {"2000-10", "2001-03"},
                                                                      {"2001-04", "2002-03"},
                                                                      {"2002-04", "2003-03"},
                                                                      {"2003-04", "2004-03"},
                                                                      {"2004-04", "2005-03"},
                                                                      {"2005-04", "2005-12"}}));
    // Piece 4 is 2002-04..2003-03, the last piece in era 3. Piece 5 starts at 2003-04 and opens
    // era 4, the side that feeds fromApril2003.
    EXPECT_EQ(r.whole.pieces[4].era, 3);
    EXPECT_EQ(r.whole.pieces[5].era, 4);
}

TEST(RemunerationAveragesTest, MonthsPastTheTablesLastMonthTakeItsOpenRow) {
    // The last row of each table has no end: months after 2733-03 (month 9999) stay in it.
    struct Case {
        const char* name;
        RemunerationMode mode;
        T_JNJR32_REC entry;
        std::pair<std::string, std::string> piece;
        double current;  // 300,000 × the last row's current rate, a month
        double old;      // 300,000 × its pre-reform rate
    };
    // The first case straddles 2733-03 but still yields one piece, because the open last row
    // absorbs the months past it. The mutual-aid case uses type "7" and gets different rates from
    // its own table.
    const std::vector<Case> cases{
        {"employees', across month 9999",
         RemunerationMode::Kosei,
         Segment("2733-01", "2733-06", 300000),
         {"2733-01", "2733-06"},
         291600,
         278100},
        {"employees', wholly after it",
         RemunerationMode::Kosei,
         Segment("2733-04", "2733-06", 300000),
         {"2733-04", "2733-06"},
         291600,
         278100},
        {"mutual aid, wholly after it",
         RemunerationMode::Kyosai,
         Segment("2733-04", "2733-06", 300000, "7"),
         {"2733-04", "2733-06"},
         294000,
         275100},
    };
    const T_CASE_REC born = CaseBuilder().Born("1950-06-10").Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RemunerationAverages r =
            ComputeRemunerationAverages(WithEntries(born, {c.entry}), c.mode, kToday);
        ASSERT_TRUE(r.computed);
        // A single piece proves that the open row does not split the entry at the table's last
        // month.
        ASSERT_EQ(r.whole.pieces.size(), 1u);
        EXPECT_EQ(MonthText(r.whole.pieces[0].first), c.piece.first);
        EXPECT_EQ(MonthText(r.whole.pieces[0].last), c.piece.second);
        EXPECT_EQ(r.whole.fromApril2003, c.current);
        EXPECT_EQ(r.wholeOld.fromApril2003, c.old);
        // Entries wholly after today's month produce no up-to-today averages.
        EXPECT_FALSE(r.toDateBuilt);
    }
}

// 1954-06..1957-09 is 40 months and 1957-10..1958-07 is 10 months. With only 10 later months, 36 −
// 10 = 26 era-1 months are counted.
TEST(RemunerationAveragesTest, OnlyTheLast36MonthsBeforeOctober1957CountWithFewLaterMonths) {
    // 40 months before October 1957 and 10 months from October 1957: 26 era-1 months count.
    const T_CASE_REC rec =
        WithEntries(CaseBuilder()
                        .Born("1935-06-10")
                        .Period("1954-06", "1957-09", "4")
                        .Period("1957-10", "1958-07", "4")
                        .Build(),
                    {Segment("1954-06", "1957-09", 10000), Segment("1957-10", "1958-07", 12000)});
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, kToday);
    ASSERT_TRUE(r.computed);
    // Era 1: 10,000 × 14.701 = 147,010 a month, 26 months; era 2: 12,000 × 14.701 (3 months)
    // and 12,000 × 14.384 (7 months).
    const double era1 = 147010.0 * 26;
    const double era2 = 176412.0 * 6 + 172608.0 * 4;
    // Multiplying by the 50 months and dividing by the same 50 cancel out, so the expected value
    // is the counted sum over 36 months, rounded half away from zero.
    EXPECT_EQ(r.whole.beforeApril2003, RoundHalfAwayFromZero((40 + 10) * (era1 + era2) / 36 / 50));
}

TEST(RemunerationAveragesTest, BonusesEnterTheSumButNotTheMonths) {
    const T_CASE_REC rec =
        WithEntries(CaseBuilder().Born("1955-06-10").Period("2003-04", "2004-03", "4").Build(),
                    {Segment("2003-04", "2004-03", 300000), Bonus("2003-07", 1000000)});
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, kToday);
    // The bonus is revalued like a month, 1,000,000 × 0.972 = 972,000, and added to the sum. The
    // divisor stays at the 12 segment months.
    EXPECT_DOUBLE_EQ(r.whole.fromApril2003, (291600.0 * 12 + 972000) / 12);
    EXPECT_EQ(r.whole.beforeApril2003, 0);  // no months before April 2003
}

// A mutual-aid period of type "6" ending before 1981 is computed with no entries at all.
TEST(RemunerationAveragesTest, MutualAidBefore1981NeedsNoAmount) {
    const T_CASE_REC rec =
        CaseBuilder().Born("1940-06-10").Period("1965-04", "1980-03", "6").Build();
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kyosai, kToday);
    ASSERT_TRUE(r.computed);
    // The result equals the floor-raised value in the clamping test, 71,189.
    EXPECT_EQ(r.whole.beforeApril2003, 71189);
}

TEST(RemunerationAveragesTest, AMissingAmountNamesItsPeriod) {
    const T_CASE_REC rec =
        CaseBuilder().Born("1950-06-10").Period("1975-04", "1980-03", "4").Build();
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, kToday);
    // With no entry covering the employees' period, nothing is computed. The failure text names
    // the whole uncovered period, 1975-04 to 1980-03.
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.failure,
              "下記の期間の標準報酬月額を入力してください。\r\n\r\n（昭和50年04月～昭和55年03月）");
}

TEST(RemunerationAveragesTest, TheUpToTodayAveragesStopBeforeTodaysMonth) {
    const T_CASE_REC rec =
        WithEntries(CaseBuilder().Born("1955-06-10").Period("2010-04", "2015-05", "4").Build(),
                    {Segment("2010-04", "2015-05", 300000)});
    const RemunerationAverages r =
        ComputeRemunerationAverages(rec, RemunerationMode::Kosei, kToday);
    ASSERT_TRUE(r.toDateBuilt);
    // The period runs to 2015-05, but the up-to-today pieces end at the month before kToday,
    // 2011-09.
    EXPECT_EQ(r.toDate.pieces.back().last, kToday - 1);
    T_JNJR96_REC stored;
    r.StoreInto(stored, RemunerationMode::Kosei);
    // All months fall from April 2003, so both stored totals are 300,000 × 0.972 = 291,600. The
    // pre-2003 field KO_HYO stays 0.
    EXPECT_EQ(stored.KO_HYO_SOU, 291600);
    EXPECT_EQ(stored.KO_HON_HYO_SOU, 291600);
    EXPECT_EQ(stored.KO_HYO, 0);
}

}  // namespace
}  // namespace vernoa
