#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;

namespace vernoa {

class AmountEdit;

// The in-service quick calculator from 65: wage, pension and bonuses typed, the stop shown.
class TNen30AF : public Form {
    Q_OBJECT
public:
    explicit TNen30AF(QWidget* parent = nullptr);

private:
    void Calculate();
    void ClearResults();

    AmountEdit* wage_;
    AmountEdit* pension_;
    AmountEdit* bonus_;
    QLabel* standard_;
    QLineEdit* oldAge_;
    QLineEdit* stop_;
    QLineEdit* paid_;
    QLineEdit* perPayment_;
};

}  // namespace vernoa
