#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/BasicPension.h"
#include "engine/EmployeePension.h"
#include "engine/InServiceSimulation.h"
#include "engine/PeriodTally.h"
#include "engine/Qualification.h"
#include "engine/RemunerationAverages.h"
#include "engine/Series.h"

namespace vernoa {

// What a result field holds, for whoever writes or shows it.
enum class ResultUnit {
    Yen,     // an amount
    Months,  // a month count; a real count is shown to four decimals at most
    Age,     // an age in whole years
    Month,   // a month of an age year, 1 being the month the age is reached
    Code,    // a number standing for a group of clients or a case: the cohort, SpecialCase
    Text,    // a formula, detail or screen text built from the figures
    Lines,   // lines of a message, shown as they are
    Flag,
};

// One field of a result: its name, what it holds and the member holding it. The JSON output,
// the grids and the printed reports take a result's fields in list order.
template <class Result>
struct ResultField {
    using Member =
        std::variant<int Result::*, double Result::*, bool Result::*, std::string Result::*,
                     std::vector<std::string> Result::*, std::array<double, 3> Result::*,
                     std::array<GroupAmount, 3> Result::*>;
    const char* name;
    ResultUnit unit;
    Member member;
    // One of the figures a summary of the results keeps: the qualification's flags, totals,
    // shortages and lines, the amounts and start ages of the pensions, the yearly amounts of a
    // series row.
    bool summary = false;
};

std::span<const ResultField<BasicResult>> BasicResultFields();
std::span<const ResultField<PensionResult>> PensionResultFields();
// The fields of each entry of PensionResult::GroupAmounts.
std::span<const ResultField<GroupAmount>> GroupAmountFields();
// The names of the association groups, indexed by AssociationGroup.
inline constexpr std::array<const char*, 3> kAssociationGroupNames{"NationalAndLocal",
                                                                   "PrivateSchool", "Agricultural"};

// The fields of the tally besides its month-count slots (TallySlots), which come first.
std::span<const ResultField<PeriodTally>> TallyMarkFields();
std::span<const ResultField<Qualification>> QualificationFields();

// One age row of a benefit series; the three-value fields are indexed by AssociationGroup.
std::span<const ResultField<T_ZEVIVE_REC>> SeriesRowFields();
std::span<const ResultField<MonthlyTableRow>> MonthlyTableRowFields();
std::span<const ResultField<ReceiptAvailability>> ReceiptAvailabilityFields();
std::span<const ResultField<AveragePair>> AveragePairFields();
std::span<const ResultField<SalaryPanel>> SalaryPanelFields();
std::span<const ResultField<InServiceAge>> InServiceAgeFields();

}  // namespace vernoa
