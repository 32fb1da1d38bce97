/*
 * Runs a whole case in order: benefits, the scheduled series, the optional monthly table, early or
 * deferred receipt, the remuneration averages, then the in-service simulation. The shown selector
 * moves from Scheduled to EarlyDeferred to InService as each later stage succeeds, so the
 * in-service run reads the series chosen before it. StoreShownFigures writes the figures of that
 * shown series into the settings row.
 */
#include "engine/CaseCalculation.h"

#include <utility>

#include "core/Calendar.h"
#include "engine/SimulationRequest.h"

namespace vernoa {

namespace {

// Averages are shown for a mode when they could be computed or their failure has something to
// say; a case without remuneration entries shows none.
void ComputeAverages(const CaseView& rec, const RevaluationAmounts& revaluation, const Date& today,
                     CaseResults& c) {
    if (rec.Remunerations().empty()) {
        return;
    }
    const int todayMonth = MonthNumberOfDate(today);
    // The same steps run for the employees' and mutual-aid modes, each writing its own optional.
    for (auto [mode, target] : {std::pair{RemunerationMode::Kosei, &c.koseiAverages},
                                std::pair{RemunerationMode::Kyosai, &c.kyosaiAverages}}) {
        RemunerationAverages averages =
            ComputeRemunerationAverages(rec, mode, todayMonth, revaluation);
        // A mode with neither a result nor a failure message stays empty.
        if (averages.computed || !averages.failure.empty()) {
            *target = std::move(averages);
        }
    }
}

}  // namespace

// The optional is dereferenced unchecked; ComputeCase sets shown to a mode only after filling that
// optional.
const BenefitSeries& CaseResults::ShownSeries() const {
    switch (shown) {
        case SeriesShown::InService:
            return inService->series;
        case SeriesShown::EarlyDeferred:
            return earlyDeferred->series;
        case SeriesShown::Scheduled:
            break;
    }
    return scheduled;
}

CaseResults ComputeCase(const CaseView& rec, const WorkingRates& rates, const Date& today,
                        const CaseParts& parts) {
    return ComputeCase(rec, rates, DefaultStatutoryAmounts(), today, parts);
}

CaseResults ComputeCase(const CaseView& rec, const WorkingRates& rates,
                        const StatutoryAmounts& amounts, const Date& today,
                        const CaseParts& parts) {
    CaseResults c;
    c.benefits = ComputeBenefits(rec, rates, amounts, today,
                                 parts.texts ? FormulaTexts::Written : FormulaTexts::Skipped);
    c.scheduled = ScheduledSeries(c.benefits);
    if (parts.monthlyTable) {
        // Built from the basic result even when the benefits were not computed.
        c.monthlyTable = EarlyDeferredMonthlyTable(c.benefits.basic, amounts.receipt);
    }
    const SimulationRequest request = SimulationRequestOf(rec.settings);
    // Runs when either part is asked for, because the in-service run needs this result.
    if (c.benefits.computed && request.EarlyOrDeferred() &&
        (parts.earlyDeferred || parts.inService)) {
        c.earlyDeferred = SimulateReceipt(c.benefits, rec, *request.receipt);
    }
    if (c.earlyDeferred && c.earlyDeferred->simulated) {
        c.shown = SeriesShown::EarlyDeferred;
    }
    if (parts.averages) {
        ComputeAverages(rec, amounts.revaluation, today, c);
    }
    if (c.benefits.computed && request.Works() && parts.inService) {
        // Runs over the series on show so far; a refused in-service page leaves that one shown.
        c.inService = SimulateInService(c.benefits, rec, rates, c.earlyDeferred, c.ShownSeries());
        // An empty refusal means the in-service series replaces the one shown.
        if (c.inService->refusal.empty()) {
            c.shown = SeriesShown::InService;
        }
    }
    return c;
}

void StoreShownFigures(T_JNJR980_REC& settings, const CaseResults& results) {
    // An uncomputed case leaves the settings untouched.
    if (results.benefits.computed) {
        StoreBenefitFigures(settings, results.benefits.pension, results.ShownSeries());
    }
}

}  // namespace vernoa
