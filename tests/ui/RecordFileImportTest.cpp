/*
 * Checks how record files are read in the space-separated and comma-separated layouts, and how the
 * records read are imported into a case. Bytes come from fixture files or from UTF-8 lines encoded
 * to CP932, and go through Read. Read logs every question the reader asks and gives the same
 * answer to all of them. The RecordFileReading it returns goes to Import, which collects warnings.
 * The case's periods and remunerations are then compared with lists built by Periods, Segment and
 * Bonus. Later tests give ImportRecord lists straight to Import, to check how records are walked
 * and how entries already in the case give way.
 */
#include "ui/main/RecordFileImport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/CaseFile.h"
#include "core/Cp932.h"
#include "tests/support/CaseBuilder.h"
#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;

// The fixture folder comes from the VERNOA_RECORD_FIXTURES macro. The file is read in binary mode,
// so its CP932 bytes and CRLF line ends reach the reader unchanged.
std::string FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(VERNOA_RECORD_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A missing or empty fixture is reported here with its name, but the test still carries on
    // with the empty string.
    EXPECT_FALSE(bytes.str().empty()) << name;
    return bytes.str();
}

// Only the bytes of the encoding result are kept, so a test line reaches the reader the way a file
// would hold it.
std::string Cp932(const std::string& utf8) {
    return EncodeCp932(utf8).bytes;
}

// Reads the bytes, answering every question with the answer given and noting the questions.
struct Reading {
    // What ReadRecordFile returned: the records and whether reading stopped.
    RecordFileReading result;
    // Every question in the order it was asked, so a test can check both the count and the exact
    // text.
    std::vector<std::string> questions;
};

// The callback captures r by reference, so it appends to r.questions while ReadRecordFile runs.
// Its answer decides the rest: true passes over the line and goes on, false stops the reading, as
// the stopping test shows.
Reading Read(const std::string& bytes, RecordFileLayout layout, bool skip) {
    Reading r;
    r.result = ReadRecordFile(bytes, layout, [&r, skip](const std::string& question) {
        r.questions.push_back(question);
        return skip;
    });
    return r;
}

// Only the warnings are kept; the imported entries stay in the case passed to Import.
struct Imported {
    std::vector<std::string> warnings;
};

// rec is changed in place, and every warning ImportRecords raises is kept in order.
Imported Import(T_CASE_REC& rec, const RecordFileReading& reading) {
    Imported imported;
    ImportRecords(rec, reading,
                  [&imported](const std::string& m) { imported.warnings.push_back(m); });
    return imported;
}

// The entries that are not gap entries, as "YYYY-MM..YYYY-MM TYPE/BIKOU".
std::vector<std::string> Periods(const T_CASE_REC& rec) {
    std::vector<std::string> periods;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        // Type "20" marks the gap entries that the comment above leaves out. All other entries
        // keep the order rec.Periods() gives them.
        if (p.TYPE != "20") {
            periods.push_back(MonthText(p.sYMD) + ".." + MonthText(p.eYMD) + " " + p.TYPE + "/" +
                              p.BIKOU);
        }
    }
    return periods;
}

// Builds a segment keyed on its last month, with type "4" and an empty note. An empty split gives
// 0, as for a segment that opens its period. Otherwise the split passed in the tests is the last
// month of the segment before, e.g. "1983-09" for the segment that starts in 1983/10.
T_JNJR32_REC Segment(const std::string& first, const std::string& last, const std::string& split,
                     int yen) {
    return {M(last),
            RemunerationKind::Segment,
            M(first),
            M(last),
            split.empty() ? 0 : M(split),
            yen,
            "4",
            ""};
}

// A bonus has the same month as its key, first and last month, and its split is 0.
T_JNJR32_REC Bonus(const std::string& month, int yen) {
    return {M(month), RemunerationKind::Bonus, M(month), M(month), 0, yen, "4", ""};
}

// Born 1960-06-15: age 20 in 1980/6, age 60 in 2020/6.
T_CASE_REC Client() {
    // The case is marked as loaded, so the IsModified checks after an import start from this
    // state.
    T_CASE_REC rec = CaseBuilder().Born("1960-06-15").Build();
    rec.MarkLoaded();
    return rec;
}

