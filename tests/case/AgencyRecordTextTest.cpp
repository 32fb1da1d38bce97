/*
 * Checks ImportAgencyText, which reads text copied from a pension record into a client's
 * T_CASE_REC. A monthly payment table under its heading becomes TYPE 1 periods. A standard
 * remuneration history becomes TYPE 4 periods with remuneration segments and bonuses. Import
 * collects every question and warning passed to the two callbacks, and Periods and Remunerations
 * turn the record's entries into comparable strings. Dates use Japanese era years. The client born
 * 1970-05-15 fixes the two bounds these tests rely on: no period starts before the April of the
 * 16th school year, and an open employment runs to the month before age 60.
 */
#include "case/AgencyRecordText.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/Calendar.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

std::string MonthText(int m) {
    char text[8];
    // The buffer holds YYYY-MM and its terminator, built from the year and month of the month
    // number.
    std::snprintf(text, sizeof text, "%04d-%02d", YearOfMonthNumber(m), MonthOfMonthNumber(m));
    return text;
}

// Born 1970-05-15: the school year of the 16th birthday begins 1986/4, age 60 is 2030/5.
T_CASE_REC Client() {
    T_CASE_REC rec = CaseBuilder().Born("1970-05-15").Build();
    // Marked as loaded, so IsModified afterwards reports the import's own changes.
    rec.MarkLoaded();
    return rec;
}

struct Outcome {
    AgencyTextImport result;
    std::vector<std::string> questions;
    std::vector<std::string> warnings;
};

// The question callback returns skip for every question. The tests show that true skips the record
// and goes on, while false stops the import with stopped set.
Outcome Import(T_CASE_REC& rec, const std::string& text, bool skip = true) {
    Outcome o;
    o.result = ImportAgencyText(
        rec, text,
        [&o, skip](const std::string& q) {
            o.questions.push_back(q);
            return skip;
        },
        [&o](const std::string& w) { o.warnings.push_back(w); });
    return o;
}

// The entries that are not gap entries, as "YYYY-MM..YYYY-MM TYPE/BIKOU".
std::vector<std::string> Periods(const T_CASE_REC& rec) {
    std::vector<std::string> periods;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        if (p.TYPE != "20") {
            periods.push_back(MonthText(p.sYMD) + ".." + MonthText(p.eYMD) + " " + p.TYPE + "/" +
                              p.BIKOU);
        }
    }
    return periods;
}

// "YYYY-MM..YYYY-MM split YYYY-MM 200000", bonuses as "bonus YYYY-MM 1500000".
std::vector<std::string> Remunerations(const T_CASE_REC& rec) {
    std::vector<std::string> entries;
    for (const T_JNJR32_REC& e : rec.Remunerations()) {
        if (e.KUBUN == RemunerationKind::Bonus) {
            entries.push_back("bonus " + MonthText(e.YMD) + " " + std::to_string(e.PRICE));
            continue;
        }
        // Every segment must end in the month its YMD names. wYMD is 0 on a first segment, and on
        // a later one it is the month before that segment starts.
        EXPECT_EQ(e.YMD, e.eYMD);
        entries.push_back(MonthText(e.sYMD) + ".." + MonthText(e.eYMD) + " split " +
                          (e.wYMD == 0 ? "-" : MonthText(e.wYMD)) + " " + std::to_string(e.PRICE));
    }
    return entries;
}

// Months run from April to March, so the first cell of a school-year row is April of the year
// shown.
constexpr const char* kNationalHead =
    "月別納付状況\n"
    "年度\t年齢\t4月\t5月\t6月\t7月\t8月\t9月\t10月\t11月\t12月\t1月\t2月\t3月\n";
// Twelve paid cells: one whole school year.
constexpr const char* kFullYear =
    "納付\t納付\t納付\t納付\t納付\t納付\t納付\t納付\t納付\t納付\t納付\t納付\n";

