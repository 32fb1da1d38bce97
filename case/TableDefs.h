#pragma once

#include <string>
#include <vector>

#include "core/CaseFields.h"

namespace vernoa {

// The layout of a table: its columns in creation order and its indexes. The primary index of a
// table is unique; it and the other indexes are separate objects, so a lost index can be added
// again without touching the rows.
struct ColumnDef {
    std::string name;
    FieldType type;
    int width = 0;  // CP932 bytes of a string column
    bool required = false;
};

struct IndexDef {
    std::string name;
    std::vector<std::string> columns;
    bool unique = false;
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;

    const ColumnDef* Column(const std::string& column) const;
};

// The case tables.
const TableDef& PersonTable();        // Jnjr99
const TableDef& ContactTable();       // Jnjr97
const TableDef& DependantTable();     // Jnjr95
const TableDef& AveragesTable();      // Jnjr96
const TableDef& PeriodTable();        // Jnjr903
const TableDef& RemunerationTable();  // Jnjr932
const TableDef& SettingsTable();      // Jnjr980
const TableDef& OrganisationTable();  // JnjrG96
// The master tables.
const TableDef& ModelRaiseTable();   // Jnjr02
const TableDef& RatesTable();        // Jnjr04
const TableDef& LegacyTable05();     // Jnjr05
const TableDef& LegacyTable06();     // Jnjr06
const TableDef& LegacyTable07();     // Jnjr07
const TableDef& AttributeTable1();   // Jnjr20
const TableDef& AttributeTable2();   // Jnjr21
const TableDef& LabelLayoutTable();  // nen03

// Every table the program creates.
const std::vector<const TableDef*>& AllTables();

inline constexpr const char* kPersonRecNoIndex = "Jnjr99_REC_NO";
// The last column of the rates table, present from the layout of 2011/8; it holds no value.
inline constexpr const char* kRatesLayoutColumn = "FILLER_201108";

// Names of the tables delivered with the program.
inline constexpr const char* kQuestionTable = "jnjr10";
inline constexpr const char* kAddressBookTable = "JnjrAD";

std::string CreateTableSql(const TableDef& table, const std::string& name);
std::string CreateIndexSql(const IndexDef& index, const std::string& tableName);

// A table layout from the record layout of a case table.
template <class Rec>
std::vector<ColumnDef> ColumnsOf(const TableLayout<Rec>& layout) {
    std::vector<ColumnDef> columns;
    for (const FieldSpec<Rec>& f : layout.fields) {
        columns.push_back({f.name, f.type, f.width, f.required});
    }
    return columns;
}

}  // namespace vernoa
