#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "core/WorkingRates.h"
#include "engine/CaseCalculation.h"

namespace vernoa {

// The pages of the benefit screen in page-control order; the index is what keys and menus test.
enum class BenefitPage { Income = 0, Receipt = 1, InService = 2, Amounts = 3 };

// What the main window does when the benefit screen closes.
enum class BenefitCloseResult { EndProgram = -1, BackToPage = 0, FirstPage = 1 };

std::string PageCaption(BenefitPage page);

// The print items whose enabling follows the page on show; the others are always enabled.
enum class PrintItem {
    CheckSheet,
    IncomeTable,
    BenefitTable,
    PlanScheduled,
    PlanReceipt,
    PlanInService,
    PlanAuto
};
bool PrintItemEnabled(BenefitPage page, PrintItem item);

// The top of the cumulative graph's vertical axis, by the choice "縦軸（総額）の上限".
enum class GraphScale { Yen100M = 0, Yen50M = 1, Yen20M = 2, Yen10M = 3 };
double ScaleTop(GraphScale scale);
// The five axis labels in millions, from the lowest line to the top.
std::array<int, 5> ScaleLabels(GraphScale scale);
// The height of a cumulative total in an area of the given height, truncated; the area's height
// counts in whole tens.
int GraphHeight(double cumulative, GraphScale scale, int areaHeight);

// The message under the graph: where the chosen receipt's running total crosses the scheduled
// one ("72歳時", or "85歳以後" when it never does), then the comparison. Empty for scheduled
// receipt.
struct CrossingMessage {
    std::string age;
    std::string line1, line2, line3;
};
CrossingMessage CrossingOf(const BenefitSeries& scheduled, const BenefitSeries& chosen,
                           Receipt choice);

// The spin limits of the receipt page for a choice.
struct AgeLimits {
    int lowest = 65;
    int highest = 65;
};
AgeLimits StartAgeLimits(const ReceiptAvailability& a, Receipt choice);
// The receipt choice as confirmed, restored on entering the receipt page: scheduled receipt when
// the confirmed one is no longer available, a start age outside the spin's range moved to its
// highest age.
ReceiptRequest RestoredReceipt(const T_JNJR980_REC& confirmed, const ReceiptAvailability& a);
// Writes a receipt choice into the settings row (SIMTYPE, SIMAGE, SIMAGETSUKI, KuriHouhou).
void StoreReceipt(T_JNJR980_REC& settings, const ReceiptRequest& req, bool methodOffered);

// The settings the screen confirms on closing: the receipt choice and the in-service inputs.
bool SameChoices(const T_JNJR980_REC& a, const T_JNJR980_REC& b);
// Leaving the screen: the settings become the confirmed ones; true when they differ from what
// the case held, which marks the case changed.
bool ConfirmChoices(T_CASE_REC& rec, const T_JNJR980_REC& settings);

// The question before the case work ends: asked only for a named case with unsaved changes.
bool AsksToSave(BenefitCloseResult result, const T_CASE_REC& rec);
std::string SaveQuestion(const std::string& name);

// Whether the in-service page may be entered: empty, or the warning that keeps it closed.
std::string InServiceEntryRefusal(const T_CASE_REC& rec, const WorkingRates& rates,
                                  const Date& today);

// The wage-at-60 panel of the in-service page is enabled when the client has employees' or
// mutual-aid months.
bool WageAt60Enabled(const PeriodTally& tally);
// The wage while working as the page shows it: the stored wage, or, while it is the default
// 150,000, the wage at 60 when that is lower and its panel is enabled.
int WageShown(int storedWage, int wageAt60, bool wageAt60Enabled);
// The working period's check: empty, or the refusal.
std::string WorkingPeriodCheck(int fromAge, int fromMonth, int toAge, int toMonth);

// One line of a panel on the amounts page: its amounts and formula texts by scheme.
struct PanelLine {
    std::string caption;
    double kosei = 0;
    double kyosai = 0;
    std::string koseiHint, kyosaiHint;
    bool hasKosei = true;
    bool hasKyosai = true;
};
struct AmountPanel {
    std::vector<PanelLine> lines;
    double total = 0;
    std::string totalHint;
    std::string monthlyText;
    std::string periodText;
    bool enabled = true;
};
AmountPanel PartialPanel(const BenefitResults& r);
AmountPanel SpecialPanel(const BenefitResults& r);
// The total from 65 is the scheduled series' year at 65 (or its first year when that is later).
AmountPanel From65Panel(const BenefitResults& r, const BenefitSeries& scheduled);
std::string MonthlyText(double total);

// The rows of the period grids: caption and months (averages in yen).
struct PeriodCell {
    std::string caption;
    std::string value;
};
std::vector<PeriodCell> NationalPeriods(const PeriodTally& t);
std::vector<PeriodCell> KoseiPeriods(const PeriodTally& t, const PensionAverages& a);
std::vector<PeriodCell> KyosaiPeriods(const PeriodTally& t, const PensionAverages& a);

// The formula text of a hint: lines broken as the screen breaks them.
std::string HintText(const std::string& formula);

}  // namespace vernoa
