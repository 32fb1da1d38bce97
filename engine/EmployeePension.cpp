/*
 * Computes a client's employees' and mutual-aid pension figures: the special-benefit start ages
 * before 65, the earnings-related, flat-rate and occupational amounts, the amounts from 65, the
 * transitional addition, the supplements, the spouse link and the values shown on screen.
 * ComputePensions runs one PensionCalculation. It holds the period tally, the qualification and
 * the input by reference and fills a single PensionResult step by step. Run's order matters
 * because the steps build on one another: the mutual-aid ages join the special case the employees'
 * ages set, the flat-rate months are split before any amount uses them, and the screen totals read
 * the amounts already set. EarningsRelated and FlatRate produce each amount, together with an
 * optional formula text.
 */
#include "engine/EmployeePension.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/BasicPension.h"
#include "engine/Cohort.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

constexpr double kMillionths = 1e-6;
constexpr double kHundredThousandths = 1e-5;

// Month counts enter the formulas as whole months, rounded up after holding four decimals.
int WholeMonthsUp(double months) {
    return static_cast<int>(RoundUp(months));
}
int WholeMonthsDown(double months) {
    return static_cast<int>(Truncate(months));
}
bool AtLeast(double months, int n) {
    return HoldToFourDecimals(months) >= n;
}

// Returns the months of the first row whose upTo is at or above ageMonth, so the rows must run in
// ascending upTo. Past the last row it returns otherwise.
int StartValue(std::span<const MonthRequirement> table, int ageMonth, int otherwise) {
    for (const MonthRequirement& r : table) {
        if (ageMonth <= r.upTo) {
            return r.months;
        }
    }
    return otherwise;
}

// The four rates of an earnings-related amount: before and from 2003/4, current and earlier.
struct Rates {
    double pre, post, preOld, postOld;
};

// A table rate in millionths (current) or hundred-thousandths (earlier), with its from-2003
// counterpart divided by 1.3 and rounded to whole millionths.
Rates RatesOf(int newMillionths, int oldHundredThousandths) {
    // Example: 7125 millionths gives 0.007125 and, from 2003, round(7125 / 1.3) = 5481 millionths.
    // 7500 hundred-thousandths gives 0.075 and round(75000 / 1.3) = 57692 millionths; multiplying
    // by ten first turns the earlier rate into millionths.
    return {newMillionths * kMillionths,
            RoundHalfAwayFromZero(newMillionths / kTotalRemunerationDivisor) * kMillionths,
            oldHundredThousandths * kHundredThousandths,
            RoundHalfAwayFromZero(oldHundredThousandths * 10 / kTotalRemunerationDivisor) *
                kMillionths};
}

struct Averages {
    double pre, post, preOld, postOld;
};

struct Amount {
    double value = 0;
    std::string text;
};

std::string EarningsLine(double average, double rate, int months, double factor) {
    return FormatAmount(average) + "円×" + GeneralNumber(rate) + "×" + std::to_string(months) +
           "月×" + GeneralNumber(factor);
}

