/*
 * Builds the history page: a fixed-width grid of the case's non-gap periods, the bar chart below
 * it, a context menu and a row of import buttons, all inside one scroll area. Every change follows
 * one path. An editor callback, a delete or an import alters the shared case record rec_, then
 * Changed rebuilds rows_ from it, redraws the grid and chart, restores a selection and emits
 * caseChanged. rows_ maps each grid row to its index in the full period list, so selection goes
 * through that mapping rather than through raw grid rows. UseButtons and SetPeriodEditor may come
 * after construction, and UpdateButtons copes with either being absent.
 */
#include "ui/main/EnrollmentHistoryPage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Era.h"
#include "core/SchemeCodes.h"
#include "ui/FormKeys.h"
#include "ui/main/EnrollmentChart.h"
#include "ui/main/EnrollmentHistoryTexts.h"
#include "ui/main/RecordFileImport.h"
#include "ui/main/TNEN1EF.h"
#include "ui/main/TNen19F.h"

namespace vernoa {

namespace {

// The columns' widths; a column is widened where the font needs more for its longest text.
constexpr int kColumnWidths[kHistoryColumns] = {120, 60, 120, 60, 230, 130};
// Added to the widest measured text so that text keeps clear of the cell borders.
constexpr int kCellPadding = 12;
// The grid shows this many rows before its scroll bar appears.
constexpr int kVisibleRows = 12;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The texts each column can show, of which the widest sets the column's width.
std::vector<QStringList> ColumnTexts() {
    QStringList schemes;
    QStringList classes;
    // Collects every scheme name and every payment class of each scheme from Nat1 to
    // MarinerVoluntary, so the scheme and class columns fit any value the grid can show.
    for (int code = Scheme::Nat1; code <= Scheme::MarinerVoluntary; ++code) {
        schemes << Text(std::string(SchemeName(code)));
        for (std::string_view c : PaymentClasses(code)) {
            classes << Text(std::string(c));
        }
    }
    // The month and age columns are measured on a fixed sample with the digits they show, not on
    // the case's data.
    const QStringList month{"平成00年00月"};
    const QStringList age{"00"};
    // The order must match the grid columns: start month, age, end month, age, scheme, payment
    // class.
    return {month, age, month, age, schemes, classes};
}

// Returns 0 for an empty list, so such a column keeps its listed width.
int WidestText(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

// Cells can be selected but never edited, and vertical centring is added to whatever horizontal
// alignment is given.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(Text(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

Qt::Alignment ColumnAlignment(int column) {
    constexpr int kFirstLeftColumn = 4;  // the scheme and the payment class
    return column >= kFirstLeftColumn ? Qt::AlignLeft : Qt::AlignHCenter;
}

}  // namespace

// The grid, chart and menu are built before anything can reach UpdateButtons, which touches the
// menu actions and the import button; BuildImportRow runs during layout, still before any such
// call.
EnrollmentHistoryPage::EnrollmentHistoryPage(T_CASE_REC& rec, QWidget* parent)
    : QWidget(parent), rec_(rec) {
    setObjectName("EnrollmentHistoryPage");
    BuildGrid();
    chart_ = new EnrollmentChart(rec_, this);
    BuildMenu();
    // The grid and the chart keep their widths; a window narrower than they are scrolls them.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 0, Qt::AlignLeft);
    layout->addWidget(chart_, 0, Qt::AlignLeft);
    layout->addWidget(BuildImportRow());
    layout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The content follows the viewport's size, so the final stretch takes any spare height below
    // the import row.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // A click on a chart bar selects its grid row, and a double-click also opens the editor for
    // it, as a double-click on the grid does.
    connect(chart_->bars(), &EnrollmentBars::rowClicked, this, &EnrollmentHistoryPage::SelectRow);
    connect(chart_->bars(), &EnrollmentBars::rowDoubleClicked, this, [this](int row) {
        SelectRow(row);
        ModifyPeriod();
    });
}

void EnrollmentHistoryPage::BuildGrid() {
    // Starts with no rows; Refresh sets the count.
    grid_ = new QTableWidget(0, kHistoryColumns, this);
    grid_->setObjectName("KanyurekiGrid");
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
    // Refresh sizes the grid to the sum of its column widths, so a horizontal bar is never needed.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Right-clicks arrive as customContextMenuRequested and are handled by ShowGridMenu.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList titles;
    for (const char* title : texts::kGridColumns) {
        titles << title;
    }
    grid_->setHorizontalHeaderLabels(titles);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignCenter);
    const std::vector<QStringList> texts = ColumnTexts();
    for (int c = 0; c < kHistoryColumns; ++c) {
        // Each column takes the larger of its listed width and the widest value or header title
        // plus padding; for example, a scheme name measuring 250 pixels widens column 4 from 230
        // to 262.
        const int needed = std::max(WidestText(grid_->fontMetrics(), texts[c]),
                                    header->fontMetrics().horizontalAdvance(titles[c]));
        grid_->setColumnWidth(c, std::max(kColumnWidths[c], needed + kCellPadding));
    }
    // The height holds the header plus exactly kVisibleRows default-height rows, inside the frame
    // on both edges.
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedHeight(header->sizeHint().height() +
                          kVisibleRows * grid_->verticalHeader()->defaultSectionSize() + frame);
    // The guard skips the blank row shown for an empty history, which has no period to modify.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row < static_cast<int>(rows_.size())) {
            ModifyPeriod();
        }
    });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            &EnrollmentHistoryPage::ShowGridMenu);
}

