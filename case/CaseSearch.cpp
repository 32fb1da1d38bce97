#include "case/CaseSearch.h"

#include <sqlite3.h>

#include "case/DatabasePreparation.h"
#include "case/KanaFold.h"

namespace vernoa {

namespace {

constexpr const char* kFoldFunction = "vernoa_fold_kana";

Date AddMonths(const Date& d, int months) {
    const int index = d.year * 12 + (d.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return {year, month, std::min(d.day, DaysInMonth(year, month))};
}

std::string StoredDate(const Date& d) { return IsoDateText(d); }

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

void FoldFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const unsigned char* text = sqlite3_value_text(values[0]);
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    const std::string folded = FoldKana(reinterpret_cast<const char*>(text));
    sqlite3_result_text(context, folded.c_str(), static_cast<int>(folded.size()),
                        SQLITE_TRANSIENT);
}

}  // namespace

DayRange LastMonths(const Date& today, int months) { return {AddMonths(today, -months), today}; }

DayRange LastDays(const Date& today, int days) { return {AddDays(today, -days), today}; }

DayRange TurningSixty(const Date& today, int monthsAhead, int monthsLong) {
    const Date end = AddDays(AddMonths({today.year, today.month, 1}, -720 + monthsAhead), -1);
    return {AddDays(AddMonths(end, -monthsLong), 1), end};
}

bool CaseSearchCriteria::everything() const {
    return name.empty() && address.empty() && comment.empty() && !birth.any() &&
           !updated.any() && !created.any() && periods == PeriodsCriterion::Any && !attribute1 &&
           !attribute2 && spouse == SpouseCriterion::Any;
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
    BoundQuery q{"SELECT REC_NO FROM " + person + " WHERE 1", {}};
    if (!c.name.empty()) {
        const std::string pattern = EscapeLike(FoldKana(c.name)) + "%";
        q.sql += std::string(" AND (") + kFoldFunction + "(NAME) LIKE ? ESCAPE '\\' OR " +
                 kFoldFunction + "(KANA) LIKE ? ESCAPE '\\')";
        q.texts.insert(q.texts.end(), {pattern, pattern});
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
    const std::string periods = "REC_NO IN (SELECT REC_NO FROM " + Quote(PeriodTable().name) + ")";
    if (c.periods == PeriodsCriterion::Registered) {
        q.sql += " AND " + periods;
    } else if (c.periods == PeriodsCriterion::NotRegistered) {
        q.sql += " AND NOT " + periods;
    }
    for (const auto& [column, code] : {std::pair{"FILLER_1", c.attribute1},
                                       std::pair{"FILLER_2", c.attribute2}}) {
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
    q.sql += " ORDER BY KANA, BIRTH";
    return q;
}

void RegisterKanaFold(Connection& db) {
    const int rc = sqlite3_create_function(db.handle(), kFoldFunction, 1,
                                           SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                           FoldFunction, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        db.Fail(rc, kFoldFunction);
    }
}

std::vector<int> FindCases(const std::string& folder, const CaseSearchCriteria& criteria,
                           const std::atomic<bool>* stop) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    RegisterKanaFold(db);
    const BoundQuery q = CaseSearchQuery(criteria);
    Statement st(db, q.sql);
    for (size_t i = 0; i < q.texts.size(); ++i) {
        st.Bind(static_cast<int>(i) + 1, q.texts[i]);
    }
    std::vector<int> found;
    while ((stop == nullptr || !stop->load()) && st.Step()) {
        found.push_back(static_cast<int>(st.Int(0)));
    }
    return found;
}

KanaGroups ReadKanaGroups(const std::string& folder) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    Statement st(db, "SELECT REC_NO, KANA FROM " + Quote(PersonTable().name) +
                         " ORDER BY KANA, BIRTH");
    KanaGroups groups;
    while (st.Step()) {
        groups[static_cast<size_t>(KanaGroup(st.Text(1)))].push_back(static_cast<int>(st.Int(0)));
    }
    return groups;
}

const std::vector<SearchIndex>& SearchIndexes() {
    static const std::vector<SearchIndex> indexes{
        {PersonTable(), {"Jnjr99_birth", {"BIRTH"}}},
        {PersonTable(), {"Jnjr99_updated", {"UP_YMD"}}},
        {PersonTable(), {"Jnjr99_created", {"YMD"}}},
        {ContactTable(), {"Jnjr97_filler1", {"FILLER_1"}}},
        {ContactTable(), {"Jnjr97_filler2", {"FILLER_2"}}},
    };
    return indexes;
}

}  // namespace vernoa