// An earnings-related amount with the previous-level guarantee: the larger of the current and
// the earlier computation.
Amount EarningsRelated(double monthsPre, double monthsPost, const Averages& avg, const Rates& rates,
                       int startClass, const PensionAmounts& a, FormulaTexts texts) {
    // Without any months the amount is zero and has no text.
    if (HoldToFourDecimals(monthsPre + monthsPost) <= 0) {
        return {};
    }
    // Each period's months are rounded up on their own. Each of the four products is rounded to
    // whole yen before the two sums are compared.
    const int pre = WholeMonthsUp(monthsPre);
    const int post = WholeMonthsUp(monthsPost);
    // startClass indexes both factor tables; the earlier computation scales the slide factor by
    // factorOldRatio.
    const double factorNew = a.factorNew[static_cast<size_t>(startClass)];
    const double factorOld = a.factorSlide[static_cast<size_t>(startClass)] * a.factorOldRatio;
    const double current = RoundHalfAwayFromZero(pre * (avg.pre * rates.pre) * factorNew) +
                           RoundHalfAwayFromZero(post * (avg.post * rates.post) * factorNew);
    const double earlier = RoundHalfAwayFromZero(pre * (avg.preOld * rates.preOld) * factorOld) +
                           RoundHalfAwayFromZero(post * (avg.postOld * rates.postOld) * factorOld);
    if (texts == FormulaTexts::Skipped) {
        return {current > earlier ? current : earlier, ""};
    }
    // A tie takes the earlier computation, with its previous-level guarantee heading when texts
    // are written.
    if (current > earlier) {
        return {current, EarningsLine(avg.pre, rates.pre, pre, factorNew) + "\r\n" +
                             EarningsLine(avg.post, rates.post, post, factorNew)};
    }
    return {earlier, "【従前額保証】\r\n" + EarningsLine(avg.preOld, rates.preOld, pre, factorOld) +
                         "\r\n" + EarningsLine(avg.postOld, rates.postOld, post, factorOld)};
}

std::string FlatLine(double multiplier, int months, const PensionAmounts& a) {
    return FormatAmount(a.teigakuUnit) + "円×" + GeneralNumber(multiplier) + "×" +
           std::to_string(months) + "月×" + GeneralNumber(a.SlideFactor());
}

Amount FlatRate(const PensionAmounts& a, int cohort, int months, FormulaTexts texts) {
    if (months <= 0) {
        return {};
    }
    // The cohort table gives the multiplier per thousand. The amount is rounded once, after the
    // slide factor is applied.
    const double multiplier = CohortValue(kTeigakuRate, cohort) / 1000.0;
    return {RoundHalfAwayFromZero(multiplier * a.teigakuUnit * months * a.SlideFactor()),
            texts == FormulaTexts::Written ? FlatLine(multiplier, months, a) : ""};
}

class PensionCalculation {
public:
    PensionCalculation(const PeriodTally& t, const Qualification& q, const PensionInput& in)
        : t_(t), q_(q), in_(in), a_(in.amounts->pension), k_(in.cohort) {
        r_.CurrentAge = in.currentAge;
        r_.RetirementAge = in.retirementAge;
        // An input marked noSupplement clears both 20-year supplement flags and the spouse age, so
        // Supplements and CoupleLink see no supplement.
        r_.SupplementKosei20 = q.Kosei20Years && !in.noSupplement;
        r_.SupplementKyosai20 = q.Kyosai20Years && !in.noSupplement;
        spouseKakyuAge_ = in.noSupplement ? 0 : in.spouseKakyuAge;
    }

    PensionResult Run() {
        // KoseiStartAges must come before KyosaiStartAges, which joins its special case to the one
        // set here. FlatMonths must come before SpecialBenefit, FromSixtyFive and Groups, which
        // use the split months. ScreenValues comes last because it totals every amount set before
        // it.
        KoseiStartAges();
        KyosaiStartAges();
        FlatMonths();
        SpecialBenefit();
        FromSixtyFive();
        Groups();
        Supplements();
        CoupleLink();
        ScreenValues();
        return r_;
    }

private:
    double KoseiMonths() const { return t_.KoseiMonths(); }
    double KyosaiMonths() const { return t_.KyosaiMonths(); }
    int Start(const CohortTable& table) const { return CohortValue(table, k_); }