void EnrollmentHistoryPage::BuildMenu() {
    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName("KanyurekiMenu");
    // Creates one named action, connects it to the given handler and returns it so UpdateButtons
    // can enable or disable it later.
    const auto item = [this](const char* name, const char* caption, auto run) {
        QAction* action = gridMenu_->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    addItem_ = item("AddPeriodItem", texts::kAddItem, [this] { AddPeriod(); });
    modifyItem_ = item("ModifyPeriodItem", texts::kModifyItem, [this] { ModifyPeriod(); });
    deleteItem_ = item("DeletePeriodItem", texts::kDeleteItem, [this] { DeleteSelected(); });
    // The menu item deletes everything without asking; the window's button passes true and asks
    // first.
    deleteAllItem_ =
        item("DeleteAllPeriodsItem", texts::kDeleteAllItem, [this] { DeleteAll(false); });
}

QWidget* EnrollmentHistoryPage::BuildImportRow() {
    auto* row = new QWidget(this);
    row->setObjectName("ImportButtons");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Kept as a member so UpdateButtons can disable it while the age-20 month is 0; the other two
    // buttons stay enabled.
    importButton_ = new QPushButton(texts::kImportFileButton, row);
    importButton_->setObjectName("ImportFileButton");
    importButton_->setToolTip(texts::kImportFileHint);
    connect(importButton_, &QPushButton::clicked, this, &EnrollmentHistoryPage::ImportFile);
    auto* agency = new QPushButton(texts::kImportAgencyButton, row);
    agency->setObjectName("ImportAgencyButton");
    connect(agency, &QPushButton::clicked, this, &EnrollmentHistoryPage::ImportAgencyRecords);
    auto* legend = new QPushButton(texts::kLegendButton, row);
    legend->setObjectName("LegendButton");
    connect(legend, &QPushButton::clicked, this, &EnrollmentHistoryPage::ShowLegend);
    layout->addWidget(importButton_);
    layout->addWidget(agency);
    layout->addWidget(legend);
    layout->addStretch(1);
    return row;
}

// All five pointers are used at once here, so each must be non-null; UpdateButtons later tests
// only add to know whether buttons were given.
void EnrollmentHistoryPage::UseButtons(const Buttons& buttons) {
    buttons_ = buttons;
    buttons_.add->setToolTip(texts::kAddHint);
    buttons_.modify->setToolTip(texts::kModifyHint);
    buttons_.remove->setToolTip(texts::kDeleteHint);
    buttons_.removeAll->setToolTip(texts::kDeleteAllHint);
    connect(buttons_.add, &QPushButton::clicked, this, &EnrollmentHistoryPage::AddPeriod);
    connect(buttons_.modify, &QPushButton::clicked, this, &EnrollmentHistoryPage::ModifyPeriod);
    connect(buttons_.remove, &QPushButton::clicked, this, &EnrollmentHistoryPage::DeleteSelected);
    connect(buttons_.removeAll, &QPushButton::clicked, this, [this] { DeleteAll(true); });
    UpdateButtons();
}

void EnrollmentHistoryPage::SetPeriodEditor(PeriodEditor editor) {
    editor_ = std::move(editor);
    UpdateButtons();
}

// Keeps the parent folder of the given data folder as the import dialog's starting folder.
void EnrollmentHistoryPage::SetDataFolder(const QString& dataFolder) {
    QDir folder(dataFolder);
    folder.cdUp();
    importFolder_ = folder.path();
}

// The order matters. The today month feeds the chart mark, and the gap entries are rebuilt from a
// possibly changed birth date before Refresh derives the rows. Only then can row 0 be selected;
// with no rows, that step does nothing.
void EnrollmentHistoryPage::Enter(const Date& today) {
    today_ = today;
    todayMonth_ = MonthNumberOfDate(today);
    chart_->SetTodayMark(TodayMarkX(todayMonth_, rec_.Derived().age20Month),
                         texts::kTodayMark + Text(FormatDate(today, texts::kTodayPattern)));
    rec_.RebuildGapEntries();  // the birth date, and with it the ages 20 and 60, may have changed
    Refresh();
    SelectRow(0);
}

void EnrollmentHistoryPage::Refresh() {
    rows_ = HistoryRows(rec_);
    // At least one grid row is shown, left blank when the history is empty.
    const int shown = std::max<int>(static_cast<int>(rows_.size()), 1);
    // clearContents deletes the old items but keeps the header titles.
    grid_->clearContents();
    grid_->setRowCount(shown);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        for (int c = 0; c < kHistoryColumns; ++c) {
            grid_->setItem(r, c, Cell(rows_[static_cast<size_t>(r)].cells[c], ColumnAlignment(c)));
        }
    }
    grid_->setToolTip(rows_.empty() ? QString() : QString(texts::kGridHint));
    // The width is the frame on both sides plus every column, plus the style's scroll-bar extent
    // once more than kVisibleRows rows exist, for example at 13 rows.
    int width = 2 * grid_->frameWidth();
    for (int c = 0; c < kHistoryColumns; ++c) {
        width += grid_->columnWidth(c);
    }
    if (shown > kVisibleRows) {
        width += grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    }
    grid_->setFixedWidth(width);
    // The chart gets the same rows, so a bar's row number is the grid's row number.
    chart_->bars()->Show(rows_);
    UpdateButtons();
}

