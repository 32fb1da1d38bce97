/*
 * Reads a settings row's stored codes into a SimulationRequest: SIMTYPE picks the receipt choice,
 * kept together with SIMAGE, SIMAGETSUKI and the early method only when it matches a listed
 * choice, and SyurouKbn picks the work after 60.
 */
#include "engine/SimulationRequest.h"

namespace vernoa {

namespace {

std::optional<Receipt> ReceiptOf(int code) {
    // Compares the code with each listed choice's value; a code matching none gives no choice, so
    // the request's receipt stays empty.
    for (const Receipt choice : {Receipt::Scheduled, Receipt::Early, Receipt::Deferred}) {
        if (code == static_cast<int>(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

// KuriHouhou 0 ("not applicable", the code of scheduled and deferred choices) reads as whole.
EarlyMethod EarlyMethodOf(int code) {
    return code == static_cast<int>(EarlyMethod::Partial) ? EarlyMethod::Partial
                                                          : EarlyMethod::Whole;
}

WorkAfter60 WorkAfter60Of(int code) {
    // Only the Works code reads as working; every other code reads as not working.
    return code == static_cast<int>(WorkAfter60::Works) ? WorkAfter60::Works
                                                        : WorkAfter60::DoesNotWork;
}

}  // namespace

SimulationRequest SimulationRequestOf(const T_JNJR980_REC& settings) {
    SimulationRequest request;
    if (const std::optional<Receipt> choice = ReceiptOf(settings.SIMTYPE)) {
        request.receipt = ReceiptRequest{*choice, settings.SIMAGE, settings.SIMAGETSUKI,
                                         EarlyMethodOf(settings.KuriHouhou)};
    }
    request.work = WorkAfter60Of(settings.SyurouKbn);
    return request;
}

}  // namespace vernoa
