/*
 * Drives the TNEN45F increase simulation the way an adviser would, on an IncreaseBase computed
 * from a fixed exempted client at a fixed date. Each test opens the form, types into its fields
 * and presses Enter. It then checks the figures, tool tips, focus and messages shown, and whether
 * the graph tab and labels are visible. Messages go through ScriptedAnswers, which is installed
 * before each test and cleared after it, so each question the form asks is recorded in
 * answers_.asked. The last test opens the form as a modal from TNEN2F and drives it from an
 * OnNextModal callback.
 */
#include "ui/benefit/TNEN45F.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "engine/CaseCalculation.h"
#include "tests/support/ExemptedClient.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/benefit/TNEN45FGraph.h"

namespace vernoa {

namespace {

// A fixed date keeps the client's age and the months left before 65 the same on every run.
const Date kToday{2011, 10, 1};

// 400 of 480 months counted, 55 months left before 65.
T_CASE_REC Client() {
    T_CASE_REC rec = test::ExemptedClient();
    rec.person.NAME = "増田 一郎";
    rec.MarkLoaded();
    return rec;
}

IncreaseBase BaseOf(const T_CASE_REC& rec) {
    // Runs the full case calculation with default rates at kToday and derives the increase figures
    // from its benefits.
    return IncreaseBaseOf(rec, ComputeCase(rec, WorkingRates{}, kToday).benefits, kToday);
}

using test::Find;

QString Text(QWidget* form, const char* name) {
    return Find<QLineEdit>(form, name)->text();
}

QString Hint(QWidget* form, const char* name) {
    return Find<QLineEdit>(form, name)->toolTip();
}

QString FocusName(QWidget* form) {
    // Returns an empty name when nothing has focus, so the comparison fails instead of
    // dereferencing null.
    return form->focusWidget() != nullptr ? form->focusWidget()->objectName() : QString();
}

// Types over the field's text and leaves it with Enter, as the adviser does.
void Type(QWidget* form, const char* name, const QString& text) {
    QLineEdit* field = Find<QLineEdit>(form, name);
    field->setFocus();
    // Selecting and deleting first makes the typed text replace the old value rather than add to
    // it. Enter then runs the field's check.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

bool GraphTabShown(QWidget* form) {
    // Index 1 is the graph tab: it is hidden at opening, shown once months are entered, and hidden
    // again by F2.
    return Find<QTabWidget>(form, "ResultTabs")->isTabVisible(1);
}

}  // namespace

class TNEN45FTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with a fresh script, and cleanup drops it so no answers leak into the next
    // test.
    void init() { answers_.Install(); }
    void cleanup() { Messages::ClearScript(); }

    void opensWithTheClientsFigures() {
        TNEN45F form(BaseOf(Client()));
        Open(&form);
        QCOMPARE(form.windowTitle(), QString("基礎年金の増額シミュレーション"));
        QCOMPARE(Text(&form, "FullMonNEdit"), QString("480"));
        // 804,200 × 0.981 = 788,920.2, shown as 788,900.
        QCOMPARE(Text(&form, "FullPriceNEdit"), QString("788,900"));
        QCOMPARE(Hint(&form, "FullPriceNEdit"), QString("804,200円×0.981 (付加年金を含まない)"));
        QCOMPARE(Text(&form, "NowMonNEdit"), QString("400"));
        // 788,900 × 400 / 480 = 657,416.67, shown as 657,400. NeedMonNEdit is 480 − 400 = 80.
        QCOMPARE(Text(&form, "NowPriceNEdit"), QString("657,400"));
        QCOMPARE(Hint(&form, "NowPriceNEdit"),
                 QString("788,900円×400月÷480月 (付加年金を含まない)"));
        QCOMPARE(Text(&form, "NeedMonNEdit"), QString("80"));
        // 657,400 plus 200 × 120 = 24,000 of additional pension gives 681,400.
        QCOMPARE(Text(&form, "NowKisoNEdit"), QString("681,400"));
        QCOMPARE(Hint(&form, "NowKisoNEdit"),
                 QString("788,900円×400月÷480月\n＋200円×120月(付加年金 24,000円含)"));
        QCOMPARE(Text(&form, "NowFukaNEdit"), QString("24,000"));
        QCOMPARE(Hint(&form, "NowFukaNEdit"), QString("200円×120月(付加年金 24,000円含)"));
        QCOMPARE(Find<QLabel>(&form, "NokoriLabel")->text(),
                 QString("60歳 5ヶ月～ 65歳までの 55ヶ月です。"));
        QVERIFY(Find<QLabel>(&form, "FullCanLabel")->isVisible());
        // The enrollment field starts at the 55 months left and the additional field at 0, with
        // focus in the enrollment field.
        QCOMPARE(Text(&form, "KanyuNEdit"), QString("55"));
        QCOMPARE(Hint(&form, "KanyuNEdit"), QString("55ヶ月以内で入力し、Enterｷｰを押して下さい"));
        QCOMPARE(Text(&form, "FukaNEdit"), QString("0"));
        QCOMPARE(Hint(&form, "FukaNEdit"), QString("入力後、Enterｷｰを押して下さい"));
        QCOMPARE(Text(&form, "ResultEdit1"), QString());
        QCOMPARE(Text(&form, "NenPriceNEdit"), QString());
        QVERIFY(!Find<QLabel>(&form, "MangakuLabel")->isVisible());
        QCOMPARE(Find<QLabel>(&form, "ResultLabel")->text(), QString());
        QVERIFY(!GraphTabShown(&form));
        QCOMPARE(FocusName(&form), QString("KanyuNEdit"));
    }

