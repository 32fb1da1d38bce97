#pragma once

#include <optional>

#include "core/CaseRecord.h"
#include "engine/EarlyDeferred.h"

namespace vernoa {

// Work after 60 (SyurouKbn); the values are the stored codes.
enum class WorkAfter60 {
    Works = 0,       // 就労する
    DoesNotWork = 1  // 就労しない
};

// What a case's settings row asks the calculation for, read from its stored codes: the receipt
// choice confirmed on the benefit screen and the work after 60.
struct SimulationRequest {
    std::optional<ReceiptRequest> receipt;  // none until a choice is confirmed (SIMTYPE 0)
    WorkAfter60 work = WorkAfter60::DoesNotWork;

    // An early or deferred choice, which has a series of its own.
    bool EarlyOrDeferred() const { return receipt && receipt->choice != Receipt::Scheduled; }
    bool Works() const { return work == WorkAfter60::Works; }
};

// The only reading of SIMTYPE, SIMAGE, SIMAGETSUKI, KuriHouhou and SyurouKbn. A code outside its
// list reads as no choice, the whole method and no work.
SimulationRequest SimulationRequestOf(const T_JNJR980_REC& settings);

}  // namespace vernoa
