#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/CaseSearch.h"

namespace vernoa {

// At most this many typed texts are kept in each history.
inline constexpr int kHistoryLength = 20;

// "2011/10/01" (or with "-"); nothing when it is not a date of the calendar.
std::optional<Date> ParseSlashDate(const std::string& text);
// "2011/10/01"
std::string SlashDateText(const Date& d);

// Puts a typed text at the top of its history: an equal entry is removed first, the oldest is
// dropped beyond the length, and at most one empty entry is kept.
void PushHistory(std::vector<std::string>& history, const std::string& text);
// A history as read from the settings: at most one empty entry survives, and more than one means
// the stored section is spoilt and is dropped altogether.
std::vector<std::string> CleanHistory(const std::vector<std::string>& stored);

// What the adviser chose on one of the date tabs.
struct DateTabInput {
    enum class Kind { All, Range, LastMonths, LastDays } kind = Kind::All;
    std::string from;  // as typed
    std::string to;
    int count = 0;  // months or days
};

// Which field a refused check returns the focus to.
enum class SearchField { None, From, To, Count };

struct DateCheck {
    std::string message;  // empty when accepted
    SearchField field = SearchField::None;
    DayRange range;
};

// Reads a date tab: unreadable dates, a range the wrong way round and a count that is not a
// positive number are refused with the message to show. Empty date fields leave that end open.
DateCheck CheckDateTab(const DateTabInput& input, const Date& today);
// The age-60 criterion of the birth tab.
DateCheck CheckTurningSixty(int monthsAhead, int monthsLong, const Date& today);

}  // namespace vernoa
