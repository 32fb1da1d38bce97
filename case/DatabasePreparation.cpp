/*
 * Prepares the data folder's database and reads its fixed lists back. PrepareDatabase opens or
 * creates the file and runs a list of steps; each step pairs a check of whether the folder needs
 * it with an action that creates a missing table with its first rows, restores lost indexes or
 * rebuilds an older table layout through a temporary table. The checks run first outside any
 * transaction, so a folder that is already prepared is only read; when any step is needed, all
 * checks run again inside one write transaction. The other public functions open the existing
 * database to reindex tables, or to read the working rates, the two attribute lists and the model
 * raise factors, keeping defaults wherever a table, row or value is absent.
 */
#include "case/DatabasePreparation.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "case/CaseSearch.h"
#include "case/RowIo.h"
#include "case/Sqlite.h"
#include "case/TableDefs.h"

namespace vernoa {

namespace {

// The model raise ages run from 20 to 59 inclusive, forty values. ModelRaiseRows and
// ReadMasterLists both index by age minus kFirstModelAge, so age 20 is slot 0 and age 59 is slot
// 39.
constexpr int kFirstModelAge = 20;
constexpr int kLastModelAge = 59;

// A row of plain values, in column order.
using Row = std::vector<std::string>;

void CreateIndexes(Connection& db, const TableDef& def) {
    for (const IndexDef& index : def.indexes) {
        db.Exec(CreateIndexSql(index, def.name));
    }
}

// Each row becomes one INSERT whose values are the row's strings joined by ", " as they stand.
// Each entry must therefore already be an SQL literal: a number as text, a string through
// TextValue, or NULL. There is no column list, so a row needs one entry per column in table order.
void InsertRows(Connection& db, const TableDef& def, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::string values;
        for (const std::string& v : row) {
            values += (values.empty() ? "" : ", ") + v;
        }
        db.Exec("INSERT INTO " + Quote(def.name) + " VALUES (" + values + ")");
    }
}

std::string TextValue(const std::string& text) {
    return "'" + text + "'";
}

// Builds one row of forty columns in which each factor defaults to its own age; for example, the
// column for age 35 holds 35.0.
std::vector<Row> ModelRaiseRows() {
    Row row;
    for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
        row.push_back(std::to_string(age) + ".0");
    }
    return {row};
}

// Builds one row from a default-constructed WorkingRates, with one value per kWorkingRateFields
// entry in that order, then NULL for the trailing layout column. std::visit reads whichever member
// pointer type the field carries.
std::vector<Row> RatesRows() {
    const WorkingRates fiscal2011;
    Row row;
    for (const WorkingRateField& f : kWorkingRateFields) {
        row.push_back(std::visit([&](auto m) { return std::to_string(fiscal2011.*m); }, f.member));
    }
    row.push_back("NULL");  // the layout column
    return {row};
}

// Builds one row per number from from to to inclusive, each paired with the same rate literal;
// RangeRows(20, 59, ...) gives 40 rows.
std::vector<Row> RangeRows(int from, int to, const std::string& rate) {
    std::vector<Row> rows;
    for (int n = from; n <= to; ++n) {
        rows.push_back({std::to_string(n), rate});
    }
    return rows;
}

// Row NO 0 is the header whose NAME is the attribute title; ReadAttribute keeps it apart from the
// value rows 1 to 3.
std::vector<Row> AttributeRows() {
    return {{"0", "3", TextValue("地域")},
            {"1", "1", TextValue("東京")},
            {"2", "2", TextValue("大阪")},
            {"3", "3", TextValue("名古屋")}};
}

