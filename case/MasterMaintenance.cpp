/*
 * Writes the figures the adviser maintains into the program's database: the maintained working
 * rates, the title and values of an attribute table, and the model pay-rise factors. Each function
 * opens its own connection to the existing database file. The multi-step writes run inside a
 * WriteTransaction that is committed only after every step has run. An attribute table keeps a
 * header row at NO 0, whose NAME is the title and whose CODE counts the numbers handed out; value
 * rows take the numbers above it.
 */
#include "case/MasterMaintenance.h"

#include <algorithm>

#include "case/DatabasePreparation.h"
#include "case/RowIo.h"
#include "case/Sqlite.h"

namespace vernoa {

namespace {

// NAME is the third column of an attribute table's definition, and its width bounds every title
// and value written.
constexpr int kNameColumn = 2;  // NO, CODE, NAME
constexpr int kHeaderNo = 0;

int NameWidth(const TableDef& table) {
    return table.columns[kNameColumn].width;
}

// BindField takes a non-const pointer, so a copy of the name is passed, bound as a String field of
// NAME's width.
void BindName(Statement& st, int i, const TableDef& table, const std::string& name) {
    std::string text = name;
    BindField(st, i, FieldType::String, NameWidth(table), &text, table.name, "NAME");
}

// sqlite3_changes counts the rows changed by the last INSERT, UPDATE or DELETE on this connection;
// an UPDATE that matched no row gives 0.
int Changes(Connection& db) {
    return sqlite3_changes(db.handle());
}

// The header row's CODE is the counter of numbers handed out; nothing when the table has no header
// row.
std::optional<int> HeaderCounter(Connection& db, const TableDef& table) {
    Statement st(db, "SELECT CODE FROM " + Quote(table.name) + " WHERE NO = ?");
    st.Bind(1, static_cast<long long>(kHeaderNo));
    if (!st.Step()) {
        return std::nullopt;
    }
    return static_cast<int>(st.Int(0));
}

}  // namespace

// The order matters: StoreMaintainedRates writes the "?" marks and binds the values in this order,
// and each name is a column of the rates table.
const std::vector<MaintainedRate>& MaintainedRates() {
    static const std::vector<MaintainedRate> rates{
        {"KenkoPer", &WorkingRates::KenkoPer},
        {"KenkoSPer", &WorkingRates::KenkoSPer},
        {"KoseiPer", &WorkingRates::KoseiPer},
        {"KoseiSPer", &WorkingRates::KoseiSPer},
        {"KoyoPer", &WorkingRates::KoyoPer},
        {"KoyoSPer", &WorkingRates::KoyoSPer},
        {"RodoPer", &WorkingRates::RodoPer},
        {"KounenreiGendo", &WorkingRates::KounenreiGendo},
        {"KounenreiKagen", &WorkingRates::KounenreiKagen},
        {"GetsugakuHigh", &WorkingRates::GetsugakuHigh},
        {"GetsugakuKagen", &WorkingRates::GetsugakuKagen},
        {"GetsugakuKagen2", &WorkingRates::GetsugakuKagen2},
        {"KounenreiGendo_New", &WorkingRates::KounenreiGendo_New},
        {"KounenreiKagen_New", &WorkingRates::KounenreiKagen_New},
        {"GetsugakuHigh_New", &WorkingRates::GetsugakuHigh_New},
    };
    return rates;
}

bool StoreMaintainedRates(const std::string& folder, const WorkingRates& rates) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    // The SET list gets one "name = ?" per maintained rate, and FILLER_INTEGER_1 = 1 then marks
    // the row as maintained.
    const std::string table = Quote(RatesTable().name);
    std::string assignments;
    for (const MaintainedRate& rate : MaintainedRates()) {
        assignments += Quote(rate.name) + " = ?, ";
    }
    WriteTransaction tx(db);
    // Only one row is updated: whichever rowid the LIMIT 1 subquery returns.
    Statement st(db, "UPDATE " + table + " SET " + assignments +
                         "FILLER_INTEGER_1 = 1 WHERE rowid = (SELECT rowid FROM " + table +
                         " LIMIT 1)");
    int i = 1;
    for (const MaintainedRate& rate : MaintainedRates()) {
        // Visiting the member pointer reveals its type: double rates bind as reals, int limits as
        // 64-bit integers, in the order of the "?" marks from 1.
        std::visit(
            [&](auto m) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(rates.*m)>>;
                if constexpr (std::is_same_v<T, double>) {
                    st.Bind(i++, rates.*m);
                } else {
                    st.Bind(i++, static_cast<long long>(rates.*m));
                }
            },
            rate.member);
    }
    st.Run();
    // No row changed means the table has no row; false is returned without Commit.
    if (Changes(db) == 0) {
        return false;
    }
    tx.Commit();
    return true;
}

