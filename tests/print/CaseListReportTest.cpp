#include "print/CaseListReport.h"

#include <QtTest>

#include "print/RecordingCanvas.h"

namespace vernoa {

namespace {

// At the preview's 120 dpi a layout unit is 0.4 pixel; the recording canvas measures a CP932
// byte as 8 pixels in 10 pt (17 pixels high) and 13 pixels in 16 pt (27 pixels high).
void UsePreviewMetrics(bool landscape) {
    SetPrintMetrics(landscape ? PrintMetrics{120, 120, 1356, 944}
                              : PrintMetrics{120, 120, 944, 1356});
}

// Name 108 pixels (335 units), sex 38 (118), address 349 (1084): the columns end at 515, 633
// and 1717 units, the remarks fill the rest up to the right edge.
CaseListPrint ThreeColumns(int rows, bool landscape) {
    CaseListPrint list;
    list.title = "検索結果";
    list.landscape = landscape;
    list.created = "2011/10/01(土)";
    list.sortLine = "未ソート";
    list.columns = {{"名前", 108, false}, {"性別", 38, true}, {"住所", 349, false}};
    for (int r = 1; r <= rows; ++r) {
        list.rows.push_back({"氏名" + QString::number(r), "男", "住所" + QString::number(r)});
    }
    return list;
}

const RecordingCanvas::Text* At(const RecordingCanvas& canvas, int x, int y) {
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        if (t.x == x && t.y == y) {
            return &t;
        }
    }
    return nullptr;
}

std::vector<RecordingCanvas::Line> LinesOnRow(const RecordingCanvas& canvas, int y) {
    std::vector<RecordingCanvas::Line> lines;
    for (const RecordingCanvas::Line& l : canvas.Lines()) {
        if (l.from.y() == y && l.to.y() == y) {
            lines.push_back(l);
        }
    }
    return lines;
}

}  // namespace

