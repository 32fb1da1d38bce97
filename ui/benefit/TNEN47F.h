#pragma once

#include <QtCharts/QChartView>

#include "core/CaseRecord.h"
#include "engine/CoupleIncome.h"
#include "print/CoupleIncomeReport.h"
#include "ui/Form.h"

class QLabel;
class QSlider;
class QTableWidget;
class QTabWidget;

namespace vernoa {

// The couple's total income list: the client's confirmed income and the spouse's stored pension
// by calendar year, with the chosen monthly living cost and what is left of the income.
class TNEN47F : public Form {
    Q_OBJECT
public:
    // Opens the list modally over parent; the living-cost columns follow the option "SEIKATSUHI".
    static void Enter(QWidget* parent, const T_CASE_REC& rec, const AgeSeries& clientIncome,
                      const Date& today);

    TNEN47F(const T_CASE_REC& rec, const AgeSeries& clientIncome, const Date& today,
            bool livingCost, QWidget* parent = nullptr);

    const CoupleIncome& list() const { return report_.list; }
    // What "印刷(F10)" prints.
    const CoupleReportData& reportData() const { return report_; }

private:
    QWidget* BuildListPage();
    QWidget* BuildLivingCostPanel();
    void FillGrid();
    void LivingCostChanged(int position);
    void DrawChart();
    void Print();

    CoupleReportData report_;

    QTabWidget* pages_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* note_ = nullptr;
    QWidget* livingCostPanel_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* livingCostLabel_ = nullptr;
    QChartView* chart_ = nullptr;
};

}  // namespace vernoa
