/*
 * Estimates the old-age basic pension from month counts per payment class rather than a period
 * list, and the reduced amounts for early receipt. ComputeBasicQuick sums the counts to test
 * entitlement, weights each class in 24ths so the weighted total stays an exact integer, caps it
 * at the enrollable months and scales the full amount by it. EarlyByYear and EarlyByMonths then
 * apply a per-mille rate to that result. Amounts are carried as whole yen through half-even
 * division into hundred-yen steps, and each figure comes with its display text.
 */
#include "engine/BasicPensionQuick.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/BasicPension.h"
#include "engine/Cohort.h"
#include "engine/YenArithmetic.h"

namespace vernoa {

using namespace statutory;

namespace {

constexpr int k24ths = 24;
constexpr int kAprilBirthShift = 4;  // a birth on 1 April counts in the band before

Yen WholeYen(double v) {
    return static_cast<Yen>(std::llround(v));
}

// A weight of 1/3 gives 8.
int Numerator24(double weight) {
    return static_cast<int>(std::lround(weight * k24ths));
}

// "0.7", "0.76", "0.995": a rate in per mille without trailing zeros.
std::string PerMilleText(int perMille) {
    std::string text = std::to_string(perMille / 1000) + ".";
    // Adding 1000 pads the decimals to three digits: 5 becomes "005" and 760 becomes "760".
    // Trailing zeros are then dropped, giving "0.76"; 1000 leaves no decimals and gives "1".
    std::string decimals = std::to_string(1000 + perMille % 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    return decimals.empty() ? std::to_string(perMille / 1000) : text + decimals;
}

std::string Amount(double v) {
    return FormatAmount(v) + "円";
}

// The early amount at a rate in per mille, with its explanation.
EarlyAmount EarlyAt(const BasicQuickResult& r, int perMille) {
    // Without an amount, all four fields stay empty or 0.
    if (r.annual == 0) {
        return {};
    }
    // annual × rate ÷ 1000, rounded half-even to a 100-yen step.
    const Yen annual = DivideToStepHalfEven(WholeYen(r.annual) * perMille, 1000, 100);
    std::string text = Amount(r.annual);
    if (r.additional > 0) {
        text += "(付加年金額 " + Amount(r.additional) + "含)";
    }
    text += "×" + PerMilleText(perMille);
    // The monthly figure divides the stepped annual amount by 12, half-even; both texts share the
    // same formula.
    return {static_cast<double>(annual), static_cast<double>(DivideHalfEven(annual, 12)), text,
            text + "÷12月"};
}

int EarlyPerMillePerMonth() {
    // A percent per month becomes per mille; for example, 0.4 gives 4.
    return static_cast<int>(
        std::lround(DefaultStatutoryAmounts().receipt.earlyReductionPercent * 10));
}

}  // namespace

int EnrollableMonthsOfBirth(const Date& birth) {
    int m = MonthNumber(birth.year, birth.month);
    // The month number moves back one so the birth falls in the band before.
    if (birth.month == kAprilBirthShift && birth.day == 1) {
        --m;
    }
    return CohortValue(kEnrollableMonths, CohortOf(m));
}

int WeightIn24ths(QuickPeriod row) {
    switch (row) {
        case QuickPeriod::Paid:
            return k24ths;
        case QuickPeriod::FullPre2009:
            return Numerator24(kWeightFullPre2009);
        case QuickPeriod::HalfPre2009:
            return Numerator24(kWeightHalfPre2009);
        case QuickPeriod::FullPost2009:
            return Numerator24(kWeightFullPost2009);
        case QuickPeriod::HalfPost2009:
            return Numerator24(kWeightHalfPost2009);
        case QuickPeriod::QuarterPre2009:
            return Numerator24(kWeight1QPre2009);
        case QuickPeriod::QuarterPost2009:
            return Numerator24(kWeight1QPost2009);
        case QuickPeriod::ThreeQPre2009:
            return Numerator24(kWeight3QPre2009);
        case QuickPeriod::ThreeQPost2009:
            return Numerator24(kWeight3QPost2009);
        // Aggregation months count toward entitlement but add no weight; Count is only the size.
        case QuickPeriod::Aggregation:
        case QuickPeriod::Count:
            break;
    }
    return 0;
}

std::string WeightedMonthsText(int months24ths) {
    // 24ths become hundredths, half-even. For example, 100/24 gives 417, so the text is "4.17";
    // 12/24 gives "0.5".
    const Yen hundredths = DivideHalfEven(static_cast<Yen>(months24ths) * 100, k24ths);
    std::string text = std::to_string(hundredths / 100);
    const int decimals = static_cast<int>(hundredths % 100);
    if (decimals != 0) {
        text += "." + std::to_string(decimals / 10) +
                (decimals % 10 ? std::to_string(decimals % 10) : "");
    }
    return text;
}

BasicQuickResult ComputeBasicQuick(int enrollable, const QuickMonths& months, int fukaMonths,
                                   const PensionAmounts& a) {
    BasicQuickResult r;
    // The total includes aggregation months, so they help reach kBasicRequirement.
    const int total = std::accumulate(months.begin(), months.end(), 0);
    r.shortfall = std::max(kBasicRequirement - total, 0);
    // Zero enrollable months also stops the calculation, before the division below.
    r.entitled = r.shortfall == 0 && enrollable > 0;
    if (!r.entitled) {
        return r;
    }
    int w = 0;
    for (int i = 0; i < kQuickPeriods; ++i) {
        // The array index is the enum value, so the rows must keep QuickPeriod's order.
        w += months[static_cast<size_t>(i)] * WeightIn24ths(static_cast<QuickPeriod>(i));
    }
    r.weighted24ths = std::min(w, enrollable * k24ths);
    const double full = FullBasicAmount(a);
    // full × W ÷ (enrollable × 24), taken to a 100-yen step with half-even rounding.
    r.basic = static_cast<double>(DivideToStepHalfEven(WholeYen(full) * r.weighted24ths,
                                                       static_cast<Yen>(enrollable) * k24ths, 100));
    r.additional = fukaMonths * a.fukaPerMonth;
    r.annual = r.basic + r.additional;
    r.monthly = static_cast<double>(DivideHalfEven(WholeYen(r.annual), 12));
    r.annualText = "基礎年金額" + FormatAmount(r.basic, 9) + "円";
    r.formula = " " + Amount(full) + "×" + WeightedMonthsText(r.weighted24ths) + "月÷" +
                std::to_string(enrollable) + "月";
    if (r.additional > 0) {
        r.annualText += "\r\n付加年金額" + FormatAmount(r.additional, 9) + "円";
        r.formula +=
            "＋" + FormatAmount(a.fukaPerMonth) + "円×" + std::to_string(fukaMonths) + "月";
    }
    return r;
}

EarlyAmount EarlyByYear(const BasicQuickResult& r, int age) {
    // Age 60 is 60 months early and age 64 is 12.
    return EarlyByMonths(r, 12 * (kEarlyAgeLast + 1 - age));
}

EarlyAmount EarlyByMonths(const BasicQuickResult& r, int monthsEarly) {
    // For example, 4 per mille a month and 60 months give a rate of 760.
    return EarlyAt(r, 1000 - EarlyPerMillePerMonth() * monthsEarly);
}

std::string EarlyStartCaption(int monthsEarly) {
    // Months left before the earliest-receipt limit set the start. Here 60 months early gives
    // "60歳01ヵ月" and 59 gives "60歳02ヵ月".
    const int rest = kEarlyMonthsMax - monthsEarly;
    const int month = rest % 12 + 1;
    return std::to_string(kEarlyAgeFirst + rest / 12) + "歳" + (month < 10 ? "0" : "") +
           std::to_string(month) + "ヵ月から繰上げ受給";
}

}  // namespace vernoa
