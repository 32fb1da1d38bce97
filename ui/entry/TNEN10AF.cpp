/*
 * Runs a modal dialog that lets the user adjust model rows of standard monthly remuneration for a
 * copy of the open case and turn them into remuneration averages. The dialog is built on the copy
 * by Estimate, which returns the edited case only when the dialog is accepted. A QStackedWidget
 * switches between the entry page (grid plus from, to and amount fields) and the
 * RemunerationResultPanel, and SetResultState keeps the buttons in step with the page shown. Edits
 * flow from RowChosen into the amount edit and back through CommitAmount into rows_. Calculate
 * turns rows_ into averages, and HandOver writes them into case_.averages before accepting.
 */
#include "ui/entry/TNEN10AF.h"

#include <QGridLayout>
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

#include "app/DataModule.h"
#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "ui/Fields.h"
#include "ui/entry/RemunerationResult.h"
#include "ui/entry/TNEN10AFRules.h"
#include "ui/entry/TNEN10AFTexts.h"
#include "ui/entry/TNEN10FTexts.h"
#include "ui/main/AveragesTexts.h"
#include "ui/main/CaseStatusBar.h"

namespace vernoa {

using namespace entrygrid;

namespace {

// This is the column order of ModelRowCells. FillGrid right-aligns the number, age, months and
// amount columns, and CommitAmount rewrites kAmountColumn.
enum GridColumn {
    kNumberColumn,
    kAgeColumn,
    kFirstColumn,
    kLastColumn,
    kMonthsColumn,
    kAmountColumn
};
constexpr int kVisibleGridRows = 12;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

std::optional<T_CASE_REC> TNEN10AF::Estimate(QWidget* parent, const T_CASE_REC& current,
                                             RemunerationMode mode, int pattern, const Date& today,
                                             const ModelRaiseRow& userDefined) {
    TNEN10AF dialog(current, mode, pattern, today, userDefined, parent);
    // A non-empty refusal means BuildModelRows declined. The warning is shown and the dialog is
    // never run.
    if (!dialog.refusal().empty()) {
        Messages::Warn(parent, Text(dialog.refusal()));
        return std::nullopt;
    }
    // With no rows to edit, Estimate returns without a message.
    if (!dialog.HasRows()) {
        return std::nullopt;
    }
    // Only "設定(F2)" accepts.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.edited();
}

TNEN10AF::Opener TNEN10AF::OpenerFor(const DataModule& data) {
    // The lambda captures data by reference, so the DataModule must outlive the Opener. Because
    // modelRaise is read at each call, later changes to the masters are seen.
    return [&data](QWidget* parent, const T_CASE_REC& rec, RemunerationMode mode, int pattern,
                   const Date& today) {
        return Estimate(parent, rec, mode, pattern, today, data.masters().modelRaise);
    };
}

TNEN10AF::TNEN10AF(T_CASE_REC copy, RemunerationMode mode, int pattern, const Date& today,
                   const ModelRaiseRow& userDefined, QWidget* parent)
    : Form(parent), case_(std::move(copy)), mode_(mode), today_(today) {
    setObjectName("TNEN10AF");
    setWindowTitle(tnen10af::kCaption);
    // Rows and the refusal are built before any widget, because Estimate checks them right after
    // construction.
    ModelRows built = BuildModelRows(
        case_, ModelRequestOf(case_, mode_, pattern, userDefined, MonthNumberOfDate(today_)));
    rows_ = std::move(built.rows);
    refusal_ = std::move(built.refusal);
    QWidget* header = BuildHeader(pattern);
    QWidget* entry = BuildEntryPanel();
    resultTabs_ = new RemunerationResultPanel(this);
    BuildButtons();
    LayOut(header, entry);
    // Order matters here. FillGrid needs grid_ and the fields from BuildEntryPanel, and
    // SetResultState needs panels_ from LayOut and the buttons from BuildButtons.
    BindFunctionKeys();
    FillGrid();
    SetResultState(false);
    grid_->setFocus();
}

TNEN10AF::~TNEN10AF() = default;

bool TNEN10AF::HasRows() const {
    return !rows_.empty();
}

// The current wage and the pattern chosen on the averages page, shown read-only.
QWidget* TNEN10AF::BuildHeader(int pattern) {
    auto* header = new QWidget(this);
    // Kosei mode shows KO_MODEL; any other mode shows KY_MODEL.
    const int wage =
        mode_ == RemunerationMode::Kosei ? case_.averages.KO_MODEL : case_.averages.KY_MODEL;
    auto* wageEdit = ReadOnlyField(header, "CurrentWageEdit", "8,888,888");
    wageEdit->setAlignment(Qt::AlignRight);
    wageEdit->setText(Text(FormatAmount(wage)));
    // Clamps the pattern to 1–4 and makes it zero-based, so 0 becomes index 0 and 7 becomes index
    // 3. Any pattern still picks a valid hint and name.
    const int p = std::clamp(pattern, 1, 4) - 1;
    auto* patternName = new QLabel(
        texts::averages::kPatternHints[p] + QString("  ") + texts::averages::kPatternNames[p],
        header);
    patternName->setObjectName("PatternLabel");
    patternName->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tnen10af::kCurrentWage, header), 0, 0);
    layout->addWidget(wageEdit, 0, 1);
    layout->addWidget(new QLabel(tnen10f::kYenUnit, header), 0, 2);
    layout->addWidget(new QLabel(tnen10af::kPattern, header), 1, 0);
    layout->addWidget(patternName, 1, 1, 1, 3);
    // The empty column 4 takes the spare width, keeping the fields compact on the left.
    layout->setColumnStretch(4, 1);
    auto* mode = new QLabel(
        mode_ == RemunerationMode::Kosei ? tnen10f::kKoseiMode : tnen10f::kKyosaiMode, header);
    mode->setObjectName("modeLabel");
    mode->setStyleSheet("font-weight: bold;");
    layout->addWidget(mode, 2, 0, 1, 4);
    return header;
}

