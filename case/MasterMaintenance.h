#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "case/TableDefs.h"
#include "core/WorkingRates.h"

namespace vernoa {

// The working rates the adviser keeps current: the seven premium rates (per mille) and the eight
// limits of the employment continuation benefit (yen a month). The other figures of the rates
// row are not maintained by hand.
struct MaintainedRate {
    const char* name;
    std::variant<double WorkingRates::*, int WorkingRates::*> member;
};
const std::vector<MaintainedRate>& MaintainedRates();

// Writes the maintained figures into the rates table's first row (the limits as whole yen) and
// marks the row as maintained. False when the table has no row: nothing is stored.
bool StoreMaintainedRates(const std::string& folder, const WorkingRates& rates);

// The maintenance of a master attribute's table (AttributeTable1 or AttributeTable2). Each call
// is one transaction; texts wider than the NAME column are refused before anything is written.

// Gives the attribute its title (an empty title takes it out of use); a missing header row is
// created with the counter at 0.
void StoreAttributeTitle(const std::string& folder, const TableDef& table,
                         const std::string& title);
// Adds a value under the next number of the header's counter, which is raised and never lowered;
// the new number, or nothing when the table has no header row.
std::optional<int> AddAttributeValue(const std::string& folder, const TableDef& table, int code,
                                     const std::string& name);
// False when no value has that number.
bool ChangeAttributeValue(const std::string& folder, const TableDef& table, int no, int code,
                          const std::string& name);
// False when no value has that number; the counter stays as it is.
bool DeleteAttributeValue(const std::string& folder, const TableDef& table, int no);

// Replaces the model pay-rise table with one row of the forty factors, in one transaction. A zero
// factor would divide the model wage by zero: the row is refused (false) and nothing is written.
bool StoreModelRaise(const std::string& folder, const ModelRaiseRow& factors);

}  // namespace vernoa
