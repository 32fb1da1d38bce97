#pragma once

#include <QPoint>

namespace vernoa {

// Every position of a layout is written in layout units of 1/300 inch and passes through the
// scale helpers below, so that one page routine draws alike at any device resolution.
using LayoutUnit = int;

// The device the current drawing pass draws on: one process-wide instance, set before each pass.
struct PrintMetrics {
    int dpiX = 120;
    int dpiY = 120;
    int pageWidth = 944;  // drawable page size in device units
    int pageHeight = 1356;

    bool landscape() const { return pageWidth > pageHeight; }
};

const PrintMetrics& CurrentPrintMetrics();
void SetPrintMetrics(const PrintMetrics& metrics);

// A rectangle as layouts write it: right and bottom are the first column and row outside.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

// Layout units to device units, rounding halves to even.
int ScaleX(LayoutUnit u);
int ScaleY(LayoutUnit u);
// Layout units to device units, truncated: the pen widths of the layouts.
int ScaleXTrunc(LayoutUnit u);
PageRect ScaleRect(const PageRect& r);
QPoint ScalePoint(const QPoint& p);

// Millimetres to device units, for the layouts placed in millimetres (labels, form overlays). The
// printer's resolution across the paper is dpiX in portrait and dpiY in landscape.
int MmToDotsX(double mm, bool portrait);
int MmToDotsY(double mm, bool portrait);

}  // namespace vernoa