    void monthsTypedAndChecked() {
        TNEN45F form(BaseOf(Client()));
        Open(&form);

        // 56 exceeds the 55 months left: the message is shown, the field holds 55 again, focus
        // stays and no result is drawn.
        Type(&form, "KanyuNEdit", "56");
        QCOMPARE(answers_.asked, QStringList{"加入可能月数（ 55ヶ月）を超えています。"});
        QCOMPARE(Text(&form, "KanyuNEdit"), QString("55"));
        QCOMPARE(FocusName(&form), QString("KanyuNEdit"));
        QCOMPARE(Text(&form, "ResultEdit1"), QString());

        // 55 × 15,100 = 830,500; 788,900 × 455 / 480 = 747,811.46 → 747,800, + 120 × 200;
        // 771,800 − 681,400 = 90,400; 830,500 / 90,400 = 9.19 → 74
        Type(&form, "KanyuNEdit", "55");
        // A valid value moves focus on to the additional-months field and fills in every result.
        QCOMPARE(FocusName(&form), QString("FukaNEdit"));
        QCOMPARE(Text(&form, "ResultEdit1"), QString("15,100円×55月 = 830,500円"));
        QCOMPARE(Hint(&form, "ResultEdit1"), QString("保険料は、15,100円として概算"));
        QCOMPARE(Text(&form, "ResultEdit2"), QString());
        QCOMPARE(Text(&form, "NofuPriceNEdit"), QString("830,500"));
        QCOMPARE(Text(&form, "ResultEdit3"), QString("788,900円×455月÷480月 = 747,800円"));
        QCOMPARE(Text(&form, "ResultEdit4"), QString("200円×120月 = 24,000円"));
        QCOMPARE(Text(&form, "NenPriceNEdit"), QString("771,800"));
        QCOMPARE(Text(&form, "UpPriceNEdit"), QString("90,400"));
        QCOMPARE(Find<QLabel>(&form, "ResultLabel")->text(),
                 QString("任意加入すると、74 歳で追いつく"));
        QVERIFY(GraphTabShown(&form));

        // 56 additional months exceed the 55 enrolled, so the field goes back to 0 and keeps
        // focus.
        Type(&form, "FukaNEdit", "56");
        QCOMPARE(answers_.asked.last(), QString("任意加入する月数を超えます。"));
        QCOMPARE(Text(&form, "FukaNEdit"), QString("0"));
        QCOMPARE(FocusName(&form), QString("FukaNEdit"));

        // + 55 × 400 = 852,500 paid; + 55 × 200 more: 782,800, 101,400 more; 8.41 → 73
        Type(&form, "FukaNEdit", "55");
        QCOMPARE(Text(&form, "ResultEdit2"), QString("400円×55月 = 22,000円"));
        QCOMPARE(Text(&form, "NofuPriceNEdit"), QString("852,500"));
        QCOMPARE(Hint(&form, "NofuPriceNEdit"),
                 QString("[内訳]\n保険料　　     830,500円\n付加保険料      22,000円"));
        // 175 months is the 120 already paid plus the 55 entered, and 200 × 175 = 35,000.
        QCOMPARE(Text(&form, "ResultEdit4"), QString("200円×175月 = 35,000円"));
        QCOMPARE(Text(&form, "NenPriceNEdit"), QString("782,800"));
        QCOMPARE(Text(&form, "UpPriceNEdit"), QString("101,400"));
        QCOMPARE(Hint(&form, "UpPriceNEdit"),
                 QString("[内訳]\n基礎年金      90,400円\n付加年金      11,000円"));
        QCOMPARE(Find<QLabel>(&form, "ResultLabel")->text(),
                 QString("任意加入すると、73 歳で追いつく"));
        const auto& graph = Find<CatchUpGraph>(&form, "CatchUpGraph")->shown();
        QVERIFY(graph.has_value());
        QCOMPARE(graph->MarkerText, std::string("73"));

        // fewer months of enrollment take the additional months down with them
        Type(&form, "KanyuNEdit", "10");
        // 10 enrollment months pull the 55 additional months down to 10, so 400 × 10 = 4,000.
        QCOMPARE(Text(&form, "FukaNEdit"), QString("10"));
        QCOMPARE(Text(&form, "ResultEdit2"), QString("400円×10月 = 4,000円"));
        QVERIFY(!Find<QLabel>(&form, "MangakuLabel")->isVisible());

        // F2 clears every entry and result, hides the graph and returns focus to the enrollment
        // field.
        QTest::keyClick(form.focusWidget(), Qt::Key_F2);
        QCOMPARE(Text(&form, "KanyuNEdit"), QString("0"));
        QCOMPARE(Text(&form, "FukaNEdit"), QString("0"));
        QCOMPARE(Text(&form, "ResultEdit1"), QString());
        QCOMPARE(Hint(&form, "NofuPriceNEdit"), QString());
        QCOMPARE(Find<QLabel>(&form, "ResultLabel")->text(), QString());
        QVERIFY(!GraphTabShown(&form));
        QVERIFY(!Find<CatchUpGraph>(&form, "CatchUpGraph")->shown().has_value());
        QCOMPARE(FocusName(&form), QString("KanyuNEdit"));

        // With no enrollment months, the additional months are refused and focus is sent back to
        // the enrollment field.
        Type(&form, "FukaNEdit", "5");
        QCOMPARE(answers_.asked.last(), QString("先に任意加入する月数を入力して下さい。"));
        QCOMPARE(Text(&form, "FukaNEdit"), QString("0"));
        QCOMPARE(FocusName(&form), QString("KanyuNEdit"));

        QTest::keyClick(form.focusWidget(), Qt::Key_F1);
        QVERIFY(!form.isVisible());
    }