    void KoseiStartAges() {
        // Below the minimum membership every employees' start age keeps its default.
        if (!AtLeast(KoseiMonths(), kMinimumMonthsForPension)) {
            return;
        }
        int flat;
        if (in_.male) {
            flat = Start(kStartFlatMen);
            // For a man, a long-term or disabled case replaces the flat-rate start with the
            // earnings-related start table.
            r_.SpecialCase = LongTermOrDisabled(KoseiMonths());
            if (r_.SpecialCase != SpecialCaseCode::None) {
                flat = Start(kStartHireiMen);
            }
        } else {
            flat = Start(kStartFlatWomen);
            // A woman with under 20 years, short of the middle-aged months and born by the
            // early-start cutoff starts at 60. The special case is then not tested, because it is
            // tested only for a start after 60.
            if (!AtLeast(KoseiMonths(), kTwentyYears) &&
                !AtLeast(t_.Chukorei, kChukoreiWomenMonths) &&
                in_.ageMonth <= kWomenEarlyStartLastBirth) {
                flat = 60;
            }
            if (flat > 60) {
                r_.SpecialCase = LongTermOrDisabled(KoseiMonths());
            }
            if (r_.SpecialCase != SpecialCaseCode::None) {
                flat = Start(kStartHireiWomenLate);
            }
        }
        // Mine months can only lower the start, and they add the miner case to whatever case is
        // already set.
        if (AtLeast(t_.Kind3Actual, kMineMonths)) {
            flat = std::min(flat, Start(kStartMine));
            r_.SpecialCase = WithMinerCase(r_.SpecialCase);
        }
        // No start is ever earlier than the current age.
        flat = std::max(flat, in_.currentAge);
        r_.KoseiFlatStart = flat;
        const bool partialBirth =
            in_.male ? in_.ageMonth >= kPartialMenFirst && in_.ageMonth <= kPartialMenLast
                     : in_.ageMonth >= kPartialWomenFirst && in_.ageMonth <= kPartialWomenLast;
        // The partial pension needs a birth in the range for the client's sex and a flat start
        // after 60. A special case leaves its start at 0 but still sets its end. Example: a hirei
        // start of 61, retirement at 63 and a flat start of 64 give a partial pension from 63 to
        // 63.
        if (partialBirth && flat > 60) {
            r_.KoseiPartialStart =
                r_.SpecialCase != SpecialCaseCode::None
                    ? 0
                    : std::max(Start(in_.male ? kStartHireiMen : kStartHireiWomen),
                               in_.retirementAge);
            r_.KoseiPartialEnd = flat - 1;
        }
        r_.KoseiFullStart = FullStart(flat);
    }

    // The special case of a scheme's months: a long-term member or a disabled person; the
    // disability is tested second, so it wins.
    int LongTermOrDisabled(double months) const {
        if (in_.disabled) {
            return SpecialCaseCode::Disabled;
        }
        return AtLeast(months, kLongTermMonths) ? SpecialCaseCode::LongTerm : SpecialCaseCode::None;
    }

    static bool IsMinerCase(int specialCase) {
        return specialCase == SpecialCaseCode::Miner ||
               specialCase == SpecialCaseCode::DisabledMiner ||
               specialCase == SpecialCaseCode::LongTermMiner;
    }

    // The miner case joins the case the months or the disability set.
    static int WithMinerCase(int current) {
        switch (current) {
            case SpecialCaseCode::Disabled:
                return SpecialCaseCode::DisabledMiner;
            case SpecialCaseCode::LongTerm:
                return SpecialCaseCode::LongTermMiner;
            default:
                return SpecialCaseCode::Miner;
        }
    }

    // A mutual-aid special case joins the one the employees' pension set: a miner stays a miner
    // and a disability wins over a long membership.
    static int WithKyosaiCase(int current, int kyosai) {
        if (kyosai == SpecialCaseCode::Disabled) {
            return IsMinerCase(current) ? SpecialCaseCode::DisabledMiner
                                        : SpecialCaseCode::Disabled;
        }
        if (kyosai == SpecialCaseCode::LongTerm && current == SpecialCaseCode::None) {
            return SpecialCaseCode::LongTerm;
        }
        if (kyosai == SpecialCaseCode::LongTerm && current == SpecialCaseCode::Miner) {
            return SpecialCaseCode::LongTermMiner;
        }
        return current;
    }

    int FullStart(int flat) const {
        // A flat start at kStartAgeNone or above means no full special benefit, so 0. Otherwise
        // the full start waits for both the retirement age and the current age. Example: flat 62,
        // retirement 63 and current age 60 give 63.
        return flat < kStartAgeNone ? std::max({flat, in_.retirementAge, in_.currentAge}) : 0;
    }

