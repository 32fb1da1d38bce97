#pragma once

#include <QStringList>
#include <QWidget>

#include "engine/Series.h"
#include "ui/benefit/TNEN2FRules.h"

namespace vernoa {

// The cumulative graph of the receipt page: one column per age from 60 to 85, the scheduled
// series' running income total in blue and the chosen early or deferred one in red, the selected
// age's column in aqua. A click tells the age under the mouse; the screen decides what it selects.
class CumulativeGraph : public QWidget {
    Q_OBJECT
public:
    explicit CumulativeGraph(QWidget* parent = nullptr);

    // The series are kept by reference until the next call; chosen may be null (scheduled
    // receipt).
    void Show(const BenefitSeries* scheduled, const BenefitSeries* chosen);
    void SetScale(GraphScale scale);
    void SelectAge(int age);
    int selectedAge() const { return selected_; }
    // The column of an age of the drawing area, and the age at a point (0 outside the area).
    QRect ColumnRect(int age) const;
    int AgeAt(QPointF point) const;

    // The axis labels as drawn, from the top: the unit, then the five values.
    QStringList axisLabels() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ageClicked(int age);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect Area() const;
    double ColumnWidth() const;
    int XOf(int age) const;
    void DrawGrid(QPainter& painter, const QRect& area) const;
    void DrawLabels(QPainter& painter, const QRect& area) const;
    void DrawSeries(QPainter& painter, const QRect& area, const BenefitSeries& s,
                    const QColor& colour) const;

    const BenefitSeries* scheduled_ = nullptr;
    const BenefitSeries* chosen_ = nullptr;
    GraphScale scale_ = GraphScale::Yen50M;
    int selected_ = 0;
};

}  // namespace vernoa
