/*
 * An in-service pension quick calculator that takes the wage at 60, the current wage, the pension
 * and bonuses. The Yes and No buttons both run Calculate, passing concurrent as true or false.
 * Calculate checks the input with CheckInService60, then shows what ComputeInService60 returns
 * using the rates given at construction: the pension, benefit, stops, paid amount, per-payment
 * amount and totals. Typing in any input clears every result and label.
 */
#include "ui/calc/TNen30F.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/Messages.h"
#include "engine/InServiceQuick.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNen30FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::inservice;

namespace {

// The benefit is shown yearly, as twelve times the monthly amount; 10,000 a month shows as
// 120,000.
constexpr int kMonths = 12;

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TNen30F::TNen30F(const WorkingRates& rates, QWidget* parent) : Form(parent), rates_(rates) {
    setObjectName("TNen30F");
    setWindowTitle(t::kCaption60);
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    wageAt60_ = NewAmountField(inputs, "wageAt60Field", 7);
    wage_ = NewAmountField(inputs, "wageField", 7);
    pension_ = NewAmountField(inputs, "pensionField", 7, t::kPensionHint);
    bonus_ = NewAmountField(inputs, "bonusField", 7);
    ceiling_ = new QLabel(inputs);
    ceiling_->setObjectName("ceilingLabel");
    standard_ = new QLabel(inputs);
    standard_->setObjectName("standardLabel");
    AddRow(grid, 0, t::kWageAt60, wageAt60_, ceiling_);
    AddRow(grid, 1, t::kWageAfter60, wage_, standard_);
    AddRow(grid, 2, t::kPension, pension_);
    AddRow(grid, 3, t::kBonus, bonus_);

    auto* question = new QWidget(this);
    auto* ask = new QHBoxLayout(question);
    ask->addWidget(new QLabel(t::kQuestion, question));
    yes_ = NewButton(question, "yesButton", t::kYes);
    no_ = NewButton(question, "noButton", t::kNo);
    ask->addWidget(yes_);
    ask->addWidget(no_);
    adjustment_ = new QLabel(question);
    adjustment_->setObjectName("adjustmentLabel");
    ask->addWidget(adjustment_);
    ask->addStretch(1);

    auto* results = new QWidget(this);
    auto* out = new QGridLayout(results);
    pensionShown_ = NewResultField(results, "pensionResult");
    benefit_ = NewResultField(results, "benefitResult");
    stop_ = NewResultField(results, "stopResult");
    concurrentStop_ = NewResultField(results, "concurrentStopResult");
    paid_ = NewResultField(results, "paidResult");
    perPayment_ = NewResultField(results, "perPaymentResult");
    total_ = NewResultField(results, "totalResult");
    totalStop_ = NewResultField(results, "totalStopResult");
    totalPaid_ = NewResultField(results, "totalPaidResult");
    concurrentCaption_ = Caption(t::kConcurrentStop, results);
    // Captions go in rows 0 and 2 with the figures beneath them in rows 1 and 3. The
    // concurrent-stop caption is kept in a member so it can be hidden.
    out->addWidget(Caption(t::kSpecialPension, results), 0, 0);
    out->addWidget(Caption(t::kStop, results), 0, 1);
    out->addWidget(concurrentCaption_, 0, 2);
    out->addWidget(Caption(t::kInServicePension, results), 0, 3);
    out->addWidget(Caption(t::kPerPayment, results), 0, 4);
    out->addWidget(pensionShown_, 1, 0);
    out->addWidget(stop_, 1, 1);
    out->addWidget(concurrentStop_, 1, 2);
    out->addWidget(paid_, 1, 3);
    out->addWidget(perPayment_, 1, 4);
    out->addWidget(Caption(t::kBenefit, results), 2, 0);
    out->addWidget(Caption(t::kTotal, results), 2, 1);
    out->addWidget(Caption(t::kTotalStop, results), 2, 2);
    out->addWidget(Caption(t::kPaid, results), 2, 3);
    out->addWidget(benefit_, 3, 0);
    out->addWidget(total_, 3, 1);
    out->addWidget(totalStop_, 3, 2);
    out->addWidget(totalPaid_, 3, 3);

    auto* close = NewButton(this, "closeButton", t::kClose);
    LayOutCalculator(this, close, {inputs, question, results}, t::kStatus60);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Yes calculates with concurrent true, and No with concurrent false.
    connect(yes_, &QPushButton::clicked, this, [this] { Calculate(true); });
    connect(no_, &QPushButton::clicked, this, [this] { Calculate(false); });
    for (AmountEdit* field : {wageAt60_, wage_, pension_, bonus_}) {
        connect(field, &QLineEdit::textEdited, this, &TNen30F::ClearResults);
    }
    // Running this once at the end of the constructor starts the screen with the concurrent
    // caption hidden and the labels empty.
    ClearResults();
    BindFunctionKeys();
}

void TNen30F::ClearResults() {
    for (QLineEdit* field : {pensionShown_, benefit_, stop_, concurrentStop_, paid_, perPayment_,
                             total_, totalStop_, totalPaid_}) {
        ClearResult(field);
    }
    ceiling_->clear();
    standard_->clear();
    adjustment_->clear();
    // The concurrent caption stays hidden until a calculation with concurrent true.
    concurrentCaption_->setVisible(false);
    yes_->setEnabled(true);
    no_->setEnabled(true);
}

void TNen30F::Calculate(bool concurrent) {
    // Clearing first resets the labels, the caption and the answer buttons before any new figures
    // appear.
    ClearResults();
    InService60Input in;
    in.wageAt60 = static_cast<double>(wageAt60_->value());
    in.wage = static_cast<double>(wage_->value());
    in.pension = static_cast<double>(pension_->value());
    in.bonus = static_cast<double>(bonus_->value());
    in.concurrent = concurrent;
    const std::string refusal = CheckInService60(in);
    if (!refusal.empty()) {
        // Unlike TNen30AF, this message is not tied to any input field.
        Messages::Inform(this, Q(refusal));
        return;
    }
    const InService60Result r = ComputeInService60(in, rates_);
    // The ceiling label is filled only when the wage at 60 was capped. It shows the wage actually
    // used, right-aligned in ten characters.
    if (r.wageAt60Capped) {
        ceiling_->setText(QString(t::kCeiling) +
                          QString(" %1").arg(AmountText(r.wageAt60Used), 10));
    }
    standard_->setText(QString(t::kStandard) + " " + AmountText(r.standardRemuneration) + "円");
    adjustment_->setText(concurrent ? t::kAdjusted : t::kNotAdjusted);
    // The adjustment text turns red only for a concurrent calculation; the empty style sheet
    // restores the default colour otherwise.
    adjustment_->setStyleSheet(concurrent ? "color: red" : "");
    concurrentCaption_->setVisible(concurrent);
    ShowAmount(pensionShown_, in.pension);
    ShowAmount(benefit_, kMonths * r.benefitMonthly, r.benefitText);
    ShowAmount(stop_, r.stop, r.stopText);
    // The concurrent stop is filled only when concurrent is true; otherwise it stays cleared and
    // its caption stays hidden.
    if (concurrent) {
        ShowAmount(concurrentStop_, r.concurrentStop, r.concurrentText);
    }
    ShowAmount(paid_, r.pensionPaid);
    ShowAmount(perPayment_, r.perPayment);
    ShowAmount(total_, r.total);
    ShowAmount(totalStop_, r.totalStop);
    ShowAmount(totalPaid_, r.paid);
}

}  // namespace vernoa
