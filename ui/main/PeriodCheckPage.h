#pragma once

#include <QWidget>

#include "engine/EnrollmentCheck.h"
#include "engine/ShortageSimulation.h"

class QLabel;
class QTableWidget;

namespace vernoa {

// Page 2 of the main window: the tallies up to today and over the whole career (`KikanGrid`),
// the other whole-career counts (`KikanGrid2`) and whether the qualification period is met
// (`HanteiLabel`). It shows what the tally run found and changes nothing.
class PeriodCheckPage : public QWidget {
    Q_OBJECT
public:
    explicit PeriodCheckPage(QWidget* parent);

    void Show(const EnrollmentCheck& check, const ShortageSituation& situation);

private:
    void BuildPeriodGrid();
    void BuildOtherGrid();

    QLabel* hantei_;
    QLabel* note_;
    QTableWidget* grid_;
    QTableWidget* other_;
};

}  // namespace vernoa
