/*
 * Exercises the JSON case-file reader and writer. ParseCaseFile turns text into a CaseFile holding
 * a T_CASE_REC and an optional today. WriteCaseFile turns a record back into text,
 * RefuseDatesFromToday checks a record against a given day, and ReadCaseFile reads from a path.
 * The refusals tested here all arrive as a CaseFileError naming the key path of the offending
 * value, so each check looks for a fragment of the message. Gap entries of TYPE "20" are rebuilt
 * by the record, not taken from the file or written to it.
 */
#include "core/CaseFile.h"

#include <gtest/gtest.h>

#include <string_view>
#include <thread>

#include "core/Utf8.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::D;
using test::LoadExample;
using test::M;

// Only person.BIRTH is given, so every other block takes its default: no today, SIMAGE 65 and
// ChinBef60 500000 among the settings, and an absent partner whose unset amounts hold -1. The
// record also does not report itself modified after parsing.
TEST(CaseFileTest, AbsentBlocksTakeTheDefaultsOfACaseWithoutRows) {
    const CaseFile file = ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02"}})");
    const T_CASE_REC& rec = file.record;
    EXPECT_FALSE(file.today.has_value());
    EXPECT_EQ(rec.settings.SIMTYPE, 0);
    EXPECT_EQ(rec.settings.SIMAGE, 65);
    EXPECT_EQ(rec.settings.SIMAGETSUKI, 1);
    EXPECT_EQ(rec.settings.SyurouKbn, 1);
    EXPECT_EQ(rec.settings.ChinBef60, 500000);
    EXPECT_EQ(rec.settings.ToAge, 64);
    EXPECT_EQ(rec.settings.ToMonth, 12);
    EXPECT_EQ(rec.settings.ChinAft60, 150000);
    EXPECT_FALSE(rec.partner.present);
    EXPECT_EQ(rec.partner.N[30], -1);
    EXPECT_FALSE(rec.IsModified());
    ASSERT_EQ(rec.Periods().size(), 1u);  // the gap from age 20 to age 60
    // With no periods block, the single entry is the rebuilt gap.
    EXPECT_EQ(rec.Periods()[0].TYPE, "20");
}

// One document fills every block. It lists the periods out of date order and gives a BIKOU for
// only one of them.
TEST(CaseFileTest, ReadsEveryBlock) {
    const CaseFile file = ParseCaseFile(R"({
      "person": {"KANA": "ｻﾄｳ", "BIRTH": "1952-04-02", "SEX": true, "HAIGUSYA": true,
                 "HAI_BIRTH": "1956-09-20", "MARIDE": "1980-05-05", "FUYOU": 1, "REC_NO": 7,
                 "YMD": "2011-09-01T10:20:30"},
      "contact": {"KYOSAI_TEINEN_FlG": 2, "ZIP": "160-0023"},
      "dependants": [{"BIRTH": "1995-03-10", "SYOGAI": true}],
      "averages": {"KO_HYO": 320000, "KO_MODEL_TYPE": 3, "KO_DAY": "2011-09-05"},
      "periods": [{"sYMD": "1975-04", "eYMD": "2012-03", "TYPE": "4", "BIKOU": "1"},
                  {"sYMD": "1972-04", "eYMD": "1975-03", "TYPE": "3"}],
      "remunerations": [{"KUBUN": 1, "sYMD": "2010-07", "eYMD": "2010-07", "PRICE": 800000, "TYPE": "4"}],
      "settings": {"SIMTYPE": 2, "SIMAGE": 62, "SIMAGETSUKI": 5, "KuriHouhou": 1, "SyurouKbn": 0},
      "spouse": {"FURIAGE": 65, "KAKYUAGE": 64, "N60": 1200000.5, "S55": 3000000},
      "organisation": {"NAME_CODE": "A-001", "NYUSYA_YMD": "1975-04-01"},
      "today": "2011-10-01"
    })");
    const T_CASE_REC& rec = file.record;
    EXPECT_EQ(file.today, D("2011-10-01"));
    // REC_NO is given once, under person, yet it also reaches contact.REC_NO and settings.CODE.
    EXPECT_EQ(rec.person.REC_NO, 7);
    EXPECT_EQ(rec.contact.REC_NO, 7);
    EXPECT_EQ(rec.settings.CODE, 7);
    // YMD takes a date-time, and the time of day survives parsing: hour 10 of 10:20:30.
    EXPECT_EQ(rec.person.YMD.hour, 10);
    EXPECT_EQ(rec.Derived().marriageMonth, M("1980-05"));
    ASSERT_EQ(rec.dependants.size(), 1u);
    EXPECT_TRUE(rec.dependants[0].SYOGAI);
    // koPatternLabel is not in the file; it is built from KO_MODEL_TYPE 3 and KO_DAY 2011-09-05.
    EXPECT_EQ(rec.koPatternLabel, "ﾊﾟﾀｰﾝ3 2011/09/05 入力");
    // Periods come back sorted by start, so the 1972-04 entry listed second comes first. Together
    // they span 1972-04 to 2012-03, which covers age 20 to 60 for a 1952-04-02 birth, so no gap
    // entry is added.
    ASSERT_EQ(rec.Periods().size(), 2u);
    EXPECT_EQ(rec.Periods()[0].BIKOU, "1");  // a voluntary period without class reads as class 1
    // YMD is not given in the file; it reads back as 2010-07, the single month of this bonus.
    EXPECT_EQ(rec.Remunerations()[0].YMD, M("2010-07"));
    EXPECT_EQ(rec.settings.SIMAGE, 62);
    EXPECT_TRUE(rec.partner.present);
    EXPECT_EQ(rec.partner.FURIAGE, 65);
    // N60 lands in N[5] and S55 in S[0], with fractions kept. Slots the block does not name, like
    // S[1], stay -1.
    EXPECT_EQ(rec.partner.N[5], 1200000.5);
    EXPECT_EQ(rec.partner.S[0], 3000000);
    EXPECT_EQ(rec.partner.S[1], -1);
    EXPECT_EQ(rec.organisation.NAME_CODE, "A-001");
}

