/*
 * Shows found cases in a ProcessingList and fills it in blocks from a zero-interval timer. Show
 * stores the record numbers, and each timeout runs FillBlock, which reads up to kBlockRows
 * summaries from a CaseStore and appends their rows; filled is emitted when the last block is in
 * or when Stop ends the fill early. Two status labels under the list show the row count and the
 * selection count. UpdateCounts and UpdateActions refresh those labels and the enabled state of
 * the menu actions after every fill, clear, selection change and deletion. The context menu exists
 * only once BuildMenus has run, and eventFilter maps keys in the list's views onto the same
 * operations, which reach the main window through the FoundCasesHost callbacks.
 */
#include "ui/search/FoundCases.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "case/CaseStore.h"
#include "print/ScreenCopy.h"
#include "ui/FormKeys.h"
#include "ui/main/ListColumns.h"
#include "ui/main/ProcessingList.h"
#include "ui/search/SearchTexts.h"

namespace vernoa {

namespace {

// Rows listed per turn of the event loop.
constexpr int kBlockRows = 400;

}  // namespace

// Builds the list with the host's columns and view style, then hooks every item view inside it:
// the filter catches its keys, and its custom context menu request opens the shared context menu
// at the click position.
FoundCases::FoundCases(FoundCasesHost host, QWidget* parent)
    : QWidget(parent),
      host_(std::move(host)),
      printTitles_{texts::search::kResultsTitle, texts::search::kResultsJob} {
    setObjectName("resultPanel");
    list_ = new ProcessingList(this);
    list_->setObjectName("ListView1");
    list_->setToolTip(texts::search::kListHint);
    // The window's status panels count the rows; the list's own title and count stay hidden.
    for (QLabel* label : list_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->hide();
    }
    list_->SetColumns(host_.columns, host_.masters);
    list_->SetViewStyle(host_.viewStyle);
    // Every item view the list holds gets the same filter and menu, so the keys and menu work in
    // whichever view has the focus.
    for (QAbstractItemView* view : list_->findChildren<QAbstractItemView*>()) {
        view->installEventFilter(this);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](QPoint pos) { ShowContextMenu(view, pos); });
    }
    found_ = new QLabel(this);
    found_->setObjectName("foundPanel");
    counted_ = new QLabel(this);
    counted_->setObjectName("countPanel");
    auto* status = new QHBoxLayout;
    status->addWidget(found_, 1);
    status->addWidget(counted_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_, 1);
    layout->addLayout(status);
    // An interval of zero makes the timer fire once the pending events have been processed, so
    // FillBlock runs once per turn of the event loop and the window keeps answering between
    // blocks.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &FoundCases::FillBlock);
    // A selection change switches the second status panel between the selected and total counts,
    // and enables or disables the actions in needSelection_.
    connect(list_, &ProcessingList::selectionChanged, this, [this] {
        UpdateCounts();
        UpdateActions();
    });
    // The activated row's index is ignored; the whole selection is added, as with Enter or the
    // menu item.
    connect(list_, &ProcessingList::activated, this, [this](int) { AddSelectedToList(); });
}

// An action without a function is created disabled. LabelPrintItem is made this way and is in
// neither list that UpdateActions walks, so it stays disabled.
QAction* FoundCases::Add(QMenu* menu, const QString& name, const QString& caption,
                         std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (run) {
        connect(action, &QAction::triggered, this, std::move(run));
    } else {
        action->setEnabled(false);
    }
    return action;
}

