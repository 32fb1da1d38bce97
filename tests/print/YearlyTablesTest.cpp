#include "print/YearlyTables.h"

#include <QtTest>

#include "print/RecordingCanvas.h"

Q_DECLARE_METATYPE(vernoa::PageRect)

namespace vernoa {

namespace {

// At 300 dpi a layout unit is one device pixel. The recording canvas measures half the character
// height for each CP932 byte: 10 pt is 42 pixels high and 21 a byte, 11 pt 46 and 23, 12 pt 50
// and 25.
void UseLayoutMetrics() {
    SetPrintMetrics({300, 300, 2480, 3508});
}

YearlyHeader Header() {
    return {"山田 太郎 様", "男性", "昭和 26年04月02日", true, 1, "平成23年 10月 1日"};
}

// A series paying the same amount every year from its first age to 85.
std::vector<CumulativePoint> Level(int firstAge, double perYear) {
    std::vector<CumulativePoint> points;
    double total = 0;
    for (int age = firstAge; age <= 85; ++age) {
        total += perYear;
        points.push_back({age, total});
    }
    return points;
}

BenefitTableData Benefits(ReceiptKind receipt, std::vector<CumulativePoint> scheduled,
                          std::vector<CumulativePoint> chosen) {
    BenefitTableData data;
    data.header = Header();
    data.receipt = receipt;
    data.receiptPattern = "70歳1ヶ月から繰下げ受給";
    data.chosenCaption = receipt == ReceiptKind::Early ? "繰上げ受給" : "繰下げ受給";
    const std::vector<CumulativePoint>& shown = chosen.empty() ? scheduled : chosen;
    for (size_t i = 0; i < shown.size(); ++i) {
        const double year = shown[i].cumulative - (i > 0 ? shown[i - 1].cumulative : 0);
        data.rows.push_back(
            {shown[i].age, 792100, year - 792100, 224000, 0, 0, year, shown[i].cumulative});
    }
    data.scheduled = std::move(scheduled);
    data.chosen = std::move(chosen);
    return data;
}

IncomeTableData Income(int years) {
    IncomeTableData data;
    data.header = Header();
    data.grid.push_back(
        {"年齢", "年金合計", "支給停止", "差引年金計", "給与計", "高年齢給付", "収入合計", "総額"});
    for (int i = 0; i < years; ++i) {
        data.grid.push_back({QString::number(60 + i), "1,200,000", "360,000", "840,000",
                             "3,920,000", "201,600", "4,961,600", "4,961,600"});
    }
    data.receiptPattern = "62歳4ヶ月から繰上げ受給(一部繰上げ)";
    data.workAfter60 = "就労する（60歳1ヶ月から64歳12ヶ月まで、厚生年金保険）";
    return data;
}

// The text drawn exactly so, or nullptr.
const RecordingCanvas::Text* Exact(const RecordingCanvas& canvas, const QString& text) {
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

// The horizontal lines drawn across the whole table, top to bottom.
std::vector<int> RowRules(const RecordingCanvas& canvas) {
    std::vector<int> ys;
    for (const RecordingCanvas::Line& l : canvas.Lines()) {
        if (l.from.y() == l.to.y() && l.from.x() == 250 && l.to.x() == 2250) {
            ys.push_back(l.from.y());
        }
    }
    return ys;
}

}  // namespace

class YearlyTablesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseLayoutMetrics(); }

    // Three years and the header row: B = 350 + 60 x 4 = 590; the header rule is pen 3 at 410
    // and the rules between the years pen 1 at 470 and 530.
    void incomeTableFrameAndCells() {
        RecordingCanvas canvas(300);
        DrawIncomeTable(canvas, Income(3));
        QCOMPARE(canvas.Rects().front(), (PageRect{250, 350, 2250, 590}));
        QCOMPARE(RowRules(canvas), (std::vector<int>{410, 470, 530}));
        QCOMPARE(canvas.Lines().front().pen.width, 3);
        for (const RecordingCanvas::Line& l : canvas.Lines()) {
            if (l.from.x() == l.to.x() && (l.from.x() == 1650 || l.from.x() == 1955)) {
                QCOMPARE(l.pen.width, 2);
                QCOMPARE(l.to.y(), 590);
            }
        }
        // "年齢": 4 bytes, 84 wide, centred in 250-360 at 263; a 42-high row of 60 starts 9 down.
        const RecordingCanvas::Text* age = canvas.Find("年齢");
        QVERIFY(age != nullptr);
        QCOMPARE(QPoint(age->x, age->y), QPoint(263, 359));
        // "3,920,000" in 1170-1410: 189 wide, right with margin 20: 1170 + 51 - 20.
        const RecordingCanvas::Text* salary = canvas.Find("3,920,000");
        QVERIFY(salary != nullptr);
        QCOMPARE(QPoint(salary->x, salary->y), QPoint(1201, 419));
        // "61" centred in 250-360: 42 wide at 284, in the second year's row.
        const RecordingCanvas::Text* year = Exact(canvas, "61");
        QVERIFY(year != nullptr);
        QCOMPARE(QPoint(year->x, year->y), QPoint(284, 479));
        QCOMPARE(
            canvas.TextOnRow(292),
            QString("氏名： 山田 太郎 様　男性　昭和 26年04月02日生　（配偶者あり　扶養者 1人）"));
        QCOMPARE(canvas.Find("収入額連年表")->font.face, QString(kGothic));
        // "平成23年 10月 1日作成": 21 bytes, 441 wide, right with margin 10 in 1500-2250.
        const RecordingCanvas::Text* made = canvas.Find("作成");
        QCOMPARE(QPoint(made->x, made->y), QPoint(1500 + 750 - 441 - 10, 60));
    }

