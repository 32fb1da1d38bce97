/*
 * Checks that the statement data built for printing agrees with what the benefit screen TNEN2F
 * shows. It also checks that printing is reached through keys, menu actions and the selection
 * window TNen9F. Cases are loaded from example JSON files, and Open builds the screen with default
 * rates and today fixed, then waits until it is active. BuildStatementData takes the screen's
 * edited case and results. Its amounts, formulas, panel states and texts are compared with the
 * line edits, tool tips, panels and a grid cell. Modal previews are answered through OnNextModal
 * by clicking their back button, and each one is counted.
 */
#include "ui/benefit/BenefitReportData.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/ProgramState.h"
#include "core/Rounding.h"
#include "print/BenefitStatement.h"
#include "print/CheckSheet.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/benefit/TNen9F.h"

namespace vernoa {

using test::OnNextModal;

namespace {

// Passed to SetProgramToday, to every screen and to every BuildStatementData call, so the
// statement's date text follows from it.
const Date kToday{2011, 10, 1};

T_CASE_REC Example(const QString& name) {
    T_CASE_REC rec = test::LoadExample(name.toStdString() + ".json").record;
    // Every example is marked as loaded before it reaches the screen or the statement builder.
    rec.MarkLoaded();
    return rec;
}

using test::Find;

QGroupBox* Panel(QWidget* screen, const char* name) {
    return Find<QGroupBox>(screen, name);
}

// Fields are looked up inside their panel, because names such as kyosai1 recur in several panels.
QString Field(QWidget* screen, const char* panel, const char* field) {
    return Find<QLineEdit>(Panel(screen, panel), field)->text();
}

// A field's tool tip carries its formula text.
QString Hint(QWidget* screen, const char* panel, const char* field) {
    return Find<QLineEdit>(Panel(screen, panel), field)->toolTip();
}

// Amounts are compared as the screen shows them, through FormatAmount, not as raw doubles.
QString Yen(double amount) {
    return QString::fromStdString(FormatAmount(amount));
}

// Carriage returns are removed from a formula before it is compared with a tool tip.
QString Shown(const QString& formula) {
    return QString(formula).remove('\r');
}

void Key(QWidget* window, Qt::Key key) {
    // Keys go to the window's focus widget, or to the window itself when nothing inside has focus.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key);
}

// Closes the next preview with "戻る(F1)", counting it.
void BackFromPreview(int& previews, QWidget* notThis = nullptr) {
    // previews is captured by reference, so the caller sees the count once the modal closes. The
    // count rises only for a window named TNEPRVF, but the back button is clicked on any window.
    OnNextModal(
        [&previews](QWidget* preview) {
            previews += preview->objectName() == "TNEPRVF";
            QTest::mouseClick(Find<QToolButton>(preview, "BackBtn"), Qt::LeftButton);
        },
        notThis);
}

}  // namespace

class BenefitReportDataTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The configuration folder is pointed into the temporary folder, so settings written
        // during the tests stay there.
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
        SetProgramToday(kToday);
    }
    void cleanup() { screen_.reset(); }

    // The snapshot holds the figures, formula texts and panel states the screen shows.
    void snapshotEqualsTheScreen_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("salaried family") << "salaried-family";
        QTest::newRow("civil servant") << "civil-servant";
    }
    void snapshotEqualsTheScreen() {
        QFETCH(QString, example);
        Open(Example(example));
        QWidget* s = screen_.get();
        const StatementData d =
            BuildStatementData(screen_->edited(), screen_->results(), kToday, {true, "相談室"});
        struct Expect {
            const char* panel;
            const char* field;
            // Refers to an amount inside d, which outlives the array.
            const ReportAmount& amount;
        };
        const Expect expected[] = {
            {"PartialPanel", "kosei0", d.koseiPartial},
            {"PartialPanel", "kyosai0", d.kyosaiPartial},
            {"PartialPanel", "kyosai1", d.shokuikiPartial},
            {"SpecialPanel", "kosei1", d.koseiHirei},
            {"SpecialPanel", "kyosai1", d.kyosaiHirei},
            {"From65Panel", "kosei0", d.basic},
            {"From65Panel", "kosei1", d.koseiOldAge},
            {"From65Panel", "kyosai1", d.kyosaiOldAge},
            {"From65Panel", "kosei2", d.koseiKeika},
            {"From65Panel", "kyosai2", d.kyosaiKeika},
            {"From65Panel", "kosei3", d.koseiKakyu65},
            {"From65Panel", "kyosai4", d.shokuiki65},
        };
        // Each amount must match both the field's text and its tool tip in both examples.
        for (const Expect& e : expected) {
            QCOMPARE(Yen(e.amount.amount), Field(s, e.panel, e.field));
            QCOMPARE(Shown(e.amount.formula), Hint(s, e.panel, e.field));
        }
        QCOMPARE(d.partialActive, Panel(s, "PartialPanel")->isEnabled());
        QCOMPARE(d.specialActive, Panel(s, "SpecialPanel")->isEnabled());
        // The period label shows the mutual-aid period when there is one, otherwise the employees'
        // period.
        if (d.partialActive) {
            const QString period = Find<QLabel>(Panel(s, "PartialPanel"), "period")->text();
            QCOMPARE(d.kyosaiPartialPeriod.isEmpty() ? d.koseiPartialPeriod : d.kyosaiPartialPeriod,
                     period);
        }
        // Row 3, column 1 of the employees' grid holds the pre-reform average.
        const QString average = Find<QTableWidget>(s, "KoseiGrid")->item(3, 1)->text();
        QCOMPARE(Yen(d.koseiAveragePre), average);
        QVERIFY(d.person.name.endsWith(" 様"));
        QCOMPARE(d.officeName, QString("相談室"));
        QCOMPARE(d.dateText, QString("平成23年 10月 1日"));
    }

    // The salaried-family example: a married man with a student period and employees' pension
    // insurance to 2012-03, deferring to 66.
    void salariedFamilyFigures() {
        Open(Example("salaried-family"));
        const StatementData d =
            BuildStatementData(screen_->edited(), screen_->results(), kToday, {false, {}});
        QCOMPARE(d.person.name, QString("佐藤 一郎"));
        QCOMPARE(d.person.sex, QString("男性"));
        QVERIFY(d.person.spouse);
        // 788,900 x 444 / 480 = 729,732.5 -> 729,700.
        QCOMPARE(d.basic.amount, 729700.0);
        // In this example only the employees' partial period is set; the mutual-aid period is
        // empty.
        QCOMPARE(d.koseiPartialPeriod, QString("60歳から64歳まで"));
        QCOMPARE(d.kyosaiPartialPeriod, QString());
        QCOMPARE(d.enrollment.size(), size_t{2});
        QCOMPARE(d.enrollment[0].kind, QString("学生"));
        QCOMPARE(d.enrollment[0].acquired, QString("昭和47年04月"));
        QCOMPARE(d.enrollment[1].kind, QString("厚生年金(一般)被保険者"));
        QCOMPARE(d.enrollment[1].payment, QString("脱退せず"));
    }

    // The deferral age is the start age of a deferred receipt; early and scheduled receipt print
    // from 65.
    void deferralAgeFollowsTheReceiptChoice_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("age");
        QTest::newRow("deferred to 66") << "salaried-family" << 66;
        QTest::newRow("early from 62") << "self-employed" << 65;
        QTest::newRow("scheduled") << "civil-servant" << 65;
    }
    void deferralAgeFollowsTheReceiptChoice() {
        QFETCH(QString, example);
        QFETCH(int, age);
        const T_CASE_REC rec = Example(example);
        // The results are computed straight from the record with default rates, without opening a
        // screen.
        const CaseResults results = ComputeCase(rec, WorkingRates{}, kToday);
        QCOMPARE(BuildStatementData(rec, results, kToday, {}).deferralAge, age);
    }

    // F1 closes, F3 prints the chosen document and leaves the window open; Enter does nothing.
    // The statement is chosen at first, the request letters cannot be.
    void printSelectionWindow() {
        QList<int> printed;
        // Each print request arrives as a tag; the tags 3 and 4 match RadioButton3 and
        // RadioButton4.
        TNen9F window([&](int tag) { printed << tag; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), QString("印刷"));
        QCOMPARE(Find<QGroupBox>(&window, "GroupBox1")->title(), QString("帳票選択"));
        QVERIFY(Find<QRadioButton>(&window, "RadioButton3")->isChecked());
        QVERIFY(!Find<QRadioButton>(&window, "RadioButton1")->isEnabled());
        QVERIFY(!Find<QRadioButton>(&window, "RadioButton2")->isEnabled());
        // Return with the default choice prints nothing.
        Key(&window, Qt::Key_Return);
        QVERIFY(printed.isEmpty());
        Key(&window, Qt::Key_F3);
        QTest::mouseClick(Find<QRadioButton>(&window, "RadioButton4"), Qt::LeftButton);
        Find<QPushButton>(&window, "PrintBtn")->setFocus();
        // Enter on the focused print button prints nothing either, so only the two F3 presses add
        // tags.
        Key(&window, Qt::Key_Enter);
        Key(&window, Qt::Key_F3);
        QCOMPARE(printed, (QList<int>{3, 4}));
        QVERIFY(window.isVisible());
        Key(&window, Qt::Key_F1);
        QVERIFY(!window.isVisible());
        // F1 hides the window and leaves it rejected.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // The amounts page prints the statement (F9, its menu item) and the check sheet (F10, its
    // menu item, enabled on every page), and opens the print selection.
    void benefitScreenPrintsThroughThePreview() {
        Open(Example("salaried-family"));
        int previews = 0;
        // The answer is set up before the key, because the modal preview runs inside that key
        // press.
        BackFromPreview(previews);
        Key(screen_.get(), Qt::Key_F9);
        QCOMPARE(previews, 1);
        QCOMPARE(Find<QPushButton>(screen_.get(), "PrintStatementButton")->toolTip(),
                 QString("年金受給見込額明細の印刷"));
        BackFromPreview(previews);
        Key(screen_.get(), Qt::Key_F10);
        QCOMPARE(previews, 2);
        // Both menu items open a preview as well, so one answer is set up before each trigger.
        for (const char* item : {"StatementItem", "CheckSheetItem"}) {
            QAction* action = screen_->action(item);
            QVERIFY(action->isEnabled());
            BackFromPreview(previews);
            action->trigger();
        }
        QCOMPARE(previews, 4);
        // BenefitTableItem stays disabled on this page.
        QVERIFY(!screen_->action("BenefitTableItem")->isEnabled());

        // The selection window is modal itself. Inside it, a preview answer is set up with the
        // selection passed as notThis, F3 prints the default choice into one more preview, and F1
        // closes the selection.
        OnNextModal([&previews](QWidget* selection) {
            QCOMPARE(selection->objectName(), QString("TNen9F"));
            BackFromPreview(previews, selection);
            Key(selection, Qt::Key_F3);
            Key(selection, Qt::Key_F1);
        });
        screen_->action("PrintSelectItem")->trigger();
        // The selection produced exactly one preview, bringing the count to 5.
        QCOMPARE(previews, 5);
    }

private:
    void Open(const T_CASE_REC& rec) {
        // Each call replaces the previous screen. Open waits for activation so the key presses
        // that follow reach it.
        screen_ = std::make_unique<TNEN2F>(rec, WorkingRates{}, kToday, TNEN2F::SaveCase{});
        screen_->show();
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    }

    QTemporaryDir dir_;
    std::unique_ptr<TNEN2F> screen_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::BenefitReportDataTest)
#include "BenefitReportDataTest.moc"