    void KyosaiStartAges() {
        if (!AtLeast(KyosaiMonths(), kMinimumMonthsForPension)) {
            return;
        }
        // The flat start defaults to 60. Twenty years move it by the early-start table, while
        // births from the late-start first birth use the late table instead, which gives
        // kStartAgeNone past its rows.
        int flat = 60;
        if (AtLeast(KyosaiMonths(), kTwentyYears)) {
            flat = StartValue(kKyosaiEarlyStart, in_.ageMonth, flat);
        }
        if (in_.ageMonth >= kKyosaiLateStartFirstBirth) {
            flat = StartValue(kKyosaiLateStart, in_.ageMonth, kStartAgeNone);
        }
        // The special case is tested only for a start after 60, and it uses the men's
        // earnings-related start table for either sex.
        const int special = flat > 60 ? LongTermOrDisabled(KyosaiMonths()) : SpecialCaseCode::None;
        if (special != SpecialCaseCode::None) {
            flat = Start(kStartHireiMen);
            r_.SpecialCase = WithKyosaiCase(r_.SpecialCase, special);
        }
        flat = std::max(flat, in_.currentAge);
        r_.KyosaiFlatStart = flat;
        // The men's birth range applies here for either sex. The start is 0 when either scheme has
        // set a special case.
        if (in_.ageMonth >= kPartialMenFirst && in_.ageMonth <= kPartialMenLast && flat > 60) {
            r_.KyosaiPartialStart = r_.SpecialCase != SpecialCaseCode::None
                                        ? 0
                                        : std::max(Start(kStartHireiMen), in_.retirementAge);
            r_.KyosaiPartialEnd = flat - 1;
        }
        r_.KyosaiFullStart = FullStart(flat);
    }

    // Flat-rate months of a scheme: whole months up to the cap, 240 for a 20-year condition met
    // with fewer months; none without months.
    int SchemeFlatMonths(double months, bool twentyYears) const {
        if (HoldToFourDecimals(months) <= 0) {
            return 0;
        }
        // Example: 230.5 months with the 20-year condition truncate to 230, below 240, so 240 is
        // returned without the cap. Without the condition, 230.5 rounds up to 231 and is then
        // capped by the cohort's limit.
        if (twentyYears && WholeMonthsDown(months) < kTwentyYears) {
            return kTwentyYears;
        }
        return std::min(WholeMonthsUp(months), CohortValue(kTeigakuCap, k_));
    }

    // The mutual-aid flat-rate months take what the cap leaves to them.
    void FlatMonths() {
        const int cap = CohortValue(kTeigakuCap, k_);
        koseiFlatMonths_ = SchemeFlatMonths(KoseiMonths(), q_.Kosei20Years);
        // Example: with a cap of 480, 300 employees' months and 200 mutual-aid months, mutual aid
        // gets 180. The floor of 0 applies when the employees' months alone exceed the cap.
        kyosaiFlatMonths_ = std::max(
            std::min(SchemeFlatMonths(KyosaiMonths(), q_.Kyosai20Years), cap - koseiFlatMonths_),
            0);
    }

    Averages Kosei(const PensionAverages& a) const {
        return {a.koPre, a.koPost, a.koPreOld, a.koPostOld};
    }
    Averages Kyosai(const PensionAverages& a) const {
        return {a.kyPre, a.kyPost, a.kyPreOld, a.kyPostOld};
    }
    Rates HireiRates() const {
        return RatesOf(CohortValue(kHireiRateNew, k_), CohortValue(kHireiRateOld, k_));
    }
    Rates ShokuikiRates(double months) const {
        return AtLeast(months, kTwentyYears)
                   ? RatesOf(CohortValue(kShokuikiRate20, k_), CohortValue(kShokuikiRateOld20, k_))
                   : RatesOf(CohortValue(kShokuikiRate, k_), CohortValue(kShokuikiRateOld, k_));
    }

