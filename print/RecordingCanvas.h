#pragma once

#include <vector>

#include "print/Canvas.h"

namespace vernoa {

// A canvas that draws nothing and keeps what a page routine drew, so that a test can check what a
// report says and where. Texts are measured as in a fixed-pitch Japanese face: each CP932 byte is
// half the character height wide, so widths do not depend on the installed fonts.
class RecordingCanvas : public Canvas {
public:
    struct Text {
        int x;
        int y;
        QString text;
        FontSpec font;
    };
    struct Line {
        QPoint from;
        QPoint to;
        PenSpec pen;
    };

    explicit RecordingCanvas(int fontResolution = 120) : Canvas(fontResolution) {}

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

    const std::vector<Text>& Texts() const { return texts_; }
    const std::vector<Line>& Lines() const { return lines_; }
    const std::vector<PageRect>& Rects() const { return rects_; }
    const std::vector<PageRect>& Images() const { return images_; }
    // The rectangles filled with a pattern.
    const std::vector<PageRect>& Patterns() const { return patterns_; }
    // The texts drawn with their top at row y, left to right and joined: one line of the page,
    // also when it was drawn character by character.
    QString TextOnRow(int y) const;
    // The first text drawn that contains the given text, or nullptr.
    const Text* Find(const QString& text) const;

private:
    std::vector<Text> texts_;
    std::vector<Line> lines_;
    std::vector<PageRect> rects_;
    std::vector<PageRect> images_;
    std::vector<PageRect> patterns_;
};

}  // namespace vernoa
