#pragma once

#include "core/WorkingRates.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vernoa {

class AmountEdit;

// The in-service quick calculator from 60 to 64: the stop, the employment benefit and the stop
// for drawing both, from four typed amounts. "はい(F3)" and "いいえ(F5)" answer whether the
// pension is adjusted with the benefit and calculate.
class TNen30F : public Form {
    Q_OBJECT
public:
    TNen30F(const WorkingRates& rates, QWidget* parent = nullptr);

private:
    void Calculate(bool concurrent);
    void ClearResults();

    WorkingRates rates_;
    AmountEdit* wageAt60_;
    AmountEdit* wage_;
    AmountEdit* pension_;
    AmountEdit* bonus_;
    QLabel* ceiling_;
    QLabel* standard_;
    QLabel* adjustment_;
    QLabel* concurrentCaption_;
    QPushButton* yes_;
    QPushButton* no_;
    QLineEdit* pensionShown_;
    QLineEdit* benefit_;
    QLineEdit* stop_;
    QLineEdit* concurrentStop_;
    QLineEdit* paid_;
    QLineEdit* perPayment_;
    QLineEdit* total_;
    QLineEdit* totalStop_;
    QLineEdit* totalPaid_;
};

}  // namespace vernoa
