#pragma once

#include <QPoint>

#include "print/Canvas.h"

namespace vernoa {

// Draws a line from p1 to p2 in a solid pen of the given width: kind 0 one straight line, kind 1
// long dashes (44 on, 16 off, in layout units), kinds 2 to 4 short dashes (8 on, 8 off). The pen
// is restored afterwards.
void DrawDashedLine(Canvas& canvas, QPoint p1, QPoint p2, int width, int kind);

// DrawDashedLine in the given colour, the pen style choosing the dash kind; the whole pen is
// restored afterwards.
void DrawStyledLine(Canvas& canvas, QPoint p1, QPoint p2, LayoutColour colour, int style,
                    int width);

}  // namespace vernoa
