#pragma once

#include <functional>
#include <string>

#include "core/CaseFile.h"
#include "core/WorkingRates.h"
#include "engine/CaseCalculation.h"
#include "tools/calc/JsonWriter.h"
#include "tools/calc/ReportSections.h"

namespace vernoa {

// A case file with everything computed for it.
struct CalcRun : CaseResults {
    CaseFile file;
    Date today;
};

// The parts left out stay empty (CaseParts).
CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today,
                       const CaseParts& parts = CaseParts::All());

// The results under the engine's own names, the sections asked for, as one JSON object.
void WriteReportJson(JsonWriter& w, const CalcRun& run, const ReportSections& sections);
// Members a caller adds at the end of the report's object.
using ExtraMembers = std::function<void(JsonWriter&)>;
// Every section, two spaces a level, ending in a line break: what --json prints.
std::string ReportJson(const CalcRun& run, const ExtraMembers& extra = nullptr);
// A readable table of the same results.
std::string ReportText(const CalcRun& run);
// The benefit grid and the income grid as the benefit screen shows them.
std::string GridText(const CalcRun& run);

}  // namespace vernoa
