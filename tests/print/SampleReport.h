#pragma once

#include "print/LineHelpers.h"
#include "print/TextHelpers.h"

namespace vernoa::test {

// A small statement page in layout units: a framed title, a spread caption, a vertical caption in
// the left band, a dashed rule and an amount right-aligned in its box.
inline void DrawSampleStatement(Canvas& canvas, const QString& title, int page = 0) {
    canvas.SetFont({kMincho, 16, true, kBlack});
    DrawAlignedText(canvas, ScaleX(100), ScaleX(2260), 0, kAlignCentre, title, ScaleY(100));
    canvas.SetPen({kBlack, ScaleXTrunc(3), kPenSolid});
    canvas.DrawRect(ScaleRect({100, 300, 2260, 900}));
    canvas.SetFont({kGothic, 11, false, kBlack});
    DrawSpreadText(canvas, ScaleX(350), ScaleX(800), "老齢基礎年金", ScaleY(360));
    DrawFittedText(canvas, ScaleRect({1500, 340, 2200, 420}), "780,900円", 10, kAlignRight);
    DrawDashedLine(canvas, ScalePoint({350, 480}), ScalePoint({2200, 480}), ScaleXTrunc(1), 1);
    canvas.SetFont({kMincho, 11, false, kNavy});
    DrawAlignedText(canvas, ScaleX(350), ScaleX(2200), 0, kAlignLeft,
                    "（ページ " + QString::number(page + 1) + "）", ScaleY(520));
    SetVerticalFont(canvas, 60, kMincho);
    canvas.TextOut(ScaleX(260), ScaleY(330), "年金額");
}

}  // namespace vernoa::test
