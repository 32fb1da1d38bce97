/*
 * Computes the survivors' pensions due on a death. Run first rejects bad dates or a failed
 * enrollment check, then fills one SurvivorsResult in a fixed order. Summary counts the children,
 * Decide picks the scheme codes and the basic or widow's pension, and the amount steps price each
 * due row. DecideSurvivors then strikes the rows not paid, and the widow's additions read those
 * strikes. Each step reads fields the earlier steps set, so the order in Run must be kept.
 */
#include "engine/SurvivorsPension.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/BasicPension.h"
#include "engine/Cohort.h"
#include "engine/DisabilityRules.h"
#include "engine/EnrollmentCheck.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

// Units by which integer cohort-table values become rates.
constexpr double kMillionths = 1e-6;
constexpr double kHundredThousandths = 1e-5;
constexpr double kTenMillionths = 1e-7;

bool IsInsuredScheme(int s) {
    return (s >= Scheme::Nat1 && s <= Scheme::KyosaiAgri) || IsEmployeesScheme(s);
}
// Both counts as a short term and as a long term.
bool HasShortTerm(int code) {
    return code == SurvivorsCode::ShortTerm || code == SurvivorsCode::Both;
}
bool HasLongTerm(int code) {
    return code == SurvivorsCode::LongTerm || code == SurvivorsCode::Both;
}

// A cohort rate and its from-2003 counterpart (divided by 1.3, to the unit of the table).
RatePair CohortRates(const CohortTable& table, int cohort, double unit) {
    const int value = CohortValue(table, cohort);
    // The old value is rounded in table units before scaling, so it stays a whole number of units.
    return {value * unit, RoundHalfAwayFromZero(value / kTotalRemunerationDivisor) * unit};
}

// The current and pre-reform rates of one member of an amount.
struct Levels {
    RatePair now;
    RatePair old;
};

// A member of a mutual-aid amount, current and pre-reform, rounded to the yen.
struct Member {
    double current = 0;
    double preReform = 0;
};

// Prices the current member with the current averages, rates and class factors, and the pre-reform
// member with the old ones. Each is multiplied by scale and rounded to the yen on its own.
Member MemberOf(const MemberMonths& m, const FamilyAverages& avg, const Levels& r,
                const ClassFactors& f, double scale) {
    return {
        RoundHalfAwayFromZero(EarningsOver(m, avg.pre, avg.post, r.now, f.current).amount * scale),
        RoundHalfAwayFromZero(EarningsOver(m, avg.preOld, avg.postOld, r.old, f.preReform).amount *
                              scale)};
}

// The pair whose first member is larger (the current one only when strictly larger), summed.
double PairSum(const Member& first, const Member& second) {
    // Both members are always taken from the same basis, never mixed. For example, with
    // first.current = first.preReform, the pre-reform pair is summed.
    return first.current > first.preReform ? first.current + second.current
                                           : first.preReform + second.preReform;
}

// Holds references to the caller's inputs. ComputeSurvivors makes one instance for a single Run,
// so it never outlives them.
class SurvivorsCalculation {
public:
    SurvivorsCalculation(const CaseView& rec, const WorkingRates& rates,
                         const StatutoryAmounts& amounts, const SurvivorsRequest& req)
        : rec_(rec),
          rates_(rates),
          a_(amounts.pension),
          req_(req),
          slid_(SlidAmounts::Of(rates, amounts.pension)),
          cohort_(CohortOf(rec.Derived().ageMonth)) {}

