/*
 * Tests the client-data rules in `ClientDataRules` with case tables and single scenarios. The
 * rules covered are: deriving spouse periods from the spouse's career, refusing picked dates,
 * copying a case and handing it back, the checks made on leaving, derived ages and figures,
 * dependant lines, spouse linking, and the name, kana and postal helpers. Several tests copy a
 * stored case into a `ClientData` with `ClientDataOf`, change only that copy, and then look at the
 * case before and after `HandBack`. Every date is measured against the fixed `kToday`, so ages and
 * future-date refusals never depend on the clock.
 */
#include "ui/main/ClientDataRules.h"

#include <gtest/gtest.h>

#include "core/Calendar.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::D;
using test::M;

// The fixed today that all expectations here are worked from. It is month 1342 (111 × 12 + 10),
// and it falls on the Saturday shown in the today mark checked below.
const Date kToday{2011, 10, 1};

// Builds a period record from "YYYY-MM" bounds. The first field repeats the end month, the same
// layout `Months` uses, so an `Entry` and a `Months` record with the same bounds compare equal.
T_JNJR03_REC Entry(const std::string& from, const std::string& to, const std::string& type,
                   const std::string& bikou) {
    return {M(to), M(from), M(to), type, bikou};
}

// Same record as `Entry` but takes month numbers, which suits derived periods whose bounds the
// comments give as numbers. For example, `Months(906, 1035, "10", "9")` runs from 1975/6 (75 × 12
// + 6) to 1986/3.
T_JNJR03_REC Months(int first, int last, const std::string& type, const std::string& bikou) {
    return {last, first, last, type, bikou};
}

// A client born on 1950/4/2: age-reckoning month 1950/4 = 604, age-60 month 604 + 720 = 1324
// (2010/4), so the last month a derived period may take is 1323 (2010/3).
constexpr int kAge60Month = 1324;

