/*
 * Converts between dates, yyyymm values and month numbers counted from January 1900, and derives
 * ages from Date::number(), which the code treats as year*10000 + month*100 + day.
 */
#include "core/Calendar.h"

#include <algorithm>

namespace vernoa {

int MonthNumber(int year, int month) {
    return (year - 1900) * 12 + month;
}

int MonthNumberOfDate(const Date& d, bool ageReckoning) {
    const int m = MonthNumber(d.year, d.month);
    return ageReckoning && d.day == 1 ? m - 1 : m;
}

int AgeReckoningMonth(const Date& birth) {
    return MonthNumberOfDate(birth, true);
}

int MonthNumberOfYearMonth(int yyyymm) {
    // 22800 is 1900*12: 200304 gives 24036 + 4 - 22800 = 1240.
    return (yyyymm / 100) * 12 + yyyymm % 100 - 22800;
}

int YearOfMonthNumber(int m) {
    // The -1 keeps December in its year: 1240 gives 2003 and, below, month 4.
    return 1900 + (m - 1) / 12;
}

int MonthOfMonthNumber(int m) {
    return (m - 1) % 12 + 1;
}

Date FirstDayOfMonthNumber(int m) {
    return {YearOfMonthNumber(m), MonthOfMonthNumber(m), 1};
}

int AgeAtMonth(int month, int ageMonth) {
    return (month - ageMonth) / 12;
}

int MonthsInRange(int last, int first) {
    return std::max(last - first + 1, 0);
}

int AgeOnDate(const Date& reference, const Date& birth) {
    // 20230331 - 19630401 = 599930, so the age is 59; truncation counts only completed years.
    return (reference.number() - birth.number()) / 10000;
}

std::string AgeYearsMonthsText(const Date& reference, const Date& birth) {
    int months = (reference.year * 12 + reference.month) - (birth.year * 12 + birth.month);
    if (reference.day < birth.day) {
        --months;
    }
    return std::to_string(months / 12) + "歳 " + std::to_string(months % 12) + "ヶ月";
}

int AgeAtFiscalYearEnd(const Date& reference, const Date& birth) {
    // From April on, the year closes the next March: a reference in May 2023 compares 20240331.
    const int fiscalYear = reference.month > 3 ? reference.year + 1 : reference.year;
    return (fiscalYear * 10000 + 331 - birth.number()) / 10000;
}

Date PlusSixtyYears(const Date& d) {
    return ShiftDate(60, 0, 0, d);
}

Date ShiftDate(int years, int months, int days, const Date& d) {
    const int total = d.year * 12 + (d.month - 1) + years * 12 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // 2024-01-31 plus one month gives 2024-02-29.
    const Date shifted{year, month, std::min(d.day, DaysInMonth(year, month))};
    return AddDays(shifted, days);
}

Date FirstDayOfMonth(const Date& d) {
    return {d.year, d.month, 1};
}

bool IsOldLawDate(const Date& d) {
    // Every day of March 1926 or earlier is at most 19260400; 1926-04-01 is 19260401 and passes.
    return d.number() <= kLastRefusedDateNumber;
}

}  // namespace vernoa