    // Death is checked against birth and today, and the first visit against birth and death. The
    // first refusal found returns the result with nothing else filled.
    SurvivorsResult Run() {
        r_.onDuty = req_.onDuty;
        r_.refusal = DateRefusal(req_.death, rec_.person.BIRTH, req_.today);
        if (r_.refusal.empty()) {
            r_.refusal = DateRefusal(req_.firstVisit, rec_.person.BIRTH, req_.death);
        }
        if (!r_.refusal.empty()) {
            return r_;
        }
        // The tallies and qualification up to the death date, read through T() and Q(), exist only
        // after this call.
        check_ = RunEnrollmentCheck(rec_, req_.death);
        if (check_.failure != TallyFailure::None) {
            r_.refusal = check_.failureText;
            return r_;
        }
        Summary();
        Decide();
        BasicOrWidow();
        Amounts();
        // The rows go in the order employees short, employees long, mutual-aid short, mutual-aid
        // long. The mutual-aid rows take their on-duty or general figures as the request says.
        r_.decision =
            DecideSurvivors(r_.employeesCode, r_.mutualAidCode,
                            {r_.employeesShort, r_.employeesLong,
                             req_.onDuty ? r_.mutualAidShortOnDuty : r_.mutualAidShortGeneral,
                             req_.onDuty ? r_.mutualAidLongOnDuty : r_.mutualAidLongGeneral});
        Explanation();
        WidowAdditions();
        return r_;
    }

private:
    const PeriodTally& T() const { return check_.tallyToDate; }
    const Qualification& Q() const { return check_.qualificationToDate; }
    bool ManWithWife() const { return rec_.person.SEX && rec_.person.HAIGUSYA; }
    bool WomanWithHusband() const { return !rec_.person.SEX && rec_.person.HAIGUSYA; }
    int Age() const { return AgeOnDate(req_.death, rec_.person.BIRTH); }
    // Gives 0 when no spouse birth date is entered.
    int WifeAge() const {
        return rec_.person.HAI_BIRTH.empty() ? 0 : AgeOnDate(req_.death, rec_.person.HAI_BIRTH);
    }
    // True only for the given disability kind at class 1 or 2.
    bool ReceivesDisability(int kind) const {
        return rec_.contact.SYOGAI_FLG == kind && rec_.contact.SYOGAI_CLASS >= 1 &&
               rec_.contact.SYOGAI_CLASS <= 2;
    }

    void Summary() {
        r_.summary.push_back(!rec_.person.HAIGUSYA ? "生計を維持している配偶者 なし"
                             : rec_.person.SEX ? "生計を維持している配偶者 あり（妻）"
                                               : "生計を維持している配偶者 あり（夫）");
        // Later steps (Decide, Basic, WidowPensionDue, AdditionsFrom) read this count, so Summary
        // must run first.
        r_.children = ChildrenCounted(rec_, req_.death);
        r_.summary.push_back(ChildrenLine(r_.children));
        if (rec_.contact.SYOGAI_FLG >= 1) {
            r_.summary.push_back(ReceivedDisabilityLine(rec_.contact));
        }
    }

    // Enrolled at death: the payment requirement decides. Otherwise there must be some
    // national-pension months. Outside the former-member age range, qualification decides; inside
    // it, the payment requirement decides.
    bool BasicByStatus() const {
        const int t = r_.schemeAtDeath;
        if (IsInsuredScheme(t)) {
            return r_.requirementMet;
        }
        const PeriodTally& p = T();
        if (HoldToFourDecimals(p.Nat1Paid + p.Nat2Kosei + p.Nat2Kyosai + p.Nat3 +
                               p.ExemptFullPre2009 + p.Voluntary) <= 0) {
            return false;
        }
        const int age = Age();
        return age < kFormerMemberFirstAge || age > kFormerMemberLastAge ? Q().Qualified
                                                                         : r_.requirementMet;
    }

    // Qualified with months of the scheme family: the long-term pension is due. Months from
    // 2003/4 count as well as earlier ones.
    int LongTermStart(double months) const {
        // Callers add 1 to this code when the short term is also due.
        return Q().Qualified && HoldToFourDecimals(months) > 0 ? SurvivorsCode::LongTerm
                                                               : SurvivorsCode::None;
    }

    // The short term is added when the person dies in an employees scheme, or when the first visit
    // under one fell within the short-term years, and only if the payment requirement is met.
    // Otherwise it needs employees months and an employees disability pension of class 1 or 2.
    int EmployeesCode() const {
        int code = LongTermStart(T().KoseiMonths());
        const bool withinFiveYears = AgeOnDate(req_.death, req_.firstVisit) < kShortTermYears;
        if (IsEmployeesScheme(r_.schemeAtDeath) ||
            (withinFiveYears && IsEmployeesScheme(r_.schemeAtFirstVisit))) {
            return code + (r_.requirementMet ? 1 : 0);
        }
        const bool withMonths = HoldToFourDecimals(T().KoseiMonths()) > 0;
        return code + (withMonths && ReceivesDisability(1) ? 1 : 0);
    }

