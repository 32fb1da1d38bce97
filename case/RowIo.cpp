/*
 * Converts record fields to and from prepared-statement values according to their FieldType. Text
 * is checked for CP932 encodability and for its byte width before binding. Empty texts, dates and
 * date-times are bound as NULL, and reading maps NULL back to the empty value, so an empty field
 * survives a write and a read. A stored date that cannot be parsed raises a DamagedTable error.
 * ColumnIndexes lets the record readers find columns by name, while InsertSql lists columns in the
 * same order that the record binders use for positions.
 */
#include "case/RowIo.h"

#include <cstdio>

#include "core/Cp932.h"

namespace vernoa {

namespace {

// Uses result code 0 because no SQLite call failed; the table name is passed separately as well as
// being placed in the message.
[[noreturn]] void Damaged(const std::string& table, const std::string& what) {
    throw DbError(DbErrorClass::DamagedTable, table + ": " + what, 0, table);
}

}  // namespace

std::string StoredDateTimeText(const DateTime& dt) {
    // snprintf zero-pads each part and truncates anything that would not fit in the 32-byte
    // buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.date.year, dt.date.month,
                  dt.date.day, dt.hour, dt.minute, dt.second);
    return buf;
}

void BindField(Statement& st, int i, FieldType type, int width, FieldRef ref,
               const std::string& table, const std::string& field) {
    switch (type) {
        case FieldType::String: {
            const std::string& text = *std::get<std::string*>(ref);
            // Only the CP932 form is checked, while the bound value is the original UTF-8 text;
            // the first character that cannot be encoded is named in the error.
            const Cp932Encoding encoded = EncodeCp932(text);
            if (!encoded.ok) {
                throw DbError(DbErrorClass::InvalidValue, table + "." + field + ": 「" +
                                                              encoded.unencodable +
                                                              "」は保存できない文字です。");
            }
            // The width counts CP932 bytes, not characters, so a width of 20 holds ten double-byte
            // characters.
            if (static_cast<int>(encoded.bytes.size()) > width) {
                throw DbError(
                    DbErrorClass::InvalidValue,
                    table + "." + field + ": " + std::to_string(width) + "バイトを超えています。");
            }
            // An empty text is bound as NULL, so ReadField gives it back as an empty string.
            text.empty() ? st.BindNull(i) : st.Bind(i, text);
            break;
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::MonthNumber:
            // The three integer kinds are all held as int in memory and bound as 64-bit integers.
            st.Bind(i, static_cast<long long>(*std::get<int*>(ref)));
            break;
        case FieldType::Float:
            st.Bind(i, *std::get<double*>(ref));
            break;
        case FieldType::Boolean:
            st.Bind(i, static_cast<long long>(*std::get<bool*>(ref) ? 1 : 0));
            break;
        case FieldType::Date: {
            const Date& d = *std::get<Date*>(ref);
            d.empty() ? st.BindNull(i) : st.Bind(i, IsoDateText(d));
            break;
        }
        case FieldType::DateTime: {
            const DateTime& dt = *std::get<DateTime*>(ref);
            dt.empty() ? st.BindNull(i) : st.Bind(i, StoredDateTimeText(dt));
            break;
        }
    }
}

void ReadField(const Statement& st, int column, FieldType type, FieldRef ref,
               const std::string& table) {
    // NULL is tested first, so each type gets its own defined empty value instead of whatever the
    // column getters return for NULL.
    const bool null = st.IsNull(column);
    switch (type) {
        case FieldType::String:
            *std::get<std::string*>(ref) = null ? std::string() : st.Text(column);
            break;
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::MonthNumber:
            *std::get<int*>(ref) = null ? 0 : static_cast<int>(st.Int(column));
            break;
        case FieldType::Float:
            *std::get<double*>(ref) = null ? 0.0 : st.Real(column);
            break;
        case FieldType::Boolean:
            *std::get<bool*>(ref) = !null && st.Int(column) != 0;
            break;
        case FieldType::Date: {
            if (null) {
                *std::get<Date*>(ref) = {};
                break;
            }
            // If the text does not parse, Damaged throws and the field is left as it was.
            const auto d = ParseIsoDate(st.Text(column));
            if (!d) {
                Damaged(table, "日付が読み取れません: " + st.Text(column));
            }
            *std::get<Date*>(ref) = *d;
            break;
        }
        case FieldType::DateTime: {
            if (null) {
                *std::get<DateTime*>(ref) = {};
                break;
            }
            const auto dt = ParseIsoDateTime(st.Text(column));
            if (!dt) {
                Damaged(table, "日時が読み取れません: " + st.Text(column));
            }
            *std::get<DateTime*>(ref) = *dt;
            break;
        }
    }
}

std::map<std::string, int> ColumnIndexes(const Statement& st) {
    std::map<std::string, int> columns;
    // If two result columns share a name, the later position replaces the earlier one.
    for (int i = 0; i < st.ColumnCount(); ++i) {
        columns[st.ColumnName(i)] = i;
    }
    return columns;
}

std::string InsertSql(const std::string& table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& c : columns) {
        // For columns {"A", "B"} of table T, the result is INSERT INTO "T" ("A", "B") VALUES (?,
        // ?).
        names += (names.empty() ? "" : ", ") + Quote(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + Quote(table) + " (" + names + ") VALUES (" + marks + ")";
}

}  // namespace vernoa
