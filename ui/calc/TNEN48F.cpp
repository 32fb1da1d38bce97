/*
 * Computes the employees' pension withdrawal allowance from insured months and the average of
 * standard monthly remunerations. When either field finishes editing, Calculate passes both values
 * to WithdrawalAllowance and shows the amount and the formula text. A second group box shows the
 * conditions text, word-wrapped, below the inputs. Unlike the lump-sum screens, this one has no
 * band list.
 */
#include "ui/calc/TNEN48F.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/WithdrawalPayments.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNEN42FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::withdrawal;

TNEN48F::TNEN48F(QWidget* parent) : Form(parent) {
    setObjectName("TNEN48F");
    setWindowTitle(t::kAllowanceCaption);
    auto* panel = new QGroupBox(this);
    QGridLayout* grid = PromptedGrid(panel, t::kAllowancePrompt);
    months_ = NewAmountField(panel, "monthsField", 3);
    // The average field carries a hint text alongside the field.
    average_ = NewAmountField(panel, "averageField", 7, t::kAllowanceAverageHint);
    amount_ = NewResultField(panel, "amountResult");
    formula_ = NewResultField(panel, "formulaResult", 24);
    formula_->setAlignment(Qt::AlignLeft);
    // The tooltip gives the general shape of the formula that the result row shows.
    formula_->setToolTip(t::kAllowanceFormulaHint);
    AddRow(grid, 0, t::kInsuredMonths, months_, new QLabel(t::kAllowanceMonthsUnit, panel));
    AddRow(grid, 1, t::kAllowanceAverage, average_, new QLabel(t::kYen, panel));
    AddRow(grid, 2, t::kAllowance, amount_, new QLabel(t::kYen, panel));
    AddRow(grid, 3, t::kFormula, formula_);
    auto* conditions = new QGroupBox(t::kConditions, this);
    auto* notes = new QVBoxLayout(conditions);
    auto* text = new QLabel(t::kAllowanceConditions, conditions);
    text->setObjectName("conditionsLabel");
    text->setWordWrap(true);
    notes->addWidget(text);

    auto* close = NewButton(this, "closeButton", t::kClose);
    LayOutCalculator(this, close, {panel, conditions}, t::kAllowanceStatus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Finishing an edit in either input recomputes the result.
    for (AmountEdit* field : {months_, average_}) {
        connect(field, &QLineEdit::editingFinished, this, &TNEN48F::Calculate);
    }
    BindFunctionKeys();
}

void TNEN48F::Calculate() {
    // The months value is narrowed to int before it reaches the engine.
    const WithdrawalResult r =
        WithdrawalAllowance(static_cast<int>(months_->value()), average_->value());
    ShowAmount(amount_, static_cast<double>(r.amount));
    formula_->setText(Q(r.formula));
}

TNEN48F::~TNEN48F() {
    // This runs while the child fields still exist, before QObject deletes them.
    DisconnectFields(this);
}

}  // namespace vernoa
