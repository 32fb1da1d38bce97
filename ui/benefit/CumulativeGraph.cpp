/*
 * Draws the cumulative income graph in a plain widget and maps clicks back to ages. The series
 * pointers, the scale and the selected age, set by Show, SetScale and SelectAge, are its only
 * state; each setter schedules a repaint. paintEvent draws in layers: the selected column's fill,
 * the grid, the labels, then the scheduled and chosen lines. Every position comes from Area,
 * recomputed from the widget size and font height on each call, so drawing and AgeAt agree after
 * any resize.
 */
#include "ui/benefit/CumulativeGraph.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/benefit/TNEN2FTexts.h"

namespace vernoa {

namespace {

constexpr int kFirstAge = 60;
constexpr int kLastAge = 85;
// Ages 60 through 85 inclusive make 26 columns.
constexpr int kColumns = kLastAge - kFirstAge + 1;
constexpr int kLines = 5;
// Column edges after ages 64, 69, 74, 79 and 84 are drawn solid, the others dotted.
constexpr int kSolidEvery = 5;
constexpr int kPenWidth = 2;
// Room beside and below the drawing area for the labels, in text heights.
constexpr double kLeftRoom = 4.5;
constexpr double kBottomRoom = 1.6;
constexpr double kTopRoom = 1.4;

}  // namespace

CumulativeGraph::CumulativeGraph(QWidget* parent) : QWidget(parent) {
    setToolTip(texts::benefit::kGraphClickHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CumulativeGraph::Show(const BenefitSeries* scheduled, const BenefitSeries* chosen) {
    scheduled_ = scheduled;
    chosen_ = chosen;
    update();
}

void CumulativeGraph::SetScale(GraphScale scale) {
    scale_ = scale;
    update();
}

void CumulativeGraph::SelectAge(int age) {
    selected_ = age;
    update();
}

QStringList CumulativeGraph::axisLabels() const {
    QStringList labels{texts::benefit::kMillions};
    const std::array<int, 5> values = ScaleLabels(scale_);
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        labels << QString::number(*it);
    }
    return labels;
}

QSize CumulativeGraph::sizeHint() const {
    const int h = fontMetrics().height();
    return {h * 30, h * 18};
}

QSize CumulativeGraph::minimumSizeHint() const {
    const int h = fontMetrics().height();
    return {h * 20, h * 12};
}

QRect CumulativeGraph::Area() const {
    const int h = fontMetrics().height();
    const int left = static_cast<int>(h * kLeftRoom);
    const int top = static_cast<int>(h * kTopRoom);
    const int bottom = static_cast<int>(h * kBottomRoom);
    // The area leaves room on the left for the values, at the top for the unit, at the bottom for
    // the ages and one text height on the right. Example: with a 16-pixel text height, left = 72,
    // top = 22 and bottom = 25.
    return QRect(left, top, width() - left - h, height() - top - bottom);
}

double CumulativeGraph::ColumnWidth() const {
    return static_cast<double>(Area().width()) / kColumns;
}

// The right edge of an age's column.
int CumulativeGraph::XOf(int age) const {
    // Example: with a 260-pixel-wide area starting at x = 72, each column is 10 pixels wide, and
    // XOf(60) = 72 + 10 = 82, the edge between the 60 and 61 columns.
    return Area().left() + static_cast<int>((age - kFirstAge + 1) * ColumnWidth());
}

void CumulativeGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = Area();
    // A selected age of 0, or any age outside 60 to 85, highlights nothing.
    if (selected_ >= kFirstAge && selected_ <= kLastAge) {
        painter.fillRect(ColumnRect(selected_), Qt::cyan);
    }
    DrawGrid(painter, area);
    DrawLabels(painter, area);
    if (scheduled_ != nullptr) {
        DrawSeries(painter, area, *scheduled_, Qt::blue);
    }
    if (chosen_ != nullptr) {
        // The chosen series is drawn after the scheduled one, so red lies over blue where the
        // lines meet.
        DrawSeries(painter, area, *chosen_, Qt::red);
    }
}

void CumulativeGraph::DrawGrid(QPainter& painter, const QRect& area) const {
    for (int age = kFirstAge; age <= kLastAge; ++age) {
        const bool solid = (age - kFirstAge + 1) % kSolidEvery == 0;
        painter.setPen(
            QPen(solid ? Qt::gray : QColor(Qt::lightGray), 1, solid ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(XOf(age), area.top(), XOf(age), area.bottom());
    }
    painter.setPen(QPen(Qt::gray, 1));
    for (int i = 0; i <= kLines; ++i) {
        // Six lines at equal fifths of the height, from the bottom edge (i = 0) to the top edge (i
        // = kLines).
        const int y = area.bottom() - area.height() * i / kLines;
        painter.drawLine(area.left(), y, area.right(), y);
    }
}

void CumulativeGraph::DrawLabels(QPainter& painter, const QRect& area) const {
    painter.setPen(Qt::black);
    const QFontMetrics fm = fontMetrics();
    const QStringList labels = axisLabels();
    // The first label, the unit, is centred in the top-left corner above the value labels.
    painter.drawText(QRect(0, 0, area.left() + fm.height(), area.top()), Qt::AlignCenter,
                     labels.front());
    for (int i = 1; i < labels.size(); ++i) {
        // Labels 1 to 5 fall on the top line down to the line one fifth above the bottom; the
        // bottom line itself gets no label.
        const int y = area.top() + area.height() * (i - 1) / kLines;
        painter.drawText(QRect(0, y - fm.height() / 2, area.left() - fm.height() / 3, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }
    for (int age = kFirstAge; age <= kLastAge; age += kSolidEvery) {
        // Age labels 60, 65 … 85 are centred in their own column, between the right edges of the
        // previous age and this one.
        const int x = (XOf(age - 1) + XOf(age)) / 2;
        painter.drawText(QRect(x - fm.height(), area.bottom() + 2, fm.height() * 2, fm.height()),
                         Qt::AlignCenter, QString::number(age));
    }
}

void CumulativeGraph::DrawSeries(QPainter& painter, const QRect& area, const BenefitSeries& s,
                                 const QColor& colour) const {
    if (s.Empty()) {
        return;
    }
    QPolygon line;
    // Starts at the later of the series' first age and 60; ages without a row are skipped, so the
    // line joins the points either side of a gap.
    for (int age = std::max(s.FirstAge(), kFirstAge); age <= kLastAge; ++age) {
        const T_ZEVIVE_REC* row = s.At(age);
        if (row != nullptr) {
            const int h = GraphHeight(row->IncomeCumulative, scale_, area.height());
            // Each point sits on its age's right column edge, with the height measured up from the
            // area's bottom.
            line << QPoint(XOf(age), area.bottom() - h);
        }
    }
    painter.save();
    // Clipped to the area, widened by one pixel so lines on the edges are not cut, so a line above
    // the area cannot draw over the labels.
    painter.setClipRect(area.adjusted(0, 0, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, kPenWidth));
    painter.drawPolyline(line);
    painter.restore();
}

QRect CumulativeGraph::ColumnRect(int age) const {
    const QRect area = Area();
    return QRect(QPoint(XOf(age - 1), area.top()), QPoint(XOf(age), area.bottom()));
}

int CumulativeGraph::AgeAt(QPointF point) const {
    const QRect area = Area();
    const double x = point.x() - area.left();
    // A point beside, above or below the area gives 0, which mousePressEvent takes as no age.
    if (x < 0 || x >= area.width() || point.y() < area.top() || point.y() > area.bottom()) {
        return 0;
    }
    // Example: with 10-pixel columns, x = 25 gives age 62; the min caps the result at 85.
    return std::min(kLastAge, kFirstAge + static_cast<int>(x / ColumnWidth()));
}

void CumulativeGraph::mousePressEvent(QMouseEvent* event) {
    if (const int age = AgeAt(event->position()); age != 0) {
        emit ageClicked(age);
    }
    QWidget::mousePressEvent(event);
}

}  // namespace vernoa
