/*
 * Builds a year-by-year benefit series from a pension result and reads it back out as screen
 * grids, an early and deferred monthly table and stored income figures. ScheduledSeries picks the
 * first age and creates an empty record for each age from there to the last series age. It then
 * fills the rows in three passes: partial pensions, full special benefits before 65, and pensions
 * from 65. Last, ComputeTotals derives the totals and running totals. SetFirstYear can mark the
 * first receipt year as partial, and Shown applies that reduction wherever an amount is read for
 * totals or display.
 */
#include "engine/Series.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

namespace {

constexpr int kFirstPensionAge = 65;

// Maps an age to its index in rows_, counting from kSeriesFirstAge; callers check the age range
// first.
size_t Slot(int age) {
    return static_cast<size_t>(age - kSeriesFirstAge);
}

std::string Yen12(double v) {
    return FormatAmount(v, 12) + "円";
}

// Detail texts are built only when the input asks for written formulas; otherwise the scheme
// detail fields keep whatever they held.
bool WritesTexts(const BenefitResults& r) {
    return r.pensionInput.texts == FormulaTexts::Written;
}

// A start of zero means the pension has no such start, so it is skipped. Example: starts 0, 62, 0,
// 64 with otherwise 65 give 62; when no start is positive and below it, otherwise is returned.
int LowestStart(const PensionResult& p, int otherwise) {
    int first = otherwise;
    for (int start :
         {p.KoseiPartialStart, p.KyosaiPartialStart, p.KoseiFullStart, p.KyosaiFullStart}) {
        if (start > 0 && start < first) {
            first = start;
        }
    }
    return first;
}

// The last year of a scheme's partial pension: the year before its full special benefit, or 64.
int PartialLastAge(int fullStart) {
    // Example: a full start of 63 ends the partial years at 62, and no full start ends them at 64,
    // the year before the rows from 65.
    return fullStart > 0 ? fullStart - 1 : 64;
}

// Ages outside the series are skipped because At returns null for them. The Kosei partial rows
// clear FamilyFlags, since no supplement is added in them; the Kyosai partial rows leave the flags
// as they are.
void PartialRows(const BenefitResults& r, BenefitSeries& s) {
    const PensionResult& p = r.pension;
    if (p.KoseiPartialStart > 0) {
        for (int age = p.KoseiPartialStart; age <= PartialLastAge(p.KoseiFullStart); ++age) {
            if (T_ZEVIVE_REC* row = s.At(age)) {
                row->Kosei = row->KoseiBase = RoundTo100Yen(p.KoseiPartial);
                row->KoseiHireiRaw = p.KoseiPartial;
                row->FamilyFlags = 0;
                if (WritesTexts(r)) {
                    row->KoseiDetail = "報酬比例部分" + Yen12(row->Kosei);
                }
            }
        }
    }
    if (p.KyosaiPartialStart > 0) {
        for (int age = p.KyosaiPartialStart; age <= PartialLastAge(p.KyosaiFullStart); ++age) {
            if (T_ZEVIVE_REC* row = s.At(age)) {
                row->Kyosai = row->KyosaiBase = RoundTo100Yen(p.KyosaiPartial + p.ShokuikiPartial);
                for (size_t g = 0; g < 3; ++g) {
                    row->GroupPension[g] = p.GroupAmounts[g].Hirei + p.GroupAmounts[g].Shokuiki;
                    row->GroupShokuiki[g] = p.GroupAmounts[g].Shokuiki;
                }
                if (WritesTexts(r)) {
                    row->KyosaiDetail = "報酬比例部分" + Yen12(p.KyosaiPartial) +
                                        "\r\n職域加算額　" + Yen12(p.ShokuikiPartial);
                }
            }
        }
    }
}

void SpecialRows(const BenefitResults& r, BenefitSeries& s) {
    const PensionResult& p = r.pension;
    // Only one scheme carries the spousal supplement: Kosei when its flag is set, Kyosai only when
    // Kosei's is not, so the supplement is never added twice.
    const bool koseiCarries = p.SupplementKosei20;
    const bool kyosaiCarries = p.SupplementKyosai20 && !p.SupplementKosei20;
    if (p.KoseiFullStart > 0) {
        for (int age = p.KoseiFullStart; age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (row == nullptr) {
                continue;
            }
            const YearSupplement sup = SupplementOfYear(r, age, p.KoseiFullStart, koseiCarries);
            row->Kosei = RoundTo100Yen(p.KoseiTeigaku + p.KoseiHirei + sup.amount);
            // The yearly total is rounded to 100 yen, the base and flat parts only to the yen, and
            // the raw fields keep the unrounded figures.
            row->KoseiBase = RoundHalfAwayFromZero(p.KoseiHirei);
            row->KoseiFlat = RoundHalfAwayFromZero(p.KoseiTeigaku);
            row->KoseiKakyu = sup.amount;
            row->KoseiHireiRaw = p.KoseiHirei;
            row->KoseiFlatRaw = p.KoseiTeigaku;
            row->FamilyFlags = sup.familyFlags;
            if (WritesTexts(r)) {
                row->KoseiDetail = "定額部分　　" + Yen12(p.KoseiTeigaku) + "\r\n報酬比例部分" +
                                   Yen12(p.KoseiHirei) + "\r\n加給年金額　" + Yen12(sup.amount);
            }
        }
    }
    if (p.KyosaiFullStart > 0) {
        for (int age = p.KyosaiFullStart; age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (row == nullptr) {
                continue;
            }
            const YearSupplement sup = SupplementOfYear(r, age, p.KyosaiFullStart, kyosaiCarries);
            row->Kyosai = RoundTo100Yen(p.KyosaiTeigaku + p.KyosaiHirei + p.Shokuiki + sup.amount);
            row->KyosaiBase = RoundHalfAwayFromZero(p.KyosaiHirei + p.Shokuiki);
            row->KyosaiFlat = RoundHalfAwayFromZero(p.KyosaiTeigaku);
            row->KyosaiKakyu = sup.amount;
            // The OR adds Kyosai's flags to those the Kosei loop set for the same age, so the
            // Kosei loop must run first.
            row->FamilyFlags |= sup.familyFlags;
            for (size_t g = 0; g < 3; ++g) {
                const GroupAmount& a = p.GroupAmounts[g];
                row->GroupPension[g] = a.Teigaku + a.Hirei + a.Shokuiki;
                row->GroupShokuiki[g] = a.Shokuiki;
            }
            if (WritesTexts(r)) {
                row->KyosaiDetail = "定額部分　　" + Yen12(p.KyosaiTeigaku) + "\r\n報酬比例部分" +
                                    Yen12(p.KyosaiHirei) + "\r\n加給年金額　" + Yen12(sup.amount) +
                                    "\r\n職域加算額　" + Yen12(p.Shokuiki);
            }
        }
    }
}

void RowsFrom65(const BenefitResults& r, BenefitSeries& s) {
    const PensionResult& p = r.pension;
    // From 65, or from a later retirement age still ahead, the supplement applies.
    const int start = SupplementStartFrom65(p);
    // The constructor gave every age from the first age on a row.
    for (int age = std::max(kFirstPensionAge, s.FirstAge()); age <= kSeriesLastAge; ++age) {
        T_ZEVIVE_REC* row = s.At(age);
        const YearlyBasic basic = BasicPensionAtAge(r.basic, age, r.pensionInput.texts);
        row->Kiso = basic.amount;
        row->KisoDetail = basic.text;
        // A scheme's block runs only when that scheme pays something from 65; the basic pension is
        // written for every age.
        if (p.KoseiOldAge + p.KoseiKeika > 0) {
            const YearSupplement sup = SupplementOfYear(r, age, start, p.SupplementKosei20);
            row->Kosei = RoundTo100Yen(p.KoseiOldAge + p.KoseiKeika + sup.amount);
            row->KoseiBase = RoundTo100Yen(p.KoseiOldAge + p.KoseiKeika);
            row->KoseiKakyu = sup.amount;
            row->KoseiHireiRaw = p.KoseiOldAge;
            row->KoseiKeikaRaw = p.KoseiKeika;
            row->FamilyFlags = sup.familyFlags;
            if (WritesTexts(r)) {
                row->KoseiDetail = "老齢厚生年金" + Yen12(p.KoseiOldAge) + "\r\n経過的加算　" +
                                   Yen12(p.KoseiKeika) + "\r\n加給年金額　" + Yen12(sup.amount);
            }
        }
        if (p.KyosaiOldAge + p.KyosaiKeika + p.Shokuiki65 > 0) {
            const YearSupplement sup =
                SupplementOfYear(r, age, start, p.SupplementKyosai20 && !p.SupplementKosei20);
            row->Kyosai = RoundTo100Yen(p.KyosaiOldAge + p.KyosaiKeika + p.Shokuiki65 + sup.amount);
            row->KyosaiBase = RoundTo100Yen(p.KyosaiOldAge + p.KyosaiKeika + p.Shokuiki65);
            row->KyosaiKakyu = sup.amount;
            row->FamilyFlags |= sup.familyFlags;
            // From 65 a group's pension is its Hirei and Shokuiki parts only; the special rows
            // also added Teigaku.
            for (size_t g = 0; g < 3; ++g) {
                row->GroupPension[g] = p.GroupAmounts[g].Hirei + p.GroupAmounts[g].Shokuiki;
                row->GroupShokuiki[g] = p.GroupAmounts[g].Shokuiki;
            }
            if (WritesTexts(r)) {
                row->KyosaiDetail = "退職共済年金" + Yen12(p.KyosaiOldAge) + "\r\n経過的加算　" +
                                    Yen12(p.KyosaiKeika) + "\r\n加給年金額　" + Yen12(sup.amount) +
                                    "\r\n職域加算額　" + Yen12(p.Shokuiki65);
            }
        }
    }
}

}  // namespace