TEST(AgencyRecordTextTest, PaymentTableGivesPaidCategory1Periods) {
    struct Case {
        const char* name;
        std::string rows;
        std::vector<std::string> periods;
    };
    // Heisei 15 is school year 2003, so its first cell is 2003-04. Paid cells next to each other
    // join, even across rows: two full rows give 2003-04..2005-03. Empty cells, and any cell but a
    // paid one, end the run. Cells 10 to 12 fall in the next calendar year.
    const std::vector<Case> cases = {
        {"April and May paid, June unpaid",
         "平成15年度\t33歳\t納付\t納付\t未納\t未納\t未納\t未納\t未納\t未納\t未納\t未納\t未納\t未納"
         "\n",
         {"2003-04..2003-05 1/1"}},
        {"two full years make one period",
         std::string("平成15年度\t33歳\t") + kFullYear + "平成16年度\t34歳\t" + kFullYear,
         {"2003-04..2005-03 1/1"}},
        {"January to March belong to the next calendar year",
         "平成15年度\t33歳\t\t\t\t\t\t\t\t\t\t納付\t未納\t納付\n",
         {"2004-01..2004-01 1/1", "2004-03..2004-03 1/1"}},
        {"令和 rows, the first year written 元",
         std::string("令和元年度\t49歳\t") + kFullYear + "令和02年度\t50歳\t納付\t未納\n",
         {"2019-04..2020-04 1/1"}},
        {"a year wrapped over lines and still open at the end of the text",
         "平成17年度\n35歳\n納付\n納付\n未納",
         {"2005-04..2005-05 1/1"}},
        {"cells past March are not months",
         "平成15年度\n33歳\n未納\n未納\n未納\n未納\n未納\n未納\n未納\n未納\n未納\n未納\n未納\n"
         "未納\n納付の記録はありません",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_CASE_REC rec = Client();
        // Every row must read without an unread line and produce only TYPE 1 entries with BIKOU 1.
        const Outcome o = Import(rec, kNationalHead + c.rows);
        EXPECT_TRUE(o.result.nationalPart);
        EXPECT_FALSE(o.result.employeesPart);
        EXPECT_TRUE(o.result.unreadLines.empty());
        EXPECT_EQ(Periods(rec), c.periods);
    }
}

// The cells begin 16 CP932 bytes into the record: a record shorter than that, or whose 16th
// byte falls inside a character, is reported and not read.
TEST(AgencyRecordTextTest, PaymentRowsTooShortForTheirCellsAreReported) {
    T_CASE_REC rec = Client();
    // Counting two CP932 bytes per kanji: the first record is 15 bytes long. In the second, byte
    // 16 is the second byte of its first 納. In the third, 35 is two digits, so the cells start on
    // a whole character: paid, then unpaid, gives 2005-04 alone.
    const Outcome o = Import(rec, std::string(kNationalHead) +
                                      "平成15年度 33歳\n"
                                      "平成16年度 3歳 納付 納付\n"
                                      "平成17年度 35歳 納付 未納\n");
    EXPECT_EQ(o.result.unreadLines,
              (std::vector<std::string>{"平成15年度 33歳", "平成16年度 3歳 納付 納付"}));
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"2005-04..2005-04 1/1"});
}

TEST(AgencyRecordTextTest, PaidMonthsReplaceTheEntriesTheyOverlap) {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1970-05-15")
                         .Period("2002-04", "2003-06", "4")
                         .Period("2003-09", "2004-06", "3")
                         .Build();
    // Cells 3 to 6 are June to September 2003. The TYPE 4 entry loses June and the TYPE 3 entry
    // loses September, so the paid run sits between the shortened entries.
    Import(rec, std::string(kNationalHead) +
                    "平成15年度\t33歳\t未納\t未納\t納付\t納付\t納付\t納付\t未納\n");
    EXPECT_EQ(Periods(rec),
              (std::vector<std::string>{"2002-04..2003-05 4/1", "2003-06..2003-09 1/1",
                                        "2003-10..2004-06 3/1"}));
}

