#pragma once

#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The instances AmountsForFiscalYear chooses from, one per fiscal year. Nothing else reads them.
extern const StatutoryAmounts kAmountsFiscal2011;

}  // namespace vernoa
