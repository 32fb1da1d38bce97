#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/CaseFile.h"
#include "engine/EnrollmentCheck.h"

namespace vernoa {

// Everything computed for one case file.
struct CalcRun {
    CaseFile file;
    Date today;
    EnrollmentCheck check;
};

CalcRun RunCalculation(CaseFile file, const Date& today);

// The results under the engine's own names.
nlohmann::ordered_json ReportJson(const CalcRun& run);
// A readable table of the same results.
std::string ReportText(const CalcRun& run);

}  // namespace vernoa
