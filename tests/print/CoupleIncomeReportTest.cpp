#include "print/CoupleIncomeReport.h"

#include <QtTest>

#include "print/RecordingCanvas.h"

namespace vernoa {

namespace {

AgeSeries Income(int from, int to, double income, AgeSeries s = EmptyAgeSeries()) {
    for (int age = from; age <= to; ++age) {
        s[static_cast<size_t>(age - kSeriesFirstAge)] = income;
    }
    return s;
}

// Husband (the client) born 1950-04-02 with 1,200,000 from 60, 2,000,000 from 65 and 1,950,000
// at 85; wife born 1955-09-20 with 800,000 from 65. The list runs from 2010 to 2035: 26 years.
CoupleReportData Couple(int husbandBirthYear = 1950) {
    CoupleInput in;
    in.clientMale = true;
    in.clientBirthYear = husbandBirthYear;
    in.clientIncome = Income(85, 85, 1950000, Income(65, 84, 2000000, Income(60, 64, 1200000)));
    in.hasSpouse = true;
    in.spouseBirthYear = 1955;
    in.spouseLinked = true;
    in.spouseIncome = Income(65, 85, 800000);
    CoupleReportData data;
    data.today = {2011, 10, 1};
    data.clientMale = true;
    data.husband = CouplePerson{"佐藤 一郎", {husbandBirthYear, 4, 2}};
    data.wife = CouplePerson{"佐藤 花子", {1955, 9, 20}};
    data.list = PlaceCoupleIncome(in);
    data.livingCost = true;
    data.position = 28;
    return data;
}

// The texts drawn on the row of a year's first cell, left to right.
QStringList RowOf(const RecordingCanvas& canvas, const QString& year) {
    const RecordingCanvas::Text* first = canvas.Find(year);
    if (first == nullptr) {
        return {};
    }
    std::vector<const RecordingCanvas::Text*> row;
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        if (t.y == first->y && !t.text.isEmpty()) {
            row.push_back(&t);
        }
    }
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    QStringList texts;
    for (const RecordingCanvas::Text* t : row) {
        texts << t->text;
    }
    return texts;
}

int Count(const RecordingCanvas& canvas, const QString& text) {
    int n = 0;
    for (const RecordingCanvas::Text& t : canvas.Texts()) {
        n += t.text == text ? 1 : 0;
    }
    return n;
}

}  // namespace

class CoupleIncomeReportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetPrintMetrics({120, 120, 944, 1356}); }

    void headAndPersons() {
        RecordingCanvas canvas;
        DrawCoupleReportPage(canvas, Couple(), 0);
        QVERIFY(canvas.Find("夫婦収入額連年表") != nullptr);
        QVERIFY(canvas.Find("作成日： 平成23年10月01日") != nullptr);
        QVERIFY(canvas.Find("夫　佐藤 一郎 様") != nullptr);
        QVERIFY(canvas.Find("妻　佐藤 花子 様") != nullptr);
        // Ages on 2011-10-01.
        QVERIFY(canvas.Find("昭和25年04月02日生（61歳）") != nullptr);
        QVERIFY(canvas.Find("昭和30年09月20日生（56歳）") != nullptr);
        QVERIFY(canvas.Find("生活費（月額）： 28万円（年額 336万円）") != nullptr);
        // The husband is the client: his column counts his salaries, hers is her pension.
        QCOMPARE(Count(canvas, "（年金・給与等）"), 1);
        QCOMPARE(Count(canvas, "（年金のみ）"), 1);
        QVERIFY(canvas.Find("（年金・給与等）")->x < canvas.Find("（年金のみ）")->x);
    }

    // 2031 is the husband's 81st year: his last value, 1,950,000, with her 800,000; the living
    // cost of 28 is 28 × 10,000 × 12 = 3,360,000 and leaves 2,750,000 − 3,360,000 = −610,000.
    void rowsWithLivingCost() {
        RecordingCanvas canvas;
        DrawCoupleReportPage(canvas, Couple(), 0);
        const RecordingCanvas::Text* year = canvas.Find("2031");
        QVERIFY(year != nullptr);
        QCOMPARE(RowOf(canvas, "2031"), (QStringList{"2031", "81", "76", "1,950,000", "800,000",
                                                     "2,750,000", "3,360,000", "-610,000"}));
        QCOMPARE(Count(canvas, "3,360,000"), 26);
        // The table is 2,050 units wide, so it starts at (2,360 − 2,050) / 2 = 155; 2031 is the
        // 22nd year, its row at 700 + 140 + 21 × 70 = 2,310 units, 924 pixels, the text centred
        // in the row's 28 pixels.
        const int h = FontPixelHeight({kMincho, 10}, 120);
        QCOMPARE(year->y, 924 + (28 - h) / 2);
        // "収入合計" ends at 155 + 160 + 120 + 120 + 3 × 330 = 1,545 units (618 pixels), the
        // amount right-aligned 15 units (6 pixels) inside.
        const RecordingCanvas::Text* total = nullptr;
        for (const RecordingCanvas::Text& t : canvas.Texts()) {
            if (t.y == year->y && t.text == "2,750,000") {
                total = &t;
            }
        }
        QVERIFY(total != nullptr);
        canvas.SetFont(total->font);
        QCOMPARE(total->x + canvas.TextWidth(total->text), 612);
    }

    void withoutLivingCostTheTwoColumnsAreLeftOut() {
        CoupleReportData data = Couple();
        data.livingCost = false;
        RecordingCanvas canvas;
        DrawCoupleReportPage(canvas, data, 0);
        QVERIFY(canvas.Find("生活費") == nullptr);
        QVERIFY(canvas.Find("差引き") == nullptr);
        QVERIFY(canvas.Find("3,360,000") == nullptr);
        QCOMPARE(RowOf(canvas, "2031"),
                 (QStringList{"2031", "81", "76", "1,950,000", "800,000", "2,750,000"}));
    }

    void aClientWithoutSpouse() {
        CoupleReportData data = Couple();
        CoupleInput in;
        in.clientMale = false;
        in.clientBirthYear = 1955;
        in.clientIncome = Income(65, 85, 780000);
        data.clientMale = false;
        data.husband.reset();
        data.list = PlaceCoupleIncome(in);
        RecordingCanvas canvas;
        DrawCoupleReportPage(canvas, data, 0);
        QVERIFY(canvas.Find("夫　") == nullptr);
        QVERIFY(canvas.Find("妻　佐藤 花子 様") != nullptr);
        QVERIFY(canvas.Find("配偶者（夫）はいません。") != nullptr);
        QCOMPARE(RowOf(canvas, "2020"),
                 (QStringList{"2020", "65", "780,000", "780,000", "3,360,000", "-2,580,000"}));
    }

    // A husband born 1935 starts the list at his 60 in 1995: 41 years to 2035, 34 on the first
    // page and 7 on the second, which repeats the head and the column captions.
    void aLongListGoesOnToASecondPage() {
        const CoupleReportData data = Couple(1935);
        QCOMPARE(data.list.years.size(), size_t{41});
        QCOMPARE(CoupleReportPageCount(data), 2);
        QCOMPARE(CoupleReportJob(data).pageCount, 2);
        RecordingCanvas first;
        DrawCoupleReportPage(first, data, 0);
        QVERIFY(first.Find("2028") != nullptr);
        QVERIFY(first.Find("2029") == nullptr);
        QVERIFY(first.Find("1 / 2") != nullptr);
        RecordingCanvas second;
        DrawCoupleReportPage(second, data, 1);
        QVERIFY(second.Find("2028") == nullptr);
        QCOMPARE(Count(second, "3,360,000"), 7);
        QVERIFY(second.Find("夫婦収入額連年表") != nullptr);
        QVERIFY(second.Find("夫の収入") != nullptr);
        QVERIFY(second.Find("2 / 2") != nullptr);
        QCOMPARE(CoupleReportPageCount(Couple()), 1);
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::CoupleIncomeReportTest)
#include "CoupleIncomeReportTest.moc"