// Both fixtures hold one career: acquired 1983/4/1 at 200,000 yen, lost 2008/3/31, with a bonus
// of 2,000,000 yen in 2003/7 (stored at the highest standard bonus, 1,500,000 yen). The space
// file also raises the amount in 1983/10 and 2003/9; its heading and note lines are passed over,
// and one date stands a word further on.
TEST(RecordFileImportTest, TheSpaceSeparatedFile) {
    // The answer true would skip any line asked about, but this file raises no question at all.
    const Reading reading =
        Read(FixtureBytes("career.txt"), RecordFileLayout::SpaceSeparated, true);
    EXPECT_TRUE(reading.questions.empty());
    EXPECT_FALSE(reading.result.stopped);
    // A loss record has amount 0. The bonus keeps the 2,000,000 from the file at this stage.
    const std::vector<ImportRecord> expected{
        {D("1983-04-01"), ImportEvent::NewAcquisition, 200000},
        {D("1983-10-01"), ImportEvent::MonthlyChange, 240000},
        {D("2003-07-10"), ImportEvent::Bonus, 2000000},
        {D("2003-09-01"), ImportEvent::MonthlyChange, 380000},
        {D("2008-03-31"), ImportEvent::Loss, 0},
    };
    EXPECT_EQ(reading.result.records, expected);

    T_CASE_REC rec = Client();
    EXPECT_TRUE(Import(rec, reading.result).warnings.empty());
    EXPECT_TRUE(rec.IsModified());
    // The loss dated 2008-03-31 ends the period in the month before, 2008-02. "4/1" is the entry's
    // TYPE and BIKOU.
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"1983-04..2008-02 4/1"});
    // Each monthly change closes the segment before it in the month before the change. For
    // example, the 1983/10 change ends the first segment at 1983-09, and the new segment carries
    // 1983-09 as its split. The bonus is stored at 1,500,000, not at the 2,000,000 that was read.
    const std::vector<T_JNJR32_REC> remunerations{
        Segment("1983-04", "1983-09", "", 200000),
        Bonus("2003-07", 1500000),
        Segment("1983-10", "2003-08", "1983-09", 240000),
        Segment("2003-09", "2008-02", "2003-08", 380000),
    };
    EXPECT_EQ(rec.Remunerations(), remunerations);
}

TEST(RecordFileImportTest, TheCommaSeparatedFileWithItsHeadingSkipped) {
    const Reading reading =
        Read(FixtureBytes("career.csv"), RecordFileLayout::CommaSeparated, true);
    // The heading line is the only line asked about. Answering true skips it and lets the data
    // lines through.
    EXPECT_EQ(reading.questions,
              std::vector<std::string>{"[SEQ_No]が変換できません。無視して継続しますか？"});
    T_CASE_REC rec = Client();
    Import(rec, reading.result);
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"1983-04..2008-02 4/1"});
    // This file has no monthly change, so one segment at the acquisition amount runs to the month
    // before the loss. The bonus comes first in the list the case returns.
    const std::vector<T_JNJR32_REC> remunerations{Bonus("2003-07", 1500000),
                                                  Segment("1983-04", "2008-02", "", 200000)};
    EXPECT_EQ(rec.Remunerations(), remunerations);
}

// Cancel keeps what was read before (nothing here) and the case counts as changed; lines that
// are all skipped change nothing.
TEST(RecordFileImportTest, StoppingAtTheHeadingAddsNothingButMarksTheCase) {
    // The answer false stops at the first question. The heading is the first line, so no record
    // has been read yet.
    const Reading stopped =
        Read(FixtureBytes("career.csv"), RecordFileLayout::CommaSeparated, false);
    EXPECT_EQ(stopped.questions.size(), 1u);
    EXPECT_TRUE(stopped.result.stopped);
    EXPECT_TRUE(stopped.result.records.empty());
    T_CASE_REC rec = Client();
    // Importing a stopped reading adds no entry, yet the case is marked as changed.
    Import(rec, stopped.result);
    EXPECT_TRUE(Periods(rec).empty());
    EXPECT_TRUE(rec.IsModified());

    // Both lines fail: the heading, and a data line whose sequence field is not a number. So two
    // questions are asked, and skipping both leaves no record.
    const Reading skipped = Read(Cp932("SEQ,異動日\r\nx,19830401,新規取得,,1\r\n"),
                                 RecordFileLayout::CommaSeparated, true);
    EXPECT_EQ(skipped.questions.size(), 2u);
    T_CASE_REC untouched = Client();
    Import(untouched, skipped.result);
    // With no records and no stop, the import leaves the loaded case unchanged.
    EXPECT_FALSE(untouched.IsModified());
}

