/*
 * Tests the TNEN47F list of a couple's yearly income against a living cost. The list is opened
 * directly with a case record, an income series by age and a flag for the living-cost option, and
 * once from the income page of TNEN2F. The list page is a table with one row a year. The graph
 * page is a stacked bar chart of each spouse's income with a line for the living cost, which a
 * slider sets. Screens live in unique_ptr members and are destroyed in cleanup. ScriptedAnswers
 * records each message, and the configuration location points into a temporary directory.
 */
#include "ui/benefit/TNEN47F.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtTest>
#include <memory>

#include "app/Messages.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/benefit/TNEN2F.h"

namespace vernoa {

namespace {

const Date kToday{2011, 10, 1};

using test::Find;

// Sets every age from from to to inclusive, indexing the series from kSeriesFirstAge. Passing an
// earlier result as s layers ranges, each call writing over what s held for those ages.
AgeSeries Income(int from, int to, double income, AgeSeries s = EmptyAgeSeries()) {
    for (int age = from; age <= to; ++age) {
        s[static_cast<size_t>(age - kSeriesFirstAge)] = income;
    }
    return s;
}

// The husband's confirmed income: 1,200,000 from 60, 2,000,000 from 65, 1,950,000 at 85.
AgeSeries HusbandIncome() {
    return Income(85, 85, 1950000, Income(65, 84, 2000000, Income(60, 64, 1200000)));
}

// A husband born 1950 whose wife, born 1955, stored 800,000 a year from 65 in her own case.
T_CASE_REC LinkedCouple() {
    T_CASE_REC rec;
    rec.person.NAME = "佐藤 一郎";
    rec.person.SEX = true;
    rec.person.BIRTH = {1950, 4, 2};
    rec.person.HAIGUSYA = true;
    rec.person.HAI_BIRTH = {1955, 9, 20};
    rec.person.HAI_RECNO = 7;
    rec.spouseName = "佐藤 花子";
    rec.partner.present = true;
    rec.partner.N = Income(65, 85, 800000);
    return rec;
}

void Key(QWidget* screen, Qt::Key key) {
    QWidget* focus = screen->focusWidget();
    // Sends keys to the focused widget, as a user's key press would, or to the screen itself when
    // nothing has focus.
    QTest::keyClick(focus != nullptr ? focus : screen, key);
}

QString Cell(QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    // Reads a missing item as an empty string, so blank and absent cells compare alike.
    return item != nullptr ? item->text() : QString();
}

QStringList Row(QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) {
        cells << Cell(grid, row, c);
    }
    return cells;
}

QStackedBarSeries* Bars(QWidget* screen) {
    for (QAbstractSeries* s : Find<QChartView>(screen, "CoupleChart")->chart()->series()) {
        if (auto* bars = qobject_cast<QStackedBarSeries*>(s)) {
            return bars;
        }
    }
    // Returns nullptr when the chart has no such series, which withoutTheOption checks for the
    // line.
    return nullptr;
}

QLineSeries* Line(QWidget* screen) {
    for (QAbstractSeries* s : Find<QChartView>(screen, "CoupleChart")->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(s)) {
            return line;
        }
    }
    return nullptr;
}

}  // namespace