void EnrollmentHistoryPage::UpdateButtons() {
    const bool hasRows = !rows_.empty();
    // Adding and modifying need an editor and a nonzero age-20 month; deleting needs only rows.
    const bool canEdit = static_cast<bool>(editor_) && rec_.Derived().age20Month != 0;
    addItem_->setEnabled(canEdit);
    modifyItem_->setEnabled(canEdit && hasRows);
    deleteItem_->setEnabled(hasRows);
    deleteAllItem_->setEnabled(hasRows);
    importButton_->setEnabled(rec_.Derived().age20Month != 0);
    // buttons_ is value-initialised, so its pointers stay null until UseButtons; before that, only
    // the menu items and the import button are updated.
    if (buttons_.add == nullptr) {
        return;
    }
    buttons_.add->setEnabled(canEdit);
    buttons_.modify->setEnabled(canEdit && hasRows);
    buttons_.remove->setEnabled(hasRows);
    buttons_.removeAll->setEnabled(hasRows);
    buttons_.next->setEnabled(hasRows);
}

// Rows out of range are ignored, including -1 from RowOfPeriod and the blank row of an empty grid.
void EnrollmentHistoryPage::SelectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        grid_->setCurrentCell(row, 0);
        grid_->selectRow(row);
    }
}

void EnrollmentHistoryPage::SelectPeriod(int periodIndex) {
    SelectRow(RowOfPeriod(rows_, periodIndex));
}

int EnrollmentHistoryPage::SelectedPeriod() const {
    // Maps the current grid row through rows_ to a period index; the blank row of an empty grid
    // gives -1.
    const int row = grid_->currentRow();
    return row >= 0 && row < static_cast<int>(rows_.size())
               ? rows_[static_cast<size_t>(row)].periodIndex
               : -1;
}

// After a change: the grid and chart drawn again, the period chosen (else the row in the place
// of the one chosen before), and the window told.
void EnrollmentHistoryPage::Changed(int periodToSelect) {
    // The row position is read before Refresh replaces rows_, so it can serve as the fallback.
    const int before = grid_->currentRow();
    Refresh();
    const int row = RowOfPeriod(rows_, periodToSelect);
    // When the period has no row, the same position is kept, clamped to the last row. Deleting row
    // 3 of four leaves three rows, and min(3, 2) selects the new last row; with no rows left, the
    // -1 is ignored.
    SelectRow(row >= 0 ? row : std::min(before, static_cast<int>(rows_.size()) - 1));
    emit caseChanged();
}

void EnrollmentHistoryPage::AddPeriod() {
    if (editor_) {
        Edit(-1);
    }
}

