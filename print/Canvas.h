#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "print/Fonts.h"
#include "print/PrintMetrics.h"

namespace vernoa {

// Pen styles as the layouts number them; the line helpers take the same numbers as dash kinds.
enum PenStyle : int {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4
};

struct PenSpec {
    LayoutColour colour = kBlack;
    int width = 1;
    int style = kPenSolid;
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// What a page routine draws on, in device units. The preview bitmap, the printer and PDF draw
// through QPainter (PainterCanvas); tests draw on a RecordingCanvas that keeps every text.
class Canvas {
public:
    explicit Canvas(int fontResolution) : fontResolution_(fontResolution) {}
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Pixels per inch that font sizes in points are reckoned at.
    int FontResolution() const { return fontResolution_; }

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font) { font_ = font; }
    void SetFontSize(int size) { font_.size = size; }
    const PenSpec& Pen() const { return pen_; }
    void SetPen(const PenSpec& pen) { pen_ = pen; }

    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;
    // Draws the text in the current font with its top-left corner at (x, y); a vertical font
    // runs down from there, its column to the left of x.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual void DrawLine(QPoint from, QPoint to) = 0;
    // The outline of the rectangle in the current pen.
    virtual void DrawRect(const PageRect& rect) = 0;
    virtual void FillRect(const PageRect& rect, LayoutColour colour) = 0;
    // The outline of the rectangle with corners rounded by an ellipse of the given size.
    virtual void DrawRoundRect(const PageRect& rect, int cornerWidth, int cornerHeight) = 0;
    // Fills the rectangle with an 8 x 8 monochrome pattern repeated from the page's origin: one
    // byte a row, the leftmost pixel in the high bit, 0 bits black and 1 bits white.
    virtual void FillPattern(const PageRect& rect, const std::array<std::uint8_t, 8>& rows) = 0;
    virtual void DrawImage(const PageRect& target, const QImage& image) = 0;
    // Drawing outside the rectangle is cut off until the clip is cleared.
    virtual void SetClip(std::optional<PageRect> clip) = 0;

private:
    int fontResolution_;
    FontSpec font_;
    PenSpec pen_;
};

}  // namespace vernoa
