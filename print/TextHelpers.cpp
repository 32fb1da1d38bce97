/*
 * Draws text on printed pages and cuts it into lines. DrawAlignedText places a text between two
 * columns, and DrawFittedText uses it for texts that fit a rectangle; a text that does not fit
 * gets a smaller font and is handed to DrawSpreadText. SplitToWidth cuts by measured width and
 * SplitAtBytes by CP932 byte count; both feed their cut through the private helpers that handle
 * blanks and line breaks. SetVerticalFont and DrawCellCentredText read the current print metrics,
 * so those must belong to the job being drawn. DrawFittedText puts the font size back afterwards;
 * DrawCellCentredText leaves its new size on the canvas.
 */
#include "print/TextHelpers.h"

#include <algorithm>
#include <cmath>

#include "core/Cp932.h"

namespace vernoa {

namespace {

// Points convert a font size to pixels at the canvas's font resolution; layout units are reckoned
// at 300 per inch against the printer's dots per inch.
constexpr double kPointsPerInch = 72.0;
constexpr double kUnitsPerInch = 300.0;
// The portrait page width, in layout units, that cell widths are reckoned against.
constexpr double kPortraitLayoutWidth = 2358.0;

// Hands the UTF-8 form of the text to Cp932Width.
int Cp932Bytes(const QString& text) {
    return Cp932Width(text.toStdString());
}

// A blank is either the ASCII space or the ideographic space.
bool IsBlank(QChar c) {
    return c == u' ' || c == u'　';
}

// These marks are kept at the end of the first line instead of starting the next one.
bool StaysOnLine(QChar c) {
    return c == u'、' || c == u'。' || c == u'，';
}

// Under the default floating-point rounding mode, halves go to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Text lines end with CR LF as stored; a lone LF is taken as a line end as well.
qsizetype LineBreakAt(const QString& text) {
    // Returns -1 when the text holds no LF.
    return text.indexOf(u'\n');
}

// Steps back over a CR just before the LF: in "ab\r\ncd" the LF is at 3, so the break starts at 2
// and the first part is "ab".
qsizetype LineBreakStart(const QString& text, qsizetype lf) {
    return lf > 0 && text[lf - 1] == u'\r' ? lf - 1 : lf;
}

// Drops one leading break, so the next line does not start out empty.
QString WithoutLeadingBreak(const QString& text) {
    if (text.startsWith("\r\n")) {
        return text.mid(2);
    }
    return text.startsWith(u'\n') ? text.mid(1) : text;
}

// With no break in the first part, only a break at the head of the rest is removed. Otherwise the
// first part ends at its break and what follows the LF goes in front of the rest: {"ab\r\ncd",
// "ef"} becomes {"ab", "cdef"}.
TextSplit EndAtLineBreak(TextSplit split) {
    const qsizetype lf = LineBreakAt(split.first);
    if (lf < 0) {
        split.rest = WithoutLeadingBreak(split.rest);
        return split;
    }
    return {split.first.left(LineBreakStart(split.first, lf)),
            split.first.mid(lf + 1) + split.rest};
}

// Where a line of at most n bytes ends, in characters.
qsizetype CharactersInBytes(int n, const QString& text) {
    // Returns the number of leading characters whose bytes stay within n. With n = 3 and "aあb",
    // where あ takes 2 bytes, the running total goes 1, 3, 4, so the answer is 2. The answer is 0
    // when the first character alone is too wide, and text.size() when everything fits.
    int bytes = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        bytes += Cp932Bytes(text.mid(i, 1));
        if (bytes > n) {
            break;
        }
    }
    return i;
}

// In landscape the value is scaled by dpiX/dpiY. Otherwise it is converted with 300/dpiY and
// scaled by the page width over 2358. Both results are truncated.
int HalfCell(int a, const PrintMetrics& m) {
    if (m.landscape()) {
        return static_cast<int>(static_cast<double>(a) * m.dpiX / m.dpiY);
    }
    return static_cast<int>(a * kUnitsPerInch / m.dpiY * m.pageWidth / kPortraitLayoutWidth);
}

// Leading blanks are dropped, not carried over. The search runs from the second-to-last character
// down to index 1 and breaks at the first blank it meets, dropping that blank: "ab cd" becomes
// "ab", and "cd" goes in front of the rest. With no blank the split is returned unchanged.
TextSplit BreakAtLastBlank(TextSplit split) {
    qsizetype start = 0;
    while (start < split.first.size() && IsBlank(split.first[start])) {
        ++start;
    }
    split.first = split.first.mid(start);
    for (qsizetype i = split.first.size() - 2; i >= 1; --i) {
        if (IsBlank(split.first[i])) {
            return {split.first.left(i), split.first.mid(i + 1) + split.rest};
        }
    }
    return split;
}

}  // namespace

void DrawAlignedText(Canvas& canvas, int x1, int x2, LayoutUnit margin, int align,
                     const QString& text, int y) {
    const int w = canvas.TextWidth(text);
    const int room = x2 - x1;
    int x = x1;
    // A text as wide as the room or wider gets no margin and starts at x1.
    if (w < room) {
        const int left = room - w;
        // With x1 100, x2 300, width 120 and a margin of 10 device units, left is 80. Centre gives
        // 100 + 10 + 40 = 150, right gives 100 + 80 − 10 = 170, and left gives 110. Any other
        // align value falls to left.
        switch (align) {
            case kAlignCentre:
                x = x1 + ScaleX(margin) + left / 2;
                break;
            case kAlignRight:
                x = x1 + left - ScaleX(margin);
                break;
            default:
                x = x1 + ScaleX(margin);
                break;
        }
    }
    canvas.TextOut(x, y, text);
}

