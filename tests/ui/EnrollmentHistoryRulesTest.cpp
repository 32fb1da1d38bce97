/*
 * Tests the rules behind the enrollment-history page on cases built with CaseBuilder. HistoryRows
 * turns a case's periods into grid rows and skips the gaps. ChartBars, TodayMarkX, RowAtChartX and
 * ChartHintAt map months to chart pixels at 1.5 per month, counted from the age-20 month.
 * LegendEntries pairs each caption with its colour. The delete and edit tests run
 * DeleteHistoryPeriod, DeleteAllHistory and ApplyPeriodEdit on a case marked loaded. They then
 * check which remunerations, averages and retirement-timing flag remain, and that the case is
 * marked modified.
 */
#include "ui/main/EnrollmentHistoryRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"
#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// Every average of both families at 300,000 yen, the model wages at 250,000 yen, both yearly
// bonuses at "２ヶ月分".
T_JNJR96_REC FilledAverages() {
    T_JNJR96_REC a;
    // The sixteen average fields are reached through pointers, so one loop fills them all.
    for (int* field : {&a.KO_HYO, &a.KO_HYO_OLD, &a.KO_HYO_SOU, &a.KO_HYO_SOU_OLD, &a.KO_HON_HYO,
                       &a.KO_HON_HYO_OLD, &a.KO_HON_HYO_SOU, &a.KO_HON_HYO_SOU_OLD, &a.KY_HYO,
                       &a.KY_HYO_OLD, &a.KY_HYO_SOU, &a.KY_HYO_SOU_OLD, &a.KY_HON_HYO,
                       &a.KY_HON_HYO_OLD, &a.KY_HON_HYO_SOU, &a.KY_HON_HYO_SOU_OLD}) {
        *field = 300000;
    }
    a.KO_MODEL = 250000;
    a.KY_MODEL = 250000;
    // Both bonus fields keep the same value in every expectation, because AveragesWithout never
    // touches them.
    a.KO_SYOUYO_TUKI = 3;
    a.KY_SYOUYO_TUKI = 3;
    return a;
}

// The averages as FilledAverages, with the whole-career and the until-today fields of a family
// at 0 where asked.
T_JNJR96_REC AveragesWithout(bool koWhole, bool koToday, bool kyWhole, bool kyToday) {
    // Starting from the full record means only the chosen groups of four fields differ from it.
    // The delete tests use this to state which groups a deletion must zero.
    T_JNJR96_REC a = FilledAverages();
    // Each flag zeroes its group of four. A false flag writes the value back unchanged. Here the
    // group is the whole-career KO_HYO fields.
    for (int* f : {&a.KO_HYO, &a.KO_HYO_OLD, &a.KO_HYO_SOU, &a.KO_HYO_SOU_OLD}) {
        *f = koWhole ? 0 : *f;
    }
    // The until-today group of the same family, the KO_HON_HYO fields.
    for (int* f : {&a.KO_HON_HYO, &a.KO_HON_HYO_OLD, &a.KO_HON_HYO_SOU, &a.KO_HON_HYO_SOU_OLD}) {
        *f = koToday ? 0 : *f;
    }
    for (int* f : {&a.KY_HYO, &a.KY_HYO_OLD, &a.KY_HYO_SOU, &a.KY_HYO_SOU_OLD}) {
        *f = kyWhole ? 0 : *f;
    }
    for (int* f : {&a.KY_HON_HYO, &a.KY_HON_HYO_OLD, &a.KY_HON_HYO_SOU, &a.KY_HON_HYO_SOU_OLD}) {
        *f = kyToday ? 0 : *f;
    }
    return a;
}

