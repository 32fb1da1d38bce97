/*
 * Estimates the disability pensions for grades 1 to 3 if an illness first seen on a given date led
 * to a disability. DisabilityCalculation is built once per request, and Run drives it. Run checks
 * the date, writes the case summary, and finds the scheme at the first-visit month and whether the
 * payment requirement is met. It then picks a layout and fills the basic, employees' or mutual-aid
 * amounts with their formula hints. Totals, notes and the comparison with old-age benefits come
 * last and read the amounts already set, so their order matters.
 */
#include "engine/DisabilityPension.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/DisabilityRules.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

constexpr const char* kNotPaidLine =
    "◆以下の保険料納付要件を満たしていないため、障害年金は支給されません。";

bool IsNationalScheme(int scheme) {
    // The national-pension scheme codes are taken as the range from Nat1 to Voluntary.
    return scheme >= Scheme::Nat1 && scheme <= Scheme::Voluntary;
}

std::vector<std::string> ConditionLines(const PeriodTally& t) {
    std::vector<std::string> lines{
        "◆障害基礎年金は、次ぎの①～③の条件を満たした場合に支給されます。",
        "①初診日に国民年金の被保険者である人が、その病気・けがにより障害の状態になった場合。また、"
        "被保険者だった人は、初診日に６０歳以上６５歳未満で日本国内に住んでいる場合",
        "②障害認定日に、１級または２級の障害になっていること。",
        "③一定の保険料納付要件を満たしていること",
        "※２０歳前の病気・けがで障害者になった場合も、障害基礎年金が支給されます。"};
    // The employees' and mutual-aid conditions are added only when the to-date tally holds such
    // months.
    if (HoldToFourDecimals(t.KoseiMonths()) > 0) {
        lines.insert(lines.end(),
                     {"◆障害厚生年金は、次ぎの①，②の条件を満たした場合に支給されます。",
                      "①初診日に厚生年金保険の被保険者である人が、その病気・けがにより障害認定日に"
                      "１級～３級の障害の状態にある場合",
                      "②一定の保険料納付要件を満たしていること"});
    }
    if (HoldToFourDecimals(t.KyosaiMonths()) > 0) {
        lines.insert(lines.end(),
                     {"◆障害共済年金は、次ぎの①の条件を満たした場合に支給されます。",
                      "①初診日に共済組合の組合員である人が、その病気・けがにより障害認定日に"
                      "１級～３級の障害の状態にある場合"});
    }
    return lines;
}

class DisabilityCalculation {
public:
    DisabilityCalculation(const CaseView& rec, const BenefitResults& b, const WorkingRates& rates,
                          const DisabilityRequest& req)
        : rec_(rec),
          b_(b),
          rates_(rates),
          req_(req),
          t_(b.check.tallyToDate),
          a_(b.amounts->pension),
          slid_(SlidAmounts::Of(rates, a_)) {}

    DisabilityResult Run() {
        r_.onDuty = req_.onDuty;
        // A refused date returns at once with every amount left at zero.
        r_.refusal = DateRefusal(req_.firstVisit, rec_.person.BIRTH, req_.today);
        if (!r_.refusal.empty()) {
            return r_;
        }
        Summary();
        // Scheme 0 is a gap entry, and kNoScheme means no period covers the month.
        r_.scheme = SchemeAtMonth(rec_.Periods(), MonthNumberOfDate(req_.firstVisit));
        r_.requirementMet = PaymentRequirementMet(RequirementInput::Of(rec_, req_.firstVisit));
        // A mutual-aid scheme goes on without the requirement; it then only loses the basic
        // pension.
        if (!r_.requirementMet && !IsMutualAidScheme(r_.scheme)) {
            // The condition lines are shown only when no period covers the first-visit month;
            // otherwise the not-paid line is shown.
            NoPension(r_.scheme == kNoScheme);
            return r_;
        }
        if (IsMutualAidScheme(r_.scheme)) {
            r_.layout = DisabilityLayout::MutualAid;
            if (r_.requirementMet) {
                Basic();
            }
            MutualAid();
        } else if (IsNationalScheme(r_.scheme) || IsEmployeesScheme(r_.scheme)) {
            r_.layout = DisabilityLayout::Employees;
            Basic();
            if (IsEmployeesScheme(r_.scheme)) {
                Employees();
            }
        } else if (const int age = AgeOnDate(req_.firstVisit, rec_.person.BIRTH);
                   age >= kFormerMemberFirstAge && age <= kFormerMemberLastAge) {
            r_.layout = DisabilityLayout::Employees;
            Basic();
        } else {
            NoPension(true);
            return r_;
        }
        // Totals reads the amounts set above, Notes reads the supplements Totals sets, and
        // Comparison reads both, so this order must hold.
        Totals();
        Notes();
        Comparison();
        return r_;
    }

private:
    void Summary() {
        r_.summary.push_back(rec_.person.HAIGUSYA ? "生計を維持している配偶者　あり"
                                                  : "生計を維持している配偶者　なし");
        // Counted once here and reused by Basic and Notes.
        r_.children = ChildrenCounted(rec_, req_.today);
        r_.summary.push_back(ChildrenLine(r_.children));
        if (rec_.contact.SYOGAI_FLG >= 1) {
            r_.summary.push_back(ReceivedDisabilityLine(rec_.contact));
        }
    }

