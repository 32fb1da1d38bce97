#include "ui/benefit/TNEN2EF.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/Messages.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/benefit/CumulativeGraph.h"
#include "ui/benefit/TNEN2F.h"

namespace vernoa {

using test::CaseBuilder;
using test::Find;

namespace {

const Date kToday{2011, 10, 1};

// Born 1952-06-15 with six paid months of the national pension: the basic pension is 9,900 a
// year from 65. Early receipt from 62 years month 4 is 33 months early, 83.5 %: 9,900 x 0.835 =
// 8,266.5 -> 8,300 a year (to 100 yen), and its first year counts 9 months: 8,300 x 9 / 12 =
// 6,225.
T_CASE_REC EarlyFrom62() {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1952-06-15")
                         .Male()
                         .Period("1972-06", "1972-11", "1")
                         .Period("1972-12", "2012-05", "12")
                         .Build();
    rec.person.NAME = "小島 一郎";
    rec.settings.SIMTYPE = 2;
    rec.settings.SIMAGE = 62;
    rec.settings.SIMAGETSUKI = 4;
    rec.MarkLoaded();
    return rec;
}

QString Line(QWidget* dialog, int panel, const char* line) {
    return Find<QLineEdit>(Find<QGroupBox>(dialog, QString("Panel%1").arg(panel)), line)->text();
}

bool LabelEnabled(QWidget* dialog, const char* line) {
    return Find<QLabel>(Find<QGroupBox>(dialog, "Panel1"), QString(line) + "Label")->isEnabled();
}

QString Mark(QWidget* dialog, int panel) {
    return Find<QLabel>(dialog, QString("Favoured%1").arg(panel))->text();
}

}  // namespace

class TNEN2EFTest : public QObject {
    Q_OBJECT

private slots:
    void init() { answers_.Install(); }
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    // A click on the grid's first row, the start age 62: the year's pension on the line, the
    // months received as the totals.
    void gridRowOpensTheChosenSeriesWithItsFirstYear() {
        OpenReceiptPage();
        auto* grid = Find<QTableWidget>(screen_.get(), "JyuKyuGrid");
        QCOMPARE(grid->item(0, 0)->text(), QString("62"));
        ClickCell(grid, 0);
        TNEN2EF* dialog = Dialog();
        ChooseUnit(dialog, "AnnualRadio");
        QCOMPARE(dialog->windowTitle(), QString("受給額明細      平成26年（2014年）"));
        QVERIFY(!dialog->isModal());
        QCOMPARE(Find<QGroupBox>(dialog, "Panel1")->title(), QString("繰上げ受給"));
        QVERIFY(!Find<QGroupBox>(dialog, "Panel2")->isVisible());
        QCOMPARE(Find<QLabel>(dialog, "UnitLabel")->text(), QString("単位：円/年"));
        QCOMPARE(Line(dialog, 1, "Kiso"), QString("8,300"));
        QCOMPARE(Line(dialog, 1, "PensionTotal"), QString("6,225"));
        QCOMPARE(Find<QLineEdit>(dialog, "PensionTotal")->toolTip(), QString("対応月分の合計"));
        QCOMPARE(Line(dialog, 1, "IncomeTotal"), QString("6,225"));
        QCOMPARE(Line(dialog, 1, "IncomeCumulative"), QString("6,225"));
        auto* kiso = Find<QLineEdit>(dialog, "Kiso");
        QCOMPARE(kiso->toolTip(), grid->item(0, 1)->toolTip());
        QVERIFY(!kiso->toolTip().isEmpty());
        QCOMPARE(kiso->toolTipDuration(), std::numeric_limits<int>::max());
        for (const char* line : {"Stop", "KoyoBenefit", "Salary", "Bonus"}) {
            QVERIFY2(!LabelEnabled(dialog, line), line);
        }
        QVERIFY(LabelEnabled(dialog, "SalaryTotal"));
        QVERIFY(!Find<QPushButton>(dialog, "TaxButton")->isEnabled());

        // Monthly: 8,300 / 12 = 691.67 -> 692, the pension of a month likewise; the year's
        // total 6,225 / 12 = 518.75 -> 519.
        ChooseUnit(dialog, "MonthlyRadio");
        QCOMPARE(Find<QLabel>(dialog, "UnitLabel")->text(), QString("単位：円/月"));
        QCOMPARE(Line(dialog, 1, "Kiso"), QString("692"));
        QCOMPARE(Line(dialog, 1, "PensionTotal"), QString("692"));
        QCOMPARE(Line(dialog, 1, "IncomeTotal"), QString("519"));
    }

