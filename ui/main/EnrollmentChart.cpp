/*
 * Draws the enrollment chart as two widgets: EnrollmentBars paints the periods and maps the mouse
 * to grid rows, and EnrollmentChart sizes itself around the bars and draws age labels above them
 * and the today mark below. The bars keep a reference to the case record, not a copy, so the case
 * must outlive the widget. Show replaces the row list and repaints, and the hint and row
 * hit-testing read that same list. Bar geometry, colours and hints come from ChartBars,
 * RowAtChartX and ChartHintAt, so this file only does the painting and the layout.
 */
#include "ui/main/EnrollmentChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {

namespace {

constexpr int kBarsHeight = 32;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;
// The chart's ages, ten years apart: the label's place on the bars.
constexpr int kMonthsPerLabel = 120;

}  // namespace

EnrollmentBars::EnrollmentBars(const T_CASE_REC& rec, QWidget* parent)
    : QWidget(parent), rec_(rec) {
    setObjectName("PaintBox1");
    setMouseTracking(true);
    setFixedSize(kChartWidth, kBarsHeight);
}

QSize EnrollmentBars::sizeHint() const {
    return {kChartWidth, kBarsHeight};
}

void EnrollmentBars::Show(std::vector<HistoryRow> rows) {
    rows_ = std::move(rows);
    update();
}

void EnrollmentBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With no age-20 month, only the white background and the frame are drawn.
    if (rec_.Derived().age20Month != 0) {
        for (const ChartBar& bar : ChartBars(rec_, rows_)) {
            const QColor colour(SchemeColourName(bar.scheme));
            // A scheme whose colour name Qt does not recognise gets no fill, so the white shows
            // through.
            if (colour.isValid()) {
                painter.fillRect(bar.left, 0, bar.right - bar.left, height(), colour);
            }
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    // The rectangle is shrunk by one pixel so that its right and bottom lines fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

int EnrollmentBars::RowAt(const QMouseEvent* event) const {
    return RowAtChartX(rec_, rows_, event->position().toPoint().x());
}

void EnrollmentBars::mouseMoveEvent(QMouseEvent* event) {
    const QString hint =
        QString::fromStdString(ChartHintAt(rec_, rows_, event->position().toPoint().x()));
    // Both calls run on every move, so the hint follows the mouse; an empty hint hides the
    // tooltip.
    setToolTip(hint);
    QToolTip::showText(event->globalPosition().toPoint(), hint, this);
    QWidget::mouseMoveEvent(event);
}

void EnrollmentBars::mousePressEvent(QMouseEvent* event) {
    const int row = RowAt(event);
    // A negative row means no period lies under the point, so no signal is sent.
    if (event->button() == Qt::LeftButton && row >= 0) {
        emit rowClicked(row);
    }
    QWidget::mousePressEvent(event);
}

void EnrollmentBars::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = RowAt(event);
    if (event->button() == Qt::LeftButton && row >= 0) {
        emit rowDoubleClicked(row);
    }
}

EnrollmentChart::EnrollmentChart(const T_CASE_REC& rec, QWidget* parent)
    : QWidget(parent), bars_(new EnrollmentBars(rec, this)) {
    setObjectName("EnrollmentChart");
    // The bars start below the label row and one first-label width from the left, so the first
    // label, centred on the bars' left edge, never runs past the widget's left edge.
    bars_->move(BarsLeft(), LabelRowHeight());
    const int todayRow = fontMetrics().height() + kTickLength + kLabelGap;
    setFixedSize(BarsLeft() * 2 + kChartWidth + 2 * kTodayMarkOffset,
                 LabelRowHeight() + kBarsHeight + todayRow);
}

int EnrollmentChart::BarsLeft() const {
    return fontMetrics().horizontalAdvance(texts::kChartAgeLabels[0]);
}

int EnrollmentChart::LabelRowHeight() const {
    return fontMetrics().height() + kTickLength + kLabelGap;
}

void EnrollmentChart::SetTodayMark(int x, const QString& text) {
    todayX_ = x;
    todayText_ = text;
    update();
}

void EnrollmentChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    DrawAgeLabels(painter);
    DrawTodayMark(painter);
}

void EnrollmentChart::DrawAgeLabels(QPainter& painter) const {
    const QFontMetrics metrics = fontMetrics();
    const int tickTop = LabelRowHeight() - kTickLength;
    int months = 0;
    for (const char* label : texts::kChartAgeLabels) {
        // Integer arithmetic gives 1.5 px per month; for the third label, months = 240 gives x =
        // BarsLeft() + 360.
        const int x = BarsLeft() + months * 15 / 10;
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(x - width / 2, metrics.ascent(), label);
        painter.drawLine(x, tickTop, x, LabelRowHeight() - 1);
        months += kMonthsPerLabel;
    }
}

// The mark points up at today's place on the bars; its words follow it, or stand before it where
// they would run past the chart's right edge.
void EnrollmentChart::DrawTodayMark(QPainter& painter) const {
    if (todayText_.isEmpty()) {
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    const QString mark = todayText_.left(1);
    const QString words = todayText_.mid(1);
    const int markWidth = metrics.horizontalAdvance(mark);
    const int wordsWidth = metrics.horizontalAdvance(words);
    const int centre = BarsLeft() + todayX_ - kTodayMarkOffset;
    // The words sit one gap below the bars' bottom edge, in the row that the constructor reserved.
    const int baseline = bars_->geometry().bottom() + 1 + kLabelGap + metrics.ascent();
    const int markLeft = centre - markWidth / 2;
    painter.drawText(markLeft, baseline, mark);
    // For example, with width 700, markLeft 600, markWidth 12 and wordsWidth 120, the total is 732
    // > 700, so the words are drawn to the left, starting at 480.
    const bool fitsAfter = markLeft + markWidth + wordsWidth <= width();
    painter.drawText(fitsAfter ? markLeft + markWidth : markLeft - wordsWidth, baseline, words);
}

}  // namespace vernoa
