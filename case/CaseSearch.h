#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "case/Sqlite.h"
#include "case/TableDefs.h"
#include "core/Date.h"

namespace vernoa {

// Days from one date to another, both included; an open end leaves that side unbounded.
struct DayRange {
    std::optional<Date> from;
    std::optional<Date> to;
    bool any() const { return from || to; }
};

// The last n months or days up to today, today included.
DayRange LastMonths(const Date& today, int months);
DayRange LastDays(const Date& today, int days);
// The births of clients who reach 60 within a window of months: the window ends the day before
// the first of this month moved by monthsAhead - 720 months, and is monthsLong months long.
DayRange TurningSixty(const Date& today, int monthsAhead, int monthsLong);

enum class PeriodsCriterion { Any, Registered, NotRegistered };
enum class SpouseCriterion { Any, WithCase, WithoutCase, NoSpouse };

// What the search looks for; every criterion set applies. Typed texts are matched as written:
// quotes, "%" and "_" find themselves.
struct CaseSearchCriteria {
    std::string name;     // the beginning of the name, or of the reading in any kana form
    std::string address;  // a part of the address
    std::string comment;  // a part of the comment
    DayRange birth;
    DayRange updated;
    DayRange created;
    PeriodsCriterion periods = PeriodsCriterion::Any;
    std::optional<int> attribute1;  // the chosen item's code
    std::optional<int> attribute2;
    SpouseCriterion spouse = SpouseCriterion::Any;

    bool everything() const;
};

// A statement with its parameters, bound by position from 1.
struct BoundQuery {
    std::string sql;
    std::vector<std::string> texts;
};

// "a%_b" → "a\%\_b": the text as a literal LIKE pattern with the escape character "\".
std::string EscapeLike(const std::string& text);
BoundQuery CaseSearchQuery(const CaseSearchCriteria& criteria);

// The numbers of the matching cases in the order of the readings; stops early, keeping what was
// found, when `stop` is set.
std::vector<int> FindCases(const std::string& folder, const CaseSearchCriteria& criteria,
                           const std::atomic<bool>* stop = nullptr);

// The cases of the data list by the first kana of their readings: [0] the others, [1] to [44]
// the kana from ア to ワ; each in the order of reading, then birth date.
using KanaGroups = std::array<std::vector<int>, 45>;
KanaGroups ReadKanaGroups(const std::string& folder);

// The indexes the searches use, added to folders prepared before them.
struct SearchIndex {
    const TableDef& table;
    IndexDef index;
};
const std::vector<SearchIndex>& SearchIndexes();

}  // namespace vernoa