// Each bundled example is written, parsed and written again. The second text must equal the first,
// and the rebuilt period and remuneration lists must match the originals.
TEST(CaseFileTest, WritingAndReadingBackKeepsTheCase) {
    for (const char* name : {"self-employed.json", "salaried-family.json", "civil-servant.json"}) {
        SCOPED_TRACE(name);
        const CaseFile original = LoadExample(name);
        const std::string written = WriteCaseFile(original.record, original.today);
        const CaseFile again = ParseCaseFile(written);
        EXPECT_EQ(WriteCaseFile(again.record, again.today), written);
        EXPECT_EQ(again.record.Periods(), original.record.Periods());
        EXPECT_EQ(again.record.Remunerations(), original.record.Remunerations());
        EXPECT_EQ(written.find("\"20\""), std::string::npos);  // gap entries are never written
    }
}

// Each document must be refused whole with a CaseFileError. The expected text only has to appear
// somewhere in the message.
TEST(CaseFileTest, BadInputIsRefusedWholeWithTheKeyPath) {
    const std::string person = R"("person": {"BIRTH": "1952-04-02"})";
    struct Case {
        std::string json;
        std::string message;
    };
    // Worked values: eleven full-width characters take 22 bytes against 20 stored. TYPE "04" is
    // refused though "4" is known, so codes match as text. The overlapping periods share 1980-04,
    // and their indices follow file order. ChinBef60 also takes 0 beside the 20000 to 9998999
    // range that ChinAft60 keeps strictly. 1e400 lies beyond a double and gets the same refusal as
    // malformed text. FUYOU 2 fails because no dependants are listed.
    const std::vector<Case> cases{
        {"{", "not a JSON document"},
        {"[]", "(case): must be an object"},
        {R"({"persons": {}})", "persons: unknown key"},
        {R"({"contact": {}})", "person: is required"},
        {R"({"person": {"KANA": "ｱ"}})", "person.BIRTH: is required"},
        {R"({"person": {"BIRTH": "1952-02-30"}})",
         "person.BIRTH: must be a real date written YYYY-MM-DD"},
        {R"({"person": {"BIRTH": "1926-03-31"}})", "person.BIRTH: 1926-03-31 is before 1926-04-01"},
        {R"({"person": {"BIRTH": "1952-04-02", "SEX": "M"}})", "person.SEX: must be true or false"},
        {R"({"person": {"BIRTH": "1952-04-02", "NAME": "あいうえおかきくけこさ"}})",
         "person.NAME: takes 22 bytes in Shift_JIS, at most 20 are stored"},
        {R"({"person": {"BIRTH": "1952-04-02", "NAME": "Zoë"}})",
         "person.NAME: the character \"ë\" cannot be stored in Shift_JIS"},
        {R"({"person": {"BIRTH": "1952-04-02", "FUYOU": 2}})",
         "person.FUYOU: 2 does not match the 0 entries"},
        {R"({"person": {"BIRTH": "1952-04-02", "OKINAWA": true, "S_OKINAWA": "1960-01-01", "E_OKINAWA": "1959-01-01"}})",
         "person.E_OKINAWA: the Okinawa residence ends before it starts"},
        {"{" + person + R"(, "contact": {"HAI_NAME": "x"}})", "contact.HAI_NAME: unknown key"},
        {"{" + person + R"(, "contact": {"SYOGAI_CLASS": 4}})",
         "contact.SYOGAI_CLASS: 4 is outside 0 to 3"},
        {"{" + person + R"(, "contact": {"SYOGAI_FLG": 1.5}})",
         "contact.SYOGAI_FLG: must be a whole number"},
        {"{" + person + R"(, "periods": {}})", "periods: must be a list"},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-04", "TYPE": "1"}]})",
         "periods[0].eYMD: is required"},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-4", "eYMD": "1981-03", "TYPE": "1"}]})",
         "periods[0].sYMD: must be a month written YYYY-MM"},
        {"{" + person + R"(, "periods": [{"sYMD": "1926-03", "eYMD": "1981-03", "TYPE": "1"}]})",
         "periods[0].sYMD: 1926-03 is before 1926-04"},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-04", "eYMD": "2733-04", "TYPE": "1"}]})",
         "periods[0].eYMD: 2733-04 is after 2733-03, the last month the revaluation tables cover"},
        {"{" + person +
             R"(, "remunerations": [{"KUBUN": 0, "sYMD": "2733-04", "eYMD": "2733-06", "PRICE": 300000, "TYPE": "4"}]})",
         "remunerations[0].sYMD: 2733-04 is after 2733-03"},
        {"{" + person +
             R"(, "remunerations": [{"KUBUN": 0, "sYMD": "2005-04", "eYMD": "2005-06", "PRICE": 10000000, "TYPE": "4"}]})",
         "remunerations[0].PRICE: 10000000 is outside 0 to 9999999"},
        {"{" + person + R"(, "averages": {"KO_HYO": 10000000}})",
         "averages.KO_HYO: 10000000 is outside 0 to 9999999"},
        {"{" + person + R"(, "averages": {"KY_MODEL": 12345678}})",
         "averages.KY_MODEL: 12345678 is outside 0 to 9999999"},
        {"{" + person + R"(, "settings": {"ChinAft60": 9999000}})",
         "settings.ChinAft60: 9999000 is outside 20000 to 9998999"},
        {"{" + person + R"(, "settings": {"ChinAft60": 19999}})",
         "settings.ChinAft60: 19999 is outside 20000 to 9998999"},
        {"{" + person + R"(, "settings": {"ChinAft60": 0}})",
         "settings.ChinAft60: 0 is outside 20000 to 9998999"},
        {"{" + person + R"(, "settings": {"ChinBef60": 19999}})",
         "settings.ChinBef60: 19999 is outside 20000 to 9998999 (0 keeps the default)"},
        {"{" + person + R"(, "settings": {"ChinBef60": 9999000}})",
         "settings.ChinBef60: 9999000 is outside 20000 to 9998999 (0 keeps the default)"},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1981-03", "TYPE": "18"}]})",
         "periods[0].TYPE: unknown scheme code \"18\""},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1981-03", "TYPE": "04"}]})",
         "periods[0].TYPE: unknown scheme code \"04\""},
        {"{" + person +
             R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1981-03", "TYPE": "4", "BIKOU": "3"}]})",
         "periods[0].BIKOU: payment class \"3\" does not exist for scheme 4 "
         "(厚生年金(一般)被保険者)"},
        {"{" + person +
             R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1981-03", "TYPE": "12", "BIKOU": "1"}]})",
         "periods[0].BIKOU: payment class \"1\" does not exist for scheme 12"},
        {"{" + person + R"(, "periods": [{"sYMD": "1982-04", "eYMD": "1981-03", "TYPE": "1"}]})",
         "periods[0]: starts (1982-04) after it ends (1981-03)"},
        {"{" + person + R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1985-03", "TYPE": "1"},
                                          {"sYMD": "1979-04", "eYMD": "1980-04", "TYPE": "4"}]})",
         "periods[0]: overlaps periods[1] (1980-04)"},
        {"{" + person +
             R"(, "remunerations": [{"KUBUN": 1, "sYMD": "2005-06", "eYMD": "2005-07", "PRICE": 1, "TYPE": "4"}]})",
         "remunerations[0]: a bonus falls in one month"},
        {"{" + person +
             R"(, "remunerations": [{"KUBUN": 1, "sYMD": "2005-06", "eYMD": "2005-06", "PRICE": 1, "TYPE": "4"},
                                                {"KUBUN": 1, "sYMD": "2005-06", "eYMD": "2005-06", "PRICE": 2, "TYPE": "4"}]})",
         "remunerations[1]: a second bonus for 2005-06"},
        {"{" + person + R"(, "settings": {"SIMAGE": 59}})",
         "settings.SIMAGE: 59 is outside 60 to 70"},
        {"{" + person + R"(, "settings": {"N55": 100}})", "settings.N55: unknown key"},
        {"{" + person + R"(, "spouse": {"SyurouKbn": 0}})", "spouse.SyurouKbn: unknown key"},
        {"{" + person + R"(, "dependants": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})",
         "dependants: at most 9 dependants are held"},
        {"{" + person + R"(, "dependants": [{"BIRTH": "1995-03-10"}, {"SYOGAI": 2}]})",
         "dependants[1].SYOGAI: must be true or false"},
        {"{" + person + R"(, "today": "2011-13-01"})", "today: must be a real date"},
        // Which of two values was meant cannot be told.
        {R"({"person": {"BIRTH": "1952-04-02"}, "person": {"BIRTH": "1960-01-15"}})",
         "person: is given twice"},
        {R"({"person": {"BIRTH": "1952-04-02", "BIRTH": "1960-01-15"}})",
         "person.BIRTH: is given twice"},
        {"{" + person +
             R"(, "periods": [{"sYMD": "1980-04", "eYMD": "1981-03", "TYPE": "1", "TYPE": "4"}]})",
         "periods[0].TYPE: is given twice"},
        // A number out of range is quoted as written.
        {"{" + person + R"(, "averages": {"KO_HYO": 2000000000000}})",
         "averages.KO_HYO: 2000000000000 is outside 0 to 9999999"},
        {"{" + person + R"(, "averages": {"KO_HYO": 18446744073709551615}})",
         "averages.KO_HYO: 18446744073709551615 is outside 0 to 9999999"},
        {"{" + person + R"(, "averages": {"KO_HYO": -5000000000}})",
         "averages.KO_HYO: -5000000000 is outside 0 to 9999999"},
        {"{" + person + R"(, "spouse": {"N60": 1e400}})", "not a JSON document"},
        {"{" + person + R"(} trailing)", "not a JSON document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // A return without a throw means the bad input was accepted. An exception of any type
            // other than CaseFileError escapes the loop and fails the test.
            ParseCaseFile(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const CaseFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Two cases share one buffer, and each is passed as a string_view with no terminator at its end.
// The parser must therefore stop at the view's size, not at a null byte.
TEST(CaseFileTest, CasesAreReadFromLinesOfOneBuffer) {
    const std::string lines =
        R"({"person": {"BIRTH": "1952-04-02"}})"
        "\n"
        R"({"person": {"BIRTH": "1960-01-15"}, "periods": [{"sYMD": "1980-04", "eYMD": "2010-03", "TYPE": "4"}]})";
    const size_t end = lines.find('\n');
    const std::string_view first(lines.data(), end);
    const std::string_view second = std::string_view(lines).substr(end + 1);
    EXPECT_EQ(ParseCaseFile(first).record.person.BIRTH, D("1952-04-02"));
    EXPECT_EQ(ParseCaseFile(second).record.person.BIRTH, D("1960-01-15"));
    // A view that stops inside a case is not a whole document.
    EXPECT_THROW(ParseCaseFile(first.substr(0, first.size() - 1)), CaseFileError);
}

// Four threads each parse their own text 300 times. Each thread writes only its own slot of wrong,
// and all threads are joined before the vector is read, so the counters need no locking.
TEST(CaseFileTest, ThreadsReadCasesAtTheSameTime) {
    const std::vector<std::string> births{"1952-04-02", "1960-01-15", "1948-11-30", "1975-07-07"};
    std::vector<int> wrong(births.size(), 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < births.size(); ++t) {
        // t is captured by value because the loop variable moves on. births and wrong are captured
        // by reference, which holds because every thread is joined while they still exist.
        threads.emplace_back([&, t] {
            const std::string text =
                R"({"person": {"BIRTH": ")" + births[t] +
                R"("}, "periods": [{"sYMD": "1990-04", "eYMD": "2000-03", "TYPE": "4"}]})";
            for (int i = 0; i < 300; ++i) {
                const T_CASE_REC rec = ParseCaseFile(text).record;
                // A run counts as wrong when the birth differs or the one explicit period is not
                // the only stored entry. Either would point to state leaking between parses.
                wrong[t] += rec.person.BIRTH != D(births[t]) || rec.StoredPeriods().size() != 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(births.size(), 0));
}

// A ten-million-byte NAME must be refused with its true size of 10000000 bytes. The short case
// after it must still parse.
TEST(CaseFileTest, AHugeTextIsRefusedByItsFieldAndTheNextCaseReads) {
    const std::string huge =
        R"({"person": {"BIRTH": "1952-04-02", "NAME": ")" + std::string(10'000'000, 'A') + R"("}})";
    try {
        ParseCaseFile(huge);
        ADD_FAILURE() << "accepted";
    } catch (const CaseFileError& e) {
        // Only the first 200 characters are printed, so a failure report does not repeat the huge
        // text.
        EXPECT_NE(std::string(e.what()).find(
                      "person.NAME: takes 10000000 bytes in Shift_JIS, at most 20 are stored"),
                  std::string::npos)
            << std::string(e.what()).substr(0, 200);
    }
    EXPECT_EQ(ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02"}})").record.person.BIRTH,
              D("1952-04-02"));
}

