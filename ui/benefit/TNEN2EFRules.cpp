/*
 * Builds what the benefit detail dialog shows for one age from a case's computed results. It
 * decides which series a click opens: the scheduled one, the early-or-deferred one, or both. It
 * copies the matching rows into a DetailRequest with a dated title, and turns each copied row into
 * per-line amounts and hints in annual or monthly units. The early-or-deferred series counts only
 * when it exists and was simulated, and every function reaches it through Chosen. FavouredPanel
 * then compares the two copied rows' running totals to decide which panel gets the mark.
 */
#include "ui/benefit/TNEN2EFRules.h"

#include <algorithm>

#include "core/Era.h"
#include "core/Rounding.h"
#include "ui/benefit/TNEN2EFTexts.h"
#include "ui/benefit/TNEN2FRules.h"
#include "ui/benefit/TNEN2FTexts.h"

namespace vernoa {

namespace dt = texts::detail;
namespace bt = texts::benefit;

namespace {

constexpr double kMonthsPerYear = 12;

// Turns a line into an index into kDetailLines-sized arrays, so the enumerators' order must stay
// the order of those arrays.
size_t Line(DetailLine line) {
    return static_cast<size_t>(line);
}

std::string ReceiptCaption(Receipt choice) {
    switch (choice) {
        case Receipt::Early:
            return bt::kEarly;
        case Receipt::Deferred:
            return bt::kDeferred;
        case Receipt::Scheduled:
            // Scheduled breaks out to the shared return, so a value outside the three cases also
            // gets the scheduled caption.
            break;
    }
    return bt::kScheduled;
}

const ReceiptSimulation* Chosen(const CaseResults& r) {
    // An early-or-deferred result that was not simulated is treated exactly like an absent one by
    // every caller.
    return r.earlyDeferred && r.earlyDeferred->simulated ? &*r.earlyDeferred : nullptr;
}

std::optional<DetailPanelSource> ScheduledPanel(const CaseResults& r, int age) {
    const T_ZEVIVE_REC* row = r.scheduled.At(age);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The scheduled panel never has firstYear set, so the months-total handling in PanelView
    // applies only to the chosen panel.
    return DetailPanelSource{*row, bt::kScheduled, false};
}

std::optional<DetailPanelSource> ChosenPanel(const CaseResults& r, int age) {
    const ReceiptSimulation* chosen = Chosen(r);
    const T_ZEVIVE_REC* row = chosen != nullptr ? chosen->series.At(age) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    // The heading follows the requested choice, while firstYear compares the age with the age the
    // simulation used.
    return DetailPanelSource{*row, ReceiptCaption(chosen->requested.choice),
                             age == chosen->used.age};
}

}  // namespace

DetailMode GridMode(const CaseResults& r) {
    return Chosen(r) != nullptr ? DetailMode::Chosen : DetailMode::Scheduled;
}

DetailMode GraphMode(const CaseResults& r, int age) {
    const ReceiptSimulation* chosen = Chosen(r);
    // Sums bits into the enum's values: a scheduled row alone gives 1 (Scheduled), a chosen row
    // alone gives 2 (Chosen), both give 3 (Both), and neither gives 0 (None); the cast relies on
    // those enumerator values.
    const int mode = (r.scheduled.At(age) != nullptr ? 1 : 0) +
                     (chosen != nullptr && chosen->series.At(age) != nullptr ? 2 : 0);
    return static_cast<DetailMode>(mode);
}

std::string DetailTitle(const Date& birth, int age) {
    const int year = birth.year + age;
    // Clamps the day so the date stays valid: a 29 February birth reaching the age in a non-leap
    // year becomes the 28th before the era lookup.
    const Date reached{year, birth.month, std::min(birth.day, DaysInMonth(year, birth.month))};
    return std::string(dt::kTitlePrefix) + std::string(EraOfDate(reached).name) +
           std::to_string(EraYear(reached)) + dt::kYearOpen + std::to_string(year) + dt::kYearClose;
}

std::string UnitLabel(DetailUnit unit) {
    return unit == DetailUnit::Monthly ? dt::kUnitMonthly : dt::kUnitAnnual;
}

double InUnit(double annual, DetailUnit unit) {
    // Example: 1,000,000 a year in the monthly unit is 83,333.33, which rounds to 83,333; a half,
    // such as 6 / 12 = 0.5, rounds to the even 0.
    return RoundHalfEven(unit == DetailUnit::Monthly ? annual / kMonthsPerYear : annual);
}

std::optional<DetailRequest> ReceiptPageDetail(const CaseResults& r, const Date& birth,
                                               DetailMode mode, int age) {
    DetailRequest request{age, DetailTitle(birth, age), true, {}};
    const std::optional<DetailPanelSource> chosen = ChosenPanel(r, age);
    const std::optional<DetailPanelSource> scheduled = ScheduledPanel(r, age);
    const bool wantsChosen = mode == DetailMode::Chosen || mode == DetailMode::Both;
    const bool wantsScheduled = mode == DetailMode::Scheduled || mode == DetailMode::Both;
    // Any panel the mode needs but lacks cancels the whole request, so the dialog never opens with
    // only part of a Both view.
    if (mode == DetailMode::None || (wantsChosen && !chosen) || (wantsScheduled && !scheduled)) {
        return std::nullopt;
    }
    if (wantsChosen) {
        // The chosen panel goes in first, so in Both mode index 0 from FavouredPanel means the
        // early-or-deferred row.
        request.panels.push_back(*chosen);
    }
    if (wantsScheduled) {
        request.panels.push_back(*scheduled);
    }
    return request;
}

std::optional<DetailRequest> ShownSeriesDetail(const CaseResults& r, const Date& birth, int age) {
    const T_ZEVIVE_REC* row = r.ShownSeries().At(age);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The receiptPage flag is false here, and the single panel has no heading.
    return DetailRequest{age, DetailTitle(birth, age), false, {DetailPanelSource{*row, {}, false}}};
}

// On the start age of early or deferred receipt the row's pension total is the sum of the months
// received; the monthly unit shows the pension of a month instead, the year's three pensions
// over twelve.
DetailPanelView PanelView(const DetailPanelSource& source, DetailUnit unit) {
    const T_ZEVIVE_REC& row = source.row;
    // This order must match DetailLine, since amounts are indexed by those enumerators.
    const std::array<double, kDetailLines> annual = {
        row.Kiso,         row.Kosei,       row.Kyosai,          row.Stop,
        row.PensionTotal, row.KoyoBenefit, row.Salary,          row.Bonus,
        row.SalaryTotal,  row.IncomeTotal, row.IncomeCumulative};
    DetailPanelView view;
    for (size_t i = 0; i < annual.size(); ++i) {
        view.amounts[i] = InUnit(annual[i], unit);
    }
    view.hints[Line(DetailLine::Kiso)] = HintText(row.KisoDetail);
    view.hints[Line(DetailLine::Kosei)] = HintText(row.KoseiDetail);
    view.hints[Line(DetailLine::Kyosai)] = HintText(row.KyosaiDetail);
    // Example: on the start age in the monthly unit, with Kiso 600,000, Kosei 1,200,000 and Kyosai
    // 0, the total shows 1,800,000 / 12 = 150,000 instead of the partial months' sum over twelve.
    // In the annual unit the months sum is kept, and the hint explains it.
    if (source.firstYear && unit == DetailUnit::Monthly) {
        view.amounts[Line(DetailLine::PensionTotal)] =
            InUnit(row.Kiso + row.Kosei + row.Kyosai, unit);
    } else if (source.firstYear) {
        view.hints[Line(DetailLine::PensionTotal)] = dt::kMonthsTotalHint;
    }
    return view;
}

std::optional<size_t> FavouredPanel(const DetailRequest& request) {
    if (request.panels.size() != 2) {
        return std::nullopt;
    }
    const double first = request.panels[0].row.IncomeCumulative;
    const double second = request.panels[1].row.IncomeCumulative;
    // Uses exact equality, so only identical running totals suppress the mark.
    if (first == second) {
        return std::nullopt;
    }
    return first > second ? 0 : 1;
}

}  // namespace vernoa
