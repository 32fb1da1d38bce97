/*
 * Runs the old-age benefit calculation for one case. The enrollment check comes first; only when
 * it passes do the basic pension, then the employees' and mutual-aid pensions (which take the
 * basic result's full amount and enrollable months), then the notes follow. The retirement and
 * current ages feed the pension input. The statutory amounts are held by pointer in the results
 * and inputs, so they must outlive them.
 */
#include "engine/BenefitEngine.h"

#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "engine/Cohort.h"

namespace vernoa {

namespace {

int LastEnteredMonth(const CaseView& rec) {
    // Largest end month of any non-gap entry, whatever the list order; 0 when there is none.
    int last = 0;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        if (p.TYPE != kGapType) {
            last = std::max(last, p.eYMD);
        }
    }
    return last;
}

SupplementInput FamilyOf(const CaseView& rec, const WorkingRates& rates,
                         const StatutoryAmounts& amounts) {
    SupplementInput family;
    family.ageMonth = rec.Derived().ageMonth;
    family.birthMonth = rec.person.BIRTH.month;
    family.married = rec.person.HAIGUSYA;
    family.spouseAgeMonth = rec.Derived().spouseAgeMonth;
    for (const T_JNJR95_REC& d : rec.dependants) {
        family.dependants.push_back({d.ageMonth, d.SYOGAI});
    }
    family.rates = rates;
    // Held by pointer, not copied.
    family.amounts = &amounts;
    return family;
}

bool DrawsSpouseSupplement(const PensionResult& p) {
    // A supplement from either scheme, before or after 65, together with a spouse transfer amount.
    return p.KoseiKakyu + p.KyosaiKakyu + p.KoseiKakyu65 + p.KyosaiKakyu65 > 0 &&
           p.SpouseFurikae > 0;
}

}  // namespace

int RetirementAge(const CaseView& rec) {
    const int ageMonth = rec.Derived().ageMonth;
    // The month after the last entered period; with no entries this is month 1.
    int month = LastEnteredMonth(rec) + 1;
    if (rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd) {
        month += KyosaiYearEndMonths(rec.Derived().age60Month);
    }
    return AgeAtMonth(month, ageMonth);
}

int CurrentAge(const CaseView& rec, const Date& today) {
    return AgeOnDate(today, rec.person.BIRTH);
}

BenefitResults ComputeBenefits(const CaseView& rec, const WorkingRates& rates, const Date& today) {
    return ComputeBenefits(rec, rates, DefaultStatutoryAmounts(), today);
}

BenefitResults ComputeBenefits(const CaseView& rec, const WorkingRates& rates,
                               const StatutoryAmounts& amounts, const Date& today,
                               FormulaTexts texts) {
    BenefitResults r;
    r.amounts = &amounts;
    // On failure, computed stays false and the basic and pension results keep their defaults.
    r.check = RunEnrollmentCheck(rec, today);
    if (r.check.failure != TallyFailure::None) {
        return r;
    }
    r.computed = true;
    const PeriodTally& tally = r.check.tally;
    const Qualification& q = r.check.qualification;
    const int cohort = CohortOf(rec.Derived().ageMonth);

    BasicInput basic;
    basic.cohort = cohort;
    basic.married = rec.person.HAIGUSYA;
    basic.kosei20Years = q.Kosei20Years;
    basic.kyosai20Years = q.Kyosai20Years;
    // Without a partner these start values are 0.
    basic.spouseFurikaeStart = rec.partner.present ? rec.partner.FURIAGE : 0;
    basic.kakyuA = rates.KakyuA;
    basic.amounts = &amounts;
    basic.texts = texts;
    r.basic = ComputeBasicPension(tally, basic);

    PensionInput in;
    in.male = rec.person.SEX;
    in.ageMonth = rec.Derived().ageMonth;
    in.cohort = cohort;
    in.currentAge = CurrentAge(rec, today);
    in.retirementAge = RetirementAge(rec);
    in.disabled = rec.contact.SYOGAI_FLG >= 1;
    in.noSupplement = rec.person.KyoseiKakyuNoFlg;
    in.spouseKakyuAge = rec.partner.present ? rec.partner.KAKYUAGE : 0;
    // These come from the basic result, so the basic pension must be computed first.
    in.fullBasicAmount = r.basic.FullAmount;
    in.enrollableMonths = r.basic.EnrollableMonths;
    in.before65 = PensionAverages::Of(rec.averages);
    // Both periods start from the same averages.
    in.from65 = in.before65;
    in.family = FamilyOf(rec, rates, amounts);
    in.family.texts = texts;
    in.amounts = &amounts;
    in.texts = texts;
    r.pension = ComputePensions(tally, q, in);
    // Kept so the series can be rebuilt from the same input.
    r.pensionInput = in;

    if (r.basic.FurikaeAmount > 0) {
        r.notes.push_back(kFurikaeNote);
    }
    if (rec.person.HAIGUSYA && DrawsSpouseSupplement(r.pension)) {
        r.notes.push_back(SpouseFurikaeNote(r.pension.SpouseFurikae));
    }
    return r;
}

}  // namespace vernoa
