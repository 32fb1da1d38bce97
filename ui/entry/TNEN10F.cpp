/*
 * A modal entry of one mode's remunerations that works on its own copy of the case. On opening,
 * whole-period entries are added to the copy and the mode's entries become grid rows. The adviser
 * can change amounts, split a segment at a change month, delete split parts and enter bonuses;
 * each edit is written into the copy, and the grid is rebuilt from it when rows change. Calculate
 * runs the averages over the copy and switches a stacked panel to the result tabs, from which the
 * averages are handed into the copy on acceptance. rows_ is kept index-aligned with the grid
 * throughout.
 */
#include "ui/entry/TNEN10F.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "ui/Fields.h"
#include "ui/entry/PeriodMonthField.h"
#include "ui/entry/RemunerationResult.h"
#include "ui/entry/TNEN10FTexts.h"
#include "ui/entry/TNEN10S1F.h"
#include "ui/main/CaseStatusBar.h"

namespace vernoa {

using namespace tnen10f;
using namespace entrygrid;

namespace {

// These are the indexes of the first five grid columns, in the order RowCells returns its cells.
// They pick out the numeric cells and the amount cell that CommitAmount patches in place.
enum GridColumn { kNumberColumn, kFirstColumn, kLastColumn, kMonthsColumn, kAmountColumn };
// The grid is at least this many default row heights tall.
constexpr int kVisibleGridRows = 12;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// When the mode has no rows, nothing is shown and nullopt comes back. After exec, the copy is
// compared with a fresh copy prepared the same way, so entries added only by the opening do not
// count as a change. The dialog's return code is not consulted: edited amounts come back even when
// the dialog is closed with back.
std::optional<T_CASE_REC> TNEN10F::Enter(QWidget* parent, const T_CASE_REC& current,
                                         RemunerationMode mode, const Date& today) {
    TNEN10F dialog(current, mode, today, parent);
    if (!dialog.HasRows()) {
        return std::nullopt;
    }
    dialog.exec();
    // The whole-period entries of the opening alone are no change.
    T_CASE_REC opened = current;
    PrepareRemunerations(opened, mode);
    const T_CASE_REC& edited = dialog.edited();
    if (edited.Remunerations() == opened.Remunerations() && edited.averages == current.averages) {
        return std::nullopt;
    }
    return edited;
}

// The build order matters. LayOut places widgets made by the three Build calls, and FillGrid calls
// RowChosen, which touches the split and delete buttons, so those buttons must exist before the
// grid is filled. SetResultState(false) then starts on the entry page.
TNEN10F::TNEN10F(T_CASE_REC copy, RemunerationMode mode, const Date& today, QWidget* parent)
    : Form(parent), case_(std::move(copy)), mode_(mode), today_(today) {
    setObjectName("TNEN10F");
    setWindowTitle(kCaption);
    // Remunerations are prepared before the grid is built, so that the whole-period entries appear
    // as rows. The return value is ignored; callers ask HasRows instead.
    PrepareRemunerations(case_, mode_);
    BuildEntryPanel();
    BuildResultPanel();
    BuildButtons();
    LayOut();
    BindFunctionKeys();
    FillGrid(0);
    SetResultState(false);
    grid_->setFocus();
}

void TNEN10F::BuildEntryPanel() {
    modeLabel_ = new QLabel(mode_ == RemunerationMode::Kosei ? kKoseiMode : kKyosaiMode, this);
    modeLabel_->setObjectName("modeLabel");
    modeLabel_->setStyleSheet("font-weight: bold;");
    std::vector<QString> columns;
    for (const char* c : kGridColumns) {
        columns.push_back(c);
    }
    grid_ = NewTable(this, "entryGrid", columns);
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * kVisibleGridRows);
    KeepArrowKeys(grid_);
    // Through this filter, Enter in the grid jumps to the amount field (see eventFilter).
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &TNEN10F::RowChosen);
    // This text serves only to size the month fields wide enough for any era year and month.
    const QString widestMonth = "平成88年88月";
    fromEdit_ = ReadOnlyField(this, "FromEdit", widestMonth);
    toEdit_ = ReadOnlyField(this, "ToEdit", widestMonth);
    amountEdit_ = new AmountEdit(this);
    amountEdit_->setObjectName("HyoNEdit");
    amountEdit_->setToolTip(kAmountHint);
    // The field accepts up to seven digits, each optionally followed by a comma, such as 1,234,567
    // or 980000; an empty text matches too.
    amountEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("(?:[0-9],?){0,7}"), amountEdit_));
    amountEdit_->setMinimumWidth(TextWidth(amountEdit_, "8,888,888"));
    KeepArrowKeys(amountEdit_);
    amountEdit_->installEventFilter(this);
    // The amount is committed when the field loses focus. Enter is consumed in eventFilter and
    // goes to AmountEntered instead.
    connect(amountEdit_, &QLineEdit::editingFinished, this, &TNEN10F::CommitAmount);
    changeEdit_ = new PeriodMonthField(this);
    changeEdit_->setObjectName("ChangeEdit");
    changeEdit_->setToolTip(kChangeHint);
    changeEdit_->setMinimumWidth(TextWidth(changeEdit_, widestMonth));
    changeEdit_->installEventFilter(this);
    // A picked month is checked in ChangePicked before the field keeps it.
    connect(changeEdit_, &PeriodMonthField::picked, this, &TNEN10F::ChangePicked);
}