// Born 1950-04-01, the client reaches 60 in 2010/3, the month before the birthday's month. The
// period runs to 2010/2, so that the save keeps it; the change dated after 60 closes the segment
// there and ends the import.
TEST(RecordFileImportTest, AClientBornOnTheFirstReachesSixtyAMonthEarlier) {
    const Reading reading = Read(FixtureBytes("sixty.csv"), RecordFileLayout::CommaSeparated, true);
    ASSERT_EQ(reading.result.records.size(), 3u);
    // No MarkLoaded here; only the entries are checked.
    T_CASE_REC rec = CaseBuilder().Born("1950-04-01").Build();
    Import(rec, reading.result);
    // Age 60 falls in 2010/3, so the period is cut off at 2010-02, the last month before it.
    EXPECT_EQ(Periods(rec), std::vector<std::string>{"2005-04..2010-02 4/1"});
    // The stored view also keeps exactly one period. It ends at 2010-02, so it is not dropped when
    // the case is saved.
    ASSERT_EQ(rec.StoredPeriods().size(), 1u);
    EXPECT_EQ(rec.StoredPeriods()[0].eYMD, M("2010-02"));
    EXPECT_EQ(rec.StoredRemunerations(),
              std::vector<T_JNJR32_REC>{Segment("2005-04", "2010-02", "", 300000)});
}

// Each case is one line, read on its own with the answer true. A case expects either the records
// read, or the one question asked. A case with neither, such as a date shorter than its 16 bytes
// or a line with no sequence number, is passed over without a question.
TEST(RecordFileImportTest, EachLineIsReadOrAskedAbout) {
    struct Case {
        const char* name;
        RecordFileLayout layout;
        std::string line;  // UTF-8, written to the reader in CP932
        std::vector<ImportRecord> records;
        std::string question;
    };
    constexpr auto kSpace = RecordFileLayout::SpaceSeparated;
    constexpr auto kComma = RecordFileLayout::CommaSeparated;
    const Date april = D("1983-04-01");
    // The amount limit shows here: 9,999,999 (seven digits) is read, while 10,000,000 and a
    // twenty-digit amount are asked about. A loss with an empty amount is read with 0. Sequence
    // number 0, a month 13 and a date of 1926 are asked about.
    const std::vector<Case> cases{
        {"space: era date",
         kSpace,
         "1 昭和58年04月01日 新規取得 20 200,000円",
         {{april, ImportEvent::NewAcquisition, 200000}},
         ""},
        {"space: a date that does not fill its 16 bytes",
         kSpace,
         "2 昭和58年4月1日 新規取得 20 200,000円",
         {},
         ""},
        {"space: no sequence number",
         kSpace,
         "番号 昭和58年04月01日 新規取得 20 200,000円",
         {},
         ""},
        {"space: re-acquisition",
         kSpace,
         "3 平成元年04月01日 再取得 - 98,000円",
         {{D("1989-04-01"), ImportEvent::ReAcquisition, 98000}},
         ""},
        {"space: unknown event",
         kSpace,
         "4 昭和58年04月01日 入社 20 200,000円",
         {},
         "[事由=入社]が変換できません。無視して継続しますか？"},
        {"comma: eight digits",
         kComma,
         "1,19830401,新規取得,,200000",
         {{april, ImportEvent::NewAcquisition, 200000}},
         ""},
        {"comma: the largest amount",
         kComma,
         "1,19830401,月額変更,,9999999円",
         {{april, ImportEvent::MonthlyChange, 9999999}},
         ""},
        {"comma: eight digits of amount",
         kComma,
         "1,19830401,月額変更,,10000000円",
         {},
         "[標準報酬月額=10000000円が変換できません。無視して継続しますか？"},
        {"comma: twenty digits of amount",
         kComma,
         "1,19830401,賞与,,99999999999999999999",
         {},
         "[標準報酬月額=99999999999999999999が変換できません。無視して継続しますか？"},
        {"comma: no digits",
         kComma,
         "1,19830401,月額変更,,円",
         {},
         "[標準報酬月額=円が変換できません。無視して継続しますか？"},
        {"comma: a loss needs no amount",
         kComma,
         "1,19830401,資格喪失,,",
         {{april, ImportEvent::Loss, 0}},
         ""},
        {"comma: sequence number 0",
         kComma,
         "0,19830401,新規取得,,200000",
         {},
         "[SEQ_No]が変換できません。無視して継続しますか？"},
        {"comma: no such month",
         kComma,
         "1,平成15年13月01日,新規取得,,200000",
         {},
         "[異動日=平成15年13月01日]が変換できません。無視して継続しますか？"},
        {"comma: a date of the old law",
         kComma,
         "1,19260331,新規取得,,200000",
         {},
         "[異動日=19260331]が変換できません。無視して継続しますか？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each line is encoded to CP932 first, since the reader takes file bytes and not UTF-8.
        const Reading r = Read(Cp932(c.line), c.layout, true);
        EXPECT_EQ(r.result.records, c.records);
        EXPECT_EQ(r.questions, c.question.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.question});
    }
}

