/*
 * Builds the stacked bar chart of income by age and reads its values back. Show replaces the whole
 * chart, fills three bar sets from IncomeGrid in step with the age categories, and attaches a
 * category axis and a value axis. ValuesOf and Ages read the first series and the horizontal
 * category axis of the current chart, so they reflect the last Show.
 */
#include "ui/benefit/IncomeChart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include "ui/benefit/TNEN2FTexts.h"

namespace vernoa {

namespace {

// Amounts are divided by this, so the bars read in units of ten thousand yen.
constexpr double kTenThousand = 10000;

QStackedBarSeries* BarsOf(const QChart* chart) {
    // Null while the chart has no series, as before the first Show.
    return chart->series().isEmpty() ? nullptr
                                     : qobject_cast<QStackedBarSeries*>(chart->series().front());
}

}  // namespace

IncomeChart::IncomeChart(QWidget* parent) : QChartView(parent) {
    setObjectName("IncomeChart");
    setRenderHint(QPainter::Antialiasing);
}

void IncomeChart::Show(const BenefitSeries& s) {
    namespace bt = texts::benefit;
    // A new chart each time: a chart whose axes are replaced keeps drawing the old labels.
    auto* fresh = new QChart;
    fresh->setTitle(bt::kChartTitle);
    fresh->legend()->setAlignment(Qt::AlignBottom);
    fresh->setAnimationOptions(QChart::NoAnimation);
    QChart* old = chart();
    setChart(fresh);
    // setChart releases ownership of the previous chart, so it is deleted here after the view has
    // taken the new one.
    delete old;
    auto* pension = new QBarSet(bt::kChartPension);
    auto* salary = new QBarSet(bt::kChartSalary);
    auto* benefit = new QBarSet(bt::kChartBenefit);
    QStringList ages;
    for (const IncomeGridRow& row : IncomeGrid(s)) {
        ages << QString::number(row.age);
        *pension << row.pensionAfterStop / kTenThousand;
        *salary << row.salaryTotal / kTenThousand;
        *benefit << row.koyoBenefit / kTenThousand;
    }
    auto* bars = new QStackedBarSeries;
    // The order of the sets fixes the stacking and the index ValuesOf takes: 0 pension, 1 salary,
    // 2 benefit.
    bars->append({pension, salary, benefit});
    chart()->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(ages);
    chart()->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    auto* y = new QValueAxis;
    y->setLabelFormat("%.0f");
    chart()->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
    y->applyNiceNumbers();
}

QList<double> IncomeChart::ValuesOf(int setIndex) const {
    QList<double> values;
    const QStackedBarSeries* bars = BarsOf(chart());
    // An index past the last set gives an empty list.
    if (bars == nullptr || setIndex >= bars->count()) {
        return values;
    }
    const QBarSet* set = bars->barSets().at(setIndex);
    for (int i = 0; i < set->count(); ++i) {
        values << set->at(i);
    }
    return values;
}

QStringList IncomeChart::Ages() const {
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
            return categories->categories();
        }
    }
    return {};
}

}  // namespace vernoa