std::vector<Row> LabelLayoutRows() {
    const auto row = [](int seq, const char* name, int x, int y, int size, int table, int field) {
        return Row{"1",
                   std::to_string(seq),
                   TextValue(name),
                   std::to_string(x),
                   std::to_string(y),
                   std::to_string(size),
                   "0",
                   std::to_string(table),
                   std::to_string(field)};
    };
    return {row(0, "郵便番号", 250, 220, 10, 97, 2),
            row(1, "住所", 250, 260, 10, 97, 3),
            row(2, "住所２行目", 250, 310, 10, 97, 3),
            row(3, "氏名", 400, 370, 10, 99, 3),
            row(4, "任意項目", 250, 450, 10, 97, 99),
            row(5, "バーコード", 250, 500, 8, 1, 99),
            row(6, "郵便番号２列目以降", 1100, 220, 10, 1, 99),
            row(7, "郵便番号２行目以降", 250, 640, 10, 1, 99),
            row(8, "１頁印字行数", 0, 0, 6, 1, 99)};
}

// Reports true when the table lacks any one of its listed indexes; a table that lists no indexes
// never counts as missing one.
bool IndexMissing(Connection& db, const TableDef& def) {
    return std::any_of(def.indexes.begin(), def.indexes.end(),
                       [&db](const IndexDef& index) { return !db.IndexExists(index.name); });
}

// Creates the table under its own name, then inserts the given rows; an empty list leaves the
// table empty.
void CreateWithRows(Connection& db, const TableDef& def, const std::vector<Row>& rows) {
    db.Exec(CreateTableSql(def, def.name));
    InsertRows(db, def, rows);
}

// Brings a table to its current layout: a new table under the name with "b" appended takes
// every old row, each column from the old column of the same name or from the expression the
// caller gives for it; then it replaces the old table.
void Rebuild(Connection& db, const TableDef& def,
             const std::function<std::string(const ColumnDef&)>& missingColumn) {
    const std::string temporary = def.name + "b";
    // A leftover "b" table is dropped first, so the CREATE below does not fail on it.
    db.Exec("DROP TABLE IF EXISTS " + Quote(temporary));
    db.Exec(CreateTableSql(def, temporary));
    std::string names;
    std::string sources;
    for (const ColumnDef& c : def.columns) {
        names += (names.empty() ? "" : ", ") + Quote(c.name);
        // Names come from the new definition. A column the old table already has is copied by
        // name; otherwise missingColumn supplies an SQL expression such as "0" or "NULL", which
        // the SELECT evaluates for every old row.
        sources += (sources.empty() ? "" : ", ") +
                   (db.ColumnExists(def.name, c.name) ? Quote(c.name) : missingColumn(c));
    }
    db.Exec("INSERT INTO " + Quote(temporary) + " (" + names + ") SELECT " + sources + " FROM " +
            Quote(def.name));
    db.Exec("DROP TABLE " + Quote(def.name));
    // Dropping the old table and renaming the new one lets it take the old name. The old table's
    // indexes go with it, which is why UpgradedTable calls CreateIndexes after Rebuild.
    db.Exec("ALTER TABLE " + Quote(temporary) + " RENAME TO " + Quote(def.name));
}

// One step of the preparation: whether the folder needs it, and what it does. The steps run
// inside one write transaction and look again there, so a copy of the program preparing the
// same folder at the same time has either done a step already or waits until it may.
struct Step {
    // needed only inspects the database; apply runs only after needed returned true inside the
    // transaction.
    std::function<bool(Connection&)> needed;
    std::function<void(Connection&)> apply;
};

// A table created with its first rows when missing; its indexes added when lost.
Step Table(const TableDef& def, std::vector<Row> rows = {}) {
    // The lambdas keep a reference to def, so the TableDef must outlive the step.
    return {[&def](Connection& db) { return !db.TableExists(def.name) || IndexMissing(db, def); },
            [&def, rows = std::move(rows)](Connection& db) {
                // Rows are inserted only when the table is created; an existing table keeps its
                // rows and only regains its indexes.
                if (!db.TableExists(def.name)) {
                    CreateWithRows(db, def, rows);
                }
                CreateIndexes(db, def);
            }};
}

