/*
 * Simulates voluntary enrollment up to the end age for a client short of the full basic pension.
 * IncreaseBaseOf gathers fixed figures from a computed case, including the voluntary window from
 * VoluntaryMonthsOf, which applies three successive limits. The text and hint helpers read that
 * base. SimulateIncrease turns the entered months K and F into premiums paid, a new yearly pension
 * and a catch-up age, and GraphOf scales those into pixel positions. Callers build the base once,
 * then call SimulateIncrease for each entry, and call GraphOf only for a result that catches up;
 * no call keeps state between calls.
 */
#include "engine/BasicPensionIncrease.h"

#include <algorithm>
#include <ranges>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/BackPayment.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

// The whole window in months, one for each month between the two ages; it is the third limit in
// VoluntaryMonthsOf.
constexpr int kVoluntaryMonthsMost = (kVoluntaryEndAge - kVoluntaryFirstAge) * 12;
constexpr int kGraphYears = kGraphLastAge - kGraphFirstAge;
// 15 years at 20 pixels, so 300 pixels from the vertical axis to the age-80 end.
constexpr int kGraphWidth = kGraphYears * kGraphYearPixels;
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kWithoutFuka = " (付加年金を含まない)";

// Searches from the back, so the result is the end month of the last non-gap entry in list order,
// not the largest end month as LastEnteredMonth in the benefit engine takes; an empty list or one
// of only gaps gives 0.
int LastMonthOfLastPeriod(const std::vector<T_JNJR03_REC>& periods) {
    const auto backwards = std::views::reverse(periods);
    const auto last =
        std::ranges::find_if(backwards, [](const T_JNJR03_REC& p) { return p.TYPE != kGapType; });
    return last == backwards.end() ? 0 : last->eYMD;
}

// Months after 60 that a mutual-aid member retiring at fiscal year end still works; any other
// member gets 0.
int YearEndMonthsOf(const CaseView& rec) {
    return rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd
               ? KyosaiYearEndMonths(rec.Derived().age60Month)
               : 0;
}

// "単価円×n月 = 金額円"
std::string TimesText(double unit, int months, double amount) {
    return FormatAmount(unit) + "円×" + std::to_string(months) + "月 = " + FormatAmount(amount) +
           "円";
}

// "[内訳]" with two captioned amounts in "%12.0n円".
std::string Breakdown(const char* first, double a, const char* second, double b) {
    return std::string("[内訳]") + kLineBreak + first + FormatAmount(a, 12) + "円" + kLineBreak +
           second + FormatAmount(b, 12) + "円";
}

std::string FirstLine(const std::string& text) {
    // Without a line break, find gives npos and substr returns the whole text.
    return text.substr(0, text.find(kLineBreak));
}

// The additional-pension line of the basic pension's formula text, without its "＋".
std::string FukaLine(const std::string& kisoText) {
    const std::string plus = std::string(kLineBreak) + "＋";
    const size_t at = kisoText.find(plus);
    if (at == std::string::npos) {
        return {};
    }
    const size_t from = at + plus.size();
    // When no line break follows, npos minus from is huge and substr stops at the end, so the rest
    // of the text is returned.
    return kisoText.substr(from, kisoText.find(kLineBreak, from) - from);
}

}  // namespace

VoluntaryMonths VoluntaryMonthsOf(int ageMonth, int currentMonth, int lastMonth,
                                  int yearEndMonths) {
    const int age65Month = MonthReachingAge(ageMonth, kVoluntaryEndAge);
    // First limit: every month from now up to the month before reaching the end age.
    VoluntaryMonths v{age65Month - currentMonth, currentMonth};
    // Second limit: only months after the last entered period count. For example, with age65Month
    // 1000, currentMonth 940 and lastMonth 950, {60, 940} becomes {49, 951}.
    if (age65Month - 1 - lastMonth < v.VoluntaryRemaining) {
        v = {age65Month - 1 - lastMonth, lastMonth + 1};
    }
    // Third limit: the window less the year-end months still worked, starting that many months
    // after reaching the first age.
    if (kVoluntaryMonthsMost - yearEndMonths < v.VoluntaryRemaining) {
        v = {kVoluntaryMonthsMost - yearEndMonths,
             MonthReachingAge(ageMonth, kVoluntaryFirstAge) + yearEndMonths};
    }
    // A client already past the end age gets a negative count here, clamped to 0.
    v.VoluntaryRemaining = std::max(v.VoluntaryRemaining, 0);
    return v;
}