// Derived spouse periods in these cases carry type "10" up to 1986/3 (1035) and type "2" from
// 1986/4 (1036), always with remark "9". They never start before 1961/4 (736) and never go past
// kAge60Month − 1.
TEST(ClientDataRulesTest, DeriveSpousePeriods) {
    // The expected list is the client's whole period list after derivation, not just the new
    // entries. So it checks which of the client's own entries are kept and in what order they sit
    // around the derived ones.
    struct Case {
        const char* name;
        std::vector<T_JNJR03_REC> client;
        std::vector<T_JNJR03_REC> spouse;
        std::string marriage;  // "YYYY-MM", empty for none
        std::vector<T_JNJR03_REC> expected;
    };
    // A single type "4" period from 1970/4 to 2015/3 that covers every marriage month used with
    // it. The derived periods are then bounded only by the marriage month, the April 1986 split
    // and month 1323.
    const std::vector<T_JNJR03_REC> spouseWholeCareer{Entry("1970-04", "2015-03", "4", "1")};
    // In these cases, spouse periods of types 4, 5 and 7 give derived periods and types 1 and 3 do
    // not. Derived months never overlap the client's own periods: they start the month after one
    // ends (939 → 940) and resume after one cuts through them (1084..1107 left out).
    const Case cases[] = {
        // Married 1975/6 (906): dependent spouse 906..1035 (1986/3), category 3 from 1036 (1986/4)
        // to 1323, the month before the client's age-60 month.
        {"from the marriage month, split at April 1986",
         {},
         spouseWholeCareer,
         "1975-06",
         {Months(906, 1035, "10", "9"), Months(1036, 1323, "2", "9")}},
        {"married after March 1986: category 3 only",
         {},
         spouseWholeCareer,
         "1990-05",
         {Months(1085, 1323, "2", "9")}},
        {"married in March 1986: one dependent-spouse month",
         {},
         spouseWholeCareer,
         "1986-03",
         {Months(1035, 1035, "10", "9"), Months(1036, 1323, "2", "9")}},
        // Spouse employed 1965/4 (784) to 1980/3 (963), married 1970/1 (841).
        {"a spouse period ending before April 1986",
         {},
         {Entry("1965-04", "1980-03", "4", "1")},
         "1970-01",
         {Months(841, 963, "10", "9")}},
        // Mutual aid 1950/4 (604) to 1970/3 (843), married 1955/5 (665): not before 1961/4 (736).
        {"nothing before April 1961",
         {},
         {Entry("1950-04", "1970-03", "7", "1")},
         "1955-05",
         {Months(736, 843, "10", "9")}},
        // The client's own period 1970/4 (844) to 1978/3 (939); the spouse's starts 1978/3 and
        // ends 1990/3 (1083); married 1977/10 (934).
        {"a spouse period starting in the client's last month starts the month after",
         {Entry("1970-04", "1978-03", "4", "1")},
         {Entry("1978-03", "1990-03", "4", "1")},
         "1977-10",
         {Entry("1970-04", "1978-03", "4", "1"), Months(940, 1035, "10", "9"),
          Months(1036, 1083, "2", "9")}},
        // Spouse 1988/4 (1060) to 1998/3 (1179); the client's national pension 1990/4 (1084) to
        // 1992/3 (1107); married 1987/1.
        {"the client's own period cuts the spouse period in two",
         {Entry("1990-04", "1992-03", "1", "1")},
         {Entry("1988-04", "1998-03", "5", "1")},
         "1987-01",
         {Months(1060, 1083, "2", "9"), Entry("1990-04", "1992-03", "1", "1"),
          Months(1108, 1179, "2", "9")}},
        {"periods the spouse was not employed give nothing",
         {},
         {Entry("1980-04", "1990-03", "1", "1"), Entry("1990-04", "1995-03", "3", "1")},
         "1975-06",
         {}},
        {"a spouse period that ended before the marriage gives nothing",
         {},
         {Entry("1960-04", "1970-03", "4", "1")},
         "1975-06",
         {}},
        {"old derived periods and gap entries go; a spouse without periods adds none",
         {Entry("1970-04", "1975-03", "4", "1"), Months(1050, 1100, "2", "9"),
          Months(1101, 1323, "20", "")},
         {},
         "1975-06",
         {Entry("1970-04", "1975-03", "4", "1")}},
        {"without a marriage date none are made",
         {Months(1050, 1100, "10", "9")},
         spouseWholeCareer,
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty marriage string is passed as 0. In the last case this yields no derived
        // periods, and the old derived entry the client had is removed anyway.
        const int marriage = c.marriage.empty() ? 0 : M(c.marriage);
        // Every case passes the same age-60 month, so no derived period can reach 1324.
        EXPECT_EQ(DeriveSpousePeriods(c.client, c.spouse, marriage, kAge60Month), c.expected);
    }
}

// Unlike `DeriveSpousePeriods`, the rederiving call takes no months as arguments. Both the age-60
// limit and the marriage month must come from the copy's own `BIRTH` and `MARIDE`.
TEST(ClientDataRulesTest, RederivingUsesTheCopysMarriageAndBirthDates) {
    ClientData data;
    data.person.BIRTH = D("1950-04-01");  // born on the 1st: age-60 month 1323, last 1322
    data.person.MARIDE = D("1990-05-20");
    // The marriage month 1990/5 is 1085, which is after 1986/3, so only a type "2" period is made.
    // It ends at 1322 because of the earlier age-60 month.
    RederiveSpousePeriods(data, {Entry("1970-04", "2015-03", "4", "1")});
    EXPECT_EQ(data.periods, (std::vector<T_JNJR03_REC>{Months(1085, 1322, "2", "9")}));
    // The copy itself records that it was edited.
    EXPECT_TRUE(data.edited);
}

TEST(ClientDataRulesTest, PickedDates) {
    struct Case {
        const char* name;
        Date picked;
        DateLimit limit;
        std::string refusal;
    };
    // The refusal for dates up to 1926/3/31. Both limits refuse it, and 1926/4/1 is the first date
    // accepted.
    const std::string oldLaw =
        "大正15年3月31日(1926/03/31)以前の年月日(生年月日等)は、\r\n旧法のため対応していません。";
    // `OldLaw` applies only the old-law bound, so a date after today is accepted.
    // `OldLawAndFuture` also refuses today itself, not just later days; yesterday is the last date
    // it accepts.
    const Case cases[] = {
        {"1926/3/31 is old law", {1926, 3, 31}, DateLimit::OldLaw, oldLaw},
        {"1926/4/1 is taken", {1926, 4, 1}, DateLimit::OldLawAndFuture, ""},
        {"today is refused for a birth", kToday, DateLimit::OldLawAndFuture,
         "本日より未来日の入力はできません。"},
        {"tomorrow likewise",
         {2011, 10, 2},
         DateLimit::OldLawAndFuture,
         "本日より未来日の入力はできません。"},
        {"yesterday is taken", {2011, 9, 30}, DateLimit::OldLawAndFuture, ""},
        {"an Okinawa date may lie after today", {2012, 3, 31}, DateLimit::OldLaw, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty refusal means the date is taken.
        EXPECT_EQ(PickedDateRefusal(c.picked, kToday, c.limit), c.refusal);
    }
}

// A stored case with periods, remunerations, averages and both pattern labels.
T_CASE_REC CaseWithRecords() {
    // Born 1950/4/2, with one entered type "4" period from 1970/4 to 1980/3 (844..963).
    T_CASE_REC rec = test::CaseBuilder()
                         .Born("1950-04-02")
                         .Female()
                         .RetiresAtFiscalYearEnd()
                         .Period("1970-04", "1980-03", "4")
                         .Build();
    // One remuneration row whose months 844 and 963 match the period. Later tests count it to see
    // whether a wipe reached the case.
    rec.AddRemuneration({963, 0, 844, 963, 0, 200000, "4", ""});
    // The averages are all nonzero so that zeroing them after `HandBack` can be seen.
    rec.averages.KO_HYO = 250000;
    rec.averages.KY_HON_HYO_SOU_OLD = 310000;
    rec.averages.KO_MODEL = 280000;
    rec.averages.KO_MODEL_TYPE = 2;
    // Both pattern labels are set so that clearing them to "" can be seen.
    rec.koPatternLabel = PatternLabel(2, {2011, 9, 5});
    rec.kyPatternLabel = PatternLabel(1, {2011, 9, 5});
    // Starts the case unmodified. The hand-back tests depend on `IsModified` being false before
    // `HandBack`.
    rec.MarkLoaded();
    return rec;
}

TEST(ClientDataRulesTest, ChangingTheBirthDateAsksOnlyWithEnteredRecords) {
    // With the same birth date nothing is asked. With a different date it asks, because the case
    // has entered records.
    const ClientData data = ClientDataOf(CaseWithRecords());
    EXPECT_FALSE(BirthChangeAsks(data, D("1950-04-02")));  // the same date again
    EXPECT_TRUE(BirthChangeAsks(data, D("1950-04-03")));
    // A case built with only a birth date holds only gap entries, so changing its birth date asks
    // nothing.
    ClientData onlyGaps = ClientDataOf(test::CaseBuilder().Born("1950-04-02").Build());
    EXPECT_FALSE(BirthChangeAsks(onlyGaps, D("1950-04-03")));
}

TEST(ClientDataRulesTest, TheCaseChangesOnlyWhenTheCopyIsHandedBack) {
    T_CASE_REC rec = CaseWithRecords();
    ClientData data = ClientDataOf(rec);
    data.person.NAME = "佐藤 花子";
    data.person.BIRTH = D("1951-07-10");
    // Everything up to here changes only the copy. Name, birth date and the wipe of entered
    // records all stay out of `rec` until `HandBack`.
    WipeEnteredRecords(data, true);
    // The case still holds the old birth date and its one remuneration, and is not marked
    // modified.
    EXPECT_EQ(rec.person.BIRTH, D("1950-04-02"));
    EXPECT_EQ(rec.Remunerations().size(), 1u);
    EXPECT_FALSE(rec.IsModified());

    // Only now do the copy's name, birth date and wiped records reach the case, and the case
    // becomes modified.
    HandBack(data, rec);
    EXPECT_EQ(rec.person.NAME, "佐藤 花子");
    EXPECT_TRUE(rec.IsModified());
    EXPECT_TRUE(rec.Remunerations().empty());
    EXPECT_EQ(rec.averages.KO_HYO, 0);
    EXPECT_EQ(rec.averages.KY_HON_HYO_SOU_OLD, 0);
    EXPECT_EQ(rec.averages.KO_MODEL, 0);
    EXPECT_EQ(rec.koPatternLabel, "");
    EXPECT_EQ(rec.kyPatternLabel, "");
    // Wiping with true also resets `KYOSAI_TEINEN_FlG` to `NotAsked`. The test below shows that
    // false keeps the timing.
    EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, KyosaiTeinen::NotAsked);
    // Born 1951/7/10 (619): one gap entry from the age-20 month 1971/7 (859) to 2011/6 (1338),
    // the month before the age-60 month.
    EXPECT_EQ(rec.Periods(), (std::vector<T_JNJR03_REC>{Months(859, 1338, "20", "")}));
}

TEST(ClientDataRulesTest, ClearingTheBirthDateKeepsTheRetirementTiming) {
    T_CASE_REC rec = CaseWithRecords();
    ClientData data = ClientDataOf(rec);
    // With false, the retirement timing set by `RetiresAtFiscalYearEnd` survives the wipe, while
    // the remunerations are still emptied.
    WipeEnteredRecords(data, false);
    HandBack(data, rec);
    EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, KyosaiTeinen::FiscalYearEnd);
    EXPECT_TRUE(rec.Remunerations().empty());
}

