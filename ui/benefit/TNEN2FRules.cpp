/*
 * Stateless helpers behind the benefit screen. They map pages to captions and print-item enabling,
 * scale the cumulative graph, and find where an early or deferred receipt's running total crosses
 * scheduled receipt. They also restore and store the receipt choice, confirm settings on closing,
 * and turn computed results into the amounts panels and period grids. Each one reads records or
 * results and returns values, or writes only the settings row passed to it. ConfirmChoices depends
 * on SameChoices comparing exactly the fields it copies, so the two lists must change together.
 */
#include "ui/benefit/TNEN2FRules.h"

#include <algorithm>

#include "core/Rounding.h"
#include "engine/SimulationRequest.h"
#include "ui/benefit/TNEN2FTexts.h"

namespace vernoa {

namespace bt = texts::benefit;

namespace {

// The last age CrossingOf scans; when no crossing is found by then, the message reads "85"
// followed by kFromAge.
constexpr int kLastAge = 85;
// Both spin limits for scheduled receipt, and the age whose year gives From65Panel its total.
constexpr int kScheduledAge = 65;
constexpr int kMonthsAYear = 12;
constexpr double kMillion = 1000000;
// The number of axis lines; it must equal the size 5 of ScaleLabels' array.
constexpr int kScaleLines = 5;
// The default wage while working.
constexpr int kDefaultWage = 150000;
// Employees' and mutual-aid months of a client whose page shows a wage at 60.
constexpr double kNoMonths = 0;

// A year the series lacks counts as zero, so a series that starts later compares as having
// received nothing yet.
double CumulativeAt(const BenefitSeries& s, int age) {
    const T_ZEVIVE_REC* row = s.At(age);
    return row != nullptr ? row->IncomeCumulative : 0;
}

std::string Months(double months) {
    return FormatAmount(Truncate(months));
}

}  // namespace

// Amounts shares the fallback return, so the amounts caption is also what any value outside the
// four pages gets.
std::string PageCaption(BenefitPage page) {
    switch (page) {
        case BenefitPage::Income:
            return bt::kIncomeCaption;
        case BenefitPage::Receipt:
            return bt::kReceiptCaption;
        case BenefitPage::InService:
            return bt::kInServiceCaption;
        case BenefitPage::Amounts:
            break;
    }
    return bt::kAmountsCaption;
}

bool PrintItemEnabled(BenefitPage page, PrintItem item) {
    // Rows: pages 0 to 3; columns: the items in PrintItem's order.
    static constexpr bool kTable[4][7] = {
        {true, true, true, true, true, true, true},
        {true, false, true, true, false, false, false},
        {true, false, true, true, true, false, false},
        {true, false, false, false, false, false, false},
    };
    // The enum values index the table directly, so page must be 0 to 3 and item 0 to 6; a new page
    // or item needs a new row or column.
    return kTable[static_cast<int>(page)][static_cast<int>(item)];
}

double ScaleTop(GraphScale scale) {
    static constexpr double kTops[] = {100000000, 50000000, 20000000, 10000000};
    // The order of the tops follows GraphScale's values, from 100,000,000 down to 10,000,000.
    return kTops[static_cast<int>(scale)];
}

std::array<int, 5> ScaleLabels(GraphScale scale) {
    // Example: Yen20M gives 20,000,000 / 1,000,000 / 5 = 4, so the labels are 4, 8, 12, 16, 20.
    const int step = static_cast<int>(ScaleTop(scale) / kMillion / kScaleLines);
    std::array<int, 5> labels{};
    for (int i = 0; i < kScaleLines; ++i) {
        labels[i] = step * (i + 1);
    }
    return labels;
}

int GraphHeight(double cumulative, GraphScale scale, int areaHeight) {
    // The height is first rounded down to whole tens. Example: a height of 237 with 10,000,000 yen
    // at Yen50M gives 230 × 10,000,000 / 50,000,000 = 46. Totals above the top give heights above
    // the area.
    const int tens = areaHeight / 10 * 10;
    return static_cast<int>(Truncate(tens * cumulative / ScaleTop(scale)));
}

CrossingMessage CrossingOf(const BenefitSeries& scheduled, const BenefitSeries& chosen,
                           Receipt choice) {
    // Scheduled receipt, or a chosen series with no years, gives an empty message.
    if (choice == Receipt::Scheduled || chosen.Empty()) {
        return {};
    }
    // Early receipt looks for its total falling below scheduled receipt's; deferred receipt looks
    // for its total exceeding it.
    const bool early = choice == Receipt::Early;
    CrossingMessage m{std::to_string(kLastAge) + bt::kFromAge, bt::kCompared1, bt::kCompared2,
                      early ? bt::kFallsBelow : bt::kExceeds};
    // The first qualifying age wins. Example: deferred receipt whose total first exceeds scheduled
    // receipt's at 82 gives "82" plus kAtAge.
    for (int age = chosen.FirstAge(); age <= kLastAge; ++age) {
        const double own = CumulativeAt(chosen, age);
        const double other = CumulativeAt(scheduled, age);
        if (early ? own < other : own > other) {
            m.age = std::to_string(age) + bt::kAtAge;
            break;
        }
    }
    return m;
}

AgeLimits StartAgeLimits(const ReceiptAvailability& a, Receipt choice) {
    switch (choice) {
        case Receipt::Early:
            return {a.earlyFirstAge, a.earlyLastAge};
        case Receipt::Deferred:
            return {a.deferredFirstAge, a.deferredLastAge};
        case Receipt::Scheduled:
            break;
    }
    return {kScheduledAge, kScheduledAge};
}

ReceiptRequest RestoredReceipt(const T_JNJR980_REC& confirmed, const ReceiptAvailability& a) {
    ReceiptRequest req;
    // With no stored receipt, the default request is returned.
    const std::optional<ReceiptRequest> stored = SimulationRequestOf(confirmed).receipt;
    if (!stored) {
        return req;
    }
    // A stored early or deferred choice that is no longer offered falls back to the whole default
    // request, not only its age.
    const bool available = stored->choice == Receipt::Scheduled ||
                           (stored->choice == Receipt::Early && a.early) ||
                           (stored->choice == Receipt::Deferred && a.deferred);
    if (!available) {
        return req;
    }
    req = *stored;
    const AgeLimits limits = StartAgeLimits(a, req.choice);
    // An age on either side of the range moves to the highest age. Example: deferred limits 66 to
    // 75 turn both 80 and 64 into 75.
    if (req.age < limits.lowest || req.age > limits.highest) {
        req.age = limits.highest;
    }
    return req;
}

void StoreReceipt(T_JNJR980_REC& settings, const ReceiptRequest& req, bool methodOffered) {
    settings.SIMTYPE = static_cast<int>(req.choice);
    settings.SIMAGE = req.age;
    settings.SIMAGETSUKI = req.month;
    // When the method is not offered, KuriHouhou stores 0 whatever req.method holds.
    settings.KuriHouhou = methodOffered ? static_cast<int>(req.method) : 0;
}

bool SameChoices(const T_JNJR980_REC& a, const T_JNJR980_REC& b) {
    const auto choices = [](const T_JNJR980_REC& s) {
        // These fourteen fields are the ones compared. Deducing std::array from them requires that
        // they all share one type.
        return std::array{s.SIMTYPE,   s.SIMAGE,      s.SIMAGETSUKI, s.KuriHouhou, s.SyurouKbn,
                          s.ChinBef60, s.KoyoKeitai,  s.FromAge,     s.FromMonth,  s.ToAge,
                          s.ToMonth,   s.ZaiSyubetsu, s.ChinAft60,   s.Syoyo};
    };
    return choices(a) == choices(b);
}

bool ConfirmChoices(T_CASE_REC& rec, const T_JNJR980_REC& settings) {
    // Unchanged choices leave the case untouched and not marked modified.
    if (SameChoices(rec.settings, settings)) {
        return false;
    }
    T_JNJR980_REC& s = rec.settings;
    s.SIMTYPE = settings.SIMTYPE;
    s.SIMAGE = settings.SIMAGE;
    s.SIMAGETSUKI = settings.SIMAGETSUKI;
    s.KuriHouhou = settings.KuriHouhou;
    s.SyurouKbn = settings.SyurouKbn;
    s.ChinBef60 = settings.ChinBef60;
    s.KoyoKeitai = settings.KoyoKeitai;
    s.FromAge = settings.FromAge;
    s.FromMonth = settings.FromMonth;
    s.ToAge = settings.ToAge;
    s.ToMonth = settings.ToMonth;
    s.ZaiSyubetsu = settings.ZaiSyubetsu;
    s.ChinAft60 = settings.ChinAft60;
    s.Syoyo = settings.Syoyo;
    // Marking the case modified is what makes AsksToSave ask on ending.
    rec.MarkModified();
    return true;
}

bool AsksToSave(BenefitCloseResult result, const T_CASE_REC& rec) {
    return result == BenefitCloseResult::EndProgram && !rec.person.NAME.empty() && rec.IsModified();
}

std::string SaveQuestion(const std::string& name) {
    // The name is followed directly by kNotSaved; CRLF puts kSaveBeforeEnd on the second line.
    return name + bt::kNotSaved + "\r\n" + bt::kSaveBeforeEnd;
}

std::string InServiceEntryRefusal(const T_CASE_REC& rec, const WorkingRates& rates,
                                  const Date& today) {
    // The case is computed on a copy with work after 60 forced. Texts, the monthly table and
    // averages are skipped, since only the in-service refusal is read. With no in-service result,
    // the answer is empty.
    T_CASE_REC working = rec;
    working.settings.SyurouKbn = static_cast<int>(WorkAfter60::Works);
    CaseParts parts;
    parts.texts = false;
    parts.monthlyTable = false;
    parts.averages = false;
    const CaseResults c = ComputeCase(working, rates, today, parts);
    return c.inService ? c.inService->refusal : std::string();
}

bool WageAt60Enabled(const PeriodTally& t) {
    // The four employees' and mutual-aid month tallies, pre- and post-2003, must sum to more than
    // zero.
    return t.KoseiPre2003 + t.KoseiPost2003 + t.KyosaiPre2003 + t.KyosaiPost2003 > kNoMonths;
}

int WageShown(int storedWage, int wageAt60, bool wageAt60Enabled) {
    // Example: a stored 150,000 with the panel enabled and a wage at 60 of 120,000 shows 120,000.
    // A wage at 60 of 160,000, or a stored 180,000, shows the stored wage.
    if (storedWage == kDefaultWage && wageAt60Enabled && wageAt60 < kDefaultWage) {
        return wageAt60;
    }
    return storedWage;
}

std::string WorkingPeriodCheck(int fromAge, int fromMonth, int toAge, int toMonth) {
    // Only equal ages are checked: 63 years month 4 to 63 years month 4 is refused, while 63/4 to
    // 64/1 passes.
    if (toAge == fromAge && toMonth <= fromMonth) {
        return bt::kToMonthBeforeFrom;
    }
    return {};
}

std::string MonthlyText(double total) {
    // The yearly total divided by 12: 1,200,000 gives "100,000" between kMonthlyBefore and
    // kMonthlyAfter.
    return bt::kMonthlyBefore + FormatAmount(Truncate(total / kMonthsAYear)) + bt::kMonthlyAfter;
}

AmountPanel PartialPanel(const BenefitResults& r) {
    const PensionResult& p = r.pension;
    AmountPanel panel;
    // Shokuiki lines carry only a mutual-aid amount: kosei 0, no kosei hint and hasKosei false.
    panel.lines = {
        {bt::kHirei, p.KoseiPartial, p.KyosaiPartial, p.KoseiPartialText, p.KyosaiPartialText},
        {bt::kShokuiki, 0, p.ShokuikiPartial, {}, p.ShokuikiPartialText, false, true},
    };
    panel.total = p.PartialTotal;
    panel.totalHint = p.PartialText;
    panel.enabled = PanelsOf(p).PartialPanelEnabled;
    // A disabled panel shows kNoMonthly and no period text.
    panel.monthlyText = panel.enabled ? p.PartialMonthlyText : bt::kNoMonthly;
    panel.periodText = panel.enabled ? p.PartialPeriodText : std::string();
    return panel;
}

AmountPanel SpecialPanel(const BenefitResults& r) {
    const PensionResult& p = r.pension;
    AmountPanel panel;
    panel.lines = {
        {bt::kTeigaku, p.KoseiTeigaku, p.KyosaiTeigaku, p.KoseiTeigakuText, p.KyosaiTeigakuText},
        {bt::kHirei, p.KoseiHirei, p.KyosaiHirei, p.KoseiHireiText, p.KyosaiHireiText},
        {bt::kKakyu, p.KoseiKakyu, p.KyosaiKakyu, p.KoseiKakyuText, p.KyosaiKakyuText},
        {bt::kShokuiki, 0, p.Shokuiki, {}, p.ShokuikiText, false, true},
    };
    panel.total = p.SpecialTotal;
    panel.enabled = PanelsOf(p).SpecialPanelEnabled;
    // Unlike the partial panel, the monthly text here is derived from the total instead of taken
    // from the result.
    panel.monthlyText = panel.enabled ? MonthlyText(p.SpecialTotal) : bt::kNoMonthly;
    panel.periodText = panel.enabled ? p.SpecialPeriodText : std::string();
    return panel;
}

AmountPanel From65Panel(const BenefitResults& r, const BenefitSeries& scheduled) {
    const PensionResult& p = r.pension;
    AmountPanel panel;
    panel.lines = {
        {bt::kBasic, r.basic.BasicPension, 0, r.basic.KisoText, {}, true, false},
        {bt::kOldAge, p.KoseiOldAge, p.KyosaiOldAge, p.KoseiOldAgeText, p.KyosaiOldAgeText},
        {bt::kKeika, p.KoseiKeika, p.KyosaiKeika, p.KoseiKeikaText, p.KyosaiKeikaText},
        {bt::kKakyu, p.KoseiKakyu65, p.KyosaiKakyu65, p.KoseiKakyu65Text, p.KyosaiKakyu65Text},
        {bt::kShokuiki, 0, p.Shokuiki65, {}, p.Shokuiki65Text, false, true},
    };
    const T_ZEVIVE_REC* row = scheduled.At(std::max(kScheduledAge, scheduled.FirstAge()));
    // This total comes from the scheduled series rather than PensionResult, and enabled keeps its
    // default true. A missing year gives 0.
    panel.total = row != nullptr ? row->PensionTotal : 0;
    panel.monthlyText = MonthlyText(panel.total);
    return panel;
}

std::vector<PeriodCell> NationalPeriods(const PeriodTally& t) {
    // Second-category months join the employees' and mutual-aid portions into one cell.
    return {
        {bt::kNat1, Months(t.Nat1Paid)},
        {bt::kNat2, Months(t.Nat2Kosei + t.Nat2Kyosai)},
        {bt::kNat3, Months(t.Nat3)},
        {bt::kVoluntary, Months(t.Voluntary)},
        {bt::kExemptFull, Months(t.ExemptFullPre2009)},
        {bt::kExemptHalf, Months(t.ExemptHalfPre2009)},
        {bt::kKara, Months(t.Kara)},
        {bt::kUnpaid, Months(t.Unpaid)},
    };
}

std::vector<PeriodCell> KoseiPeriods(const PeriodTally& t, const PensionAverages& a) {
    return {
        {bt::kKoseiMonths, Months(t.KoseiPre2003 + t.KoseiPost2003)},
        {bt::kChukorei, Months(t.Chukorei)},
        {bt::kKind3, Months(t.Kind3Actual)},
        {bt::kAverage, FormatAmount(a.koPre)},
        {bt::kOldAverage, FormatAmount(a.koPreOld)},
    };
}

std::vector<PeriodCell> KyosaiPeriods(const PeriodTally& t, const PensionAverages& a) {
    return {
        {bt::kKyosaiMonths, Months(t.KyosaiPre2003 + t.KyosaiPost2003)},
        {bt::kNational, Months(t.KyosaiNational)},
        {bt::kLocal, Months(t.KyosaiLocal)},
        {bt::kPrivate, Months(t.KyosaiPrivate)},
        {bt::kAgri, Months(t.KyosaiAgri)},
        {bt::kAverage, FormatAmount(a.kyPre)},
        {bt::kOldAverage, FormatAmount(a.kyPreOld)},
    };
}

std::string HintText(const std::string& formula) {
    std::string text;
    text.reserve(formula.size());
    for (size_t i = 0; i < formula.size(); ++i) {
        // Only a CR directly followed by LF is dropped, so "a\r\nb" becomes "a\nb"; a lone CR
        // stays.
        if (formula[i] == '\r' && i + 1 < formula.size() && formula[i + 1] == '\n') {
            continue;
        }
        text += formula[i];
    }
    return text;
}

}  // namespace vernoa