// The records are handed over as if read, and each case starts from a fresh client born
// 1960-06-15, who is 60 in 2020/6.
TEST(RecordFileImportTest, TheRecordsWalkedInOrder) {
    struct Case {
        const char* name;
        std::vector<ImportRecord> records;
        std::vector<std::string> periods;
        std::vector<T_JNJR32_REC> remunerations;
    };
    // Builds an ImportRecord from a date text, an event and an amount.
    const auto record = [](const char* date, ImportEvent event, int yen) {
        return ImportRecord{D(date), event, yen};
    };
    using E = ImportEvent;
    // Traced: a change dated in the acquisition month is not applied, so 200,000 stays until the
    // loss of 1984-04-01 closes the period at 1984-03. A re-acquisition on 1990-04-01 closes the
    // open period at 1990-03 and opens a new one. A loss with nothing open and a change dated
    // before its segment add nothing. An open period runs to 2020-05. In the last case, the loss
    // of 2022 is taken as 2020/6, and the 2023 acquisition is never reached.
    const std::vector<Case> cases{
        {"a change in the month of the acquisition keeps the acquisition's amount",
         {record("1983-04-01", E::NewAcquisition, 200000),
          record("1983-04-20", E::MonthlyChange, 250000), record("1984-04-01", E::Loss, 0)},
         {"1983-04..1984-03 4/1"},
         {Segment("1983-04", "1984-03", "", 200000)}},
        {"a re-acquisition closes the open period",
         {record("1983-04-01", E::NewAcquisition, 200000),
          record("1990-04-01", E::ReAcquisition, 300000), record("1995-04-01", E::Loss, 0)},
         {"1983-04..1990-03 4/1", "1990-04..1995-03 4/1"},
         {Segment("1983-04", "1990-03", "", 200000), Segment("1990-04", "1995-03", "", 300000)}},
        {"a loss with nothing open, then a change that opens",
         {record("1989-04-01", E::Loss, 0), record("1990-04-01", E::MonthlyChange, 300000),
          record("1991-04-01", E::Loss, 0)},
         {"1990-04..1991-03 4/1"},
         {Segment("1990-04", "1991-03", "", 300000)}},
        {"a change dated before its segment is passed over",
         {record("1990-04-01", E::NewAcquisition, 200000),
          record("1985-04-01", E::MonthlyChange, 300000), record("1991-04-01", E::Loss, 0)},
         {"1990-04..1991-03 4/1"},
         {Segment("1990-04", "1991-03", "", 200000)}},
        {"a period still open runs to the month before age 60",
         {record("2015-04-01", E::NewAcquisition, 300000)},
         {"2015-04..2020-05 4/1"},
         {Segment("2015-04", "2020-05", "", 300000)}},
        {"a record after 60 is taken as in the age-60 month and ends the import",
         {record("2015-04-01", E::NewAcquisition, 300000), record("2022-04-01", E::Loss, 0),
          record("2023-04-01", E::NewAcquisition, 310000)},
         {"2015-04..2020-05 4/1"},
         {Segment("2015-04", "2020-05", "", 300000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_CASE_REC rec = Client();
        // The RecordFileReading is built from the records with stopped set to false. None of these
        // walks raises a warning.
        EXPECT_TRUE(Import(rec, {c.records, false}).warnings.empty());
        EXPECT_EQ(Periods(rec), c.periods);
        EXPECT_EQ(rec.Remunerations(), c.remunerations);
    }
}

// The entry holding a record's month gives way whole, with the warning; an entry lying inside
// the imported period goes without one. The month of a loss is not the period's: the entry
// that begins in it stays.
TEST(RecordFileImportTest, ExistingEntriesGiveWay) {
    // Three entries are already in place before the import, and the case is not marked as loaded.
    T_CASE_REC rec = CaseBuilder()
                         .Born("1960-06-15")
                         .Period("1985-01", "1995-12", "1", "1")
                         .Period("1996-01", "1997-12", "12", "")
                         .Period("1999-04", "2003-12", "13", "")
                         .Build();
    // Traced: 1985-01..1995-12 holds 1990/4 and is removed with the warning. 1996-01..1997-12 lies
    // inside the imported 1990-04..1999-03 and is removed without one. 1999-04..2003-12 begins in
    // the loss month and stays.
    const Imported imported = Import(rec, {{{D("1990-04-01"), ImportEvent::NewAcquisition, 300000},
                                            {D("1999-04-01"), ImportEvent::Loss, 0}},
                                           false});
    // Only one warning is given, though two entries are removed.
    EXPECT_EQ(imported.warnings,
              std::vector<std::string>{
                  "取り込みデータを優先しますので、期間が重複する既存のデータが削除されます。"});
    EXPECT_EQ(Periods(rec),
              (std::vector<std::string>{"1990-04..1999-03 4/1", "1999-04..2003-12 13/"}));
}

}  // namespace
}  // namespace vernoa