// Each bound named by the refusal cases is accepted at its edge: 9999999 for the amounts, 2733-03
// as a remuneration's last month, 0 and 20000 for ChinBef60, and 9998999 and 20000 for ChinAft60.
TEST(CaseFileTest, AmountsAtTheScreensLimitsAreTaken) {
    const CaseFile file = ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02"},
        "averages": {"KO_HYO": 9999999, "KY_HON_HYO_SOU_OLD": 9999999, "KO_MODEL": 9999999},
        "remunerations": [{"KUBUN": 0, "sYMD": "2733-01", "eYMD": "2733-03", "PRICE": 9999999, "TYPE": "4"}],
        "settings": {"ChinBef60": 0, "ChinAft60": 9998999}})");
    EXPECT_EQ(file.record.averages.KO_HYO, 9999999);
    EXPECT_EQ(file.record.Remunerations()[0].eYMD, M("2733-03"));
    // A given 0 is stored as 0, not replaced by the 500000 that an absent ChinBef60 gets.
    EXPECT_EQ(file.record.settings.ChinBef60, 0);
    EXPECT_EQ(ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02"}, "settings": {"ChinBef60": 20000,
        "ChinAft60": 20000}})")
                  .record.settings.ChinAft60,
              20000);
}

// Messages must stay valid UTF-8 even when the input is not. Each unreadable byte appears as a
// backslash-x escape with two upper-case hex digits.
TEST(CaseFileTest, MessagesAreValidUtf8WhateverBytesTheInputHolds) {
    struct Case {
        std::string json;
        std::string shown;  // how the offending byte appears in the message
    };
    const std::vector<Case> cases{
        {"{\"person\": \xff}", "\\xFF"},
        {"{\"person\": \xe3\x82\xa2}", "\\xE3"},  // the first byte of ア read alone
        {"{\"person\": {\"KANA\": \"\xef\xbd\xb1\x82\xa0\"}}", "\\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        try {
            ParseCaseFile(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const CaseFileError& e) {
            // The quoted byte is where reading stopped. That is the first byte of a value outside
            // any string, or the first byte inside a string that breaks UTF-8.
            EXPECT_TRUE(IsValidUtf8(e.what())) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.shown), std::string::npos) << e.what();
        }
    }
}

