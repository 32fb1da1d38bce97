#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>

#include "engine/BasicPension.h"
#include "engine/EmployeePension.h"

namespace vernoa {

// What a result field holds, for whoever writes or shows it.
enum class ResultUnit {
    Yen,     // an amount
    Months,  // a month count; a real count is shown to four decimals at most
    Age,     // an age in whole years
    Code,    // a number standing for a group of clients or a case: the cohort, SpecialCase
    Text,    // a formula or screen text
    Flag,
};

// One field of a result: its name, what it holds and the member holding it. The JSON output,
// the grids and the printed reports take a result's fields in list order.
template <class Result>
struct ResultField {
    using Member = std::variant<int Result::*, double Result::*, bool Result::*,
                                std::string Result::*, std::array<GroupAmount, 3> Result::*>;
    const char* name;
    ResultUnit unit;
    Member member;
};

std::span<const ResultField<BasicResult>> BasicResultFields();
std::span<const ResultField<PensionResult>> PensionResultFields();
// The fields of each entry of PensionResult::GroupAmounts.
std::span<const ResultField<GroupAmount>> GroupAmountFields();
// The names of the association groups, indexed by AssociationGroup.
inline constexpr std::array<const char*, 3> kAssociationGroupNames{"NationalAndLocal",
                                                                   "PrivateSchool", "Agricultural"};

}  // namespace vernoa
