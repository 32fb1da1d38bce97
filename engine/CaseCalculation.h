#pragma once

#include <optional>
#include <vector>

#include "core/CaseView.h"
#include "core/WorkingRates.h"
#include "engine/BenefitEngine.h"
#include "engine/EarlyDeferred.h"
#include "engine/InServiceSimulation.h"
#include "engine/RemunerationAverages.h"
#include "engine/Series.h"

namespace vernoa {

// The series whose figures the benefit screen shows and a save keeps (N55…N85, S55…S85).
enum class SeriesShown {
    Scheduled,      // 規定通り受給
    EarlyDeferred,  // 繰上げ・繰下げ受給
    InService       // 在職老齢年金
};

// Everything the screens, the reports, the batch and the command-line tool show of a case.
struct CaseResults {
    BenefitResults benefits;
    BenefitSeries scheduled;
    std::vector<MonthlyTableRow> monthlyTable;          // the early and deferred monthly table
    std::optional<ReceiptSimulation> earlyDeferred;     // when the settings choose it
    std::optional<RemunerationAverages> koseiAverages;  // when the case has remuneration entries
    std::optional<RemunerationAverages> kyosaiAverages;
    std::optional<InServiceResult> inService;  // when the client works after 60
    SeriesShown shown = SeriesShown::Scheduled;

    const BenefitSeries& ShownSeries() const;
};

// The parts of a calculation a caller shows; the old-age benefits and the scheduled series are
// always computed. A part left out stays empty; the parts computed have the same figures
// whatever is left out. Without texts the benefits and the scheduled rows of every series carry
// no formula or detail texts.
struct CaseParts {
    bool texts = true;
    bool monthlyTable = true;
    bool earlyDeferred = true;  // computed for the in-service simulation as well, which needs it
    bool averages = true;
    bool inService = true;

    static CaseParts All() { return {}; }
};

// The whole calculation of a case in its order: the old-age benefits, the scheduled series, the
// early or deferred receipt and the work after 60 its settings ask for, and the remuneration
// averages, with the statutory amounts of a fiscal year (AmountsForFiscalYear), which must outlive
// the results. Pure, as ComputeBenefits is.
CaseResults ComputeCase(const CaseView& rec, const WorkingRates& rates,
                        const StatutoryAmounts& amounts, const Date& today,
                        const CaseParts& parts = CaseParts::All());
// The same with the amounts of the default fiscal year, whatever today is.
CaseResults ComputeCase(const CaseView& rec, const WorkingRates& rates, const Date& today,
                        const CaseParts& parts = CaseParts::All());

// What a save keeps of a calculation in the case's settings row: the couple link and the per-age
// income of the series on show. A case that could not be computed keeps its stored figures.
void StoreShownFigures(T_JNJR980_REC& settings, const CaseResults& results);

}  // namespace vernoa
