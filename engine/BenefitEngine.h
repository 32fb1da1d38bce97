#pragma once

#include <string>
#include <vector>

#include "core/CaseView.h"
#include "core/WorkingRates.h"
#include "engine/BasicPension.h"
#include "engine/EmployeePension.h"
#include "engine/EnrollmentCheck.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// Everything the old-age benefit engine computes for a case.
struct BenefitResults {
    EnrollmentCheck check;
    bool computed = false;  // false when the tally could not run
    BasicResult basic;
    PensionResult pension;
    PensionInput pensionInput;       // what the pensions were computed from, for the series
    std::vector<std::string> notes;  // the note area of the benefit screen
    // The statutory amounts the results were computed with; the series and simulations built on
    // them use the same.
    const StatutoryAmounts* amounts = &DefaultStatutoryAmounts();
};

// The client's retirement age: the age at the month after the last entered period ends, the
// months to the end of the fiscal year added for a mutual-aid member retiring then.
int RetirementAge(const CaseView& rec);
// The client's age today in whole years: it rises on the birthday itself.
int CurrentAge(const CaseView& rec, const Date& today);

// Runs the tally and qualification test, then the basic pension, then the employees' and
// mutual-aid pensions, then the notes that need both, with the statutory amounts of a fiscal year
// (AmountsForFiscalYear); the amounts must outlive the results. Pure: no clock, no database, no
// shared state; safe to run on many cases at once.
BenefitResults ComputeBenefits(const CaseView& rec, const WorkingRates& rates,
                               const StatutoryAmounts& amounts, const Date& today,
                               FormulaTexts texts = FormulaTexts::Written);
// The same with the amounts of the default fiscal year, whatever today is.
BenefitResults ComputeBenefits(const CaseView& rec, const WorkingRates& rates, const Date& today);

}  // namespace vernoa