// Example: retirement age 67 with current age 63 gives 67; retirement age 67 with current age 68,
// or any retirement age of 65 or below, gives 65.
int SupplementStartFrom65(const PensionResult& p) {
    return p.RetirementAge > kFirstPensionAge && p.RetirementAge > p.CurrentAge ? p.RetirementAge
                                                                                : kFirstPensionAge;
}

// The passes run in age order, so for ages 65 and on the from-65 pass writes last.
void FillScheduledRows(const BenefitResults& r, BenefitSeries& s) {
    PartialRows(r, s);
    SpecialRows(r, s);
    RowsFrom65(r, s);
}

BenefitSeries::BenefitSeries(int firstAge) {
    // Out-of-range first ages, including 0, leave firstAge_ at 0 and every slot empty, so Empty()
    // is true.
    if (firstAge < kSeriesFirstAge || firstAge > kSeriesLastAge) {
        return;
    }
    firstAge_ = firstAge;
    for (int age = firstAge; age <= kSeriesLastAge; ++age) {
        T_ZEVIVE_REC row;
        row.Age = age;
        rows_[Slot(age)] = row;
    }
}

T_ZEVIVE_REC* BenefitSeries::At(int age) {
    // Slots before the first age were never filled, so they give null as well.
    if (age < kSeriesFirstAge || age > kSeriesLastAge || !rows_[Slot(age)]) {
        return nullptr;
    }
    return &*rows_[Slot(age)];
}

