#include "engine/Withholding.h"

#include <algorithm>
#include <array>

#include "core/Rounding.h"

namespace vernoa {

namespace {

constexpr double kTaxFreePay = 87000;
constexpr double kBasicDeductionPerPerson = 31667;  // the client and each dependant
constexpr double kSmallestTax = 100;

// Pay brackets of the monthly table: from a lower bound, the pay is taken at the middle of its
// step.
struct PayStep {
    double from;
    double step;
};
constexpr std::array<PayStep, 3> kPaySteps{{{221000, 3000}, {99000, 2000}, {87000, 1000}}};
constexpr double kUndefinedStepsFrom = 830000;  // from here the pay itself is used

double MiddleOfStep(double e) {
    if (e >= kUndefinedStepsFrom) {
        return e;
    }
    for (const PayStep& s : kPaySteps) {
        if (e >= s.from) {
            return s.from + Truncate((e - s.from) / s.step) * s.step + s.step / 2;
        }
    }
    return e;
}

double EmploymentDeduction(double m) {
    if (m <= 135416)
        return 54167;
    if (m <= 149999)
        return Truncate(m * 40 / 100);
    if (m <= 299999)
        return Truncate(m * 30 / 100) + 15000;
    if (m <= 549999)
        return Truncate(m * 20 / 100) + 45000;
    if (m <= 833333)
        return Truncate(m * 10 / 100) + 100000;
    return Truncate(m * 5 / 100) + 141667;
}

double TaxOfTaxable(double t) {
    if (t <= 162500)
        return Truncate(t * 5 / 100);
    if (t <= 275000)
        return Truncate(t * 10 / 100) - 8125;
    if (t <= 579166)
        return Truncate(t * 20 / 100) - 35625;
    if (t <= 750000)
        return Truncate(t * 23 / 100) - 53000;
    if (t <= 1500000)
        return Truncate(t * 33 / 100) - 128000;
    return Truncate(t * 40 / 100) - 233000;
}

// Rates (percent) of the bonus table by row, and the upper bounds of the previous pay per row for
// 0, 1, 2, 3 and 4 or more dependants.
constexpr std::array<int, 18> kBonusRates{0,  2,  4,  6,  8,  10, 12, 14, 16,
                                          18, 20, 22, 24, 26, 28, 30, 32, 35};
constexpr std::array<std::array<int, 18>, 5> kBonusBounds{{
    {68000, 79000, 252000, 300000, 334000, 363000, 395000, 426000, 550000, 668000, 714000, 750000,
     791000, 847000, 917000, 1280000, 1482000, 1761000},
    {94000, 243000, 282000, 338000, 365000, 394000, 422000, 455000, 550000, 689000, 738000, 775000,
     817000, 876000, 949000, 1304000, 1510000, 1794000},
    {133000, 269000, 312000, 369000, 393000, 420000, 450000, 484000, 550000, 710000, 762000, 801000,
     844000, 905000, 980000, 1328000, 1538000, 1828000},
    {171000, 295000, 345000, 398000, 417000, 445000, 477000, 513000, 557000, 730000, 786000, 826000,
     872000, 934000, 1012000, 1352000, 1566000, 1861000},
    {211000, 300000, 378000, 424000, 444000, 470000, 504000, 543000, 592000, 751000, 810000, 852000,
     901000, 963000, 1043000, 1377000, 1594000, 1894000},
}};

}  // namespace

double MonthlyWithholding(int dependants, double premiums, double wage) {
    if (wage == 0) {
        return 0;
    }
    const double e = RoundHalfEven(wage) - RoundHalfEven(premiums);
    if (e < kTaxFreePay) {
        return 0;
    }
    const double m = MiddleOfStep(e);
    const double taxable = m - EmploymentDeduction(m) - (dependants + 1) * kBasicDeductionPerPerson;
    if (taxable <= 0) {
        return 0;
    }
    const double tax = RoundHalfAwayFromZero(TaxOfTaxable(taxable) / 10) * 10;
    return tax < kSmallestTax ? 0 : tax;
}

double BonusWithholding(int dependants, double bonusAfterPremiums, double previousPay) {
    const auto& bounds = kBonusBounds[static_cast<size_t>(std::clamp(dependants, 0, 4))];
    const double pay = RoundHalfEven(previousPay);
    int rate = kBonusRates.back();
    for (size_t row = 0; row < bounds.size(); ++row) {
        if (pay < bounds[row]) {
            rate = kBonusRates[row];
            break;
        }
    }
    return Truncate(bonusAfterPremiums * rate / 100);
}

}  // namespace vernoa