// A table created when missing, rebuilt to the current layout when it lacks the column that
// marks that layout, and given back its lost indexes.
Step UpgradedTable(const TableDef& def, std::string markColumn,
                   std::function<std::string(const ColumnDef&)> missingColumn) {
    // markColumn is copied into both lambdas because the step outlives this call.
    return {[&def, markColumn](Connection& db) {
                return !db.TableExists(def.name) || !db.ColumnExists(def.name, markColumn) ||
                       IndexMissing(db, def);
            },
            [&def, markColumn, missingColumn = std::move(missingColumn)](Connection& db) {
                if (!db.TableExists(def.name)) {
                    CreateWithRows(db, def, {});
                } else if (!db.ColumnExists(def.name, markColumn)) {
                    Rebuild(db, def, missingColumn);
                }
                CreateIndexes(db, def);
            }};
}

std::string SettingsColumnDefault(const ColumnDef& c) {
    // For example, "N81" or "S05" (three characters starting with N or S) gets 0 in old rows, as
    // do BUBUN_AGE and TOKU_AGE; every other new column gets NULL.
    const bool series = c.name.size() == 3 && (c.name[0] == 'N' || c.name[0] == 'S');
    return series || c.name == "BUBUN_AGE" || c.name == "TOKU_AGE" ? std::string("0")
                                                                   : std::string("NULL");
}

std::string PersonColumnDefault(const ColumnDef& c) {
    // Only KyoseiKakyuNoFlg gets 0 in old rows; any other new person column becomes NULL.
    return c.name == "KyoseiKakyuNoFlg" ? std::string("0") : std::string("NULL");
}

// Older layouts of the model raise table name the forty factors "モデル" and the age.
Step ModelRaiseUpgrade() {
    const TableDef& def = ModelRaiseTable();
    return {[&def](Connection& db) {
                // Needed only for an existing table without MODEL20. A missing table is left to
                // the Table step, which comes earlier in the list.
                return db.TableExists(def.name) && !db.ColumnExists(def.name, "MODEL20");
            },
            [&def](Connection& db) {
                Rebuild(db, def, [&db, &def](const ColumnDef& c) {
                    // substr(5) drops the "MODEL" prefix, so MODEL35 gives "35". The old column
                    // "モデル35" is copied when present; otherwise the factor defaults to 35.0, as in
                    // ModelRaiseRows.
                    const std::string age = c.name.substr(5);
                    const std::string older = "モデル" + age;
                    return db.ColumnExists(def.name, older) ? Quote(older) : age + ".0";
                });
            }};
}

// The rates table of the current layout; an older one gives up the rates an upgrade keeps.
void UpgradeRatesTable(Connection& db) {
    const TableDef& def = RatesTable();
    const std::string temporary = def.name + "b";
    db.Exec("DROP TABLE IF EXISTS " + Quote(temporary));
    db.Exec(CreateTableSql(def, temporary));
    // The new table starts from the default rates row. Each field marked Keep that the old table
    // has then takes the old table's first-row value. COALESCE keeps the default when that value
    // is NULL or the old table has no rows. Other fields and the layout column stay at their
    // defaults.
    InsertRows(db, TableDef{temporary, def.columns, {}}, RatesRows());
    for (const WorkingRateField& f : kWorkingRateFields) {
        const std::string rate = f.name;
        if (f.upgrade == RateUpgrade::Keep && db.ColumnExists(def.name, rate)) {
            db.Exec("UPDATE " + Quote(temporary) + " SET " + Quote(rate) + " = COALESCE((SELECT " +
                    Quote(rate) + " FROM " + Quote(def.name) + " LIMIT 1), " + Quote(rate) + ")");
        }
    }
    db.Exec("DROP TABLE " + Quote(def.name));
    db.Exec("ALTER TABLE " + Quote(temporary) + " RENAME TO " + Quote(def.name));
}