const T_ZEVIVE_REC* BenefitSeries::At(int age) const {
    // Reuses the non-const lookup; At itself changes nothing.
    return const_cast<BenefitSeries*>(this)->At(age);
}

void BenefitSeries::SetFirstYear(int age, int month) {
    startAge_ = age;
    startMonth_ = month;
}

double BenefitSeries::Shown(int age, double amount) const {
    // Example: a start at age 63, month 4, keeps 9/12 of that year, so 1,200,000 shows as 900,000;
    // month 1 keeps the full amount. No other age is reduced.
    return age == startAge_ ? RoundHalfEven(amount * (13 - startMonth_) / 12) : amount;
}

// Each age's total uses the reduced first-year amounts. Salary, bonus and KoyoBenefit are added
// unreduced, and the reduced Stop is subtracted. Empty slots are skipped, so running sums cover
// filled ages only.
void BenefitSeries::ComputeTotals() {
    double pensionSum = 0;
    double incomeSum = 0;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        T_ZEVIVE_REC* row = At(age);
        if (row == nullptr) {
            continue;
        }
        row->PensionTotal =
            Shown(age, row->Kiso) + Shown(age, row->Kosei) + Shown(age, row->Kyosai);
        row->PensionMonthly = RoundHalfAwayFromZero(row->PensionTotal / 12);
        for (size_t g = 0; g < 3; ++g) {
            row->GroupPensionAfterStop[g] = row->GroupPension[g];
        }
        pensionSum += row->PensionTotal;
        row->PensionCumulative = pensionSum;
        row->SalaryTotal = row->Salary + row->Bonus;
        row->IncomeTotal =
            row->PensionTotal - Shown(age, row->Stop) + row->SalaryTotal + row->KoyoBenefit;
        incomeSum += row->IncomeTotal;
        row->IncomeCumulative = incomeSum;
    }
}