QWidget* TNEN10AF::BuildEntryPanel() {
    auto* entry = new QWidget(this);
    std::vector<QString> columns;
    for (const char* c : tnen10af::kGridColumns) {
        columns.push_back(c);
    }
    grid_ = NewTable(entry, "modelGrid", columns);
    // The grid is at least tall enough for kVisibleGridRows (12) rows at the default row height.
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * kVisibleGridRows);
    KeepArrowKeys(grid_);
    // Key presses in the grid and the amount edit are routed to eventFilter for the Enter
    // handling.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &TNEN10AF::RowChosen);
    const QString widestMonth = "平成88年88月";
    fromEdit_ = ReadOnlyField(entry, "FromEdit", widestMonth);
    toEdit_ = ReadOnlyField(entry, "ToEdit", widestMonth);
    amountEdit_ = new AmountEdit(entry);
    amountEdit_->setObjectName("HyoNEdit");
    amountEdit_->setToolTip(tnen10af::kAmountHint);
    amountEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("(?:[0-9],?){0,7}"), amountEdit_));
    amountEdit_->setMinimumWidth(TextWidth(amountEdit_, "8,888,888"));
    KeepArrowKeys(amountEdit_);
    amountEdit_->installEventFilter(this);
    // editingFinished also fires when the edit loses focus, so leaving the field commits the
    // amount.
    connect(amountEdit_, &QLineEdit::editingFinished, this, &TNEN10AF::CommitAmount);
    auto* fields = new QHBoxLayout;
    const auto labelled = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(caption, entry);
        label->setBuddy(field);
        fields->addWidget(label);
        fields->addWidget(field);
    };
    labelled(tnen10f::kFromLabel, fromEdit_);
    labelled(tnen10f::kToLabel, toEdit_);
    labelled(tnen10f::kAmountLabel, amountEdit_);
    fields->addWidget(new QLabel(tnen10f::kYenUnit, entry));
    fields->addStretch();
    auto* layout = new QVBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    layout->addLayout(fields);
    return entry;
}