void DrawFittedText(Canvas& canvas, const PageRect& rect, const QString& text, LayoutUnit margin,
                    int align) {
    const int w = canvas.TextWidth(text);
    if (w < rect.width()) {
        const int h = canvas.TextHeight(text);
        // A text taller than the rectangle is top-aligned instead of centred.
        const int y = h > rect.height() ? rect.top : rect.top + (rect.height() - h) / 2;
        canvas.SetClip(rect);
        DrawAlignedText(canvas, rect.left, rect.right, margin, align, text, y);
        canvas.SetClip(std::nullopt);
        return;
    }
    const int size = canvas.Font().size;
    // The font shrinks by the width ratio: a rectangle 200 wide, a text 250 wide and size 10 give
    // 8. The spread branch ignores align and draws without a clip.
    const auto shrunk = static_cast<int>(static_cast<double>(rect.width()) / w * size);
    canvas.SetFontSize(std::max(1, shrunk));
    const int h = canvas.TextHeight(text);
    const int y = h > rect.height() ? rect.top : rect.top + (rect.height() - h) / 2;
    DrawSpreadText(canvas, rect.left + ScaleX(margin), rect.right, text, y);
    canvas.SetFontSize(size);
}

void DrawSpreadText(Canvas& canvas, int x1, int x2, const QString& text, int y) {
    const qsizetype n = text.size();
    if (n == 0) {
        return;
    }
    const int w = canvas.TextWidth(text);
    if (n == 1) {
        // A single character is centred between x1 and x2.
        canvas.TextOut(x1 + static_cast<int>(std::lround((x2 - x1 - w) / 2.0)), y, text);
        return;
    }
    // With x1 0, x2 100 and three characters 20 wide each, the gap is 20 and the characters start
    // at 0, 40 and 80. A text wider than the span gives a negative gap.
    const double gap = static_cast<double>(x2 - x1 - w) / static_cast<double>(n - 1);
    double offset = 0;
    for (const QChar c : text) {
        canvas.TextOut(x1 + static_cast<int>(std::lround(offset)), y, QString(c));
        offset += canvas.TextWidth(QString(c)) + gap;
    }
}

void SetVerticalFont(Canvas& canvas, int size, const QString& faceName) {
    const PrintMetrics& m = CurrentPrintMetrics();
    // In landscape the printer's axes are swapped, so the cell height always follows the across
    // resolution.
    const int across = m.landscape() ? m.dpiY : m.dpiX;
    const int down = m.landscape() ? m.dpiX : m.dpiY;
    FontSpec font = canvas.Font();
    font.face = faceName.startsWith(kVerticalMark) ? faceName : kVerticalMark + faceName;
    font.bold = false;
    // At 600 dpi a size of 30 gives a cell height of 60 and a cell width of 30.
    font.cellHeight = static_cast<int>(size * across / kUnitsPerInch);
    font.cellWidth = static_cast<int>(size / 2.0 * down / kUnitsPerInch);
    canvas.SetFont(font);
}

void DrawCellCentredText(Canvas& canvas, int x, int y, const QString& text, int cells, int size) {
    const PrintMetrics& m = CurrentPrintMetrics();
    // Size 10 at a resolution of 600 gives 83 pixels, and half of that, 41.5, rounds to 42 before
    // HalfCell.
    const int pixels = RoundHalfEven(size * canvas.FontResolution() / kPointsPerInch);
    const int cell = HalfCell(RoundHalfEven(pixels / 2.0), m);
    canvas.SetFontSize(static_cast<int>(static_cast<double>(size) * m.dpiX / m.dpiY));
    // A text wider than the cells gives a negative offset, which moves it left of x.
    const int offset = RoundHalfEven(cell * (cells - Cp932Bytes(text)) / 2.0);
    canvas.TextOut(x + offset, y, text);
}

TextSplit SplitToWidth(const Canvas& canvas, int width, const QString& text, bool atBlank) {
    if (canvas.TextWidth(text) <= width) {
        return {text, {}};
    }
    qsizetype length = 1;
    // Grows the prefix one character at a time, measuring each prefix afresh. The first character
    // is kept even when it alone is wider than width.
    while (length < text.size() && canvas.TextWidth(text.left(length + 1)) <= width) {
        ++length;
    }
    TextSplit split{text.left(length), text.mid(length)};
    return atBlank ? BreakAtLastBlank(split) : split;
}

TextSplit SplitAtBytes(int n, const QString& text) {
    if (Cp932Bytes(text) <= n) {
        // A text that fits is still cut at its first line break.
        return EndAtLineBreak({text, {}});
    }
    qsizetype cut = std::max<qsizetype>(1, CharactersInBytes(n, text));
    // With n 4, "あい。う" is cut after い; the following 。 is pulled onto the first line, even though
    // this takes it past n.
    if (cut < text.size() && StaysOnLine(text[cut])) {
        ++cut;
    }
    return EndAtLineBreak({text.left(cut), text.mid(cut)});
}

}  // namespace vernoa
