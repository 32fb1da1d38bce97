/*
 * Carries out the Canvas drawing calls with a QPainter. Text and lines share the painter's single
 * pen, so each text call applies the current font and its colour through UseFont, and each line or
 * outline call applies the canvas pen through UsePen; fills and images use neither. Vertical faces
 * skip Qt's text layout and are placed glyph by glyph, in cells sized from the font's cell height
 * and width.
 */
#include "print/PainterCanvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <algorithm>

#include "core/Cp932.h"

namespace vernoa {

namespace {

constexpr double kInchesPerMetre = 39.37007874;
// A bold text on paper is struck again this fraction of its height to the right.
constexpr int kBoldStrikes = 30;

// Characters that lie across a vertical line and are turned a quarter to run down it.
bool TurnsInVerticalText(QChar c) {
    static const QString turned = "ー－～…（）「」『』【】〔〕［］｛｝〈〉《》＝→←";
    return turned.contains(c);
}

Qt::PenStyle QtPenStyle(int style) {
    switch (style) {
        case kPenDash:
            return Qt::DashLine;
        case kPenDot:
            return Qt::DotLine;
        case kPenDashDot:
            return Qt::DashDotLine;
        case kPenDashDotDot:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

QRect ToQRect(const PageRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

QImage BlankPage(int width, int height, int dpi) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    // At 120 dpi this is 4724 dots per metre, so the image reports the resolution it is drawn at.
    const int dotsPerMetre = static_cast<int>(dpi * kInchesPerMetre + 0.5);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

PainterCanvas::PainterCanvas(QPainter& painter, int fontResolution)
    : Canvas(fontResolution),
      painter_(painter),
      boldOverstrike_(dynamic_cast<QPagedPaintDevice*>(painter.device()) != nullptr) {
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void PainterCanvas::UseFont() const {
    painter_.setFont(DeviceFont(Font(), FontResolution()));
    painter_.setPen(ToQColor(Font().colour));
}

void PainterCanvas::UsePen() {
    QPen pen(ToQColor(Pen().colour));
    pen.setWidth(Pen().width);
    pen.setStyle(QtPenStyle(Pen().style));
    // Flat caps keep a line within its end points, so the pen width does not lengthen the dash
    // segments cut by the line helpers.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

int PainterCanvas::VerticalAdvance(QChar c) const {
    // A CP932 single-byte character takes one cell width and a double-byte one takes two. With a
    // cell width of 12, "A" moves 12 pixels down and a kanji 24.
    const int halfWidths = Cp932Width(QString(c).toStdString());
    return halfWidths * Font().cellWidth;
}

int PainterCanvas::TextWidth(const QString& text) const {
    // For a vertical font, the width is the length down the column and the height, below, is the
    // column's width across.
    if (Font().vertical()) {
        int length = 0;
        for (const QChar c : text) {
            length += VerticalAdvance(c);
        }
        return length;
    }
    return QFontMetrics(DeviceFont(Font(), FontResolution())).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&) const {
    if (Font().vertical()) {
        return FontPixelHeight(Font(), FontResolution());
    }
    return QFontMetrics(DeviceFont(Font(), FontResolution())).height();
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    if (Font().vertical()) {
        VerticalTextOut(x, y, text);
        return;
    }
    UseFont();
    const QFontMetrics metrics(painter_.font());
    // y is the top of the text, so the ascent is added to reach the baseline Qt draws on.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    if (Font().bold && boldOverstrike_) {
        // The second pass is shifted by one thirtieth of the pixel height, at least one pixel: a
        // 60-pixel font is struck again 2 pixels to the right.
        const int offset = std::max(1, FontPixelHeight(Font(), FontResolution()) / kBoldStrikes);
        painter_.drawText(QPoint(x + offset, y + metrics.ascent()), text);
    }
}

// The vertical faces are drawn glyph by glyph: each character upright in its own cell, the
// column to the left of x, running down from y.
void PainterCanvas::VerticalTextOut(int x, int y, const QString& text) {
    UseFont();
    const int column = FontPixelHeight(Font(), FontResolution());
    int top = y;
    for (const QChar c : text) {
        const int advance = VerticalAdvance(c);
        const QRect cell(x - column, top, column, advance);
        // Saving and restoring around each glyph keeps one glyph's rotation from reaching the
        // next.
        painter_.save();
        if (TurnsInVerticalText(c)) {
            // A turned character is rotated a quarter about the cell centre. Its text box is laid
            // out with width and height swapped, so after rotation it covers the cell.
            painter_.translate(cell.center());
            painter_.rotate(90);
            painter_.translate(-cell.center());
            painter_.drawText(QRect(cell.center().x() - advance / 2, cell.center().y() - column / 2,
                                    advance, column),
                              Qt::AlignCenter, QString(c));
        } else {
            painter_.drawText(cell, Qt::AlignCenter, QString(c));
        }
        painter_.restore();
        top += advance;
    }
}

void PainterCanvas::DrawLine(QPoint from, QPoint to) {
    UsePen();
    painter_.drawLine(from, to);
}

void PainterCanvas::DrawRect(const PageRect& rect) {
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    // Qt's outline of a rectangle covers one pixel more than its width and height. Shrinking by
    // one keeps the right and bottom edges inside the PageRect, whose right and bottom lie outside
    // it.
    painter_.drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

void PainterCanvas::FillRect(const PageRect& rect, LayoutColour colour) {
    painter_.fillRect(ToQRect(rect), ToQColor(colour));
}

void PainterCanvas::DrawRoundRect(const PageRect& rect, int cornerWidth, int cornerHeight) {
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    // Qt's radii are half the corner ellipse's size.
    painter_.drawRoundedRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1),
                             cornerWidth / 2.0, cornerHeight / 2.0);
}

void PainterCanvas::FillPattern(const PageRect& rect, const std::array<std::uint8_t, 8>& rows) {
    constexpr int kPatternSize = 8;
    QImage pattern(kPatternSize, kPatternSize, QImage::Format_RGB32);
    for (int y = 0; y < kPatternSize; ++y) {
        for (int x = 0; x < kPatternSize; ++x) {
            // Bit 7 of a row is its leftmost pixel; a set bit is white and a clear one black, so
            // 0xAA starts white, black, white.
            const bool white = (rows[static_cast<size_t>(y)] >> (kPatternSize - 1 - x)) & 1;
            pattern.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    painter_.save();
    // Putting the brush origin at the page origin keeps the pattern aligned across separate fills.
    painter_.setBrushOrigin(0, 0);
    painter_.fillRect(ToQRect(rect), QBrush(pattern));
    painter_.restore();
}

void PainterCanvas::DrawImage(const PageRect& target, const QImage& image) {
    // The smooth-scaling hint stays set on the painter for later drawing.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(ToQRect(target), image);
}

void PainterCanvas::SetClip(std::optional<PageRect> clip) {
    if (clip) {
        painter_.setClipRect(ToQRect(*clip));
    } else {
        painter_.setClipping(false);
    }
}

}  // namespace vernoa
