#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/CaseFile.h"
#include "core/WorkingRates.h"
#include "engine/CaseCalculation.h"

namespace vernoa {

// A case file with everything computed for it.
struct CalcRun : CaseResults {
    CaseFile file;
    Date today;
};

CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today);

// The results under the engine's own names.
nlohmann::ordered_json ReportJson(const CalcRun& run);
// A readable table of the same results.
std::string ReportText(const CalcRun& run);
// The benefit grid and the income grid as the benefit screen shows them.
std::string GridText(const CalcRun& run);

}  // namespace vernoa
