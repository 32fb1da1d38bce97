/*
 * Draws solid or dashed lines on a Canvas. The dashes are cut into solid segments here, so the
 * canvas pen is kept solid and only its width and colour matter.
 */
#include "print/LineHelpers.h"

#include <cmath>

namespace vernoa {

namespace {

struct DashPattern {
    LayoutUnit dash;
    LayoutUnit gap;
};

constexpr DashPattern kLongDashes{44, 16};
constexpr DashPattern kShortDashes{8, 8};

QPoint Rounded(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Dash and gap are scaled along X and Y separately and laid along the line's direction. Positions
// stay doubles and are rounded only per segment, so rounding does not pile up. At 120 dpi a long
// dash is 18 pixels and its gap 6, so a 100-pixel horizontal line has dashes starting at 0, 24,
// 48, 72 and 96, with the last one cut at p2.
void DrawDashes(Canvas& canvas, QPoint p1, QPoint p2, DashPattern pattern) {
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double dashX = ScaleX(pattern.dash) * ux;
    const double dashY = ScaleY(pattern.dash) * uy;
    const double gapX = ScaleX(pattern.gap) * ux;
    const double gapY = ScaleY(pattern.gap) * uy;
    const double dashLength = std::hypot(dashX, dashY);
    const double step = dashLength + std::hypot(gapX, gapY);
    // If dash and gap both scale to zero, the loop would never advance, so one solid line is drawn
    // instead.
    if (step <= 0) {
        canvas.DrawLine(p1, p2);
        return;
    }
    double x = p1.x();
    double y = p1.y();
    for (double along = 0; along < length; along += step) {
        const bool passes = along + dashLength >= length;
        const QPoint end = passes ? p2 : Rounded(x + dashX, y + dashY);
        canvas.DrawLine(Rounded(x, y), end);
        x += dashX + gapX;
        y += dashY + gapY;
    }
}

}  // namespace

void DrawDashedLine(Canvas& canvas, QPoint p1, QPoint p2, int width, int kind) {
    const PenSpec saved = canvas.Pen();
    PenSpec pen = saved;
    pen.style = kPenSolid;
    pen.width = width;
    canvas.SetPen(pen);
    if (kind == 0) {
        canvas.DrawLine(p1, p2);
    } else if (p1 != p2) {
        DrawDashes(canvas, p1, p2, kind == 1 ? kLongDashes : kShortDashes);
    }
    // Only style and width are put back, so a colour the caller set, as DrawStyledLine does, stays
    // on the pen.
    PenSpec restored = canvas.Pen();
    restored.style = saved.style;
    restored.width = saved.width;
    canvas.SetPen(restored);
}

void DrawStyledLine(Canvas& canvas, QPoint p1, QPoint p2, LayoutColour colour, int style,
                    int width) {
    const PenSpec saved = canvas.Pen();
    canvas.SetPen({colour, width, style});
    DrawDashedLine(canvas, p1, p2, width, style);
    canvas.SetPen(saved);
}

}  // namespace vernoa
