#pragma once

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "core/CaseRecord.h"

namespace vernoa {

// The stored layout of each case table: field names, types, widths and order, with a way to
// reach the field in its record. Storage and the case file both work from these lists.

enum class FieldType { String, SmallInt, Integer, Float, Boolean, Date, DateTime, MonthNumber };

enum class FieldRole {
    Stored,      // written and read
    LayoutOnly,  // a column of the layout that is never written or read
    Result,      // a figure of the benefit calculation (the couple link), not an input
};

using FieldRef = std::variant<std::string*, int*, double*, bool*, Date*, DateTime*>;

template <class Rec>
struct FieldSpec {
    std::string name;
    FieldType type;
    int width = 0;  // CP932 bytes of a string field
    bool required = false;
    FieldRole role = FieldRole::Stored;
    int min = INT_MIN;  // accepted range of an integer field
    int max = INT_MAX;
    FieldRef (*ref)(Rec&) = nullptr;
    bool zeroKeepsDefault = false;  // 0 is taken outside the range: it stands for the default

    FieldRef Of(Rec& rec) const { return ref(rec); }
    FieldRef Of(const Rec& rec) const { return ref(const_cast<Rec&>(rec)); }
};

template <class Rec>
struct TableLayout {
    std::string table;
    std::vector<FieldSpec<Rec>> fields;
};

const TableLayout<T_JNJR99_REC>& PersonLayout();
const TableLayout<T_JNJR97_REC>& ContactLayout();
const TableLayout<T_JNJR95_REC>& DependantLayout();
const TableLayout<T_JNJR96_REC>& AveragesLayout();
const TableLayout<T_JNJR03_REC>& PeriodLayout();
const TableLayout<T_JNJR32_REC>& RemunerationLayout();
const TableLayout<T_JNJR980_REC>& SettingsLayout();
const TableLayout<T_JNJRG96_REC>& OrganisationLayout();

}  // namespace vernoa
