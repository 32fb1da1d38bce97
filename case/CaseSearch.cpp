#include "case/CaseSearch.h"

#include <algorithm>
#include <tuple>

#include "case/DatabasePreparation.h"
#include "case/KanaFold.h"

namespace vernoa {

namespace {

// Greater than any text that begins with a given prefix: no UTF-8 sequence starts with F4 90.
constexpr const char* kAfterEveryText = "\xF4\x90";

struct Found {
    std::string kana;
    std::string birth;
    int recNo;
};

// The cases in the order of their readings, then birth dates, as the list shows them; sorted
// here rather than read through the reading index, which would visit the rows at random.
std::vector<int> InReadingOrder(std::vector<Found>& found) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.kana, a.birth) < std::tie(b.kana, b.birth);
    });
    std::vector<int> recNos;
    recNos.reserve(found.size());
    for (const Found& f : found) {
        recNos.push_back(f.recNo);
    }
    return recNos;
}

Date AddMonths(const Date& d, int months) {
    const int index = d.year * 12 + (d.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return {year, month, std::min(d.day, DaysInMonth(year, month))};
}

std::string StoredDate(const Date& d) {
    return IsoDateText(d);
}

// Adds "AND column >= ?" and "AND column < ?" (the day after the last), so that stored times of
// the last day are found.
void AddRange(BoundQuery& q, const std::string& column, const DayRange& range) {
    if (range.from) {
        q.sql += " AND " + column + " >= ?";
        q.texts.push_back(StoredDate(*range.from));
    }
    if (range.to) {
        q.sql += " AND " + column + " < ?";
        q.texts.push_back(StoredDate(AddDays(*range.to, 1)));
    }
}

void AddContains(BoundQuery& q, const std::string& column, const std::string& text) {
    q.sql += " " + column + " LIKE ? ESCAPE '\\'";
    q.texts.push_back("%" + EscapeLike(text) + "%");
}

}  // namespace

DayRange LastMonths(const Date& today, int months) {
    return {AddMonths(today, -months), today};
}

DayRange LastDays(const Date& today, int days) {
    return {AddDays(today, -days), today};
}

DayRange TurningSixty(const Date& today, int monthsAhead, int monthsLong) {
    const Date end = AddDays(AddMonths({today.year, today.month, 1}, -720 + monthsAhead), -1);
    return {AddDays(AddMonths(end, -monthsLong), 1), end};
}

bool CaseSearchCriteria::everything() const {
    return name.empty() && address.empty() && comment.empty() && !birth.any() && !updated.any() &&
           !created.any() && periods == PeriodsCriterion::Any && !attribute1 && !attribute2 &&
           spouse == SpouseCriterion::Any;
}

