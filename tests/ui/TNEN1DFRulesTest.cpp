/*
 * Exercises the period dialog's entry rules as plain functions, with no widgets involved. The
 * tables cover the check of one entered month, the check of a whole registration, the late start
 * of half and quarter payment classes, months taken from dates and ages, and the retirement-timing
 * question. They also cover the round trip between stored periods and entries, and the way
 * RegisterPeriod rewrites a case. Months count as (year - 1900) * 12 + month, so 1973-04 is 880,
 * and 0 marks a month not yet entered. Each table row runs under SCOPED_TRACE, so a failure names
 * its row.
 */
#include "ui/entry/TNEN1DFRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"
#include "ui/entry/TNEN1DFTexts.h"

namespace vernoa {

// Readable failures.
void PrintTo(const EntryRefusal& r, std::ostream* os) {
    *os << "{\"" << r.message << "\", field " << static_cast<int>(r.focus) << ", clear "
        << r.clearFirst << r.clearLast << "}";
}
// These overloads sit in the same namespace as the printed types, so gtest finds them by
// argument-dependent lookup and uses them in EXPECT_EQ failure output.
void PrintTo(const ClassStart& c, std::ostream* os) {
    *os << "{" << c.first << ", \"" << c.message << "\", refused " << c.refused << "}";
}
void PrintTo(const PickedMonth& p, std::ostream* os) {
    *os << "{" << p.month << ", \"" << p.refusal << "\"}";
}

namespace {

using namespace tnen1df;
using test::CaseBuilder;
using test::D;

// Born 1950-04-02: age-reckoning month (50 * 12 + 4) = 604, age 20 in 844 (1970-04), age 60 in
// 1324 (2010-04). Employees' pension 1973-04 (880) to 1980-03 (963), category 1 paid 1980-04
// (964) to 1985-03 (1023); gap entries fill 844-879 and 1024-1323.
constexpr int kAge60 = 1324;

// The scheme "4" and scheme "1" periods sit back to back, so 963 and 964 are both occupied, and
// 1024 is the first month after them.
T_CASE_REC Client() {
    return CaseBuilder()
        .Born("1950-04-02")
        .Period("1973-04", "1980-03", "4")
        .Period("1980-04", "1985-03", "1")
        .Build();
}

const EntryField First = EntryField::FirstMonth;
const EntryField Last = EntryField::LastMonth;

// CheckEnteredMonth refuses only the field that just changed, focusing it and clearing it alone. A
// 0 in the other month skips the range check, which is why {1026, 0} passes. Months inside gap
// entries (1026, 870) are accepted, so gap entries do not count as occupied. A month equal to a
// period's bound (963) does count.
TEST(TNEN1DFRulesTest, MonthJustEntered) {
    struct Case {
        const char* name;
        PeriodEntry entry;
        EntryField changed;
        EntryCheck expected;
    };
    const std::vector<Case> cases{
        {"first month at age 60",
         {kAge60, 0},
         First,
         EntryRefusal{kAfterSixty, First, true, false}},
        {"last month at age 60", {0, kAge60}, Last, EntryRefusal{kAfterSixty, Last, false, true}},
        {"last month just before age 60", {0, 1323}, Last, std::nullopt},
        {"first month inside a period (1975-01)",
         {901, 0},
         First,
         EntryRefusal{kOverlap, First, true, false}},
        {"first month on a period's last month",
         {963, 0},
         First,
         EntryRefusal{kOverlap, First, true, false}},
        {"first month in a gap (1985-06)", {1026, 0}, First, std::nullopt},
        {"last month before the first",
         {1081, 1068},
         Last,
         EntryRefusal{kBadRange, Last, false, true}},
        {"first month after the last",
         {1081, 1068},
         First,
         EntryRefusal{kBadRange, First, true, false}},
        // 1969-01 lies before age 20; the gap entry 844-879 between it and the periods
        // does not hide them.
        {"range from before age 20 around both periods",
         {829, 1026},
         Last,
         EntryRefusal{kOverlap, Last, false, true}},
        {"range from before age 20 ending in the gap", {829, 870}, Last, std::nullopt},
        {"range inside the later gap", {1026, 1081}, Last, std::nullopt},
    };
    const T_CASE_REC rec = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckEnteredMonth(rec.Periods(), kAge60, c.entry, c.changed), c.expected);
    }
}

