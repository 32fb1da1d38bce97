/*
 * Shows the cases as rows of one QStandardItemModel behind two views, an icon/list view and a
 * details tree, that share one selection model, so switching the view style keeps the selection.
 * Each model row holds the caption in column 0, the displayed columns in the order of columns_,
 * then hidden columns for the kana, one per date key and the case number as text. Column 0 also
 * carries the case number and sex in custom roles, and every lookup by case number goes through
 * them. Header clicks are sorted here rather than by the model, with keys taken from the hidden
 * columns.
 */
#include "ui/main/ProcessingList.h"

#include <QCollator>
#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace vernoa {

namespace {

// Both roles are set only on the column-0 item of a row, so any other item of the row reads 0 for
// the case number.
constexpr int kRecNoRole = Qt::UserRole + 1;
constexpr int kMaleRole = Qt::UserRole + 2;

}  // namespace

// The open case gets a rounded yellow square behind the figure; with size 32 the corner radius is
// 32 / 6 = 5 in integer division.
QIcon CasePicture(bool male, bool open, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (open) {
        painter.setBrush(QColor(255, 220, 90));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(pixmap.rect(), size / 6, size / 6);
    }
    // Blue for a man, red for a woman; the same head circle and rounded body are drawn for both.
    const QColor colour = male ? QColor(40, 90, 200) : QColor(210, 60, 90);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(size * 0.35, size * 0.1, size * 0.3, size * 0.3));
    painter.drawRoundedRect(QRectF(size * 0.25, size * 0.45, size * 0.5, size * 0.45), size / 8,
                            size / 8);
    return QIcon(pixmap);
}

ProcessingList::ProcessingList(QWidget* parent) : QWidget(parent) {
    setObjectName("TaisyoList");
    views_ = new QStackedWidget(this);
    icons_ = new QListView(views_);
    icons_->setObjectName("TaisyoIcons");
    icons_->setModel(&model_);
    icons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    icons_->setSelectionBehavior(QAbstractItemView::SelectRows);
    icons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    details_ = new QTreeView(views_);
    details_->setObjectName("TaisyoDetails");
    details_->setModel(&model_);
    details_->setRootIsDecorated(false);
    // Sharing the icon view's selection model is what keeps one selection across both views;
    // selectionModel() of icons_ is used everywhere below for that reason.
    details_->setSelectionModel(icons_->selectionModel());
    details_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off because clicks on the header go to SortByColumn, which
    // sorts by the kana and the hidden date keys rather than by the shown text.
    details_->setSortingEnabled(false);
    details_->header()->setSectionsClickable(true);
    details_->header()->setStretchLastSection(false);
    views_->addWidget(icons_);
    views_->addWidget(details_);
    count_ = new QLabel(this);
    count_->setObjectName("CountLabel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("処理対象リスト", this));
    layout->addWidget(views_);
    layout->addWidget(count_);
    connect(details_->header(), &QHeaderView::sectionClicked, this, &ProcessingList::SortByColumn);
    connect(icons_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProcessingList::selectionChanged);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(icons_), static_cast<QAbstractItemView*>(details_)}) {
        // A double click in either view reports the case number of the clicked row, whatever
        // column was clicked.
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { emit activated(RecNoAt(index.row())); });
    }
    SetViewStyle(0);
    UpdateCount();
}