TEST(ClientDataRulesTest, AnUneditedCopyLeavesTheCaseUnmodified) {
    T_CASE_REC rec = CaseWithRecords();
    // Handing back a copy that was never changed leaves the case unmodified, with its remuneration
    // and averages as they were.
    HandBack(ClientDataOf(rec), rec);
    EXPECT_FALSE(rec.IsModified());
    EXPECT_EQ(rec.Remunerations().size(), 1u);
    EXPECT_EQ(rec.averages.KO_HYO, 250000);
}

// Every case starts from a copy that has only a birth date, then applies its change.
// `CheckBeforeLeaving` reports one failure: its message, the field to go to, and a line number
// that is −1 unless a dependant line is at fault.
TEST(ClientDataRulesTest, ChecksBeforeLeaving) {
    struct Case {
        const char* name;
        std::function<void(ClientData&)> change;
        std::string message;
        ClientField field;
        int line;
    };
    const Case cases[] = {
        {"no birth date", [](ClientData& d) { d.person.BIRTH = {}; }, "生年月日は必須入力です。",
         ClientField::BirthDate, -1},
        {"a spouse without a birth date",
         [](ClientData& d) {
             d.person.HAIGUSYA = true;
             d.person.MARIDE = D("1975-06-01");
         },
         "配偶者情報は必須入力です。", ClientField::SpouseBirthDate, -1},
        {"a spouse without a marriage date",
         [](ClientData& d) {
             d.person.HAIGUSYA = true;
             d.person.HAI_BIRTH = D("1948-01-05");
         },
         "配偶者情報は必須入力です。", ClientField::MarriageDate, -1},
        {"the second dependant without a birth date",
         [](ClientData& d) {
             SetDependantCount(d, 3);
             d.dependants[0].BIRTH = D("1980-05-05");
             d.dependants[2].BIRTH = D("1984-05-05");
         },
         "扶養者がいる場合は、その生年月日は必須入力です。", ClientField::DependantLine, 1},
        {"Okinawa without its end",
         [](ClientData& d) {
             d.person.OKINAWA = true;
             d.person.S_OKINAWA = D("1960-01-01");
         },
         "沖縄居住年期間を入力して下さい。", ClientField::OkinawaTo, -1},
        {"Okinawa without its start",
         [](ClientData& d) {
             d.person.OKINAWA = true;
             d.person.E_OKINAWA = D("1960-01-01");
         },
         "沖縄居住年期間を入力して下さい。", ClientField::OkinawaFrom, -1},
        {"Okinawa ending earlier in the same month",
         [](ClientData& d) {
             // The start and end fall in the same month, yet an end one day earlier is still
             // refused, so the dates are compared by day.
             d.person.OKINAWA = true;
             d.person.S_OKINAWA = D("1960-01-20");
             d.person.E_OKINAWA = D("1960-01-19");
         },
         "沖縄居住期間が不正です。", ClientField::OkinawaFrom, -1},
        {"the birth date is asked for first",
         [](ClientData& d) {
             // Birth date, spouse and dependant are all missing here, and only the birth-date
             // message is given.
             d.person.BIRTH = {};
             d.person.HAIGUSYA = true;
             SetDependantCount(d, 1);
         },
         "生年月日は必須入力です。", ClientField::BirthDate, -1},
        {"everything entered", [](ClientData& d) { d.person.OKINAWA = false; }, "",
         ClientField::None, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so no change carries over to the next case.
        ClientData data;
        data.person.BIRTH = D("1950-04-02");
        c.change(data);
        const ClientCheck check = CheckBeforeLeaving(data);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.line, c.line);
    }
}

