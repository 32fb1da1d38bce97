#pragma once

#include "engine/BasicPensionIncrease.h"
#include "ui/Form.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace vernoa {

class AmountEdit;
class CatchUpGraph;

// What voluntary enrollment between 60 and 65 would cost and add to the basic pension: the
// client's figures today, the months of enrollment and of additional premium typed, the premiums,
// the new pension, and the age at which the increase has paid the premiums back. Stores nothing.
class TNEN45F : public Form {
    Q_OBJECT
public:
    // Opens the simulation modally over parent.
    static void Enter(QWidget* parent, const IncreaseBase& base);

    explicit TNEN45F(IncreaseBase base, QWidget* parent = nullptr);
    ~TNEN45F() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Leaves(QObject* field);
    QWidget* BuildCurrent();
    QWidget* BuildInputs();
    QWidget* BuildResults();
    QWidget* BuildPaidGroup(QWidget* page);
    QWidget* BuildPensionGroup(QWidget* page);
    void FillCurrent(QGridLayout* grid);
    void KanyuLeft();
    void FukaLeft();
    void SetFuka(int months);
    void Compute();
    void Clear();
    void ClearResults();
    int Kanyu() const;
    int Fuka() const;

    IncreaseBase base_;
    int maxMonths_ = 0;
    bool clearing_ = false;
    QObject* entered_ = nullptr;  // the input the cursor came into and has not left yet
    int acceptedKanyu_ = 0;
    int acceptedFuka_ = 0;
    AmountEdit* kanyu_ = nullptr;
    AmountEdit* fuka_ = nullptr;
    QLineEdit* premiumText_ = nullptr;      // ResultEdit1
    QLineEdit* fukaPremiumText_ = nullptr;  // ResultEdit2
    QLineEdit* paid_ = nullptr;
    QLineEdit* newBasicText_ = nullptr;  // ResultEdit3
    QLineEdit* newFukaText_ = nullptr;   // ResultEdit4
    QLineEdit* yearly_ = nullptr;
    QLineEdit* increase_ = nullptr;
    QLabel* fullReached_ = nullptr;
    QLabel* catchUp_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    CatchUpGraph* graph_ = nullptr;
};

}  // namespace vernoa
