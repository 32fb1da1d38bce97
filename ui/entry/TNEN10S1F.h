#pragma once

#include <vector>

#include "core/CaseRecord.h"
#include "ui/Form.h"
#include "ui/entry/TNEN10FRules.h"

class QPushButton;
class QTableWidget;

namespace vernoa {

class AmountEdit;
class PeriodMonthField;

// The bonus entry: a month of payment and an amount, put into the remuneration entry's copy of
// the case; registering opens the bonus list.
class TNEN10S1F : public Form {
    Q_OBJECT
public:
    // rows are the entry grid's rows, which bound the month of payment.
    static void Enter(QWidget* parent, T_CASE_REC& rec, const std::vector<RemunerationRow>& rows);

    TNEN10S1F(T_CASE_REC& rec, const std::vector<RemunerationRow>& rows, QWidget* parent);

private:
    void MonthPicked(const Date& date);
    void Register();

    T_CASE_REC& case_;
    const std::vector<RemunerationRow>& rows_;
    int month_ = 0;
    PeriodMonthField* monthEdit_;
    AmountEdit* amountEdit_;
    QPushButton* registerButton_;
    QPushButton* backButton_;
};

// The bonus list: every bonus entry of the case, from which lines can be taken out.
class TNEN10S2F : public Form {
    Q_OBJECT
public:
    TNEN10S2F(T_CASE_REC& rec, QWidget* parent);

private:
    void Fill();
    void RemoveSelected();

    T_CASE_REC& case_;
    std::vector<T_JNJR32_REC> bonuses_;
    QTableWidget* list_;
    QPushButton* removeButton_;
    QPushButton* backButton_;
};

}  // namespace vernoa
