#pragma once

#include <string>

#include "core/CaseView.h"
#include "engine/PeriodTally.h"
#include "engine/Qualification.h"

namespace vernoa {

enum class TallyFailure { None, NoPeriods, PeriodAfterSixty };

// The tallies and qualification results of a case, up to today and over the whole career.
struct EnrollmentCheck {
    TallyFailure failure = TallyFailure::None;
    std::string failureText;  // the message the adviser sees, empty on success
    int failedRow = -1;       // index in the period list of the period that stopped the tally
    PeriodTally tallyToDate;
    Qualification qualificationToDate;
    PeriodTally tally;
    Qualification qualification;
    // Not qualified and the last entered period does not reach the month before age 60: the
    // adviser is asked to complete the record before benefits are computed.
    bool missingUntilSixty = false;
};

// Runs the tally cut at the month before the current month, then over the whole career, and
// the qualification test on each. Today is the program's date, never read here from a clock.
EnrollmentCheck RunEnrollmentCheck(const CaseView& rec, const Date& today);

}  // namespace vernoa
