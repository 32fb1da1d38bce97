#pragma once

#include <QPainter>

#include "print/Canvas.h"

namespace vernoa {

// A canvas over a QPainter: the preview bitmap, the printer or a PDF page.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, int fontResolution);

    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    void TextOut(int x, int y, const QString& text) override;
    void DrawLine(QPoint from, QPoint to) override;
    void DrawRect(const PageRect& rect) override;
    void FillRect(const PageRect& rect, LayoutColour colour) override;
    void DrawRoundRect(const PageRect& rect, int cornerWidth, int cornerHeight) override;
    void FillPattern(const PageRect& rect, const std::array<std::uint8_t, 8>& rows) override;
    void DrawImage(const PageRect& target, const QImage& image) override;
    void SetClip(std::optional<PageRect> clip) override;

private:
    void UseFont() const;
    void UsePen();
    void VerticalTextOut(int x, int y, const QString& text);
    int VerticalAdvance(QChar c) const;

    QPainter& painter_;
    // The installed faces have no bold; the preview's font engine makes one, while printers and
    // PDF files take the plain outlines, so bold is struck twice there.
    bool boldOverstrike_;
};

// A white page bitmap at the given resolution, for the preview.
QImage BlankPage(int width, int height, int dpi);

}  // namespace vernoa
