/*
 * Declares the form of the yearly income tax calculator, built from a starting IncomeTaxInput and
 * an optional age. Its widgets are split among an income area, five tab pages and a result area,
 * and each has its own Build method. The widget pointers are kept as fields that stay null until
 * those methods build them. Load and Read move an IncomeTaxInput into and out of the widgets, and
 * the starting input is kept in opening_.
 */
#pragma once

#include <array>

#include "engine/PensionIncomeTax.h"
#include "ui/Form.h"
#include "ui/calc/TNen44FRules.h"

// Forward declarations are enough here because the form holds only pointers to these widgets.
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vernoa {

class AmountEdit;

// The yearly income tax on salary, pensions and other income with the deductions of the
// year-end adjustment, pre-filled from the open case.
class TNen44F : public Form {
    Q_OBJECT
public:
    TNen44F(const IncomeTaxInput& start, std::optional<int> age, QWidget* parent = nullptr);

private:
    QWidget* BuildIncomes(std::optional<int> age);
    QWidget* BuildPersonTab();
    QWidget* BuildSpouseTab();
    QWidget* BuildDependantsTab();
    QWidget* BuildSocialTab();
    QWidget* BuildInsuranceTab();
    QWidget* BuildResults();
    void Load(const IncomeTaxInput& in);
    IncomeTaxInput Read() const;
    void UpdateGroups();
    void InputChanged();
    void Clear();
    void Calculate();
    void ClearResults();
    void WatchChanges();

    IncomeTaxInput opening_;
    QTabWidget* tabs_ = nullptr;
    AmountEdit* salary_ = nullptr;
    AmountEdit* pension_ = nullptr;
    AmountEdit* other_ = nullptr;
    QLineEdit* salaryIncome_ = nullptr;
    QLineEdit* pensionIncome_ = nullptr;
    QRadioButton* under65_ = nullptr;
    QRadioButton* from65_ = nullptr;
    QCheckBox* disabled_ = nullptr;
    QButtonGroup* disability_ = nullptr;
    QCheckBox* otherTicked_ = nullptr;
    QButtonGroup* otherKind_ = nullptr;
    QButtonGroup* widowKind_ = nullptr;
    QCheckBox* spouse_ = nullptr;
    QButtonGroup* spouseCell_ = nullptr;
    AmountEdit* spouseIncome_ = nullptr;
    QCheckBox* dependants_ = nullptr;
    // Holds one amount edit per dependant row and disability column, indexed [row][column] like
    // IncomeTaxInput::dependants. The {} starts every cell as null.
    std::array<std::array<AmountEdit*, kDisabilityColumns>, kDependantRows> dependantCells_{};
    AmountEdit* social_ = nullptr;
    AmountEdit* smallEnterprise_ = nullptr;
    QCheckBox* life_ = nullptr;
    AmountEdit* lifeGeneral_ = nullptr;
    AmountEdit* lifePension_ = nullptr;
    QCheckBox* damage_ = nullptr;
    AmountEdit* longTerm_ = nullptr;
    AmountEdit* earthquake_ = nullptr;
    QLineEdit* totalIncome_ = nullptr;
    QLineEdit* deductions_ = nullptr;
    QLineEdit* taxable_ = nullptr;
    QLineEdit* tax_ = nullptr;
    QPushButton* calculate_ = nullptr;
};

}  // namespace vernoa