    void NoPension(bool conditions) {
        r_.layout = DisabilityLayout::None;
        if (conditions) {
            r_.memo = ConditionLines(t_);
        } else {
            r_.memo.push_back(kNotPaidLine);
        }
        for (std::string& line : RequirementLines(req_.firstVisit)) {
            r_.memo.push_back(std::move(line));
        }
    }

    void Basic() {
        const int n = r_.children;
        // The first two children get the first rate each and later ones the later rate: 3 children
        // give 2 × first + 1 × later.
        r_.childSupplement = n <= 2 ? n * slid_.firstChildren
                                    : 2 * slid_.firstChildren + (n - 2) * slid_.laterChildren;
        // Grade 1 is the grade-2 fixed amount times the grade-1 multiplier, rounded to 100 yen;
        // the child supplement is added unchanged.
        const double fixed1 = RoundTo100Yen(slid_.fullBasic * kGrade1Multiplier);
        r_.basicGrade1 = fixed1 + r_.childSupplement;
        r_.basicGrade2 = slid_.fullBasic + r_.childSupplement;
        const std::string child = FormatAmount(r_.childSupplement) + "円[子の加算]";
        r_.basicGrade1Hint = FormatAmount(fixed1) + "円[定額]＋" + child;
        r_.basicGrade2Hint = FormatAmount(slid_.fullBasic) + "円[定額]＋" + child;
    }

    bool SpouseUnder65() const {
        // Needs a spouse with a known birth date; kSpouseSupplementLastAge is included.
        return rec_.person.HAIGUSYA && !rec_.person.HAI_BIRTH.empty() &&
               AgeOnDate(req_.today, rec_.person.HAI_BIRTH) <= kSpouseSupplementLastAge;
    }

    // Grades 1 to 3 of an earnings part over the member's months, scaled to at least 300.
    static std::array<double, 3> Graded(double base, const MemberMonths& m) {
        // Short membership is scaled up, so 120 months multiply the part by Guaranteed()/120,
        // while more months than the guaranteed count leave it unchanged. Callers return before
        // this when Total() is 0.
        const double scaled = base * m.Guaranteed() / m.Total();
        // Grades 2 and 3 share the scaled amount; the caller may floor grade 3.
        return {scaled * kGrade1Multiplier, scaled, scaled};
    }

    static std::string Grade1Hint(const std::string& hint) {
        std::string text;
        size_t from = 0;
        // Appends ×1.25 to each CRLF-separated line, so "A\r\nB" becomes "A×1.25\r\nB×1.25".
        for (size_t at; (at = hint.find("\r\n", from)) != std::string::npos; from = at + 2) {
            text += hint.substr(from, at - from) + "×1.25\r\n";
        }
        return text + hint.substr(from) + "×1.25";
    }

    void Employees() {
        const MemberMonths m = MemberMonths::Of(t_.KoseiPre2003, t_.KoseiPost2003);
        // With no employees' months the memo explains why, and every employees' amount stays 0.
        if (m.Total() == 0) {
            r_.memo.push_back(NoMonthsLine("本日までの厚生年金保険", "障害厚生年金"));
            return;
        }
        const EarningsPart base = LargerOfLevels(
            m, FamilyAverages::Kosei(rec_.averages), {kFixedRatePre, kFixedRatePost},
            {kFixedRatePreOld, kFixedRatePostOld}, ClassFactors::Of(t_.KoseiStartClass, a_));
        const std::array<double, 3> g = Graded(base.amount, m);
        r_.employeesHints = {Grade1Hint(base.hint), base.hint, base.hint};
        for (size_t k = 0; k < 3; ++k) {
            r_.employees[k] = RoundTo100Yen(g[k]);
        }
        // The floor is compared at four decimals against the unrounded amount and replaces the
        // rounded one.
        if (HoldToFourDecimals(g[2]) < slid_.grade3Minimum) {
            r_.employees[2] = slid_.grade3Minimum;
            r_.employeesHints[2] = FormatAmount(slid_.grade3Minimum) + "円(最低保障適用)";
        }
    }

