#pragma once

#include <QHash>
#include <QPointer>
#include <functional>

#include "core/CaseRecord.h"
#include "core/WorkingRates.h"
#include "engine/CaseCalculation.h"
#include "print/YearlyTables.h"
#include "ui/Form.h"
#include "ui/benefit/TNEN2EFRules.h"
#include "ui/benefit/TNEN2FRules.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace vernoa {

class CumulativeGraph;
class FormKeys;
class IncomeChart;
class TNEN2EF;
class WageSpin;

// The benefit screen: the amounts of the case with their formula texts, the early and deferred
// receipt simulation, the in-service simulation and the income list. It computes the case through
// ComputeCase with the choices on its pages; the choices become the case's own when it closes.
class TNEN2F : public Form {
    Q_OBJECT
public:
    // Saves the case (the main window's save); false when saving failed.
    using SaveCase = std::function<bool(T_CASE_REC&)>;

    // Opens the screen modally over parent for the case. When it closes, the case takes the
    // confirmed choices (and is marked changed when they differ) and what a save did to it; the
    // result tells the main window where to go.
    static BenefitCloseResult Enter(QWidget* parent, T_CASE_REC& current, const WorkingRates& rates,
                                    const Date& today, SaveCase save = {});

    TNEN2F(T_CASE_REC copy, const WorkingRates& rates, const Date& today, SaveCase save,
           QWidget* parent = nullptr);

    // The screens of other modules this one opens modally; a close result other than 0 is handed
    // on. A button whose screen is not set stays disabled.
    enum class SubScreen { Concurrent, Disability, Survivors };
    using OpenScreen = std::function<BenefitCloseResult(QWidget* parent, const T_CASE_REC& rec)>;
    void SetScreen(SubScreen which, OpenScreen open);

    BenefitCloseResult closeResult() const { return closeResult_; }
    const T_CASE_REC& edited() const { return case_; }
    const CaseResults& results() const { return results_; }
    BenefitPage page() const;
    QAction* action(const QString& objectName) const { return actions_.value(objectName); }
    // What the yearly tables print of the screen as it stands.
    IncomeTableData IncomeTableOnScreen() const;
    BenefitTableData BenefitTableOnScreen() const;

    void ShowPage(BenefitPage page);
    // Leaves the screen with a close result, after the closing questions; false when the adviser
    // chose to stay.
    bool CloseWith(BenefitCloseResult result);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildAmountsPage();
    QWidget* BuildReceiptPage();
    QWidget* BuildInServicePage();
    QWidget* BuildIncomePage();
    QGroupBox* BuildPanel(const char* name, const char* caption, int lines);
    QTableWidget* BuildPeriodGrid(const char* name, int rows, int pairs);
    QPushButton* AddButton(QWidget* row, const char* name, const char* caption,
                           std::function<void()> run);
    QWidget* ButtonRow(QWidget* page);
    void BuildMenus(QMenuBar* bar);
    QAction* AddAction(QMenu* menu, const QString& name, const QString& caption,
                       std::function<void()> run = {});
    void BuildGuideMenu(QMenu* menu);
    void BuildToolsMenu(QMenu* menu);

    QPushButton* AddScreenButton(QWidget* row, const char* name, const char* caption,
                                 SubScreen which);
    void OpenSubScreen(SubScreen which);

    void Recompute();
    void FillAmounts();
    void FillPanel(QGroupBox* box, const AmountPanel& panel);
    void FillReceipt();
    void FillInService();
    void FillIncome();
    void EnablePrintItems();

    void EnterReceiptPage();
    void ReceiptChosen(Receipt choice);
    void ApplyAgeLimits();
    void ReceiptEdited();
    ReceiptRequest ReceiptOnPage() const;
    bool MethodOffered(const ReceiptRequest& req) const;

    void EnterInServicePage();
    void FillInServiceInputs();
    void InServiceEdited();
    void WageLeft(WageSpin* spin, int& stored);
    void WorkingPeriodEdited(QSpinBox* changed, int previous);
    void EnableInServiceInputs();

    T_CASE_REC case_;        // the confirmed choices stay in its settings until closing
    T_JNJR980_REC working_;  // the choices on the pages
    WorkingRates rates_;
    Date today_;
    SaveCase save_;
    CaseResults results_;
    BenefitCloseResult closeResult_ = BenefitCloseResult::BackToPage;
    bool filling_ = false;
    bool closing_ = false;

    FormKeys* keys_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<int, QPushButton*> screenButtons_;
    QHash<int, OpenScreen> screens_;

    // Amounts page.
    QTableWidget* nationalGrid_ = nullptr;
    QTableWidget* koseiGrid_ = nullptr;
    QTableWidget* kyosaiGrid_ = nullptr;
    QGroupBox* partialPanel_ = nullptr;
    QGroupBox* specialPanel_ = nullptr;
    QGroupBox* from65Panel_ = nullptr;
    QLabel* memo_ = nullptr;
    QWidget* increasePanel_ = nullptr;

    // Receipt page.
    QButtonGroup* receiptGroup_ = nullptr;
    QSpinBox* ageSpin_ = nullptr;
    QSpinBox* monthSpin_ = nullptr;
    QGroupBox* methodGroup_ = nullptr;
    QRadioButton* wholeMethod_ = nullptr;
    QRadioButton* partialMethod_ = nullptr;
    QLabel* refusalLabel_ = nullptr;
    QTableWidget* benefitGrid_ = nullptr;
    CumulativeGraph* graph_ = nullptr;
    QButtonGroup* scaleGroup_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* crossing_[4] = {};
    QTabWidget* monthlyTabs_ = nullptr;
    std::string receiptRefusal_;

    // In-service page.
    QRadioButton* works_ = nullptr;
    QRadioButton* doesNotWork_ = nullptr;
    QGroupBox* wageAt60Panel_ = nullptr;
    WageSpin* wageAt60_ = nullptr;
    QLabel* wageAt60Hint_ = nullptr;
    QRadioButton* general_ = nullptr;
    QRadioButton* shortTime_ = nullptr;
    QComboBox* schemeList_ = nullptr;
    WageSpin* wage_ = nullptr;
    QSpinBox* bonusSpin_ = nullptr;
    QSpinBox* fromAge_ = nullptr;
    QSpinBox* fromMonth_ = nullptr;
    QSpinBox* toAge_ = nullptr;
    QSpinBox* toMonth_ = nullptr;
    QLabel* specialCaseLabel_ = nullptr;
    QLabel* otherAssociationLabel_ = nullptr;
    QTableWidget* ageGrid_ = nullptr;
    QHash<QString, QLabel*> salary_;
    QGroupBox* breakdown_ = nullptr;

    // Income page.
    QTableWidget* incomeGrid_ = nullptr;
    IncomeChart* chart_ = nullptr;

    void ConfirmIncome();
    // The yearly tables, from the print menu and the pages' print buttons.
    void PrintIncomeTable();
    void PrintBenefitTable();
    YearlyHeader YearlyHeaderOnScreen() const;
    QString ReceiptPatternOnScreen() const;
    // Prints the document of a print selection tag (TNEN2FPrint.cpp).
    void PrintReport(int tag);
    // Benefit detail dialog.
    void OpenDetail(const std::optional<DetailRequest>& request);
    void OpenReceiptRow(int row);
    void OpenIncomeRow(int row);
    void OpenGraphDetail(int age);
    void DetailClosed();
    QPointer<TNEN2EF> detail_;
    QPushButton* receiptDetailButton_ = nullptr;
    QPushButton* incomeDetailButton_ = nullptr;
};

}  // namespace vernoa