void ProcessingList::SetColumns(const QVector<int>& columns, const MasterLists& masters) {
    columns_ = columns;
    // Column 0 is always present with the title of catalogue id 0, so the header count is
    // columns_.size() + 1.
    QStringList titles{ListColumnTitle(0, masters)};
    for (int id : columns_) {
        titles << ListColumnTitle(id, masters);
    }
    model_.setHorizontalHeaderLabels(titles);
    for (int c = 0; c < titles.size(); ++c) {
        // Header alignment follows the catalogue's centred flag, matching what PutRow does for the
        // cells.
        const ListColumn& column = ListColumnById(c == 0 ? 0 : columns_[c - 1]);
        details_->setColumnWidth(c, column.width);
        if (QStandardItem* header = model_.horizontalHeaderItem(c)) {
            header->setTextAlignment(column.centred ? Qt::AlignCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void ProcessingList::SetViewStyle(int style) {
    // Styles outside 0 to 3 are clamped: 0 large icons with wrapped names, 1 small icons flowing
    // left to right, 2 small icons flowing top to bottom, 3 the details tree.
    viewStyle_ = std::clamp(style, 0, 3);
    if (viewStyle_ == 3) {
        views_->setCurrentWidget(details_);
        return;
    }
    views_->setCurrentWidget(icons_);
    icons_->setViewMode(viewStyle_ == 0 ? QListView::IconMode : QListView::ListMode);
    icons_->setMovement(QListView::Static);
    icons_->setIconSize(viewStyle_ == 0 ? QSize(32, 32) : QSize(16, 16));
    icons_->setFlow(viewStyle_ == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    icons_->setWrapping(true);
    icons_->setWordWrap(viewStyle_ == 0);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setGridSize(GridSize());
    AllowDragging();
}

// A row can be dragged onto the client data page (the spouse picture, the tabs).
void ProcessingList::AllowDragging() {
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(icons_), static_cast<QAbstractItemView*>(details_)}) {
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
    }
}

QVector<int> ProcessingList::DraggedRecNos(const QMimeData* mime) {
    // This is the format in which Qt's item views encode dragged items: per item a row, a column
    // and a map of roles to values.
    static const QString kItemList = "application/x-qabstractitemmodeldatalist";
    QVector<int> recNos;
    if (mime == nullptr || !mime->hasFormat(kItemList)) {
        return recNos;
    }
    QByteArray encoded = mime->data(kItemList);
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        // Only column-0 items carry the case number, so the other cells of a dragged row read 0
        // and are filtered out by the recNo > 0 test; repeated rows are kept once.
        const int recNo = roles.value(kRecNoRole).toInt();
        // A truncated or foreign stream ends the loop, keeping the numbers read so far.
        if (stream.status() != QDataStream::Ok) {
            break;
        }
        if (recNo > 0 && !recNos.contains(recNo)) {
            recNos << recNo;
        }
    }
    return recNos;
}

QSize ProcessingList::GridSize() const {
    const QFontMetrics metrics = icons_->fontMetrics();
    const int character = metrics.horizontalAdvance(QChar(0x540D));  // a full-width character
    if (viewStyle_ == 0) {
        // Up to seven characters a line, two lines under the icon.
        return {7 * character + 12, 32 + 2 * metrics.lineSpacing() + 14};
    }
    // Eight characters beside the small icon.
    return {8 * character + 16 + 16, std::max(16, metrics.lineSpacing()) + 6};
}

int ProcessingList::HiddenColumn(int offset) const {
    // With three displayed columns, offset 0 is column 4 (the kana), offset 1 column 5 (the first
    // date key), and so on.
    return 1 + static_cast<int>(columns_.size()) + offset;
}

void ProcessingList::PutRows(const QVector<ListRow>& rows) {
    // An empty batch changes nothing and emits no signal.
    if (rows.isEmpty()) {
        return;
    }
    for (const ListRow& row : rows) {
        PutRow(row);
    }
    // Hidden columns are hidden again on each batch, because rows with more date keys can add
    // columns the view has not hidden yet.
    for (int c = HiddenColumn(0); c < model_.columnCount(); ++c) {
        details_->setColumnHidden(c, true);
    }
    FitColumns();
    UpdateCount();
    emit rowsChanged();
}

void ProcessingList::PutRow(const ListRow& row) {
    QList<QStandardItem*> items;
    for (int c = 0; c < row.cells.size(); ++c) {
        auto* item = new QStandardItem(row.cells[c]);
        // Cell c of a row belongs to displayed column c − 1 of columns_, with cell 0 being the
        // caption.
        if (c > 0 && ListColumnById(columns_[c - 1]).centred) {
            item->setTextAlignment(Qt::AlignCenter);
        }
        items << item;
    }
    items << new QStandardItem(row.kana);
    for (const QString& key : row.dateKeys) {
        items << new QStandardItem(key);
    }
    items << new QStandardItem(QString::number(row.recNo));
    items[0]->setData(row.recNo, kRecNoRole);
    items[0]->setData(row.male, kMaleRole);
    const int existing = RowOf(row.recNo);
    // A case already in the list is overwritten cell by cell in place, so its position and the
    // sort indicator stay.
    if (existing >= 0) {
        for (int c = 0; c < items.size(); ++c) {
            model_.setItem(existing, c, items[c]);
        }
        UpdatePicture(existing);
    } else {
        model_.appendRow(items);
        UpdatePicture(model_.rowCount() - 1);
        // An appended row breaks the shown order, so the sort indicator is dropped and the next
        // sort on any column starts ascending again.
        ClearSortState();
    }
}

void ProcessingList::ClearSortState() {
    directions_.clear();
    details_->header()->setSortIndicatorShown(false);
}

void ProcessingList::FitColumns() {
    // Only the shown columns, 0 up to the kana column, are fitted.
    for (int c = 0; c < HiddenColumn(0); ++c) {
        const ListColumn& column = ListColumnById(c == 0 ? 0 : columns_[c - 1]);
        details_->resizeColumnToContents(c);
        details_->setColumnWidth(c, std::max(details_->columnWidth(c), column.width));
    }
}

int ProcessingList::RowOf(int recNo) const {
    // A linear scan; -1 when the case is not in the list.
    for (int r = 0; r < model_.rowCount(); ++r) {
        if (RecNoAt(r) == recNo) {
            return r;
        }
    }
    return -1;
}

int ProcessingList::RowCount() const {
    return model_.rowCount();
}

int ProcessingList::RecNoAt(int row) const {
    // The row must exist: an out-of-range row has no item here.
    return model_.item(row, 0)->data(kRecNoRole).toInt();
}

QVector<int> ProcessingList::RecNos() const {
    QVector<int> numbers;
    for (int r = 0; r < model_.rowCount(); ++r) {
        numbers << RecNoAt(r);
    }
    return numbers;
}

QVector<int> ProcessingList::SelectedRecNos() const {
    QVector<int> numbers;
    // selectedIndexes gives one index per selected cell, so each row appears once per column;
    // duplicates are dropped and the result is put in the rows' current order.
    for (const QModelIndex& index : icons_->selectionModel()->selectedIndexes()) {
        if (!numbers.contains(RecNoAt(index.row()))) {
            numbers << RecNoAt(index.row());
        }
    }
    std::sort(numbers.begin(), numbers.end(), [this](int a, int b) { return RowOf(a) < RowOf(b); });
    return numbers;
}

QString ProcessingList::CaptionOf(int recNo) const {
    const int row = RowOf(recNo);
    // An unknown case gives an empty caption.
    return row < 0 ? QString() : model_.item(row, 0)->text();
}

void ProcessingList::RemoveCases(const QVector<int>& recNos) {
    bool removed = false;
    for (int recNo : recNos) {
        // The row is looked up again for each case because every removal shifts the rows below it.
        const int row = RowOf(recNo);
        if (row >= 0) {
            model_.removeRow(row);
            removed = true;
        }
    }
    UpdateCount();
    if (removed) {
        emit rowsChanged();
    }
}

void ProcessingList::Select(int recNo) {
    SelectRecNos({recNo}, recNo);
}

void ProcessingList::SelectRecNos(const QVector<int>& recNos, int current) {
    QItemSelection selection;
    for (int recNo : recNos) {
        const int row = RowOf(recNo);
        if (row >= 0) {
            // Each row is selected across every column, the hidden ones included, and unknown case
            // numbers are skipped.
            selection.select(model_.index(row, 0), model_.index(row, model_.columnCount() - 1));
        }
    }
    QItemSelectionModel* selected = icons_->selectionModel();
    // ClearAndSelect replaces any earlier selection.
    selected->select(selection, QItemSelectionModel::ClearAndSelect);
    const int currentRow = RowOf(current);
    if (currentRow >= 0) {
        // NoUpdate moves the current index without changing the selection just made, and both
        // views scroll so the row is visible whichever one is shown.
        selected->setCurrentIndex(model_.index(currentRow, 0), QItemSelectionModel::NoUpdate);
        icons_->scrollTo(model_.index(currentRow, 0));
        details_->scrollTo(model_.index(currentRow, 0));
    }
}

void ProcessingList::SetOpenCase(int recNo) {
    // The previous row is found before openCase_ changes so that its mark can be removed; 0 means
    // no open case.
    const int previous = RowOf(openCase_);
    openCase_ = recNo;
    if (previous >= 0) {
        UpdatePicture(previous);
    }
    const int row = RowOf(recNo);
    if (row >= 0) {
        UpdatePicture(row);
    }
}

void ProcessingList::UpdatePicture(int row) {
    QStandardItem* item = model_.item(row, 0);
    // The open flag needs a non-zero openCase_, so clearing the open case with 0 marks no row.
    const bool open = item->data(kRecNoRole).toInt() == openCase_ && openCase_ != 0;
    item->setIcon(CasePicture(item->data(kMaleRole).toBool(), open, 32));
}

QString ProcessingList::SortKey(int row, int displayedColumn) const {
    if (displayedColumn == 0) {
        // Column 0 sorts by the kana, not by the caption it shows.
        return model_.item(row, HiddenColumn(0))->text();
    }
    const int id = columns_[displayedColumn - 1];
    if (ListColumnById(id).dateColumn) {
        int dateIndex = 0;
        // The date key of a date column is found by counting the date columns before it: with
        // columns_ = {date, plain, date}, displayed column 3 has one date column before it, so its
        // key is at HiddenColumn(2) = 1 + 3 + 2 = 6.
        for (int c = 0; c < displayedColumn - 1; ++c) {
            dateIndex += ListColumnById(columns_[c]).dateColumn ? 1 : 0;
        }
        return model_.item(row, HiddenColumn(1 + dateIndex))->text();
    }
    return model_.item(row, displayedColumn)->text();
}

void ProcessingList::SortByColumn(int displayedColumn) {
    // Valid columns are 0 to columns_.size(), column 0 being the caption.
    if (displayedColumn < 0 || displayedColumn > columns_.size()) {
        return;
    }
    const int id = displayedColumn == 0 ? 0 : columns_[displayedColumn - 1];
    // A column with no stored direction reads as −1 and turns into 1, so its first sort is
    // ascending and each later click flips it; the direction is kept per column id, so returning
    // to a column continues its own alternation.
    const int direction = -directions_.value(id, -1);
    directions_[id] = direction;
    QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    QVector<int> order(model_.rowCount());
    std::iota(order.begin(), order.end(), 0);
    QStringList keys;
    for (int r = 0; r < model_.rowCount(); ++r) {
        keys << SortKey(r, displayedColumn);
    }
    // A stable sort keeps rows with equal keys in their present order, so sorting by one column
    // after another keeps the earlier order within ties.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = collator.compare(keys[a], keys[b]);
        return direction > 0 ? c < 0 : c > 0;
    });
    Reorder(order);
    QHeaderView* header = details_->header();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(displayedColumn,
                             direction > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit rowsChanged();
}

void ProcessingList::Reorder(const QVector<int>& order) {
    // Taking the rows out of the model drops the selection, so the selected and current cases are
    // saved first and restored by case number at the end.
    const QVector<int> selected = SelectedRecNos();
    const QModelIndex current = icons_->selectionModel()->currentIndex();
    const int currentRecNo = current.isValid() ? RecNoAt(current.row()) : 0;
    QList<QList<QStandardItem*>> rows;
    // Rows are taken from the last to the first and prepended, so rows[r] is the row that stood at
    // r before; order[i] then names the old row that goes to position i.
    for (int r = model_.rowCount() - 1; r >= 0; --r) {
        rows.prepend(model_.takeRow(r));
    }
    for (int r : order) {
        model_.appendRow(rows[r]);
    }
    SelectRecNos(selected, currentRecNo);
}

void ProcessingList::UpdateCount() {
    // Called after every change of the row count, and also by RemoveCases when nothing was
    // removed.
    count_->setText("件数： " + QString::number(model_.rowCount()));
}

}  // namespace vernoa
