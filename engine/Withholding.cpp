/*
 * Works the withholding tables as formulas. The monthly tax rounds the pay after premiums, moves
 * it to the middle of its table step, takes off the employment and per-person deductions and
 * rounds the bracket tax to the tax step. The bonus tax picks the rate of the first row whose
 * bound, in the dependants' column, lies above the previous month's pay.
 */
#include "engine/Withholding.h"

#include <algorithm>

#include "core/Rounding.h"

namespace vernoa {

namespace {

// The pay of the monthly table: taken at the middle of its step, or itself where the table has
// no steps.
double MiddleOfStep(double e, const WithholdingAmounts& a) {
    if (e >= a.undefinedStepsFrom) {
        return e;
    }
    // The first step whose start is reached wins, so the steps must run from the highest start
    // down: from 100 000 in steps of 2 000, a pay of 105 300 becomes 100 000 + 4 000 + 1 000 = 105
    // 000.
    for (const PayStep& s : a.paySteps) {
        if (e >= s.from) {
            return s.from + Truncate((e - s.from) / s.step) * s.step + s.step / 2;
        }
    }
    return e;
}

}  // namespace

double MonthlyWithholding(int dependants, double premiums, double wage,
                          const WithholdingAmounts& a) {
    if (wage == 0) {
        return 0;
    }
    const double e = RoundHalfEven(wage) - RoundHalfEven(premiums);
    if (e < a.taxFreePay) {
        return 0;
    }
    const double m = MiddleOfStep(e, a);
    const double taxable =
        m - BracketAmount(a.employmentDeduction, m) - (dependants + 1) * a.deductionPerPerson;
    if (taxable <= 0) {
        return 0;
    }
    const double tax =
        RoundHalfAwayFromZero(BracketAmount(a.taxOfTaxable, taxable) / a.taxStep) * a.taxStep;
    return tax < a.smallestTax ? 0 : tax;
}

double BonusWithholding(int dependants, double bonusAfterPremiums, double previousPay,
                        const WithholdingAmounts& a) {
    // More than four dependants read the fourth column, and a negative count reads the first.
    const size_t column = static_cast<size_t>(std::clamp(dependants, 0, 4));
    const double pay = RoundHalfEven(previousPay);
    // A pay not below any row's bound keeps the last row's rate.
    int rate = a.bonusRates.back().percent;
    for (const BonusRateRow& row : a.bonusRates) {
        if (pay < row.payBelow[column]) {
            rate = row.percent;
            break;
        }
    }
    return Truncate(bonusAfterPremiums * rate / 100);
}

}  // namespace vernoa
