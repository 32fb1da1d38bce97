/*
 * Holds the rules and formulas shared by the disability estimate: the scheme at a month, the
 * premium payment requirement, the children counted, summary and memo lines, and the
 * earnings-related parts. The requirement first tests whether covered months reach two thirds of
 * those due from the age-20 month to two months before the first-visit month. Before the reform
 * date and under the age limit, it then falls back to testing for no arrears in the recent months.
 * Earnings parts are computed at the current and the earlier rate levels, and the larger is kept
 * with a formula hint for display.
 */
#include "engine/DisabilityRules.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/BasicPension.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

// Periods whose months count as paid or exempted for the requirement: every scheme of the
// national pension and of the employees' and mutual-aid pensions, category 1 unless unpaid.
bool CountsForRequirement(const T_JNJR03_REC& p) {
    const int scheme = CodeNumber(p.TYPE);
    if (scheme == Scheme::Nat1) {
        return CodeNumber(p.BIKOU) != Nat1Class::Unpaid;
    }
    // The counting schemes are the codes from Nat3 to KyosaiAgri plus three further listed codes.
    return (scheme >= Scheme::Nat3 && scheme <= Scheme::KyosaiAgri) || scheme == Scheme::Mariner ||
           scheme == Scheme::KoseiKind4 || scheme == Scheme::MarinerVoluntary;
}

int CoveredMonths(const std::vector<T_JNJR03_REC>& periods, int first, int last) {
    int months = 0;
    for (const T_JNJR03_REC& p : periods) {
        if (CountsForRequirement(p)) {
            // Each period is clipped to the window from first to last, with the end passed before
            // the start.
            months += MonthsInRange(std::min(p.eYMD, last), std::max(p.sYMD, first));
        }
    }
    return months;
}

bool TwoThirdsPaid(const RequirementInput& in, int lastDue) {
    // Months due run from the age-20 month to lastDue, so 90 due months need at least 60 covered,
    // since 3×60 ≥ 2×90.
    const int due = MonthsInRange(lastDue, in.age20Month);
    const int covered = CoveredMonths(*in.periods, in.age20Month, lastDue);
    // With no covered month the test fails, even when no month is due.
    return covered > 0 && 3 * covered >= 2 * due;
}

bool NoRecentArrears(const RequirementInput& in, int firstVisitMonth) {
    // The window ends two months before the first-visit month.
    const int first = firstVisitMonth - 1 - kRecentPaymentMonths;
    const int last = firstVisitMonth - 2;
    for (const T_JNJR03_REC& p : *in.periods) {
        // Any non-counting period touching the window fails the test at once, before the covered
        // months are summed.
        if (p.eYMD >= first && p.sYMD <= last && !CountsForRequirement(p)) {
            return false;
        }
    }
    return CoveredMonths(*in.periods, first, last) >= kRecentPaymentMonths;
}

}  // namespace

bool IsEmployeesScheme(int scheme) {
    return scheme == Scheme::Kosei || scheme == Scheme::KoseiMiner || scheme == Scheme::Mariner ||
           scheme == Scheme::KoseiKind4 || scheme == Scheme::MarinerVoluntary;
}

bool IsMutualAidScheme(int scheme) {
    return scheme >= Scheme::KyosaiNational && scheme <= Scheme::KyosaiAgri;
}

std::string ChildrenLine(int children) {
    return children == 0 ? "１８歳未満の子等　なし"
                         : "１８歳未満の子等　" + std::to_string(children) + "人";
}

std::string ReceivedDisabilityLine(const T_JNJR97_REC& c) {
    return std::string(c.SYOGAI_FLG == 1 ? "障害厚生年金 " : "障害共済年金 ") +
           std::to_string(c.SYOGAI_CLASS) + "級を受給中";
}

int SchemeAtMonth(const std::vector<T_JNJR03_REC>& periods, int month) {
    // Searched from the last period, so a later entry covering the same month wins.
    for (auto p = periods.rbegin(); p != periods.rend(); ++p) {
        if (p->sYMD <= month && month <= p->eYMD) {
            const int scheme = CodeNumber(p->TYPE);
            return scheme == Scheme::Gap ? 0 : scheme;
        }
    }
    return kNoScheme;
}

RequirementInput RequirementInput::Of(const CaseView& rec, const Date& firstVisit) {
    // Holds a pointer to the case's periods, so the input must not outlive the case.
    return {&rec.Periods(), rec.Derived().age20Month, rec.person.BIRTH, firstVisit};
}

bool PaymentRequirementMet(const RequirementInput& in) {
    const int m = MonthNumberOfDate(in.firstVisit);
    if (TwoThirdsPaid(in, m - 2)) {
        return true;
    }
    // From the reform date on, or at or above the first-visit age limit, the two-thirds test
    // decides alone.
    if (in.firstVisit.number() >= kSecondReformDateNumber ||
        AgeOnDate(in.firstVisit, in.birth) >= kFirstVisitAgeLimit) {
        return false;
    }
    return NoRecentArrears(in, m);
}

