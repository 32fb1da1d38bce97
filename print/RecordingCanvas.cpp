/*
 * Records what a page routine draws instead of rendering it, so tests can check the result. Each
 * drawing call appends to a vector for its kind, in call order. Text is measured by arithmetic
 * rather than by installed fonts. TextOnRow and Find search only the recorded texts.
 */
#include "print/RecordingCanvas.h"

#include <algorithm>

#include "core/Cp932.h"

namespace vernoa {

int RecordingCanvas::TextWidth(const QString& text) const {
    // Vertical fonts take their cell width as the half-width unit; other fonts take half the pixel
    // height. At pixel height 24, a text of CP932 width 4 measures 4 * 12 = 48.
    const int halfWidth =
        Font().vertical() ? Font().cellWidth : FontPixelHeight(Font(), FontResolution()) / 2;
    return Cp932Width(text.toStdString()) * halfWidth;
}

int RecordingCanvas::TextHeight(const QString&) const {
    // The height depends only on the font, not on the text.
    return FontPixelHeight(Font(), FontResolution());
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
    texts_.push_back({x, y, text, Font()});
}

void RecordingCanvas::DrawLine(QPoint from, QPoint to) {
    lines_.push_back({from, to, Pen()});
}

void RecordingCanvas::DrawRect(const PageRect& rect) {
    rects_.push_back(rect);
}

void RecordingCanvas::FillRect(const PageRect& rect, LayoutColour) {
    // Outlines, fills and rounded rectangles all go into rects_. The colour and corner sizes are
    // dropped, so tests cannot tell them apart.
    rects_.push_back(rect);
}

void RecordingCanvas::DrawRoundRect(const PageRect& rect, int, int) {
    rects_.push_back(rect);
}

void RecordingCanvas::FillPattern(const PageRect& rect, const std::array<std::uint8_t, 8>&) {
    patterns_.push_back(rect);
}

void RecordingCanvas::DrawImage(const PageRect& target, const QImage&) {
    images_.push_back(target);
}

// The clip is ignored, so text drawn outside it is still recorded.
void RecordingCanvas::SetClip(std::optional<PageRect>) {}

QString RecordingCanvas::TextOnRow(int y) const {
    std::vector<const Text*> row;
    for (const Text& t : texts_) {
        if (t.y == y) {
            row.push_back(&t);
        }
    }
    // A stable sort keeps the drawing order of texts that share an x.
    std::stable_sort(row.begin(), row.end(),
                     [](const Text* a, const Text* b) { return a->x < b->x; });
    QString line;
    for (const Text* t : row) {
        line += t->text;
    }
    return line;
}

const RecordingCanvas::Text* RecordingCanvas::Find(const QString& text) const {
    for (const Text& t : texts_) {
        // This is a substring match, and the first recorded text in drawing order wins.
        if (t.text.contains(text)) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace vernoa