TEST(ClientDataRulesTest, WrongOkinawaDatesAreClearedOnLeaving) {
    ClientData data;
    data.person.BIRTH = D("1950-04-02");
    data.person.OKINAWA = true;
    data.person.S_OKINAWA = D("1965-03-01");
    data.person.E_OKINAWA = D("1960-03-01");
    // Besides reporting the error, the check empties both Okinawa dates when the end lies before
    // the start.
    CheckBeforeLeaving(data);
    EXPECT_TRUE(data.person.S_OKINAWA.empty());
    EXPECT_TRUE(data.person.E_OKINAWA.empty());
    // The field named in such a refusal belongs to the `OkinawaDisability` tab, so the page can
    // switch to it.
    EXPECT_EQ(TabOf(ClientField::OkinawaFrom), ClientTab::OkinawaDisability);
}

TEST(ClientDataRulesTest, FiguresDerivedOnLeaving) {
    ClientData data;
    data.person.BIRTH = D("1950-04-02");
    data.person.HAIGUSYA = true;
    data.person.HAI_BIRTH = D("1952-10-02");
    // This flag is expected to come back as `noSupplement`.
    data.person.KyoseiKakyuNoFlg = true;
    SetDependantCount(data, 2);
    // The figures depend only on the copy and the given today.
    const ClientFigures f = ClientFiguresOf(data, kToday);
    EXPECT_TRUE(f.noSupplement);
    EXPECT_EQ(f.familyCount, 3);    // two dependants and the spouse
    EXPECT_EQ(f.todayMonth, 1342);  // 2011/10: 111 * 12 + 10
    // From 1950/4/2 to 2011/10/1 is 61 years and 5 whole months (the 6th month would end on 10/2),
    // which gives the age text below.
    EXPECT_EQ(f.age, 61);
    EXPECT_EQ(f.ageText, "61歳 5ヶ月");
    EXPECT_EQ(f.spouseAge, 58);  // 59 only on 2011/10/2
    // Age-reckoning month 604: + 240, 420, 480, 720, 780, 840.
    EXPECT_EQ(f.age20Month, 844);
    EXPECT_EQ(f.age35Month, 1024);
    EXPECT_EQ(f.age40Month, 1084);
    EXPECT_EQ(f.age60Month, 1324);
    EXPECT_EQ(f.age65Month, 1384);
    EXPECT_EQ(f.age70Month, 1444);
    EXPECT_EQ(f.todayMark, "▲本日：平成 23年 10月 1日(土)");

    // Born on the 1st, the age-reckoning month is 1950/3 (603), so the age-60 month is 603 + 720 =
    // 1323.
    data.person.BIRTH = D("1950-04-01");  // born on the 1st: every age a month earlier
    // Without a spouse, the spouse age is 0 and the family count is the two dependants.
    data.person.HAIGUSYA = false;
    const ClientFigures first = ClientFiguresOf(data, kToday);
    EXPECT_EQ(first.age60Month, 1323);
    EXPECT_EQ(first.spouseAge, 0);
    EXPECT_EQ(first.familyCount, 2);
}