// Fills the window's menu bar and collects actions into needSelection_ (enabled only with a
// selection) and needRows_ (enabled only when rows are listed), then applies those states once at
// the end.
void FoundCases::BuildMenus(QMenuBar* bar, std::function<void()> close) {
    QMenu* file = bar->addMenu("ﾌｧｲﾙ(&F)");
    needSelection_ << Add(file, "AddToListItem", "処理対象リストに追加(&A)",
                          [this] { AddSelectedToList(); });
    needSelection_ << Add(file, "DeleteItem", "削除(&D)", [this] { DeleteSelected(); });
    needRows_ << Add(file, "PrintItem", "印刷(&P)", [this] { PrintList(); });
    // Address labels are printed by the label printing, which these windows do not reach yet.
    Add(file, "LabelPrintItem", "タックシール印刷(&W)", {});
    Add(file, "HardCopyItem", "画面印刷(&H)", [this] { PrintScreenCopy(window(), std::nullopt); });
    needSelection_ << Add(file, "PropertiesItem", "プロパティ(&R)...",
                          [this] { ShowSelectedProperties(); });
    // The context menu takes the file menu's actions added so far: the case actions, printing and
    // the hard copy, but not the separator or Close added afterwards.
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName("ContextMenu");
    contextMenu_->addActions(file->actions());
    file->addSeparator();
    Add(file, "CloseItem", "閉じる(&C)", std::move(close));
    QMenu* edit = bar->addMenu("編集(&E)");
    needRows_ << Add(edit, "SelectAllItem", "すべて選択(&A)", [this] {
        for (QAbstractItemView* view : list_->findChildren<QAbstractItemView*>()) {
            view->selectAll();
        }
    });
    needRows_ << Add(edit, "InvertSelectionItem", "選択の切り替え(&I)", [this] {
        // Inverting works only on the view named TaisyoDetails. Toggling column 0 with the Rows
        // flag flips each whole row, so for three rows with row 1 selected, rows 0 and 2 end up
        // selected.
        QAbstractItemView* view = list_->findChild<QAbstractItemView*>("TaisyoDetails");
        QItemSelectionModel* selection = view->selectionModel();
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            selection->select(model->index(row, 0),
                              QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        }
    });
    QMenu* view = bar->addMenu("表示(&V)");
    // The style number passed to SetViewStyle is the position in this array, 0 to 3; the host's
    // default view style 3 is the last entry.
    const char* styles[] = {"大きいアイコン(&G)", "小さいアイコン(&M)", "一覧(&L)", "詳細(&D)"};
    for (int style = 0; style < 4; ++style) {
        Add(view, "ViewStyle" + QString::number(style), styles[style],
            [this, style] { list_->SetViewStyle(style); });
    }
    QMenu* sort = view->addMenu("アイコンの整列");
    // Entry 0 sorts by the leading column, id 0, and entry n by the nth id in host_.columns. The
    // object name carries the column id and the sort call the displayed position: with columns {4,
    // 7}, SortItem0 sorts position 0, SortItem4 position 1 and SortItem7 position 2.
    for (int displayed = 0; displayed <= host_.columns.size(); ++displayed) {
        const int id = displayed == 0 ? 0 : host_.columns[displayed - 1];
        Add(sort, "SortItem" + QString::number(id), ListColumnTitle(id, host_.masters),
            [this, displayed] { list_->SortByColumn(displayed); });
    }
    UpdateActions();
}

// Replaces the contents: Clear empties the list and stops any running fill, then the timer feeds
// pending_ from index 0.
void FoundCases::Show(const QVector<int>& recNos) {
    Clear();
    pending_ = recNos;
    next_ = 0;
    timer_.start();
}

// Ends a fill early and keeps the rows already listed. filled is emitted only if a fill was
// running, so calling Stop while idle does nothing.
void FoundCases::Stop() {
    if (timer_.isActive()) {
        timer_.stop();
        UpdateCounts();
        emit filled(RowCount());
    }
}

// Stops the fill without emitting filled, and removes every listed case by its record number.
void FoundCases::Clear() {
    timer_.stop();
    pending_.clear();
    list_->RemoveCases(list_->RecNos());
    UpdateCounts();
    UpdateActions();
}

// Only views visible within the list take the focus. If a view has no current index, row 0 becomes
// current with NoUpdate, which leaves the selection untouched.
void FoundCases::FocusList() {
    for (QAbstractItemView* view : list_->findChildren<QAbstractItemView*>()) {
        if (view->isVisibleTo(list_)) {
            view->setFocus();
            if (!view->currentIndex().isValid()) {
                view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                        QItemSelectionModel::NoUpdate);
            }
        }
    }
}

int FoundCases::RowCount() const {
    return list_->RowCount();
}

// Takes the slice of pending_ from next_ up to end, capped at the pending size. With 1000 pending,
// the turns read 0–399, 400–799 and 800–999, and the third stops the timer and emits filled with
// the list's row count.
void FoundCases::FillBlock() {
    const int end = std::min<int>(next_ + kBlockRows, pending_.size());
    std::vector<int> block(pending_.begin() + next_, pending_.begin() + end);
    next_ = end;
    try {
        QVector<ListRow> rows;
        // Rows are built only from the pairs that Summaries returns, in the order it returns them.
        for (const auto& [recNo, summary] : CaseStore(host_.folder).Summaries(block)) {
            rows << BuildListRow(recNo, summary, host_.columns, host_.masters);
        }
        list_->PutRows(rows);
    } catch (const std::exception& e) {
        // A failing read ends the whole fill. next_ jumps to the end, so the check below stops the
        // timer and emits filled with the rows listed so far, and the error is shown once.
        next_ = pending_.size();
        Messages::Error(window(), QString::fromStdString(e.what()));
    }
    if (next_ >= pending_.size()) {
        timer_.stop();
        emit filled(RowCount());
    }
    UpdateCounts();
    UpdateActions();
}

void FoundCases::UpdateCounts() {
    const int rows = RowCount();
    // With foundText_ off, the found panel stays empty. The count panel shows the selected count
    // while anything is selected, and the total row count otherwise.
    found_->setText(foundText_ ? QString::number(rows) + texts::search::kFoundSuffix : QString());
    const int selected = list_->SelectedRecNos().size();
    counted_->setText(selected > 0 ? QString::number(selected) + texts::search::kSelectedSuffix
                                   : QString::number(rows) + texts::search::kCountSuffix);
}

