/*
 * Holds the process-wide device metrics and uses them to convert layout units and millimetres into
 * device units. Every conversion reads whatever SetPrintMetrics last stored.
 */
#include "print/PrintMetrics.h"

#include <cmath>

namespace vernoa {

namespace {

PrintMetrics g_metrics;

constexpr double kUnitsPerInch = 300.0;
constexpr double kMmPerInch = 25.4;

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

const PrintMetrics& CurrentPrintMetrics() {
    return g_metrics;
}
void SetPrintMetrics(const PrintMetrics& metrics) {
    g_metrics = metrics;
}

int ScaleX(LayoutUnit u) {
    // At 120 dpi, 5 units give 2. At 150 dpi, 1 unit gives 0.5, which rounds to 0, and 3 units
    // give 1.5, which rounds to 2.
    return RoundHalfEven(u * g_metrics.dpiX / kUnitsPerInch);
}
int ScaleY(LayoutUnit u) {
    return RoundHalfEven(u * g_metrics.dpiY / kUnitsPerInch);
}
int ScaleXTrunc(LayoutUnit u) {
    // At 120 dpi, 4 units give 1.6, which truncates to 1.
    return static_cast<int>(u * g_metrics.dpiX / kUnitsPerInch);
}

PageRect ScaleRect(const PageRect& r) {
    return {ScaleX(r.left), ScaleY(r.top), ScaleX(r.right), ScaleY(r.bottom)};
}

QPoint ScalePoint(const QPoint& p) {
    return {ScaleX(p.x()), ScaleY(p.y())};
}

int MmToDotsX(double mm, bool portrait) {
    const int dpi = portrait ? g_metrics.dpiX : g_metrics.dpiY;
    return RoundHalfEven(mm * dpi / kMmPerInch);
}

int MmToDotsY(double mm, bool portrait) {
    const int dpi = portrait ? g_metrics.dpiY : g_metrics.dpiX;
    return RoundHalfEven(mm * dpi / kMmPerInch);
}

}  // namespace vernoa
