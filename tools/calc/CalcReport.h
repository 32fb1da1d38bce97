#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/CaseFile.h"
#include "core/WorkingRates.h"
#include "engine/BenefitEngine.h"

namespace vernoa {

// Everything computed for one case file.
struct CalcRun {
    CaseFile file;
    Date today;
    BenefitResults results;
};

CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today);

// The results under the engine's own names.
nlohmann::ordered_json ReportJson(const CalcRun& run);
// A readable table of the same results.
std::string ReportText(const CalcRun& run);

}  // namespace vernoa
