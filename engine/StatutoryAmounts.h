#pragma once

#include <array>
#include <span>
#include <string>

#include "core/Date.h"

namespace vernoa {

// The amounts the law revises, one instance per fiscal year, each from the day it takes effect.
// What never changes (birth cohorts, boundary months, weights of exempted months, the cohort rate
// tables) stays in StatutoryConstants.h. Amounts are yen unless a unit is given.

// Revaluation of standard monthly remunerations (再評価率): a row covers the months up to its last
// month (9999: open); limits in yen, rates in thousandths.
struct RevaluationRow {
    int lastMonth;
    int lowerLimit;
    int upperLimit;
    int rateCurrent;    // after the 2000 reform (平成１２年４月以降)
    int ratePreReform;  // before it (改正前)
};

// A bracket of a table worked as a formula: up to `upTo` (inclusive) the amount is the value ×
// percent / 100, truncated to the yen, plus `add`. The last bracket has no upper end.
struct PercentBracket {
    double upTo;
    int percent;
    double add;
};

// A pay step of the monthly withholding table: from `from`, a pay is taken at the middle of its
// step.
struct PayStep {
    double from;
    double step;
};

// A row of the bonus rate table: the rate, and the previous month's pay it applies below for 0,
// 1, 2, 3 and 4 or more dependants.
struct BonusRateRow {
    int percent;
    std::array<int, 5> payBelow;
};

// A grade of the standard monthly remuneration: a wage below `below` takes `grade`.
struct GradeRow {
    int below;
    int grade;
};

// Old-age basic, employees' and mutual-aid pensions.
struct PensionAmounts {
    // The full basic pension and the flat-rate unit are the amounts kept by the price-slide
    // special measure (物価スライド特例, the fiscal-2000 level); both are slid by SlideFactor().
    double basicFullBase;  // 老齢基礎年金の満額, a year
    double fukaPerMonth;  // 付加年金, a month of the additional premium, not slid (国民年金法44条)
    double teigakuUnit;  // 定額単価 of the flat-rate part, a month
    // Factors of the earnings-related part by start class 0 to 10: the current computation
    // (FactorNew), and the slide (FactorSlide) whose class 0 is the price slide of the year
    // (物価スライド率) applied to every amount at base level.
    std::array<double, 11> factorNew;
    std::array<double, 11> factorSlide;
    double factorOldRatio;  // 従前額保証: FactorOld = FactorSlide × this ratio

    double SlideFactor() const { return factorSlide[0]; }
};

// Revaluation of the remunerations the averages are computed from.
struct RevaluationAmounts {
    std::span<const RevaluationRow> kosei;   // 厚生年金の再評価率
    std::span<const RevaluationRow> kyosai;  // 共済年金の再評価率
    // The lowest averages (平均標準報酬月額の下限), current and pre-reform revaluation, a month.
    int averageFloorCurrent;
    int averageFloorPreReform;
};

// Early and deferred receipt of the old-age basic pension, percent a month.
struct ReceiptAmounts {
    double earlyReductionPercent;  // 繰上げ減額率 a month early (国民年金法施行令12条の4)
    double deferralIncreasePercent;  // 繰下げ増額率 a month deferred (国民年金法施行令4条の5)
};

// Pensions drawn while working (在職老齢年金), a month.
struct InServiceAmounts {
    double under65StopStart;  // 支給停止調整開始額, 60 to 64 (厚生年金保険法附則11条)
    double under65StopChange;  // 支給停止調整変更額, 60 to 64 (同)
    double from65StopStart;    // 支給停止調整額, from 65 (厚生年金保険法46条)
};

// Standard monthly remunerations (標準報酬月額) and the pension premium's highest grade.
struct GradeAmounts {
    std::span<const GradeRow> grades;  // the last grade has no bound
    int premiumGradeCap;  // 厚生年金保険の標準報酬月額の上限 (厚生年金保険法20条)
};

// Income tax withheld from wages (給与所得の源泉徴収税額): the monthly table worked as a formula
// (電算機計算の特例) and the bonus rate table (賞与に対する源泉徴収税額の算出率の表).
struct WithholdingAmounts {
    double taxFreePay;                  // a pay after premiums below this pays none
    std::span<const PayStep> paySteps;  // highest first
    double undefinedStepsFrom;          // from here the pay itself is used
    std::span<const PercentBracket> employmentDeduction;  // 給与所得控除 of the monthly pay
    double deductionPerPerson;  // 基礎控除 and 扶養控除 a month: the client and each dependant
    std::span<const PercentBracket> taxOfTaxable;  // tax of the taxable pay a month
    double taxStep;                                // the tax is rounded to this step
    double smallestTax;                            // a tax below this is not withheld
    std::span<const BonusRateRow> bonusRates;      // lowest rate first
};

struct StatutoryAmounts {
    Date effectiveFrom;  // the first day of the fiscal year the amounts serve
    PensionAmounts pension;
    RevaluationAmounts revaluation;
    ReceiptAmounts receipt;
    InServiceAmounts inService;
    GradeAmounts grades;
    WithholdingAmounts withholding;
};

// The fiscal year (April to March) a date falls in.
int FiscalYearOf(const Date& d);

// The amounts of a fiscal year, or why there are none. A fiscal year without its own instance is
// refused: amounts are never carried over from another year.
struct AmountsChoice {
    const StatutoryAmounts* amounts = nullptr;
    std::string refusal;
};
AmountsChoice AmountsForFiscalYear(int fiscalYear);

// The fiscal year whose amounts a calculation uses unless it asks for another, whatever today is.
inline constexpr int kDefaultAmountsFiscalYear = 2011;
// Its amounts. The instances live as long as the program: results may point to them.
const StatutoryAmounts& DefaultStatutoryAmounts();

// A table worked as a formula: the bracket of the value, the value × its percent truncated plus
// its addition.
double BracketAmount(std::span<const PercentBracket> table, double value);

}  // namespace vernoa
