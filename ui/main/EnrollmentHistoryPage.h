#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/CaseRecord.h"
#include "ui/main/EnrollmentHistoryRules.h"

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vernoa {

class EnrollmentChart;

// Page 1 of the main window: the case's periods as a grid (`KanyurekiGrid`) and as a chart, with
// adding and changing them through the enrollment dialog, deleting them, importing a record
// file and the legend. Each operation the adviser confirms is applied to the open case at once
// and sets its unsaved-changes flag.
class EnrollmentHistoryPage : public QWidget {
    Q_OBJECT
public:
    // The enrollment dialog: edits its copy of the case, for a new period (periodIndex -1) or the
    // period at periodIndex of the period list, and returns what the registration changed, or
    // nothing when the adviser closed it without registering.
    using PeriodEditor =
        std::function<std::optional<PeriodEdit>(QWidget* parent, T_CASE_REC copy, int periodIndex)>;

    // The window's buttons that act on this page; their function keys are the window's.
    struct Buttons {
        QPushButton* add;
        QPushButton* modify;
        QPushButton* remove;
        QPushButton* removeAll;
        QPushButton* next;
    };

    EnrollmentHistoryPage(T_CASE_REC& rec, QWidget* parent);

    void UseButtons(const Buttons& buttons);
    void SetPeriodEditor(PeriodEditor editor);
    // The record files are offered from the folder above the data folder.
    void SetDataFolder(const QString& dataFolder);

    // Shows the case as it is now: the today mark, the grid and the chart, the first row chosen.
    void Enter(const Date& today);
    // The grid row of the period at periodIndex is chosen (nothing happens for another index).
    void SelectPeriod(int periodIndex);
    // The period of the chosen grid row, or -1.
    int SelectedPeriod() const;

signals:
    // The case's periods, remunerations or averages changed.
    void caseChanged();

private:
    void BuildGrid();
    void BuildMenu();
    QWidget* BuildImportRow();
    void Refresh();
    void UpdateButtons();
    void SelectRow(int row);
    void Changed(int periodToSelect);

    void AddPeriod();
    void ModifyPeriod();
    void Edit(int periodIndex);
    void DeleteSelected();
    void DeleteAll(bool ask);
    void ImportFile();
    void ImportAgencyRecords();
    void ShowLegend();
    void ShowGridMenu(const QPoint& position);

    T_CASE_REC& rec_;
    std::vector<HistoryRow> rows_;
    Date today_;
    int todayMonth_ = 0;
    QString importFolder_;
    PeriodEditor editor_;
    Buttons buttons_{};
    QTableWidget* grid_;
    EnrollmentChart* chart_;
    QPushButton* importButton_;
    QMenu* gridMenu_;
    QAction* addItem_;
    QAction* modifyItem_;
    QAction* deleteItem_;
    QAction* deleteAllItem_;
};

}  // namespace vernoa