IncreaseBase IncreaseBaseOf(const CaseView& rec, const BenefitResults& results, const Date& today) {
    const BasicResult& basic = results.basic;
    const PensionAmounts& amounts = results.amounts->pension;
    IncreaseBase b;
    b.BasicPension = basic.BasicPension;
    b.FukaAmount = basic.FukaAmount;
    b.FullAmount = basic.FullAmount;
    b.FullBase = amounts.basicFullBase;
    b.SlideFactor = amounts.SlideFactor();
    b.EnrollableMonths = basic.EnrollableMonths;
    b.ShortMonths = basic.ShortMonths;
    b.CurrentMonths = basic.KisoMonths;
    // The tally may hold a fraction; only whole months earn the additional pension.
    b.FukaMonths = static_cast<int>(Truncate(results.check.tally.FukaMonths));
    b.KisoText = basic.KisoText;
    b.FukaPerMonth = amounts.fukaPerMonth;
    // The premium of the last entry of BackPaymentYears, so that list must not be empty.
    b.Premium = static_cast<double>(BackPaymentYears().back().premium);
    b.AgeMonth = rec.Derived().ageMonth;
    b.voluntary = VoluntaryMonthsOf(b.AgeMonth, MonthNumberOfDate(today),
                                    LastMonthOfLastPeriod(rec.Periods()), YearEndMonthsOf(rec));
    return b;
}

std::string RemainingText(const IncreaseBase& b) {
    // Age in months at the start month. For example, 725 months gives "60歳 5ヶ月".
    const int age = b.voluntary.VoluntaryStartMonth - b.AgeMonth;
    return std::to_string(age / 12) + "歳 " + std::to_string(age % 12) + "ヶ月" + "～ " +
           std::to_string(kVoluntaryEndAge) + "歳までの " +
           std::to_string(b.voluntary.VoluntaryRemaining) + "ヶ月です。";
}

int MaxVoluntaryMonths(const IncreaseBase& b) {
    return std::min(b.voluntary.VoluntaryRemaining, b.ShortMonths);
}

bool FullAmountOutOfReach(const IncreaseBase& b) {
    return b.voluntary.VoluntaryRemaining < b.ShortMonths;
}

std::string FullAmountHint(const IncreaseBase& b) {
    return FormatAmount(b.FullBase) + "円×" + GeneralNumber(b.SlideFactor) + kWithoutFuka;
}

std::string CurrentAmountHint(const IncreaseBase& b) {
    return FirstLine(b.KisoText) + kWithoutFuka;
}

double ShownFukaAmount(const IncreaseBase& b) {
    // The current additional pension counts only when additional months exist, keeping
    // IncreaseHint's split consistent with FukaAmountHint.
    return b.FukaMonths > 0 ? b.FukaAmount : 0;
}

std::string FukaAmountHint(const IncreaseBase& b) {
    return b.FukaMonths > 0 ? FukaLine(b.KisoText) : std::string();
}

