#pragma once

#include "engine/TaxAmounts.h"

namespace vernoa {

// The yearly taxes and social-insurance premiums of a household, estimated from the client's and
// the spouse's pensions and other income (salary, bonuses, employment benefit). Whole yen a year
// in and out; no state.

// The household of one year of the estimate.
struct Household {
    int clientAge = 0;       // A
    int spouseAge = 0;       // B
    Yen clientPension = 0;   // CP
    Yen clientOther = 0;     // CS
    Yen spousePension = 0;   // SP
    Yen spouseOther = 0;     // SS
    bool hasSpouse = false;  // F
};

enum class TaxKind { Income, Resident };

// The pension income after the public-pension deduction, truncated to 1,000, not below 0.
Yen PensionIncome(int age, Yen amount, const TaxAmounts& t = DefaultTaxAmounts());
// The employment income after the salary deduction, truncated to 1,000, not below 0.
Yen SalaryIncome(Yen amount, const TaxAmounts& t = DefaultTaxAmounts());
// The spouse deduction for the spouse's age and incomes.
Yen SpouseDeduction(int spouseAge, Yen spousePension, Yen spouseOther, TaxKind kind,
                    const TaxAmounts& t = DefaultTaxAmounts());
// The spouse counts for the resident tax and the premiums: there is one and the client's gross
// income is not below the spouse's.
bool SpouseCounts(const Household& h);

// The taxes and premiums of the client, with the premiums to deduct (SI).
Yen IncomeTax(const Household& h, Yen insurance, const TaxAmounts& t = DefaultTaxAmounts());
Yen ResidentTax(const Household& h, Yen insurance, const TaxAmounts& t = DefaultTaxAmounts());
Yen HealthPremium(const Household& h, const TaxAmounts& t = DefaultTaxAmounts());
Yen CarePremium(const Household& h, const TaxAmounts& t = DefaultTaxAmounts());

// The household seen from the spouse: the client's and the spouse's places exchanged.
Household SpouseSide(const Household& h);

struct TaxEstimate {
    Yen incomeTax = 0;      // W
    Yen residentTax = 0;    // R
    Yen healthPremium = 0;  // S
    Yen carePremium = 0;    // U
    int rounds = 0;         // rounds of the resident tax until it settled (at most ten)
    Yen Total() const { return incomeTax + residentTax + healthPremium + carePremium; }
};

// The premiums are deducted from the income the resident tax is levied on, and the care premium
// from 65 depends on the resident tax: the two are repeated until the resident tax settles, at
// most ten rounds.
inline constexpr int kEstimateMaxRounds = 10;
TaxEstimate EstimateTaxes(const Household& h, const TaxAmounts& t = DefaultTaxAmounts());

}  // namespace vernoa