Step RatesTableStep() {
    const TableDef& def = RatesTable();
    return {[&def](Connection& db) {
                // Needed when the table is missing or lacks kRatesLayoutColumn; unlike the Table
                // steps, this check does not look at indexes.
                return !db.TableExists(def.name) || !db.ColumnExists(def.name, kRatesLayoutColumn);
            },
            [&def](Connection& db) {
                if (!db.TableExists(def.name)) {
                    CreateWithRows(db, def, RatesRows());
                } else {
                    UpgradeRatesTable(db);
                }
            }};
}

// The indexes of the case search, added to folders prepared before the search had them.
Step SearchIndexStep() {
    return {[](Connection& db) {
                // Only tables that exist are checked, so an index on a table not yet created does
                // not make this step needed. The apply lambda repeats the same test for each
                // index.
                return std::any_of(
                    SearchIndexes().begin(), SearchIndexes().end(), [&db](const SearchIndex& s) {
                        return db.TableExists(s.table.name) && !db.IndexExists(s.index.name);
                    });
            },
            [](Connection& db) {
                for (const SearchIndex& s : SearchIndexes()) {
                    if (db.TableExists(s.table.name) && !db.IndexExists(s.index.name)) {
                        db.Exec(CreateIndexSql(s.index, s.table.name));
                    }
                }
            }};
}

std::vector<Step> PreparationSteps(bool localDrive) {
    // Order matters: tables are created before SearchIndexStep looks for their indexes.
    std::vector<Step> steps{
        Table(ModelRaiseTable(), ModelRaiseRows()),
        Table(LegacyTable05(), {{"0", "0.1", "0"}}),
        Table(LegacyTable06(), RangeRows(20, 59, "0.0976")),
        Table(LegacyTable07(), RangeRows(9, 45, "3.34")),
        Table(AttributeTable1(), AttributeRows()),
        Table(AttributeTable2()),
        Table(PeriodTable()),
        Table(RemunerationTable()),
        Table(DependantTable()),
        Table(AveragesTable()),
        Table(OrganisationTable()),
        Table(ContactTable()),
        UpgradedTable(SettingsTable(), "N81", SettingsColumnDefault),
        UpgradedTable(PersonTable(), "KyoseiKakyuNoFlg", PersonColumnDefault),
        Table(LabelLayoutTable(), LabelLayoutRows()),
        SearchIndexStep(),
    };
    // The model raise and rates upgrades are added only when localDrive is true, so on other
    // drives the older layouts of those two tables are left as they are.
    if (localDrive) {
        steps.push_back(ModelRaiseUpgrade());
        steps.push_back(RatesTableStep());
    }
    return steps;
}

MasterAttribute ReadAttribute(Connection& db, const TableDef& def) {
    MasterAttribute attribute;
    // A missing table yields a default MasterAttribute. Otherwise rows are read in ascending NO;
    // NO 0 supplies the title, and every other row becomes a value in that order.
    if (!db.TableExists(def.name)) {
        return attribute;
    }
    Statement st(db, "SELECT NO, CODE, NAME FROM " + Quote(def.name) + " ORDER BY NO");
    while (st.Step()) {
        AttributeValue value{static_cast<int>(st.Int(0)), static_cast<int>(st.Int(1)), st.Text(2)};
        if (value.NO == 0) {
            // A header row whose title was taken away leaves the attribute out of use.
            attribute.defined = !value.NAME.empty();
            attribute.title = value.NAME;
        } else {
            attribute.values.push_back(value);
        }
    }
    return attribute;
}

}  // namespace

std::string DataDatabasePath(const std::string& folder) {
    return (std::filesystem::path(folder) / kDataDatabaseFile).string();
}

