#pragma once

#include <array>
#include <string>

#include "engine/TaxAmounts.h"

namespace vernoa {

// The yearly income tax of a person with salary, public pensions and other income, with the
// deductions of the year-end adjustment. Every result carries its explanation ("\r\n" between
// lines); an amount of 0 has none.

enum class DisabilityGrade { General, Special };
enum class OtherDeduction { None, Widow, Widower, WorkingStudent };

// The disability columns of the spouse and dependant grids: not disabled, 一般, 特別, 同居特別.
inline constexpr int kDisabilityColumns = 4;
// Spouse rows: ① general, ② elderly. Dependant rows: ① general, ③ specific, ④ elderly living
// together, ④ elderly other.
inline constexpr int kSpouseRows = 2;
inline constexpr int kDependantRows = 4;

struct IncomeTaxInput {
    Yen salary = 0;       // salary revenue
    Yen pension = 0;      // public pension revenue
    Yen otherIncome = 0;  // other income, as income
    bool from65 = false;  // age class of the public-pension deduction

    bool disabled = false;
    DisabilityGrade disability = DisabilityGrade::General;
    bool otherTicked = false;
    OtherDeduction other = OtherDeduction::None;
    bool widowSpecial = false;

    Yen socialInsurance = 0;
    Yen smallEnterprise = 0;

    bool spouseTicked = false;
    int spouseRow = 0;
    int spouseColumn = 0;
    Yen spouseIncome = 0;

    bool dependantsTicked = false;
    std::array<std::array<int, kDisabilityColumns>, kDependantRows> dependants{};

    bool lifeTicked = false;
    Yen lifeGeneral = 0;
    Yen lifePension = 0;
    bool damageTicked = false;
    Yen longTermDamage = 0;
    Yen earthquake = 0;
};

// The inputs a refusal returns the cursor to.
enum class IncomeTaxField { None, Salary, LifeGeneral, LongTermDamage, Dependants };

struct IncomeTaxCheck {
    std::string message;  // empty when the input is accepted
    IncomeTaxField field = IncomeTaxField::None;
};
// The checks before a calculation, in their order; the first refusal.
IncomeTaxCheck CheckIncomeTaxInput(const IncomeTaxInput& in);

struct ExplainedYen {
    Yen amount = 0;
    std::string text;
};

struct IncomeTaxResult {
    ExplainedYen salaryIncome;
    ExplainedYen pensionIncome;
    ExplainedYen totalIncome;
    ExplainedYen deductions;
    ExplainedYen taxable;
    ExplainedYen tax;
};
IncomeTaxResult ComputeIncomeTax(const IncomeTaxInput& in,
                                 const TaxAmounts& t = DefaultTaxAmounts());

// The year-end amount of a salary revenue, and the public-pension income of a revenue (to the
// yen, not truncated).
Yen YearEndSalary(Yen revenue, const TaxAmounts& t = DefaultTaxAmounts());
Yen PublicPensionIncome(Yen revenue, bool from65, const TaxAmounts& t = DefaultTaxAmounts());

}  // namespace vernoa
