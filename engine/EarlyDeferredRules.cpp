/*
 * Decides whether an early or deferred receipt request can be computed and, if so, how.
 * AvailabilityOf derives from the benefit results which choices and start ages a client has,
 * EarlyRefusal and DeferredRefusal test a request against them, and PlanReceipt ties these
 * together. For an accepted early request, PlanReceipt picks the arrangement from the
 * special-benefit start ages, then the method that arrangement allows and, for the partial method,
 * the moved-back age. The rate is then taken from that adjusted request, not the one asked for. A
 * refused plan returns at once with rate 1 and no arrangement.
 */
#include "engine/EarlyDeferredRules.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"

namespace vernoa {

namespace {

constexpr Date kEarlyRateFirstBirth{1941, 4, 2};    // early rates are defined from this birth
constexpr Date kDeferredRateFirst65th{2001, 4, 2};  // deferred rates: a 65th birthday from this day
constexpr int kAgeLimit = 70;
constexpr int kEarliestEarlyAge = 60;

bool BornBetween(const Date& birth, const Date& first, const Date& last) {
    return birth >= first && birth <= last;
}

// True only when the age has reached a special-benefit full start and the birth and special case
// fall in one of three groups: men born 1953/4/2 to 1961/4/1 with case 1 or 2, anyone born
// 1958/4/2 to 1966/4/1 with case 3 or 4, or any woman born in that later range. SEX counts as male
// when it is nonzero.
bool RefusedAfterFullStart(const PensionResult& p, const CaseView& rec, int age) {
    const bool afterFull = (p.KoseiFullStart > 0 && age >= p.KoseiFullStart) ||
                           (p.KyosaiFullStart > 0 && age >= p.KyosaiFullStart);
    if (!afterFull) {
        return false;
    }
    const Date& birth = rec.person.BIRTH;
    const bool men1953 = BornBetween(birth, {1953, 4, 2}, {1961, 4, 1});
    const bool born1958 = BornBetween(birth, {1958, 4, 2}, {1966, 4, 1});
    const bool male = rec.person.SEX;
    const int sc = p.SpecialCase;
    return (male && men1953 && (sc == 1 || sc == 2)) || (born1958 && (sc == 3 || sc == 4)) ||
           (!male && born1958);
}

// Applies only when the mutual-aid retirement is set at the fiscal year end, the start is at 60,
// and the month is no later than the count KyosaiYearEndMonths gives for the month of reaching 60.
bool InYearEndMonths(const CaseView& rec, const ReceiptRequest& req) {
    return rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd && req.age == 60 &&
           req.month <= KyosaiYearEndMonths(rec.Derived().age60Month);
}

// The partial method is always used in the first arrangement and, when chosen, in the third;
// the others take the whole basic pension early.
EarlyMethod MethodUsed(Arrangement::Code arrangement, EarlyMethod chosen) {
    if (arrangement == Arrangement::FullAbove60) {
        return EarlyMethod::Partial;
    }
    return arrangement == Arrangement::PartialThenFull ? chosen : EarlyMethod::Whole;
}

// With the partial method a start at or after a full special-benefit start moves back to the
// year before it (to 60 when that start is 60).
int MovedBackAge(const PensionResult& p, int age) {
    // The employees' start is tested first. Example: a full start of 62 and a requested age of 63
    // give 61; a full start of 60 and an age of 62 give 60.
    for (int full : {p.KoseiFullStart, p.KyosaiFullStart}) {
        if (full > 0 && age >= full) {
            return full == kEarliestEarlyAge ? kEarliestEarlyAge : full - 1;
        }
    }
    return age;
}

bool OutsideEarlyAges(const ReceiptAvailability& a, const ReceiptRequest& req) {
    return req.age < a.earlyFirstAge || req.age > a.earlyLastAge || req.month < 1 || req.month > 12;
}

// Age 70, the last deferred age, is allowed only with month 1.
bool OutsideDeferredAges(const ReceiptAvailability& a, const ReceiptRequest& req) {
    return req.age < a.deferredFirstAge || req.age > a.deferredLastAge || req.month < 1 ||
           req.month > 12 || (req.age == a.deferredLastAge && req.month > 1);
}

// Why an early request cannot be computed; empty when it can.
std::string EarlyRefusal(const BenefitResults& r, const CaseView& rec, const ReceiptAvailability& a,
                         const ReceiptRequest& req) {
    if (!a.early) {
        return kNotAvailableEarly;
    }
    if (OutsideEarlyAges(a, req)) {
        return kOutsideAges;
    }
    if (RefusedAfterFullStart(r.pension, rec, req.age)) {
        return kAfterFullStart;
    }
    // The checks run in order, so the first one that fails gives the reason; an empty string lets
    // the request be computed.
    return InYearEndMonths(rec, req) ? kYearEndMonths : "";
}

std::string DeferredRefusal(const ReceiptAvailability& a, const ReceiptRequest& req) {
    if (!a.deferred) {
        return kNotAvailableDeferred;
    }
    return OutsideDeferredAges(a, req) ? kOutsideAges : "";
}

}  // namespace

// Counts from the start month up to the last month of age 64, inclusive. Example: age 62, month 3
// gives 24 + 10 = 34; age 64, month 12 gives 1; age 60, month 1 gives 60.
int MonthsEarly(int age, int month) {
    return (64 - age) * 12 + (13 - month);
}

// Month 1 of age 65 gives 0; age 66, month 1 gives 12; age 70, month 1 gives 60.
int MonthsDeferred(int age, int month) {
    return (age - 65) * 12 + month - 1;
}

// Example: with a reduction of 0.5 percent a month, age 62, month 3 gives 1 - 0.5 × 34 / 100 =
// 0.83.
double ReceiptRate(const ReceiptRequest& req, const ReceiptAmounts& a) {
    switch (req.choice) {
        case Receipt::Early:
            return HoldToFourDecimals(1 - a.earlyReductionPercent *
                                              MonthsEarly(req.age, req.month) / 100);
        case Receipt::Deferred:
            return HoldToFourDecimals(1 + a.deferralIncreasePercent *
                                              MonthsDeferred(req.age, req.month) / 100);
        default:
            return 1;
    }
}

ReceiptAvailability AvailabilityOf(const BenefitResults& r, const Date& birth) {
    ReceiptAvailability a;
    // Without computed results both choices stay unavailable and keep the default ages.
    if (!r.computed) {
        return a;
    }
    const PensionResult& p = r.pension;
    const bool special = p.SpecialCase != SpecialCaseCode::None;
    const bool tooOld = p.CurrentAge >= kAgeLimit || p.RetirementAge >= kAgeLimit;
    // Early receipt needs both the current and the retirement age at 64 or below, a birth on or
    // after the first early-rate birth, and no special case whose flat-rate start is 60.
    a.early = !tooOld && p.CurrentAge <= 64 && p.RetirementAge <= 64 &&
              !(special && p.KoseiFlatStart == 60) && birth >= kEarlyRateFirstBirth;
    a.earlyFirstAge = std::max(60, p.CurrentAge);
    // With a special case, early receipt must start before the flat-rate start: a flat start of 62
    // gives a last age of 61. The last deferred age is not set here and stays 70.
    a.earlyLastAge = special ? std::min(64, p.KoseiFlatStart - 1) : 64;
    const bool retired = p.RetirementAge <= p.CurrentAge;
    // Deferral is closed to a client over 64 who has already retired, and it needs a 65th birthday
    // on or after the first deferred-rate day.
    a.deferred = !tooOld && !(p.CurrentAge > 64 && retired) &&
                 ShiftDate(65, 0, 0, birth) >= kDeferredRateFirst65th;
    a.deferredFirstAge = std::max(66, p.CurrentAge);
    return a;
}

Arrangement::Code EarlyArrangement(const PensionResult& p) {
    // A zero start means that part is absent; a full and a partial start in the same scheme give
    // PartialThenFull.
    const auto arrangementOf = [](int full, int partial, bool atSixty) {
        if (full > 0 && partial > 0) {
            return Arrangement::PartialThenFull;
        }
        if (full > 0) {
            return atSixty ? Arrangement::FullFrom60 : Arrangement::FullAbove60;
        }
        if (partial > 0) {
            return partial > 60 ? Arrangement::PartialAbove60 : Arrangement::PartialFrom60;
        }
        return Arrangement::NoSpecialBenefit;
    };
    // The employees' full start counts as at 60 only when it is 60 or lower and there is no
    // mutual-aid full start from 61 without a mutual-aid partial start.
    const bool koseiAtSixty =
        p.KoseiFullStart <= 60 &&
        (p.KyosaiFullStart == 0 || p.KyosaiFullStart < 61 || p.KyosaiPartialStart > 0);
    const Arrangement::Code kosei =
        arrangementOf(p.KoseiFullStart, p.KoseiPartialStart, koseiAtSixty);
    if (kosei != Arrangement::NoSpecialBenefit) {
        return kosei;
    }
    // Mutual-aid ages decide only when the employees' pension has no special benefit. Example: no
    // employees' starts and a mutual-aid full start of 61 give FullAbove60.
    return arrangementOf(p.KyosaiFullStart, p.KyosaiPartialStart, p.KyosaiFullStart <= 60);
}

ReceiptPlan PlanReceipt(const BenefitResults& r, const CaseView& rec, const ReceiptRequest& req) {
    ReceiptPlan plan;
    plan.used = req;
    const ReceiptAvailability a = AvailabilityOf(r, rec.person.BIRTH);
    // Scheduled receipt is always computed as age 65, month 1, whatever was asked, so its rate is
    // 1.
    if (req.choice == Receipt::Scheduled) {
        plan.used.age = 65;
        plan.used.month = 1;
    } else if (req.choice == Receipt::Early) {
        plan.refusal = EarlyRefusal(r, rec, a, req);
        if (!plan.refusal.empty()) {
            return plan;
        }
        plan.arrangement = EarlyArrangement(r.pension);
        plan.used.method = MethodUsed(plan.arrangement, req.method);
        if (plan.used.method == EarlyMethod::Partial) {
            // Only the age moves and the month stays as asked, so the rate counts its months from
            // the moved-back age.
            plan.used.age = MovedBackAge(r.pension, req.age);
        }
    } else {
        plan.refusal = DeferredRefusal(a, req);
        if (!plan.refusal.empty()) {
            return plan;
        }
    }
    plan.rate = ReceiptRate(plan.used, r.amounts->receipt);
    return plan;
}

}  // namespace vernoa