IncreaseResult SimulateIncrease(const IncreaseBase& b, int kanyuMonths, int fukaMonths) {
    IncreaseResult r;
    // Entries of 0 or below return the default result, with empty texts and CatchesUp false.
    if (kanyuMonths <= 0) {
        return r;
    }
    r.Premiums = kanyuMonths * b.Premium;
    r.PremiumText = TimesText(b.Premium, kanyuMonths, r.Premiums);
    r.PremiumHint = "保険料は、" + FormatAmount(b.Premium) + "円として概算";
    if (fukaMonths > 0) {
        r.FukaPremiums = static_cast<double>(fukaMonths) * kFukaPremium;
        r.FukaPremiumText = TimesText(kFukaPremium, fukaMonths, r.FukaPremiums);
    }
    r.Paid = r.Premiums + r.FukaPremiums;
    r.PaidHint = Breakdown("保険料　　", r.Premiums, "付加保険料", r.FukaPremiums);

    // CurrentMonths carries the weighted exempt months, so Months can be fractional; it is capped
    // at EnrollableMonths.
    r.Months = kanyuMonths + b.CurrentMonths;
    r.FullReached = r.Months >= b.EnrollableMonths;
    if (r.FullReached) {
        r.Months = b.EnrollableMonths;
    }
    // EnrollableMonths must be above 0. For example, 780000 × 400 ÷ 480 gives 650000 before
    // rounding.
    r.NewBasic = RoundTo100Yen(b.FullAmount * r.Months / b.EnrollableMonths);
    r.NewBasicText = FormatAmount(b.FullAmount) + "円×" + UpToTwoDecimals(r.Months) + "月÷" +
                     std::to_string(b.EnrollableMonths) + "月 = " + FormatAmount(r.NewBasic) + "円";
    // A negative F adds nothing, matching the skipped additional premium above.
    r.NewFukaMonths = std::max(fukaMonths, 0) + b.FukaMonths;
    if (r.NewFukaMonths > 0) {
        r.NewFuka = r.NewFukaMonths * b.FukaPerMonth;
        r.NewFukaText = TimesText(b.FukaPerMonth, r.NewFukaMonths, r.NewFuka);
    }

    r.Yearly = r.NewBasic + r.NewFuka;
    r.YearlyHint = Breakdown("基礎年金", r.NewBasic, "付加年金", r.NewFuka);
    // Measured against BasicPension, which already includes the current additional pension.
    r.Increase = r.Yearly - b.BasicPension;
    // The basic share subtracts the current pension less its additional part, and the additional
    // share subtracts the shown additional amount, so the two parts add up to Increase.
    r.IncreaseHint = Breakdown("基礎年金", r.NewBasic - (b.BasicPension - b.FukaAmount), "付加年金",
                               r.NewFuka - ShownFukaAmount(b));
    r.CatchesUp = r.Increase > 0;
    if (r.CatchesUp) {
        // Whole years of the increase needed to repay the premiums. For example, Paid 200000 and
        // Increase 30000 give 6.67, truncated to 6.
        r.CatchUpYears = static_cast<int>(Truncate(r.Paid / r.Increase));
        r.CatchUpAge = kVoluntaryEndAge + r.CatchUpYears;
        r.CatchUpText = "任意加入すると、" + std::to_string(r.CatchUpAge) + " 歳で追いつく";
    }
    return r;
}

IncreaseGraph GraphOf(const IncreaseBase& b, const IncreaseResult& r) {
    IncreaseGraph g;
    // Without a basic pension today the new one sets the scale, so that nothing divides by 0.
    const double yearly = b.BasicPension > 0 ? b.BasicPension : r.Yearly;
    // Scales so that 15 years of the yearly figure rise 80 pixels. For example, 600000 yen gives
    // 112500 yen a pixel and a CurrentRise of 80.
    g.YenPerPixel = yearly * kGraphYears / kGraphCurrentRise;
    g.CurrentRise = b.BasicPension * kGraphYears / g.YenPerPixel;
    g.PaidDepth = r.Paid / g.YenPerPixel;
    // 15 years of the new pension minus the premiums already paid, on the same scale.
    g.IncreasedRise = (kGraphYears * r.Yearly - r.Paid) / g.YenPerPixel;
    g.MarkerX = kGraphYearPixels * r.CatchUpYears;
    // Height of the current-pension line at the marker. For example, 6 years gives MarkerX 120 and
    // 120 × 80 ÷ 300 = 32.
    g.MarkerRise = static_cast<int>(Truncate(g.MarkerX * g.CurrentRise / kGraphWidth));
    g.MarkerText = std::to_string(r.CatchUpAge);
    g.PaidText = FormatAmount(r.Paid) + "円";
    g.CurrentText = "年額 " + FormatAmount(b.BasicPension) + "円";
    g.IncreasedText = "年額 " + FormatAmount(r.Yearly) + "円";
    g.DifferenceText = "差額 " + FormatAmount(r.Increase) + "円";
    return g;
}

}  // namespace vernoa
