#pragma once

#include <array>

#include "core/Date.h"
#include "engine/BasicPensionQuick.h"
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vernoa {

class AmountEdit;
class DateField;

// The old-age basic pension from the enrollable months and the months of each payment class,
// with the amounts of early receipt. A birth date (from the open case or typed) sets and locks
// the enrollable months.
class TNen35F : public Form {
    Q_OBJECT
public:
    TNen35F(const Date& caseBirth, const Date& today, QWidget* parent = nullptr);
    ~TNen35F() override;

private:
    QWidget* BuildInputs();
    QWidget* BuildResults();
    QWidget* BuildEarly();
    void BirthChosen();
    void EnrollableLeft();
    void PeriodLeft(int row);
    void FukaLeft();
    void SetEnrollable(int months, bool locked);
    void Clear();
    void ZeroPeriods();
    void Calculate();
    void ClearResults();
    void ShowEarlyByMonth();
    QuickMonths Months() const;

    Date today_;
    bool clearing_ = false;
    DateField* birth_;
    AmountEdit* enrollable_;
    QLabel* locked_;
    QGroupBox* periodGroup_;
    std::array<AmountEdit*, kQuickPeriods> periods_{};
    std::array<QLabel*, kQuickPeriods> converted_{};
    AmountEdit* fuka_;
    QuickMonths acceptedMonths_{};
    int acceptedFuka_ = 0;
    int acceptedEnrollable_ = 0;
    QLineEdit* annual_;
    QLineEdit* monthly_;
    QLineEdit* formula_;
    QLineEdit* until_;
    std::array<QLineEdit*, 5> earlyAnnual_{};
    std::array<QLineEdit*, 5> earlyMonthly_{};
    QSpinBox* earlyMonths_;
    QLabel* earlyCaption_;
    QLineEdit* earlyMonthAnnual_;
    QLineEdit* earlyMonthMonthly_;
    BasicQuickResult result_;
};

}  // namespace vernoa
