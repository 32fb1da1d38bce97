/*
 * Draws the catch-up graph. Show stores an IncreaseGraph and Clear drops it, and each repaints.
 * Every paint draws the axes, and draws the lines, marker and legend only when a graph is held.
 * All positions come from Origin, where the axes cross, and from Area, the drawing rectangle
 * derived from it. The engine supplies distances in pixels from the origin.
 */
#include "ui/benefit/TNEN45FGraph.h"

#include <QPainter>
#include <algorithm>

#include "ui/benefit/TNEN45FTexts.h"

namespace vernoa {

namespace t = texts::increase;

namespace {

// The age axis is the number of years between the first and last age, times the pixels per year.
constexpr int kGraphWidth = (kGraphLastAge - kGraphFirstAge) * kGraphYearPixels;
// Room of the drawing area above and below the horizontal axis.
constexpr int kRiseRoom = 130;
// The line of the premiums paid starts in the room below the axis.
constexpr int kDepthRoom = 90;
constexpr int kPastLastAge = 20;  // the horizontal axis runs on a little beyond 80
constexpr int kGap = 6;
constexpr int kLegendSample = 24;

const QColor kCurrentColour(0, 0, 160);
const QColor kIncreasedColour(200, 0, 0);

// Converts the engine's std::string texts for drawing.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

CatchUpGraph::CatchUpGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("CatchUpGraph");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CatchUpGraph::Show(const IncreaseGraph& graph) {
    graph_ = graph;
    update();
}

void CatchUpGraph::Clear() {
    graph_.reset();
    update();
}

QSize CatchUpGraph::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const int legend =
        kLegendSample + kGap +
        std::max(fm.horizontalAdvance(t::kIncreasedLine), fm.horizontalAdvance("年額 9,999,999円"));
    // Width is the area plus the gaps and the legend column on its right. Height is the origin
    // plus the room below the axis plus three text lines for the age labels and the age caption.
    return {Origin().x() + kGraphWidth + kPastLastAge + 2 * kGap + legend + kGap,
            Origin().y() + kDepthRoom + 3 * fm.height()};
}

// Where the axes cross: room on the left for the amount axis' caption, above for its unit.
QPoint CatchUpGraph::Origin() const {
    const QFontMetrics fm = fontMetrics();
    // Example with kGap 6 and a 16-pixel font: y = 2×16 + 6 + 130 = 168, leaving two text lines
    // above the area for the amount caption and its unit.
    return {fm.horizontalAdvance(t::kAmountUnit) + 2 * kGap, 2 * fm.height() + kGap + kRiseRoom};
}

QRect CatchUpGraph::Area() const {
    const QPoint o = Origin();
    // With that origin, the area starts at y 38 and is 220 pixels tall. Its width runs
    // kPastLastAge beyond the last age.
    return QRect(o.x(), o.y() - kRiseRoom, kGraphWidth + kPastLastAge, kRiseRoom + kDepthRoom);
}

void CatchUpGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawAxes(painter);
    // Without a result, only the empty axes are shown.
    if (!graph_) {
        return;
    }
    DrawLines(painter, *graph_);
    DrawMarker(painter, *graph_);
    DrawLegend(painter, *graph_);
}

void CatchUpGraph::DrawAxes(QPainter& painter) const {
    const QFontMetrics fm = fontMetrics();
    const QPoint o = Origin();
    const QRect area = Area();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(area.left(), area.top(), area.left(), area.bottom());
    painter.drawLine(o.x(), o.y(), area.right(), o.y());
    painter.drawText(QPoint(kGap, area.top() - fm.height() - fm.descent()), t::kAmountAxis);
    painter.drawText(QPoint(kGap, area.top() - fm.descent()), t::kAmountUnit);
    const int below = area.bottom() + fm.ascent() + kGap / 2;
    painter.drawText(QPoint(o.x() - fm.horizontalAdvance(t::kAgeFirst) / 2, below), t::kAgeFirst);
    const int last = o.x() + kGraphWidth;
    painter.drawLine(last, area.bottom() - kGap / 2, last, area.bottom());
    painter.drawText(QPoint(last - fm.horizontalAdvance("80") / 2, below), t::kAgeLast);
    painter.drawText(
        QPoint(o.x() + (kGraphWidth - fm.horizontalAdvance(t::kAgeAxis)) / 2, below + fm.height()),
        t::kAgeAxis);
}

void CatchUpGraph::DrawLines(QPainter& painter, const IncreaseGraph& g) const {
    const QFontMetrics fm = fontMetrics();
    const QPoint o = Origin();
    const QRect area = Area();
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(kCurrentColour, 2));
    // The current line rises from the origin. The increased line starts PaidDepth below the axis,
    // since screen y grows downward. Any part outside the area is clipped away.
    painter.drawLine(QPointF(o), QPointF(o.x() + kGraphWidth, o.y() - g.CurrentRise));
    painter.setPen(QPen(kIncreasedColour, 2));
    const QPointF start(o.x(), o.y() + g.PaidDepth);
    painter.drawLine(start, QPointF(o.x() + kGraphWidth, o.y() - g.IncreasedRise));
    // The premiums paid stand under the start of the line, inside the area.
    const double y = std::min(start.y() + fm.ascent() + kGap / 2.0,
                              static_cast<double>(area.bottom() - fm.descent()));
    painter.drawText(QPointF(o.x() + kGap, y), Q(g.PaidText));
    // Restoring drops the clip and the line pens before the marker and legend are drawn.
    painter.restore();
}

// The marker stands on the line of the current pension at the catch-up age, when that age is on
// the axis.
void CatchUpGraph::DrawMarker(QPainter& painter, const IncreaseGraph& g) const {
    // A catch-up age beyond the last age on the axis gets no marker.
    if (g.MarkerX > kGraphWidth) {
        return;
    }
    const QFontMetrics fm = fontMetrics();
    const QPoint o = Origin();
    const int x = o.x() + g.MarkerX;
    // The dashed line goes from the axis up to the line's height at that age, and the age text is
    // centred just above its top.
    const int top = o.y() - g.MarkerRise;
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    painter.drawLine(x, o.y(), x, top);
    painter.setPen(palette().color(QPalette::WindowText));
    const QString age = Q(g.MarkerText);
    painter.drawText(QPoint(x - fm.horizontalAdvance(age) / 2, top - fm.descent() - kGap / 2), age);
}

void CatchUpGraph::DrawLegend(QPainter& painter, const IncreaseGraph& g) const {
    const QFontMetrics fm = fontMetrics();
    const QRect area = Area();
    const int left = area.right() + 2 * kGap;
    const int textLeft = left + kLegendSample + kGap;
    // Entries start one text line below the area's top, in the column right of the area.
    int y = area.top() + fm.height();
    const auto entry = [&](const QColor& colour, const char* caption, const std::string& amount) {
        painter.setPen(QPen(colour, 2));
        // The colour sample sits at mid-ascent of the caption line, so it lines up with the text.
        painter.drawLine(left, y - fm.ascent() / 2, left + kLegendSample, y - fm.ascent() / 2);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(textLeft, y), caption);
        painter.drawText(QPoint(textLeft, y + fm.height()), Q(amount));
        // Each entry takes a caption line, an amount line and a gap, so the next entry and the
        // difference text stack below it.
        y += 2 * fm.height() + kGap;
    };
    entry(kIncreasedColour, t::kIncreasedLine, g.IncreasedText);
    entry(kCurrentColour, t::kCurrentLine, g.CurrentText);
    painter.drawText(QPoint(textLeft, y), Q(g.DifferenceText));
}

}  // namespace vernoa
