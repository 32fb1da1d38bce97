#pragma once

#include <map>
#include <string>
#include <vector>

#include "case/Sqlite.h"
#include "core/CaseFields.h"

namespace vernoa {

// Moves records between memory and table rows, field by field after the record layouts:
// empty texts and dates are stored as NULL, dates as "YYYY-MM-DD", date-times as
// "YYYY-MM-DD HH:MM:SS", booleans as 0 and 1; texts are checked against their width in CP932
// bytes before anything is written.

// "YYYY-MM-DD HH:MM:SS", the stored form of a date-time.
std::string StoredDateTimeText(const DateTime& dt);

// Binds one field at position i; a layout-only field is bound NULL.
void BindField(Statement& st, int i, FieldType type, int width, FieldRef ref,
               const std::string& table, const std::string& field);
// Reads one column into a field; NULL gives the empty value.
void ReadField(const Statement& st, int column, FieldType type, FieldRef ref,
               const std::string& table);

// The columns of a query result by name.
std::map<std::string, int> ColumnIndexes(const Statement& st);

std::string InsertSql(const std::string& table, const std::vector<std::string>& columns);

template <class Rec>
std::vector<std::string> FieldNames(const TableLayout<Rec>& layout) {
    std::vector<std::string> names;
    for (const FieldSpec<Rec>& f : layout.fields) {
        names.push_back(f.name);
    }
    return names;
}

// Binds every field of the record from position first on.
template <class Rec>
void BindRecord(Statement& st, int first, const TableLayout<Rec>& layout, const Rec& rec) {
    int i = first;
    for (const FieldSpec<Rec>& f : layout.fields) {
        if (f.role == FieldRole::LayoutOnly) {
            st.BindNull(i++);
        } else {
            BindField(st, i++, f.type, f.width, f.Of(rec), layout.table, f.name);
        }
    }
}

// Reads the fields of the record that the row has; layout-only fields are never read.
template <class Rec>
void ReadRecord(const Statement& st, const std::map<std::string, int>& columns,
                const TableLayout<Rec>& layout, Rec& rec) {
    for (const FieldSpec<Rec>& f : layout.fields) {
        const auto it = columns.find(f.name);
        if (f.role != FieldRole::LayoutOnly && it != columns.end()) {
            ReadField(st, it->second, f.type, f.Of(rec), layout.table);
        }
    }
}

}  // namespace vernoa
