/*
 * Describes every table of the case database as a TableDef, each built once in a function-local
 * static from a record layout or by hand. A key is kept as an index in the TableDef and never as a
 * PRIMARY KEY clause: CaseTable adds a unique index named after the table with "_pk", and
 * ListTable puts REC_NO in front of a layout's columns. AllTables gathers the sixteen definitions.
 * CreateTableSql and CreateIndexSql turn a definition into SQL under a table name passed in
 * separately, so one definition can create a table under another name.
 */
#include "case/TableDefs.h"

#include "case/Sqlite.h"
#include "core/WorkingRates.h"

namespace vernoa {

namespace {

TableDef CaseTable(const std::string& name, std::vector<ColumnDef> columns,
                   std::vector<std::string> key) {
    // The only index is a unique one over the key columns, named, for example, Jnjr97_pk.
    return {name, std::move(columns), {{name + "_pk", std::move(key), true}}};
}

std::vector<ColumnDef> FloatColumns(const std::string& prefix, int from, int to) {
    // FloatColumns("MODEL", 20, 59) gives forty columns from MODEL20 to MODEL59; a start after the
    // end gives none.
    std::vector<ColumnDef> columns;
    for (int n = from; n <= to; ++n) {
        columns.push_back({prefix + std::to_string(n), FieldType::Float});
    }
    return columns;
}

std::string SqlType(const ColumnDef& c) {
    // SQLite keeps these declared type names and derives column affinity from them; SmallInt and
    // MonthNumber share SMALLINT.
    switch (c.type) {
        case FieldType::String:
            return "VARCHAR(" + std::to_string(c.width) + ")";
        case FieldType::SmallInt:
        case FieldType::MonthNumber:
            return "SMALLINT";
        case FieldType::Integer:
            return "INTEGER";
        case FieldType::Float:
            return "FLOAT";
        case FieldType::Boolean:
            return "BOOLEAN";
        case FieldType::Date:
            return "DATE";
        case FieldType::DateTime:
            return "TIMESTAMP";
    }
    // Reached only by a type value outside the enumeration.
    return "BLOB";
}

}  // namespace

const ColumnDef* TableDef::Column(const std::string& column) const {
    // The name must match exactly, including case; an unknown column gives nullptr.
    for (const ColumnDef& c : columns) {
        if (c.name == column) {
            return &c;
        }
    }
    return nullptr;
}

const TableDef& PersonTable() {
    // People are unique by KANA and BIRTH together, and REC_NO has a separate index that does not
    // require uniqueness.
    static const TableDef table{
        "Jnjr99",
        ColumnsOf(PersonLayout()),
        {{"Jnjr99_pk", {"KANA", "BIRTH"}, true}, {kPersonRecNoIndex, {"REC_NO"}, false}}};
    return table;
}

const TableDef& ContactTable() {
    static const TableDef table = CaseTable("Jnjr97", ColumnsOf(ContactLayout()), {"REC_NO"});
    return table;
}

const TableDef& DependantTable() {
    static const TableDef table =
        CaseTable("Jnjr95", ColumnsOf(DependantLayout()), {"REC_NO", "CHILD_NO"});
    return table;
}

const TableDef& AveragesTable() {
    static const TableDef table = CaseTable("Jnjr96", ColumnsOf(AveragesLayout()), {"REC_NO"});
    return table;
}

// The period and remuneration rows carry the case number before the record's fields.
template <class Rec>
TableDef ListTable(const TableLayout<Rec>& layout, std::vector<std::string> key) {
    // REC_NO is created NOT NULL and comes first, ahead of the layout's own columns.
    std::vector<ColumnDef> columns{{"REC_NO", FieldType::Integer, 0, true}};
    for (const ColumnDef& c : ColumnsOf(layout)) {
        columns.push_back(c);
    }
    return CaseTable(layout.table, columns, std::move(key));
}

const TableDef& PeriodTable() {
    // Each case has at most one period per YMD, and at most one remuneration per YMD and KUBUN.
    static const TableDef table = ListTable(PeriodLayout(), {"REC_NO", "YMD"});
    return table;
}

const TableDef& RemunerationTable() {
    static const TableDef table = ListTable(RemunerationLayout(), {"REC_NO", "YMD", "KUBUN"});
    return table;
}

const TableDef& SettingsTable() {
    static const TableDef table = CaseTable("Jnjr980", ColumnsOf(SettingsLayout()), {"CODE"});
    return table;
}

const TableDef& OrganisationTable() {
    static const TableDef table = CaseTable("JnjrG96", ColumnsOf(OrganisationLayout()), {"REC_NO"});
    return table;
}

const TableDef& ModelRaiseTable() {
    // With no index, this table has no key and accepts duplicate rows.
    static const TableDef table{"Jnjr02", FloatColumns("MODEL", 20, 59), {}};
    return table;
}

// The working rates' columns, then a column that marks the layout of 2011/8.
const TableDef& RatesTable() {
    // The lambda runs once: a field whose member points to a double becomes FLOAT, any other field
    // becomes INTEGER, and the layout-marking column goes last.
    static const TableDef table = [] {
        TableDef def{"Jnjr04", {}, {}};
        for (const WorkingRateField& f : kWorkingRateFields) {
            const bool real = std::holds_alternative<double WorkingRates::*>(f.member);
            def.columns.push_back({f.name, real ? FieldType::Float : FieldType::Integer});
        }
        def.columns.push_back({kRatesLayoutColumn, FieldType::Integer});
        return def;
    }();
    return table;
}

const TableDef& LegacyTable05() {
    // This table has no index and therefore no key.
    static const TableDef table{"Jnjr05",
                                {{"KBN", FieldType::SmallInt},
                                 {"UWA_RITSU", FieldType::Float},
                                 {"HASU", FieldType::SmallInt}},
                                {}};
    return table;
}

const TableDef& LegacyTable06() {
    static const TableDef table = CaseTable(
        "Jnjr06", {{"AGE", FieldType::SmallInt, 0, true}, {"RITSU", FieldType::Float}}, {"AGE"});
    return table;
}

const TableDef& LegacyTable07() {
    static const TableDef table =
        CaseTable("Jnjr07", {{"KIKAN", FieldType::SmallInt, 0, true}, {"RITSU", FieldType::Float}},
                  {"KIKAN"});
    return table;
}

namespace {

TableDef AttributeTable(const std::string& name) {
    // Both attribute tables share this shape, keyed uniquely by NO.
    return CaseTable(name,
                     {{"NO", FieldType::Integer, 0, true},
                      {"CODE", FieldType::Integer},
                      {"NAME", FieldType::String, 20}},
                     {"NO"});
}

}  // namespace

const TableDef& AttributeTable1() {
    static const TableDef table = AttributeTable("Jnjr20");
    return table;
}

const TableDef& AttributeTable2() {
    static const TableDef table = AttributeTable("Jnjr21");
    return table;
}

const TableDef& LabelLayoutTable() {
    // Each label entry is unique by Cyohyo_No and SEQ, and both of these columns are NOT NULL.
    static const TableDef table = CaseTable("nen03",
                                            {
                                                {"Cyohyo_No", FieldType::Integer, 0, true},
                                                {"SEQ", FieldType::SmallInt, 0, true},
                                                {"name", FieldType::String, 20},
                                                {"X", FieldType::Integer},
                                                {"Y", FieldType::Integer},
                                                {"FontSize", FieldType::SmallInt},
                                                {"FontName", FieldType::SmallInt},
                                                {"TableNo", FieldType::SmallInt},
                                                {"FieldNo", FieldType::SmallInt},
                                            },
                                            {"Cyohyo_No", "SEQ"});
    return table;
}

const std::vector<const TableDef*>& AllTables() {
    // The pointers refer to the function-local statics above, which last until the program ends.
    static const std::vector<const TableDef*> tables{
        &PersonTable(),     &ContactTable(),      &DependantTable(),  &AveragesTable(),
        &PeriodTable(),     &RemunerationTable(), &SettingsTable(),   &OrganisationTable(),
        &ModelRaiseTable(), &RatesTable(),        &LegacyTable05(),   &LegacyTable06(),
        &LegacyTable07(),   &AttributeTable1(),   &AttributeTable2(), &LabelLayoutTable()};
    return tables;
}

std::string CreateTableSql(const TableDef& table, const std::string& name) {
    // Names are quoted; only required columns get NOT NULL, and the key is left to the indexes.
    std::string sql = "CREATE TABLE " + Quote(name) + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnDef& c = table.columns[i];
        sql += (i > 0 ? ", " : "") + Quote(c.name) + " " + SqlType(c) +
               (c.required ? " NOT NULL" : "");
    }
    return sql + ")";
}

std::string CreateIndexSql(const IndexDef& index, const std::string& tableName) {
    // Because of IF NOT EXISTS, creating an index that already exists does nothing, whereas the
    // CREATE TABLE statement fails if the table already exists.
    std::string sql = std::string("CREATE ") + (index.unique ? "UNIQUE " : "") +
                      "INDEX IF NOT EXISTS " + Quote(index.name) + " ON " + Quote(tableName) + " (";
    for (size_t i = 0; i < index.columns.size(); ++i) {
        sql += (i > 0 ? ", " : "") + Quote(index.columns[i]);
    }
    return sql + ")";
}

}  // namespace vernoa