// CheckRegistration returns its first refusal. Missing fields come first, in the order first
// month, last month, scheme, then class, which scheme 4 needs and student scheme 13 does not. When
// both months are at age 60, only the first is refused. A range enclosing the periods focuses the
// first month and clears both, unlike the single-field check above, which clears only the changed
// field.
TEST(TNEN1DFRulesTest, RegistrationChecksInOrder) {
    struct Case {
        const char* name;
        PeriodEntry entry;
        EntryCheck expected;
    };
    const std::vector<Case> cases{
        {"nothing entered", {}, EntryRefusal{kNoFirst, First}},
        {"no last month", {1026, 0, 4, 1}, EntryRefusal{kNoLast, Last}},
        {"no scheme", {1026, 1081}, EntryRefusal{kNoScheme, EntryField::Scheme}},
        {"employees' pension without class",
         {1026, 1081, 4, 0},
         EntryRefusal{kNoClass, EntryField::PaymentClass}},
        {"student needs no class", {1026, 1081, 13, 0}, std::nullopt},
        {"both months at age 60: the first is cleared",
         {kAge60, 1330, 4, 1},
         EntryRefusal{kAfterSixty, First, true, false}},
        {"last month at age 60",
         {1026, kAge60, 4, 1},
         EntryRefusal{kAfterSixty, Last, false, true}},
        {"first month inside a period",
         {901, 1081, 4, 1},
         EntryRefusal{kOverlap, First, true, false}},
        {"last month inside a period", {850, 900, 4, 1}, EntryRefusal{kOverlap, Last, false, true}},
        {"last month before the first",
         {1081, 1068, 4, 1},
         EntryRefusal{kBadRange, Last, false, true}},
        {"range encloses the periods",
         {829, 1026, 4, 1},
         EntryRefusal{kOverlap, First, true, true}},
        {"accepted", {1026, 1081, 4, 1}, std::nullopt},
    };
    const T_CASE_REC rec = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckRegistration(rec.Periods(), kAge60, c.entry), c.expected);
    }
}

