#pragma once

#include <QString>

#include "print/Canvas.h"

namespace vernoa {

// How DrawAlignedText places a text between two columns.
enum TextAlign : int { kAlignCentre = 0, kAlignLeft = 1, kAlignRight = 2 };

// Draws the text with its top at row y between columns x1 and x2 (device units), centred, left or
// right aligned; margin (layout units) keeps it off the edges. A text wider than the columns
// starts at x1.
void DrawAlignedText(Canvas& canvas, int x1, int x2, LayoutUnit margin, int align,
                     const QString& text, int y);

// Draws the text inside the rectangle, vertically centred and aligned as DrawAlignedText. A text
// that does not fit is drawn in a smaller font (never below 1 point) spread over the rectangle.
void DrawFittedText(Canvas& canvas, const PageRect& rect, const QString& text, LayoutUnit margin,
                    int align);

// Spreads the characters of the text evenly from x1 to x2 (the justified captions of Japanese
// forms); a single character is centred.
void DrawSpreadText(Canvas& canvas, int x1, int x2, const QString& text, int y);

// Sets the vertical variant of a face ("@" before the face name) with its cell size in layout
// units, so that captions read top to bottom.
void SetVerticalFont(Canvas& canvas, int size, const QString& faceName);

// Centres the text over a number of half-width cells starting at x, in a font of `size` points
// whose cells follow the printer's aspect.
void DrawCellCentredText(Canvas& canvas, int x, int y, const QString& text, int cells, int size);

struct TextSplit {
    QString first;
    QString rest;
    friend bool operator==(const TextSplit&, const TextSplit&) = default;
};

// The longest beginning of the text, in whole characters, that is at most `width` device units
// wide in the canvas font, and what follows. With atBlank the line breaks at its last blank.
// The first part holds at least one character, so that a caller's loop always moves on.
TextSplit SplitToWidth(const Canvas& canvas, int width, const QString& text, bool atBlank);

// The text cut after n CP932 bytes without splitting a double-byte character; "、", "。" and "，"
// after the cut stay on the first line, and a line break in the first part ends it there.
TextSplit SplitAtBytes(int n, const QString& text);

}  // namespace vernoa