void TNEN10AF::BuildButtons() {
    const auto button = [this](const char* caption, const char* name, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    backButton_ = button(tnen10f::kBack, "backButton", &TNEN10AF::reject);
    // HandOver closes the dialog only when the panel holds a computed result.
    setButton_ = button(tnen10f::kSet, "setButton", &TNEN10AF::HandOver);
    calculateButton_ = button(tnen10f::kCalculate, "calculateButton", &TNEN10AF::Calculate);
    reenterButton_ = button(tnen10f::kReenter, "reenterButton", &TNEN10AF::Reenter);
}

void TNEN10AF::LayOut(QWidget* header, QWidget* entry) {
    panels_ = new QStackedWidget(this);
    panels_->addWidget(entry);
    panels_->addWidget(resultTabs_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {backButton_, setButton_, calculateButton_, reenterButton_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* status = new CaseStatusBar(this);
    status->Show(case_.person, today_);
    auto* page = new QVBoxLayout(this);
    page->addLayout(buttons);
    page->addWidget(header);
    page->addWidget(panels_, 1);
    page->addWidget(status);
    // The tab chain runs from the grid to the amount and then the buttons. The read-only from and
    // to fields are left out because they take no focus.
    QWidget* const order[] = {grid_,      amountEdit_,      backButton_,
                              setButton_, calculateButton_, reenterButton_};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TNEN10AF::FillGrid() {
    // Blocking stops selection signals for each row during the fill. selectRow(0) therefore emits
    // nothing, and RowChosen is called once explicitly. With no rows it returns at its guard.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const std::vector<std::string> cells = ModelRowCells(rows_[static_cast<size_t>(r)], r + 1);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            const bool right =
                c == kNumberColumn || c == kAgeColumn || c == kMonthsColumn || c == kAmountColumn;
            grid_->setItem(r, c, Cell(cells[static_cast<size_t>(c)], right));
        }
    }
    FitWidth(grid_);
    grid_->selectRow(0);
    RowChosen();
}

void TNEN10AF::RowChosen() {
    // currentRow is −1 when nothing is current, for example when the grid is empty.
    const int r = grid_->currentRow();
    if (r < 0 || r >= static_cast<int>(rows_.size())) {
        return;
    }
    const ModelRow& row = rows_[static_cast<size_t>(r)];
    fromEdit_->setText(Text(EraYearMonthText(row.first)));
    toEdit_->setText(Text(EraYearMonthText(row.last)));
    amountEdit_->setValue(row.amount);
}

// The amount typed replaces the row's standard monthly remuneration.
void TNEN10AF::CommitAmount() {
    const int r = grid_->currentRow();
    if (r < 0 || r >= static_cast<int>(rows_.size())) {
        return;
    }
    ModelRow& row = rows_[static_cast<size_t>(r)];
    // The validator keeps the text to seven digits, so the value fits an int.
    const int amount = static_cast<int>(amountEdit_->value());
    // An unchanged amount skips rewriting the grid cell.
    if (amount == row.amount) {
        return;
    }
    row.amount = amount;
    grid_->item(r, kAmountColumn)->setText(Text(FormatAmount(amount)));
}

void TNEN10AF::Calculate() {
    // Commits the typed amount first, so it counts even when Calculate is reached without the edit
    // losing focus.
    CommitAmount();
    const RemunerationAverages result =
        ModelAverages(rows_, case_.averages, mode_, MonthNumberOfDate(today_));
    if (!result.computed) {
        // Selecting the row of the missing amount fires RowChosen, so the amount edit shows that
        // row when it is selected for retyping.
        const int missing = RowOfMissing(rows_, result);
        if (missing >= 0) {
            grid_->selectRow(missing);
        }
        Messages::Warn(this, Text(result.failure), amountEdit_);
        amountEdit_->selectAll();
        return;
    }
    resultTabs_->Show(result);
    SetResultState(true);
}

void TNEN10AF::HandOver() {
    if (resultTabs_->HandOver(case_.averages, mode_)) {
        // The case is marked modified only after a successful hand-over. accept makes exec return
        // Accepted, and Estimate then returns the copy.
        case_.MarkModified();
        accept();
    }
}

void TNEN10AF::Reenter() {
    // Dropping the result means MayClose no longer asks, and the entry page comes back.
    resultTabs_->Drop();
    SetResultState(false);
    grid_->setFocus();
}

void TNEN10AF::SetResultState(bool result) {
    // Page 0 is entry and page 1 is the result. Set and Reenter work only on a result, and
    // Calculate only without one.
    panels_->setCurrentIndex(result ? 1 : 0);
    setButton_->setEnabled(result);
    reenterButton_->setEnabled(result);
    calculateButton_->setEnabled(!result);
    if (result) {
        resultTabs_->setFocus();
    }
}

void TNEN10AF::reject() {
    // Every reject, from Back or otherwise, goes through MayClose first.
    if (resultTabs_->MayClose(this)) {
        Form::reject();
    }
}

// Enter in the grid goes to the amount; Enter in the amount puts it in and goes back.
bool TNEN10AF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The Enter key is consumed after committing, so it goes no further than this filter.
        if (watched == amountEdit_ && enter) {
            CommitAmount();
            grid_->setFocus();
            return true;
        }
        // Enter in the grid moves to the amount with its text selected, ready to be overwritten.
        if (watched == grid_ && enter) {
            amountEdit_->setFocus();
            amountEdit_->selectAll();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

}  // namespace vernoa
