#pragma once

#include <array>

#include "engine/BackPayment.h"
#include "ui/Form.h"

class QLineEdit;
class QTableWidget;

namespace vernoa {

class YearMonthField;

// The back-payment of exempted premiums for up to three periods, by fiscal year. `current` is
// the month of today, taken when the screen opens.
class TNEN43F : public Form {
    Q_OBJECT
public:
    TNEN43F(int current, QWidget* parent = nullptr);
    ~TNEN43F() override;

private:
    void BuildGrid();
    void MonthChosen(int period, bool end);
    void Clear();
    void ClearResults();
    void Calculate();
    ExemptPeriods Periods() const;
    YearMonthField* Field(int period, bool end) const;

    int current_;
    std::array<YearMonthField*, 2 * kBackPaymentPeriods> fields_{};
    QTableWidget* grid_ = nullptr;
    QLineEdit* total_ = nullptr;
};

}  // namespace vernoa
