#pragma once

#include <optional>

#include "core/CaseRecord.h"
#include "engine/PensionIncomeTax.h"

namespace vernoa {

// What the tax calculator starts with: the revenues of a row of the benefit series when it was
// opened with an age, and the deductions the open case implies.
struct TaxOpening {
    std::optional<int> age;  // the age of the row on display
    Yen salary = 0;
    Yen pension = 0;
};
IncomeTaxInput PrefilledIncomeTax(const T_CASE_REC& c, const TaxOpening& opening,
                                  const Date& today);

}  // namespace vernoa
