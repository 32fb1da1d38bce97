#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CaseView.h"
#include "engine/EarlyDeferred.h"
#include "engine/Series.h"

namespace vernoa {

// The schemes a client may work in after 60 (ZaiSyubetsu).
namespace WorkScheme {
inline constexpr int Kosei = 0;
inline constexpr int KyosaiNational = 1;
inline constexpr int KyosaiLocal = 2;
inline constexpr int KyosaiPrivate = 3;
inline constexpr int KyosaiAgri = 4;
inline constexpr int EmploymentGeneral = 5;
inline constexpr int EmploymentShortTime = 6;
inline constexpr int NoInsurance = 7;
}  // namespace WorkScheme

// The salary panel of the in-service page, a month (bonus figures a year).
struct SalaryPanel {
    int standardRemuneration = 0;  // S
    double healthPremium = 0;
    double pensionPremium = 0;
    double employmentPremium = 0;
    double premiums = 0;
    double tax = 0;
    double takeHomeSalary = 0;
    double bonusTotal = 0;
    double bonusPremiums = 0;
    double bonusTax = 0;
};

// One age column (60 to 69) of the in-service page.
struct InServiceAge {
    int age = 0;
    double pension = 0;           // pension subject to the stop, a month
    double inServicePension = 0;  // after the stops, a month
    double stop = 0;              // StopMonthly
    double koyoBenefit = 0;       // employment continuation benefit, a month (ages 60 to 64)
    double takeHome = 0;          // a month
    double yearlyIncome = 0;      // the year's IncomeTotal
    std::string pensionText, stopText, benefitText, takeHomeText, yearlyText;
};

struct InServiceResult {
    bool works = false;
    std::string refusal;           // why the page cannot be simulated
    std::string specialCaseLabel;  // "長期加入者の特例", ...
    SalaryPanel salary;
    int monthsWorked = 0;
    int wageAt60 = 0;  // A, bounded
    std::string wageAt60Hint;
    std::vector<InServiceAge> ages;
    BenefitSeries series;  // the in-service series
    std::string otherAssociationLabel;
};

// The months worked in each age year of a working period; 0 outside it.
int MonthsWorkedInYear(int age, int fromAge, int fromMonth, int toAge, int toMonth);
// The salary panel for the case's settings.
SalaryPanel SalaryOf(const T_JNJR980_REC& settings, int dependants, const WorkingRates& rates,
                     const StatutoryAmounts& amounts = DefaultStatutoryAmounts());

// The wage at 60 as entered. A stored 0 or 500,000 is the page's default: the remuneration of the
// segment covering the month before 60, else 500,000.
int EnteredWageAt60(const CaseView& rec);

// The check of a wage entered on the in-service page: empty when accepted. The highest wage and
// its message agree (the spin buttons add 1,000 yen to a 7-digit field).
std::string WageCheck(double wage);

inline constexpr const char* kLongTermEarlyRefusal =
    "長期加入者の特例適用の可能性があるので、繰上げ受給を選択した場合は在職老齢年金のシミュレーショ"
    "ンは行えません。";

// Runs the in-service simulation of the case's settings over the chosen series (the scheduled
// one, or the early-or-deferred one when given), with the statutory amounts of the results.
// Works on copies: the case and the results handed in are not changed.
InServiceResult SimulateInService(const BenefitResults& r, const CaseView& rec,
                                  const WorkingRates& rates,
                                  const std::optional<ReceiptSimulation>& receipt);
// The same over the series already built from these results for that choice (the receipt's own
// when it was simulated, else the scheduled one), which is then not built again.
InServiceResult SimulateInService(const BenefitResults& r, const CaseView& rec,
                                  const WorkingRates& rates,
                                  const std::optional<ReceiptSimulation>& receipt,
                                  BenefitSeries built);

}  // namespace vernoa