    // Unlike EmployeesCode, the scheme branch adds the short term without checking the payment
    // requirement.
    int MutualAidCode() const {
        int code = LongTermStart(T().KyosaiMonths());
        const bool withinFiveYears = AgeOnDate(req_.death, req_.firstVisit) < kShortTermYears;
        if (IsMutualAidScheme(r_.schemeAtDeath) ||
            (withinFiveYears && IsMutualAidScheme(r_.schemeAtFirstVisit))) {
            return code + 1;
        }
        const bool withMonths = HoldToFourDecimals(T().KyosaiMonths()) > 0;
        return code + (withMonths && ReceivesDisability(2) ? 1 : 0);
    }

    void Decide() {
        const std::vector<T_JNJR03_REC>& periods = rec_.Periods();
        // The schemes and the requirement are set first because BasicByStatus and both code
        // methods read them.
        r_.schemeAtDeath = SchemeAtMonth(periods, MonthNumberOfDate(req_.death));
        r_.schemeAtFirstVisit = SchemeAtMonth(periods, MonthNumberOfDate(req_.firstVisit));
        r_.requirementMet = PaymentRequirementMet(RequirementInput::Of(rec_, req_.firstVisit));
        // The basic pension needs children, and it is refused when the deceased is a woman with a
        // husband.
        const bool eligibleFamily = r_.children > 0 && !WomanWithHusband();
        r_.basicDecision = eligibleFamily && BasicByStatus();
        r_.employeesCode = EmployeesCode();
        r_.mutualAidCode = MutualAidCode();
        // Any employees code, or a mutual-aid code together with the payment requirement, also
        // grants the basic pension to an eligible family.
        if (eligibleFamily &&
            (r_.employeesCode > 0 || (r_.mutualAidCode > 0 && r_.requirementMet))) {
            r_.basicDecision = true;
        }
        // The widow's pension is considered only when the basic pension is refused.
        r_.widowPension = !r_.basicDecision && WidowPensionDue();
    }

    // Category-1 months paid or exempted, each exempted month whole: the 25 years the widow's
    // pension needs.
    double PaidOrExemptedMonths() const {
        const PeriodTally& t = T();
        return t.Nat1Paid + t.ExemptFullPre2009 + t.ExemptFullPost2009 + t.ExemptHalfPre2009 +
               t.ExemptHalfPost2009 + t.Exempt3QPre2009 + t.Exempt3QPost2009 + t.Exempt1QPre2009 +
               t.Exempt1QPost2009;
    }

    bool MarriedTenYears() {
        if (rec_.person.MARIDE.empty()) {
            r_.memo.push_back(
                "◆結婚日が未入力のため、寡婦年金の婚姻期間（１０年以上）の要件を確認できません。");
            return false;
        }
        // Compares whole month numbers, so days within the month are ignored.
        return MonthNumberOfDate(req_.death) - MonthNumberOfDate(rec_.person.MARIDE) >=
               kWidowMarriageMonths;
    }

    bool WidowPensionDue() {
        // Refused with children, without a wife, below the required months, with any disability
        // flag, or when either spouse is past the last age.
        if (r_.children > 0 || !ManWithWife() ||
            HoldToFourDecimals(PaidOrExemptedMonths()) < kWidowRequiredMonths ||
            rec_.contact.SYOGAI_FLG != 0 || Age() > kWidowLastAge || WifeAge() > kWidowLastAge) {
            return false;
        }
        return MarriedTenYears();
    }

    void BasicOrWidow() {
        if (r_.basicDecision) {
            Basic();
            r_.decisionText = "遺族基礎年金";
        } else if (r_.widowPension) {
            Widow();
            r_.decisionText = "寡婦年金";
        } else {
            r_.decisionText = "遺族基礎年金の支給はありません。";
        }
    }

    void Basic() {
        const int n = r_.children;
        r_.basic = slid_.fullBasic;
        r_.basicHint = FormatAmount(slid_.fullBasic) + "円[基本額]";
        if (n >= 2) {
            // Three children: fullBasic + firstChildren + 1 × laterChildren. A single child adds
            // nothing beyond the base amount.
            r_.basic += slid_.firstChildren + (n - 2) * slid_.laterChildren;
            r_.basicHint +=
                "＋(" + FormatAmount(slid_.firstChildren) + "円×1" +
                (n > 2 ? "＋" + FormatAmount(slid_.laterChildren) + "円×" + std::to_string(n - 2)
                       : "") +
                ")[加算額]";
        }
        if (rec_.person.HAIGUSYA) {
            r_.basic += slid_.spouse;
            r_.basicHint += "＋(" + FormatAmount(slid_.spouse) + "円)[配]";
            r_.memo.push_back("◆遺族基礎年金は、(子のある)妻に支給されます。");
        } else {
            r_.memo.push_back("◆遺族基礎年金は、子に支給されます。");
        }
    }