class TNEN47FTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Points the user configuration location at the temporary directory before any screen
        // reads or writes settings.
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    }
    void init() { answers_.Install(); }
    void cleanup() {
        // Destroys any screen a test left open, so each test starts with none, then clears the
        // message script.
        screen_.reset();
        benefit_.reset();
        Messages::ClearScript();
    }

    // The list page: one row a year from the husband's 60 (2010) to the wife's 80 (2035); in
    // 2031, his 81st year, his last value. The living cost of 28 is 28 × 10,000 × 12.
    void aLinkedCoupleByYear() {
        Open(LinkedCouple(), HusbandIncome(), true);
        QCOMPARE(screen_->windowTitle(), QString("夫婦合計収入一覧"));
        auto* pages = Find<QTabWidget>(screen_.get(), "PageCtrl");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(pages->tabText(0), QString("一覧"));
        QCOMPARE(pages->tabText(1), QString("グラフ"));
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        QStringList heads;
        for (int c = 0; c < grid->columnCount(); ++c) {
            heads << grid->horizontalHeaderItem(c)->text();
        }
        QCOMPARE(heads, (QStringList{"年", "夫", "妻", "夫の収入\n（年金・給与等）",
                                     "妻の収入\n（年金のみ）", "収入合計", "生活費", "差引き"}));
        // 2010 to 2035 inclusive is 26 rows. Row 21 is 2010 + 21 = 2031, when he is 60 + 21 = 81
        // and she is 55 + 21 = 76.
        QCOMPARE(grid->rowCount(), 26);
        // 1,200,000 − 3,360,000 = −2,160,000 in the balance column, and she has no income at 55.
        QCOMPARE(Row(grid, 0), (QStringList{"2010", "60", "55", "1,200,000", "0", "1,200,000",
                                            "3,360,000", "-2,160,000"}));
        // 1,950,000 + 800,000 = 2,750,000 in all, and 2,750,000 − 3,360,000 = −610,000.
        QCOMPARE(Row(grid, 21), (QStringList{"2031", "81", "76", "1,950,000", "800,000",
                                             "2,750,000", "3,360,000", "-610,000"}));
        QCOMPARE(Cell(grid, 25, 0), QString("2035"));
        for (int r = 0; r < grid->rowCount(); ++r) {
            QCOMPARE(Cell(grid, r, 6), QString("3,360,000"));
        }
        // The note stays hidden when both spouses are present and the wife's figures are linked.
        QVERIFY(Find<QLabel>(screen_.get(), "NoteLabel")->isHidden());
        QCOMPARE(Find<QLabel>(screen_.get(), "LivingCostLabel")->text(),
                 QString("28万円（年額 336万円）"));
    }

    // The slider moves by one with the arrow keys and rewrites the living cost, the balance and
    // the chart's line: 29 × 10,000 × 12 = 3,480,000; 2,750,000 − 3,480,000 = −730,000.
    void theSliderRewritesTheLivingCost() {
        Open(LinkedCouple(), HusbandIncome(), true);
        auto* slider = Find<QSlider>(screen_.get(), "LivingCostSlider");
        // The slider runs from 10 to 50 in units of 10,000 a month and starts at 28.
        QCOMPARE(slider->minimum(), 10);
        QCOMPARE(slider->maximum(), 50);
        QCOMPARE(slider->value(), 28);
        QCOMPARE(slider->toolTip(), QString("←と→で金額が増減します"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 29);
        QCOMPARE(Find<QLabel>(screen_.get(), "LivingCostLabel")->text(),
                 QString("29万円（年額 348万円）"));
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        QCOMPARE(Cell(grid, 21, 6), QString("3,480,000"));
        QCOMPARE(Cell(grid, 21, 7), QString("-730,000"));
        QLineSeries* line = Line(screen_.get());
        QVERIFY(line != nullptr);
        QCOMPARE(line->count(), 26);
        // The line is drawn in ten thousands of yen, one point per row: 3,480,000 / 10,000 = 348.
        QCOMPARE(line->at(0).y(), 348.0);
        // The report data carries the slider position.
        QCOMPARE(screen_->reportData().position, 29);
    }

    // The chart: his and her income in ten thousands of yen against their ages.
    void theChartInTenThousands() {
        Open(LinkedCouple(), HusbandIncome(), true);
        QStackedBarSeries* bars = Bars(screen_.get());
        QVERIFY(bars != nullptr);
        QCOMPARE(bars->count(), 2);
        const QBarSet* husband = bars->barSets().at(0);
        const QBarSet* wife = bars->barSets().at(1);
        QCOMPARE(husband->count(), 26);
        // The first bar set is the husband's and the second the wife's: 1,200,000 / 10,000 = 120
        // at row 0 and 1,950,000 / 10,000 = 195 at row 21.
        QCOMPARE(husband->at(0), 120.0);
        QCOMPARE(wife->at(0), 0.0);
        QCOMPARE(husband->at(21), 195.0);
        QCOMPARE(wife->at(21), 80.0);
        auto* ages = qobject_cast<QBarCategoryAxis*>(bars->attachedAxes().front());
        QVERIFY(ages != nullptr);
        // Each age category pairs his age with hers, 60 and 55 in 2010.
        QCOMPARE(ages->categories().front(), QString("60/55"));
    }

    // Without the option the two living-cost columns, the slider and the line are gone.
    void withoutTheOption() {
        Open(LinkedCouple(), HusbandIncome(), false);
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        // Columns 6 and 7 are the living cost and the balance, while the income total in column 5
        // stays.
        QVERIFY(grid->isColumnHidden(6));
        QVERIFY(grid->isColumnHidden(7));
        QVERIFY(!grid->isColumnHidden(5));
        QVERIFY(Find<QWidget>(screen_.get(), "LivingCostPanel")->isHidden());
        QVERIFY(Bars(screen_.get()) != nullptr);
        QCOMPARE(Line(screen_.get()), nullptr);
    }

    // A woman without spouse: only her columns, and the note names the missing husband; a man
    // whose wife's case holds no figures sees her columns at 0 and the note.
    void notes() {
        T_CASE_REC single = LinkedCouple();
        // Turning the husband of LinkedCouple into a single woman keeps his 1950 birth date for
        // her.
        single.person.SEX = false;
        single.person.HAIGUSYA = false;
        Open(single, Income(65, 85, 780000), true);
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        QCOMPARE(grid->rowCount(), 16);  // 2015 to 2030, her 65 to 80
        // Her income lands in the wife's column and the husband's columns stay blank: 780,000 −
        // 3,360,000 = −2,580,000.
        QCOMPARE(Row(grid, 0), (QStringList{"2015", "", "65", "", "780,000", "780,000", "3,360,000",
                                            "-2,580,000"}));
        auto* note = Find<QLabel>(screen_.get(), "NoteLabel");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QString("配偶者（夫）はいません。"));
        // With no husband, her income header carries the same wording as the husband's column.
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QString("妻の収入\n（年金・給与等）"));

        T_CASE_REC unlinked = LinkedCouple();
        // Clearing partner keeps the spouse link fields but drops the stored figures, so her
        // column reads 0 and 1,950,000 − 3,360,000 = −1,410,000.
        unlinked.partner = {};
        Open(unlinked, HusbandIncome(), true);
        grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        QCOMPARE(Row(grid, 21), (QStringList{"2031", "81", "76", "1,950,000", "0", "1,950,000",
                                             "3,360,000", "-1,410,000"}));
        QCOMPARE(Find<QLabel>(screen_.get(), "NoteLabel")->text(),
                 QString("妻のデータがセットされていません。"));
    }

    // F10 prints through the preview (F1 there prints nothing), F1 closes the list.
    void functionKeys() {
        Open(LinkedCouple(), HusbandIncome(), true);
        QString previewed;
        test::OnNextModal(
            [&](QWidget* preview) {
                previewed = preview->objectName();
                QTest::mouseClick(Find<QToolButton>(preview, "BackBtn"), Qt::LeftButton);
            },
            screen_.get());
        Key(screen_.get(), Qt::Key_F10);
        QCOMPARE(previewed, QString("TNEPRVF"));
        // Leaving the preview keeps the list open, and F1 then closes it.
        QVERIFY(screen_->isVisible());
        Key(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
    }

    // "収入額確定(F6)" on the income page opens the list with the income on show; with unsaved
    // changes and a linked spouse case it first says that the spouse case has not seen them.
    void confirmIncomeOpensTheList() {
        T_CASE_REC rec = test::LoadExample("salaried-family.json").record;
        // A linked spouse case with its own figures, plus MarkModified after MarkLoaded, gives the
        // unsaved state in which F6 first shows the spouse message.
        rec.person.HAI_RECNO = 7;
        rec.spouseName = "佐藤 花子";
        rec.partner.present = true;
        rec.partner.N = Income(65, 85, 800000);
        rec.MarkLoaded();
        rec.MarkModified();
        benefit_ = std::make_unique<TNEN2F>(rec, WorkingRates{}, kToday, TNEN2F::SaveCase{});
        benefit_->show();
        benefit_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(benefit_.get()));
        benefit_->ShowPage(BenefitPage::Income);
        auto* incomeGrid = Find<QTableWidget>(benefit_.get(), "IncomeGrid");
        // On TNEN2F's income grid, column 0 holds the age and column 6 the income on show; both
        // are compared with the list's first row.
        const QString firstAge = Cell(incomeGrid, 0, 0);
        const QString firstIncome = Cell(incomeGrid, 0, 6);
        QStringList row;
        test::OnNextModal(
            [&](QWidget* list) {
                auto* grid = Find<QTableWidget>(list, "IncomeGrid");
                row = Row(grid, 0);
                Key(list, Qt::Key_F1);
            },
            benefit_.get());
        Key(benefit_.get(), Qt::Key_F6);
        // Exactly one message is asked before the list opens.
        QCOMPARE(
            answers_.asked,
            QStringList{"現在の変更結果が相手側（妻）に反映されていません。\r\n夫データ保存後、"
                        "再び妻データでこの画面を表示させる\r\nことにより反映されます。"});
        // Born 1952: the first row of the list is the first age of the income on show.
        QCOMPARE(row.value(0), QString::number(1952 + firstAge.toInt()));
        QCOMPARE(row.value(1), firstAge);
        QCOMPARE(row.value(3), firstIncome);
        // The benefit screen stays open after the list closes.
        QVERIFY(benefit_->isVisible());
    }

private:
    void Open(const T_CASE_REC& rec, const AgeSeries& income, bool livingCost) {
        // Assigning a new screen destroys the one a previous Open made, which notes relies on when
        // it opens two screens in turn.
        screen_ = std::make_unique<TNEN47F>(rec, income, kToday, livingCost);
        screen_->show();
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    }

    QTemporaryDir dir_;
    std::unique_ptr<TNEN47F> screen_;
    std::unique_ptr<TNEN2F> benefit_;
    test::ScriptedAnswers answers_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN47FTest)
#include "TNEN47FTest.moc"
