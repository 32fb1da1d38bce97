#pragma once

#include <span>

#include "core/Date.h"
#include "engine/YenArithmetic.h"

namespace vernoa {

// The income tax, resident tax and premium figures of one year, from the day they take effect.
// Amounts are yen a year; brackets are worked by engine/YenArithmetic.h.

// A row of the spouse deduction by the spouse's income: up to `upTo` (inclusive).
struct SpouseDeductionRow {
    Yen upTo;
    Yen incomeTax;    // 配偶者控除・配偶者特別控除 (所得税)
    Yen residentTax;  // the same for the resident tax (住民税)
};

// The public-pension deduction (公的年金等控除) as the income it leaves: amount × percent + add.
struct PensionIncomeTable {
    int olderFromAge;                     // the age class of the second table
    std::span<const YenBracket> younger;  // under that age
    std::span<const YenBracket> older;    // from that age
};

// A reduction of a flat levy by the household's income: below `below` the levy × perMille.
struct LevyReduction {
    Yen below;
    int perMille;
};

// The national health insurance premium and its care part (国民健康保険料・介護納付金分).
struct HealthAmounts {
    Yen incomeBase;                                   // 基礎控除 of the income levy
    int incomePerMille;                               // 所得割 rate
    Yen perMember;                                    // 均等割
    Yen perHousehold;                                 // 平等割
    Yen ceiling;                                      // 賦課限度額
    std::span<const LevyReduction> reductionUnder65;  // 軽減 (7割, 5割) under 65
    std::span<const LevyReduction> reductionFrom65;  // the same from 65 (公的年金控除の特例)
};

// The care premium from 65 by stage (介護保険料の段階), a year.
struct CareStageAmounts {
    Yen noIncome;           // the household has no income
    Yen householdExempt;    // nobody in the household pays resident tax
    Yen selfExempt;         // the person pays none, the household does
    Yen incomeBelowFirst;   // the person pays, income below the first bound
    Yen incomeBelowSecond;  // below the second bound
    Yen highest;
    Yen firstBound;
    Yen secondBound;
};

// The resident tax (個人住民税).
struct ResidentTaxAmounts {
    Yen basicDeduction;           // 基礎控除
    int municipalPercent;         // 市町村民税の所得割
    int prefecturalPercent;       // 道府県民税の所得割
    Yen perCapita;                // 均等割
    Yen adjustmentBoundary;       // 調整控除: taxable above this takes the reduced form
    Yen adjustmentBase;           // the reduced form: (base − 5 × taxable) / 100
    Yen adjustmentMinimum;        // ... at least this
    Yen adjustmentSmallBoundary;  // taxable above this (and up to the boundary): the flat one
    Yen adjustmentFlat;
    int adjustmentPercent;         // taxable up to the small boundary: this percent
    Yen incomeLevyFreeWithSpouse;  // 非課税限度額 of the income levy, with a spouse
    Yen perCapitaFreeWithSpouse;   // ... of the per-capita levy, with a spouse
    Yen levyFreeAlone;             // both levies, without a spouse
};

// Income tax withheld on salary at the year-end adjustment (年末調整): the salary table by the
// year-end amount and the tax table. The salary amount rounds down in steps counted from a
// band's start.
struct SalaryStep {
    Yen from;
    Yen below;
    Yen step;
};
struct YearEndAmounts {
    std::span<const SalaryStep> salarySteps;
    std::span<const YenBracket> salaryIncome;  // income = amount × percent + add
    std::span<const YenBracket> tax;           // the last bracket is beyond the adjustment
    Yen taxableStep;                           // taxable income truncated to this
};

// The deductions of the year-end adjustment that the tax calculator offers (所得控除).
struct DeductionAmounts {
    Yen disabledGeneral;  // 障害者控除 一般
    Yen disabledSpecial;  // 特別障害者
    Yen widowGeneral;     // 寡婦控除 一般
    Yen widowSpecial;     // 特定の寡婦
    Yen widower;          // 寡夫控除
    Yen workingStudent;   // 勤労学生控除
    Yen perPerson;        // 配偶者控除 and 扶養控除 before the additions
    // Additions to the per-person amount by row and by disability column (none, 一般, 特別,
    // 同居特別): the spouse rows ① and ②, the dependant rows ①, ③, ④ living together and ④ other.
    Yen spouseAddition[2][4];
    Yen dependantAddition[4][4];
    // 生命保険料控除 of one premium: up to the bound the premium × percent + add; capped.
    std::span<const YenBracket> lifeInsurance;
    Yen lifeInsuranceCap;
    std::span<const YenBracket> longTermDamage;  // 旧長期損害保険料
    Yen longTermDamageCap;
    Yen earthquakeCap;  // 地震保険料
    Yen damageCap;      // the two together
};

struct TaxAmounts {
    Date effectiveFrom;
    PensionIncomeTable pensionIncome;
    std::span<const YenBracket> salaryDeduction;  // 給与所得控除 = amount × percent + add
    Yen incomeStep;                               // incomes are truncated to this
    Yen basicDeduction;                           // 基礎控除 of the income tax
    // Spouse deduction: with the spouse's income up to the first row's bound, the full amounts,
    // raised from the elderly age (老人控除対象配偶者).
    std::span<const SpouseDeductionRow> spouseDeduction;
    int elderlySpouseAge;
    Yen elderlySpouseIncomeTax;
    Yen elderlySpouseResidentTax;
    std::span<const YenBracket> incomeTax;  // 所得税の速算表
    Yen taxStep;                            // taxes are truncated to this
    ResidentTaxAmounts resident;
    int premiumAgeClass;  // the age the health and care rules split at
    HealthAmounts health;
    HealthAmounts care;          // 介護納付金分, under the split age
    CareStageAmounts careStage;  // 介護保険料, from the split age
    YearEndAmounts yearEnd;
    DeductionAmounts deductions;
};

// The figures the estimate and the tax calculator use: those in force in fiscal 2011.
const TaxAmounts& DefaultTaxAmounts();

}  // namespace vernoa
