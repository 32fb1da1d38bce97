#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/YenArithmetic.h"

namespace vernoa {

// What it costs to pay back national pension premiums of exempted months (追納保険料), for up to
// three exemption periods. Months are month numbers; 0 is a month not given.

// A fiscal year of the premium table: its first month, the premium a month and the addition rate
// in thousandths.
struct BackPaymentYear {
    int firstMonth;
    Yen premium;
    int additionThousandths;
};
const std::vector<BackPaymentYear>& BackPaymentYears();
// The premium a month with the addition, rounded to 10 yen with halves to the even ten.
Yen MonthlyBackPayment(const BackPaymentYear& y);

inline constexpr int kBackPaymentPeriods = 3;
inline constexpr int kBackPaymentYearsBack = 120;  // months that can still be paid back

struct ExemptPeriod {
    int start = 0;
    int end = 0;
};
using ExemptPeriods = std::array<ExemptPeriod, kBackPaymentPeriods>;

// Where a refusal returns the cursor: the period (0 to 2) and its end or start.
struct BackPaymentCheck {
    std::string message;  // empty when accepted
    int period = 0;
    bool endField = false;
};

// A month chosen for a field; `current` is the month of today.
BackPaymentCheck CheckChosenMonth(int month, int current);
// A period whose two ends are set must not run backwards.
bool RunsBackwards(const ExemptPeriod& p);
// The checks of a calculation, in their order.
BackPaymentCheck CheckBackPayment(const ExemptPeriods& periods);

struct BackPaymentResult {
    int monthsTooOld = 0;     // 追納できない期間
    std::vector<int> months;  // one entry per fiscal year of the table
    std::vector<Yen> amounts;
    Yen total = 0;
};
BackPaymentResult ComputeBackPayment(const ExemptPeriods& periods, int current);

}  // namespace vernoa