int ScheduledFirstAge(const PensionResult& p) {
    // Example: lowest start 62, retirement age 60 and current age 63 give 63. Zero above the last
    // age makes the constructor build an empty series.
    const int first = std::max({LowestStart(p, kFirstPensionAge), p.RetirementAge, p.CurrentAge});
    return first > kSeriesLastAge ? 0 : first;
}

YearSupplement SupplementOfYear(const BenefitResults& r, int age, int supplementStart,
                                bool schemeCarries) {
    const PensionInput& in = r.pensionInput;
    YearSupplement y;
    // No supplement is added when the scheme does not carry it, when there is no start, or before
    // the start.
    if (!schemeCarries || supplementStart == 0 || age < supplementStart) {
        return y;
    }
    // noSupplement only removes the spouse-age cutoff below; it does not zero the amount.
    const int spouseAge = in.noSupplement ? 0 : in.spouseKakyuAge;
    // The supplement ends from the client's age in the month the spouse reaches spouseKakyuAge.
    if (spouseAge != 0 &&
        age >= AgeAtMonth(MonthReachingAge(in.family.spouseAgeMonth, spouseAge), in.ageMonth)) {
        return y;
    }
    const SupplementAtAge s = KakyuAt(in.family, age);
    y.amount = s.amount;
    y.text = s.text;
    // Example: amount 400,000 with spousePart 230,000 sets both bits, giving 3; a spouse part of 0
    // leaves only the child bit when the amount is positive.
    y.familyFlags =
        (s.spousePart > 0 ? kFamilySpouse : 0) | (s.amount - s.spousePart > 0 ? kFamilyChild : 0);
    return y;
}

BenefitSeries ScheduledSeries(const BenefitResults& r) {
    // An uncomputed result gives first age 0, and the empty series is returned unfilled.
    BenefitSeries s(r.computed ? ScheduledFirstAge(r.pension) : 0);
    if (s.Empty()) {
        return s;
    }
    FillScheduledRows(r, s);
    s.ComputeTotals();
    return s;
}

std::vector<BenefitGridRow> BenefitGrid(const BenefitSeries& s) {
    std::vector<BenefitGridRow> rows;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        if (const T_ZEVIVE_REC* row = s.At(age)) {
            // Scheme amounts are reduced for the first year here; total and cumulative were
            // already reduced by ComputeTotals.
            rows.push_back({age, s.Shown(age, row->Kiso), s.Shown(age, row->Kosei),
                            s.Shown(age, row->Kyosai), row->PensionTotal, row->IncomeCumulative});
        }
    }
    return rows;
}

