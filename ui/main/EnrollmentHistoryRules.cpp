/*
 * Turns the case's period list into what the history page shows, and applies the page's deletes
 * and edits to the case. Grid rows skip gap entries but keep each period's index in the full list;
 * the chart and hit-testing functions go back through that index to the period itself. The chart
 * scale is 1.5 pixels a month from the age-20 month, computed as *15/10 one way and *10/15 back.
 * Deleting and editing change the lists and zero the remuneration averages of the affected scheme
 * family, because those averages are derived from the family's periods.
 */
#include "ui/main/EnrollmentHistoryRules.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Era.h"
#include "core/SchemeCodes.h"
#include "engine/RemunerationAverages.h"
#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {

namespace {

constexpr int kYearlyBonusNone = 0;  // "支給なし"

int SchemeOf(const T_JNJR03_REC& p) {
    return CodeNumber(p.TYPE);
}

std::string AgeText(int month, int ageMonth) {
    return std::to_string(AgeAtMonth(month, ageMonth));
}

// The cells follow the grid's column order, and the ages are counted against the case's age month.
HistoryRow RowOf(const T_JNJR03_REC& p, int index, int ageMonth) {
    const int scheme = SchemeOf(p);
    return {index,
            {EraYearMonthText(p.sYMD), AgeText(p.sYMD, ageMonth), EraYearMonthText(p.eYMD),
             AgeText(p.eYMD, ageMonth), std::string(SchemeName(scheme)),
             PaymentClassName(scheme, p.BIKOU)}};
}

// The month drawn at x, counted from the age-20 month.
int MonthAtX(int x, int age20Month) {
    // The inverse of the chart's 15/10 scale, with truncation: x = 15 gives 10 months after the
    // age-20 month, and x = 1 gives 0.
    return age20Month + x * 10 / 15;
}

// Picks the employees' or the mutual-aid fields by the flag and zeroes the four whole-career
// figures.
void ResetWholeCareer(T_JNJR96_REC& a, bool kosei) {
    (kosei ? a.KO_HYO : a.KY_HYO) = 0;
    (kosei ? a.KO_HYO_OLD : a.KY_HYO_OLD) = 0;
    (kosei ? a.KO_HYO_SOU : a.KY_HYO_SOU) = 0;
    (kosei ? a.KO_HYO_SOU_OLD : a.KY_HYO_SOU_OLD) = 0;
}

// The same choice of fields as ResetWholeCareer, zeroing the four until-today figures.
void ResetUntilToday(T_JNJR96_REC& a, bool kosei) {
    (kosei ? a.KO_HON_HYO : a.KY_HON_HYO) = 0;
    (kosei ? a.KO_HON_HYO_OLD : a.KY_HON_HYO_OLD) = 0;
    (kosei ? a.KO_HON_HYO_SOU : a.KY_HON_HYO_SOU) = 0;
    (kosei ? a.KO_HON_HYO_SOU_OLD : a.KY_HON_HYO_SOU_OLD) = 0;
}

bool EndsJustBeforeSixty(const T_JNJR03_REC& p, int age60Month) {
    // True only when the period's last month is the month just before the age-60 month.
    return p.eYMD == age60Month - 1;
}

bool AsksRetirementTiming(int scheme) {
    return scheme == Scheme::KyosaiNational || scheme == Scheme::KyosaiLocal;
}

}  // namespace

std::string PaymentClassName(int scheme, const std::string& bikou) {
    const auto classes = PaymentClasses(scheme);
    const int position = CodeNumber(bikou);
    // The code is a 1-based position in the scheme's class list, so 1 picks the first class; zero,
    // negative or past-the-end positions give an empty name.
    if (position < 1 || position > static_cast<int>(classes.size())) {
        return {};
    }
    return std::string(classes[static_cast<size_t>(position - 1)]);
}

