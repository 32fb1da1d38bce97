/*
 * Builds one of two withdrawal calculators, chosen by Mode, and provides the band-list helpers
 * shared with TNEN42AF. National mode computes from the paid months and recomputes when Enter, Up
 * or Down is pressed in that field, which the event filter catches. Kosei mode computes from
 * insured months and the average whenever either field finishes editing, and it also shows the
 * formula. Only the chosen mode's panel is built, so the other mode's widget pointers stay null.
 * Both modes highlight, in a six-row band list, the band that WithdrawalBand gives for the months.
 */
#include "ui/calc/TNEN42F.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/WithdrawalPayments.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNEN42FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::withdrawal;

// values must hold at least kWithdrawalBands entries; each one is appended after the band label at
// the same index.
QListWidget* NewBandList(QWidget* parent, const char* name, const QStringList& values) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFocusPolicy(Qt::NoFocus);
    // A fixed pitch keeps the amounts in one column after the labels.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Single selection lets HighlightBand mark exactly one band at a time.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int band = 0; band < kWithdrawalBands; ++band) {
        list->addItem(QString(t::kBandLabels[band]) + "    " + values[band]);
    }
    // The height fits every band row plus the frame on both edges, so all bands show without
    // scrolling.
    list->setFixedHeight(list->sizeHintForRow(0) * kWithdrawalBands + 2 * list->frameWidth());
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8);
    return list;
}

// Bands count from 1, so band 3 selects row 2. A band of 0 or less leaves nothing selected once
// the selection is cleared.
void HighlightBand(QListWidget* list, int band) {
    list->clearSelection();
    if (band > 0) {
        list->item(band - 1)->setSelected(true);
    }
}

TNEN42F::TNEN42F(Mode mode, QWidget* parent) : Form(parent), mode_(mode) {
    setObjectName("TNEN42F");
    // Any mode other than National gets the Kosei caption, panel and status text.
    setWindowTitle(QString(t::kCaption) + (mode == National ? t::kNationalMode : t::kKoseiMode));
    auto* close = NewButton(this, "closeButton", t::kClose);
    LayOutCalculator(this, close, {mode == National ? BuildNational() : BuildKosei()},
                     mode == National ? t::kNationalStatus : t::kKoseiStatus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    BindFunctionKeys();
}

QWidget* TNEN42F::BuildNational() {
    auto* panel = new QGroupBox(t::kNationalPrompt, this);
    panel->setObjectName("nationalPanel");
    auto* grid = new QGridLayout(panel);
    auto* note = new QLabel(t::kNationalNote, panel);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);
    paidMonths_ = NewAmountField(panel, "paidMonthsField", 3, t::kEnterHint);
    nationalAmount_ = NewResultField(panel, "amountResult");
    AddRow(grid, 1, t::kPaidMonths, paidMonths_, new QLabel(t::kMonthsUnit, panel));
    AddRow(grid, 2, t::kLumpSum, nationalAmount_, new QLabel(t::kYen, panel));
    QStringList amounts;
    for (int band = 1; band <= kWithdrawalBands; ++band) {
        // Each amount is right-aligned in nine characters and then followed by 円.
        amounts << QString("%1円").arg(
            AmountText(static_cast<double>(NationalWithdrawalOfBand(band))), 9);
    }
    nationalBands_ = NewBandList(panel, "bandList", amounts);
    grid->addWidget(nationalBands_, 3, 0, 1, 3);
    // Enter, Up and Down recompute here instead of moving on.
    KeepArrowKeys(paidMonths_);
    // The form filters this field's keys itself; eventFilter turns Enter, Up and Down into a
    // recomputation.
    paidMonths_->installEventFilter(this);
    return panel;
}

QWidget* TNEN42F::BuildKosei() {
    auto* panel = new QGroupBox(this);
    panel->setObjectName("koseiPanel");
    QGridLayout* grid = PromptedGrid(panel, t::kKoseiPrompt);
    months_ = NewAmountField(panel, "monthsField", 3);
    average_ = NewAmountField(panel, "averageField", 7, t::kEnterHint);
    koseiAmount_ = NewResultField(panel, "amountResult");
    formula_ = NewResultField(panel, "formulaResult", 24);
    formula_->setAlignment(Qt::AlignLeft);
    AddRow(grid, 0, t::kInsuredMonths, months_, new QLabel(t::kMonthsUnit, panel));
    AddRow(grid, 1, t::kAverage, average_, new QLabel(t::kYen, panel));
    AddRow(grid, 2, t::kLumpSum, koseiAmount_, new QLabel(t::kYen, panel));
    AddRow(grid, 3, t::kFormula, formula_);
    QStringList rates;
    // The six rates in kKoseiRates become the band values, in band order.
    for (const char* rate : t::kKoseiRates) {
        rates << rate;
    }
    koseiBands_ = NewBandList(panel, "bandList", rates);
    grid->addWidget(koseiBands_, 4, 0, 1, 3);
    // Kosei mode recomputes when editing finishes in either field, whereas national mode relies on
    // keys.
    for (AmountEdit* field : {months_, average_}) {
        connect(field, &QLineEdit::editingFinished, this, &TNEN42F::CalculateKosei);
    }
    return panel;
}

bool TNEN42F::eventFilter(QObject* watched, QEvent* event) {
    // In Kosei mode paidMonths_ is null and no watched object can equal it, so every event falls
    // through to Form.
    if (watched == paidMonths_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
            key == Qt::Key_Down) {
            CalculateNational();
            // Returning true consumes the key, so it is not passed on to the field after the
            // recomputation.
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void TNEN42F::CalculateNational() {
    const int months = static_cast<int>(paidMonths_->value());
    ShowAmount(nationalAmount_, static_cast<double>(NationalWithdrawal(months)));
    HighlightBand(nationalBands_, WithdrawalBand(months));
}

void TNEN42F::CalculateKosei() {
    const int months = static_cast<int>(months_->value());
    const WithdrawalResult r = KoseiWithdrawalBefore2005(months, average_->value());
    ShowAmount(koseiAmount_, static_cast<double>(r.amount));
    formula_->setText(Q(r.formula));
    HighlightBand(koseiBands_, WithdrawalBand(months));
}

TNEN42F::~TNEN42F() {
    // This runs before QObject deletes the child fields, so they still exist when they are
    // disconnected.
    DisconnectFields(this);
}

}  // namespace vernoa
