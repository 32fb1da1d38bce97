#pragma once

#include <QHash>
#include <QStandardItemModel>
#include <QWidget>

#include "ui/main/ListColumns.h"

class QLabel;
class QMimeData;
class QListView;
class QStackedWidget;
class QTreeView;

namespace vernoa {

// The picture of a case: a man or a woman; the open case's picture is marked.
QIcon CasePicture(bool male, bool open, int size);

// The processing list ("処理対象リスト"): the cases the adviser is working on, one row per case,
// shown as large icons, small icons, a list or details (view styles 0 to 3).
class ProcessingList : public QWidget {
    Q_OBJECT
public:
    explicit ProcessingList(QWidget* parent = nullptr);

    void SetColumns(const QVector<int>& columns, const MasterLists& masters);
    const QVector<int>& columns() const { return columns_; }
    void SetViewStyle(int style);
    int viewStyle() const { return viewStyle_; }

    // Adds each row at the end, or replaces the row of the same case in place.
    void PutRows(const QVector<ListRow>& rows);
    int RowOf(int recNo) const;
    int RowCount() const;
    int RecNoAt(int row) const;
    QVector<int> RecNos() const;
    QVector<int> SelectedRecNos() const;
    QString CaptionOf(int recNo) const;
    void RemoveCases(const QVector<int>& recNos);
    void Select(int recNo);
    // Marks the row of the open case (at most one).
    void SetOpenCase(int recNo);

    // The case numbers of the rows a drag carries; none for a drag from elsewhere.
    static QVector<int> DraggedRecNos(const QMimeData* mime);

    // Sorts by a displayed column: each call on the same column reverses the order, the first
    // ascending; column 0 sorts by the kana, date columns by their hidden keys. The selected rows
    // stay selected.
    void SortByColumn(int displayedColumn);

signals:
    void selectionChanged();
    void activated(int recNo);
    // Rows were added, removed or reordered.
    void rowsChanged();

private:
    void PutRow(const ListRow& row);
    void Reorder(const QVector<int>& order);
    void SelectRecNos(const QVector<int>& recNos, int current);
    void ClearSortState();
    // Every name in the same cell of a grid, so that the icon views space names evenly.
    QSize GridSize() const;
    QString SortKey(int row, int displayedColumn) const;
    int HiddenColumn(int offset) const;
    void UpdateCount();
    void AllowDragging();
    // Each column at least its catalogue width, wider where its texts need it.
    void FitColumns();
    void UpdatePicture(int row);

    QStandardItemModel model_;
    QStackedWidget* views_;
    QTreeView* details_;
    QListView* icons_;
    QLabel* count_;
    QVector<int> columns_;
    QHash<int, int> directions_;  // by column id: -1 or 1
    int viewStyle_ = 0;
    int openCase_ = 0;
};

}  // namespace vernoa
