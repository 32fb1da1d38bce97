#pragma once

#include <QtCharts/QChartView>

#include "engine/Series.h"

namespace vernoa {

// The bar chart of the income page: per age, the pension after the stop, the salary and the
// employment continuation benefit, in ten thousands of yen, stacked.
class IncomeChart : public QChartView {
    Q_OBJECT
public:
    explicit IncomeChart(QWidget* parent = nullptr);

    void Show(const BenefitSeries& s);
    // The values of one stack (pension, salary, benefit) by age, for the screen test.
    QList<double> ValuesOf(int setIndex) const;
    QStringList Ages() const;
};

}  // namespace vernoa