// RefuseDatesFromToday refuses a date on or after the given day. It names the allowed span, from
// 1926-04-01 to the day before.
TEST(CaseFileTest, DatesFromTodayOnAreRefusedWithTheDaysAllowed) {
    const auto person = [](const std::string& fields) {
        return ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02")" + fields + "}}").record;
    };
    struct Case {
        std::string name;
        T_CASE_REC rec;
        std::string today;
        std::string message;  // empty: accepted
    };
    // dependants[0] keeps its default BIRTH and passes. dependants[1] is born four days after the
    // 2011-10-01 day, so it is the one reported.
    T_CASE_REC child = person("");
    child.dependants = {T_JNJR95_REC{}, T_JNJR95_REC{}};
    child.dependants[1].BIRTH = D("2011-10-05");
    // Worked span: with today 1952-04-02 the last allowed day is 1952-04-01, so a birth on
    // 1952-04-02 is refused. With today 1940-01-01 the span ends 1939-12-31.
    const std::vector<Case> cases{
        {"born the day before today", person(""), "1952-04-03", ""},
        {"born today", person(""), "1952-04-02",
         "person.BIRTH: 1952-04-02 is outside 1926-04-01 to 1952-04-01, the days before today"},
        {"today before the birth", person(""), "1940-01-01",
         "person.BIRTH: 1952-04-02 is outside 1926-04-01 to 1939-12-31, the days before today"},
        {"spouse born after today", person(R"(, "HAIGUSYA": true, "HAI_BIRTH": "2011-10-02")"),
         "2011-10-01", "person.HAI_BIRTH: 2011-10-02 is outside 1926-04-01 to 2011-09-30"},
        {"married today", person(R"(, "HAIGUSYA": true, "MARIDE": "2011-10-01")"), "2011-10-01",
         "person.MARIDE: 2011-10-01 is outside 1926-04-01 to 2011-09-30"},
        {"a dependant born after today", child, "2011-10-01",
         "dependants[1].BIRTH: 2011-10-05 is outside 1926-04-01 to 2011-09-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // A return means accepted, so the case must expect no message; a throw must come from
            // a case that expects one.
            RefuseDatesFromToday(c.rec, D(c.today));
            EXPECT_EQ(c.message, "");
        } catch (const CaseFileError& e) {
            EXPECT_NE(c.message, "");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A record edited in memory can hold text that is not UTF-8. Writing refuses it with the field's
// key path, and the message stays valid UTF-8 even though the stored bytes are not.
TEST(CaseFileTest, AStoredTextThatIsNotUtf8IsReportedWithItsField) {
    T_CASE_REC rec = ParseCaseFile(R"({"person": {"BIRTH": "1952-04-02"}})").record;
    rec.contact.ADRESS = "\x93\x8c\x8b\x9e";  // 東京 in Shift_JIS
    try {
        WriteCaseFile(rec);
        ADD_FAILURE() << "written";
    } catch (const CaseFileError& e) {
        EXPECT_TRUE(IsValidUtf8(e.what())) << e.what();
        EXPECT_NE(std::string(e.what()).find("contact.ADRESS: the stored text is not valid UTF-8"),
                  std::string::npos)
            << e.what();
    }
}

// Given the path of an existing folder, ReadCaseFile must refuse with a message saying it is a
// folder.
TEST(CaseFileTest, AFolderIsNotReadAsACaseFile) {
    const test::TempFolder dir;
    try {
        ReadCaseFile(dir.path());
        ADD_FAILURE() << "read";
    } catch (const CaseFileError& e) {
        EXPECT_NE(std::string(e.what()).find("is a folder, not a case file"), std::string::npos)
            << e.what();
    }
}

// A TYPE "20" entry in the file is dropped on reading. Born 1950-04-02, the stored 1975-04 to
// 2010-03 period leaves 1970-04 to 1975-03 uncovered, so a gap is rebuilt over the same months.
// Periods shows two entries while StoredPeriods holds one.
TEST(CaseFileTest, GapEntriesInTheFileAreRebuiltNotRead) {
    const CaseFile file = ParseCaseFile(R"({"person": {"BIRTH": "1950-04-02"},
        "periods": [{"sYMD": "1970-04", "eYMD": "1975-03", "TYPE": "20"},
                    {"sYMD": "1975-04", "eYMD": "2010-03", "TYPE": "4", "BIKOU": "1"}]})");
    ASSERT_EQ(file.record.Periods().size(), 2u);
    EXPECT_EQ(file.record.Periods()[0].sYMD, M("1970-04"));
    EXPECT_EQ(file.record.StoredPeriods().size(), 1u);
}

}  // namespace
}  // namespace vernoa