// Born 1960-06-15: the age-reckoning month is 1960/6; ages are whole years from it.
TEST(EnrollmentHistoryRulesTest, TheGridShowsEveryEntryButTheGaps) {
    // The builder lists four periods, but Periods() also holds the gap from 1981/4 to 1983/3 at
    // index 1. This is why the expected periodIndex values skip 1.
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1960-06-15")
                               .Period("1979-04", "1981-03", "13", "")
                               .Period("1983-04", "2008-02", "4", "1")
                               .Period("2008-03", "2010-12", "2", "9")
                               .Period("2011-01", "2011-09", "6", "3")
                               .Build();
    const std::vector<HistoryRow> rows = HistoryRows(rec);
    // Ages count whole years from 1960/6. 1979/4 gives 18 because April comes before June, 1981/3
    // gives 20 and 2008/2 gives 47. An empty last code leaves the last cell empty.
    const std::vector<HistoryRow> expected{
        {0, {"昭和54年04月", "18", "昭和56年03月", "20", "学生", ""}},
        {2, {"昭和58年04月", "22", "平成20年02月", "47", "厚生年金(一般)被保険者", "脱退せず"}},
        {3, {"平成20年03月", "47", "平成22年12月", "50", "国民年金第３号被保険者", ""}},
        {4,
         {"平成23年01月", "50", "平成23年09月", "51", "国家公務員等共済組合員",
          "退職一時金受領(合算対象に含む)"}},
    };
    // ASSERT stops the test before the loop could index past a shorter result.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].periodIndex, expected[r].periodIndex);
        EXPECT_EQ(rows[r].cells, expected[r].cells);
    }
    EXPECT_EQ(rec.Periods()[1].TYPE, "20");  // 1981/4 to 1983/3 is a gap
    // RowOfPeriod maps a period index to its grid row. Period 2 is row 1 because the gap has no
    // row, and the gap's own index gives -1.
    EXPECT_EQ(RowOfPeriod(rows, 2), 1);
    EXPECT_EQ(RowOfPeriod(rows, 1), -1);
}

// Born 1950-04-02: age 20 in 1970/4 (month 844), age 60 in 2010/4 (month 1324). A bar runs
// from (max(first, 844) - 844) * 1.5 to (min(last, 1323) - 844 + 1) * 1.5, truncated.
TEST(EnrollmentHistoryRulesTest, BarsSpanTheirMonthsAtOneAndAHalfPixels) {
    struct Case {
        const char* name;
        std::string from, to, type;
        std::optional<ChartBar> bar;
    };
    // Worked case: 1975/4 is month 904 and 1980/6 is month 966. Left is (904 - 844) * 1.5 = 90,
    // and right is (966 - 844 + 1) * 1.5 = 184.5, truncated to 184. A period ending in month 844
    // still gets a bar 1 pixel wide. A period ending at 843, or starting at 1324, yields no bar.
    // The scheme is the period's type code.
    const std::vector<Case> cases{
        {"from age 20 for five years", "1970-04", "1975-03", "1", ChartBar{0, 90, 1}},
        {"between, with a half pixel dropped", "1975-04", "1980-06", "4", ChartBar{90, 184, 4}},
        {"from before 20 to after 60", "1965-01", "2015-12", "7", ChartBar{0, 720, 7}},
        {"up to the month before 60", "2005-04", "2010-03", "6", ChartBar{630, 720, 6}},
        {"ending in the age-20 month", "1968-04", "1970-04", "13", ChartBar{0, 1, 13}},
        {"ending before age 20", "1966-04", "1970-03", "13", std::nullopt},
        {"starting in the age-60 month", "2010-04", "2011-03", "4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const T_CASE_REC rec =
            CaseBuilder().Born("1950-04-02").Period(c.from, c.to, c.type).Build();
        // ChartBars is given the rows HistoryRows made from the same case.
        const std::vector<ChartBar> bars = ChartBars(rec, HistoryRows(rec));
        // Each case holds one period, so the result has either one bar or none.
        ASSERT_EQ(bars.size(), c.bar ? 1u : 0u);
        if (c.bar) {
            EXPECT_EQ(bars[0].left, c.bar->left);
            EXPECT_EQ(bars[0].right, c.bar->right);
            EXPECT_EQ(bars[0].scheme, c.bar->scheme);
        }
    }
}

TEST(EnrollmentHistoryRulesTest, TheTodayMark) {
    struct Case {
        const char* name;
        int today;
        int x;
    };
    // The age-20 month is 844; the mark stands at months since then * 1.5 + 10.
    const std::vector<Case> cases{
        {"before age 20", 843, 0},    {"in the age-20 month", 844, 10},
        {"156 months on", 1000, 244}, {"in the age-60 month", 1324, 730},
        {"481 months on", 1325, 740}, {"long after 60", 2000, 740},
    };
    // Worked: month 1000 is 156 months on, and 156 * 1.5 + 10 = 244. Month 1324 gives 480 * 1.5 +
    // 10 = 730. Before the age-20 month the mark is 0. From 481 months on it stays at 740, not the
    // 731.5 the formula would give.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TodayMarkX(c.today, 844), c.x);
    }
}