void StoreAttributeTitle(const std::string& folder, const TableDef& table,
                         const std::string& title) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    // Updating first and inserting only when nothing changed leaves a single header row either
    // way, and a new header's counter starts at 0.
    Statement update(db, "UPDATE " + Quote(table.name) + " SET NAME = ? WHERE NO = ?");
    BindName(update, 1, table, title);
    update.Bind(2, static_cast<long long>(kHeaderNo));
    update.Run();
    if (Changes(db) == 0) {
        Statement insert(db,
                         "INSERT INTO " + Quote(table.name) + " (NO, CODE, NAME) VALUES (?, 0, ?)");
        insert.Bind(1, static_cast<long long>(kHeaderNo));
        BindName(insert, 2, table, title);
        insert.Run();
    }
    tx.Commit();
}

std::optional<int> AddAttributeValue(const std::string& folder, const TableDef& table, int code,
                                     const std::string& name) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    // The counter is read and raised in the same transaction as the insert that uses it.
    const std::optional<int> counter = HeaderCounter(db, table);
    if (!counter) {
        return std::nullopt;
    }
    // With the counter at 3, the value gets NO 4 and the header's CODE becomes 4. A deleted
    // value's number is not handed out again, because the counter only rises.
    const int no = *counter + 1;
    Statement raise(db, "UPDATE " + Quote(table.name) + " SET CODE = ? WHERE NO = ?");
    raise.Bind(1, static_cast<long long>(no));
    raise.Bind(2, static_cast<long long>(kHeaderNo));
    raise.Run();
    Statement insert(db, "INSERT INTO " + Quote(table.name) + " (NO, CODE, NAME) VALUES (?, ?, ?)");
    insert.Bind(1, static_cast<long long>(no));
    insert.Bind(2, static_cast<long long>(code));
    BindName(insert, 3, table, name);
    insert.Run();
    tx.Commit();
    return no;
}

bool ChangeAttributeValue(const std::string& folder, const TableDef& table, int no, int code,
                          const std::string& name) {
    // NO 0 is the header row, so it cannot be changed or deleted as a value.
    if (no == kHeaderNo) {
        return false;
    }
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    Statement st(db, "UPDATE " + Quote(table.name) + " SET CODE = ?, NAME = ? WHERE NO = ?");
    st.Bind(1, static_cast<long long>(code));
    BindName(st, 2, table, name);
    st.Bind(3, static_cast<long long>(no));
    st.Run();
    // A count of 0 means no row has that number.
    return Changes(db) > 0;
}

bool DeleteAttributeValue(const std::string& folder, const TableDef& table, int no) {
    if (no == kHeaderNo) {
        return false;
    }
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    Statement st(db, "DELETE FROM " + Quote(table.name) + " WHERE NO = ?");
    st.Bind(1, static_cast<long long>(no));
    st.Run();
    return Changes(db) > 0;
}

bool StoreModelRaise(const std::string& folder, const ModelRaiseRow& factors) {
    // Checked before the database is opened, so a zero factor leaves the table untouched.
    if (std::find(factors.begin(), factors.end(), 0.0) != factors.end()) {
        return false;
    }
    const TableDef& def = ModelRaiseTable();
    std::string columns;
    std::string marks;
    // The column list and the "?" marks come from the table definition, and factor i is bound to
    // the i-th column.
    for (const auto& column : def.columns) {
        columns += (columns.empty() ? "" : ", ") + Quote(column.name);
        marks += marks.empty() ? "?" : ", ?";
    }
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    // Every old row is deleted before the one new row goes in, within the same transaction.
    db.Exec("DELETE FROM " + Quote(def.name));
    Statement insert(
        db, "INSERT INTO " + Quote(def.name) + " (" + columns + ") VALUES (" + marks + ")");
    for (size_t i = 0; i < factors.size(); ++i) {
        insert.Bind(static_cast<int>(i) + 1, factors[i]);
    }
    insert.Run();
    tx.Commit();
    return true;
}

}  // namespace vernoa