    void fullAmountReached() {
        // 470.5 counted months: 788,900 × 470.5 / 480 → 773,300; ten months reach the full amount
        IncreaseBase base = BaseOf(Client());
        // 470.5 + 10 reaches the 480 full months, so entering 10 computes with all 480 months and
        // shows the full-amount label.
        base.CurrentMonths = 470.5;
        base.ShortMonths = 10;
        base.BasicPension = 773300;
        base.FukaAmount = 0;
        base.FukaMonths = 0;
        TNEN45F form(base);
        Open(&form);
        QVERIFY(!Find<QLabel>(&form, "FullCanLabel")->isVisible());
        QCOMPARE(Text(&form, "KanyuNEdit"), QString("10"));
        Type(&form, "KanyuNEdit", "10");
        QCOMPARE(Text(&form, "ResultEdit3"), QString("788,900円×480月÷480月 = 788,900円"));
        QVERIFY(Find<QLabel>(&form, "MangakuLabel")->isVisible());
        // 788,900 − 773,300 = 15,600, with no additional pension since FukaAmount and FukaMonths
        // are 0.
        QCOMPARE(Text(&form, "UpPriceNEdit"), QString("15,600"));
    }

    // The amounts page's button opens the simulation; the screen is filled again after it.
    void openedFromTheBenefitScreen() {
        TNEN2F screen(Client(), WorkingRates{}, kToday, {});
        Open(&screen);
        QVERIFY(Find<QWidget>(&screen, "IncreasePanel")->isVisible());
        auto* button = Find<QPushButton>(&screen, "IncreaseButton");
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QString("基礎年金の増額ｼﾐｭﾚｰｼｮﾝ"));
        QString remaining;
        // Runs when the simulation opens as a modal. It records the months-left label, enters 30
        // months and presses F1, which closes the modal so that button->click() returns.
        test::OnNextModal(
            [&remaining](QWidget* modal) {
                remaining = Find<QLabel>(modal, "NokoriLabel")->text();
                Type(modal, "KanyuNEdit", "30");
                QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
            },
            &screen);
        button->click();
        QCOMPARE(remaining, QString("60歳 5ヶ月～ 65歳までの 55ヶ月です。"));
        QVERIFY(screen.isVisible());
    }

private:
    static void Open(QWidget* form) {
        form->show();
        form->activateWindow();
        // Key clicks and focusWidget() depend on the form being the active window, so each test
        // waits for activation before typing.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    test::ScriptedAnswers answers_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN45FTest)
#include "TNEN45FTest.moc"
