#include <QtTest>

#include "print/CustomerBarcode.h"
#include "print/LineHelpers.h"
#include "print/RecordingCanvas.h"
#include "print/TNEPRVF.h"
#include "print/TextHelpers.h"

Q_DECLARE_METATYPE(vernoa::TextSplit)

namespace vernoa {

namespace {

// The preview's metrics: 120 dpi on a 944 × 1356 page. A 10 pt font there is 17 pixels high and
// the recording canvas measures 8 pixels for each CP932 byte.
void UsePreviewMetrics() {
    SetPrintMetrics({120, 120, 944, 1356});
}

std::vector<int> XsOf(const RecordingCanvas& canvas) {
    std::vector<int> xs;
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        xs.push_back(t.x);
    }
    return xs;
}

}  // namespace

class PrintHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UsePreviewMetrics(); }

    // Round(u × dpi / 300) with halves to even; Trunc for pen widths.
    void scaleHelpersRoundHalvesToEven_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("scaled");
        QTest::addColumn<int>("truncated");
        QTest::newRow("15 at 90 dpi: 4.5 goes to 4") << 90 << 15 << 4 << 4;
        QTest::newRow("25 at 90 dpi: 7.5 goes to 8") << 90 << 25 << 8 << 7;
        QTest::newRow("1250 at 120 dpi: 500") << 120 << 1250 << 500 << 500;
        QTest::newRow("1 at 120 dpi: 0.4 goes to 0") << 120 << 1 << 0 << 0;
        QTest::newRow("5 at 120 dpi: 2") << 120 << 5 << 2 << 2;
        QTest::newRow("3 at 600 dpi: 6") << 600 << 3 << 6 << 6;
    }
    void scaleHelpersRoundHalvesToEven() {
        QFETCH(int, dpi);
        QFETCH(int, units);
        QFETCH(int, scaled);
        QFETCH(int, truncated);
        SetPrintMetrics({dpi, 300, 944, 1356});
        QCOMPARE(ScaleX(units), scaled);
        QCOMPARE(ScaleXTrunc(units), truncated);
        SetPrintMetrics({300, dpi, 944, 1356});
        QCOMPARE(ScaleY(units), scaled);
    }

    void scaleRectTakesEachAxisItsOwnResolution() {
        SetPrintMetrics({90, 120, 708, 1017});
        // 100 × 90 / 300 = 30, 200 × 120 / 300 = 80, 1250 × 90 / 300 = 375, 15 × 120 / 300 = 6.
        QCOMPARE(ScaleRect({100, 200, 1250, 15}), (PageRect{30, 80, 375, 6}));
        // 25.4 mm is one inch: dpiX across a portrait page, dpiY across a landscape one.
        QCOMPARE(MmToDotsX(25.4, true), 90);
        QCOMPARE(MmToDotsX(25.4, false), 120);
        QCOMPARE(MmToDotsY(12.7, true), 60);
    }

    void splitAtBytesKeepsDoubleByteCharactersWhole_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextSplit>("split");
        QTest::newRow("cut on the first byte of い moves back")
            << 3 << "あいう" << TextSplit{"あ", "いう"};
        QTest::newRow("cut after a whole character") << 3 << "aあい" << TextSplit{"aあ", "い"};
        QTest::newRow("half-width katakana take one byte") << 2 << "ｱｲｳ" << TextSplit{"ｱｲ", "ｳ"};
        QTest::newRow("a text that fits") << 6 << "abcあ" << TextSplit{"abcあ", ""};
        QTest::newRow("。 stays on the line") << 4 << "あい。う" << TextSplit{"あい。", "う"};
        QTest::newRow("、 stays on the line") << 4 << "あい、う" << TextSplit{"あい、", "う"};
        QTest::newRow("line break inside the first part")
            << 5 << "ab\r\ncdef" << TextSplit{"ab", "cdef"};
        QTest::newRow("line break right after the cut is dropped")
            << 4 << "abcd\r\nef" << TextSplit{"abcd", "ef"};
        QTest::newRow("line break in a text that fits")
            << 20 << "ab\r\ncd" << TextSplit{"ab", "cd"};
        QTest::newRow("a lone LF is a line break too") << 20 << "ab\ncd" << TextSplit{"ab", "cd"};
        QTest::newRow("one byte still takes one character") << 1 << "あい" << TextSplit{"あ", "い"};
    }
    void splitAtBytesKeepsDoubleByteCharactersWhole() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(TextSplit, split);
        const TextSplit got = SplitAtBytes(n, text);
        QCOMPARE(got.first, split.first);
        QCOMPARE(got.rest, split.rest);
    }

    // Widths at 8 pixels a byte.
    void splitToWidthFillsTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("atBlank");
        QTest::addColumn<TextSplit>("split");
        QTest::newRow("fits") << 64 << "ABCDEFGH" << false << TextSplit{"ABCDEFGH", ""};
        QTest::newRow("five of eight") << 40 << "ABCDEFGH" << false << TextSplit{"ABCDE", "FGH"};
        QTest::newRow("double-byte never split")
            << 40 << "あいう" << false << TextSplit{"あい", "う"};
        QTest::newRow("breaks at the last blank")
            << 56 << "AB CD EFGH" << true << TextSplit{"AB CD", "EFGH"};
        QTest::newRow("leading blanks dropped")
            << 48 << "  ABCDEFGH" << true << TextSplit{"ABCD", "EFGH"};
        QTest::newRow("no blank to break at")
            << 32 << "ABCDEFGH" << true << TextSplit{"ABCD", "EFGH"};
        QTest::newRow("a character wider than the width still goes")
            << 10 << "あいう" << false << TextSplit{"あ", "いう"};
    }
    void splitToWidthFillsTheWidth() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, atBlank);
        QFETCH(TextSplit, split);
        RecordingCanvas canvas;
        const TextSplit got = SplitToWidth(canvas, width, text, atBlank);
        QCOMPARE(got.first, split.first);
        QCOMPARE(got.rest, split.rest);
    }

    // "AB" is 16 wide between columns 100 and 200 (84 to spare); a margin of 30 units is 12.
    void alignedTextStartsWhereItsAlignmentSays_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::newRow("centre: 100 + 12 + 84/2") << int(kAlignCentre) << "AB" << 154;
        QTest::newRow("left: 100 + 12") << int(kAlignLeft) << "AB" << 112;
        QTest::newRow("right: 100 + 84 - 12") << int(kAlignRight) << "AB" << 172;
        QTest::newRow("other values as left") << 7 << "AB" << 112;
        QTest::newRow("too wide starts at x1") << int(kAlignRight) << "ABCDEFGHIJKLM" << 100;
    }
    void alignedTextStartsWhereItsAlignmentSays() {
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(int, x);
        RecordingCanvas canvas;
        DrawAlignedText(canvas, 100, 200, 30, align, text, 40);
        QCOMPARE(canvas.Texts().size(), size_t{1});
        QCOMPARE(canvas.Texts()[0].x, x);
        QCOMPARE(canvas.Texts()[0].y, 40);
    }

    void spreadTextSpacesCharactersEvenly() {
        RecordingCanvas canvas;
        // "ABC" is 24 wide in 100: two gaps of 38, so 0, 8 + 38, 16 + 76.
        DrawSpreadText(canvas, 0, 100, "ABC", 5);
        QCOMPARE(XsOf(canvas), (std::vector<int>{0, 46, 92}));
        QCOMPARE(canvas.TextOnRow(5), QString("ABC"));
        // One character is centred, halves away from zero: (9 - 8) / 2 = 0.5 goes to 1.
        RecordingCanvas single;
        DrawSpreadText(single, 0, 9, "A", 5);
        QCOMPARE(XsOf(single), std::vector<int>{1});
        RecordingCanvas empty;
        DrawSpreadText(empty, 0, 100, "", 5);
        QVERIFY(empty.Texts().empty());
    }

    void fittedTextCentresWhatFits() {
        RecordingCanvas canvas;
        // "AB" 16 wide, 17 high in 100 × 37: left 0 + 12 + 84/2 = 54, top 10 + (37 - 17)/2 = 20.
        DrawFittedText(canvas, {0, 10, 100, 47}, "AB", 30, kAlignCentre);
        QCOMPARE(canvas.Texts().size(), size_t{1});
        QCOMPARE(canvas.Texts()[0].x, 54);
        QCOMPARE(canvas.Texts()[0].y, 20);
        QCOMPARE(canvas.Texts()[0].font.size, 10);
    }

    // A text too wide is drawn smaller and spread; the font never shrinks below 1 point, also
    // when the rectangle is far too narrow, and the size is restored afterwards.
    void fittedTextShrinksButNeverBelowOnePoint_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("size");
        // "ABCDEFGHIJ" is 80 wide at 10 pt: Trunc(40 / 80 × 10) = 5, Trunc(3 / 80 × 10) = 0.
        QTest::newRow("half the width") << 40 << 5;
        QTest::newRow("far too narrow") << 3 << 1;
    }
    void fittedTextShrinksButNeverBelowOnePoint() {
        QFETCH(int, width);
        QFETCH(int, size);
        RecordingCanvas canvas;
        DrawFittedText(canvas, {0, 0, width, 30}, "ABCDEFGHIJ", 0, kAlignLeft);
        QCOMPARE(canvas.Texts().size(), size_t{10});
        for (const RecordingCanvas::Text& t : canvas.Texts()) {
            QCOMPARE(t.font.size, size);
        }
        QCOMPARE(canvas.Font().size, 10);
    }

    void verticalFontTakesItsCellFromThePageOrientation() {
        RecordingCanvas canvas;
        SetPrintMetrics({100, 200, 944, 1356});
        SetVerticalFont(canvas, 60, kMincho);
        // Portrait: height 60 × 100 / 300, width 30 × 200 / 300.
        QCOMPARE(canvas.Font().face, QString("@ＭＳ 明朝"));
        QCOMPARE(canvas.Font().cellHeight, 20);
        QCOMPARE(canvas.Font().cellWidth, 20);
        QVERIFY(canvas.Font().vertical());
        SetPrintMetrics({100, 200, 1356, 944});
        SetVerticalFont(canvas, 60, kMincho);
        QCOMPARE(canvas.Font().cellHeight, 40);
        QCOMPARE(canvas.Font().cellWidth, 10);
        // Down the column each byte takes the cell width: "年金" is 4 bytes.
        QCOMPARE(canvas.TextWidth("年金"), 40);
    }

    void cellCentredTextCentresOverItsCells() {
        RecordingCanvas portrait;
        // 10 pt at 120: Round(16.67) = 17 pixels, Round(8.5) = 8 (half to even);
        // cell Trunc(8 × 300 / 120 × 944 / 2358) = 8; "AB" over 6 cells: 100 + 8 × 4 / 2.
        DrawCellCentredText(portrait, 100, 50, "AB", 6, 10);
        QCOMPARE(portrait.Texts().at(0).x, 116);
        QCOMPARE(portrait.Texts().at(0).font.size, 10);
        SetPrintMetrics({200, 100, 1000, 500});
        RecordingCanvas landscape(100);
        // 10 pt at 100: 14 pixels, 7 a half; cell Trunc(7 × 200 / 100) = 14; font Trunc(10 × 2);
        // "A" over 4 cells: 100 + Round(14 × 3 / 2).
        DrawCellCentredText(landscape, 100, 50, "A", 4, 10);
        QCOMPARE(landscape.Texts().at(0).x, 121);
        QCOMPARE(landscape.Texts().at(0).font.size, 20);
    }

    // Long dashes at 120 dpi: 44 units are 18 pixels, 16 are 6; the last dash ends at p2.
    void dashedLinesEndAtTheirEndPointAndRestoreThePen() {
        RecordingCanvas canvas;
        canvas.SetPen({kRed, 3, kPenDot});
        DrawDashedLine(canvas, {0, 0}, {100, 0}, 1, 1);
        std::vector<std::pair<int, int>> dashes;
        for (const RecordingCanvas::Line& line : canvas.Lines()) {
            QCOMPARE(line.pen.style, int(kPenSolid));
            QCOMPARE(line.pen.width, 1);
            dashes.emplace_back(line.from.x(), line.to.x());
        }
        QCOMPARE(dashes, (std::vector<std::pair<int, int>>{
                             {0, 18}, {24, 42}, {48, 66}, {72, 90}, {96, 100}}));
        QCOMPARE(canvas.Pen(), (PenSpec{kRed, 3, kPenDot}));

        RecordingCanvas zero;
        DrawDashedLine(zero, {5, 5}, {5, 5}, 1, 2);
        QVERIFY(zero.Lines().empty());

        RecordingCanvas styled;
        styled.SetPen({kBlack, 2, kPenSolid});
        // Short dashes down a vertical line: 8 units are 3 pixels on, 3 off.
        DrawStyledLine(styled, {0, 0}, {0, 12}, kBlue, kPenDot, 1);
        QCOMPARE(styled.Lines().size(), size_t{2});
        QCOMPARE(styled.Lines()[1].from, QPoint(0, 6));
        QCOMPARE(styled.Lines()[1].to, QPoint(0, 9));
        QCOMPARE(styled.Lines()[0].pen.colour, kBlue);
        QCOMPARE(styled.Pen(), (PenSpec{kBlack, 2, kPenSolid}));
    }

    // Code strings worked out by hand: the postal code, the address's numbers and single letters,
    // padded with CC4 ("D" = 14) to 20; the check character makes the sum a multiple of 19.
    void customerBarcodeCodes_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<QString>("code");
        // 1+0+0+0+0+0+1 = 2, 13 × 14 = 182: 184 + 6 = 190.
        QTest::newRow("postal code only") << ""
                                          << "100-0001"
                                          << "+1000001DDDDDDDDDDDDD6=";
        // 16 + (3+10+3+0+10+8+10+4+0+3 = 51) + 3 × 14 = 109; 109 + 5 = 114.
        QTest::newRow("numbers between kanji") << "千葉県千葉市稲毛区緑町3丁目30番地8 郵便ビル403号"
                                               << "2630023"
                                               << "+26300233-30-8-403DDD5=";
        // 二十三番 is 23; Ａ stands alone (A0 = 11 + 0); 5F loses its floor mark.
        // 12 + (2+3+11+0+5 = 21) + 8 × 14 = 145; 145 + 7 = 152.
        QTest::newRow("kanji numeral, letter, floor") << "東京都港区六本木二十三番Ａ棟5F"
                                                      << "106-0032"
                                                      << "+106003223A05DDDDDDDD7=";
        // Cut to 20: 2 + (1+2+...+9+0+1+2+3 = 51) = 53; 53 + 4 = 57.
        QTest::newRow("long address cut") << "１２３４５６７８９０１２３４５"
                                          << "1000001"
                                          << "+100000112345678901234=";
        // 十 alone is 10, 百 alone 100: 1-10-100 ("1" from 一丁目).
        // 1 + (1+10+1+0+10+1+0+0 = 23) + 5 × 14 = 94; 94 + 1 = 95.
        QTest::newRow("kanji tens and hundreds alone") << "一丁目十番百号"
                                                       << "1000000"
                                                       << "+10000001-10-100DDDDD1=";
    }
    void customerBarcodeCodes() {
        QFETCH(QString, address);
        QFETCH(QString, postal);
        QFETCH(QString, code);
        QCOMPARE(CustomerBarcodeCode(address, postal).value_or("refused"), code);
    }

    void customerBarcodeRefusesBadPostalCodes_data() {
        QTest::addColumn<QString>("postal");
        QTest::newRow("five digits") << "10000";
        QTest::newRow("six digits and a letter") << "100000A";
        QTest::newRow("eight digits") << "1000-0001";
        QTest::newRow("full-width digits") << "１０００００１";
        QTest::newRow("empty") << "";
    }
    void customerBarcodeRefusesBadPostalCodes() {
        QFETCH(QString, postal);
        QVERIFY(!CustomerBarcodeCode("", postal).has_value());
        QImage bitmap(10, 10, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        const QImage before = bitmap;
        QVERIFY(!MakeCustomerBarcode("", postal, bitmap, 10));
        QCOMPARE(bitmap, before);
    }

    // At size 10 the pitch is 14 and the bars 42 high: 69 symbols and a 24-pixel quiet zone.
    // "+" is blank, long bar, descender; bars are half a pitch wide.
    void customerBarcodeBitmap() {
        QImage bitmap;
        QVERIFY(MakeCustomerBarcode("", "100-0001", bitmap, 10));
        QCOMPARE(bitmap.size(), QSize(69 * 14 + 48, 42 + 48));
        const auto black = [&](int x, int y) { return bitmap.pixelColor(x, y) == Qt::black; };
        QVERIFY(!black(24, 40));  // symbol 1: blank
        QVERIFY(black(38, 24) && black(38, 65) && black(44, 40) && !black(45, 40));  // long bar
        QVERIFY(!black(52, 30) && black(52, 40) && black(52, 65));                   // descender
        // Sizes beyond 11.5 are held there: pitch Round(16.1) = 16, height Round(48.3) = 48.
        QVERIFY(MakeCustomerBarcode("", "100-0001", bitmap, 20));
        QCOMPARE(bitmap.size(), QSize(69 * 16 + 48, 48 + 48));
    }

    // The magnifier's region is centred on the clicked point of the page and kept on the page;
    // a page smaller than the magnifier gives the page's corner, never a negative origin.
    void magnifierStaysOnThePage_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QPoint>("origin");
        const QSize half(472, 678);
        const QSize a4(944, 1356);
        // (100, 100) on the half-size image is (200, 200) on the page, less (180, 120).
        QTest::newRow("inside") << QPoint(100, 100) << half << a4 << QPoint(20, 80);
        QTest::newRow("top-left corner") << QPoint(0, 0) << half << a4 << QPoint(0, 0);
        QTest::newRow("bottom-right corner") << QPoint(472, 678) << half << a4 << QPoint(584, 1116);
        QTest::newRow("page smaller than the magnifier, centre")
            << QPoint(150, 100) << QSize(300, 200) << QSize(300, 200) << QPoint(0, 0);
        QTest::newRow("page smaller than the magnifier, far corner")
            << QPoint(299, 199) << QSize(300, 200) << QSize(300, 200) << QPoint(0, 0);
        QTest::newRow("narrow page, tall enough")
            << QPoint(299, 300) << QSize(300, 600) << QSize(300, 600) << QPoint(0, 180);
    }
    void magnifierStaysOnThePage() {
        QFETCH(QPoint, at);
        QFETCH(QSize, image);
        QFETCH(QSize, page);
        QFETCH(QPoint, origin);
        QCOMPARE(MagnifierOrigin(at, image, page, QSize(360, 240)), origin);
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::PrintHelpersTest)
#include "PrintHelpersTest.moc"