class CaseListReportTest : public QObject {
    Q_OBJECT
private slots:
    void pagesHoldFortyRowsDownOrTwentyFiveAcross_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::newRow("no rows, no page") << 0 << false << 0;
        QTest::newRow("one row") << 1 << false << 1;
        QTest::newRow("40 rows fill one page") << 40 << false << 1;
        QTest::newRow("41 rows take two") << 41 << false << 2;
        QTest::newRow("121 rows take four") << 121 << false << 4;
        QTest::newRow("25 rows across fill one page") << 25 << true << 1;
        QTest::newRow("26 rows across take two") << 26 << true << 2;
    }
    void pagesHoldFortyRowsDownOrTwentyFiveAcross() {
        QFETCH(int, rows);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        QCOMPARE(CaseListPageCount(rows, landscape), pages);
    }

    // 41 rows in portrait: page 1 has rows 1 to 40, page 2 row 41 alone, both "of 2" with the
    // page number right-aligned in three places.
    void rowsGoToTheirPages() {
        UsePreviewMetrics(false);
        const CaseListPrint list = ThreeColumns(41, false);
        RecordingCanvas first;
        DrawCaseListPage(first, list, 0);
        QVERIFY(first.Find("P.  1/2") != nullptr);
        // Row k's name at (185, 555 + 60k): row 1 at (74, 246), row 40 at (74, 1182).
        QVERIFY(At(first, 74, 246) != nullptr);
        QCOMPARE(At(first, 74, 246)->text, QString("氏名1"));
        QCOMPARE(At(first, 74, 1182)->text, QString("氏名40"));
        QVERIFY(first.Find("氏名41") == nullptr);
        RecordingCanvas second;
        DrawCaseListPage(second, list, 1);
        QVERIFY(second.Find("P.  2/2") != nullptr);
        QVERIFY(At(second, 74, 246) != nullptr);
        QCOMPARE(At(second, 74, 246)->text, QString("氏名41"));
        QVERIFY(second.Find("氏名40") == nullptr);
        QVERIFY(At(second, 74, 270) == nullptr);
    }

    void headShowsTitleDateSortAndColumnCaptions() {
        UsePreviewMetrics(false);
        CaseListPrint list = ThreeColumns(1, false);
        list.sortLine = CaseListSortLine(QString("生年月日"), false);
        RecordingCanvas canvas;
        DrawCaseListPage(canvas, list, 0);
        // Title 16 pt Gothic at (1000, 160): 8 bytes are 104 wide, underlined from 950 units to
        // 50 units past its end at y 240.
        const RecordingCanvas::Text* title = canvas.Find("検索結果");
        QVERIFY(title != nullptr);
        QCOMPARE(QPoint(title->x, title->y), QPoint(400, 64));
        QCOMPARE(title->font.face, QString(kGothic));
        QCOMPARE(title->font.size, 16);
        const auto underline = LinesOnRow(canvas, 96);
        QCOMPARE(underline.size(), size_t{1});
        QCOMPARE(underline[0].from.x(), 380);
        QCOMPARE(underline[0].to.x(), 524);
        QCOMPARE(At(canvas, 40, 20)->text, QString("作成日： 2011/10/01(土)"));
        QCOMPARE(At(canvas, 80, 152)->text, QString("並び方：生年月日  （降順）"));
        // Captions centred at y 530 (212): "名前" (32 wide) in 72 .. 206 starts at 72 + 51;
        // "備考" in 687 .. 920 at 687 + 100.
        QCOMPARE(At(canvas, 123, 212)->text, QString("名前"));
        QCOMPARE(At(canvas, 787, 212)->text, QString("備考"));
        QCOMPARE(CaseListSortLine(std::nullopt, true), QString("未ソート"));
    }

    // A centred column centres its cell; a text column starts 5 units in and is cut with "…".
    void centredAndTextColumns() {
        UsePreviewMetrics(false);
        CaseListPrint list = ThreeColumns(1, false);
        list.rows[0][2] = QString(40, QChar(u'東'));
        RecordingCanvas canvas;
        DrawCaseListPage(canvas, list, 0);
        // Row 1 at y 612 (245). "男" (16 wide) in 206 .. 253 starts at 206 + 15.
        QVERIFY(At(canvas, 221, 245) != nullptr);
        QCOMPARE(At(canvas, 221, 245)->text, QString("男"));
        // The address starts at 638 units (255) and may reach 1712 (685): 430 pixels hold 53
        // bytes, 25 characters and the two-byte "…".
        QVERIFY(At(canvas, 255, 245) != nullptr);
        QCOMPARE(At(canvas, 255, 245)->text, QString(25, QChar(u'東')) + "…");
    }

    // Every fifth row rule is a solid pen 3, the others short dashes of pen 1.
    void everyFifthRowRuleIsSolid() {
        SetPrintMetrics({600, 600, 4720, 6780});
        RecordingCanvas canvas(600);
        DrawCaseListPage(canvas, ThreeColumns(1, false), 0);
        // Rule k at 600 + 60k units: k = 5 at 900 (1800), k = 1 at 660 (1320).
        const auto fifth = LinesOnRow(canvas, 1800);
        QCOMPARE(fifth.size(), size_t{1});
        QCOMPARE(fifth[0].pen.width, 6);
        QCOMPARE(QPair(fifth[0].from.x(), fifth[0].to.x()), QPair(360, 4600));
        const auto first = LinesOnRow(canvas, 1320);
        QVERIFY(first.size() > 100);
        QCOMPARE(first[0].pen.width, 2);
        // 39 rules below the header rule of a portrait page: 7 solid.
        int solid = 0;
        for (int k = 1; k < 40; ++k) {
            solid += LinesOnRow(canvas, 2 * (600 + 60 * k)).size() == 1 ? 1 : 0;
        }
        QCOMPARE(solid, 7);
        QVERIFY(LinesOnRow(canvas, 2 * (600 + 60 * 40)).empty());
    }

    void landscapeMovesTitleAndPageNumber() {
        UsePreviewMetrics(true);
        RecordingCanvas canvas;
        DrawCaseListPage(canvas, ThreeColumns(26, true), 1);
        QCOMPARE(canvas.Find("検索結果")->x, 600);
        QCOMPARE(canvas.Find("P.  2/2")->x, 1280);
        QCOMPARE(At(canvas, 74, 246)->text, QString("氏名26"));
        // The table ends at 3328 × 2110 units; the memo space below it.
        QCOMPARE(canvas.Find("- MEMO -")->y, 856);
    }

    // The columns are added up from the name; the first one past 664 pixels (994 across) is
    // named in the question.
    void firstColumnPastThePage_data() {
        QTest::addColumn<QVector<int>>("widths");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("past");  // -1: all fit
        QTest::newRow("name, address, comment: the comment")
            << QVector<int>{108, 349, 352} << false << 2;
        QTest::newRow("the same across") << QVector<int>{108, 349, 352} << true << -1;
        QTest::newRow("exactly 664 fits") << QVector<int>{108, 556} << false << -1;
        QTest::newRow("665 does not") << QVector<int>{108, 556, 1} << false << 2;
        QTest::newRow("995 across does not") << QVector<int>{108, 349, 352, 186} << true << 3;
    }
    void firstColumnPastThePage() {
        QFETCH(QVector<int>, widths);
        QFETCH(bool, landscape);
        QFETCH(int, past);
        std::vector<CaseListColumn> columns;
        for (int w : widths) {
            columns.push_back({"c", w, false});
        }
        QCOMPARE(FirstColumnPastPage(columns, landscape).value_or(-1), past);
    }

    void questionNamesTheColumnAndInPortraitTheSetting() {
        QCOMPARE(ColumnsPastPageQuestion("ｺﾒﾝﾄ", false),
                 QString("印刷ﾚｲｱｳﾄの横幅が最大値を超えるため、ﾘｽﾄ「詳細」表示の\r\n「ｺﾒﾝﾄ」から"
                         "後ろの項目を印字することができません。\r\nよろしいですか？\r\n"
                         "（※環境設定で用紙を横向きに設定可能）"));
        QCOMPARE(ColumnsPastPageQuestion("ｺﾒﾝﾄ", true),
                 QString("印刷ﾚｲｱｳﾄの横幅が最大値を超えるため、ﾘｽﾄ「詳細」表示の\r\n「ｺﾒﾝﾄ」から"
                         "後ろの項目を印字することができません。\r\nよろしいですか？"));
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::CaseListReportTest)
#include "CaseListReportTest.moc"