    void Widow() {
        PeriodTally category1 = T();
        // Zeroes the category-2, category-3 and voluntary months, so only category-1 months feed
        // the count.
        category1.Nat2Kosei = category1.Nat2Kyosai = category1.Nat3 = category1.Voluntary = 0;
        const int enrollable = CohortValue(kEnrollableMonths, cohort_);
        const double months = RoundHalfAwayFromZero(KisoMonthsOf(category1, enrollable));
        // Months equal to enrollable give fullBasic × kSurvivorsShare, then rounded to 100 yen.
        r_.widow = RoundTo100Yen(slid_.fullBasic * months / enrollable * kSurvivorsShare);
        r_.widowHint = FormatAmount(a_.basicFullBase) + "円×" + GeneralNumber(a_.SlideFactor()) +
                       "×" + GeneralNumber(months) + "月÷" + std::to_string(enrollable) + "月×3/4";
        r_.memo.push_back("◆寡婦年金は、子のない妻に60歳から65歳まで支給されます。(現在、妻は" +
                          std::to_string(WifeAge()) + "歳)");
    }

    void Amounts() {
        if (HasShortTerm(r_.employeesCode)) {
            EmployeesShortTerm();
        }
        if (HasLongTerm(r_.employeesCode)) {
            EmployeesLongTerm();
        }
        if (r_.mutualAidCode != SurvivorsCode::None) {
            MutualAid();
        }
    }

    void EmployeesShortTerm() {
        const MemberMonths m = MemberMonths::Of(T().KoseiPre2003, T().KoseiPost2003);
        // With no months, only a memo is written and the amount stays 0.
        if (m.Total() == 0) {
            r_.memo.push_back(NoMonthsLine("死亡日までの厚生年金保険", "遺族厚生年金[短期]"));
            return;
        }
        const EarningsPart base = LargerOfLevels(
            m, FamilyAverages::Kosei(rec_.averages), {kFixedRatePre, kFixedRatePost},
            {kFixedRatePreOld, kFixedRatePostOld}, ClassFactors::Of(T().KoseiStartClass, a_));
        // Scaled by guaranteed over actual months. With 120 months and 300 guaranteed, the base is
        // multiplied by 2.5.
        r_.employeesShort =
            RoundTo100Yen(base.amount * kSurvivorsShare * m.Guaranteed() / m.Total());
        r_.employeesShortHint = "(" + base.hint + ")×3/4×" + std::to_string(m.Guaranteed()) +
                                "月÷" + std::to_string(m.Total()) + "月";
    }

    // Has no check for empty months and no scaling by month count, unlike the short term.
    void EmployeesLongTerm() {
        const MemberMonths m = MemberMonths::Of(T().KoseiPre2003, T().KoseiPost2003);
        const EarningsPart base =
            LargerOfLevels(m, FamilyAverages::Kosei(rec_.averages),
                           CohortRates(kHireiRateNew, cohort_, kMillionths),
                           CohortRates(kHireiRateOld, cohort_, kHundredThousandths),
                           ClassFactors::Of(T().KoseiStartClass, a_));
        r_.employeesLong = RoundTo100Yen(base.amount * kSurvivorsShare);
        r_.employeesLongHint = "(" + base.hint + ")×3/4";
    }