std::vector<IncomeGridRow> IncomeGrid(const BenefitSeries& s) {
    std::vector<IncomeGridRow> rows;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        if (const T_ZEVIVE_REC* row = s.At(age)) {
            // Pension after stop is the total less the reduced Stop, matching the IncomeTotal of
            // ComputeTotals.
            const double stop = s.Shown(age, row->Stop);
            rows.push_back({age, row->PensionTotal, stop, row->PensionTotal - stop,
                            row->SalaryTotal, row->KoyoBenefit, row->IncomeTotal,
                            row->IncomeCumulative});
        }
    }
    return rows;
}

std::vector<MonthlyTableRow> EarlyDeferredMonthlyTable(const BasicResult& basic,
                                                       const ReceiptAmounts& a) {
    const double base = RoundTo100Yen(basic.BasicPension);
    std::vector<MonthlyTableRow> rows;
    // Early rows run from age 60 month 1 (i=1, 60 months early) to age 64 month 12 (1 month
    // early). Example: base 780,000 at a rate of 0.5 gives i=1 a factor of 70 percent, 546,000 a
    // year, 45,500 a month.
    for (int i = 1; i <= 60; ++i) {
        const double annual =
            RoundTo100Yen(base * (100 - (61 - i) * a.earlyReductionPercent) / 100);
        rows.push_back({60 + (i - 1) / 12, (i - 1) % 12 + 1, annual, Truncate(annual / 12)});
    }
    // Deferred rows start at 65 month 1 with no increase and end at 69 month 12 with 59 months of
    // it.
    for (int i = 1; i <= 60; ++i) {
        const double annual =
            RoundTo100Yen(base * (100 + (i - 1) * a.deferralIncreasePercent) / 100);
        rows.push_back({65 + (i - 1) / 12, (i - 1) % 12 + 1, annual, Truncate(annual / 12)});
    }
    return rows;
}

StoredIncome StoredIncomeOf(const BenefitSeries& s) {
    StoredIncome income;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        if (const T_ZEVIVE_REC* row = s.At(age)) {
            // Here N subtracts Stop as stored, without the first-year reduction.
            income.N[Slot(age)] = row->PensionTotal - row->Stop;
            income.S[Slot(age)] = row->KoyoBenefit + row->Salary + row->Bonus;
        }
    }
    return income;
}

StoredIncome ConfirmedIncomeOf(const BenefitSeries& s) {
    StoredIncome income;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        if (const T_ZEVIVE_REC* row = s.At(age)) {
            // Unlike StoredIncomeOf, N is the full IncomeTotal, salary and other income included.
            income.N[Slot(age)] = row->IncomeTotal;
            income.S[Slot(age)] = row->Salary + row->Bonus + row->KoyoBenefit;
        }
    }
    return income;
}

void StoreBenefitFigures(T_JNJR980_REC& settings, const PensionResult& pension,
                         const BenefitSeries& confirmed) {
    // The four age fields and both per-age arrays overwrite whatever the settings row held.
    settings.FURIAGE = pension.FURIAGE;
    settings.KAKYUAGE = pension.KAKYUAGE;
    settings.BUBUN_AGE = pension.BUBUN_AGE;
    settings.TOKU_AGE = pension.TOKU_AGE;
    const StoredIncome income = StoredIncomeOf(confirmed);
    settings.N = income.N;
    settings.S = income.S;
}

// The spouse and own words swap with the client's sex: for a male client the spouse is the wife.
// The text says the changes reach the spouse case only after a save and reopening the screen with
// the spouse's data.
std::string UnsavedForSpouseWarning(bool male) {
    const std::string spouse = male ? "妻" : "夫";
    const std::string own = male ? "夫" : "妻";
    return "現在の変更結果が相手側（" + spouse + "）に反映されていません。\r\n" + own +
           "データ保存後、再び" + spouse +
           "データでこの画面を表示させる\r\nことにより反映されます。";
}

}  // namespace vernoa