    Amount KoseiEarnings(const PensionAverages& a) const {
        return EarningsRelated(t_.KoseiPre2003, t_.KoseiPost2003, Kosei(a), HireiRates(),
                               t_.KoseiStartClass, a_, in_.texts);
    }
    Amount KyosaiEarnings(const PensionAverages& a) const {
        return EarningsRelated(t_.KyosaiPre2003, t_.KyosaiPost2003, Kyosai(a), HireiRates(),
                               t_.KyosaiStartClass, a_, in_.texts);
    }
    Amount Occupational(const PensionAverages& a) const {
        return EarningsRelated(t_.KyosaiPre2003, t_.KyosaiPost2003, Kyosai(a),
                               ShokuikiRates(KyosaiMonths()), t_.KyosaiStartClass, a_, in_.texts);
    }
    Amount Flat(int months) const { return FlatRate(a_, k_, months, in_.texts); }

    static void Set(double& value, std::string& text, const Amount& a) {
        value = a.value;
        text = a.text;
    }

    void SpecialBenefit() {
        if (r_.KoseiPartialStart > 0) {
            // The partial and the full amounts both use the before-65 averages. Partial amounts
            // are set only when there is a partial start; full amounts are set whenever a flat
            // start exists.
            Set(r_.KoseiPartial, r_.KoseiPartialText, KoseiEarnings(in_.before65));
        }
        if (r_.KoseiFlatStart < kStartAgeNone) {
            Set(r_.KoseiHirei, r_.KoseiHireiText, KoseiEarnings(in_.before65));
            Set(r_.KoseiTeigaku, r_.KoseiTeigakuText, Flat(koseiFlatMonths_));
        }
        if (r_.KyosaiPartialStart > 0) {
            Set(r_.KyosaiPartial, r_.KyosaiPartialText, KyosaiEarnings(in_.before65));
            Set(r_.ShokuikiPartial, r_.ShokuikiPartialText, Occupational(in_.before65));
        }
        if (r_.KyosaiFlatStart < kStartAgeNone) {
            Set(r_.KyosaiHirei, r_.KyosaiHireiText, KyosaiEarnings(in_.before65));
            Set(r_.KyosaiTeigaku, r_.KyosaiTeigakuText, Flat(kyosaiFlatMonths_));
            Set(r_.Shokuiki, r_.ShokuikiText, Occupational(in_.before65));
        }
    }

    // The flat-rate part less its basic-pension equivalent; below 10 yen nothing.
    Amount Keika(int flatMonths, int basicMonths) const {
        const Amount flat = Flat(flatMonths);
        if (flat.value == 0) {
            return {};
        }
        // The equivalent is the full basic amount pro rata to basicMonths over enrollableMonths.
        // Example: 780000 yen × 240 / 480 = 390000.
        const double equivalent = RoundHalfAwayFromZero(in_.fullBasicAmount * basicMonths /
                                                        static_cast<double>(in_.enrollableMonths));
        const double difference = flat.value - equivalent;
        const double value = difference < kKeikaMinimum ? 0 : difference;
        if (in_.texts == FormulaTexts::Skipped) {
            return {value, ""};
        }
        return {value, "(" + flat.text + ")\r\n－(" + FormatAmount(in_.fullBasicAmount) + "円×" +
                           std::to_string(basicMonths) + "月÷" +
                           std::to_string(in_.enrollableMonths) + "月)"};
    }

