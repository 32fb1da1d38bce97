/*
 * Calendar helpers for Date and DateTime. Weekday and day arithmetic convert through
 * std::chrono::sys_days and back, and the ISO text forms are fixed-width. The parsers accept
 * separators and digits only at exact positions, then check the calendar date, so any mismatch
 * gives nullopt.
 */
#include "core/Date.h"

#include <chrono>
#include <cstdio>

namespace vernoa {

namespace {

// Expects a valid, non-empty date, because the conversion from year_month_day to sys_days is
// specified only for valid dates.
std::chrono::sys_days ToSysDays(const Date& d) {
    return std::chrono::sys_days{std::chrono::year{d.year} / d.month / d.day};
}

Date FromSysDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day ymd{days};
    // The chrono month and day convert to unsigned only explicitly, hence the double casts.
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// The caller must make sure that text holds at least from + count characters; the parsers check
// the length first.
bool AllDigits(const std::string& text, size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// The digits have been checked by AllDigits.
int DigitsAt(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12 because it indexes kDays; IsValidDate checks the month before
    // calling this.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int WeekdayIndex(const Date& d) {
    const std::chrono::weekday wd{ToSysDays(d)};
    // iso_encoding counts Monday 1 to Sunday 7, so subtracting 1 gives Monday 0 to Sunday 6.
    return int(wd.iso_encoding()) - 1;
}

Date AddDays(const Date& d, int days) {
    return FromSysDays(ToSysDays(d) + std::chrono::days{days});
}

std::string IsoDateText(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string IsoDateTimeText(const DateTime& dt) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "T%02d:%02d:%02d", dt.hour, dt.minute, dt.second);
    return IsoDateText(dt.date) + buf;
}

std::optional<Date> ParseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AllDigits(text, 0, 4) ||
        !AllDigits(text, 5, 2) || !AllDigits(text, 8, 2)) {
        return std::nullopt;
    }
    // "2011-09-05" gives {2011, 9, 5}, and the date is then checked, so "2011-02-30" fails.
    const Date d{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2)};
    if (!IsValidDate(d.year, d.month, d.day)) {
        return std::nullopt;
    }
    return d;
}

std::optional<DateTime> ParseIsoDateTime(const std::string& text) {
    // substr(0, 10) of a shorter text is the whole text, which ParseIsoDate then rejects by its
    // length.
    const auto date = ParseIsoDate(text.substr(0, 10));
    if (!date) {
        return std::nullopt;
    }
    if (text.size() == 10) {
        return DateTime{*date};
    }
    // Only the full 19-character form is accepted here, with a 'T' or a blank between the date and
    // the time.
    if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        text[16] != ':' || !AllDigits(text, 11, 2) || !AllDigits(text, 14, 2) ||
        !AllDigits(text, 17, 2)) {
        return std::nullopt;
    }
    const DateTime dt{*date, DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), DigitsAt(text, 17, 2)};
    if (dt.hour > 23 || dt.minute > 59 || dt.second > 59) {
        return std::nullopt;
    }
    return dt;
}

}  // namespace vernoa