void TNEN10F::BuildResultPanel() {
    resultTabs_ = new RemunerationResultPanel(this);
}

void TNEN10F::BuildButtons() {
    // Each button is connected to a member slot of this dialog. The back button goes to the reject
    // override, which lets the result panel refuse the close.
    const auto button = [this](const char* caption, const char* name, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    backButton_ = button(kBack, "backButton", &TNEN10F::reject);
    setButton_ = button(kSet, "setButton", &TNEN10F::HandOver);
    calculateButton_ = button(kCalculate, "calculateButton", &TNEN10F::Calculate);
    reenterButton_ = button(kReenter, "reenterButton", &TNEN10F::Reenter);
    bonusButton_ = button(kBonus, "bonusButton", &TNEN10F::EnterBonus);
    splitButton_ = button(kSplit, "splitButton", &TNEN10F::Split);
    deleteButton_ = button(kDelete, "deleteButton", &TNEN10F::Delete);
    // Bonuses belong to the employees' pension; in the mutual aid mode the grid never shows them.
    bonusButton_->setVisible(mode_ == RemunerationMode::Kosei);
}

void TNEN10F::LayOut() {
    auto* entry = new QWidget(this);
    auto* fields = new QHBoxLayout;
    const auto labelled = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(caption, entry);
        label->setBuddy(field);
        fields->addWidget(label);
        fields->addWidget(field);
    };
    labelled(kFromLabel, fromEdit_);
    labelled(kToLabel, toEdit_);
    labelled(kAmountLabel, amountEdit_);
    fields->addWidget(new QLabel(kYenUnit, entry));
    // This leaves a gap of half the amount field's width before the change-month field.
    fields->addSpacing(amountEdit_->minimumWidth() / 2);
    labelled(kChangeLabel, changeEdit_);
    fields->addStretch();
    auto* entryLayout = new QVBoxLayout(entry);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    entryLayout->addWidget(grid_);
    auto* note = new QLabel(kCannotDelete, entry);
    note->setObjectName("cannotDeleteLabel");
    entryLayout->addWidget(note);
    entryLayout->addLayout(fields);
    // Page 0 is the entry panel and page 1 the result tabs. SetResultState switches by these
    // indexes, so the insertion order matters.
    panels_ = new QStackedWidget(this);
    panels_->addWidget(entry);
    panels_->addWidget(resultTabs_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {backButton_, setButton_, calculateButton_, reenterButton_, bonusButton_,
                           splitButton_, deleteButton_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* status = new CaseStatusBar(this);
    status->Show(case_.person, today_);
    auto* page = new QVBoxLayout(this);
    page->addLayout(buttons);
    page->addWidget(modeLabel_);
    page->addWidget(panels_, 1);
    page->addWidget(status);
    QWidget* const order[] = {grid_,        amountEdit_,      changeEdit_,    backButton_,
                              setButton_,   calculateButton_, reenterButton_, bonusButton_,
                              splitButton_, deleteButton_};
    // Each widget in the list is chained to the next, so Tab runs from the grid through the fields
    // to the buttons.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// rows_ is rebuilt from the case copy, so after a split, a delete or a bonus entry the grid shows
// the entries as they now stand, sorted by first month. The blocker stays alive to the end of the
// function, so neither the filling nor selectRow fires itemSelectionChanged; RowChosen is called
// once explicitly instead. The requested row is clamped; for example, FillGrid(-1) after deleting
// row 0 selects row 0.
void TNEN10F::FillGrid(int selectRow) {
    rows_ = EntryRows(case_, mode_);
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const std::vector<std::string> cells = RowCells(rows_[static_cast<size_t>(r)], r + 1);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            grid_->setItem(r, c,
                           Cell(cells[static_cast<size_t>(c)],
                                c == kMonthsColumn || c == kAmountColumn || c == kNumberColumn));
        }
    }
    FitWidth(grid_);
    grid_->selectRow(std::clamp(selectRow, 0, std::max(0, grid_->rowCount() - 1)));
    RowChosen();
}

// This returns null when no valid row is current, for example on an empty grid. The pointer points
// into rows_ and is invalid after the next FillGrid.
const RemunerationRow* TNEN10F::CurrentRow() const {
    const int r = grid_->currentRow();
    return r >= 0 && r < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(r)] : nullptr;
}

