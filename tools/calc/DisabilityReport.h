#pragma once

#include <optional>
#include <string>

#include "core/WorkingRates.h"
#include "engine/ConcurrentReceipt.h"
#include "engine/DisabilityPension.h"
#include "engine/SurvivorsPension.h"
#include "tools/calc/CalcReport.h"
#include "tools/calc/JsonWriter.h"

namespace vernoa {

// What the command line asks of the disability and survivors' estimates.
struct DisabilityOptions {
    std::optional<Date> firstVisit;  // --first-visit
    std::optional<Date> death;       // --death
    bool onDuty = false;             // --on-duty

    bool Any() const { return firstVisit || death || onDuty; }
};

// The estimates computed for a case: the disability pensions for a first visit, the survivors'
// pensions for a death, and, when the survivors receive something, the concurrent receipt of it
// with the client's own old-age benefits.
struct DisabilityRun {
    DisabilityOptions options;
    std::optional<DisabilityResult> disability;
    std::optional<SurvivorsResult> survivors;
    std::optional<ConcurrentReceipt> concurrent;
    std::string refusal;  // a date the screens refuse, with the option that gave it
};

DisabilityRun RunDisabilityAndSurvivors(const CalcRun& run, const WorkingRates& rates,
                                        const DisabilityOptions& options);

// The "disability", "survivors" and "concurrent" members of the JSON report.
void WriteDisabilityJson(JsonWriter& w, const DisabilityRun& d);
// The same as readable sections, after the summary or the grids.
std::string DisabilityText(const DisabilityRun& d);

}  // namespace vernoa