void EnrollmentHistoryPage::ModifyPeriod() {
    const int period = SelectedPeriod();
    if (editor_ && period >= 0) {
        Edit(period);
    }
}

void EnrollmentHistoryPage::Edit(int periodIndex) {
    // The period being replaced is copied before the editor runs, because ApplyPeriodEdit replaces
    // the whole list and the old period's family averages still need resetting; index -1 means a
    // new period.
    const std::optional<T_JNJR03_REC> replaced =
        periodIndex >= 0 ? std::optional(rec_.Periods()[static_cast<size_t>(periodIndex)])
                         : std::nullopt;
    // The editor takes the case by value, so closing it without registering leaves rec_ untouched;
    // only a returned edit is applied.
    const std::optional<PeriodEdit> edit = editor_(this, rec_, periodIndex);
    if (edit) {
        // ApplyPeriodEdit returns the registered period's new index, which Changed selects.
        Changed(ApplyPeriodEdit(rec_, *edit, replaced, todayMonth_));
    }
}

void EnrollmentHistoryPage::DeleteSelected() {
    const int period = SelectedPeriod();
    // Nothing happens without a selected period or when the adviser does not answer OK.
    if (period < 0 || Messages::Ask(this, texts::kDeleteQuestion, Messages::Buttons::OkCancel) !=
                          Messages::Answer::Ok) {
        return;
    }
    DeleteHistoryPeriod(rec_, period, todayMonth_);
    // -1 matches no row, so Changed keeps the row position.
    Changed(-1);
}

void EnrollmentHistoryPage::DeleteAll(bool ask) {
    // The question names the case's person, or a fixed no-name text when the name is empty.
    if (ask && Messages::Ask(this, Text(texts::DeleteAllQuestion(rec_.person.NAME)),
                             Messages::Buttons::OkCancel) != Messages::Answer::Ok) {
        return;
    }
    DeleteAllHistory(rec_);
    Changed(-1);
}

void EnrollmentHistoryPage::ImportFile() {
    QFileDialog dialog(this, texts::kImportFileButton, importFolder_);
    dialog.setObjectName("ImportFileDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({texts::kSpaceSeparatedFiles, texts::kCommaSeparatedFiles});
    UseJapaneseFileDetails(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The layout follows the filter chosen, not the file's extension; anything but the
    // comma-separated filter is read as space-separated.
    const RecordFileLayout layout = dialog.selectedNameFilter() == texts::kCommaSeparatedFiles
                                        ? RecordFileLayout::CommaSeparated
                                        : RecordFileLayout::SpaceSeparated;
    QFile file(dialog.selectedFiles().front());
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::Warn(this, texts::kFileUnreadable + QDir::toNativeSeparators(file.fileName()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The reader gets the raw bytes and a callback that asks the adviser whether to go on, which
    // returns true only for OK.
    const RecordFileReading reading =
        ReadRecordFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       layout, [this](const std::string& question) {
                           return Messages::Ask(this, Text(question), Messages::Buttons::OkCancel,
                                                Messages::Kind::Warning) == Messages::Answer::Ok;
                       });
    // The reading and the case go to ImportRecords, whose messages are shown as warnings.
    ImportRecords(rec_, reading,
                  [this](const std::string& message) { Messages::Warn(this, Text(message)); });
    // The page is redrawn and caseChanged emitted even when the import added nothing.
    Changed(-1);
}

void EnrollmentHistoryPage::ImportAgencyRecords() {
    // The overlap note is shown whenever the period list, which can hold gap entries, has more
    // than one entry.
    if (rec_.Periods().size() > 1) {
        Messages::Inform(this, texts::kAgencyOverlapNote);
    }
    // The agency dialog returns a whole case, which replaces rec_ in place; nothing changes when
    // it returns none.
    if (std::optional<T_CASE_REC> imported = TNen19F::Enter(window(), rec_, today_)) {
        rec_ = std::move(*imported);
        Changed(-1);
    }
}

void EnrollmentHistoryPage::ShowLegend() {
    // Modal, parented to the top-level window.
    TNEN1EF legend(window());
    legend.exec();
}

void EnrollmentHistoryPage::ShowGridMenu(const QPoint& position) {
    // A click on no row, or on the blank row of an empty grid, shows no menu.
    const int row = grid_->indexAt(position).row();
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    // The row under the pointer is selected first, so the menu's items act on it.
    SelectRow(row);
    // The position arrives in viewport coordinates and is mapped to the screen for popup.
    gridMenu_->popup(grid_->viewport()->mapToGlobal(position));
}

}  // namespace vernoa
