#pragma once

#include <string>

#include "core/Date.h"

namespace vernoa {

// A month number counts months from January 1900 (= 1); April 2003 is 1240.
int MonthNumber(int year, int month);
// With ageReckoning set, a date on the 1st gives the month before: an age is
// reached on the day before the birthday.
int MonthNumberOfDate(const Date& d, bool ageReckoning = false);
int AgeReckoningMonth(const Date& birth);
// yyyymm (for example 200304) to its month number.
int MonthNumberOfYearMonth(int yyyymm);
int YearOfMonthNumber(int m);
int MonthOfMonthNumber(int m);
Date FirstDayOfMonthNumber(int m);

// The month in which a person whose age-reckoning month is ageMonth reaches the age.
inline int MonthReachingAge(int ageMonth, int age) {
    return ageMonth + 12 * age;
}
int AgeAtMonth(int month, int ageMonth);
// Inclusive count of the months first..last; 0 when last is before first.
int MonthsInRange(int last, int first);

int AgeOnDate(const Date& reference, const Date& birth);
// "59歳 11ヶ月"
std::string AgeYearsMonthsText(const Date& reference, const Date& birth);
// The age on the 31 March that closes the April–March year containing the reference date.
int AgeAtFiscalYearEnd(const Date& reference, const Date& birth);

Date PlusSixtyYears(const Date& d);
// Adds years and months (the day is kept, or reduced to the end of a shorter month), then days.
Date ShiftDate(int years, int months, int days, const Date& d);
Date FirstDayOfMonth(const Date& d);

// Dates before 1 April 1926 fall under the old law and are refused everywhere.
inline constexpr int kLastRefusedDateNumber = 19260400;
inline constexpr const char* kOldLawDateMessage =
    "大正15年3月31日(1926/03/31)以前の年月日(生年月日等)は、\r\n旧法のため対応していません。";
bool IsOldLawDate(const Date& d);

}  // namespace vernoa
