/*
 * Tests the calendar functions' month numbers and date arithmetic on dates given as text through
 * test::D. Month numbers count from January 1900 as 1. Most cases probe ages and shifts around
 * month ends, leap days and the 1 April boundary.
 */
#include "core/Calendar.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::D;

TEST(CalendarTest, MonthNumbers) {
    EXPECT_EQ(MonthNumber(1900, 1), 1);
    EXPECT_EQ(MonthNumber(1900, 12), 12);
    EXPECT_EQ(MonthNumber(1901, 1), 13);
    // (2003 − 1900) × 12 + 4 = 1240; 200304 packs the same year and month as one number.
    EXPECT_EQ(MonthNumber(2003, 4), 1240);
    EXPECT_EQ(MonthNumberOfYearMonth(200304), 1240);
    EXPECT_EQ(YearOfMonthNumber(1240), 2003);
    EXPECT_EQ(MonthOfMonthNumber(1240), 4);
    EXPECT_EQ(MonthOfMonthNumber(12), 12);
    // 1069 = 89 × 12 + 1, which is January 1989.
    EXPECT_EQ(FirstDayOfMonthNumber(1069), (Date{1989, 1, 1}));
}

// A birth on the 1st is reckoned from the previous month: 1950-04-01 gives 603 (March 1950), while
// 1950-04-02 gives 604. Age 60 is reached 720 months later.
TEST(CalendarTest, AgeReckoningMonthTakesTheFirstOfTheMonthBack) {
    struct Case {
        const char* birth;
        int ageMonth;
        int age60Month;
    };
    for (const Case& c : {Case{"1950-04-01", 603, 1323}, Case{"1950-04-02", 604, 1324},
                          Case{"1950-01-01", 600, 1320}, Case{"1950-03-31", 603, 1323}}) {
        SCOPED_TRACE(c.birth);
        EXPECT_EQ(AgeReckoningMonth(D(c.birth)), c.ageMonth);
        EXPECT_EQ(MonthReachingAge(c.ageMonth, 60), c.age60Month);
    }
    EXPECT_EQ(MonthNumberOfDate(D("1950-04-01")), 604);
}

TEST(CalendarTest, AgesOnADate) {
    struct Case {
        const char* reference;
        const char* birth;
        int age;
        const char* text;
    };
    // A leap-day birth has not yet reached 60 on 28 February 2012, so it shows 59 years 11 months.
    for (const Case& c : {Case{"2010-03-31", "1950-04-01", 59, "59歳 11ヶ月"},
                          Case{"2010-04-01", "1950-04-01", 60, "60歳 0ヶ月"},
                          Case{"2011-10-01", "1955-06-10", 56, "56歳 3ヶ月"},
                          Case{"2012-02-28", "1952-02-29", 59, "59歳 11ヶ月"}}) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(AgeOnDate(D(c.reference), D(c.birth)), c.age);
        EXPECT_EQ(AgeYearsMonthsText(D(c.reference), D(c.birth)), c.text);
    }
}

// The fiscal year ends on the 31 March after the reference date. From 2011-04-15, a birth on
// 1993-03-31 turns 19 on 2012-03-31, inside the year, but a birth on 1993-04-01 turns 19 only on
// 2012-04-01.
TEST(CalendarTest, AgeAtTheEndOfTheFiscalYearCountsBirthdaysUpTo31March) {
    EXPECT_EQ(AgeAtFiscalYearEnd(D("2011-04-15"), D("1993-04-01")), 18);
    EXPECT_EQ(AgeAtFiscalYearEnd(D("2011-04-15"), D("1993-03-31")), 19);
    EXPECT_EQ(AgeAtFiscalYearEnd(D("2012-03-31"), D("1993-04-02")), 18);
    EXPECT_EQ(AgeAtFiscalYearEnd(D("2012-02-01"), D("1950-05-01")), 61);
}

TEST(CalendarTest, MonthsInARange) {
    EXPECT_EQ(MonthsInRange(1240, 1240), 1);
    // The arguments are end then start: 1251 − 1240 + 1 = 12, and an end before the start gives 0.
    EXPECT_EQ(MonthsInRange(1251, 1240), 12);
    EXPECT_EQ(MonthsInRange(1239, 1240), 0);
    EXPECT_EQ(MonthsInRange(1000, 1240), 0);
    // (1323 − 603) / 12 = 60, and one month earlier gives 59.
    EXPECT_EQ(AgeAtMonth(1323, 603), 60);
    EXPECT_EQ(AgeAtMonth(1322, 603), 59);
}

TEST(CalendarTest, ShiftKeepsTheDayOrTakesTheLastDayOfAShorterMonth) {
    struct Case {
        int years, months, days;
        const char* from;
        const char* to;
    };
    // Years, months, then days are applied in turn. For example, 2010-12-30 plus 1 year and 2
    // months is 2012-02-30, clamped to 29 February, and 3 more days gives 2012-03-03.
    for (const Case& c :
         {Case{0, 1, 0, "2011-01-31", "2011-02-28"}, Case{0, 1, 0, "2012-01-31", "2012-02-29"},
          Case{0, -1, 0, "2011-03-31", "2011-02-28"}, Case{0, -1, 0, "2012-03-31", "2012-02-29"},
          Case{1, 2, 3, "2010-12-30", "2012-03-03"}, Case{0, 0, -1, "2011-03-01", "2011-02-28"},
          Case{-1, -13, 0, "2011-01-15", "2008-12-15"}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(ShiftDate(c.years, c.months, c.days, D(c.from)), D(c.to));
    }
    EXPECT_EQ(PlusSixtyYears(D("1950-04-01")), D("2010-04-01"));
    // 2100 is not a leap year, so 29 February clamps to the 28th.
    EXPECT_EQ(PlusSixtyYears(D("2040-02-29")), D("2100-02-28"));
    EXPECT_EQ(FirstDayOfMonth(D("2011-09-05")), D("2011-09-01"));
}

TEST(CalendarTest, DatesUnderTheOldLawAreThoseBeforeApril1926) {
    EXPECT_TRUE(IsOldLawDate(D("1926-03-31")));
    EXPECT_TRUE(IsOldLawDate(D("1900-01-01")));
    EXPECT_FALSE(IsOldLawDate(D("1926-04-01")));
}

}  // namespace
}  // namespace vernoa
