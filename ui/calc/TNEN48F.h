#pragma once

#include "ui/Form.h"

class QLineEdit;

namespace vernoa {

class AmountEdit;

// The withdrawal allowance of the employees' pension: the average standard remuneration × the
// rate of the insured months.
class TNEN48F : public Form {
    Q_OBJECT
public:
    explicit TNEN48F(QWidget* parent = nullptr);
    ~TNEN48F() override;

private:
    void Calculate();

    AmountEdit* months_;
    AmountEdit* average_;
    QLineEdit* amount_;
    QLineEdit* formula_;
};

}  // namespace vernoa