bool HoldsPreparedDatabase(const std::string& folder) {
    std::error_code ec;
    // Returns true only when the file is a regular file, opens without being created, and holds
    // the person table. Any open or query failure gives false instead of throwing.
    if (!std::filesystem::is_regular_file(DataDatabasePath(folder), ec)) {
        return false;
    }
    try {
        Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
        return db.TableExists(PersonTable().name);
    } catch (const std::exception&) {
        return false;
    }
}

PreparedDatabase PrepareDatabase(const std::string& folder, bool localDrive) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        // A folder that cannot be created becomes a DbError: permission denied maps to
        // PathNotAllowed, and anything else to FolderMissing.
        throw DbError(ec == std::errc::permission_denied ? DbErrorClass::PathNotAllowed
                                                         : DbErrorClass::FolderMissing,
                      folder + ": " + ec.message());
    }
    Connection db(DataDatabasePath(folder), Connection::Mode::CreateIfMissing);
    const std::vector<Step> steps = PreparationSteps(localDrive);
    // A prepared folder is only read, so that one that cannot be written still opens.
    if (std::any_of(steps.begin(), steps.end(), [&db](const Step& s) { return s.needed(db); })) {
        WriteTransaction tx(db);
        for (const Step& step : steps) {
            if (step.needed(db)) {
                step.apply(db);
            }
        }
        // Commit is reached only when every needed step has applied without throwing.
        tx.Commit();
    }
    // Reports whether the question and address book tables exist; no step in this file creates
    // them.
    return {db.TableExists(kQuestionTable), db.TableExists(kAddressBookTable)};
}

void RebuildIndexes(const std::string& folder) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    // Rebuilds the indexes of each known table that exists, all in one write transaction; missing
    // tables are skipped.
    for (const TableDef* def : AllTables()) {
        if (db.TableExists(def->name)) {
            db.Exec("REINDEX " + Quote(def->name));
        }
    }
    tx.Commit();
}

WorkingRates ReadWorkingRates(const std::string& folder) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    // Starts from a default WorkingRates. A missing table, an empty table, an absent column or a
    // NULL value leaves that field's default in place. Columns are found by name, so their order
    // in the table does not matter.
    WorkingRates rates;
    if (!db.TableExists(RatesTable().name)) {
        return rates;
    }
    Statement st(db, "SELECT * FROM " + Quote(RatesTable().name) + " LIMIT 1");
    if (!st.Step()) {
        return rates;
    }
    const auto columns = ColumnIndexes(st);
    for (const WorkingRateField& f : kWorkingRateFields) {
        const auto it = columns.find(f.name);
        if (it == columns.end() || st.IsNull(it->second)) {
            continue;
        }
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(rates.*m)>;
                // Members of type double take the column's real value; every other member type
                // takes its integer value, cast to the member's type.
                rates.*m = std::is_same_v<T, double> ? static_cast<T>(st.Real(it->second))
                                                     : static_cast<T>(st.Int(it->second));
            },
            f.member);
    }
    return rates;
}

MasterLists ReadMasterLists(const std::string& folder) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    MasterLists lists;
    lists.attribute1 = ReadAttribute(db, AttributeTable1());
    lists.attribute2 = ReadAttribute(db, AttributeTable2());
    // modelRaise is first filled with each age as its own factor, so a missing table, an empty
    // table or a NULL column yields, for example, 20 for age 20.
    for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
        lists.modelRaise[static_cast<size_t>(age - kFirstModelAge)] = age;
    }
    if (db.TableExists(ModelRaiseTable().name)) {
        Statement st(db, "SELECT * FROM " + Quote(ModelRaiseTable().name) + " LIMIT 1");
        if (st.Step()) {
            const auto columns = ColumnIndexes(st);
            for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
                const auto it = columns.find("MODEL" + std::to_string(age));
                if (it != columns.end() && !st.IsNull(it->second)) {
                    lists.modelRaise[static_cast<size_t>(age - kFirstModelAge)] =
                        st.Real(it->second);
                }
            }
        }
    }
    return lists;
}

}  // namespace vernoa