    void MutualAid() {
        const MemberMonths m = MemberMonths::Of(T().KyosaiPre2003, T().KyosaiPost2003);
        if (m.Total() == 0) {
            r_.memo.push_back(NoMonthsLine("死亡日までの共済組合", "遺族共済年金"));
            return;
        }
        const FamilyAverages avg = FamilyAverages::Kyosai(rec_.averages);
        const ClassFactors f = ClassFactors::Of(T().KyosaiStartClass, a_);
        // The month ratio is shared by the short-term members and by both on-duty members.
        const double scaled = static_cast<double>(m.Guaranteed()) / m.Total();
        // Floor under both on-duty amounts, scaled by the slide factor.
        const double floor = rates_.KyoIzoKoumu * a_.SlideFactor();
        const Levels onDuty{{kOnDutySurvivorsRatePre, kOnDutySurvivorsRatePost},
                            {kOnDutySurvivorsRatePreOld, kOnDutySurvivorsRatePostOld}};
        if (HasShortTerm(r_.mutualAidCode)) {
            const Member first = MemberOf(
                m, avg, {{kFixedRatePre, kFixedRatePost}, {kFixedRatePreOld, kFixedRatePostOld}}, f,
                kSurvivorsShare * scaled);
            const Member occupational =
                MemberOf(m, avg,
                         {{kOccupationalRatePre, kOccupationalRatePost},
                          {kOccupationalRatePreOld, kOccupationalRatePostOld}},
                         f, kSurvivorsShare * scaled);
            r_.mutualAidShortGeneral = RoundTo100Yen(PairSum(first, occupational));
            // The on-duty member is scaled by the month ratio alone, without kSurvivorsShare,
            // before it is paired with the fixed-rate member.
            r_.mutualAidShortOnDuty =
                RoundTo100Yen(std::max(PairSum(first, MemberOf(m, avg, onDuty, f, scaled)), floor));
        }
        if (HasLongTerm(r_.mutualAidCode)) {
            const Member first =
                MemberOf(m, avg,
                         {CohortRates(kHireiRateNew, cohort_, kMillionths),
                          CohortRates(kHireiRateOld, cohort_, kHundredThousandths)},
                         f, kSurvivorsShare);
            // Twenty years of mutual-aid membership switches both occupational rate tables.
            const bool twenty = Q().Kyosai20Years;
            const Member occupational = MemberOf(
                m, avg,
                {CohortRates(twenty ? kShokuikiRate20 : kShokuikiRate, cohort_, kMillionths),
                 CohortRates(twenty ? kShokuikiRateOld20 : kShokuikiRateOld, cohort_,
                             kHundredThousandths)},
                f, kSurvivorsShare);
            // The same pair serves as the current and the pre-reform rates.
            const RatePair duty = CohortRates(kOnDutySurvivorsRate, cohort_, kTenMillionths);
            r_.mutualAidLongGeneral = RoundTo100Yen(PairSum(first, occupational));
            r_.mutualAidLongOnDuty = RoundTo100Yen(
                std::max(PairSum(first, MemberOf(m, avg, {duty, duty}, f, scaled)), floor));
        }
    }

    void Explanation() {
        // Runs after the decision, so any memos from earlier steps come before these lines.
        r_.memo.insert(
            r_.memo.end(),
            {"◆遺族基礎年金は、以下のいずれかに該当する人が死亡したときに、その人の遺族（子のある"
             "妻または子）に支給されます。",
             "①国民年金の被保険者の死亡",
             "②国民年金の被保険者であった人で日本国内に住んでいる６０歳以上６５歳未満の人",
             "③老齢基礎年金の受給権者", "④老齢基礎年金の受給権資格を満たした人",
             "※ただし①②については、保険料納付要件を満たしていること。"});
        if (HoldToFourDecimals(T().KoseiMonths()) > 0) {
            r_.memo.insert(
                r_.memo.end(),
                {"◆遺族厚生年金[長期]は、老齢厚生年金の受給権者、または老齢厚生年金の受給資格を満"
                 "たした人が死亡したとき支給されます。",
                 "◆遺族厚生年金[短期]は、以下の場合に支給されます。", "①被保険者が死亡したとき。",
                 "②被保険者が資格喪失後に被保険者であった間に初診日がある傷病により、その初診日か"
                 "ら起算して５年以内に死亡したとき。",
                 "③障害厚生年金（１，２級）受給者が死亡したとき。",
                 "※ただし①②については、保険料納付要件を満たしていること。"});
        }
        if (HoldToFourDecimals(T().KyosaiMonths()) > 0) {
            r_.memo.insert(
                r_.memo.end(),
                {"◆遺族共済年金[長期]は、退職共済年金の受給権者、または退職共済年金の受給資格を満"
                 "たした人が死亡したとき支給されます。",
                 "◆遺族共済年金[短期]は、以下の場合に支給されます。",
                 "①組合員が在職中に死亡したとき。",
                 "②組合員が退職後に組合員であった間に初診日がある傷病により、その初診日から起算し"
                 "て５年以内に死亡したとき。",
                 "③障害共済年金（１，２級）受給者が死亡したとき。"});
        }
        for (std::string& line : RequirementLines(req_.firstVisit)) {
            r_.memo.push_back(std::move(line));
        }
    }

