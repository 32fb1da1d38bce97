#pragma once

#include <string>

#include "core/CaseView.h"
#include "engine/EarlyDeferredRules.h"
#include "engine/Series.h"

namespace vernoa {

struct ReceiptSimulation {
    bool simulated = false;
    std::string refusal;       // why the choice cannot be simulated
    ReceiptRequest requested;  // the request as made
    ReceiptRequest used;  // as computed: the method used, the age the partial method moves back
    double rate = 1;
    Arrangement::Code arrangement = Arrangement::None;
    double share = 0;  // V of partial early receipt, 0 otherwise
    BenefitSeries series;
};

// Builds the early-or-deferred series for a choice. A choice the rules cannot compute is refused
// with its reason; the caller keeps the previous choice and its figures.
ReceiptSimulation SimulateReceipt(const BenefitResults& r, const CaseView& rec,
                                  const ReceiptRequest& req);

}  // namespace vernoa
