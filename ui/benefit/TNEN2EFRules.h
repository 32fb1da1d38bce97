#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "engine/CaseCalculation.h"

namespace vernoa {

// What the detail dialog shows of an age: the scheduled series, the early-or-deferred one, or
// both side by side (a click on the graph under early or deferred receipt).
enum class DetailMode { None = 0, Scheduled = 1, Chosen = 2, Both = 3 };
enum class DetailUnit { Annual = 0, Monthly = 1 };

// The lines of a panel, in the order shown.
enum class DetailLine {
    Kiso,
    Kosei,
    Kyosai,
    Stop,
    PensionTotal,
    KoyoBenefit,
    Salary,
    Bonus,
    SalaryTotal,
    IncomeTotal,
    IncomeCumulative
};
inline constexpr int kDetailLines = 11;

// A click on a row of the receipt page's grid: the series that grid shows, the scheduled one
// under scheduled receipt.
DetailMode GridMode(const CaseResults& r);
// A click on the graph: 1 when the scheduled series has a row for the age, plus 2 when the
// early-or-deferred series has one; None for an age neither has.
DetailMode GraphMode(const CaseResults& r, int age);

// "受給額明細      平成23年（2011年）": the year in which the client reaches the age.
std::string DetailTitle(const Date& birth, int age);
std::string UnitLabel(DetailUnit unit);
// An annual amount in the unit: divided by 1 or 12, to the yen with halves to even.
double InUnit(double annual, DetailUnit unit);

// One panel: a copy of an age's row with its heading. On the start age of early or deferred
// receipt the row's totals already hold the months received, (13 - month) / 12 of the year.
struct DetailPanelSource {
    T_ZEVIVE_REC row;
    std::string heading;
    bool firstYear = false;
};
// What one opening of the dialog shows; the rows are copies, so that the screen may compute
// again while the dialog is open.
struct DetailRequest {
    int age = 0;
    std::string title;
    bool receiptPage = false;  // the stop, benefit, salary and bonus labels are disabled
    std::vector<DetailPanelSource> panels;  // two in mode 3, the early or deferred one first
};

// Opened from the receipt page in a mode; nothing when a series the mode needs has no row for
// the age.
std::optional<DetailRequest> ReceiptPageDetail(const CaseResults& r, const Date& birth,
                                               DetailMode mode, int age);
// Opened from another page: the row of the series on display, without heading.
std::optional<DetailRequest> ShownSeriesDetail(const CaseResults& r, const Date& birth, int age);

// A panel's amounts in the unit, with the hints of its fields.
struct DetailPanelView {
    std::array<double, kDetailLines> amounts{};
    std::array<std::string, kDetailLines> hints;
};
DetailPanelView PanelView(const DetailPanelSource& source, DetailUnit unit);

// The panel marked "↑ 有利": of two, the one with the larger running total; none when they are
// equal or there is one panel.
std::optional<size_t> FavouredPanel(const DetailRequest& request);

}  // namespace vernoa
