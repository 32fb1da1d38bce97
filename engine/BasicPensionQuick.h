#pragma once

#include <array>
#include <string>

#include "core/Date.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The old-age basic pension estimated from the enrollable months and the months of each payment
// class, without a period list, with the amounts of early receipt.

// The period rows in the order the calculator lists them; the weighted ones first.
enum class QuickPeriod {
    Paid,             // 納付済期間
    FullPre2009,      // 全額免除(H21.3以前)
    HalfPre2009,      // 半額免除(H21.3以前)
    FullPost2009,     // 全額免除(H21.4以後)
    HalfPost2009,     // 半額免除(H21.4以後)
    QuarterPre2009,   // 1/4免除(H21.3以前)
    QuarterPost2009,  // 1/4免除(H21.4以後)
    ThreeQPre2009,    // 3/4免除(H21.3以前)
    ThreeQPost2009,   // 3/4免除(H21.4以後)
    Aggregation,      // 合算対象期間: entitlement only
    Count
};
inline constexpr int kQuickPeriods = static_cast<int>(QuickPeriod::Count);
using QuickMonths = std::array<int, kQuickPeriods>;

// The enrollable months of a birth date: the cohort's full-entitlement months. A birth on
// 1 April belongs to the year band before it.
int EnrollableMonthsOfBirth(const Date& birth);

// The weight of a row in 24ths (1/3 is 8); 0 for the aggregation months.
int WeightIn24ths(QuickPeriod row);
// The weighted months of a row and of all rows, shown with at most two decimals ("0.##").
std::string WeightedMonthsText(int months24ths);

inline constexpr int kEarlyAgeFirst = 60;
inline constexpr int kEarlyAgeLast = 64;
inline constexpr int kEarlyMonthsMax = 60;

struct EarlyAmount {
    double annual = 0;
    double monthly = 0;
    std::string annualText;  // empty without an amount
    std::string monthlyText;
};

struct BasicQuickResult {
    int shortfall = 0;  // months still needed for entitlement ("受給要件まで")
    bool entitled = false;
    int weighted24ths = 0;  // W in 24ths, capped at the enrollable months
    double basic = 0;       // H
    double additional = 0;  // 付加年金
    double annual = 0;      // A
    double monthly = 0;
    std::string annualText;  // the explanation of A
    std::string formula;     // "計算式"
};

BasicQuickResult ComputeBasicQuick(int enrollable, const QuickMonths& months, int fukaMonths,
                                   const PensionAmounts& a = DefaultStatutoryAmounts().pension);

// Early receipt by year from the age (60 to 64) and by months early (1 to 60).
EarlyAmount EarlyByYear(const BasicQuickResult& r, int age);
EarlyAmount EarlyByMonths(const BasicQuickResult& r, int monthsEarly);
// "60歳01ヵ月から繰上げ受給" for the months early.
std::string EarlyStartCaption(int monthsEarly);

}  // namespace vernoa
