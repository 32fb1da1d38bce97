#include "ui/main/ProcessingList.h"

#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QtTest>
#include <memory>

namespace vernoa {

namespace {

// A row showing the name and the birth date (column 3), with the kana and the birth date's key.
ListRow Row(int recNo, const QString& name, const QString& kana, const QString& birthKey) {
    ListRow row;
    row.recNo = recNo;
    row.male = true;
    row.caption = name;
    row.cells = {name, birthKey};
    row.kana = kana;
    row.dateKeys = {birthKey};
    return row;
}

}  // namespace

class ProcessingListTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        list_ = std::make_unique<ProcessingList>();
        list_->SetColumns({3}, MasterLists{});
        list_->resize(640, 400);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
    }
    void cleanup() { list_.reset(); }

    void aClickOnATitleSortsShowsTheArrowAndKeepsTheSelection() {
        list_->PutRows({Row(1, "上田", "ｳｴﾀﾞ", "19600102"), Row(2, "青木", "ｱｵｷ", "19550102"),
                        Row(3, "伊藤", "ｲﾄｳ", "19500102")});
        list_->SetViewStyle(3);
        list_->Select(3);
        auto* details = list_->findChild<QTreeView*>("TaisyoDetails");
        QHeaderView* header = details->header();
        const auto clickTitle = [header](int section) {
            const QPoint at(header->sectionViewportPosition(section) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        const struct {
            int section;
            QVector<int> order;
            Qt::SortOrder arrow;
        } clicks[] = {
            {0, {2, 3, 1}, Qt::AscendingOrder},   // ｱｵｷ, ｲﾄｳ, ｳｴﾀﾞ
            {0, {1, 3, 2}, Qt::DescendingOrder},  // the same title again reverses
            {1, {3, 2, 1}, Qt::AscendingOrder},   // 生年月日 by its key, a new title ascends
        };
        for (const auto& c : clicks) {
            clickTitle(c.section);
            QCOMPARE(list_->RecNos(), c.order);
            QVERIFY(header->isSortIndicatorShown());
            QCOMPARE(header->sortIndicatorSection(), c.section);
            QCOMPARE(header->sortIndicatorOrder(), c.arrow);
            QCOMPARE(list_->SelectedRecNos(), QVector<int>{3});
            QCOMPARE(details->currentIndex().row(), list_->RowOf(3));
        }
        list_->PutRows({Row(4, "江藤", "ｴﾄｳ", "19450102")});  // a new row unsorts the list
        QVERIFY(!header->isSortIndicatorShown());
    }

    // Each name has a cell of the same grid: large icons are centred in their cells across the
    // view, small icons start at their cells' left edges, the list runs down in rows.
    void theIconViewsSpaceNamesEvenly_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("large icons") << 0;
        QTest::newRow("small icons") << 1;
        QTest::newRow("list") << 2;
    }
    void theIconViewsSpaceNamesEvenly() {
        QFETCH(int, style);
        list_->PutRows({Row(1, "林", "ﾊﾔｼ", ""), Row(2, "高橋 美智子", "ﾀｶﾊｼ", ""),
                        Row(3, "長谷川 健一郎", "ﾊｾｶﾞﾜ", ""), Row(4, "森", "ﾓﾘ", "")});
        list_->SetViewStyle(style);
        auto* icons = list_->findChild<QListView*>("TaisyoIcons");
        QTRY_VERIFY(icons->visualRect(icons->model()->index(3, 0)).isValid());
        QVector<int> positions;
        for (int r = 0; r < 4; ++r) {
            const QRect cell = icons->visualRect(icons->model()->index(r, 0));
            positions << (style == 0 ? cell.center().x() : style == 1 ? cell.left() : cell.top());
        }
        const int step = positions[1] - positions[0];
        QVERIFY(step > 0);
        QCOMPARE(positions[2] - positions[1], step);
        QCOMPARE(positions[3] - positions[2], step);
    }

private:
    std::unique_ptr<ProcessingList> list_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::ProcessingListTest)
#include "ProcessingListTest.moc"