void FoundCases::UpdateActions() {
    const bool selected = !list_->SelectedRecNos().isEmpty();
    for (QAction* a : needSelection_) {
        a->setEnabled(selected);
    }
    for (QAction* a : needRows_) {
        a->setEnabled(RowCount() > 0);
    }
}

// Captions come in the same order as recNos and are read from the list before deletion, so the
// host can still name cases that are about to leave the list.
QStringList FoundCases::Captions(const QVector<int>& recNos) const {
    QStringList captions;
    for (int recNo : recNos) {
        captions << list_->CaptionOf(recNo);
    }
    return captions;
}

// Does nothing without a selection or a callback. host_.addToList returns the cases that were
// already listed; with warnListed_ on, each of them gets its own message with its caption between
// the two text pieces.
void FoundCases::AddSelectedToList() {
    const QVector<int> selected = list_->SelectedRecNos();
    if (selected.isEmpty() || !host_.addToList) {
        return;
    }
    const QVector<int> listed = host_.addToList(selected);
    if (warnListed_) {
        for (int recNo : listed) {
            Messages::Inform(window(), QString(texts::search::kAlreadyListedOpen) +
                                           list_->CaptionOf(recNo) +
                                           texts::search::kAlreadyListedClose);
        }
    }
}

// After the confirmation, the host runs the deletion with its own questions, so only some of the
// cases may go. Each selected case is then looked up in the store, only those no longer stored
// leave the list, and deleted is emitted only if at least one went.
void FoundCases::DeleteSelected() {
    const QVector<int> selected = list_->SelectedRecNos();
    if (selected.isEmpty() || !host_.deleteCases) {
        return;
    }
    // One case gets the singular question; two or more get the plural one.
    const QString question =
        selected.size() == 1 ? texts::search::kDeleteOne : texts::search::kDeleteSeveral;
    if (Messages::Ask(window(), question, Messages::Buttons::OkCancel) != Messages::Answer::Ok) {
        return;
    }
    host_.deleteCases(selected, Captions(selected));
    CaseStore store(host_.folder);
    QVector<int> gone;
    for (int recNo : selected) {
        if (!store.Exists(recNo)) {
            gone << recNo;
        }
    }
    list_->RemoveCases(gone);
    UpdateCounts();
    UpdateActions();
    if (!gone.isEmpty()) {
        emit deleted();
    }
}

// An empty list is not printed. The titles come from printTitles_, which the constructor sets to
// the search-result texts.
void FoundCases::PrintList() {
    if (RowCount() > 0) {
        PrintCaseList(window(), *list_, host_.masters, printTitles_);
    }
}

// Requests are ignored until BuildMenus has created the menu. Without a position, as from the
// keyboard, the menu opens at the centre of the current row's rectangle, or at the viewport's
// top-left corner when that rectangle is not valid.
void FoundCases::ShowContextMenu(QAbstractItemView* view, std::optional<QPoint> pos) {
    if (contextMenu_ == nullptr) {
        return;
    }
    if (!pos) {
        const QRect current = view->visualRect(view->currentIndex());
        pos = current.isValid() ? current.center() : QPoint(0, 0);
    }
    contextMenu_->popup(view->viewport()->mapToGlobal(*pos));
}

// Properties are shown for the first selected case only.
void FoundCases::ShowSelectedProperties() {
    const QVector<int> selected = list_->SelectedRecNos();
    if (!selected.isEmpty() && host_.showProperties) {
        host_.showProperties(selected.front());
    }
}

// Handles key presses in the list's item views and passes every other event on. A handled key
// returns true, so the view does not also act on it.
bool FoundCases::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    // Escape clears the selection in every view and is consumed.
    if (key->key() == Qt::Key_Escape) {
        for (QAbstractItemView* view : list_->findChildren<QAbstractItemView*>()) {
            view->clearSelection();
        }
        return true;
    }
    // Ctrl+Space keeps selecting the current row, as in any list.
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // The ideographic space U+3000, which an input method can produce, counts as Space.
    const bool space = key->key() == Qt::Key_Space || key->text() == QString(QChar(0x3000));
    // Shift+F10, or Space without Ctrl, opens the context menu at the current row. The cast of
    // watched holds because the filter is installed only on item views.
    if ((shift && key->key() == Qt::Key_F10) || (space && !ctrl)) {
        ShowContextMenu(static_cast<QAbstractItemView*>(watched), std::nullopt);
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        DeleteSelected();
        return true;
    }
    // Alt+Enter opens the first selected case's properties, and plain Enter adds the selection;
    // both the main Return key and keypad Enter count.
    if (alt && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        ShowSelectedProperties();
        return true;
    }
    if (!alt && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        AddSelectedToList();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vernoa
