#pragma once

#include <QSpinBox>

namespace vernoa {

// A 7-digit wage with thousands separators; its buttons and arrow keys step 1,000 yen, or
// 10,000 yen with Shift held.
class WageSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit WageSpin(QWidget* parent = nullptr);

    void stepBy(int steps) override;
};

}  // namespace vernoa
