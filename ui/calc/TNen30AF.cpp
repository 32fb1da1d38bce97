/*
 * An in-service pension quick calculator for ages from 65. The wage, pension and bonus fields are
 * read when the calculate button is pressed and checked with CheckInService65. ComputeInService65
 * then gives the standard remuneration, the stop, the pension paid and the amount per payment.
 * Typing in any input clears the results, so figures from an earlier calculation do not stay
 * beside edited inputs.
 */
#include "ui/calc/TNen30AF.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/Messages.h"
#include "engine/InServiceQuick.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNen30FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::inservice;

TNen30AF::TNen30AF(QWidget* parent) : Form(parent) {
    setObjectName("TNen30AF");
    setWindowTitle(t::kCaption65);
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    wage_ = NewAmountField(inputs, "wageField", 7);
    pension_ = NewAmountField(inputs, "pensionField", 7, t::kPensionHint);
    bonus_ = NewAmountField(inputs, "bonusField", 7);
    standard_ = new QLabel(inputs);
    standard_->setObjectName("standardLabel");
    // The standard-remuneration label sits beside the wage field and is filled only by a
    // successful calculation.
    AddRow(grid, 0, t::kWageAfter65, wage_, standard_);
    AddRow(grid, 1, t::kKoseiPension, pension_);
    AddRow(grid, 2, t::kBonus, bonus_);
    auto* calculate = NewButton(inputs, "calculateButton", t::kCalculate, t::kCalculateHint);
    grid->addWidget(calculate, 3, 1);

    auto* results = new QWidget(this);
    auto* out = new QGridLayout(results);
    oldAge_ = NewResultField(results, "oldAgeResult");
    stop_ = NewResultField(results, "stopResult");
    paid_ = NewResultField(results, "paidResult");
    perPayment_ = NewResultField(results, "perPaymentResult");
    AddRow(out, 0, t::kOldAgePension, oldAge_);
    AddRow(out, 1, t::kStop, stop_);
    AddRow(out, 2, t::kInServicePension, paid_);
    AddRow(out, 3, t::kPerPayment, perPayment_);

    auto* close = NewButton(this, "closeButton", t::kClose);
    LayOutCalculator(this, close, {inputs, results}, t::kStatus65);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(calculate, &QPushButton::clicked, this, &TNen30AF::Calculate);
    for (AmountEdit* field : {wage_, pension_, bonus_}) {
        // textEdited fires on user edits, not on setText, so only typing clears the results.
        connect(field, &QLineEdit::textEdited, this, &TNen30AF::ClearResults);
    }
    BindFunctionKeys();
}

void TNen30AF::ClearResults() {
    for (QLineEdit* field : {oldAge_, stop_, paid_, perPayment_}) {
        ClearResult(field);
    }
    standard_->clear();
}

void TNen30AF::Calculate() {
    // Clearing first leaves the results blank whenever the input is refused.
    ClearResults();
    const InService65Input in{static_cast<double>(wage_->value()),
                              static_cast<double>(pension_->value()),
                              static_cast<double>(bonus_->value())};
    const std::string refusal = CheckInService65(in);
    if (!refusal.empty()) {
        // The refusal is tied to the wage field when the wage is zero or less, and to the pension
        // field otherwise.
        Messages::Inform(this, Q(refusal), in.wage <= 0 ? wage_ : pension_);
        return;
    }
    const InService65Result r = ComputeInService65(in);
    standard_->setText(QString(t::kStandard) + " " + AmountText(r.standardRemuneration) + "円");
    // The old-age result repeats the pension as typed.
    ShowAmount(oldAge_, in.pension);
    ShowAmount(stop_, r.stop, r.stopText);
    ShowAmount(paid_, r.pensionPaid);
    ShowAmount(perPayment_, r.perPayment);
}

}  // namespace vernoa
