#pragma once

#include <QString>
#include <span>

#include "core/Date.h"
#include "print/Canvas.h"

namespace vernoa {

// Drawing in layout units for the benefit reports: every position passes through the scale
// helpers; pen widths are the layouts' 1, 3 and 5.

void UseMincho(Canvas& canvas, int points);
void UseGothic(Canvas& canvas, int points);
void UsePen(Canvas& canvas, int width);
// The text with its top-left corner at (x, y).
void TextAt(Canvas& canvas, LayoutUnit x, LayoutUnit y, const QString& text);
void HorizontalRule(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit y);
void VerticalRule(Canvas& canvas, LayoutUnit x, LayoutUnit y1, LayoutUnit y2);
// A rule of a form: a pen width and a line, (x, y1, y2) when vertical, (x1, x2, y) when not.
struct Rule {
    int pen;
    bool vertical;
    LayoutUnit a, b, c;
};
void DrawRules(Canvas& canvas, std::span<const Rule> rules);

// DrawAlignedText between two columns given in layout units.
void AlignedText(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit margin, int align,
                 const QString& text, LayoutUnit y);

// "1,234,567円": an amount as the reports print it.
QString YenText(double amount);
// Today's date as the reports head it: era, two-digit year, "年", a space, month, "月", a space,
// day, "日" ("平成23年 10月 1日").
QString ReportDateText(const Date& today);

}  // namespace vernoa