    // The notes under the table: Gothic 11 pt underlined, left with margin 10, at B + 40 and
    // B + 110.
    void incomeTableNotes() {
        RecordingCanvas canvas(300);
        DrawIncomeTable(canvas, Income(3));
        const RecordingCanvas::Text* receipt = canvas.Find("※ 62歳4ヶ月から繰上げ受給(一部繰上げ)");
        QVERIFY(receipt != nullptr);
        QCOMPARE(QPoint(receipt->x, receipt->y), QPoint(260, 630));
        QVERIFY(receipt->font.underline);
        QCOMPARE(receipt->font.face, QString(kGothic));
        QCOMPARE(receipt->font.size, 11);
        const RecordingCanvas::Text* work = canvas.Find("※ 60歳以降就労する（60歳1ヶ月から");
        QVERIFY(work != nullptr);
        QCOMPARE(QPoint(work->x, work->y), QPoint(260, 700));
        QVERIFY(work->font.underline);
        QVERIFY(!canvas.Find("作成")->font.underline);
    }

    // The chart spans the table's width at its own proportions from B + 200; a tall one is made
    // smaller to end at the foot of the page (3390).
    void incomeChartRectangle_data() {
        QTest::addColumn<QSize>("chart");
        QTest::addColumn<PageRect>("drawn");
        QTest::newRow("1000 x 250: 2000 x 500")
            << QSize(1000, 250) << PageRect{250, 790, 2250, 1290};
        QTest::newRow("500 x 1000: 2600 high, 1300 wide")
            << QSize(500, 1000) << PageRect{250, 790, 1550, 3390};
    }
    void incomeChartRectangle() {
        QFETCH(QSize, chart);
        QFETCH(PageRect, drawn);
        IncomeTableData data = Income(3);
        data.chart = QImage(chart, QImage::Format_RGB32);
        RecordingCanvas canvas(300);
        DrawIncomeTable(canvas, data);
        QCOMPARE(canvas.Images().size(), size_t{1});
        QCOMPARE(canvas.Images().front(), drawn);
    }

    // 65 to 85 and the header row: B = 350 + 60 x 22 = 1670.
    void benefitTableFrameAndCells() {
        RecordingCanvas canvas(300);
        DrawBenefitTable(canvas, Benefits(ReceiptKind::Scheduled, Level(65, 1500000), {}));
        QCOMPARE(canvas.Rects().front(), (PageRect{250, 350, 2250, 1670}));
        // The cells are 9 pt, 38 high and 19 a byte. "(加給年金)": 10 bytes, 190 wide, centred
        // in 900-1150; a row of 60 starts 11 down.
        const RecordingCanvas::Text* kakyu = canvas.Find("(加給年金)");
        QVERIFY(kakyu != nullptr);
        QCOMPARE(QPoint(kakyu->x, kakyu->y), QPoint(930, 361));
        // "1,500,000円" in 1655-1900: 11 bytes, 209 wide, right with margin 20: 1655 + 36 - 20.
        QVERIFY(canvas.TextOnRow(421).contains("(224,000円)"));
        const RecordingCanvas::Text* total = canvas.Find("1,500,000円");
        QVERIFY(total != nullptr);
        QCOMPARE(QPoint(total->x, total->y), QPoint(1671, 421));
        const RecordingCanvas::Text* note = canvas.Find("※各年金の年金額は、60歳以降に就労しない");
        QVERIFY(note != nullptr);
        QCOMPARE(QPoint(note->x, note->y), QPoint(260, 1680));
        // The receipt pattern: Gothic 12 pt underlined, 23 bytes of 25, right in 1500-2250.
        const RecordingCanvas::Text* pattern = canvas.Find("70歳1ヶ月から繰下げ受給");
        QCOMPARE(QPoint(pattern->x, pattern->y), QPoint(1500 + 750 - 575 - 10, 190));
        QVERIFY(pattern->font.underline);
        // Scheduled receipt: its legend only, no sentence. The legend is as wide as its 300 units
        // and so spread over them.
        QCOMPARE(canvas.TextOnRow(3050), QString("規定通り受給"));
        QVERIFY(canvas.Find("総額を") == nullptr);
    }