    void FromSixtyFive() {
        // From 65 the same formulas take the from-65 averages, and these amounts are set whatever
        // the start ages.
        Set(r_.KoseiOldAge, r_.KoseiOldAgeText, KoseiEarnings(in_.from65));
        Set(r_.KyosaiOldAge, r_.KyosaiOldAgeText, KyosaiEarnings(in_.from65));
        Set(r_.Shokuiki65, r_.Shokuiki65Text, Occupational(in_.from65));
        // The employees' basic months are truncated and capped at the enrollable months; the
        // mutual-aid months are rounded and take at most what is left. Example: 480 enrollable,
        // 300.7 employees' and 199.6 mutual-aid months give 300, then min(180, 200) = 180.
        const int koseiBasicMonths = std::min(WholeMonthsDown(t_.Nat2Kosei), in_.enrollableMonths);
        Set(r_.KoseiKeika, r_.KoseiKeikaText, Keika(koseiFlatMonths_, koseiBasicMonths));
        const int kyosaiBasicMonths =
            std::min(in_.enrollableMonths - koseiBasicMonths,
                     static_cast<int>(RoundHalfAwayFromZero(t_.Nat2Kyosai)));
        Set(r_.KyosaiKeika, r_.KyosaiKeikaText, Keika(kyosaiFlatMonths_, kyosaiBasicMonths));
    }

    void Groups() {
        // Like the mutual-aid months, the groups leave out what the pre-1961 rule took out.
        const double months[3] = {
            t_.KyosaiNational + t_.KyosaiLocal - t_.KyosaiNationalPre1961 - t_.KyosaiLocalPre1961,
            t_.KyosaiPrivate - t_.KyosaiPrivatePre1961, t_.KyosaiAgri - t_.KyosaiAgriPre1961};
        const double post[3] = {t_.KyosaiNationalPost2003 + t_.KyosaiLocalPost2003,
                                t_.KyosaiPrivatePost2003, t_.KyosaiAgriPost2003};
        // The groups share the mutual-aid flat-rate months, in group order.
        int flatLeft = kyosaiFlatMonths_;
        for (size_t g = 0; g < r_.GroupAmounts.size(); ++g) {
            if (HoldToFourDecimals(months[g] + post[g]) <= 0) {
                continue;
            }
            const double all = months[g] + post[g];
            // Earlier groups take the shared months first. Example: 300 mutual-aid flat months and
            // groups of 200 and 150 months give 200, then 100.
            const int flat = std::min(SchemeFlatMonths(all, q_.Kyosai20Years), flatLeft);
            flatLeft -= flat;
            GroupAmount& amount = r_.GroupAmounts[g];
            // The groups' amounts carry no texts.
            const FormulaTexts none = FormulaTexts::Skipped;
            amount.Teigaku = FlatRate(a_, k_, flat, none).value;
            // The groups use the mutual-aid before-65 averages and the scheme's start class; the
            // occupational rate depends on the group's own months.
            amount.Hirei = EarningsRelated(months[g], post[g], Kyosai(in_.before65), HireiRates(),
                                           t_.KyosaiStartClass, a_, none)
                               .value;
            amount.Shokuiki = EarningsRelated(months[g], post[g], Kyosai(in_.before65),
                                              ShokuikiRates(all), t_.KyosaiStartClass, a_, none)
                                  .value;
        }
    }

    // The client's age when the spouse reaches the age the spouse's own pension starts.
    int AgeWhenSpouseStarts() const {
        return AgeAtMonth(MonthReachingAge(in_.family.spouseAgeMonth, spouseKakyuAge_),
                          in_.ageMonth);
    }

    void Supplement(double& value, std::string& text, int age) const {
        const SupplementAtAge s = KakyuAt(in_.family, age);
        value = s.amount;
        text = s.text;
    }

