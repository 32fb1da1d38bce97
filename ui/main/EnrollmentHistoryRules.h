#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/CaseRecord.h"

namespace vernoa {

// What the enrollment history page shows and does, over the case's lists.

// --- The grid ---
inline constexpr int kHistoryColumns = 6;

// One row of the grid: a period entry that is not a gap entry, in list order.
struct HistoryRow {
    int periodIndex = 0;  // in the case's period list
    std::array<std::string, kHistoryColumns> cells;
};

std::vector<HistoryRow> HistoryRows(const T_CASE_REC& rec);
// The grid row showing the period, or -1.
int RowOfPeriod(const std::vector<HistoryRow>& rows, int periodIndex);
// The name of the payment class for the scheme; empty without a class list and for the class
// "9" of spouse-derived entries.
std::string PaymentClassName(int scheme, const std::string& bikou);

// --- The chart: 1.5 pixels a month from the age-20 month to the month before age 60 ---
inline constexpr int kChartMonths = 480;
inline constexpr int kChartWidth = kChartMonths * 15 / 10;
// The today mark stands this far right of the chart's own origin.
inline constexpr int kTodayMarkOffset = 10;

struct ChartBar {
    int left = 0;
    int right = 0;  // the first pixel after the bar
    int scheme = 0;
};

// The bars of the grid rows that reach into the chart, each in its scheme's colour.
std::vector<ChartBar> ChartBars(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows);
// The left edge of the today mark: 0 before the age-20 month, right of the chart from 481 months
// after it.
int TodayMarkX(int todayMonth, int age20Month);
// The grid row of the period drawn at x, or -1 when none is.
int RowAtChartX(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows, int x);
// The chart's hint at x: the scheme name of the period drawn there, else "未入力".
std::string ChartHintAt(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows, int x);

// The colour of a scheme's bars, a name of the sixteen-colour palette ("maroon"); empty for a
// gap entry, which is not drawn.
const char* SchemeColourName(int scheme);

// The legend: a caption and its colour, the schemes in code order and last the gap entries.
struct LegendEntry {
    std::string caption;
    std::string colour;
};
std::vector<LegendEntry> LegendEntries();

// --- Deleting ---
// The employees' (4, 5, 11, 16, 17) or mutual-aid (6 to 9) averages, computed from the periods of
// the scheme's family, no longer hold once a period of the family changes: the whole-career ones
// go back to 0, and the until-today ones too when the period began before today's month.
void ResetFamilyAverages(T_JNJR96_REC& averages, int scheme, bool untilTodayToo);

// Deletes the period with the remunerations keyed inside it; resets its family's averages and,
// for a national or local mutual-aid period ending just before age 60, the retirement timing.
void DeleteHistoryPeriod(T_CASE_REC& rec, int periodIndex, int todayMonth);
// Deletes every period and remuneration; the averages, model wages, yearly bonuses and the
// retirement timing go back to nothing.
void DeleteAllHistory(T_CASE_REC& rec);

// --- The enrollment dialog's result ---
// What registering a period in the enrollment dialog changed: the period list (the gap entries
// rebuilt), the remunerations, the retirement timing, and the period registered.
struct PeriodEdit {
    std::vector<T_JNJR03_REC> periods;
    std::vector<T_JNJR32_REC> remunerations;
    int retirementTiming = 0;  // KYOSAI_TEINEN_FlG
    T_JNJR03_REC registered;
};

// Takes a registration into the case: the lists and the timing, and the averages of the family of
// the registered period and, when one was modified, of the family of the period it replaced.
// Returns the period index of the registered period.
int ApplyPeriodEdit(T_CASE_REC& rec, const PeriodEdit& edit,
                    const std::optional<T_JNJR03_REC>& replaced, int todayMonth);

}  // namespace vernoa