// The fields are refilled from the chosen row, and any pending split is reset: the change month is
// cleared and splitAfter_ returns to 0, so a month picked for one row never carries over to
// another. Delete is enabled only for a deletable row.
void TNEN10F::RowChosen() {
    const RemunerationRow* row = CurrentRow();
    fromEdit_->setText(row ? Text(EraYearMonthText(row->first)) : QString());
    toEdit_->setText(row ? (row->bonus ? QString(kBonusRow) : Text(EraYearMonthText(row->last)))
                         : QString());
    if (row) {
        amountEdit_->setValue(row->amount);
    } else {
        amountEdit_->clear();
    }
    changeEdit_->clearDate();
    splitAfter_ = 0;
    splitButton_->setEnabled(false);
    deleteButton_->setEnabled(row && row->Deletable());
}

// The amount typed goes into the row's entries when it changed.
void TNEN10F::CommitAmount() {
    // The amount is skipped when unchanged, so merely leaving the field does not mark the case
    // modified. The row and its amount cell are patched in place rather than the grid refilled,
    // which would reset the selection and the fields.
    const RemunerationRow* row = CurrentRow();
    if (!row || amountEdit_->value() == row->amount) {
        return;
    }
    const int amount = static_cast<int>(amountEdit_->value());
    SetRowAmount(case_, *row, amount);
    rows_[static_cast<size_t>(grid_->currentRow())].amount = amount;
    grid_->item(grid_->currentRow(), kAmountColumn)->setText(Text(FormatAmount(amount)));
}

// A segment of a single month, and a bonus, cannot be split: the picker is not offered.
bool TNEN10F::RefuseUnsplittable() {
    // Returning true makes eventFilter swallow the key or click. The picker therefore never opens
    // for a bonus row, for a one-month segment, or when no row is current.
    const RemunerationRow* row = CurrentRow();
    if (row && CanSplit(*row)) {
        return false;
    }
    Messages::Warn(this, kCannotSplit, grid_);
    return true;
}

void TNEN10F::ChangePicked(const Date& date) {
    const RemunerationRow* row = CurrentRow();
    if (!row) {
        return;
    }
    // The picked date is the first month of the new amount, so the first part ends one month
    // earlier. For example, a change at month 1210 on a row 1200..1215 gives 1209, which is
    // accepted because 1200 <= 1209 < 1215.
    const int lastOfFirst = MonthNumberOfDate(date) - 1;
    const std::string refusal = CheckSplitMonth(*row, lastOfFirst);
    if (!refusal.empty()) {
        // On a refusal the pending split is dropped too, so the split button cannot act on a stale
        // month.
        changeEdit_->clearDate();
        splitAfter_ = 0;
        splitButton_->setEnabled(false);
        Messages::Warn(this, Text(refusal), changeEdit_);
        return;
    }
    changeEdit_->setDate(date);
    splitAfter_ = lastOfFirst;
    splitButton_->setEnabled(true);
    // Focus moves to the amount field, so the amount of the first part can be typed and Enter then
    // performs the split.
    amountEdit_->setFocus();
    amountEdit_->selectAll();
}

// Enter in the amount splits when a change date waits, else goes back to the grid.
void TNEN10F::AmountEntered() {
    // The split button is enabled only by ChangePicked, so its state marks that a checked change
    // month is waiting.
    if (splitButton_->isEnabled()) {
        Split();
        return;
    }
    CommitAmount();
    grid_->setFocus();
}