    // The on-duty addition: a share of the yearly average, and a rate for each month beyond 300.
    double OnDutyAddition(size_t grade, double average, const MemberMonths& m, double k,
                          std::string& hint) const {
        const double share = grade == 0 ? kOnDutyShareGrade1 : kOnDutyShareGrade23;
        const double rate = grade == 0 ? kOnDutyRateGrade1 : kOnDutyRateGrade23;
        // Zero unless the membership exceeds the guaranteed months.
        const int beyond = m.Guaranteed() - kGuaranteedMonths;
        hint = "(" + FormatAmount(average) + "円×12×" + GeneralNumber(share) + "×" +
               GeneralNumber(k) + ")";
        if (beyond > 0) {
            hint += "＋(" + std::to_string(beyond) + "月×" + FormatAmount(average) + "円×" +
                    GeneralNumber(rate) + "×" + GeneralNumber(k) + ")";
        }
        // An average of 300,000 with 20 months beyond gives (300,000×12×share +
        // 20×300,000×rate)×k.
        return (average * 12 * share + beyond * average * rate) * k;
    }

    void MutualAid() {
        const MemberMonths m = MemberMonths::Of(t_.KyosaiPre2003, t_.KyosaiPost2003);
        if (m.Total() == 0) {
            r_.memo.push_back(NoMonthsLine("本日までの共済組合", "障害共済年金"));
            return;
        }
        const FamilyAverages avg = FamilyAverages::Kyosai(rec_.averages);
        const ClassFactors f = ClassFactors::Of(t_.KyosaiStartClass, a_);
        const EarningsPart equivalent = LargerOfLevels(m, avg, {kFixedRatePre, kFixedRatePost},
                                                       {kFixedRatePreOld, kFixedRatePostOld}, f);
        const EarningsPart occupational =
            LargerOfLevels(m, avg, {kOccupationalRatePre, kOccupationalRatePost},
                           {kOccupationalRatePreOld, kOccupationalRatePostOld}, f);
        // The equivalent and occupational parts each take the larger of the current and earlier
        // levels, with the same months and class factors.
        std::array<double, 3> eq = Graded(equivalent.amount, m);
        const std::array<double, 3> occ = Graded(occupational.amount, m);
        std::array<std::string, 3> eqHints{Grade1Hint(equivalent.hint), equivalent.hint,
                                           equivalent.hint};
        // Only the equivalent part gets the grade-3 floor; the occupational part is added as
        // computed.
        if (HoldToFourDecimals(eq[2]) < slid_.grade3Minimum) {
            eq[2] = slid_.grade3Minimum;
            eqHints[2] = FormatAmount(slid_.grade3Minimum) + "円(最低保障適用)";
        }
        const std::array<int, 3> minimum{rates_.KyoSyoKoumu1, rates_.KyoSyoKoumu2,
                                         rates_.KyoSyoKoumu3};
        for (size_t k = 0; k < 3; ++k) {
            const std::string occHint = k == 0 ? Grade1Hint(occupational.hint) : occupational.hint;
            r_.mutualAidGeneral[k] = RoundTo100Yen(eq[k] + occ[k]);
            r_.mutualAidGeneralHints[k] = eqHints[k] + "＋\r\n" + occHint;
            std::string additionHint;
            // The on-duty amount replaces the equivalent part with the on-duty addition, which
            // uses the pre-2003 average and the current class factor.
            const double onDuty = occ[k] + OnDutyAddition(k, avg.pre, m, f.current, additionHint);
            // Each grade's on-duty minimum comes from the working rates, scaled by the slide
            // factor; the larger value wins before rounding.
            const double floor = minimum[k] * a_.SlideFactor();
            r_.mutualAidOnDuty[k] = RoundTo100Yen(std::max(onDuty, floor));
            // The hint shows the minimum only when the computed amount is strictly below it at
            // four decimals.
            r_.mutualAidOnDutyHints[k] = HoldToFourDecimals(onDuty) < HoldToFourDecimals(floor)
                                             ? FormatAmount(minimum[k]) + "円×" +
                                                   GeneralNumber(a_.SlideFactor()) + "(最低保証)"
                                             : occHint + "＋\r\n" + additionHint;
        }
    }

