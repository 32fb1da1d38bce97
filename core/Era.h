#pragma once

#include <string>
#include <string_view>

#include "core/Date.h"

namespace vernoa {

struct Era {
    std::string_view name;  // "昭和"
    Date start;             // first day of the era
};

// The era a date falls in; dates before 明治 are reckoned in 明治.
const Era& EraOfDate(const Date& d);
int EraYear(const Date& d);

// "平成14年04月": the era of the month's first day, two-digit year and month.
std::string EraYearMonthText(int monthNumber);

// Formats a date (with its time of day) in the display pattern language:
// g, gg/ggg, e/ee, yyyy, mm/m, dd/d, aaa/aaaa, hh, nn, ss, ampm, "literal".
std::string FormatDate(const DateTime& dt, std::string_view pattern);
std::string FormatDate(const Date& d, std::string_view pattern);

// The era whose name the text contains, with the Western year before its year 1 (1925 for 昭和).
struct EraBase {
    std::string_view name;
    int yearBase;
};
const EraBase* FindParsableEra(std::string_view text);

}  // namespace vernoa
