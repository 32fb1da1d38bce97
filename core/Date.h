#pragma once

#include <optional>
#include <string>

namespace vernoa {

// A calendar date that may be empty (all fields 0).
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool empty() const { return year == 0 && month == 0 && day == 0; }
    // yyyymmdd as one number, 0 for an empty date.
    int number() const { return year * 10000 + month * 100 + day; }
    friend auto operator<=>(const Date&, const Date&) = default;
};

// A date with the time of day; empty when the date is empty.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool empty() const { return date.empty(); }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);
// Monday = 0 ... Sunday = 6.
int WeekdayIndex(const Date& d);
Date AddDays(const Date& d, int days);

// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS" (a blank may stand for the T), the forms of case files.
std::string IsoDateText(const Date& d);
std::string IsoDateTimeText(const DateTime& dt);
std::optional<Date> ParseIsoDate(const std::string& text);
std::optional<DateTime> ParseIsoDateTime(const std::string& text);

}  // namespace vernoa