std::vector<std::string> RequirementLines(const Date& firstVisit) {
    std::vector<std::string> lines{
        "【保険料納付要件】",
        "①国民年金の保険料納付済期間と免除期間が、初診日(本日)の属する月の前々月までの保険料を納付"
        "しなければならない期間の３分の２以上あること。"};
    // The recent-arrears line is shown only for a first visit before the reform date, matching
    // PaymentRequirementMet.
    if (firstVisit.number() < kSecondReformDateNumber) {
        lines.emplace_back(
            "②初診日(本日)が平成１８年４月１日前の場合は、①の要件を満たさなくても、初診日に６５歳"
            "未満であれば初診日の属する月の前々月までの１年間の保険料を納付しなければならない期間の"
            "うちに、保険料の滞納がないこと。");
    }
    return lines;
}

std::string DateRefusal(const Date& d, const Date& birth, const Date& today) {
    // The birth date itself is accepted; only earlier dates and dates after today are refused.
    if (d < birth) {
        return "生年月日以前の入力はできません。";
    }
    if (today < d) {
        return "本日より未来日の入力はできません。";
    }
    return {};
}

int ChildrenCounted(const CaseView& rec, const Date& reference) {
    return static_cast<int>(
        std::count_if(rec.dependants.begin(), rec.dependants.end(), [&](const T_JNJR95_REC& d) {
            if (d.BIRTH.empty()) {
                return false;
            }
            const int age = AgeAtFiscalYearEnd(reference, d.BIRTH);
            // Age is taken at the end of the fiscal year of the reference date; a disabled child
            // counts up to a higher limit, inclusive.
            return age < kChildAgeLimit || (d.SYOGAI && age <= kDisabledChildAgeLimit);
        }));
}

std::string NoMonthsLine(const std::string& scheme, const std::string& pension) {
    return "◆" + scheme + "の加入月数が０のため、" + pension + "は支給されません。";
}

int MemberMonths::Guaranteed() const {
    // Months below the guaranteed count are raised to it; more months stay as they are.
    return std::max(Total(), kGuaranteedMonths);
}

MemberMonths MemberMonths::Of(double pre, double post) {
    return {static_cast<int>(RoundUp(pre)), static_cast<int>(RoundUp(post))};
}

FamilyAverages FamilyAverages::Kosei(const T_JNJR96_REC& a) {
    return {static_cast<double>(a.KO_HON_HYO), static_cast<double>(a.KO_HON_HYO_SOU),
            static_cast<double>(a.KO_HON_HYO_OLD), static_cast<double>(a.KO_HON_HYO_SOU_OLD)};
}

FamilyAverages FamilyAverages::Kyosai(const T_JNJR96_REC& a) {
    return {static_cast<double>(a.KY_HON_HYO), static_cast<double>(a.KY_HON_HYO_SOU),
            static_cast<double>(a.KY_HON_HYO_OLD), static_cast<double>(a.KY_HON_HYO_SOU_OLD)};
}

ClassFactors ClassFactors::Of(int startClass, const PensionAmounts& a) {
    // Start classes beyond the table clamp to its ends; the earlier-level factor is the slide
    // factor times the old ratio.
    const auto k = static_cast<size_t>(std::clamp(startClass, 0, kStartClassLast));
    return {a.factorNew[k], a.factorSlide[k] * a.factorOldRatio};
}

EarningsPart EarningsOver(const MemberMonths& m, double avgPre, double avgPost, const RatePair& r,
                          double factor) {
    const auto line = [&](double avg, double rate, int months) {
        return FormatAmount(avg) + "円×" + GeneralNumber(rate) + "×" + std::to_string(months) +
               "月×" + GeneralNumber(factor);
    };
    // Pre-2003 and post-2003 months each take their own average and rate, as in 100 months ×
    // average × r.pre plus the post-2003 term, all times factor.
    return {(m.pre * avgPre * r.pre + m.post * avgPost * r.post) * factor,
            line(avgPre, r.pre, m.pre) + "\r\n" + line(avgPost, r.post, m.post)};
}

EarningsPart LargerOfLevels(const MemberMonths& m, const FamilyAverages& avg, const RatePair& now,
                            const RatePair& old, const ClassFactors& f) {
    const EarningsPart current = EarningsOver(m, avg.pre, avg.post, now, f.current);
    EarningsPart earlier = EarningsOver(m, avg.preOld, avg.postOld, old, f.preReform);
    // A tie at four decimals keeps the earlier level, which is then marked as the guaranteed
    // former amount.
    if (HoldToFourDecimals(current.amount) > HoldToFourDecimals(earlier.amount)) {
        return current;
    }
    earlier.hint = "【従前額保証】\r\n" + earlier.hint;
    return earlier;
}

SlidAmounts SlidAmounts::Of(const WorkingRates& rates, const PensionAmounts& a) {
    const double b2 = FullBasicAmount(a);
    // Each value is derived from the full basic amount or from one supplement rate slid by the
    // amounts; the second is the full basic amount times the survivors' share, rounded to 100 yen.
    return {b2, RoundTo100Yen(b2 * kSurvivorsShare), Slid(rates.KakyuA, a), Slid(rates.KakyuB, a),
            Slid(rates.KakyuC, a)};
}

}  // namespace vernoa
