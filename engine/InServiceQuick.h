#pragma once

#include <string>

#include "core/WorkingRates.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The quick estimates of the pension stopped while working, from a few typed amounts, over the
// in-service rules. Amounts are yen; the pensions are a year, the wages a month.

struct InService60Input {
    double wageAt60 = 0;      // 60歳到達時の賃金月額
    double wage = 0;          // 60歳以後の賃金月額
    double pension = 0;       // 年金額(年額), without supplements
    double bonus = 0;         // 過去1年間の賞与額
    bool concurrent = false;  // 併給調整の対象
};

struct InService60Result {
    int standardRemuneration = 0;  // S of the wage after 60
    double wageAt60Used = 0;       // the wage at 60, at most the ceiling
    bool wageAt60Capped = false;   // "上限額" shown beside the field
    double benefitMonthly = 0;     // E
    double stop = 0;               // the in-service stop, a year
    double concurrentStop = 0;     // C, a year
    double pensionPaid = 0;        // 在職老齢年金, a year
    double perPayment = 0;         // 1回当り支給額 (six payments a year)
    double total = 0;              // 総額: benefit and pension
    double totalStop = 0;          // 支給停止
    double paid = 0;               // 支給額
    std::string benefitText;       // KoyoBenefitText
    std::string stopText;          // InServiceUnder65Text
    std::string concurrentText;    // why the concurrent stop is what it is; empty without one
};

// Every input above 0 is required; the refusal text, empty when accepted.
std::string CheckInService60(const InService60Input& in);
InService60Result ComputeInService60(const InService60Input& in, const WorkingRates& rates,
                                     const StatutoryAmounts& a = DefaultStatutoryAmounts());

struct InService65Input {
    double wage = 0;
    double pension = 0;
    double bonus = 0;
};

struct InService65Result {
    int standardRemuneration = 0;
    double stop = 0;         // a year, at most the pension
    double pensionPaid = 0;  // a year
    double perPayment = 0;
    std::string stopText;  // InServiceFrom65Text
};

// The wage and the pension are required, in this order.
std::string CheckInService65(const InService65Input& in);
InService65Result ComputeInService65(const InService65Input& in,
                                     const StatutoryAmounts& a = DefaultStatutoryAmounts());

}  // namespace vernoa
