#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/CaseCalculation.h"
#include "print/YearlyTables.h"

class QChartView;
class QTableWidget;

namespace vernoa {

// The yearly tables print what the benefit screen shows: these build their data from the
// screen's results, grids and choices.

YearlyHeader YearlyHeaderOf(const T_JNJR99_REC& person, const Date& today, bool samaPrint);

// The receipt the figures are computed for: "規定通り受給", or the start and the choice's
// caption, with the early-receipt method when the page offers the choice of method.
QString ReceiptPatternText(const ReceiptRequest& req, bool methodShown);
// The work after 60 the figures are computed for: the working period and the scheme worked in
// when the in-service figures are on show, else "就労しない".
QString WorkAfter60Text(const T_JNJR980_REC& settings, bool works);

// The texts of a grid as the adviser sees them, its header row first.
std::vector<QStringList> GridTexts(const QTableWidget& grid);
// The chart drawn 2000 pixels wide at its on-screen proportions; a null image when the chart has
// no size.
QImage ChartImage(QChartView& chart);

// The benefit table of the series the receipt page shows: the early or deferred one when that
// receipt is simulated, else the scheduled one; the scale is the top of the graph in yen.
BenefitTableData BenefitTableDataOf(const CaseResults& results, YearlyHeader header,
                                    QString receiptPattern, double scaleTop);

}  // namespace vernoa