// ApplyClassStart moves the first month of class 5 up to 1228 and of classes 6 and 7 up to 1279,
// returning the text to show. A range ending before that start is refused, keeps its first month
// and joins both texts with CRLF. A range ending on the start month becomes 1228-1228. Starts
// already on time, class 2 and scheme 4 pass with no text.
TEST(TNEN1DFRulesTest, HalfAndQuarterPaymentsStartLate) {
    // 2002-04 is 1228, 2006-07 is 1279.
    const std::string wholly = std::string(kHalfStart) + "\r\n" + kWhollyBeforeStart;
    struct Case {
        const char* name;
        PeriodEntry entry;
        ClassStart expected;
    };
    const std::vector<Case> cases{
        {"half from 2002-03", {1227, 1239, 1, 5}, {1228, kHalfStart, false}},
        {"half from 2002-04", {1228, 1239, 1, 5}, {1228, "", false}},
        {"quarter from 2006-06", {1278, 1287, 1, 6}, {1279, kQuarterStart, false}},
        {"three quarters from 2006-06", {1278, 1287, 1, 7}, {1279, kThreeQuarterStart, false}},
        {"full exemption from 2001-01", {1213, 1239, 1, 2}, {1213, "", false}},
        {"half ending in its first month", {1213, 1228, 1, 5}, {1228, kHalfStart, false}},
        {"half wholly in 2001", {1213, 1224, 1, 5}, {1213, wholly, true}},
        {"employees' pension in 2001", {1213, 1224, 4, 1}, {1213, "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyClassStart(c.entry), c.expected);
    }
}

// FirstMonthOfAcquisition gives the month of the date itself. LastMonthBeforeLoss gives the month
// before the loss date's month, whatever the day, so 1980-04-01 gives 963 and 1980-03-31 gives
// 962. The loss check looks one month back by date: 1950-05-01 becomes 1950-04-01, which is before
// 1950-04-02, so it is refused with month 0. 1950-05-10 becomes 1950-04-10, so it gives 604.
TEST(TNEN1DFRulesTest, MonthsFromDatesAndAges) {
    const Date birth = D("1950-04-02");
    struct Case {
        const char* name;
        PickedMonth picked;
        PickedMonth expected;
    };
    const std::vector<Case> cases{
        {"acquired 1970-04-01", FirstMonthOfAcquisition(D("1970-04-01"), birth), {844, ""}},
        {"acquired on the birthday", FirstMonthOfAcquisition(birth, birth), {604, ""}},
        {"acquired the day before birth",
         FirstMonthOfAcquisition(D("1950-04-01"), birth),
         {0, kBeforeBirth}},
        {"lost 1980-04-01: last 1980-03", LastMonthBeforeLoss(D("1980-04-01"), birth), {963, ""}},
        {"lost 1980-03-31: last 1980-02", LastMonthBeforeLoss(D("1980-03-31"), birth), {962, ""}},
        {"lost 1950-05-01: a month back is before birth",
         LastMonthBeforeLoss(D("1950-05-01"), birth),
         {0, kBeforeBirth}},
        {"lost in 1950-05 by the month picker (day 10)",
         LastMonthBeforeLoss(D("1950-05-10"), birth),
         {604, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picked, c.expected);
    }
    // Age-reckoning month 604: age 18 begins in 604 + 216, age 22 ends in 604 + 276 - 1.
    EXPECT_EQ(FirstMonthOfAge(604, 18), 820);
    EXPECT_EQ(LastMonthOfAge(604, 22), 879);
    // Born on the 1st (1950-04-01): age-reckoning month 603, age 20 from 843.
    EXPECT_EQ(FirstMonthOfAge(603, 20), 843);
}

// The question is asked for schemes 6 and 7 when the last month is exactly one before the age-60
// month. It is not asked for 4, 8 or a last month of 1322. The last row shows that an unentered
// last month (0) asks nothing, even though 0 equals 1 - 1.
TEST(TNEN1DFRulesTest, RetirementTiming) {
    EXPECT_TRUE(AsksRetirementTiming(6, 1323, kAge60));
    EXPECT_TRUE(AsksRetirementTiming(7, 1323, kAge60));
    EXPECT_FALSE(AsksRetirementTiming(4, 1323, kAge60));
    EXPECT_FALSE(AsksRetirementTiming(8, 1323, kAge60));
    EXPECT_FALSE(AsksRetirementTiming(6, 1322, kAge60));
    EXPECT_FALSE(AsksRetirementTiming(6, 0, 1));

    struct Case {
        const char* name;
        int current;
        bool askedNow, fiscalYearEnd, askedAtOpen;
        int expected;
    };
    // A question shown now gives 2 when fiscal-year end is chosen and 1 otherwise. A question
    // shown at open but gone now resets the timing to 0, and one never shown keeps the current
    // timing.
    const std::vector<Case> cases{
        {"asked, before the birthday", 0, true, false, false, 1},
        {"asked, end of the fiscal year", 1, true, true, true, 2},
        {"no longer asked", 2, false, false, true, 0},
        {"never asked keeps the timing", 2, false, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RetirementTimingAfter(c.current, c.askedNow, c.fiscalYearEnd, c.askedAtOpen),
                  c.expected);
    }
}

// EntryOfPeriod parses the scheme and class strings, turning an unparsable scheme into 0 with
// class 0. PeriodRecord writes the entry back keyed by its last month and drops the class for
// scheme 2, scheme 13 and scheme 0, so "2"/"9" registers with an empty class.
TEST(TNEN1DFRulesTest, StoredPeriodAndEntryOfIt) {
    struct Case {
        const char* name;
        T_JNJR03_REC stored;
        PeriodEntry opened;
        T_JNJR03_REC registered;
    };
    const std::vector<Case> cases{
        {"employees' pension",
         {963, 880, 963, "4", "1"},
         {880, 963, 4, 1},
         {963, 880, 963, "4", "1"}},
        {"student", {963, 880, 963, "13", ""}, {880, 963, 13, 0}, {963, 880, 963, "13", ""}},
        // Made from the spouse's periods: scheme 2 has no classes, so it registers as typed.
        {"spouse-derived category 3",
         {963, 880, 963, "2", "9"},
         {880, 963, 2, 9},
         {963, 880, 963, "2", ""}},
        {"agricultural mutual aid",
         {963, 880, 963, "9", "3"},
         {880, 963, 9, 3},
         {963, 880, 963, "9", "3"}},
        {"unknown scheme", {963, 880, 963, "x", "1"}, {880, 963, 0, 0}, {963, 880, 963, "0", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryOfPeriod(c.stored), c.opened);
        EXPECT_EQ(PeriodRecord(c.opened), c.registered);
    }
}

// Every average gets a distinct nonzero value, so the expected records show exactly which fields a
// registration zeroes.
T_JNJR96_REC AllAverages() {
    T_JNJR96_REC a;
    a.KO_HYO = 1;
    a.KO_HYO_OLD = 2;
    a.KO_HON_HYO = 3;
    a.KO_HON_HYO_OLD = 4;
    a.KO_HYO_SOU = 5;
    a.KY_HYO = 6;
    a.KY_HYO_OLD = 7;
    a.KY_HON_HYO = 8;
    a.KY_HON_HYO_OLD = 9;
    a.KY_HYO_SOU = 10;
    return a;
}

// In an empty history, registration adds the entry and one gap entry (scheme "20") from the month
// after it up to 1323. Nothing is added before 820, because gaps begin at age 20 (844), which
// falls inside the entry. The averages stay at their defaults for a student period.
TEST(TNEN1DFRulesTest, PeriodFromEighteenToTwentyTwoInAnEmptyHistory) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Build();
    // Age 18 from 820 (1968-04), age 22 to 879 (1973-03); today 2011-10 is 1342.
    RegisterPeriod(rec, {{820, 879, 13, 0}, std::nullopt, 0, 1342});
    const std::vector<T_JNJR03_REC> expected{{879, 820, 879, "13", ""},
                                             {1323, 880, 1323, "20", ""}};
    EXPECT_EQ(rec.Periods(), expected);
    EXPECT_TRUE(rec.IsModified());
    EXPECT_EQ(rec.averages, T_JNJR96_REC{});
}

// Registering 880-1000 in place of the opened 880-963 drops every remuneration inside the opened
// range (900, 880-929 and 930-963) and keeps 1026-1081. The gaps are then rebuilt around the new
// period, leaving 1001-1025.
TEST(TNEN1DFRulesTest, ModifiedPeriodLosesItsRemunerations) {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1950-04-02")
                         .Period("1973-04", "1980-03", "4")
                         .Period("1985-06", "1990-01", "4")
                         .Build();
    rec.SetRemunerations({{900, 1, 900, 900, 0, 500000, "4", ""},
                          {929, 0, 880, 929, 0, 180000, "4", ""},
                          {963, 0, 930, 963, 929, 200000, "4", ""},
                          {1081, 0, 1026, 1081, 0, 300000, "4", ""}});
    rec.averages = AllAverages();
    // The dialog took 880-963 out of the list; it registers as 880-1000.
    rec.DeletePeriod(1);
    // The assert stops the test if the fixture holds no remuneration in the opened range, since
    // the checks below would then prove nothing.
    ASSERT_TRUE(HasRemunerationsIn(rec.Remunerations(), 880, 963));
    RegisterPeriod(rec, {{880, 1000, 4, 1}, PeriodEntry{880, 963, 4, 1}, 0, 1342});

    const std::vector<T_JNJR32_REC> kept{{1081, 0, 1026, 1081, 0, 300000, "4", ""}};
    EXPECT_EQ(rec.Remunerations(), kept);
    const std::vector<T_JNJR03_REC> periods{{879, 844, 879, "20", ""},
                                            {1000, 880, 1000, "4", "1"},
                                            {1025, 1001, 1025, "20", ""},
                                            {1081, 1026, 1081, "4", "1"},
                                            {1323, 1082, 1323, "20", ""}};
    EXPECT_EQ(rec.Periods(), periods);
    // Employees' pension, begun before today: whole-career and up-to-today averages cleared.
    T_JNJR96_REC averages = AllAverages();
    averages.KO_HYO = averages.KO_HYO_OLD = averages.KO_HON_HYO = averages.KO_HON_HYO_OLD = 0;
    EXPECT_EQ(rec.averages, averages);
}

// The new scheme 4 entry starts after today, so only KO_HYO and KO_HYO_OLD go; in the previous
// test, which started before today, the KO_HON_HYO fields went too. The opened entry was mutual
// aid, so the KY_ fields other than KY_HYO_SOU go as well, and the retirement-timing flag drops to
// 0.
TEST(TNEN1DFRulesTest, AveragesClearedForTheOldAndTheNewScheme) {
    // Born 1960-04-02: age 60 in 1444. Mutual aid from 2008-04 (1300) becomes an employees'
    // period from 2012-04 (1348), after today (1342).
    T_CASE_REC rec = CaseBuilder().Born("1960-04-02").Build();
    rec.averages = AllAverages();
    rec.contact.KYOSAI_TEINEN_FlG = 2;
    RegisterPeriod(rec, {{1348, 1443, 4, 1}, PeriodEntry{1300, 1443, 6, 1}, 0, 1342});
    T_JNJR96_REC averages = AllAverages();
    averages.KO_HYO = averages.KO_HYO_OLD = 0;
    averages.KY_HYO = averages.KY_HYO_OLD = averages.KY_HON_HYO = averages.KY_HON_HYO_OLD = 0;
    EXPECT_EQ(rec.averages, averages);
    EXPECT_EQ(rec.contact.KYOSAI_TEINEN_FlG, 0);

    T_CASE_REC student = CaseBuilder().Born("1960-04-02").Build();
    student.averages = AllAverages();
    RegisterPeriod(student, {{1000, 1010, 13, 0}, std::nullopt, 0, 1342});
    EXPECT_EQ(student.averages, AllAverages());
}

}  // namespace
}  // namespace vernoa