    void Supplements() {
        // The mutual-aid supplement applies only when the employees' one does not, so no more than
        // one scheme pays it.
        const bool koseiOnly = r_.SupplementKosei20;
        const bool kyosaiOnly = r_.SupplementKyosai20 && !r_.SupplementKosei20;
        const auto beforeSpouse = [this](int age) {
            // A spouse age of 0 removes the spouse limit.
            return spouseKakyuAge_ == 0 || age < AgeWhenSpouseStarts();
        };
        // From the full start, the supplement is paid only when the spouse starts their own
        // pension after that age.
        if (koseiOnly && r_.KoseiFullStart > 0 && beforeSpouse(r_.KoseiFullStart)) {
            Supplement(r_.KoseiKakyu, r_.KoseiKakyuText, r_.KoseiFullStart);
        }
        if (kyosaiOnly && r_.KyosaiFullStart > 0 && beforeSpouse(r_.KyosaiFullStart)) {
            Supplement(r_.KyosaiKakyu, r_.KyosaiKakyuText, r_.KyosaiFullStart);
        }
        // Example: retirement at 67 with a current age of 63 reckons the supplement at 67;
        // retirement at 67 with a current age of 68 reckons it at 65.
        const int at65 =
            in_.retirementAge > 65 && in_.retirementAge > in_.currentAge ? in_.retirementAge : 65;
        // The from-65 supplement is skipped when the spouse starts their own pension when the
        // client is 65 or younger.
        const bool spouseAfter65 = spouseKakyuAge_ == 0 || AgeWhenSpouseStarts() > 65;
        if (koseiOnly && spouseAfter65) {
            Supplement(r_.KoseiKakyu65, r_.KoseiKakyu65Text, at65);
        }
        if (kyosaiOnly && spouseAfter65) {
            Supplement(r_.KyosaiKakyu65, r_.KyosaiKakyu65Text, at65);
        }
    }

    void CoupleLink() {
        const SupplementInput& family = in_.family;
        if (family.married && (r_.SupplementKosei20 || r_.SupplementKyosai20)) {
            const int spouseCohort = CohortOf(family.spouseAgeMonth);
            // The spouse's transfer addition is the slid A supplement rate times the per-thousand
            // rate of the spouse's cohort, rounded to 100 yen.
            r_.SpouseFurikae =
                RoundTo100Yen(Slid(family.rates.KakyuA, a_) * FurikaeRateOf(spouseCohort) / 1000.0);
            // Reckoned from the employees' start ages alone: the full special benefit, else the
            // flat-rate start (65 for a client without employees' months).
            const int clientAge = r_.KoseiFullStart > 0 ? r_.KoseiFullStart : r_.KoseiFlatStart;
            r_.SpouseFurikaeAge = std::max(
                AgeAtMonth(MonthReachingAge(in_.ageMonth, clientAge), family.spouseAgeMonth), 65);
        }
        // These copies are made in every case; without a supplement the transfer age keeps
        // whatever value PensionResult starts with.
        r_.FURIAGE = r_.SpouseFurikaeAge;
        r_.BUBUN_AGE = r_.KoseiPartialStart;
        r_.TOKU_AGE = r_.KoseiFullStart;
        // A partial start, when there is one, counts before the full start.
        const auto own = [](int partial, int full) { return partial > 0 ? partial : full; };
        // The employees' pension gives the supplement age when it qualifies and mutual aid either
        // does not qualify, has no full start, or starts no earlier. Otherwise a qualifying mutual
        // aid gives it, and with neither KAKYUAGE is left unchanged.
        const bool koseiFirst =
            q_.Kosei20Years && (!q_.Kyosai20Years || r_.KyosaiFullStart == 0 ||
                                (r_.KoseiFullStart > 0 && r_.KoseiFullStart <= r_.KyosaiFullStart));
        if (koseiFirst) {
            r_.KAKYUAGE = own(r_.KoseiPartialStart, r_.KoseiFullStart);
        } else if (q_.Kyosai20Years) {
            r_.KAKYUAGE = own(r_.KyosaiPartialStart, r_.KyosaiFullStart);
        }
    }