TEST(ClientDataRulesTest, DependantLinesAndQuestions) {
    ClientData data;
    SetDependantCount(data, 3);
    data.dependants[0].BIRTH = D("2003-04-01");
    data.dependants[1].BIRTH = D("1999-12-25");
    // A line holds the number, two spaces, the era date and the age at today. For example,
    // 2003/4/1 to 2011/10/1 is 8 years 6 months, and 1999/12/25 to 2011/10/1 is 11 years 9 months.
    EXPECT_EQ(DependantLine(data.dependants[0], 1, kToday), "1  平成15年04月01日(8歳 6ヶ月)");
    EXPECT_EQ(DependantLine(data.dependants[1], 2, kToday), "2  平成11年12月25日(11歳 9ヶ月)");
    // A dependant without a birth date shows only its number.
    EXPECT_EQ(DependantLine(data.dependants[2], 3, kToday), "3");

    // A question is asked only when lowering the count would drop a line that has a date. Going to
    // 2 drops the undated third line; going to 1 drops the dated second.
    EXPECT_EQ(DependantsDownQuestion(data, 2), "");  // the third line has no date
    EXPECT_EQ(DependantsDownQuestion(data, 1),
              "扶養者数を 2人から 1人に変更すると、\r\n2人目の扶養者の生年月日が消去されます。"
              "\r\nよろしいですか？");
    EXPECT_EQ(DependantEraseQuestion(1),
              "1人目の扶養者の生年月日を消去します。\r\nよろしいですか？");

    data.dependants[1].SYOGAI = true;
    RemoveDependant(data, 0);
    ASSERT_EQ(data.dependants.size(), 2u);
    EXPECT_EQ(data.person.FUYOU, 2);
    EXPECT_EQ(data.dependants[0].CHILD_NO, 1);
    EXPECT_EQ(data.dependants[0].BIRTH, D("1999-12-25"));
    EXPECT_TRUE(data.dependants[0].SYOGAI);
    EXPECT_EQ(data.dependants[1].CHILD_NO, 2);
}

