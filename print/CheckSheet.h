#pragma once

#include <QString>

#include "print/Canvas.h"
#include "print/StatementData.h"

namespace vernoa {

// The calculation check sheet "年金計算チェックシート": the case's data and, for every pension
// amount, the formula it was computed by, with the sum of each section.
void DrawCheckSheet(Canvas& canvas, const StatementData& data);

// Writes an amount's formula text with its result at device position (x, y): a one-line text as
// "text = 1,234円"; a text of several lines over two rows, the result after its last line.
void DrawFormula(Canvas& canvas, int x, int y, const QString& formula, double amount);

// The screen's receipt-period text as the check sheet heads a column with it: cut after "まで",
// "から" written "～" ("61歳から64歳まで" becomes "61歳～64歳まで").
QString ShortPeriodText(const QString& period);

// A sum line: the non-zero parts with their scheme ("円(国民)", "円(厚生)", "円(共済)") joined by
// "＋", then "＝" and their sum. Empty when every part is 0.
QString SumLine(double national, double kosei, double kyosai);

}  // namespace vernoa
