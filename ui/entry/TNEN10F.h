#pragma once

#include <optional>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/RemunerationAverages.h"
#include "ui/Form.h"
#include "ui/entry/TNEN10FRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace vernoa {

class AmountEdit;
class PeriodMonthField;
class RemunerationResultPanel;

// The remuneration and bonus entry of one mode: the standard monthly remuneration of every
// period of the mode's schemes, split where it changed, the bonuses, and the eight averages
// worked out from them. It edits its own copy of the case.
class TNEN10F : public Form {
    Q_OBJECT
public:
    // Opens the dialog modally. The copy comes back whenever the adviser changed the
    // remunerations, and with the averages put in after "設定(F2)"; nothing comes back when
    // nothing changed, or when the mode has no period that takes remunerations (the dialog is
    // then not shown).
    static std::optional<T_CASE_REC> Enter(QWidget* parent, const T_CASE_REC& current,
                                           RemunerationMode mode, const Date& today);

    TNEN10F(T_CASE_REC copy, RemunerationMode mode, const Date& today, QWidget* parent = nullptr);

    bool HasRows() const { return !rows_.empty(); }
    const T_CASE_REC& edited() const { return case_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEntryPanel();
    void BuildResultPanel();
    void BuildButtons();
    void LayOut();

    void FillGrid(int selectRow);
    void RowChosen();
    const RemunerationRow* CurrentRow() const;
    void CommitAmount();
    void ChangePicked(const Date& date);
    bool RefuseUnsplittable();
    void AmountEntered();
    void Split();
    void Delete();
    void EnterBonus();
    void Calculate();
    void HandOver();
    void Reenter();
    void SetResultState(bool result);

    T_CASE_REC case_;
    const RemunerationMode mode_;
    const Date today_;
    std::vector<RemunerationRow> rows_;
    int splitAfter_ = 0;  // the last month of the first part, once a change date was accepted

    QLabel* modeLabel_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    AmountEdit* amountEdit_ = nullptr;
    PeriodMonthField* changeEdit_ = nullptr;
    RemunerationResultPanel* resultTabs_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* setButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* reenterButton_ = nullptr;
    QPushButton* bonusButton_ = nullptr;
    QPushButton* splitButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
};

}  // namespace vernoa