// Born 1950-04-02 (age 20 in month 844): the month at x is 844 + trunc(x / 1.5).
TEST(EnrollmentHistoryRulesTest, ThePeriodUnderThePointer) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1950-04-02")
                               .Period("1970-04", "1975-03", "1")
                               .Period("1980-01", "1990-12", "4")
                               .Build();
    const std::vector<HistoryRow> rows = HistoryRows(rec);
    struct Case {
        int x;
        int row;
        const char* hint;
    };
    // x = 89 gives trunc(59.33) = 59, month 903, still in the first period. x = 90 gives 60, month
    // 904, which is a gap. x = 719 gives month 1323, the last month before 60. x = 720 and
    // negative x fall outside the chart. Wherever no row is found, the hint is 未入力.
    const std::vector<Case> cases{
        {0, 0, "国民年金第１号被保険者"},    // 1970/4
        {89, 0, "国民年金第１号被保険者"},   // month 903, 1975/3
        {90, -1, "未入力"},                  // 1975/4, a gap
        {175, -1, "未入力"},                 // month 960, 1979/12
        {176, 1, "厚生年金(一般)被保険者"},  // month 961, 1980/1
        {719, -1, "未入力"},                 // month 1323, 2010/3
        {720, -1, "未入力"},                 // past the chart
        {-1, -1, "未入力"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RowAtChartX(rec, rows, c.x), c.row);
        EXPECT_EQ(ChartHintAt(rec, rows, c.x), c.hint);
    }
}

TEST(EnrollmentHistoryRulesTest, TheLegendUsesTheChartsColours) {
    // The legend is compared entry by entry, so order matters. Two captions share yellow and two
    // share aqua, so a colour alone does not name a type.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"国民年金第１号被保険者", "maroon"},
        {"国民年金第３号被保険者", "red"},
        {"国民年金任意加入被保険者", "fuchsia"},
        {"厚生年金(一般)被保険者", "blue"},
        {"厚生年金(坑夫･船員)被保険者", "navy"},
        {"国家公務員等共済組合員", "green"},
        {"地方公務員等共済組合員", "olive"},
        {"私立学校教職員共済組合員", "lime"},
        {"農林漁業団体職員共済組合員", "teal"},
        {"被扶養配偶者", "gray"},
        {"船員保険(昭和61年3月まで)", "aqua"},
        {"海外在住", "yellow"},
        {"学生", "black"},
        {"外国籍で日本に居住した期間", "yellow"},
        {"中国残留等", "silver"},
        {"厚生年金第４種(任意継続)被保険者", "purple"},
        {"船員保険(任意継続)被保険者", "aqua"},
        {"未入力期間", "white"},
    };
    const std::vector<LegendEntry> entries = LegendEntries();
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].caption, expected[i].first);
        EXPECT_EQ(entries[i].colour, expected[i].second);
    }
}

// Born 1950-04-02: the age-60 month is 2010/4. Today is 2011/10. Each case deletes one period
// of: a national pension period, an employees' period with a segment and a bonus inside it, a
// local mutual-aid period up to 2010/3 with its segment, and an employees' period of the
// future. The retirement timing is "年度末" before the deletion.
TEST(EnrollmentHistoryRulesTest, DeletingAPeriod) {
    struct Case {
        const char* name;
        int period;
        std::vector<int> remunerationKeys;
        T_JNJR96_REC averages;
        int retirementTiming;
    };
    // Today falls between the end of the third period and the start of the fourth, which the last
    // case depends on.
    const int today = M("2011-10");
    // Deleting the type "4" period removes both type "4" remunerations and keeps the "7" one.
    // Deleting the "7" period does the reverse and also sets the timing back to NotAsked.
    const std::vector<Case> cases{
        {"national pension: nothing else changes",
         0,
         {M("1985-06"), M("1990-03"), M("2010-03")},
         AveragesWithout(false, false, false, false),
         KyosaiTeinen::FiscalYearEnd},
        {"employees' pension: its remunerations and the employees' averages",
         1,
         {M("2010-03")},
         AveragesWithout(true, true, false, false),
         KyosaiTeinen::FiscalYearEnd},
        {"local mutual aid up to 60: the timing too",
         2,
         {M("1985-06"), M("1990-03")},
         AveragesWithout(false, false, true, true),
         KyosaiTeinen::NotAsked},
        {"a period that begins after today: the until-today averages stay",
         3,
         {M("1985-06"), M("1990-03"), M("2010-03")},
         AveragesWithout(true, false, false, false),
         KyosaiTeinen::FiscalYearEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RetiresAtFiscalYearEnd sets the timing that only the local mutual-aid case expects to be
        // cleared.
        T_CASE_REC rec = CaseBuilder()
                             .Born("1950-04-02")
                             .RetiresAtFiscalYearEnd()
                             .Period("1970-04", "1975-03", "1")
                             .Period("1975-04", "1990-03", "4")
                             .Period("1990-04", "2010-03", "7")
                             .Period("2012-01", "2012-06", "4")
                             .Build();
        // The first field of each record is the YMD key the loop below collects. The seventh is
        // the type code of the period the record falls in.
        rec.SetRemunerations({
            {M("1985-06"), 1, M("1985-06"), M("1985-06"), 0, 400000, "4", ""},
            {M("1990-03"), 0, M("1975-04"), M("1990-03"), 0, 300000, "4", ""},
            {M("2010-03"), 0, M("1990-04"), M("2010-03"), 0, 350000, "7", ""},
        });
        rec.averages = FilledAverages();
        // MarkLoaded comes after all setup, so the IsModified check at the end covers only what
        // DeleteHistoryPeriod does.
        rec.MarkLoaded();
        const std::vector<HistoryRow> rows = HistoryRows(rec);
        // The grid row is turned into its period index through periodIndex, because the two differ
        // once gaps exist.
        DeleteHistoryPeriod(rec, rows[static_cast<size_t>(c.period)].periodIndex, today);
        // Four rows before the deletion and three after: the deleted period leaves no row behind.
        EXPECT_EQ(HistoryRows(rec).size(), 3u);
        std::vector<int> keys;
        for (const T_JNJR32_REC& r : rec.Remunerations()) {
            keys.push_back(r.YMD);
        }
        EXPECT_EQ(keys, c.remunerationKeys);
        EXPECT_EQ(rec.averages, c.averages);
        EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, c.retirementTiming);
        EXPECT_TRUE(rec.IsModified());
    }
}