    // The graph compares both series at an age they both have; the larger running total gets
    // the mark: at 70 early receipt, 6,225 + 8 x 8,300 = 72,625 against 6 x 9,900 = 59,400; at
    // 85 scheduled receipt, 21 x 9,900 = 207,900 against 6,225 + 23 x 8,300 = 197,125.
    void graphClickComparesBothSeries() {
        OpenReceiptPage();
        auto* graph = Find<CumulativeGraph>(screen_.get(), "Graph");
        ClickGraph(graph, 70);
        TNEN2EF* dialog = Dialog();
        ChooseUnit(dialog, "AnnualRadio");
        QCOMPARE(graph->selectedAge(), 70);
        QVERIFY(Find<QGroupBox>(dialog, "Panel2")->isVisible());
        QCOMPARE(Find<QGroupBox>(dialog, "Panel1")->title(), QString("繰上げ受給"));
        QCOMPARE(Find<QGroupBox>(dialog, "Panel2")->title(), QString("規定通り受給"));
        QCOMPARE(Line(dialog, 1, "IncomeCumulative"), QString("72,625"));
        QCOMPARE(Line(dialog, 2, "IncomeCumulative"), QString("59,400"));
        QCOMPARE(Mark(dialog, 1), QString("↑ 有利"));
        QCOMPARE(Mark(dialog, 2), QString());

        // The open dialog takes the next click; monthly 207,900 / 12 = 17,325 and 197,125 / 12 =
        // 16,427.08 -> 16,427.
        ClickGraph(graph, 85);
        QCOMPARE(Dialog(), dialog);
        ChooseUnit(dialog, "MonthlyRadio");
        QCOMPARE(dialog->windowTitle(), QString("受給額明細      令和19年（2037年）"));
        QCOMPARE(Line(dialog, 1, "IncomeCumulative"), QString("16,427"));
        QCOMPARE(Line(dialog, 2, "IncomeCumulative"), QString("17,325"));
        QCOMPARE(Mark(dialog, 1), QString());
        QCOMPARE(Mark(dialog, 2), QString("↑ 有利"));

        // Before the scheduled start only the early series has the age.
        ClickGraph(graph, 63);
        QVERIFY(!Find<QGroupBox>(dialog, "Panel2")->isVisible());
        QCOMPARE(Mark(dialog, 1), QString());

        // OK closes and clears the selected age and the graph's column.
        QTest::mouseClick(Find<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
        QTRY_VERIFY(screen_->findChild<TNEN2EF*>() == nullptr);
        QCOMPARE(graph->selectedAge(), 0);
        QCOMPARE(Find<QTableWidget>(screen_.get(), "JyuKyuGrid")->currentRow(), -1);
    }

    // An age neither series has, or a point beside the columns, opens nothing and keeps the
    // selected age (the grid's first row, 62).
    void graphClickWithoutRowsOpensNothing() {
        OpenReceiptPage();
        auto* graph = Find<CumulativeGraph>(screen_.get(), "Graph");
        QCOMPARE(graph->selectedAge(), 62);
        ClickGraph(graph, 60);
        QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(1, graph->height() / 2));
        QCOMPARE(screen_->findChild<TNEN2EF*>(), nullptr);
        QCOMPARE(graph->selectedAge(), 62);
    }

    // The unit chosen stays for the next opening; F7 opens the grid's current row.
    void unitIsRememberedAndTheKeyOpensTheCurrentRow() {
        OpenReceiptPage();
        auto* grid = Find<QTableWidget>(screen_.get(), "JyuKyuGrid");
        ClickCell(grid, 3);
        ChooseUnit(Dialog(), "MonthlyRadio");
        QTest::mouseClick(Find<QPushButton>(Dialog(), "OkButton"), Qt::LeftButton);
        QTRY_VERIFY(screen_->findChild<TNEN2EF*>() == nullptr);

        grid->setCurrentCell(4, 0);
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        QTest::keyClick(screen_->focusWidget(), Qt::Key_F7);
        TNEN2EF* dialog = Dialog();
        QVERIFY(Find<QRadioButton>(dialog, "MonthlyRadio")->isChecked());
        QCOMPARE(Find<QLabel>(dialog, "UnitLabel")->text(), QString("単位：円/月"));
        // Row 4 is 66: 8,300 / 12 = 691.67 -> 692.
        QCOMPARE(dialog->windowTitle(), QString("受給額明細      平成30年（2018年）"));
        QCOMPARE(Line(dialog, 1, "PensionTotal"), QString("692"));
    }

    // From the income list: the series on display, every label enabled, no heading.
    void incomeRowOpensTheSeriesOnDisplay() {
        Open(EarlyFrom62());
        screen_->ShowPage(BenefitPage::Income);
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        ClickCell(grid, 0);
        TNEN2EF* dialog = Dialog();
        ChooseUnit(dialog, "AnnualRadio");
        QCOMPARE(Find<QGroupBox>(dialog, "Panel1")->title(), QString());
        for (const char* line : {"Stop", "KoyoBenefit", "Salary", "Bonus"}) {
            QVERIFY2(LabelEnabled(dialog, line), line);
        }
        QCOMPARE(Line(dialog, 1, "IncomeTotal"), grid->item(0, 6)->text());
        QCOMPARE(Find<QLineEdit>(dialog, "PensionTotal")->toolTip(), QString());
    }

private:
    void Open(const T_CASE_REC& rec) {
        screen_ = std::make_unique<TNEN2F>(rec, WorkingRates{}, kToday, TNEN2F::SaveCase{});
        screen_->show();
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    }

    void OpenReceiptPage() {
        Open(EarlyFrom62());
        QTest::keyClick(screen_->focusWidget(), Qt::Key_F6);
        QCOMPARE(screen_->page(), BenefitPage::Receipt);
        QVERIFY(screen_->results().earlyDeferred->simulated);
    }

    TNEN2EF* Dialog() {
        auto* dialog = screen_->findChild<TNEN2EF*>();
        if (dialog == nullptr || !dialog->isVisible()) {
            qFatal("the detail dialog is not open");
        }
        return dialog;
    }

    static void ClickCell(QTableWidget* grid, int row) {
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    static void ClickGraph(CumulativeGraph* graph, int age) {
        QTest::mouseClick(graph, Qt::LeftButton, {}, graph->ColumnRect(age).center());
    }

    static void ChooseUnit(TNEN2EF* dialog, const char* radio) {
        QTest::mouseClick(Find<QRadioButton>(dialog, radio), Qt::LeftButton);
    }

    std::unique_ptr<TNEN2F> screen_;
    test::ScriptedAnswers answers_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN2EFTest)
#include "TNEN2EFTest.moc"