    void ScreenValues() {
        // Each scheme's partial amount is rounded to 100 yen before the sum; the occupational
        // partial counts with mutual aid.
        const double koseiPartial = RoundTo100Yen(r_.KoseiPartial);
        const double kyosaiPartial = RoundTo100Yen(r_.KyosaiPartial + r_.ShokuikiPartial);
        r_.PartialTotal = koseiPartial + kyosaiPartial;
        r_.SpecialTotal =
            RoundTo100Yen(r_.KoseiTeigaku + r_.KoseiHirei + r_.KoseiKakyu) +
            RoundTo100Yen(r_.KyosaiTeigaku + r_.KyosaiHirei + r_.KyosaiKakyu + r_.Shokuiki);
        // The first start is the earliest nonzero partial or full start, capped at kStartAgeNone;
        // when there is none it is kStartAgeNone.
        const int first = LowestNonZero(
            {r_.KoseiPartialStart, r_.KyosaiPartialStart, r_.KoseiFullStart, r_.KyosaiFullStart});
        r_.FirstStartAge = first == 0 ? kStartAgeNone : std::min(first, kStartAgeNone);
        if (in_.texts == FormulaTexts::Written) {
            ScreenTexts(koseiPartial, kyosaiPartial);
        }
    }

    void ScreenTexts(double koseiPartial, double kyosaiPartial) {
        r_.PartialText = FormatAmount(koseiPartial, 12) + "円[厚生]\r\n" +
                         FormatAmount(kyosaiPartial, 12) + "円[共済]";
        // The monthly figure is truncated from the yearly total.
        r_.PartialMonthlyText = "（月額 " + FormatAmount(Truncate(r_.PartialTotal / 12)) + "円）";
        const bool kyosaiPartialRange = r_.KyosaiPartialStart > 0;
        // The period shown follows mutual aid when it has a partial start, and the employees'
        // pension otherwise.
        const int partialStart = kyosaiPartialRange ? r_.KyosaiPartialStart : r_.KoseiPartialStart;
        const int partialEnd = kyosaiPartialRange ? r_.KyosaiPartialEnd : r_.KoseiPartialEnd;
        r_.PartialPeriodText =
            std::to_string(partialStart) + "歳から" + std::to_string(partialEnd) + "歳まで";
        const int fullStart = LowestNonZero({r_.KoseiFullStart, r_.KyosaiFullStart});
        r_.SpecialPeriodText = std::to_string(fullStart) + "歳から64歳まで";
    }

    // Zero means no start; the result is 0 when every age is 0.
    static int LowestNonZero(std::initializer_list<int> ages) {
        int lowest = 0;
        for (int age : ages) {
            if (age > 0 && (lowest == 0 || age < lowest)) {
                lowest = age;
            }
        }
        return lowest;
    }

    const PeriodTally& t_;
    const Qualification& q_;
    const PensionInput& in_;
    const PensionAmounts& a_;
    const int k_;
    int spouseKakyuAge_ = 0;
    int koseiFlatMonths_ = 0;
    int kyosaiFlatMonths_ = 0;
    PensionResult r_;
};

}  // namespace

// Converts the record's eight averages to doubles, the employees' four first and then the
// mutual-aid four, in this initializer order.
PensionAverages PensionAverages::Of(const T_JNJR96_REC& a) {
    return {static_cast<double>(a.KO_HYO),     static_cast<double>(a.KO_HYO_SOU),
            static_cast<double>(a.KO_HYO_OLD), static_cast<double>(a.KO_HYO_SOU_OLD),
            static_cast<double>(a.KY_HYO),     static_cast<double>(a.KY_HYO_SOU),
            static_cast<double>(a.KY_HYO_OLD), static_cast<double>(a.KY_HYO_SOU_OLD)};
}

PensionResult ComputePensions(const PeriodTally& t, const Qualification& q,
                              const PensionInput& in) {
    return PensionCalculation(t, q, in).Run();
}

PensionPanels PanelsOf(const PensionResult& p) {
    // A start of 0 counts as absent, the same as one after 64.
    const auto above64 = [](int start) { return start == 0 || start > 64; };
    const bool retiredBy64 = p.RetirementAge <= 64;
    // The first panel shows when some partial start is at 64 or below, and the second when some
    // flat start is; both panels also need retirement by 64.
    return {!(above64(p.KoseiPartialStart) && above64(p.KyosaiPartialStart)) && retiredBy64,
            !(p.KoseiFlatStart > 64 && p.KyosaiFlatStart > 64) && retiredBy64};
}

}  // namespace vernoa
