/*
 * Computes the employees' pension lump-sum withdrawal under the rules from April 2005, using three
 * typed inputs: insured months, average remuneration and premium rate. The constructor lays out
 * the input rows, the amount and formula result rows, and a band list that shows each band's
 * months number. Calculate passes the inputs to KoseiWithdrawalFrom2005, shows the amount and the
 * formula text, and highlights the band the months fall in. The band list comes from NewBandList
 * and is highlighted with HighlightBand, both from the TNEN42F code.
 */
#include "ui/calc/TNEN42AF.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "engine/WithdrawalPayments.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNEN42F.h"
#include "ui/calc/TNEN42FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::withdrawal;

TNEN42AF::TNEN42AF(QWidget* parent) : Form(parent) {
    setObjectName("TNEN42AF");
    setWindowTitle(t::kCaption);
    auto* panel = new QGroupBox(this);
    QGridLayout* grid = PromptedGrid(panel, t::kKosei2005Prompt);
    months_ = NewAmountField(panel, "monthsField", 3);
    average_ = NewAmountField(panel, "averageField", 7);
    rate_ = new QLineEdit(panel);
    rate_->setObjectName("rateField");
    rate_->setAlignment(Qt::AlignRight);
    // Accepts up to four integer digits and an optional point with up to three decimals, such as
    // "18.3" or "183". Partial text like "18." also matches, because the decimal digits may be
    // empty.
    rate_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}(\\.[0-9]{0,3})?"), rate_));
    // The rate field takes the average field's width, so the two inputs line up in the same grid
    // column.
    rate_->setFixedWidth(average_->width());
    amount_ = NewResultField(panel, "amountResult");
    formula_ = NewResultField(panel, "formulaResult", 32);
    formula_->setAlignment(Qt::AlignLeft);
    AddRow(grid, 0, t::kInsuredMonths, months_, new QLabel(t::kMonthsUnit, panel));
    AddRow(grid, 1, t::kAverage, average_, new QLabel(t::kYen, panel));
    AddRow(grid, 2, t::kRate, rate_);
    AddRow(grid, 3, t::kLumpSum, amount_, new QLabel(t::kYen, panel));
    AddRow(grid, 4, t::kFormula, formula_);
    QStringList numbers;
    for (int band = 1; band <= kWithdrawalBands; ++band) {
        // Each band's value is its months number, right-justified to three characters so the
        // values align in the fixed-pitch list.
        numbers << QString::number(WithdrawalBandMonths(band)).rightJustified(3);
    }
    grid->addWidget(new QLabel(t::kNumber, panel), 5, 0);
    bands_ = NewBandList(panel, "bandList", numbers);
    grid->addWidget(bands_, 6, 0, 1, 3);

    auto* close = NewButton(this, "closeButton", t::kClose);
    LayOutCalculator(this, close, {panel}, t::kKoseiStatus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Only the average and rate fields are connected, so finishing an edit in either of them runs
    // Calculate.
    for (QLineEdit* field : {static_cast<QLineEdit*>(average_), rate_}) {
        connect(field, &QLineEdit::editingFinished, this, &TNEN42AF::Calculate);
    }
    BindFunctionKeys();
}

void TNEN42AF::Calculate() {
    const int months = static_cast<int>(months_->value());
    const std::string typed = rate_->text().toStdString();
    // An empty rate is parsed as "0", and a rate that ParsePremiumRate rejects also becomes 0. The
    // raw typed text is still passed to the engine as well.
    const Yen rate = ParsePremiumRate(typed.empty() ? "0" : typed).value_or(0);
    const WithdrawalResult r = KoseiWithdrawalFrom2005(months, average_->value(), rate, typed);
    ShowAmount(amount_, static_cast<double>(r.amount));
    formula_->setText(Q(r.formula));
    // WithdrawalBand returning 0 leaves no row highlighted.
    HighlightBand(bands_, WithdrawalBand(months));
}

TNEN42AF::~TNEN42AF() {
    // This runs while the child fields still exist, because QObject deletes children only after
    // this destructor body has finished.
    DisconnectFields(this);
}

}  // namespace vernoa
