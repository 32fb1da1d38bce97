#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/CaseFile.h"
#include "core/WorkingRates.h"
#include "engine/BenefitEngine.h"
#include "engine/EarlyDeferred.h"
#include "engine/InServiceSimulation.h"
#include "engine/RemunerationAverages.h"

namespace vernoa {

// Everything computed for one case file.
struct CalcRun {
    CaseFile file;
    Date today;
    BenefitResults results;
    BenefitSeries scheduled;
    std::optional<ReceiptSimulation> earlyDeferred;     // when the case's settings choose it
    std::optional<RemunerationAverages> koseiAverages;  // when the case has remuneration entries
    std::optional<RemunerationAverages> kyosaiAverages;
    std::optional<InServiceResult> inService;  // when the client works after 60
};

CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today);

// The results under the engine's own names.
nlohmann::ordered_json ReportJson(const CalcRun& run);
// A readable table of the same results.
std::string ReportText(const CalcRun& run);
// The benefit grid and the income grid as the benefit screen shows them.
std::string GridText(const CalcRun& run);

}  // namespace vernoa