    void Totals() {
        // The spouse supplement needs a grade-2 pension above 0 in the chosen layout and a spouse
        // no older than the age limit.
        const bool withPension =
            r_.layout == DisabilityLayout::MutualAid ? r_.MutualAid()[1] > 0 : r_.employees[1] > 0;
        r_.spouseSupplement = withPension && SpouseUnder65() ? slid_.spouse : 0;
        const std::array<double, 3>& pension =
            r_.layout == DisabilityLayout::MutualAid ? r_.MutualAid() : r_.employees;
        // Grade 3 has no basic pension or spouse supplement, so its total is the pension alone.
        r_.totals = {r_.basicGrade1 + pension[0] + r_.spouseSupplement,
                     r_.basicGrade2 + pension[1] + r_.spouseSupplement, pension[2]};
    }

    void Notes() {
        if (rec_.person.HAIGUSYA) {
            r_.memo.push_back(SpouseUnder65()
                                  ? "◆配偶者の加給年金は配偶者が６５歳になるまで支給されます。"
                                  : "◆配偶者の加給年金は配偶者が６５歳未満の場合に支給されます。");
        }
        if (r_.children > 0) {
            r_.memo.push_back("◆子の加給年金は子が１８歳になるまで支給されます。（" +
                              FormatAmount(r_.childSupplement) + "円）");
        }
        r_.memo.push_back(
            "◆本人が６５歳になった時、「老齢基礎年金」と「障害基礎年金」のいずれかを選択することに"
            "なります。");
        if (r_.layout == DisabilityLayout::Employees) {
            r_.memo.push_back(
                "◆厚生年金保険の障害等級表の３級以上に該当する障害の状態にある人は、６０歳以上で、"
                "退職して厚生年金保険の被保険者資格を失っていれば、生年月日にかかわらず、定額部分と"
                "報酬比例部分を合算した老齢厚生年金が支給されます。");
        }
        // The transitional-addition figure comes from the old-age benefits, not from this
        // calculation.
        if (r_.spouseSupplement > 0 && b_.pension.SpouseFurikae > 0) {
            r_.memo.push_back(
                "◆配偶者が６５歳になって老齢基礎年金の受給資格を満たしている場合は、" +
                FormatAmount(b_.pension.SpouseFurikae) +
                "円が「振替加算」として配偶者に支給されます。");
        }
    }

    void Comparison() {
        const std::array<double, 3>& pension =
            r_.layout == DisabilityLayout::MutualAid ? r_.MutualAid() : r_.employees;
        const int grade = rec_.contact.SYOGAI_CLASS;
        // Only an employees' or mutual-aid scheme at the first visit is compared.
        if (!IsEmployeesScheme(r_.scheme) && !IsMutualAidScheme(r_.scheme)) {
            return;
        }
        // Needs computed amounts and a received grade of 1 or 2; a grade-3 pension is never
        // compared.
        if (r_.basicGrade2 == 0 || pension[1] == 0 || rec_.contact.SYOGAI_FLG < 1 || grade < 1 ||
            grade > 2) {
            return;
        }
        DisabilityComparison& c = r_.comparison;
        c.shown = true;
        c.grade = grade;
        // The received grade picks both its basic amount and its pension, so grade 1 adds
        // basicGrade1 and pension[0]; no spouse supplement is included.
        c.disability = (grade == 1 ? r_.basicGrade1 : r_.basicGrade2) +
                       pension[static_cast<size_t>(grade - 1)];
        c.oldAge = OldAgeTotal(b_);
        c.disabilityAdvantageous = c.disability > c.oldAge;
    }

    const CaseView& rec_;
    const BenefitResults& b_;
    const WorkingRates& rates_;
    const DisabilityRequest& req_;
    const PeriodTally& t_;
    const PensionAmounts& a_;
    // Derived once from the rates and amounts and shared by every grade.
    const SlidAmounts slid_;
    DisabilityResult r_;
};

}  // namespace

double OldAgeTotal(const BenefitResults& benefits) {
    const PensionResult& p = benefits.pension;
    // Adds the old-age amounts from 65 as they are, without rounding.
    return benefits.basic.BasicPension + p.KoseiOldAge + p.KoseiKeika + p.KyosaiOldAge +
           p.KyosaiKeika + p.Shokuiki65;
}

DisabilityResult ComputeDisability(const CaseView& rec, const BenefitResults& benefits,
                                   const WorkingRates& rates, const DisabilityRequest& request) {
    // A fresh calculation runs for each call, holding references only for the length of the call.
    return DisabilityCalculation(rec, benefits, rates, request).Run();
}

}  // namespace vernoa