// One employment: acquired 2003/4 at 200,000 yen, the amount changed in 2004/10 and a bonus of
// 2,000,000 yen paid in 2004/12, stored at the highest standard bonus of 1,500,000 yen. No loss
// is listed, so the period runs to the month before age 60.
constexpr const char* kHistory =
    "標準報酬月額の履歴\n"
    "自：平成15年04月\n"
    "● 株式会社ＡＢＣ\t平成15年04月\t200,000円\n"
    "　平成16年10月\t月額変更\t240,000円\n"
    "平成16年12月 賞与 2,000,000円\n";

TEST(AgencyRecordTextTest, HistoryGivesPeriodSegmentsAndBonuses) {
    T_CASE_REC rec = Client();
    const Outcome o = Import(rec, kHistory);
    EXPECT_TRUE(o.result.employeesPart);
    EXPECT_FALSE(o.result.nationalPart);
    EXPECT_TRUE(o.result.unreadLines.empty());
    EXPECT_TRUE(o.questions.empty());
    // With no loss listed, the period ends in 2030-04, the month before the birthday month of age
    // 60, 2030-05.
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"2003-04..2030-04 4/1"});
    // The change in 2004/10 closes the first segment at 2004-09, and the second segment records
    // 2004-09 as its split month.
    EXPECT_EQ(Remunerations(rec), (std::vector<std::string>{
                                      "2003-04..2004-09 split - 200000",
                                      "bonus 2004-12 1500000",
                                      "2004-10..2030-04 split 2004-09 240000",
                                  }));
    EXPECT_TRUE(rec.IsModified());
}

TEST(AgencyRecordTextTest, HistoryRecordsAreClampedAndRead) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> periods;
        std::vector<std::string> remunerations;
    };
    // Showa 60 March is 1985-03, before 1986-04, so the first case starts at 1986-04. In the last
    // case the 2008/10 acquisition ends the earlier period and its segment at 2008-09.
    const std::vector<Case> cases = {
        {"an acquisition before the 16th school year starts at its April",
         "標準報酬月額\n● 有限会社Ｘ 昭和60年03月 100,000円\n",
         {"1986-04..2030-04 4/1"},
         {"1986-04..2030-04 split - 100000"}},
        {"令和 dates",
         "標準報酬月額\n● 株式会社Ｙ 令和02年04月 300,000円\n令和03年09月 月額変更 320,000円\n",
         {"2020-04..2030-04 4/1"},
         {"2020-04..2021-08 split - 300000", "2021-09..2030-04 split 2021-08 320000"}},
        {"the date and the amount on lines of their own",
         "標準報酬月額\n自：平成15年04月 ● 株式会社Ｚ\n平成15年04月\n200,000円\n",
         {"2003-04..2030-04 4/1"},
         {"2003-04..2030-04 split - 200000"}},
        {"a later acquisition closes the earlier period",
         "標準報酬月額\n● 株式会社Ａ 平成10年04月 180,000円\n● 株式会社Ｂ 平成20年10月 260,000円\n",
         {"1998-04..2008-09 4/1", "2008-10..2030-04 4/1"},
         {"1998-04..2008-09 split - 180000", "2008-10..2030-04 split - 260000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_CASE_REC rec = Client();
        const Outcome o = Import(rec, c.text);
        EXPECT_TRUE(o.result.unreadLines.empty());
        EXPECT_EQ(Periods(rec), c.periods);
        EXPECT_EQ(Remunerations(rec), c.remunerations);
    }
}

TEST(AgencyRecordTextTest, UnreadableHistoryLinesAreReportedAndAmountsAsked) {
    // The second history line writes its month with one digit and is reported as unread. The third
    // has no readable amount and raises a question.
    const std::string text =
        "標準報酬月額\n"
        "● 株式会社ＡＢＣ 平成15年04月 200,000円\n"
        "平成16年1月 月額変更 240,000円\n"
        "平成17年04月 月額変更 ＊＊円\n"
        "平成18年04月 月額変更 260,000円\n";
    {
        SCOPED_TRACE("OK skips the record");
        T_CASE_REC rec = Client();
        const Outcome o = Import(rec, text, true);
        // Only the one-digit month line is unread. The amount line becomes the single question.
        EXPECT_EQ(o.result.unreadLines, std::vector<std::string>{"平成16年1月 月額変更 240,000円"});
        EXPECT_EQ(o.questions,
                  std::vector<std::string>{
                      "[標準報酬月額=月額変更 ＊＊が変換できません。無視して継続しますか？"});
        EXPECT_FALSE(o.result.stopped);
        // Both failing changes are dropped, so 200000 lasts until the 2006/04 change:
        // 2003-04..2006-03.
        EXPECT_EQ(Remunerations(rec),
                  (std::vector<std::string>{"2003-04..2006-03 split - 200000",
                                            "2006-04..2030-04 split 2006-03 260000"}));
    }
    {
        SCOPED_TRACE("Cancel stops reading and keeps what was read");
        T_CASE_REC rec = Client();
        const Outcome o = Import(rec, text, false);
        EXPECT_TRUE(o.result.stopped);
        // Cancel at the amount question ends the import, so the first segment runs open to
        // 2030-04.
        EXPECT_EQ(Remunerations(rec), std::vector<std::string>{"2003-04..2030-04 split - 200000"});
    }
}

TEST(AgencyRecordTextTest, ExistingEntriesGiveWayWithAWarning) {
    // The existing TYPE 1 period overlaps the history from 2003-04. The expected result keeps none
    // of it, not even 2000-04..2003-03, and gives one warning.
    T_CASE_REC rec = CaseBuilder().Born("1970-05-15").Period("2000-04", "2005-03", "1").Build();
    const Outcome o = Import(rec, kHistory);
    EXPECT_EQ(o.warnings, std::vector<std::string>{kOverlapRemovedWarning});
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"2003-04..2030-04 4/1"});
}

