/*
 * Computes the in-service page of a case: a salary panel for the wage worked after 60, and one
 * column per age from the first pension age up to 69. Each column holds the pension subject to the
 * stop, the in-service stop, the employment benefit, any concurrent-receipt stop and the take-home
 * amount. SimulateInService first picks or rebuilds the benefit series. When the work reaches 65,
 * it adds the months worked to a copied tally, recomputes the pensions from 65, and builds the
 * series again. It then runs the age loop and writes each year's salary, bonus, benefit and stop
 * into the series rows. Finally it calls ComputeTotals and reads the totals back into the columns.
 */
#include "engine/InServiceSimulation.h"

#include <algorithm>
#include <utility>

#include "core/Calendar.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/InServiceRules.h"
#include "engine/SimulationRequest.h"
#include "engine/StatutoryConstants.h"
#include "engine/Withholding.h"

namespace vernoa {

namespace {

// The 60th birthday is compared with this date in two places: it picks the upper wage bound in
// BoundedWageAt60, and it picks HeikyuStop or HeikyuStopOld in the age loop.
constexpr Date kNewHeikyuFrom{2003, 5, 1};    // 60th birthdays from this day: the current rules
constexpr int kInsuredMonthsForBenefit = 60;  // employment-insured months the benefit needs
// The last age column that gets the employment benefit, the under-65 stop rule and the
// concurrent-receipt stop.
constexpr int kBenefitOldestAge = 64;
constexpr int kPensionAge = 65;  // the age of the pensions from 65
// The age from which WithWorkAfter60 applies and UseGroupsFrom65 replaces the group amounts in the
// rows.
constexpr int kLastColumnAge = 69;
// EnteredWageAt60 treats a stored value equal to this as not entered.
constexpr int kDefaultWageAt60 = 500000;  // the in-service page's default wage at 60

std::string Yen12(double v) {
    return FormatAmount(v, 12) + "円";
}

// Relies on the codes Kosei through KyosaiAgri (0 to 4) being contiguous, so the employment and
// no-insurance codes 5 to 7 fall outside.
bool PensionScheme(int scheme) {
    return scheme >= WorkScheme::Kosei && scheme <= WorkScheme::KyosaiAgri;
}

bool MutualAidScheme(int scheme) {
    return scheme >= WorkScheme::KyosaiNational && scheme <= WorkScheme::KyosaiAgri;
}

// The association group of a mutual-aid scheme worked in.
int GroupOf(int scheme) {
    // Both national and local mutual aid, and any code that is not mutual aid, fall to
    // NationalAndLocal. Every caller checks MutualAidScheme first.
    switch (scheme) {
        case WorkScheme::KyosaiPrivate:
            return PrivateSchool;
        case WorkScheme::KyosaiAgri:
            return Agricultural;
        default:
            return NationalAndLocal;
    }
}

// Adds the months before and after 2003 of the group's schemes. Any group value other than the two
// named ones sums the national and local buckets.
double GroupMonths(const PeriodTally& t, int group) {
    switch (group) {
        case PrivateSchool:
            return t.KyosaiPrivate + t.KyosaiPrivatePost2003;
        case Agricultural:
            return t.KyosaiAgri + t.KyosaiAgriPost2003;
        default:
            return t.KyosaiNational + t.KyosaiLocal + t.KyosaiNationalPost2003 +
                   t.KyosaiLocalPost2003;
    }
}

// Returns an empty label for SpecialCaseCode::None and any unlisted code, so specialCaseLabel
// stays empty.
std::string SpecialCaseLabel(int specialCase) {
    switch (specialCase) {
        case SpecialCaseCode::Disabled:
            return "障害者の特例";
        case SpecialCaseCode::LongTerm:
            return "長期加入者の特例";
        case SpecialCaseCode::Miner:
            return "第3種被保険者の特例";
        case SpecialCaseCode::DisabledMiner:
            return "障害者及び第3種被保険者の特例";
        case SpecialCaseCode::LongTermMiner:
            return "長期加入者及び第3種被保険者の特例";
        default:
            return {};
    }
}

// Employment-insured months: the run of employees' and mutual-aid periods ending in the month
// before age 60, counted back at most 60 months.
int InsuredMonthsBefore60(const CaseView& rec) {
    // cut is the month number of the month before the age-60 month; the run must end exactly
    // there.
    const int cut = rec.Derived().age60Month - 1;
    static constexpr int kInsured[] = {4, 5, 7, 8, 9, 11, 16, 17};
    int months = 0;
    int expectedEnd = cut;
    const auto& periods = rec.Periods();
    // Walks the periods from the last stored one backwards and stops once 60 months are counted.
    // The months counted are contiguous only when the periods are stored in time order.
    for (auto it = periods.rbegin(); it != periods.rend() && months < kInsuredMonthsForBenefit;
         ++it) {
        // A period ending in or after the age-60 month is passed over whole, not clipped.
        // expectedEnd stays at cut, so the next period looked at must end exactly in the month
        // before 60.
        if (it->eYMD > cut) {
            continue;
        }
        const int scheme = CodeNumber(it->TYPE);
        // A gap before the previous start, or a scheme code not in kInsured, ends the run. For
        // example, with cut 719, a qualifying period 700–719 gives 20 months; a next period ending
        // at 698 then breaks the loop, and the result is 20.
        if (it->eYMD != expectedEnd ||
            std::find(std::begin(kInsured), std::end(kInsured), scheme) == std::end(kInsured)) {
            break;
        }
        months += it->eYMD - it->sYMD + 1;
        expectedEnd = it->sYMD - 1;
    }
    // The last period counted can run past the cap: 48 months plus a 24-month period gives 72,
    // which is returned as 60.
    return std::min(months, kInsuredMonthsForBenefit);
}

// The bonus share a month before 60: the bonuses of the 12 months before the age-60 month, or the
// case's bonus setting times the wage at 60.
double BonusShareBefore60(const CaseView& rec, double wageAt60) {
    const int age60 = rec.Derived().age60Month;
    double paid = 0;
    bool any = false;
    for (const T_JNJR32_REC& e : rec.Remunerations()) {
        // Bonus months m with age60 - 12 <= m < age60, which is the 12 months before the age-60
        // month.
        if (e.KUBUN == RemunerationKind::Bonus && e.YMD >= age60 - 12 && e.YMD < age60) {
            paid += e.PRICE;
            any = true;
        }
    }
    // Set by any bonus entry in the window, even one of 0 yen. The fallback below is used only
    // when no such entry exists.
    if (any) {
        // Spreads the year's bonuses over 12 months: two bonuses totalling 600,000 give 50,000.
        return Truncate(paid / 12);
    }
    // The setting is clamped to 0..10 so that it always indexes kYearlyBonusMonths.
    const int setting = std::clamp(rec.averages.KO_SYOUYO_TUKI, 0, 10);
    return Truncate(statutory::kYearlyBonusMonths[static_cast<size_t>(setting)] * wageAt60 / 12);
}

// The wage at 60 after bounding; hint stays empty when the entered wage lay within the bounds.
struct WageAt60 {
    int amount = 0;
    std::string hint;
};

// KoyoKeitai 1 selects the lower bound GetsugakuKagen2 instead of GetsugakuKagen. A 60th birthday
// before kNewHeikyuFrom selects GetsugakuHigh instead of GetsugakuHigh_New. A wage exactly on a
// bound is kept and gets no hint.
WageAt60 BoundedWageAt60(const CaseView& rec, const WorkingRates& rates, const Date& sixtieth) {
    const T_JNJR980_REC& s = rec.settings;
    WageAt60 w{EnteredWageAt60(rec), {}};
    const bool shortTime = s.KoyoKeitai == 1;
    const int low = shortTime ? rates.GetsugakuKagen2 : rates.GetsugakuKagen;
    const int high = sixtieth < kNewHeikyuFrom ? rates.GetsugakuHigh : rates.GetsugakuHigh_New;
    if (w.amount < low) {
        w.amount = low;
        w.hint = std::string(shortTime ? "下限値(短時間) " : "下限値(一般) ") + FormatAmount(low) +
                 "円を適用";
    } else if (w.amount > high) {
        w.amount = high;
        w.hint = "上限値 " + FormatAmount(high) + "円を適用";
    }
    return w;
}

// Exempt when any one of three birth-date conditions holds: born before 1938-04-02; born before
// 1939-04-02 with SEX false and 240 employee months or 180 Chukorei months; or born before
// 1943-04-02 with 180 Kind3Actual months. Each tally is passed through HoldToFourDecimals before
// it is compared.
bool ExemptFromHeikyu(const CaseView& rec, const PeriodTally& t) {
    const Date& birth = rec.person.BIRTH;
    const double employeeMonths = t.KoseiMonths() + t.KyosaiMonths();
    return birth < Date{1938, 4, 2} ||
           (!rec.person.SEX && birth < Date{1939, 4, 2} &&
            (HoldToFourDecimals(employeeMonths) >= 240 || HoldToFourDecimals(t.Chukorei) >= 180)) ||
           (birth < Date{1943, 4, 2} && HoldToFourDecimals(t.Kind3Actual) >= 180);
}

// Joins label-plus-amount lines with CRLF and puts no separator before the first. With skipZero
// set, zero amounts are left out, so the result can be empty.
std::string Lines(std::initializer_list<std::pair<const char*, double>> items,
                  bool skipZero = true) {
    std::string text;
    for (const auto& [label, amount] : items) {
        if (skipZero && amount == 0) {
            continue;
        }
        text += (text.empty() ? "" : "\r\n") + std::string(label) + Yen12(amount);
    }
    return text;
}

// The from-65 average of the scheme worked in, with the months worked to 65 or later added.
double RecomputedPostAverage(double oldAverage, double oldMonths, int monthsWorked,
                             double bonusMonths, int capped, double rateThousandths) {
    const double m = monthsWorked;
    return RoundHalfAwayFromZero((bonusMonths * capped * m / 12 * rateThousandths / 1000 +
                                  oldAverage * oldMonths + rateThousandths * capped / 1000 * m) /
                                 (oldMonths + m));
}

// The results with the months worked to 65 or later counted: the pensions from 65 recomputed.
BenefitResults WithWorkAfter60(const BenefitResults& r, const T_JNJR980_REC& s, int monthsWorked) {
    // Copies the results and changes only the copy. The averages are recomputed before the months
    // are added, because RecomputedPostAverage needs the old month count. Schemes other than Kosei
    // and mutual aid return the copy unchanged.
    BenefitResults w = r;
    PeriodTally& t = w.check.tally;
    PensionInput in = r.pensionInput;
    const int capped = PremiumGrade(s.ChinAft60, r.amounts->grades);
    const RevaluationAmounts& revaluation = r.amounts->revaluation;
    if (s.ZaiSyubetsu == WorkScheme::Kosei) {
        in.from65.koPost =
            RecomputedPostAverage(in.from65.koPost, RoundUp(t.KoseiPost2003), monthsWorked, s.Syoyo,
                                  capped, revaluation.kosei.back().rateCurrent);
        t.KoseiPost2003 += monthsWorked;
        // For Kosei, the months worked also count toward Chukorei.
        t.Chukorei += monthsWorked;
    } else if (MutualAidScheme(s.ZaiSyubetsu)) {
        in.from65.kyPost =
            RecomputedPostAverage(in.from65.kyPost, RoundUp(t.KyosaiPost2003), monthsWorked,
                                  s.Syoyo, capped, revaluation.kyosai.back().rateCurrent);
        t.KyosaiPost2003 += monthsWorked;
        // KyosaiNational and KyosaiLocal both add their months to the KyosaiLocalPost2003 bucket.
        double& group = s.ZaiSyubetsu == WorkScheme::KyosaiPrivate ? t.KyosaiPrivatePost2003
                        : s.ZaiSyubetsu == WorkScheme::KyosaiAgri  ? t.KyosaiAgriPost2003
                                                                   : t.KyosaiLocalPost2003;
        group += monthsWorked;
    } else {
        return w;
    }
    // Only the old-age, Keika and Shokuiki65 amounts and their texts are taken from the
    // recomputation. Every other pension field, such as SpecialCase and GroupAmounts, stays as
    // given.
    const PensionResult again = ComputePensions(t, w.check.qualification, in);
    PensionResult& p = w.pension;
    p.KoseiOldAge = again.KoseiOldAge;
    p.KoseiOldAgeText = again.KoseiOldAgeText;
    p.KoseiKeika = again.KoseiKeika;
    p.KoseiKeikaText = again.KoseiKeikaText;
    p.KyosaiOldAge = again.KyosaiOldAge;
    p.KyosaiOldAgeText = again.KyosaiOldAgeText;
    p.KyosaiKeika = again.KyosaiKeika;
    p.KyosaiKeikaText = again.KyosaiKeikaText;
    p.Shokuiki65 = again.Shokuiki65;
    p.Shokuiki65Text = again.Shokuiki65Text;
    w.pensionInput = in;
    return w;
}

// The results whose association groups are those from 65: computed from the tally and the
// from-65 averages of the work to 65 or later.
BenefitResults WithGroupsFrom65(const BenefitResults& r) {
    // Copying from65 over before65 makes ComputePensions price the groups with the from-65
    // averages. Only GroupAmounts is replaced in the copy.
    BenefitResults w = r;
    PensionInput in = r.pensionInput;
    in.before65 = in.from65;
    w.pension.GroupAmounts = ComputePensions(r.check.tally, r.check.qualification, in).GroupAmounts;
    return w;
}

BenefitSeries ChosenSeries(const BenefitResults& r, const CaseView& rec,
                           const std::optional<ReceiptSimulation>& receipt) {
    // A simulated receipt builds the early-or-deferred series for the requested choice; otherwise
    // the scheduled series is used.
    return receipt && receipt->simulated ? SimulateReceipt(r, rec, receipt->requested).series
                                         : ScheduledSeries(r);
}

// The rows from 65 take the association groups' amounts of the series built with the groups
// from 65; the rows before 65 keep those of the months before the work.
void UseGroupsFrom65(BenefitSeries& s, const BenefitSeries& withGroupsFrom65) {
    // Rows missing on either side are skipped; the rows before 65 are never touched.
    for (int age = kPensionAge; age <= kSeriesLastAge; ++age) {
        T_ZEVIVE_REC* row = s.At(age);
        const T_ZEVIVE_REC* from65 = withGroupsFrom65.At(age);
        if (row != nullptr && from65 != nullptr) {
            row->GroupPension = from65->GroupPension;
            row->GroupPensionAfterStop = from65->GroupPensionAfterStop;
            row->GroupShokuiki = from65->GroupShokuiki;
        }
    }
}

}  // namespace

// A stored wage other than 0 and 500,000 is returned as it is. Otherwise the first Segment entry
// covering the month before 60 supplies the wage, and failing that the default is returned.
int EnteredWageAt60(const CaseView& rec) {
    const int stored = rec.settings.ChinBef60;
    if (stored != 0 && stored != kDefaultWageAt60) {
        return stored;
    }
    const int before60 = rec.Derived().age60Month - 1;
    for (const T_JNJR32_REC& e : rec.Remunerations()) {
        if (e.KUBUN == RemunerationKind::Segment && e.sYMD <= before60 && before60 <= e.eYMD) {
            return e.PRICE;
        }
    }
    return kDefaultWageAt60;
}

// Accepts wages w with 20,000 <= w < 9,999,000.
std::string WageCheck(double wage) {
    if (wage < 20000) {
        return "20,000円未満は入力できません。";
    }
    if (wage >= 9999000) {
        return "9,999,000円以上は入力できません。";
    }
    return {};
}

// Months are within the age year (1..12). For example, work from age 60 month 4 to age 62 month 9
// gives 9 months at 60, 12 at 61 and 9 at 62. A single-year period gives toMonth - fromMonth + 1.
int MonthsWorkedInYear(int age, int fromAge, int fromMonth, int toAge, int toMonth) {
    if (age < fromAge || age > toAge) {
        return 0;
    }
    if (fromAge == toAge) {
        return toMonth - fromMonth + 1;
    }
    if (age == fromAge) {
        return 13 - fromMonth;
    }
    return age == toAge ? toMonth : 12;
}

// The health and pension premiums apply only to pension schemes. Each is half the rate per mille,
// and adding 0.51 before truncating turns 10,250.5 into 10,251 while 10,250.4 stays 10,250. The
// health premium uses the standard grade and the pension premium the premium grade.
SalaryPanel SalaryOf(const T_JNJR980_REC& s, int dependants, const WorkingRates& rates,
                     const StatutoryAmounts& amounts) {
    SalaryPanel p;
    const double wage = s.ChinAft60;
    p.standardRemuneration = StandardGrade(wage, amounts.grades);
    const bool pension = PensionScheme(s.ZaiSyubetsu);
    if (pension) {
        p.healthPremium = Truncate(p.standardRemuneration * rates.KenkoPer / 1000 / 2 + 0.51);
        p.pensionPremium =
            Truncate(PremiumGrade(wage, amounts.grades) * rates.KoseiPer / 1000 / 2 + 0.51);
    }
    if (s.ZaiSyubetsu != WorkScheme::KyosaiNational && s.ZaiSyubetsu != WorkScheme::NoInsurance) {
        // Charged on the actual wage, truncated, for every scheme but KyosaiNational and
        // NoInsurance.
        p.employmentPremium = Truncate(wage * rates.KoyoPer / 1000);
    }
    p.premiums = p.healthPremium + p.pensionPremium + p.employmentPremium;
    const WithholdingAmounts& tax = amounts.withholding;
    // The monthly tax is withheld after the premiums, and the take-home salary subtracts both.
    p.tax = MonthlyWithholding(dependants, p.premiums, wage, tax);
    p.takeHomeSalary = wage - p.tax - p.premiums;
    if (s.Syoyo == 0 || wage == 0) {
        return p;
    }
    // Syoyo is a count of months of wage a year: 4 months at 300,000 gives 1,200,000.
    p.bonusTotal = s.Syoyo * wage;
    // For non-pension schemes only the employment rate applies to the bonus. This includes
    // KyosaiNational and NoInsurance, which pay no monthly employment premium.
    const double bonusRate =
        pension ? rates.KenkoSPer + rates.KoseiSPer + rates.KoyoSPer : rates.KoyoSPer;
    p.bonusPremiums = Truncate(p.bonusTotal * bonusRate / 1000);
    const double afterPremiums = p.bonusTotal - p.bonusPremiums;
    // Above 9 months, the tax is six times the extra monthly withholding when a sixth of the bonus
    // after premiums is added to the wage net of monthly tax. Otherwise BonusWithholding is used,
    // with the month's take-home salary.
    p.bonusTax =
        s.Syoyo > 9
            ? 6 * (MonthlyWithholding(dependants, 0, wage - p.tax + afterPremiums / 6, tax) - p.tax)
            : BonusWithholding(dependants, afterPremiums, p.takeHomeSalary, tax);
    return p;
}

InServiceResult SimulateInService(const BenefitResults& r, const CaseView& rec,
                                  const WorkingRates& rates,
                                  const std::optional<ReceiptSimulation>& receipt) {
    // Builds the series for the receipt choice and hands it to the full overload.
    return SimulateInService(r, rec, rates, receipt, ChosenSeries(r, rec, receipt));
}

InServiceResult SimulateInService(const BenefitResults& given, const CaseView& rec,
                                  const WorkingRates& rates,
                                  const std::optional<ReceiptSimulation>& receipt,
                                  BenefitSeries built) {
    InServiceResult result;
    const T_JNJR980_REC& s = rec.settings;
    const bool early = receipt && receipt->simulated && receipt->used.choice == Receipt::Early;
    const PeriodTally& tally = given.check.tally;
    // An early receipt with 480 or more Kosei months is refused. Only refusal is set in the
    // result.
    if (early && HoldToFourDecimals(tally.KoseiMonths()) >= 480) {
        result.refusal = kLongTermEarlyRefusal;
        return result;
    }
    result.works = SimulationRequestOf(s).Works();
    result.specialCaseLabel = SpecialCaseLabel(given.pension.SpecialCase);
    const int dependants = static_cast<int>(rec.dependants.size());
    result.salary = SalaryOf(s, dependants, rates, *given.amounts);
    // Counts the months inclusively: from 60 month 4 to 64 month 3 gives 4 * 12 + 3 - 4 + 1 = 48.
    result.monthsWorked = (s.ToAge - s.FromAge) * 12 + s.ToMonth - s.FromMonth + 1;

    const bool workTo65 = result.works && s.ToAge >= kPensionAge;
    // Work reaching 65 changes the pensions from 65, so the passed-in series is not used and a new
    // one is built from r.
    const BenefitResults r = workTo65 ? WithWorkAfter60(given, s, result.monthsWorked) : given;
    BenefitSeries chosen = workTo65 ? ChosenSeries(r, rec, receipt) : std::move(built);
    // For mutual aid, the rows from 65 take their group amounts from a series priced with the
    // from-65 averages.
    if (workTo65 && MutualAidScheme(s.ZaiSyubetsu)) {
        UseGroupsFrom65(chosen, ChosenSeries(WithGroupsFrom65(r), rec, receipt));
    }
    // The series is stored before the early return, so a case that does not work still gets its
    // series.
    result.series = chosen;
    if (!result.works) {
        return result;
    }
    const PensionResult& p = r.pension;
    const Date sixtieth = ShiftDate(60, 0, 0, rec.person.BIRTH);
    const WageAt60 wageAt60 = BoundedWageAt60(rec, rates, sixtieth);
    result.wageAt60 = wageAt60.amount;
    result.wageAt60Hint = wageAt60.hint;
    const int S = result.salary.standardRemuneration;
    const double wage = s.ChinAft60;
    // Ya uses the wage at 60 as entered, not the bounded one. Yb is the monthly share of the bonus
    // on the current wage.
    const double Ya = BonusShareBefore60(rec, EnteredWageAt60(rec));
    const double Yb = Truncate(s.Syoyo * wage / 12);
    // Only these two special cases drop the flat part from the pension subject to the stop; the
    // combinations with Miner do not.
    const bool special12 =
        p.SpecialCase == SpecialCaseCode::Disabled || p.SpecialCase == SpecialCaseCode::LongTerm;
    // KyosaiNational, EmploymentShortTime and NoInsurance never get the employment benefit.
    const bool benefitScheme =
        s.ZaiSyubetsu == WorkScheme::Kosei || s.ZaiSyubetsu == WorkScheme::KyosaiLocal ||
        s.ZaiSyubetsu == WorkScheme::KyosaiPrivate || s.ZaiSyubetsu == WorkScheme::KyosaiAgri ||
        s.ZaiSyubetsu == WorkScheme::EmploymentGeneral;
    const double benefitMonths =
        tally.KoseiMonths() + tally.KyosaiLocal + tally.KyosaiLocalPost2003 + tally.KyosaiPrivate +
        tally.KyosaiPrivatePost2003 + tally.KyosaiAgri + tally.KyosaiAgriPost2003;
    // The benefit needs work starting at 60, plus more than 12 months in the Kosei and
    // non-national mutual-aid periods.
    const bool benefitOffered =
        s.FromAge == 60 && HoldToFourDecimals(benefitMonths) > 12 && benefitScheme;
    const bool insuredWhileWorking =
        s.ZaiSyubetsu != WorkScheme::KyosaiNational && s.ZaiSyubetsu != WorkScheme::NoInsurance;
    const int insuredBefore60 = InsuredMonthsBefore60(rec);
    const InServiceAmounts& stopAmounts = given.amounts->inService;

    // The first column is the latest of the first pension age, the retirement age and the start of
    // work. An early receipt can pull it back to the receipt age.
    int firstAge = std::max(std::max(p.FirstStartAge, p.RetirementAge), s.FromAge);
    if (early) {
        firstAge = std::min(firstAge, receipt->used.age);
    }
    // Ages with no series row get no column, so ages can have gaps.
    for (int age = firstAge; age <= std::min(s.ToAge, kLastColumnAge); ++age) {
        const T_ZEVIVE_REC* row = chosen.At(age);
        if (row == nullptr) {
            continue;
        }
        InServiceAge a;
        a.age = age;
        double P = 0;
        // P is the yearly pension subject to the stop, rounded to 100 yen. It is 0 for the
        // employment and no-insurance schemes, and when the scheme has no months.
        if (s.ZaiSyubetsu == WorkScheme::Kosei && tally.KoseiMonths() > 0) {
            P = RoundTo100Yen(special12 ? row->KoseiBase : row->KoseiBase + row->KoseiFlat);
        } else if (MutualAidScheme(s.ZaiSyubetsu) &&
                   GroupMonths(tally, GroupOf(s.ZaiSyubetsu)) > 0) {
            const size_t g = static_cast<size_t>(GroupOf(s.ZaiSyubetsu));
            P = RoundTo100Yen(special12 ? row->GroupPensionAfterStop[g] : row->GroupPension[g]);
        }
        // The total remuneration adds a bonus share to S. At 61 it uses the mean of the two
        // shares: Ya 50,000 and Yb 25,000 give 37,500.
        const double T = S + (age == 60 ? Ya : age == 61 ? Truncate((Ya + Yb) / 2) : Yb);
        a.pension = P / 12;
        a.pensionText = "在職停止対象の年金　" + Yen12(P / 12);
        if (age <= kBenefitOldestAge) {
            // InServiceUnder65 returns the yearly pension left. The monthly stop is the rounded
            // difference, and the monthly pension after the stop is truncated.
            const double left = InServiceUnder65(T, P, stopAmounts);
            a.stop = RoundHalfAwayFromZero((P - left) / 12);
            a.inServicePension = Truncate(left / 12);
            a.stopText =
                "----- 在職老齢年金の停止 -----\r\n" + InServiceUnder65Text(T, P, stopAmounts);
        } else {
            // InServiceFrom65 returns the monthly stop itself, which is taken from P / 12.
            a.stop = InServiceFrom65(T, P, stopAmounts);
            a.inServicePension = P / 12 - a.stop;
            a.stopText =
                "----- 在職老齢年金の停止 -----\r\n" + InServiceFrom65Text(T, P, stopAmounts);
        }
        // Each year past 60 adds 12 months when the work is insured. With 36 months before 60, the
        // total reaches 60 at age 62.
        const int insured = insuredBefore60 + (insuredWhileWorking ? (age - 60) * 12 : 0);
        if (age <= kBenefitOldestAge && benefitOffered && insured >= kInsuredMonthsForBenefit) {
            a.koyoBenefit = KoyoBenefitAmount(wageAt60.amount, wage, rates);
            a.benefitText = KoyoBenefitText(wageAt60.amount, wage, rates);
        }
        if (age <= kBenefitOldestAge && a.koyoBenefit > 0 && P > 0 &&
            !ExemptFromHeikyu(rec, tally)) {
            // C is the in-service pension after the first stop, rounded to whole yen. The 60th
            // birthday picks the old or the current rule.
            const int C = static_cast<int>(RoundHalfAwayFromZero(a.inServicePension));
            const bool newRule = !(sixtieth < kNewHeikyuFrom);
            const int D =
                newRule ? HeikyuStop(wageAt60.amount, S, C) : HeikyuStopOld(wageAt60.amount, S, C);
            const std::string text = newRule ? HeikyuStopText(wageAt60.amount, S, C)
                                             : HeikyuStopOldText(wageAt60.amount, S, C);
            // LimitHeikyuStop may reduce D. Its own text replaces the rule's text when it is not
            // empty. Only a positive limited stop changes the amounts.
            const LimitedStop limited = LimitHeikyuStop(D, S, C, rates);
            if (limited.stop > 0) {
                a.stop += limited.stop;
                a.inServicePension -= limited.stop;
                a.stopText += "\r\n----- 併給による停止 -----\r\n" +
                              (limited.text.empty() ? text : limited.text);
            }
        }
        std::string others;
        // The Shokuiki and flat-part notices below only add text; they change neither stop nor the
        // in-service pension.
        if (MutualAidScheme(s.ZaiSyubetsu)) {
            const double shokuiki = row->GroupShokuiki[static_cast<size_t>(GroupOf(s.ZaiSyubetsu))];
            if (shokuiki > 0) {
                others += "\r\n在職中のため職域加算額 " + FormatAmount(shokuiki) + "円（月額 " +
                          FormatAmount(shokuiki / 12) + "円）が、支給停止されます。";
            }
        }
        if (special12 && row->KoseiFlat > 0) {
            others += "\r\n特例により定額部分 " + FormatAmount(row->KoseiFlat) + "円（月額 " +
                      FormatAmount(row->KoseiFlat / 12) + "円）が、支給停止されます。";
        }
        const double supplement = row->KoseiKakyu + row->KyosaiKakyu;
        // The supplement notice is given under any special case, or when a positive pension is
        // stopped in full.
        if (supplement > 0 &&
            (p.SpecialCase != SpecialCaseCode::None || (P > 0 && a.inServicePension <= 0))) {
            others += std::string(p.SpecialCase != SpecialCaseCode::None
                                      ? "\r\n特例により加給年金額 "
                                      : "\r\n在職老齢年金が全額停止なので、加給年金額 ") +
                      FormatAmount(supplement) + "円（月額 " + FormatAmount(supplement / 12) +
                      "円）が、支給停止されます。";
        }
        if (!others.empty()) {
            a.stopText += "\r\n----- その他の停止 -----" + others;
        }
        // Income counts the gross wage; take-home uses the salary after tax and premiums.
        const double income = a.pension + wage + a.koyoBenefit - a.stop;
        a.takeHome = a.pension + a.koyoBenefit - a.stop + result.salary.takeHomeSalary;
        std::string first = Lines({{"年金月額　　", a.pension}, {"給与月額　　", wage}});
        if (a.koyoBenefit != 0) {
            // When both the pension and the wage are 0, first is empty and the benefit line starts
            // with no separator.
            first += (first.empty() ? "高年給付　" : "\r\n高年給付　　") + Yen12(a.koyoBenefit);
        }
        if (a.stop != 0) {
            first += "\r\n在老停止▲　" + Yen12(a.stop);
        }
        a.takeHomeText = first + "\r\n【収入月額】" + Yen12(income) +
                         "\r\n----------------------\r\n所得税▲　　" + Yen12(result.salary.tax) +
                         "\r\n保険料▲　　" + Yen12(result.salary.premiums) + "\r\n【手取月額】" +
                         Yen12(a.takeHome);
        result.ages.push_back(a);
    }

    // Fills the series rows from the start of work to min(ToAge, kSeriesLastAge), which can go
    // past 69. Rows without an age column get only Salary and Bonus.
    for (int age = s.FromAge; age <= std::min(s.ToAge, kSeriesLastAge); ++age) {
        T_ZEVIVE_REC* row = result.series.At(age);
        if (row == nullptr) {
            continue;
        }
        const int m = MonthsWorkedInYear(age, s.FromAge, s.FromMonth, s.ToAge, s.ToMonth);
        const auto column = std::find_if(result.ages.begin(), result.ages.end(),
                                         [age](const InServiceAge& a) { return a.age == age; });
        row->Salary = m * wage;
        // A partial year prorates the bonus: Syoyo 4 at 300,000 over 9 months gives 900,000.
        row->Bonus = m == 12 ? s.Syoyo * wage : Truncate(s.Syoyo * wage * m / 12);
        if (column != result.ages.end()) {
            row->KoyoBenefit = age <= kBenefitOldestAge ? m * column->koyoBenefit : 0;
            row->StopMonthly = column->stop;
            row->Stop = m * column->stop;
        }
    }
    // Must run after the rows are filled and before IncomeTotal and the other totals are read
    // below.
    result.series.ComputeTotals();
    for (InServiceAge& a : result.ages) {
        // Each column was made only for an age with a row in chosen, and result.series holds that
        // series, so row is not null here.
        const T_ZEVIVE_REC* row = result.series.At(a.age);
        a.yearlyIncome = row->IncomeTotal;
        a.yearlyText = Lines({{"年金年額合計", row->PensionTotal},
                              {"年間給与収入", row->SalaryTotal},
                              {"高年齢給付　", row->KoyoBenefit},
                              {"在老停止額▲", row->Stop}});
    }
    if (MutualAidScheme(s.ZaiSyubetsu)) {
        const int own = GroupOf(s.ZaiSyubetsu);
        bool other = false;
        // other becomes true when any group other than the scheme's own has months.
        for (int g = 0; g < 3; ++g) {
            other = other || (g != own && GroupMonths(tally, g) > 0);
        }
        if (other) {
            // Adds 1 year to FirstStartAge for a January birth month and 2 otherwise. For example,
            // age 60 with a March birth dates the label from 62 years after birth.
            const int years = p.FirstStartAge + (rec.person.BIRTH.month == 1 ? 1 : 2);
            const Date from = ShiftDate(years, 0, 0, rec.person.BIRTH);
            result.otherAssociationLabel = "課税所得金額により、" +
                                           FormatDate(from, "gggee\"年 8月から\"") +
                                           "退職共済年金の一部が支給停止されます。";
        }
    }
    return result;
}

}  // namespace vernoa
