#pragma once

#include "ui/Form.h"

class QLineEdit;
class QListWidget;

namespace vernoa {

class AmountEdit;

// The lump-sum withdrawal payment of the employees' pension from April 2005: the average × the
// premium rate × 0.5 × the band's number. The rate is read as typed, as a decimal.
class TNEN42AF : public Form {
    Q_OBJECT
public:
    explicit TNEN42AF(QWidget* parent = nullptr);
    ~TNEN42AF() override;

private:
    void Calculate();

    AmountEdit* months_;
    AmountEdit* average_;
    QLineEdit* rate_;
    QLineEdit* amount_;
    QLineEdit* formula_;
    QListWidget* bands_;
};

}  // namespace vernoa
