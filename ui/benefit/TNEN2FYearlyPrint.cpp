// The yearly tables of the benefit screen: the income table by year and the benefit table by year.
#include <QButtonGroup>

#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "print/ReportJob.h"
#include "ui/benefit/IncomeChart.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/benefit/YearlyTableData.h"

namespace vernoa {

YearlyHeader TNEN2F::YearlyHeaderOnScreen() const {
    const bool sama =
        SettingsStore::ForVersion(ProgramMajorVersion()).IsOn(setting::kSetting, "SAMAPRINT");
    return YearlyHeaderOf(case_.person, today_, sama);
}

// The receipt the figures on show are computed for.
QString TNEN2F::ReceiptPatternOnScreen() const {
    if (!results_.earlyDeferred || !results_.earlyDeferred->simulated) {
        return ReceiptPatternText(ReceiptRequest{}, false);
    }
    const ReceiptRequest& req = results_.earlyDeferred->requested;
    return ReceiptPatternText(req, MethodOffered(req));
}

IncomeTableData TNEN2F::IncomeTableOnScreen() const {
    IncomeTableData data;
    data.header = YearlyHeaderOnScreen();
    data.grid = GridTexts(*incomeGrid_);
    data.receiptPattern = ReceiptPatternOnScreen();
    data.workAfter60 = WorkAfter60Text(working_, results_.shown == SeriesShown::InService);
    data.chart = ChartImage(*chart_);
    return data;
}

// The graph's scale is the page's choice; before the receipt page set one, the graph's own.
BenefitTableData TNEN2F::BenefitTableOnScreen() const {
    const int scale = scaleGroup_->checkedId();
    return BenefitTableDataOf(
        results_, YearlyHeaderOnScreen(), ReceiptPatternOnScreen(),
        ScaleTop(scale < 0 ? GraphScale::Yen50M : static_cast<GraphScale>(scale)));
}

void TNEN2F::PrintIncomeTable() {
    const IncomeTableData data = IncomeTableOnScreen();
    RunReportJob(this, "収入額連年表", [data](Canvas& canvas) { DrawIncomeTable(canvas, data); });
}

void TNEN2F::PrintBenefitTable() {
    const BenefitTableData data = BenefitTableOnScreen();
    RunReportJob(this, "年金受給見込額連年表",
                 [data](Canvas& canvas) { DrawBenefitTable(canvas, data); });
}

}  // namespace vernoa
