#pragma once

#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The monthly income tax withheld from a wage w after premiums P, for n dependants: the monthly
// withholding table worked as a formula.
double MonthlyWithholding(int dependants, double premiums, double wage,
                          const WithholdingAmounts& a = DefaultStatutoryAmounts().withholding);
// The tax withheld from a bonus after premiums, by the previous month's pay after tax and premiums.
double BonusWithholding(int dependants, double bonusAfterPremiums, double previousPay,
                        const WithholdingAmounts& a = DefaultStatutoryAmounts().withholding);

}  // namespace vernoa