    // Scheduled receipt pays 1,000,000 a year from 65. Where the chosen receipt's running total
    // passes it, worked by hand:
    void breakEvenSentence_data() {
        QTest::addColumn<int>("receipt");
        QTest::addColumn<int>("firstAge");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<QString>("sentence");
        // 700,000 x (a - 59) < 1,000,000 x (a - 64) from a > 75.67: at 76 11,900,000 against
        // 12,000,000 (at 75 11,200,000 against 11,000,000).
        QTest::newRow("early from 60 at 70 %")
            << int(ReceiptKind::Early) << 60 << 700000.0
            << "76歳時に規定通り受給した場合の総額を下回ります。";
        // 960,000 x (a - 59) < 1,000,000 x (a - 64) only from a > 184.
        QTest::newRow("early from 60 at 96 %: never by 85")
            << int(ReceiptKind::Early) << 60 << 960000.0
            << "85歳以後に規定通り受給した場合の総額を下回ります。";
        // 1,420,000 x (a - 69) > 1,000,000 x (a - 64) from a > 80.9: at 81 17,040,000 against
        // 17,000,000 (at 80 15,620,000 against 16,000,000).
        QTest::newRow("deferred from 70 at 142 %")
            << int(ReceiptKind::Deferred) << 70 << 1420000.0
            << "81歳時に規定通り受給した場合の総額を上回ります";
        // 1,200,000 x (a - 69) > 1,000,000 x (a - 64) only from a > 94.
        QTest::newRow("deferred from 70 at 120 %: never by 85")
            << int(ReceiptKind::Deferred) << 70 << 1200000.0
            << "85歳以後に規定通り受給した場合の総額を上回ります";
    }
    void breakEvenSentence() {
        QFETCH(int, receipt);
        QFETCH(int, firstAge);
        QFETCH(double, perYear);
        QFETCH(QString, sentence);
        const auto kind = static_cast<ReceiptKind>(receipt);
        const BenefitTableData data = Benefits(kind, Level(65, 1000000), Level(firstAge, perYear));
        RecordingCanvas canvas(300);
        DrawBenefitTable(canvas, data);
        const RecordingCanvas::Text* drawn = canvas.Find("規定通り受給した場合の総額を");
        QVERIFY(drawn != nullptr);
        QCOMPARE(drawn->text, sentence);
        QCOMPARE(QPoint(drawn->x, drawn->y), QPoint(550, 3150));
        const RecordingCanvas::Text* legend = Exact(canvas, data.chosenCaption);
        QVERIFY(legend != nullptr);
        QCOMPARE(legend->x, kind == ReceiptKind::Early ? 1350 : 1250);
    }

    // 3,000,000 a year from 65 under a top of 10,000,000: v = Trunc(total x 810 / 10,000,000) is
    // 243, 486, 729, then 972 at 68, above the top edge 816. The line starts at the foot of
    // 65's column (x 720, y 2150 + 815 = 2965), has a point at each column's right edge, and ends
    // where the segment to 68 meets the top: x = 912 + 64 x (816 - 729) / (972 - 729) = 934,
    // y = 2150 + 815 - 816 = 2149.
    void aTotalAboveTheScaleStopsAtTheTopEdge() {
        const std::vector<QPoint> line = CumulativeLine(Level(65, 3000000), 10000000);
        QCOMPARE(line, (std::vector<QPoint>{
                           {720, 2965}, {784, 2722}, {848, 2479}, {912, 2236}, {934, 2149}}));

        BenefitTableData data = Benefits(ReceiptKind::Scheduled, Level(65, 3000000), {});
        data.scaleTop = 10000000;
        RecordingCanvas canvas(300);
        DrawBenefitTable(canvas, data);
        std::vector<RecordingCanvas::Line> drawn;
        for (const RecordingCanvas::Line& l : canvas.Lines()) {
            if (l.pen.width == 3 && l.from.x() >= 720 && l.from.y() > 2000 && l.from != l.to) {
                drawn.push_back(l);
            }
        }
        QCOMPARE(drawn.size(), size_t{4});
        QCOMPARE(drawn.back().to, QPoint(934, 2149));
        // The axis labels of a 10,000,000 top: 2 to 10 millions, 160 apart.
        QCOMPARE(canvas.TextOnRow(2930 - 160 * 5), QString("10"));
        QVERIFY(canvas.Find("(百万)") != nullptr);
    }

    // A line runs to 85 (x 400 + 64 x 26 = 2064) when the totals stay under the top.
    void aLineRunsToEightyFive() {
        const std::vector<QPoint> line = CumulativeLine(Level(60, 1000000), 50000000);
        QCOMPARE(line.size(), size_t{27});
        QCOMPARE(line.front(), QPoint(400, 2965));
        // 26,000,000 x 810 / 50,000,000 = 421.2: v 421.
        QCOMPARE(line.back(), QPoint(2064, 2965 - 421));
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::YearlyTablesTest)
#include "YearlyTablesTest.moc"
