#pragma once

#include <QWidget>
#include <vector>

#include "core/CaseRecord.h"
#include "ui/main/EnrollmentHistoryRules.h"

namespace vernoa {

// The bars of the enrollment chart (`PaintBox1`): a white band from the age-20 month to the month
// before age 60, each period of the grid in its scheme's colour. The hint names the period under
// the mouse; a click picks its grid row, a double click opens it.
class EnrollmentBars : public QWidget {
    Q_OBJECT
public:
    EnrollmentBars(const T_CASE_REC& rec, QWidget* parent);

    void Show(std::vector<HistoryRow> rows);
    QSize sizeHint() const override;

signals:
    void rowClicked(int row);
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int RowAt(const QMouseEvent* event) const;

    const T_CASE_REC& rec_;
    std::vector<HistoryRow> rows_;
};

// The chart with its age labels above the bars and the today mark below them.
class EnrollmentChart : public QWidget {
    Q_OBJECT
public:
    EnrollmentChart(const T_CASE_REC& rec, QWidget* parent);

    EnrollmentBars* bars() const { return bars_; }
    // The mark's left edge as TodayMarkX gives it, and its text ("▲本日：...").
    void SetTodayMark(int x, const QString& text);
    QString todayText() const { return todayText_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int BarsLeft() const;
    int LabelRowHeight() const;
    void DrawAgeLabels(QPainter& painter) const;
    void DrawTodayMark(QPainter& painter) const;

    EnrollmentBars* bars_;
    int todayX_ = 0;
    QString todayText_;
};

}  // namespace vernoa
