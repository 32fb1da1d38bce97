#include <QtTest>
#include <algorithm>

#include "core/Rounding.h"
#include "print/BenefitStatement.h"
#include "print/CheckSheet.h"
#include "print/RecordingCanvas.h"

namespace vernoa {

namespace {

// Layout units at the preview's 120 dpi: 300 units are 120 pixels.
int Y(int units) {
    return ScaleY(units);
}

StatementData Client() {
    StatementData d;
    d.dateText = "平成23年 10月 1日";
    d.person = {"山田 太郎",         "男性", "昭和 26年04月15日", 60, true, "昭和 28年01月10日",
                "昭和 52年05月01日", 1};
    d.periodMonths = {96, 336, 0, 12, 0, 0, 0, 0, 0, 0, 0, 444, 336, 0};
    d.officeName = "ヴェルノア年金相談室";
    return d;
}

// Every text drawn between two rows of the page, in drawing order.
QStringList TextsBetween(const RecordingCanvas& canvas, int top, int bottom) {
    QStringList texts;
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        if (t.y >= top && t.y < bottom) {
            texts << t.text;
        }
    }
    return texts;
}

const RecordingCanvas::Text* Exactly(const RecordingCanvas& canvas, const QString& text) {
    const auto& texts = canvas.Texts();
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const RecordingCanvas::Text& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

}  // namespace

class BenefitReportsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetPrintMetrics({120, 120, 944, 1356}); }

    // Amounts print grouped by three with "円", right-aligned in their column; the block total is
    // the sum of the printed lines to 100 yen, a last 50 going up and 49 going down.
    void blockTotalsRoundToHundredYen_data() {
        QTest::addColumn<double>("oldAge");
        QTest::addColumn<double>("keika");
        QTest::addColumn<QString>("total");
        // 1,234,350 + 100 = 1,234,450 -> 1,234,500; 1,234,349 + 100 = 1,234,449 -> 1,234,400.
        QTest::newRow("…50 up") << 1234350.0 << 100.0 << "1,234,500円";
        QTest::newRow("…49 down") << 1234349.0 << 100.0 << "1,234,400円";
    }
    void blockTotalsRoundToHundredYen() {
        QFETCH(double, oldAge);
        QFETCH(double, keika);
        QFETCH(QString, total);
        StatementData d = Client();
        d.koseiOldAge.amount = oldAge;
        d.koseiKeika.amount = keika;
        RecordingCanvas canvas;
        DrawBenefitStatement(canvas, d);
        QCOMPARE(canvas.TextOnRow(Y(1300)),
                 "老齢厚生年金" + QString::fromStdString(FormatAmount(oldAge)) + "円");
        QCOMPARE(canvas.TextOnRow(Y(1360)), QString("経過的加算100円"));
        QCOMPARE(canvas.TextOnRow(Y(1490)), "合　計" + total);
        // Right-aligned with margin 10 in 1600 .. 1900: ends at 760 - 4 pixels.
        const RecordingCanvas::Text* amount = Exactly(canvas, total);
        QVERIFY(amount != nullptr);
        canvas.SetFont(amount->font);
        QCOMPARE(amount->x + canvas.TextWidth(total), ScaleX(1900) - ScaleX(10));
    }

    void personAndEnrollmentBlocks() {
        StatementData d = Client();
        d.person.name = "山田 太郎 様";
        RecordingCanvas canvas;
        DrawBenefitStatement(canvas, d);
        QCOMPARE(canvas.TextOnRow(Y(250)), QString("氏名男性昭和 26年04月15日生 60歳"));
        QCOMPARE(Exactly(canvas, "山田 太郎 様")->y, Y(248));
        QCOMPARE(canvas.TextOnRow(Y(100)), QString("年金受給見込額明細"));
        QCOMPARE(canvas.TextOnRow(Y(150)), QString("平成23年 10月 1日作成"));
        QCOMPARE(canvas.TextOnRow(Y(416)),
                 QString("国年第１号期間96免除期間0厚生年金期間336配偶者の有無あり"));
        QCOMPARE(canvas.TextOnRow(Y(626)), QString("合算対象期間12付加加入期間0合　計444"));
        QCOMPARE(canvas.TextOnRow(Y(3240)), QString("（ヴェルノア年金相談室）"));
        QCOMPARE(canvas.Patterns().size(), size_t{3});
    }

    // The national block: the basic pension proper, the additional pension and the transitional
    // addition, their total, and the start age (66 or more when deferred, else 65).
    void nationalBlock_data() {
        QTest::addColumn<int>("deferralAge");
        QTest::addColumn<QString>("start");
        QTest::newRow("scheduled") << 65 << "65歳から";
        QTest::newRow("deferred to 66") << 66 << "66歳から";
        QTest::newRow("deferred to 70") << 70 << "70歳から";
    }
    void nationalBlock() {
        QFETCH(int, deferralAge);
        QFETCH(QString, start);
        StatementData d = Client();
        d.deferralAge = deferralAge;
        // 729,700 basic + 120 months x 200 = 24,000 additional; 45,400 transitional addition.
        d.basic = {753700, "788,900円×444月÷480月\r\n＋200円×120月(付加年金 24,000円含)"};
        d.fuka = 24000;
        d.fukaMonths = 120;
        d.furikae = 45400;
        d.furikaeApplies = true;
        RecordingCanvas canvas;
        DrawBenefitStatement(canvas, d);
        QCOMPARE(Exactly(canvas, start)->y, Y(820));
        QCOMPARE(canvas.TextOnRow(Y(900)), QString("基礎年金729,700円"));
        QCOMPARE(canvas.TextOnRow(Y(960)), QString("付加年金24,000円"));
        QCOMPARE(canvas.TextOnRow(Y(1020)), QString("振替加算45,400円"));
        // 729,700 + 24,000 + 45,400 = 799,100.
        QCOMPARE(canvas.TextOnRow(Y(1090)), QString("合　計799,100円"));
    }

    // Without a basic pension and without mutual aid the blocks show their captions, rules and
    // "-備考-" only.
    void emptyBlocksShowCaptionsOnly() {
        StatementData d = Client();
        d.koseiOldAge.amount = 1108346;
        RecordingCanvas canvas;
        DrawBenefitStatement(canvas, d);
        QCOMPARE(TextsBetween(canvas, Y(800), Y(1150)),
                 (QStringList{"国民年金", "〔老齢基礎年金〕", "-備考-"}));
        QCOMPARE(
            TextsBetween(canvas, Y(2050), Y(2970)),
            (QStringList{"共  済  年  金", "〔部分年金〕", "〔特別支給〕", "〔退職共済年金〕",
                         "平均標準", "報酬月額", "平成15年3月以前", "総報酬制導入後", "-備考-"}));
        // Block D printed an amount, so its averages follow.
        QVERIFY(canvas.TextOnRow(Y(1725)).contains("円"));
    }

    // The before-65 parts print only while their panel is active; the supplement note needs a
    // spouse and a supplement.
    void employeesBlock() {
        StatementData d = Client();
        d.partialActive = true;
        d.koseiPartialPeriod = "60歳から64歳まで";
        d.koseiPartial.amount = 1108346;
        d.koseiKakyu65.amount = 394500;
        d.koseiAveragePre = 310000;
        d.koseiAveragePost = 505000;
        RecordingCanvas canvas;
        DrawBenefitStatement(canvas, d);
        QCOMPARE(canvas.TextOnRow(Y(1220)), QString("60歳から64歳まで65歳から"));
        QCOMPARE(canvas.TextOnRow(Y(1370)), QString("合　計1,108,300円"));
        QCOMPARE(canvas.TextOnRow(Y(1725)), QString("310,000円505,000円"));
        QCOMPARE(canvas.TextOnRow(Y(1840)),
                 QString("※加給年金額は配偶者が65歳未満の場合に支給されます。"));

        d.partialActive = false;
        d.person.spouse = false;
        RecordingCanvas inactive;
        DrawBenefitStatement(inactive, d);
        QCOMPARE(inactive.TextOnRow(Y(1370)), QString());
        QCOMPARE(inactive.TextOnRow(Y(1300)), QString("老齢厚生年金0円"));
        QCOMPARE(inactive.TextOnRow(Y(1490)), QString("合　計394,500円"));
        QCOMPARE(inactive.TextOnRow(Y(1840)), QString("-備考-"));
    }

    // A one-line formula prints with its result; one of several lines over two rows, the
    // earlier-revaluation heading on the first.
    void formulaWriter_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QPoint>>("places");
        // (100, 200) device; the second row stands 300 units (120 pixels) right, 40 (16) higher.
        QTest::newRow("one line") << "788,900円×444月÷480月"
                                  << QStringList{"788,900円×444月÷480月 = 1,234円"}
                                  << QList<QPoint>{{100, 200}};
        QTest::newRow("two lines")
            << "(1,676円×1×444月×0.981)\r\n－(788,900円×444月÷480月)"
            << QStringList{"(1,676円×1×444月×0.981)", "－(788,900円×444月÷480月) = 1,234円"}
            << QList<QPoint>{{220, 184}, {220, 200}};
        QTest::newRow("kept amount")
            << "【従前額保証】\r\n310,000円×0.0075×336月\r\n505,000円×0.005769×108月"
            << QStringList{"【従前額保証】", "310,000円×0.0075×336月",
                           "505,000円×0.005769×108月 = 1,234円"}
            << QList<QPoint>{{100, 200}, {220, 184}, {220, 200}};
    }
    void formulaWriter() {
        QFETCH(QString, formula);
        QFETCH(QStringList, texts);
        QFETCH(QList<QPoint>, places);
        RecordingCanvas canvas;
        DrawFormula(canvas, 100, 200, formula, 1234);
        QCOMPARE(canvas.Texts().size(), static_cast<size_t>(texts.size()));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const RecordingCanvas::Text& t = canvas.Texts()[static_cast<size_t>(i)];
            QCOMPARE(t.text, texts[i]);
            QCOMPARE(QPoint(t.x, t.y), places[i]);
        }
    }

    void sumLinesLeaveOutZeroParts_data() {
        QTest::addColumn<double>("national");
        QTest::addColumn<double>("kosei");
        QTest::addColumn<double>("kyosai");
        QTest::addColumn<QString>("line");
        QTest::newRow("employees' only")
            << 0.0 << 1108300.0 << 0.0 << "1,108,300円(厚生)＝1,108,300円";
        QTest::newRow("mutual aid only, no leading plus")
            << 0.0 << 0.0 << 1568200.0 << "1,568,200円(共済)＝1,568,200円";
        QTest::newRow("national and employees'")
            << 729700.0 << 1503100.0 << 0.0 << "729,700円(国民)＋1,503,100円(厚生)＝2,232,800円";
        QTest::newRow("all three")
            << 741200.0 << 100.0 << 1568400.0
            << "741,200円(国民)＋100円(厚生)＋1,568,400円(共済)＝2,309,700円";
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << "";
    }
    void sumLinesLeaveOutZeroParts() {
        QFETCH(double, national);
        QFETCH(double, kosei);
        QFETCH(double, kyosai);
        QFETCH(QString, line);
        QCOMPARE(SumLine(national, kosei, kyosai), line);
    }

    void receiptPeriodTexts() {
        QCOMPARE(ShortPeriodText("61歳から64歳まで"), QString("61歳～64歳まで"));
        QCOMPARE(ShortPeriodText("60歳から64歳まで（月額）"), QString("60歳～64歳まで"));
        QCOMPARE(ShortPeriodText(""), QString());
    }

    // Seven enrollment entries: five rows and the note of the other two.
    void checkSheetPrintsFiveEnrollmentsAndTheRest() {
        StatementData d = Client();
        for (int i = 1; i <= 7; ++i) {
            d.enrollment.push_back({QString("平成0%1年04月").arg(i), "20", "平成10年03月", "30",
                                    "厚生年金保険", "納付済"});
        }
        RecordingCanvas canvas;
        DrawCheckSheet(canvas, d);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(Exactly(canvas, QString("平成0%1年04月(20)").arg(i))->y, Y(442 + 65 * i));
        }
        QVERIFY(canvas.Find("平成06年04月") == nullptr);
        QVERIFY(canvas.Find("平成07年04月") == nullptr);
        QCOMPARE(Exactly(canvas, "※右記以外に")->y, Y(702));
        QCOMPARE(Exactly(canvas, "加入歴 2件有")->y, Y(767));
    }

    // The check sheet's amount section: formula lines of the amounts that are not 0, the basic
    // pension proper after the first line of its formula, the additional pension's own line, the
    // sum lines and the receipt periods.
    void checkSheetAmounts() {
        StatementData d = Client();
        d.person.name = "山田 太郎 様";
        d.koseiPartial = {1108346,
                          "【従前額保証】\r\n310,000円×0.0075×336月\r\n"
                          "505,000円×0.005769×108月"};
        d.koseiPartialPeriod = "60歳から64歳まで";
        d.basic = {753700, "788,900円×444月÷480月\r\n＋200円×120月(付加年金 24,000円含)"};
        d.fuka = 24000;
        d.fukaMonths = 120;
        d.fukaPerMonth = 200;
        d.koseiKeika = {272, "(1,676円×1×444月×0.981)\r\n－(788,900円×444月÷480月)"};
        d.koseiKakyu65 = {394500, "227,000円[配]＋167,500円[特加]"};
        d.deferralAge = 66;
        RecordingCanvas canvas;
        DrawCheckSheet(canvas, d);
        QCOMPARE(canvas.TextOnRow(Y(230)), QString("氏名： 山田 太郎 様"));
        QCOMPARE(Exactly(canvas, "【従前額保証】")->y, Y(1136));
        QCOMPARE(canvas.TextOnRow(Y(1138)), QString("60歳～64歳まで"));
        // 14 bytes at 8 pt (93 pixels) are wider than the cell 250-450 (80 pixels): set smaller,
        // the text stays inside the cell.
        const RecordingCanvas::Text* period = Exactly(canvas, "60歳～64歳まで");
        QVERIFY(period->font.size < 8);
        QVERIFY(period->x >= ScaleX(250));
        QVERIFY(period->x + 14 * (period->font.size * 120 / 72) / 2 <= ScaleX(450));
        QCOMPARE(canvas.TextOnRow(Y(1386)), QString("合　　計1,108,300円(厚生)＝1,108,300円"));
        QCOMPARE(canvas.TextOnRow(Y(2136)), QString("合　　計"));
        QCOMPARE(canvas.TextOnRow(Y(2236)), QString("788,900円×444月÷480月＝729,700円"));
        QCOMPARE(canvas.TextOnRow(Y(2238)), QString("66歳～"));
        QCOMPARE(canvas.TextOnRow(Y(2336)), QString("200円×120月＝24,000円"));
        QCOMPARE(canvas.TextOnRow(Y(2736)), QString("227,000円[配]＋167,500円[特加] = 394,500円"));
        QCOMPARE(canvas.TextOnRow(Y(2636)), QString("－(788,900円×444月÷480月) = 272円"));
        QVERIFY(canvas.Find(" = 0円") == nullptr);  // no formula for the amounts that are 0
        // 729,700 + 24,000 = 753,700; 272 + 394,500 = 394,772 -> 394,800.
        QCOMPARE(canvas.TextOnRow(Y(3186)),
                 QString("合　　計753,700円(国民)＋394,800円(厚生)＝1,148,500円"));
        QCOMPARE(canvas.TextOnRow(Y(3240)), QString("（ヴェルノア年金相談室）"));
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::BenefitReportsTest)
#include "BenefitReportsTest.moc"
