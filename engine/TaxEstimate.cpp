/*
 * Estimates a household's yearly income tax, resident tax, health premium and care premium from
 * each person's pension and other income, using the figures of a TaxAmounts. Incomes come from the
 * pension-deduction and salary-deduction brackets; the other income is treated as salary. Both
 * taxes subtract a spouse deduction, the premiums paid and a basic deduction from the client's
 * income. The premiums use both persons' incomes, and from the split age the care premium is set
 * by stage from each person's resident tax. EstimateTaxes repeats the resident tax and premiums
 * until the resident tax settles, then works the income tax from the final premiums.
 */
#include "engine/TaxEstimate.h"

#include <algorithm>

namespace vernoa {

namespace {

Yen NotBelowZero(Yen v) {
    return std::max<Yen>(v, 0);
}

Yen IncomeOf(int age, Yen pension, Yen other, const TaxAmounts& t) {
    return PensionIncome(age, pension, t) + SalaryIncome(other, t);
}

Yen ClientIncome(const Household& h, const TaxAmounts& t) {
    return IncomeOf(h.clientAge, h.clientPension, h.clientOther, t);
}

// The spouse deduction of one tax when it applies.
Yen SpouseDeductionIf(bool applies, const Household& h, TaxKind kind, const TaxAmounts& t) {
    return applies ? SpouseDeduction(h.spouseAge, h.spousePension, h.spouseOther, kind, t) : 0;
}

// This is the quick-calculation table: taxable × percent + add, floored at zero and truncated to
// taxStep. For example, 3,000,000 takes the 10% row: 300,000 − 97,500 = 202,500.
Yen TaxOfTaxable(Yen taxable, const TaxAmounts& t) {
    const YenBracket& b = BracketOf(t.incomeTax, taxable);
    return TruncateToStep(NotBelowZero(PercentOf(taxable, b.percent) + b.add), t.taxStep);
}

// 調整控除 of the resident tax.
Yen Adjustment(Yen taxable, const ResidentTaxAmounts& r) {
    // Above 2,000,000 the reduced form can go negative, and the minimum then applies. For example,
    // 2,500,000 gives (10,500,000 − 12,500,000) / 100 = −20,000, so the result is 2,500. Between
    // 100,000 and 2,000,000 the result is a flat 5,000; 80,000 gives 5% = 4,000.
    if (taxable > r.adjustmentBoundary) {
        return std::max((r.adjustmentBase - 5 * taxable) / 100, r.adjustmentMinimum);
    }
    return taxable > r.adjustmentSmallBoundary ? r.adjustmentFlat
                                               : PercentOf(taxable, r.adjustmentPercent);
}

// The levy reduction of the household's income: a factor in per mille.
int ReductionPerMille(std::span<const LevyReduction> table, Yen income) {
    // Assumes the rows ascend by `below`, so the first match is the deepest reduction that
    // applies.
    for (const LevyReduction& r : table) {
        if (income < r.below) {
            return r.perMille;
        }
    }
    return 1000;
}

Yen IncomeLevy(Yen income, const HealthAmounts& a) {
    // Income at or under the base bears no income levy. 1,000,000 with base 330,000 at 126‰ gives
    // 670,000 × 0.126 = 84,420.
    return income > a.incomeBase ? PerMilleOf(income - a.incomeBase, a.incomePerMille) : 0;
}

// A premium of the national health insurance kind: income levies of both persons, the flat
// levies reduced by the household's income, at most the ceiling, truncated to 100.
Yen HouseholdPremium(Yen income1, Yen income2, bool spouseCounts, bool older,
                     const HealthAmounts& a, const TaxAmounts& t) {
    // The reduction is judged on both persons' combined income, even when the spouse is not
    // counted as a member. For example, 200,000 + 100,000 = 300,000 is below 330,000, so the
    // factor is 300‰.
    const int factor =
        ReductionPerMille(older ? a.reductionFrom65 : a.reductionUnder65, income1 + income2);
    const Yen members = spouseCounts ? 2 : 1;
    const Yen levy = IncomeLevy(income1, a) + IncomeLevy(income2, a) +
                     PerMilleOf(members * a.perMember, factor) + PerMilleOf(a.perHousehold, factor);
    // The ceiling is applied before truncating to taxStep.
    return TruncateToStep(std::min(levy, a.ceiling), t.taxStep);
}

// The care premium by stage of one person: own income, own and the other's resident tax.
Yen CareStage(Yen income, Yen householdIncome, Yen ownTax, Yen otherTax,
              const CareStageAmounts& s) {
    // The checks run in this order. A household with no income gets the lowest stage even if
    // someone pays resident tax. The income bounds are reached only when the person pays resident
    // tax.
    if (householdIncome == 0) {
        return s.noIncome;
    }
    if (ownTax + otherTax == 0) {
        return s.householdExempt;
    }
    if (ownTax == 0) {
        return s.selfExempt;
    }
    if (income < s.firstBound) {
        return s.incomeBelowFirst;
    }
    return income < s.secondBound ? s.incomeBelowSecond : s.highest;
}

// The resident tax of one person with that person's own health premium deducted.
Yen ResidentTaxAfterHealth(const Household& h, const TaxAmounts& t) {
    // Only the person's own health premium is deducted here, not the care premium; CarePremium
    // uses this to avoid depending on itself.
    return ResidentTax(h, HealthPremium(h, t), t);
}

}  // namespace

Yen PensionIncome(int age, Yen amount, const TaxAmounts& t) {
    const PensionIncomeTable& p = t.pensionIncome;
    const YenBracket& b = BracketOf(age >= p.olderFromAge ? p.older : p.younger, amount);
    return TruncateToStep(NotBelowZero(PercentOf(amount, b.percent) + b.add), t.incomeStep);
}

Yen SalaryIncome(Yen amount, const TaxAmounts& t) {
    const YenBracket& b = BracketOf(t.salaryDeduction, amount);
    // The deduction is subtracted from the amount. For example, 1,000,000 falls in the first row:
    // 1,000,000 − 650,000 = 350,000.
    return TruncateToStep(NotBelowZero(amount - (PercentOf(amount, b.percent) + b.add)),
                          t.incomeStep);
}

Yen SpouseDeduction(int spouseAge, Yen spousePension, Yen spouseOther, TaxKind kind,
                    const TaxAmounts& t) {
    const Yen e = IncomeOf(spouseAge, spousePension, spouseOther, t);
    const SpouseDeductionRow& full = t.spouseDeduction.front();
    // Within the first row's bound the full amount applies, raised from elderlySpouseAge. Above it
    // the loop returns the first row whose bound covers the income. For example, a spouse income
    // of 500,000 takes the 549,999 row and gives 260,000 for either tax.
    if (e <= full.upTo) {
        const bool elderly = spouseAge >= t.elderlySpouseAge;
        if (kind == TaxKind::Income) {
            return elderly ? t.elderlySpouseIncomeTax : full.incomeTax;
        }
        return elderly ? t.elderlySpouseResidentTax : full.residentTax;
    }
    for (const SpouseDeductionRow& row : t.spouseDeduction) {
        if (e <= row.upTo) {
            return kind == TaxKind::Income ? row.incomeTax : row.residentTax;
        }
    }
    return 0;
}

bool SpouseCounts(const Household& h) {
    // Totals are compared, and a tie counts the spouse. This test drives the resident tax, the
    // member count and the care stage of the spouse.
    return h.hasSpouse && h.clientPension + h.clientOther >= h.spouseOther + h.spousePension;
}

Yen IncomeTax(const Household& h, Yen insurance, const TaxAmounts& t) {
    // Pensions alone are compared for the income tax's spouse deduction.
    const bool spouse = h.hasSpouse && h.spousePension <= h.clientPension;
    const Yen taxable =
        NotBelowZero(ClientIncome(h, t) - SpouseDeductionIf(spouse, h, TaxKind::Income, t) -
                     insurance - t.basicDeduction);
    return TaxOfTaxable(taxable, t);
}

Yen ResidentTax(const Household& h, Yen insurance, const TaxAmounts& t) {
    const ResidentTaxAmounts& r = t.resident;
    const bool counts = SpouseCounts(h);
    const Yen income = ClientIncome(h, t);
    // The resident taxable is truncated to incomeStep before the zero floor; the income tax's
    // taxable is not truncated.
    const Yen taxable = NotBelowZero(TruncateToStep(
        income - SpouseDeductionIf(counts, h, TaxKind::Resident, t) - insurance - r.basicDeduction,
        t.incomeStep));
    const Yen base = taxable - Adjustment(taxable, r);
    // The levy-free limits compare income before any deduction. For example, someone alone with
    // 300,000 owes neither levy.
    const bool incomeLevyFree =
        counts ? income <= r.incomeLevyFreeWithSpouse : income <= r.levyFreeAlone;
    const bool perCapitaFree =
        counts ? income <= r.perCapitaFreeWithSpouse : income <= r.levyFreeAlone;
    const Yen incomeLevy = incomeLevyFree ? 0
                                          : PercentOf(base, r.municipalPercent) +
                                                PercentOf(base, r.prefecturalPercent);
    return TruncateToStep(incomeLevy + (perCapitaFree ? 0 : r.perCapita), t.taxStep);
}

Yen HealthPremium(const Household& h, const TaxAmounts& t) {
    // The client's age serves for both persons' pension deduction.
    const Yen income1 = ClientIncome(h, t);
    const Yen income2 = IncomeOf(h.clientAge, h.spousePension, h.spouseOther, t);
    return HouseholdPremium(income1, income2, SpouseCounts(h), h.clientAge >= t.premiumAgeClass,
                            t.health, t);
}

Household SpouseSide(const Household& h) {
    // Swaps the two sides so that ResidentTax and the other helpers work out the spouse's own
    // figures.
    return {h.spouseAge,     h.clientAge,   h.spousePension, h.spouseOther,
            h.clientPension, h.clientOther, h.hasSpouse};
}

Yen CarePremium(const Household& h, const TaxAmounts& t) {
    const Yen r = ClientIncome(h, t);
    const Yen v = IncomeOf(h.spouseAge, h.spousePension, h.spouseOther, t);
    const bool counts = SpouseCounts(h);
    if (h.clientAge < t.premiumAgeClass) {
        return HouseholdPremium(r, v, counts, false, t.care, t);
    }
    const Yen E = ResidentTaxAfterHealth(h, t);
    const Yen G = ResidentTaxAfterHealth(SpouseSide(h), t);
    const Yen client = CareStage(r, r + v, E, G, t.careStage);
    // The spouse's stage premium is added only when the spouse counts. The spouse's stage compares
    // the spouse's own tax G first, then the client's E.
    return client + (counts ? CareStage(v, r + v, G, E, t.careStage) : 0);
}

TaxEstimate EstimateTaxes(const Household& h, const TaxAmounts& t) {
    constexpr Yen kNotYet = 999999;
    TaxEstimate e;
    Yen previous = kNotYet;
    // Each round works the resident tax with the previous round's premiums, then new premiums,
    // then the resident tax with those. The loop ends when the two agree or after
    // kEstimateMaxRounds rounds.
    while (e.rounds < kEstimateMaxRounds && previous != e.residentTax) {
        previous = ResidentTax(h, e.healthPremium + e.carePremium, t);
        e.healthPremium = HealthPremium(h, t);
        e.carePremium = CarePremium(h, t);
        e.residentTax = ResidentTax(h, e.healthPremium + e.carePremium, t);
        ++e.rounds;
    }
    // The income tax deducts the premiums of the last round and compares pensions alone for the
    // spouse test.
    e.incomeTax = IncomeTax(h, e.healthPremium + e.carePremium, t);
    return e;
}

}  // namespace vernoa
