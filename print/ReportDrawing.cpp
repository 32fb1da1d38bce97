/*
 * Lets report code draw in layout units. Each wrapper passes positions through ScaleX, ScaleY or
 * ScalePoint before calling the Canvas, so a page routine draws the same layout on any device
 * whose print metrics are set. The text helpers format amounts and dates as the reports print
 * them.
 */
#include "print/ReportDrawing.h"

#include "core/Era.h"
#include "core/Rounding.h"
#include "print/TextHelpers.h"

namespace vernoa {

void UseMincho(Canvas& canvas, int points) {
    canvas.SetFont({kMincho, points, false, kBlack});
}

void UseGothic(Canvas& canvas, int points) {
    canvas.SetFont({kGothic, points, false, kBlack});
}

void UsePen(Canvas& canvas, int width) {
    // The pen width is scaled horizontally and truncated, so widths 1, 3 and 5 follow the device's
    // resolution.
    canvas.SetPen({kBlack, ScaleXTrunc(width), kPenSolid});
}

void TextAt(Canvas& canvas, LayoutUnit x, LayoutUnit y, const QString& text) {
    canvas.TextOut(ScaleX(x), ScaleY(y), text);
}

void HorizontalRule(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit y) {
    canvas.DrawLine(ScalePoint({x1, y}), ScalePoint({x2, y}));
}

void VerticalRule(Canvas& canvas, LayoutUnit x, LayoutUnit y1, LayoutUnit y2) {
    canvas.DrawLine(ScalePoint({x, y1}), ScalePoint({x, y2}));
}

void DrawRules(Canvas& canvas, std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        // The pen is set again for each rule because consecutive rules can have different widths.
        UsePen(canvas, rule.pen);
        if (rule.vertical) {
            VerticalRule(canvas, rule.a, rule.b, rule.c);
        } else {
            HorizontalRule(canvas, rule.a, rule.b, rule.c);
        }
    }
}

void AlignedText(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit margin, int align,
                 const QString& text, LayoutUnit y) {
    // The two columns and y are scaled here, but the margin is passed on as given.
    DrawAlignedText(canvas, ScaleX(x1), ScaleX(x2), margin, align, text, ScaleY(y));
}

QString YenText(double amount) {
    // FormatAmount does the number formatting, and "円" is appended after it.
    return QString::fromStdString(FormatAmount(amount)) + "円";
}

QString ReportDateText(const Date& today) {
    // The quoted parts of the pattern are literal text between the era, year, month and day
    // fields.
    return QString::fromStdString(FormatDate(today, "gggee\"年\" m\"月\" d\"日\""));
}

}  // namespace vernoa
