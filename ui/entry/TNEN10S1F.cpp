/*
 * Two modal dialogs for bonuses, both working directly on the case record they are given by
 * reference. The entry dialog checks a picked payment month against the entry grid's rows, then on
 * registering puts the bonus into the case and opens the bonus list over itself; when the list
 * closes the entry dialog accepts. The list dialog shows every bonus of the case, keeps a snapshot
 * of them parallel to its table rows, and after removing the selected ones reads the case again.
 */
#include "ui/entry/TNEN10S1F.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "ui/Fields.h"
#include "ui/entry/PeriodMonthField.h"
#include "ui/entry/TNEN10FTexts.h"

namespace vernoa {

using namespace tnen10f;

namespace {

// Added to a sample text's width to leave room for the edit's frame and margins.
constexpr int kEditPadding = 16;
// The list's minimum height is this many default-height rows.
constexpr int kVisibleBonusRows = 8;

// Minimum width for a control: the advance of its widest sample text in the control's own font,
// plus the padding.
int TextWidth(const QWidget* w, const QString& widest) {
    return w->fontMetrics().horizontalAdvance(widest) + kEditPadding;
}

// The table takes ownership of the item once it is set into a cell; the vertical centring is
// always added to the given horizontal alignment.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Runs the bonus entry modally; since rec is a reference, every bonus put or removed stays in the
// caller's case, and nothing else is returned.
void TNEN10S1F::Enter(QWidget* parent, T_CASE_REC& rec, const std::vector<RemunerationRow>& rows) {
    TNEN10S1F dialog(rec, rows, parent);
    dialog.exec();
}

// rows_ keeps a reference to rows, so the caller's vector must outlive the dialog; Enter satisfies
// this because the dialog is local to it.
TNEN10S1F::TNEN10S1F(T_CASE_REC& rec, const std::vector<RemunerationRow>& rows, QWidget* parent)
    : Form(parent), case_(rec), rows_(rows) {
    setObjectName("TNEN10S1F");
    setWindowTitle(kBonusCaption);
    monthEdit_ = new PeriodMonthField(this);
    monthEdit_->setObjectName("bonusMonthEdit");
    monthEdit_->setMinimumWidth(TextWidth(monthEdit_, "平成88年88月"));
    amountEdit_ = new AmountEdit(this);
    amountEdit_->setObjectName("bonusAmountEdit");
    // Up to seven digits, each optionally followed by a comma, so "8,888,888" passes; the empty
    // text also passes.
    amountEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("(?:[0-9],?){0,7}"), amountEdit_));
    amountEdit_->setMinimumWidth(TextWidth(amountEdit_, "8,888,888"));
    registerButton_ = new QPushButton(kRegister, this);
    registerButton_->setObjectName("registerButton");
    backButton_ = new QPushButton(kBack, this);
    backButton_->setObjectName("backButton");
    connect(monthEdit_, &PeriodMonthField::picked, this, &TNEN10S1F::MonthPicked);
    connect(registerButton_, &QPushButton::clicked, this, &TNEN10S1F::Register);
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    auto* monthLabel = new QLabel(kBonusMonthLabel, this);
    monthLabel->setBuddy(monthEdit_);
    auto* amountLabel = new QLabel(kBonusAmountLabel, this);
    amountLabel->setBuddy(amountEdit_);
    fields->addWidget(monthLabel, 0, 0);
    fields->addWidget(monthEdit_, 0, 1);
    fields->addWidget(amountLabel, 1, 0);
    fields->addWidget(amountEdit_, 1, 1);
    fields->addWidget(new QLabel(kYenUnit, this), 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(registerButton_);
    buttons->addWidget(backButton_);
    auto* page = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(fields);
    page->addLayout(buttons);
    BindFunctionKeys();
    monthEdit_->setFocus();
}

// A refused month sets month_ back to 0, so Register will not put anything in; the edit is emptied
// and the warning returns focus to it. An accepted month is shown again as a month number, and
// focus moves to the amount with its text selected, so typing replaces it.
void TNEN10S1F::MonthPicked(const Date& date) {
    const int month = MonthNumberOfDate(date);
    const std::string refusal = CheckBonusMonth(month, rows_);
    if (!refusal.empty()) {
        month_ = 0;
        monthEdit_->clearDate();
        Messages::Warn(this, QString::fromStdString(refusal), monthEdit_);
        return;
    }
    month_ = month;
    monthEdit_->setMonthNumber(month);
    amountEdit_->setFocus();
    amountEdit_->selectAll();
}

// Without an accepted month, focus just returns to the month edit. Otherwise the bonus replaces
// any bonus of that month, the list opens modally, and the entry accepts however the list is
// closed.
void TNEN10S1F::Register() {
    if (month_ == 0) {
        monthEdit_->setFocus();
        return;
    }
    PutBonus(case_, month_, static_cast<int>(amountEdit_->value()));
    TNEN10S2F list(case_, this);
    list.exec();
    accept();
}

TNEN10S2F::TNEN10S2F(T_CASE_REC& rec, QWidget* parent) : Form(parent), case_(rec) {
    setObjectName("TNEN10S2F");
    setWindowTitle(kBonusListCaption);
    list_ = new QTableWidget(0, 2, this);
    list_->setObjectName("bonusList");
    list_->setHorizontalHeaderLabels({kBonusListColumns[0], kBonusListColumns[1]});
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    list_->setMinimumWidth(TextWidth(list_, "平成88年88月　　8,888,888") * 3 / 2);
    list_->setMinimumHeight(list_->verticalHeader()->defaultSectionSize() * kVisibleBonusRows);
    KeepArrowKeys(list_);
    removeButton_ = new QPushButton(kRemove, this);
    removeButton_->setObjectName("removeButton");
    backButton_ = new QPushButton(kBack, this);
    backButton_->setObjectName("backButton");
    connect(removeButton_, &QPushButton::clicked, this, &TNEN10S2F::RemoveSelected);
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(removeButton_);
    buttons->addWidget(backButton_);
    auto* page = new QVBoxLayout(this);
    page->addWidget(list_);
    page->addLayout(buttons);
    BindFunctionKeys();
    Fill();
    list_->setFocus();
}

// bonuses_ is kept in the same order as the table rows, so RemoveSelected can map a row index to
// its bonus month. Removing is disabled on an empty list, and otherwise the first row is selected
// as a default target.
void TNEN10S2F::Fill() {
    bonuses_ = Bonuses(case_);
    list_->setRowCount(static_cast<int>(bonuses_.size()));
    for (int r = 0; r < static_cast<int>(bonuses_.size()); ++r) {
        const T_JNJR32_REC& b = bonuses_[static_cast<size_t>(r)];
        list_->setItem(r, 0, Cell(EraYearMonthText(b.YMD), Qt::AlignHCenter));
        list_->setItem(r, 1, Cell(FormatAmount(b.PRICE), Qt::AlignRight));
    }
    removeButton_->setEnabled(!bonuses_.empty());
    if (!bonuses_.empty()) {
        list_->selectRow(0);
    }
}

// The set orders the selected rows and drops duplicates. With no selection, or an answer other
// than Ok, nothing changes.
void TNEN10S2F::RemoveSelected() {
    std::set<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        rows.insert(index.row());
    }
    if (rows.empty() || Messages::Ask(this, rows.size() == 1 ? kRemoveOne : kRemoveSeveral,
                                      Messages::Buttons::OkCancel) != Messages::Answer::Ok) {
        return;
    }
    // Months are read from the bonuses_ snapshot, which stays unchanged until Fill runs after the
    // loop, so every index still names the bonus that was shown.
    for (int r : rows) {
        RemoveBonus(case_, bonuses_[static_cast<size_t>(r)].YMD);
    }
    Fill();
    list_->setFocus();
}

}  // namespace vernoa