TEST(AgencyRecordTextTest, TextWithNeitherPageChangesNothing) {
    T_CASE_REC rec = CaseBuilder().Born("1970-05-15").Period("2000-04", "2005-03", "1").Build();
    rec.MarkLoaded();
    const T_CASE_REC before = rec;
    // Neither heading is present, so lines that would otherwise be read are ignored, the entries
    // stay as they were, and IsModified stays false.
    const Outcome o =
        Import(rec, "平成15年度\t33歳\t納付\n● 株式会社ＡＢＣ 平成15年04月 200,000円\n");
    EXPECT_FALSE(o.result.nationalPart);
    EXPECT_FALSE(o.result.employeesPart);
    EXPECT_EQ(rec.Periods(), before.Periods());
    EXPECT_EQ(rec.Remunerations(), before.Remunerations());
    EXPECT_FALSE(rec.IsModified());
}

TEST(AgencyRecordTextTest, SixteenthSchoolYearApril) {
    struct Case {
        const char* birth;
        const char* april;
    };
    // A client born from April 2nd to April 1st of the next year is in one school year; the
    // age-reckoning month of a birth on the 1st is the month before.
    const Case cases[] = {{"1970-05-15", "1986-04"},
                          {"1970-04-02", "1986-04"},
                          {"1970-04-01", "1985-04"},
                          {"1971-03-31", "1986-04"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        const T_CASE_REC rec = CaseBuilder().Born(c.birth).Build();
        // ageMonth of a birth on 1970-04-01 is 1970-03, one school year earlier than 1970-04-02,
        // so its April is 1985-04 and not 1986-04.
        EXPECT_EQ(MonthText(SixteenthSchoolYearApril(rec.Derived().ageMonth)), c.april);
    }
}

}  // namespace
}  // namespace vernoa
