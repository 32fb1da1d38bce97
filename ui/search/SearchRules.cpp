/*
 * Helpers behind the search window that touch no widgets: reading and writing dates as
 * year/month/day text, keeping the typed-text histories, and turning a date tab's choice into a
 * DayRange or into a refusal naming the field to return to.
 */
#include "ui/search/SearchRules.h"

#include <algorithm>
#include <cstdio>

#include "ui/search/SearchTexts.h"

namespace vernoa {

std::optional<Date> ParseSlashDate(const std::string& text) {
    int y = 0;
    int m = 0;
    int d = 0;
    char s1 = 0;
    char s2 = 0;
    char rest = 0;
    // sscanf must fill exactly five fields. A sixth %c match means trailing text, so "2011/10/01x"
    // is refused, and both separators must be the same '/' or '-', so "2011-10/01" is refused too.
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c", &y, &s1, &m, &s2, &d, &rest) != 5 ||
        s1 != s2 || (s1 != '/' && s1 != '-') || !IsValidDate(y, m, d)) {
        return std::nullopt;
    }
    return Date{y, m, d};
}

std::string SlashDateText(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
    return buf;
}

void PushHistory(std::vector<std::string>& history, const std::string& text) {
    // Removing the equal entry first moves a retyped text to the top instead of duplicating it;
    // with 20 kept, pushing onto a full history drops the last entry.
    std::erase(history, text);
    history.insert(history.begin(), text);
    if (history.size() > static_cast<size_t>(kHistoryLength)) {
        history.resize(kHistoryLength);
    }
}

std::vector<std::string> CleanHistory(const std::vector<std::string>& stored) {
    // Two or more empty entries drop the whole history; otherwise only the first kHistoryLength
    // entries are kept.
    if (std::count(stored.begin(), stored.end(), std::string()) > 1) {
        return {};
    }
    std::vector<std::string> history(
        stored.begin(), stored.begin() + std::min<size_t>(stored.size(), kHistoryLength));
    return history;
}

DateCheck CheckDateTab(const DateTabInput& input, const Date& today) {
    using Kind = DateTabInput::Kind;
    switch (input.kind) {
        case Kind::All:
            return {};
        case Kind::LastMonths:
        case Kind::LastDays:
            // A count of zero or less is refused, with the focus going to the count field.
            if (input.count <= 0) {
                return {texts::search::kBadNumber, SearchField::Count, {}};
            }
            return {{},
                    SearchField::None,
                    input.kind == Kind::LastMonths ? LastMonths(today, input.count)
                                                   : LastDays(today, input.count)};
        case Kind::Range:
            break;
    }
    DayRange range;
    // Each end is parsed only when typed. A failed parse stores nullopt inside the condition and
    // refuses with that end's field.
    if (!input.from.empty() && !(range.from = ParseSlashDate(input.from))) {
        return {texts::search::kBadDate, SearchField::From, {}};
    }
    if (!input.to.empty() && !(range.to = ParseSlashDate(input.to))) {
        return {texts::search::kBadDate, SearchField::To, {}};
    }
    // Equal ends are accepted and give a one-day range.
    if (range.from && range.to && *range.from > *range.to) {
        return {texts::search::kBadRange, SearchField::From, {}};
    }
    return {{}, SearchField::None, range};
}

DateCheck CheckTurningSixty(int monthsAhead, int monthsLong, const Date& today) {
    if (monthsAhead <= 0) {
        return {texts::search::kBadNumber, SearchField::From, {}};
    }
    if (monthsLong <= 0) {
        return {texts::search::kBadNumber, SearchField::To, {}};
    }
    return {{}, SearchField::None, TurningSixty(today, monthsAhead, monthsLong)};
}

}  // namespace vernoa