TEST(EnrollmentHistoryRulesTest, DeletingEverything) {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1950-04-02")
                         .RetiresAtFiscalYearEnd()
                         .Period("1975-04", "1990-03", "4")
                         .Period("1990-04", "2010-03", "7")
                         .Build();
    rec.SetRemunerations({{M("1990-03"), 0, M("1975-04"), M("1990-03"), 0, 300000, "4", ""}});
    rec.averages = FilledAverages();
    rec.MarkLoaded();
    // Leaves a single gap from the age-20 month 1970/4 to 2010/3, the month before age 60, keyed
    // by its last month. Every remuneration and average is cleared, and the timing goes back to
    // NotAsked.
    DeleteAllHistory(rec);
    ASSERT_EQ(rec.Periods().size(), 1u);
    EXPECT_EQ(rec.Periods()[0], (T_JNJR03_REC{M("2010-03"), M("1970-04"), M("2010-03"), "20", ""}));
    EXPECT_TRUE(rec.Remunerations().empty());
    EXPECT_EQ(rec.averages, T_JNJR96_REC{});
    EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, KyosaiTeinen::NotAsked);
    EXPECT_TRUE(rec.IsModified());
    EXPECT_EQ(texts::DeleteAllQuestion("山田 太郎"),
              "全件削除すると、山田 太郎 さんの\r\n保険加入記録ﾃﾞｰﾀは全て削除されます。\r\n"
              "よろしいですか？");
    // An empty name appears as 氏名なし. The question's lines are separated by CR LF.
    EXPECT_EQ(texts::DeleteAllQuestion(""),
              "全件削除すると、氏名なし さんの\r\n保険加入記録ﾃﾞｰﾀは全て削除されます。\r\n"
              "よろしいですか？");
}

// An employees' period changed into a national mutual-aid period: both families' averages
// go, the until-today ones too as the periods began before today.
TEST(EnrollmentHistoryRulesTest, ARegistrationFromTheEnrollmentDialog) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Period("1975-04", "1990-03", "4").Build();
    rec.averages = FilledAverages();
    rec.MarkLoaded();
    // Index 1 is the employees' period, behind the gap from the age-20 month 1970/4 that comes
    // before it.
    const T_JNJR03_REC replaced = rec.Periods()[1];
    const T_JNJR03_REC registered{M("1990-03"), M("1976-04"), M("1990-03"), "6", "1"};
    T_CASE_REC edited = CaseBuilder().Born("1950-04-02").Period("1976-04", "1990-03", "6").Build();
    edited.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::BeforeBirthday;
    // The edit bundles the new period list, an empty second list, the new timing and the period as
    // registered. The call returns 1 here.
    const int index =
        ApplyPeriodEdit(rec, {edited.Periods(), {}, KyosaiTeinen::BeforeBirthday, registered},
                        replaced, M("2011-10"));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(rec.Periods(), edited.Periods());
    EXPECT_EQ(rec.averages, AveragesWithout(true, true, true, true));
    EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, KyosaiTeinen::BeforeBirthday);
    EXPECT_TRUE(rec.IsModified());
}

}  // namespace
}  // namespace vernoa
