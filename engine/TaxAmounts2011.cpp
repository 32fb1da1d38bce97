// The tax and premium figures in force in fiscal 2011 (平成23年度).
#include "engine/TaxAmounts.h"

namespace vernoa {

namespace {

// 公的年金等控除 (所得税法35条), as the income left: under 65 and from 65.
constexpr YenBracket kPensionIncomeUnder65[] = {
    {1300000, 100, -700000},
    {4100000, 75, -375000},
    {7700000, 85, -785000},
    {kNoUpperBound, 95, -1555000},
};
// Only the first row differs from the under-65 table: from 65 an amount in that row keeps amount −
// 1,200,000. For example, 2,000,000 at 66 leaves 800,000. Under 65 the same 2,000,000 falls in the
// 75% row and leaves 1,500,000 − 375,000 = 1,125,000.
constexpr YenBracket kPensionIncomeFrom65[] = {
    {3300000, 100, -1200000},
    {4100000, 75, -375000},
    {7700000, 85, -785000},
    {kNoUpperBound, 95, -1555000},
};

// 給与所得控除 (所得税法28条), as the deduction.
constexpr YenBracket kSalaryDeduction[] = {
    {1625000, 0, 650000},  {1800000, 40, 0},        {3600000, 30, 180000},
    {6600000, 20, 540000}, {10000000, 10, 1200000}, {kNoUpperBound, 5, 1700000},
};

// 配偶者控除・配偶者特別控除 by the spouse's total income.
constexpr SpouseDeductionRow kSpouseDeduction[] = {
    {380000, 380000, 330000}, {399999, 380000, 330000}, {449999, 360000, 330000},
    {499999, 310000, 310000}, {549999, 260000, 260000}, {599999, 210000, 210000},
    {649999, 160000, 160000}, {699999, 110000, 110000}, {749999, 60000, 60000},
    {759999, 30000, 30000},   {kNoUpperBound, 0, 0},
};

// 所得税の速算表 (所得税法89条).
constexpr YenBracket kIncomeTax[] = {
    {1950000, 5, 0},        {3300000, 10, -97500},    {6950000, 20, -427500},
    {9000000, 23, -636000}, {18000000, 33, -1536000}, {kNoUpperBound, 40, -2796000},
};

// 国民健康保険の軽減 (7割, 5割) by the household's income.
constexpr LevyReduction kHealthReductionUnder65[] = {{330000, 300}, {575000, 500}};
// Each bound is 150,000 above the under-65 one. ReductionPerMille takes the first row whose
// `below` exceeds the household income. So 400,000 gives 300‰ from 65, while under 65 it skips the
// 330,000 row and gives 500‰. Incomes at or past the last bound get 1000‰, the full flat levies.
constexpr LevyReduction kHealthReductionFrom65[] = {{480000, 300}, {725000, 500}};

// 年末調整: the year-end amount of a salary (所得税法別表第五) and its income.
constexpr SalaryStep kYearEndSalarySteps[] = {
    {1619000, 1620000, 1000},
    {1620000, 1624000, 2000},
    {1624000, 6600000, 4000},
};
// Each row gives the income as year-end amount × percent + add. For example, 1,700,000 takes the
// 60% row with no add and leaves 1,020,000, while amounts in the first row leave 0. The rows
// between 1,619,000 and 1,628,000 differ only in their add, matching the finer salary steps above.
constexpr YenBracket kYearEndSalaryIncome[] = {
    {650999, 0, 0},          {1618999, 100, -650000},       {1619999, 60, -2400},
    {1621999, 60, -2000},    {1623999, 60, -1200},          {1627999, 60, -400},
    {1799999, 60, 0},        {3599999, 70, -180000},        {6599999, 80, -540000},
    {9999999, 90, -1200000}, {kNoUpperBound, 95, -1700000},
};
// 年末調整の税額の速算表; taxable income above the last bound is not adjusted at year end.
constexpr YenBracket kYearEndTax[] = {
    {1950000, 5, 0},        {3300000, 10, -97500},    {6950000, 20, -427500},
    {9000000, 23, -636000}, {16920000, 33, -1536000},
};

// 生命保険料控除 and 損害保険料控除 of one premium.
constexpr YenBracket kLifeInsurance[] = {
    {25000, 100, 0}, {50000, 50, 12500}, {kNoUpperBound, 25, 25000}};
// The premium counts in full within the first row, then half plus 5,000. A premium of 20,000 gives
// 10,000 + 5,000 = 15,000, which already reaches longTermDamageCap.
constexpr YenBracket kLongTermDamage[] = {{10000, 100, 0}, {kNoUpperBound, 50, 5000}};

// constinit forces this initialisation to happen at compile time. The spans refer to the arrays
// above, which also have static storage, so every view stays valid for the whole run. The care
// part repeats the health income base and rate. Its reductionFrom65 is never chosen, because
// CarePremium uses t.care only below premiumAgeClass and passes older = false. The year-end tax
// table has no open-ended last row; taxable income beyond it falls outside the adjustment.
constinit const TaxAmounts kTaxFiscal2011{
    .effectiveFrom = {2011, 4, 1},
    .pensionIncome = {.olderFromAge = 65,
                      .younger = kPensionIncomeUnder65,
                      .older = kPensionIncomeFrom65},
    .salaryDeduction = kSalaryDeduction,
    .incomeStep = 1000,
    .basicDeduction = 380000,
    .spouseDeduction = kSpouseDeduction,
    .elderlySpouseAge = 70,
    .elderlySpouseIncomeTax = 480000,
    .elderlySpouseResidentTax = 380000,
    .incomeTax = kIncomeTax,
    .taxStep = 100,
    .resident =
        {
            .basicDeduction = 330000,
            .municipalPercent = 6,
            .prefecturalPercent = 4,
            .perCapita = 4000,
            .adjustmentBoundary = 2000000,
            .adjustmentBase = 10500000,
            .adjustmentMinimum = 2500,
            .adjustmentSmallBoundary = 100000,
            .adjustmentFlat = 5000,
            .adjustmentPercent = 5,
            .incomeLevyFreeWithSpouse = 1010000,
            .perCapitaFreeWithSpouse = 890000,
            .levyFreeAlone = 350000,
        },
    .premiumAgeClass = 65,
    .health =
        {
            .incomeBase = 330000,
            .incomePerMille = 126,
            .perMember = 25564,
            .perHousehold = 43895,
            .ceiling = 560000,
            .reductionUnder65 = kHealthReductionUnder65,
            .reductionFrom65 = kHealthReductionFrom65,
        },
    .care =
        {
            .incomeBase = 330000,
            .incomePerMille = 126,
            .perMember = 6543,
            .perHousehold = 8279,
            .ceiling = 90000,
            .reductionUnder65 = kHealthReductionUnder65,
            .reductionFrom65 = kHealthReductionUnder65,
        },
    .careStage =
        {
            .noIncome = 20286,
            .householdExempt = 30429,
            .selfExempt = 40572,
            .incomeBelowFirst = 50715,
            .incomeBelowSecond = 60858,
            .highest = 81144,
            .firstBound = 2500000,
            .secondBound = 7000000,
        },
    .yearEnd =
        {
            .salarySteps = kYearEndSalarySteps,
            .salaryIncome = kYearEndSalaryIncome,
            .tax = kYearEndTax,
            .taxableStep = 1000,
        },
    .deductions =
        {
            .disabledGeneral = 270000,
            .disabledSpecial = 400000,
            .widowGeneral = 270000,
            .widowSpecial = 350000,
            .widower = 270000,
            .workingStudent = 270000,
            .perPerson = 380000,
            .spouseAddition = {{0, 270000, 400000, 750000}, {100000, 370000, 500000, 850000}},
            .dependantAddition = {{0, 270000, 400000, 750000},
                                  {250000, 520000, 650000, 1000000},
                                  {200000, 470000, 600000, 950000},
                                  {100000, 370000, 500000, 850000}},
            .lifeInsurance = kLifeInsurance,
            .lifeInsuranceCap = 50000,
            .longTermDamage = kLongTermDamage,
            .longTermDamageCap = 15000,
            .earthquakeCap = 50000,
            .damageCap = 50000,
        },
};

}  // namespace

// Every caller gets a reference to the same static table; nothing is copied or built per call.
const TaxAmounts& DefaultTaxAmounts() {
    return kTaxFiscal2011;
}

}  // namespace vernoa