std::string EscapeLike(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

BoundQuery CaseSearchQuery(const CaseSearchCriteria& c) {
    const std::string person = Quote(PersonTable().name);
    const std::string contact = Quote(ContactTable().name);
    BoundQuery q{"SELECT REC_NO, KANA, BIRTH FROM " + person + " WHERE 1", {}};
    if (!c.name.empty()) {
        // Both ranges are read through their indexes: the name as typed, the reading in the
        // half-width form it is stored in, however the adviser typed it.
        q.sql += " AND ((NAME >= ? AND NAME < ?) OR (KANA >= ? AND KANA < ?))";
        for (const std::string& prefix : {c.name, StoredKana(c.name)}) {
            q.texts.insert(q.texts.end(), {prefix, prefix + kAfterEveryText});
        }
    }
    if (!c.comment.empty()) {
        q.sql += " AND";
        AddContains(q, "COMENT", c.comment);
    }
    AddRange(q, "BIRTH", c.birth);
    AddRange(q, "UP_YMD", c.updated);
    AddRange(q, "YMD", c.created);
    if (!c.address.empty()) {
        q.sql += " AND REC_NO IN (SELECT REC_NO FROM " + contact + " WHERE";
        AddContains(q, "ADRESS", c.address);
        q.sql += ")";
    }
    const std::string periods = "EXISTS (SELECT 1 FROM " + Quote(PeriodTable().name) +
                                " p WHERE p.REC_NO = " + person + ".REC_NO)";
    if (c.periods == PeriodsCriterion::Registered) {
        q.sql += " AND " + periods;
    } else if (c.periods == PeriodsCriterion::NotRegistered) {
        q.sql += " AND NOT " + periods;
    }
    for (const auto& [column, code] :
         {std::pair{"FILLER_1", c.attribute1}, std::pair{"FILLER_2", c.attribute2}}) {
        if (code) {
            q.sql += " AND REC_NO IN (SELECT REC_NO FROM " + contact + " WHERE " + column + " = ?)";
            q.texts.push_back(std::to_string(*code));
        }
    }
    switch (c.spouse) {
        case SpouseCriterion::WithCase:
            q.sql += " AND HAIGUSYA = 1 AND COALESCE(HAI_RECNO, 0) > 0";
            break;
        case SpouseCriterion::WithoutCase:
            q.sql += " AND HAIGUSYA = 1 AND COALESCE(HAI_RECNO, 0) = 0";
            break;
        case SpouseCriterion::NoSpouse:
            q.sql += " AND COALESCE(HAIGUSYA, 0) = 0";
            break;
        case SpouseCriterion::Any:
            break;
    }
    if (c.periods != PeriodsCriterion::Any) {
        // The cases in the order of their numbers, read from an index that holds the reading
        // too, look up their periods in the order of the periods' index: a walk through it
        // rather than a jump per case.
        q.sql += " ORDER BY REC_NO";
    }
    return q;
}

std::vector<int> FindCases(const std::string& folder, const CaseSearchCriteria& criteria,
                           const std::atomic<bool>* stop) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    const BoundQuery q = CaseSearchQuery(criteria);
    Statement st(db, q.sql);
    for (size_t i = 0; i < q.texts.size(); ++i) {
        st.Bind(static_cast<int>(i) + 1, q.texts[i]);
    }
    std::vector<Found> found;
    while ((stop == nullptr || !stop->load()) && st.Step()) {
        found.push_back({st.Text(1), st.Text(2), static_cast<int>(st.Int(0))});
    }
    return InReadingOrder(found);
}

KanaGroups ReadKanaGroups(const std::string& folder) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    // Read through the index that holds all three columns, in its order.
    Statement st(db, "SELECT REC_NO, KANA FROM " + Quote(PersonTable().name) +
                         " INDEXED BY Jnjr99_reading ORDER BY KANA, BIRTH");
    KanaGroups groups;
    std::string lastKana;
    int lastGroup = 0;
    while (st.Step()) {
        const std::string kana = st.Text(1);
        if (kana.compare(0, 3, lastKana, 0, 3) != 0 || lastKana.empty()) {
            lastGroup = KanaGroup(kana);
            lastKana = kana;
        }
        groups[static_cast<size_t>(lastGroup)].push_back(static_cast<int>(st.Int(0)));
    }
    return groups;
}

const std::vector<SearchIndex>& SearchIndexes() {
    static const std::vector<SearchIndex> indexes{
        {PersonTable(), {"Jnjr99_reading", {"KANA", "BIRTH", "REC_NO"}}},
        {PersonTable(), {"Jnjr99_case_reading", {"REC_NO", "KANA", "BIRTH"}}},
        {PersonTable(), {"Jnjr99_name", {"NAME"}}},
        {PersonTable(), {"Jnjr99_birth", {"BIRTH"}}},
        {PersonTable(), {"Jnjr99_updated", {"UP_YMD"}}},
        {PersonTable(), {"Jnjr99_created", {"YMD"}}},
        {ContactTable(), {"Jnjr97_filler1", {"FILLER_1"}}},
        {ContactTable(), {"Jnjr97_filler2", {"FILLER_2"}}},
    };
    return indexes;
}

}  // namespace vernoa