std::vector<HistoryRow> HistoryRows(const T_CASE_REC& rec) {
    std::vector<HistoryRow> rows;
    const std::vector<T_JNJR03_REC>& periods = rec.Periods();
    for (size_t i = 0; i < periods.size(); ++i) {
        // Gap entries are left out, so a row's position and its periodIndex differ once a gap
        // entry comes before it.
        if (periods[i].TYPE != kGapType) {
            rows.push_back(RowOf(periods[i], static_cast<int>(i), rec.Derived().ageMonth));
        }
    }
    return rows;
}

int RowOfPeriod(const std::vector<HistoryRow>& rows, int periodIndex) {
    const auto at = std::find_if(rows.begin(), rows.end(), [periodIndex](const HistoryRow& r) {
        return r.periodIndex == periodIndex;
    });
    // Returns the first matching row; a gap entry or an unknown index gives -1.
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

std::vector<ChartBar> ChartBars(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows) {
    const int age20 = rec.Derived().age20Month;
    const int age60 = rec.Derived().age60Month;
    std::vector<ChartBar> bars;
    for (const HistoryRow& row : rows) {
        const T_JNJR03_REC& p = rec.Periods()[static_cast<size_t>(row.periodIndex)];
        const int scheme = SchemeOf(p);
        // A bar needs a positive scheme and must overlap the span from the age-20 month to the
        // month before age 60, with its ends clipped to that span. With age20 at 1000, age60 at
        // 1480 and a period from 990 to 1011, left is 0 and right is (1011 - 1000 + 1) * 15 / 10 =
        // 18, one past the last pixel.
        if (scheme > 0 && p.eYMD >= age20 && p.sYMD < age60) {
            bars.push_back({(std::max(p.sYMD, age20) - age20) * 15 / 10,
                            (std::min(p.eYMD, age60 - 1) - age20 + 1) * 15 / 10, scheme});
        }
    }
    return bars;
}

int TodayMarkX(int todayMonth, int age20Month) {
    const int months = todayMonth - age20Month;
    // Before the age-20 month the mark sits at 0; past 480 months it moves beyond the chart's
    // right end by a second offset.
    if (months < 0) {
        return 0;
    }
    if (months > kChartMonths) {
        return kChartWidth + 2 * kTodayMarkOffset;
    }
    // For example, 100 months gives 150 + 10 = 160.
    return months * 15 / 10 + kTodayMarkOffset;
}

int RowAtChartX(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows, int x) {
    if (x < 0 || x >= kChartWidth) {
        return -1;
    }
    const int month = MonthAtX(x, rec.Derived().age20Month);
    for (size_t r = 0; r < rows.size(); ++r) {
        const T_JNJR03_REC& p = rec.Periods()[static_cast<size_t>(rows[r].periodIndex)];
        // The first row whose start and end months, both inclusive, contain the month wins.
        if (p.sYMD <= month && month <= p.eYMD) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

std::string ChartHintAt(const T_CASE_REC& rec, const std::vector<HistoryRow>& rows, int x) {
    const int row = RowAtChartX(rec, rows, x);
    // cells[4] is the scheme-name column.
    return row < 0 ? texts::kNoPeriodHint : rows[static_cast<size_t>(row)].cells[4];
}

const char* SchemeColourName(int scheme) {
    static constexpr const char* kColours[] = {
        "",     "maroon", "red",  "fuchsia", "blue",  "navy",   "green",  "olive",  "lime",
        "teal", "gray",   "aqua", "yellow",  "black", "yellow", "silver", "purple", "aqua",
    };
    // Index 0, and any code outside 1 to 17, give an empty name.
    return scheme >= 1 && scheme <= 17 ? kColours[scheme] : "";
}

std::vector<LegendEntry> LegendEntries() {
    std::vector<LegendEntry> entries;
    for (int scheme = Scheme::Nat1; scheme <= Scheme::MarinerVoluntary; ++scheme) {
        entries.push_back({std::string(SchemeName(scheme)), SchemeColourName(scheme)});
    }
    // The gap entries come last, in white.
    entries.push_back({texts::kGapLegend, "white"});
    return entries;
}

void ResetFamilyAverages(T_JNJR96_REC& averages, int scheme, bool untilTodayToo) {
    for (RemunerationMode mode : {RemunerationMode::Kosei, RemunerationMode::Kyosai}) {
        // Each family the scheme belongs to is reset; a scheme in neither family leaves the
        // averages as they are.
        if (!InMode(scheme, mode)) {
            continue;
        }
        const bool kosei = mode == RemunerationMode::Kosei;
        ResetWholeCareer(averages, kosei);
        if (untilTodayToo) {
            ResetUntilToday(averages, kosei);
        }
    }
}

void DeleteHistoryPeriod(T_CASE_REC& rec, int periodIndex, int todayMonth) {
    // The period is copied because DeletePeriod later removes it from the list; at throws for an
    // invalid index.
    const T_JNJR03_REC period = rec.Periods().at(static_cast<size_t>(periodIndex));
    const int scheme = SchemeOf(period);
    std::vector<T_JNJR32_REC> remunerations = rec.Remunerations();
    // Remunerations whose month falls inside the period, both ends included, are removed.
    std::erase_if(remunerations, [&period](const T_JNJR32_REC& r) {
        return period.sYMD <= r.YMD && r.YMD <= period.eYMD;
    });
    rec.SetRemunerations(std::move(remunerations));
    // The until-today averages are reset only when the period began before today's month.
    ResetFamilyAverages(rec.averages, scheme, period.sYMD < todayMonth);
    if (EndsJustBeforeSixty(period, rec.Derived().age60Month) && AsksRetirementTiming(scheme)) {
        rec.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::NotAsked;
    }
    // Removed last, after the copy's fields have been used.
    rec.DeletePeriod(static_cast<size_t>(periodIndex));
}

void DeleteAllHistory(T_CASE_REC& rec) {
    rec.DeleteAllPeriods();
    rec.DeleteAllRemunerations();
    for (bool kosei : {true, false}) {
        ResetWholeCareer(rec.averages, kosei);
        ResetUntilToday(rec.averages, kosei);
    }
    // The model wages and yearly bonus months are reset as well, which deleting a single period
    // leaves alone.
    rec.averages.KO_MODEL = 0;
    rec.averages.KY_MODEL = 0;
    rec.averages.KO_SYOUYO_TUKI = kYearlyBonusNone;
    rec.averages.KY_SYOUYO_TUKI = kYearlyBonusNone;
    rec.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::NotAsked;
}

int ApplyPeriodEdit(T_CASE_REC& rec, const PeriodEdit& edit,
                    const std::optional<T_JNJR03_REC>& replaced, int todayMonth) {
    // The dialog's lists replace the case's whole lists, gap entries included.
    rec.SetPeriods(edit.periods);
    rec.SetRemunerations(edit.remunerations);
    rec.contact.KYOSAI_TEINEN_FlG = edit.retirementTiming;
    ResetFamilyAverages(rec.averages, SchemeOf(edit.registered), edit.registered.sYMD < todayMonth);
    if (replaced) {
        // When a modified period moved to another scheme, both families are reset; a new period
        // resets only the registered one's family.
        ResetFamilyAverages(rec.averages, SchemeOf(*replaced), replaced->sYMD < todayMonth);
    }
    rec.MarkModified();
    const std::vector<T_JNJR03_REC>& periods = rec.Periods();
    // The registered period is found by its end month among non-gap entries, and the first match
    // wins; -1 makes the page keep its row position.
    const auto at = std::find_if(periods.begin(), periods.end(), [&edit](const T_JNJR03_REC& p) {
        return p.TYPE != kGapType && p.eYMD == edit.registered.eYMD;
    });
    return at == periods.end() ? -1 : static_cast<int>(at - periods.begin());
}

}  // namespace vernoa