    // One side's widow's additions; each is set only where the other side left it at 0.
    void AdditionsFrom(bool triggered, const char* noneHint) {
        // Each addition is set at most once. Whichever call runs first, the employees side, takes
        // it.
        if (!triggered) {
            return;
        }
        const int wifeAge = WifeAge();
        if (r_.middleAged.amount == 0 && wifeAge >= kWidowAdditionFirstAge &&
            wifeAge <= kWidowAdditionLastAge) {
            r_.middleAged = {slid_.grade3Minimum, FormatAmount(slid_.fullBasic) + "円×3/4"};
            r_.memo.push_back("◆中高齢寡婦加算は、その妻が４０歳から６５歳まで支給されます。");
            if (r_.children > 0) {
                r_.memo.push_back(
                    "但し、子について１８歳到達年度の末日が終了した(障害者は２０歳に達した)場合"
                    "に支給");
            }
        }
        if (r_.transitional.amount != 0) {
            return;
        }
        const int a = rec_.Derived().spouseAgeMonth;
        // Past the last month, only the refusal hint is written and the amount stays 0.
        if (a > kTransitionalLastMonth) {
            r_.transitional.hint = noneHint;
            return;
        }
        const double ratio = TransitionalWidowRatio(a);
        // The lowest grade-3 amount minus the slid basic amount times the cohort ratio, rounded to
        // 100 yen.
        r_.transitional.amount =
            RoundTo100Yen(slid_.grade3Minimum - a_.basicFullBase * a_.SlideFactor() * ratio);
        r_.transitional.hint = FormatAmount(slid_.fullBasic) + "円×3/4－" +
                               FormatAmount(a_.basicFullBase) + "円×" +
                               GeneralNumber(a_.SlideFactor()) + "×" + GeneralNumber(ratio);
        r_.memo.push_back(
            "◆経過的寡婦加算は、中高齢寡婦加算を支給されていた妻が６５歳に達したときそれに代えて支"
            "給されます。");
    }

    void WidowAdditions() {
        // The additions apply only to a man with a wife.
        if (!ManWithWife()) {
            return;
        }
        const auto& d = r_.decision;
        // A side triggers when its short term was priced and not struck by the decision, or when
        // twenty years of that scheme are qualified.
        AdditionsFrom(
            (r_.employeesShort != 0 && !d.struck[SurvivorsRow::EmployeesShort]) || Q().Kosei20Years,
            "配偶者の生年月日が昭和31年4月2日以降は支給されません。");
        AdditionsFrom((r_.mutualAidShortGeneral != 0 && !d.struck[SurvivorsRow::MutualAidShort]) ||
                          Q().Kyosai20Years,
                      "配偶者の生年月日が昭和31年4月2日以降は支給されません");
    }

    const CaseView& rec_;
    const WorkingRates& rates_;
    const PensionAmounts& a_;
    const SurvivorsRequest& req_;
    const SlidAmounts slid_;
    const int cohort_;
    EnrollmentCheck check_;
    SurvivorsResult r_;
};

}  // namespace

double TransitionalWidowRatio(int wifeAgeMonth) {
    if (wifeAgeMonth < kTransitionalFirstMonth || wifeAgeMonth > kTransitionalLastMonth) {
        // Any month outside the range gives no ratio.
        return 0;
    }
    // A wife month 13 past the first month gives 12 × (13 / 12 + 1) = 24, the division being
    // whole-number.
    const int months = 12 * ((wifeAgeMonth - kTransitionalFirstMonth) / 12 + 1);
    // The denominator grows with months until it reaches kTransitionalMaxMonths.
    return static_cast<double>(months) /
           std::min(kTransitionalBaseMonths + months, kTransitionalMaxMonths);
}

double SurvivorsResult::PaidFromEmployeesAndMutualAid() const {
    double paid = 0;
    for (size_t k = 0; k < decision.amounts.size(); ++k) {
        // Struck rows add nothing. The transitional addition is added, but the middle-aged
        // addition is not.
        paid += decision.struck[k] ? 0 : decision.amounts[k];
    }
    return paid + transitional.amount;
}

SurvivorsResult ComputeSurvivors(const CaseView& rec, const WorkingRates& rates,
                                 const StatutoryAmounts& amounts, const SurvivorsRequest& request) {
    return SurvivorsCalculation(rec, rates, amounts, request).Run();
}

}  // namespace vernoa
