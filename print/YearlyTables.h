#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/Canvas.h"

namespace vernoa {

// The lines above both yearly tables: who the client is and the day the table was made.
struct YearlyHeader {
    QString name;   // followed by " 様" when the settings ask for it
    QString sex;    // "男性" or "女性"
    QString birth;  // the birth date as the main window shows it
    bool spouse = false;
    int dependants = 0;
    QString made;  // today in the era form
};

// The income table by year: the benefit screen's income grid as the adviser sees it, with the
// receipt and the work after 60 it was computed for, and its bar chart.
struct IncomeTableData {
    YearlyHeader header;
    std::vector<QStringList> grid;  // the header row first, then one row per age
    QString receiptPattern;  // "規定通り受給", "62歳4ヶ月から繰上げ受給(全部繰上げ)", ...
    QString workAfter60;  // "就労しない", or "就労する（…）"
    QImage chart;         // the screen's bar chart at its on-screen proportions
};

// The running total of a series at the end of an age.
struct CumulativePoint {
    int age = 0;
    double cumulative = 0;
};

enum class ReceiptKind { Scheduled, Early, Deferred };

struct BenefitTableRow {
    int age = 0;
    double kiso = 0;
    double kosei = 0;
    double koseiKakyu = 0;
    double kyosai = 0;
    double kyosaiKakyu = 0;
    double total = 0;
    double cumulative = 0;
};

// The benefit table by year: the year-by-year pensions of the receipt chosen, and the running
// totals of scheduled receipt to compare it with.
struct BenefitTableData {
    YearlyHeader header;
    QString receiptPattern;
    ReceiptKind receipt = ReceiptKind::Scheduled;
    QString chosenCaption;  // the early or deferred choice's caption, the chosen line's legend
    std::vector<BenefitTableRow> rows;
    std::vector<CumulativePoint> scheduled;
    std::vector<CumulativePoint> chosen;  // empty under scheduled receipt
    double scaleTop = 50000000;           // yen at the top of the graph
};

void DrawIncomeTable(Canvas& canvas, const IncomeTableData& data);
void DrawBenefitTable(Canvas& canvas, const BenefitTableData& data);

// The bottom of a table of the given rows (its header row included), in layout units.
LayoutUnit TableBottom(int rows);

// The first age from the chosen series' first age at which its running total is below (early
// receipt) or above (deferred receipt) the scheduled one; none up to 85.
std::optional<int> BreakEvenAge(const std::vector<CumulativePoint>& scheduled,
                                const std::vector<CumulativePoint>& chosen, ReceiptKind receipt);
// The sentence under the graph; empty under scheduled receipt.
QString BreakEvenSentence(const BenefitTableData& data);

// The graph's line of a series, in layout units: from the foot of its first age's column, one
// point a year at the column's right edge, up to 85. A total above the top of the scale ends the
// line where it meets the top edge.
std::vector<QPoint> CumulativeLine(const std::vector<CumulativePoint>& series, double scaleTop);

}  // namespace vernoa