// The typed amount goes to the first part, and the second part starts at 0. The grid is refilled
// with row r + 1 selected, which is the second part because rows are sorted by first month, so its
// amount can be typed next.
void TNEN10F::Split() {
    const RemunerationRow* row = CurrentRow();
    if (!row || splitAfter_ == 0) {
        return;
    }
    const int r = grid_->currentRow();
    SplitRow(case_, *row, splitAfter_, static_cast<int>(amountEdit_->value()));
    FillGrid(r + 1);
    amountEdit_->setFocus();
    amountEdit_->selectAll();
}

// The row is deleted only if it is deletable and the adviser answers OK. The row above is then
// selected, clamped to 0.
void TNEN10F::Delete() {
    const RemunerationRow* row = CurrentRow();
    if (!row || !row->Deletable() ||
        Messages::Ask(this, kDeleteQuestion, Messages::Buttons::OkCancel) != Messages::Answer::Ok) {
        return;
    }
    const int r = grid_->currentRow();
    DeleteRow(case_, *row);
    FillGrid(r - 1);
    grid_->setFocus();
}

void TNEN10F::EnterBonus() {
    // The pending amount is committed before the bonus dialog is handed case_ and rows_. The grid
    // is refilled from case_ afterwards on the same row index.
    CommitAmount();
    TNEN10S1F::Enter(this, case_, rows_);
    FillGrid(grid_->currentRow());
    grid_->setFocus();
}

void TNEN10F::Calculate() {
    // The amount field is committed first, so a value still being typed takes part in the
    // calculation.
    CommitAmount();
    const RemunerationAverages result =
        ComputeRemunerationAverages(case_, mode_, MonthNumberOfDate(today_));
    if (!result.computed) {
        for (size_t r = 0; r < rows_.size(); ++r) {
            // A row matches on both its last month and its kind, because a bonus row and a segment
            // can end in the same month. The match is selected, which refills the fields through
            // RowChosen, and the warning then puts the adviser in the amount field to type the
            // missing amount.
            if (rows_[r].last == result.missing.YMD &&
                rows_[r].bonus == (result.missing.KUBUN == RemunerationKind::Bonus)) {
                grid_->selectRow(static_cast<int>(r));
            }
        }
        Messages::Warn(this, Text(result.failure), amountEdit_);
        amountEdit_->selectAll();
        return;
    }
    resultTabs_->Show(result);
    SetResultState(true);
}

void TNEN10F::HandOver() {
    // The case is marked modified and the dialog accepted only when the result panel reports that
    // it wrote the averages into case_. Otherwise the dialog stays open on the result.
    if (resultTabs_->HandOver(case_.averages, mode_)) {
        case_.MarkModified();
        accept();
    }
}

// The grid is refilled after leaving the result, because SetResultState(true) disabled split and
// delete, and only RowChosen sets them again.
void TNEN10F::Reenter() {
    resultTabs_->Drop();
    SetResultState(false);
    FillGrid(grid_->currentRow());
    grid_->setFocus();
}

// In the result state, page 1 shows and only the set and re-enter buttons work. In the entry
// state, calculate and bonus work. Split and delete are left to RowChosen when the result is left.
void TNEN10F::SetResultState(bool result) {
    panels_->setCurrentIndex(result ? 1 : 0);
    setButton_->setEnabled(result);
    reenterButton_->setEnabled(result);
    calculateButton_->setEnabled(!result);
    bonusButton_->setEnabled(!result);
    if (result) {
        splitButton_->setEnabled(false);
        deleteButton_->setEnabled(false);
        resultTabs_->setFocus();
    }
}

void TNEN10F::reject() {
    // The result panel may refuse the close, and only if it allows the close is the dialog
    // rejected.
    if (resultTabs_->MayClose(this)) {
        Form::reject();
    }
}

// Enter in the amount field runs AmountEntered, and Enter in the grid moves to the amount field.
// On the change-month field, any printable key or a mouse press first checks that the current row
// can be split, and the event is swallowed when it cannot. Tab, Backtab and Enter pass through, so
// keyboard navigation over the field still works.
bool TNEN10F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == amountEdit_ && enter) {
            AmountEntered();
            return true;
        }
        if (watched == grid_ && enter) {
            amountEdit_->setFocus();
            amountEdit_->selectAll();
            return true;
        }
        const bool opensPicker = !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                                 key->key() != Qt::Key_Backtab && !enter;
        if (watched == changeEdit_ && opensPicker) {
            return RefuseUnsplittable();
        }
    }
    if (watched == changeEdit_ && event->type() == QEvent::MouseButtonPress) {
        return RefuseUnsplittable();
    }
    return Form::eventFilter(watched, event);
}

}  // namespace vernoa