TEST(ClientDataRulesTest, SettingAStoredCaseAsSpouse) {
    struct Case {
        const char* name;
        int linked;    // the open case's spouse case
        int selected;  // rows selected
        SpouseCandidate candidate;
        std::string refusal;
    };
    const std::string candidateHasSpouse =
        "ｾｯﾄしようとするこのﾃﾞｰﾀには配偶者が設定されています。配偶者を「なし」に変更してから、"
        "再ｾｯﾄして下さい。";
    // In this table the refusals come in order. An existing link outranks several selected rows,
    // and choosing the open case itself outranks same sex. A candidate linked elsewhere is
    // refused, but one whose link points back at the open case is accepted.
    const Case cases[] = {
        {"a spouse is already linked",
         7,
         2,
         {8, false, 0},
         "既に配偶者がｾｯﾄされています。配偶者を「なし」に変更してから、再ｾｯﾄして下さい。"},
        {"several rows", 0, 2, {8, false, 0}, "複数ﾃﾞｰﾀを配偶者にｾｯﾄすることはできません。"},
        {"the open case itself",
         0,
         1,
         {5, true, 0},
         "現在処理中のﾃﾞｰﾀ（自分自身）を配偶者にｾｯﾄすることはできません。"},
        {"another man", 0, 1, {8, true, 0}, "同性はｾｯﾄできません。女性を選択して下さい。"},
        {"a woman with a spouse of her own", 0, 1, {8, false, 9}, candidateHasSpouse},
        {"the previous spouse, still pointing here", 0, 1, {6, false, 5}, ""},
        {"a woman without a spouse", 0, 1, {8, false, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientData data;
        // The open case is record 5 with `SEX` set, and its previous spouse is record 6, which
        // matches the accepted candidate.
        data.person.REC_NO = 5;
        data.person.SEX = true;
        data.person.HAI_RECNO = c.linked;
        data.previousSpouseRecNo = 6;
        EXPECT_EQ(SpouseLinkRefusal(data, c.selected, c.candidate), c.refusal);
    }
    // A default copy gets the same-sex refusal for the same candidate, with the wording that asks
    // for the other sex.
    ClientData woman;
    EXPECT_EQ(SpouseLinkRefusal(woman, 1, {8, false, 0}),
              "同性はｾｯﾄできません。男性を選択して下さい。");
}

TEST(ClientDataRulesTest, LinkingAndClearingTheSpouse) {
    ClientData data;
    data.person.SEX = true;
    // One entered period and one derived type "2" / remark "9" period, so that clearing the spouse
    // can be seen to drop only the derived one.
    data.periods = {Entry("1970-04", "1975-03", "4", "1"), Months(1050, 1100, "2", "9")};
    T_JNJR99_REC wife;
    wife.REC_NO = 12;
    wife.NAME = "佐藤 花子";
    wife.KANA = "ｻﾄｳ ﾊﾅｺ";
    wife.BIRTH = D("1952-10-02");
    wife.MARIDE = D("1975-06-01");
    PartnerFigures figures;
    figures.present = true;
    figures.FURIAGE = 65;
    // Linking copies the record number, birth date, marriage date, kana and partner figures into
    // the copy. While a spouse is set, the sex cannot be changed.
    LinkSpouse(data, wife, figures);
    EXPECT_TRUE(data.person.HAIGUSYA);
    EXPECT_EQ(data.person.HAI_RECNO, 12);
    EXPECT_EQ(data.person.HAI_BIRTH, D("1952-10-02"));
    EXPECT_EQ(data.person.MARIDE, D("1975-06-01"));
    EXPECT_EQ(data.spouseKana, "ｻﾄｳ ﾊﾅｺ");
    EXPECT_EQ(data.partner.FURIAGE, 65);
    EXPECT_EQ(SexChangeRefusal(data), "配偶者が設定されている場合、性別は変更できません。");

    // Clearing empties all of those, puts the partner's first `N` back to −1.0, and removes the
    // derived period while keeping the entered one.
    ClearSpouse(data);
    EXPECT_FALSE(data.person.HAIGUSYA);
    EXPECT_EQ(data.person.HAI_RECNO, 0);
    EXPECT_TRUE(data.person.HAI_BIRTH.empty());
    EXPECT_TRUE(data.person.MARIDE.empty());
    EXPECT_EQ(data.spouseName, "");
    EXPECT_FALSE(data.partner.present);
    EXPECT_EQ(data.partner.N[0], -1.0);
    EXPECT_EQ(data.periods, (std::vector<T_JNJR03_REC>{Entry("1970-04", "1975-03", "4", "1")}));
    EXPECT_EQ(SexChangeRefusal(data), "");
}

TEST(ClientDataRulesTest, SpouseNameDialog) {
    struct Case {
        const char* text;
        const char* family;
    };
    const Case cases[] = {
        {"佐藤　一郎", "佐藤　"},
        {"佐藤 一郎", "佐藤 "},
        {"ｻﾄｳ ｲﾁﾛｳ", "ｻﾄｳ "},
        {"佐藤 一郎　二世", "佐藤 一郎　"},  // the full-width space counts first
        {"佐藤", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // `FamilyNamePart` keeps the text up to and including the first separator. A full-width
        // space is looked for before a half-width one, and text without any space gives "".
        EXPECT_EQ(FamilyNamePart(c.text), c.family);
    }
    ClientData data;
    data.person.NAME = "佐藤　一郎";
    data.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
    // With no spouse name yet, the defaults are the family parts of the client's own name and
    // kana. Once a spouse name is set, it is used instead.
    EXPECT_EQ(SpouseNameDefaults(data).name, "佐藤　");
    EXPECT_EQ(SpouseNameDefaults(data).kana, "ｻﾄｳ ");
    data.spouseName = "佐藤 花子";
    data.spouseKana = "ｻﾄｳ ﾊﾅｺ";
    EXPECT_EQ(SpouseNameDefaults(data).name, "佐藤 花子");

    const std::string required = "配偶者名を入力する場合は、「氏名」及び「ﾌﾘｶﾞﾅ」は必須入力です。";
    // Both name and kana are required. The field points at the empty one, and the name is checked
    // first.
    EXPECT_EQ(SpouseNamesRefusal({"", "ｻﾄｳ"}).message, required);
    EXPECT_EQ(SpouseNamesRefusal({"", "ｻﾄｳ"}).field, ClientField::Name);
    EXPECT_EQ(SpouseNamesRefusal({"佐藤", ""}).field, ClientField::Kana);
    EXPECT_TRUE(SpouseNamesRefusal({"佐藤", "ｻﾄｳ"}).accepted());
}

TEST(ClientDataRulesTest, KanaReadings) {
    struct Case {
        const char* text;
        const char* kana;
    };
    const Case cases[] = {
        {"さとう", "ｻﾄｳ"},
        {"ガッコウ", "ｶﾞｯｺｳ"},
        {"ぱぴぷぺぽ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
        {"ヴぁー", "ｳﾞｧｰ"},
        {"ゐゑゎヵヶを", "ｲｴﾜｶｹｦ"},
        {"やまだ　たろう", "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {"ｻﾄｳ ｲﾁﾛｳ", "ｻﾄｳ ｲﾁﾛｳ"},
        {"佐藤", ""},
        {"sato", ""},
        {"さとう1", ""},
        {"・", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Hiragana and katakana become half-width katakana, with voiced marks as separate
        // characters and small or old kana mapped to full forms. A full-width space becomes a
        // half-width one. Any character outside kana, such as kanji, Latin letters, digits or ・,
        // makes the whole result "".
        EXPECT_EQ(HalfWidthKana(c.text), c.kana);
    }
    // The reading is appended to the kana already entered, cut so the result stays within 15
    // characters. When the name already fills its 20 bytes, nothing is appended.
    EXPECT_EQ(KanaWithReading("", "", "ｻﾄｳ"), "ｻﾄｳ");
    EXPECT_EQ(KanaWithReading("ｻﾄｳ ", "佐藤　", "ｲﾁﾛｳ"), "ｻﾄｳ ｲﾁﾛｳ");
    EXPECT_EQ(KanaWithReading("ｱｲｳｴｵｶｷｸｹｺｻｼ", "阿", "ｽｾｿﾀ"), "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ");  // 15 characters
    EXPECT_EQ(KanaWithReading("ｱ", "一二三四五六七八九十", "ｲ"), "ｱ");  // the name has its 20 bytes
}

TEST(ClientDataRulesTest, PostalCodes) {
    // A lookup is wanted for a nonempty code that differs from the previous one, or whose address
    // is empty. An empty code never triggers one.
    EXPECT_TRUE(PostalLookupWanted("100-0001", "", "東京都千代田区千代田"));
    EXPECT_FALSE(PostalLookupWanted("100-0001", "100-0001", "東京都千代田区千代田"));
    EXPECT_TRUE(PostalLookupWanted("100-0001", "100-0001", ""));
    EXPECT_FALSE(PostalLookupWanted("", "100-0001", ""));
}

}  // namespace
}  // namespace vernoa
