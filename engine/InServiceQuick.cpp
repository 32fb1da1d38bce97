/*
 * Turns a few typed amounts into the screen figures of the two quick in-service estimates, taking
 * every stop and benefit from the in-service rules. The before-65 estimate derives S from the wage
 * after 60 and applies the in-service stop to the yearly pension. When concurrent receipt is set
 * and a benefit is due, it also takes a monthly concurrent stop twelve times. The from-65 estimate
 * applies only the yearly in-service stop. The Check functions validate separately and return the
 * refusal text.
 */
#include "engine/InServiceQuick.h"

#include <algorithm>

#include "core/Rounding.h"
#include "engine/InServiceRules.h"

namespace vernoa {

namespace {

constexpr int kMonths = 12;
constexpr int kPaymentsAYear = 6;

// The total remuneration: the standard monthly remuneration and a twelfth of the bonuses.
double TotalRemuneration(int S, double bonus) {
    // Truncating the twelfth keeps T in whole yen: an S of 300,000 with bonuses of 1,000,000 gives
    // 300,000 + 83,333 = 383,333.
    return S + Truncate(bonus / kMonths);
}

// "%6.0n円"
std::string Width6(double v) {
    return FormatAmount(v, 6) + "円";
}

// The concurrent stop a month once its limit is applied: the stop and the limit's text. The
// limit compares the monthly stop × 2.5 plus S with the benefit's payment limit; the stop never
// exceeds the in-service pension a month.
struct MonthlyConcurrent {
    double stop = 0;
    std::string text;
};
MonthlyConcurrent LimitedConcurrentStop(int A, int S, int inServiceMonthly,
                                        const WorkingRates& rates) {
    // HeikyuStop already cuts the stop to the monthly pension, and the limit then works on that
    // stop. The clamp keeps a limited stop that comes out negative or above the pension within 0
    // to the pension.
    const int stop = HeikyuStop(A, S, inServiceMonthly);
    const LimitedStop limited = LimitHeikyuStop(stop, S, inServiceMonthly, rates);
    const double capped = std::clamp(limited.stop, 0.0, static_cast<double>(inServiceMonthly));
    // When the limit applied, its own text is dropped and replaced by one quoting the rule's stop,
    // S and KounenreiGendo.
    if (limited.text.empty()) {
        return {capped, HeikyuStopText(A, S, inServiceMonthly)};
    }
    const std::string limit = std::to_string(rates.KounenreiGendo);
    return {capped, "算出された支給停止額（" + Width6(stop) + "） × 2.5 + 標準報酬月額（" +
                        Width6(S) + "）が\r\n高年齢雇用継続給付の支給限度額（" + limit +
                        "円）をこえるため\r\n　( 支給限度額（" + limit + "円） - 標準報酬月額（" +
                        Width6(S) + "） ) × (6/15)\r\nが支給停止されます"};
}

}  // namespace

std::string CheckInService60(const InService60Input& in) {
    return in.wageAt60 > 0 && in.wage > 0 && in.pension > 0 ? "" : "すべて入力して下さい。";
}

InService60Result ComputeInService60(const InService60Input& in, const WorkingRates& rates,
                                     const StatutoryAmounts& a) {
    InService60Result r;
    r.standardRemuneration = StandardGrade(in.wage, a.grades);
    const int S = r.standardRemuneration;
    const double T = TotalRemuneration(S, in.bonus);
    // The ceiling is compared after truncation, so a wage at 60 of the ceiling plus 0.9 is used as
    // the ceiling itself without the flag.
    r.wageAt60Capped = Truncate(in.wageAt60) > rates.GetsugakuHigh_New;
    r.wageAt60Used = std::min(Truncate(in.wageAt60), static_cast<double>(rates.GetsugakuHigh_New));
    // The benefit compares the wage after 60 as typed, not its standard remuneration S.
    r.benefitMonthly = KoyoBenefitAmount(r.wageAt60Used, in.wage, rates);
    r.benefitText = KoyoBenefitText(r.wageAt60Used, in.wage, rates);
    const double P = InServiceUnder65(T, in.pension, a.inService);
    r.stop = in.pension - P;
    r.stopText = InServiceUnder65Text(T, in.pension, a.inService);
    if (in.concurrent && r.benefitMonthly > 0) {
        // The concurrent rule works on whole yen a month: a pension left of 1,200,000.4 rounds to
        // 1,200,000, which gives 100,000 a month.
        const int monthly = static_cast<int>(Truncate(RoundHalfEven(P) / kMonths));
        const MonthlyConcurrent c =
            LimitedConcurrentStop(static_cast<int>(r.wageAt60Used), S, monthly, rates);
        r.concurrentStop = kMonths * c.stop;
        r.concurrentText = c.text;
    } else if (in.concurrent) {
        r.concurrentText = "高年齢雇用継続給付が支給されないため併給による停止はありません";
    }
    // Unless this clamp acts, total minus totalStop equals paid, since both come to 12 × E + P −
    // C.
    r.pensionPaid = std::max(P - r.concurrentStop, 0.0);
    r.perPayment = r.pensionPaid / kPaymentsAYear;
    r.total = kMonths * r.benefitMonthly + in.pension;
    r.totalStop = r.stop + r.concurrentStop;
    r.paid = kMonths * r.benefitMonthly + r.pensionPaid;
    return r;
}

std::string CheckInService65(const InService65Input& in) {
    if (in.wage <= 0) {
        return "賃金月額を入力して下さい。";
    }
    return in.pension > 0 ? "" : "年金額を入力して下さい。";
}

InService65Result ComputeInService65(const InService65Input& in, const StatutoryAmounts& a) {
    InService65Result r;
    r.standardRemuneration = StandardGrade(in.wage, a.grades);
    const double T = TotalRemuneration(r.standardRemuneration, in.bonus);
    // InServiceFrom65 gives a monthly stop. Twelve of it, rounded, is capped at the typed pension,
    // so pensionPaid stays at 0 or above.
    r.stop =
        std::min(RoundHalfEven(kMonths * InServiceFrom65(T, in.pension, a.inService)), in.pension);
    r.stopText = InServiceFrom65Text(T, in.pension, a.inService);
    r.pensionPaid = in.pension - r.stop;
    r.perPayment = r.pensionPaid / kPaymentsAYear;
    return r;
}

}  // namespace vernoa
