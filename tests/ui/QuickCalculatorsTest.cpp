/*
 * Drives the quick calculator forms through the keyboard, as a user would. Each test opens a form,
 * types into fields where Enter moves the focus on, and presses function keys. In these tests F3
 * calculates and F2 clears. Results are read back as the shown text, with separators. Messages a
 * form would show are recorded by ScriptedAnswers, installed before each test and cleared after,
 * so tests assert on the asked texts without any dialog. Today is fixed at 2011-10-01 once for the
 * whole run.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/Fields.h"
#include "ui/calc/TNEN42AF.h"
#include "ui/calc/TNEN42F.h"
#include "ui/calc/TNEN43F.h"
#include "ui/calc/TNEN48F.h"
#include "ui/calc/TNen30AF.h"
#include "ui/calc/TNen30F.h"
#include "ui/calc/TNen35F.h"
#include "ui/calc/TNen44F.h"

namespace vernoa {

namespace {

using test::Find;

// Returns the shown text, so numbers compare with their thousands separators.
QString Text(QWidget* form, const char* name) {
    return Find<QLineEdit>(form, name)->text();
}

// Returns an empty name when nothing has focus, so a focus check fails by comparison rather than
// on a null pointer.
QString FocusName(QWidget* form) {
    return form->focusWidget() != nullptr ? form->focusWidget()->objectName() : QString();
}

// Types into the control that has the focus, then presses the key (Enter moves on).
void Type(QWidget* form, const QString& text, Qt::Key then = Qt::Key_Return) {
    // Works on whatever has focus, so a sequence of Type calls relies on the form's Enter handling
    // to move to the next field.
    QWidget* focus = form->focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, then);
}

// Clears the field, types into it and leaves it with Enter.
void Enter(QWidget* form, const char* name, const QString& text) {
    // Selecting all and deleting empties the field first, so the text replaces the old value
    // instead of being appended to it.
    QLineEdit* field = Find<QLineEdit>(form, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    Type(form, text);
}

void Press(QWidget* form, Qt::Key key) {
    QWidget* focus = form->focusWidget();
    // Falls back to the form itself when nothing has focus, so the key is still sent.
    QTest::keyClick(focus != nullptr ? focus : form, key);
}

// Waits until the window is active so later key clicks reach it.
void Open(QWidget* form) {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

}  // namespace

class QuickCalculatorsTest : public QObject {
    Q_OBJECT

private:
    // Collects the message texts the forms ask, in order, in asked.
    test::ScriptedAnswers answers_;

private slots:
    // Runs once before all tests, so every form sees the same today and picker settings.
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        SetPickerSettings({3, false, {}});
    }
    void init() { answers_.Install(); }
    // Clears the scripted messages after each test so none carry into the next.
    void cleanup() { Messages::ClearScript(); }

    void taxFromTheCaseThroughTheKeys() {
        T_CASE_REC c;
        c.person.HAIGUSYA = true;
        // The case has HAIGUSYA set, so the prefilled form opens with the spouse box ticked.
        TNen44F form(PrefilledIncomeTax(c, {}, ProgramToday()), std::nullopt);
        Open(&form);
        QVERIFY(Find<QCheckBox>(&form, "spouseCheck")->isChecked());
        QVERIFY(!Find<QCheckBox>(&form, "disabledCheck")->isChecked());
        QVERIFY(Find<QRadioButton>(&form, "under65Radio")->isChecked());

        // With no income entered, F3 asks for it and puts the focus on the salary field.
        Press(&form, Qt::Key_F3);
        QCOMPARE(answers_.asked, QStringList{"所得を入力して下さい。"});
        QCOMPARE(FocusName(&form), QString("salaryField"));

        // pension 2,000,000 from 65: 800,000 − (380,000 + 380,000) = 40,000 × 5 %
        Enter(&form, "pensionField", "2000000");
        Find<QRadioButton>(&form, "from65Radio")->setFocus();
        QTest::keyClick(form.focusWidget(), Qt::Key_Space);
        Press(&form, Qt::Key_F3);
        QCOMPARE(Text(&form, "pensionIncomeResult"), QString("800,000"));
        QCOMPARE(Find<QLineEdit>(&form, "pensionIncomeResult")->toolTip(),
                 QString("2,000,000円×100％－1,200,000円"));
        QCOMPARE(Text(&form, "deductionsResult"), QString("760,000"));
        QCOMPARE(Text(&form, "taxableResult"), QString("40,000"));
        QCOMPARE(Text(&form, "taxResult"), QString("2,000"));
        QVERIFY(!Find<QPushButton>(&form, "calculateButton")->isEnabled());

        // a change releases the calculation; dependants ticked with nobody in the grid
        Find<QCheckBox>(&form, "dependantsCheck")->setFocus();
        QTest::keyClick(form.focusWidget(), Qt::Key_Space);
        QVERIFY(Find<QPushButton>(&form, "calculateButton")->isEnabled());
        Press(&form, Qt::Key_F3);
        QCOMPARE(answers_.asked.last(), QString("扶養者の人数を入力して下さい。"));
        QCOMPARE(FocusName(&form), QString("dependant00Field"));

        // F2 resets the pension to 0, unticks the spouse box taken from the case and empties the
        // results.
        Press(&form, Qt::Key_F2);
        QCOMPARE(Text(&form, "pensionField"), QString("0"));
        QVERIFY(!Find<QCheckBox>(&form, "spouseCheck")->isChecked());
        QCOMPARE(Text(&form, "taxResult"), QString());
    }

    // Born 1950-06-15, the enrollable months come out as 480 and cannot be edited.
    void basicPensionFromTheBirthDate() {
        TNen35F form({1950, 6, 15}, ProgramToday());
        Open(&form);
        QCOMPARE(Text(&form, "enrollableField"), QString("480"));
        QVERIFY(Find<QLineEdit>(&form, "enrollableField")->isReadOnly());

        Enter(&form, "period0Field", "480");
        QCOMPARE(Text(&form, "annualResult"), QString("788,900"));
        // The monthly amount is 788,900 / 12 = 65,741.67, shown as 65,742.
        QCOMPARE(Text(&form, "monthlyResult"), QString("65,742"));
        QCOMPARE(Text(&form, "untilResult"), QString("0"));
        QCOMPARE(Text(&form, "early60Annual"), QString("552,200"));
        QCOMPARE(Text(&form, "earlyMonthAnnual"), QString("552,200"));
        QCOMPARE(Find<QLabel>(&form, "earlyCaption")->text(), QString("60歳01ヵ月から繰上げ受給"));

        // one more month of any row exceeds the enrollable months: refused and put back
        Enter(&form, "period1Field", "10");
        QCOMPARE(answers_.asked, QStringList{"期間の合計が加入可能月数を超えます。"});
        QCOMPARE(Text(&form, "period1Field"), QString("0"));

        Enter(&form, "fukaField", "500");
        QCOMPARE(answers_.asked.last(), QString("納付済期間を超えます。"));
        QCOMPARE(Text(&form, "fukaField"), QString("0"));
        // 120 months paid with the additional premium add 24,000 to the annual amount, 200 a
        // month. The 500 months tried first exceed the 480 paid months and are put back to 0.
        Enter(&form, "fukaField", "120");
        QCOMPARE(Text(&form, "annualResult"), QString("812,900"));
        QCOMPARE(Text(&form, "earlyMonthAnnual"), QString("569,000"));

        // cleared: the months can be typed and the periods wait for them
        Press(&form, Qt::Key_F2);
        QVERIFY(!Find<QLineEdit>(&form, "enrollableField")->isReadOnly());
        QVERIFY(!Find<QWidget>(&form, "periodGroup")->isEnabled());
        Enter(&form, "enrollableField", "481");
        QCOMPARE(answers_.asked.last(), QString("加入可能月数が480ヶ月(40年)を超えています。"));
        Enter(&form, "enrollableField", "300");
        QVERIFY(Find<QWidget>(&form, "periodGroup")->isEnabled());
        QCOMPARE(FocusName(&form), QString("period0Field"));
        // 250 of the 300 months leaves 50 in untilResult, and the annual amount stays empty.
        Type(&form, "250");
        QCOMPARE(Text(&form, "untilResult"), QString("50"));
        QCOMPARE(Text(&form, "annualResult"), QString());
    }

    void inServiceFrom60() {
        TNen30F form{WorkingRates{}};
        Open(&form);
        Find<QLineEdit>(&form, "wageAt60Field")->setFocus();
        // Enter moves the focus on, so the second Type fills the field after wageAt60Field.
        Type(&form, "400000");
        Type(&form, "200000");
        // F5 with the pension still missing asks for every entry and shows no results.
        Press(&form, Qt::Key_F5);
        QCOMPARE(answers_.asked, QStringList{"すべて入力して下さい。"});
        QCOMPARE(Text(&form, "stopResult"), QString());

        Enter(&form, "pensionField", "1200000");
        Press(&form, Qt::Key_F3);
        QCOMPARE(Find<QLabel>(&form, "standardLabel")->text(), QString("標準報酬月額 200,000円"));
        QCOMPARE(Text(&form, "benefitResult"), QString("360,000"));
        QCOMPARE(Text(&form, "stopResult"), QString("120,000"));
        QCOMPARE(Text(&form, "concurrentStopResult"), QString("144,000"));
        // Paid is 1,200,000 − 120,000 − 144,000 = 936,000. The per-payment amount is a sixth of
        // it. Total stop is the two stops, 264,000, and total paid adds the 360,000 benefit,
        // 1,296,000.
        QCOMPARE(Text(&form, "paidResult"), QString("936,000"));
        QCOMPARE(Text(&form, "perPaymentResult"), QString("156,000"));
        QCOMPARE(Text(&form, "totalStopResult"), QString("264,000"));
        QCOMPARE(Text(&form, "totalPaidResult"), QString("1,296,000"));
        QCOMPARE(Find<QLabel>(&form, "adjustmentLabel")->text(), QString("併給調整をしています"));

        // This F5 leaves the concurrent stop empty, so the total stop is the 120,000 alone.
        Press(&form, Qt::Key_F5);
        QCOMPARE(Text(&form, "concurrentStopResult"), QString());
        QCOMPARE(Text(&form, "totalStopResult"), QString("120,000"));
        QCOMPARE(Find<QLabel>(&form, "adjustmentLabel")->text(), QString("併給調整をしていません"));

        // any change empties the results until the next calculation
        Find<QLineEdit>(&form, "bonusField")->setFocus();
        QTest::keyClick(form.focusWidget(), Qt::Key_1);
        QCOMPARE(Text(&form, "totalStopResult"), QString());
    }

    void inServiceFrom65() {
        TNen30AF form;
        Open(&form);
        Find<QLineEdit>(&form, "wageField")->setFocus();
        Type(&form, "300000");
        Type(&form, "2400000");
        Type(&form, "0");
        // After the third entry Enter moves to the calculate button, and Return on it calculates.
        QCOMPARE(FocusName(&form), QString("calculateButton"));
        Press(&form, Qt::Key_Return);
        QCOMPARE(Text(&form, "oldAgeResult"), QString("2,400,000"));
        QCOMPARE(Text(&form, "stopResult"), QString("180,000"));
        // Paid is the 2,400,000 less the 180,000 stopped; per payment is a sixth of that, 370,000.
        QCOMPARE(Text(&form, "paidResult"), QString("2,220,000"));
        QCOMPARE(Text(&form, "perPaymentResult"), QString("370,000"));
        QVERIFY(Find<QLineEdit>(&form, "stopResult")->toolTip().contains("470,000円を超えるので"));
    }

    void nationalWithdrawalRecomputesOnEnter() {
        TNEN42F form(TNEN42F::National);
        Open(&form);
        QCOMPARE(form.windowTitle(), QString("脱退一時金の計算【国民年金】"));
        auto* bands = Find<QListWidget>(&form, "bandList");
        Find<QLineEdit>(&form, "paidMonthsField")->setFocus();
        struct Step {
            const char* months;
            const char* amount;
            int band;
        };
        // Each step checks the amount and the selected band row (band − 1). Five months give
        // nothing and no selection; 6 and 11 share a band; the amounts are 45,300 times the band
        // number.
        for (const Step& s : {Step{"5", "0", 0}, Step{"6", "45,300", 1}, Step{"11", "45,300", 1},
                              Step{"12", "90,600", 2}, Step{"40", "271,800", 6}}) {
            // Type does not clear, so the field is emptied before each count. Enter then
            // recomputes and keeps the focus here.
            Find<QLineEdit>(&form, "paidMonthsField")->clear();
            Type(&form, s.months);
            QCOMPARE(FocusName(&form), QString("paidMonthsField"));
            QCOMPARE(Text(&form, "amountResult"), QString(s.amount));
            QCOMPARE(bands->selectedItems().size(), s.band == 0 ? 0 : 1);
            if (s.band > 0) {
                QVERIFY(bands->item(s.band - 1)->isSelected());
            }
        }
    }

    void employeesWithdrawalBefore2005() {
        TNEN42F form(TNEN42F::Kosei);
        Open(&form);
        Find<QLineEdit>(&form, "monthsField")->setFocus();
        Type(&form, "36");
        Type(&form, "300000");
        QCOMPARE(Text(&form, "amountResult"), QString("720,000"));
        // 36 months at 300,000 give 300,000 × 2.4 = 720,000. Five months give no payment.
        QCOMPARE(Text(&form, "formulaResult"), QString(" 300,000円×2.4（率）"));
        Enter(&form, "monthsField", "5");
        QCOMPARE(Text(&form, "formulaResult"), QString(" 支給なし"));
    }

    void employeesWithdrawalFrom2005ReadsTheRateAsTyped() {
        TNEN42AF form;
        Open(&form);
        Find<QLineEdit>(&form, "monthsField")->setFocus();
        Type(&form, "6");
        Type(&form, "100000");
        Type(&form, "17.35");
        QCOMPARE(Text(&form, "amountResult"), QString("52,000"));
        // 100,000 × 17.35% × 0.5 × 6 is 52,050, shown as 52,000, with the rate in the formula
        // exactly as typed.
        QCOMPARE(Text(&form, "formulaResult"), QString(" 100,000円×保険料率(%)17.35×0.5×6"));
        QVERIFY(Find<QListWidget>(&form, "bandList")->item(0)->isSelected());
    }

    void withdrawalAllowance() {
        TNEN48F form;
        Open(&form);
        Find<QLineEdit>(&form, "monthsField")->setFocus();
        Type(&form, "59");
        Type(&form, "100000");
        QCOMPARE(Text(&form, "formulaResult"), QString(" 支給なし"));
        // 59 months give no payment; 60 months give 100,000 × 1.1 = 110,000.
        Enter(&form, "monthsField", "60");
        QCOMPARE(Text(&form, "amountResult"), QString("110,000"));
        QCOMPARE(Text(&form, "formulaResult"), QString(" 100,000円×1.1（率）"));
    }

    void backPayment() {
        // The form is built with 2011-06 as its month.
        TNEN43F form(MonthNumber(2011, 6));
        Open(&form);
        auto month = [&](const char* name) { return Find<YearMonthField>(&form, name); };
        month("from1Field")->setMonthNumber(MonthNumber(2000, 4));
        month("to1Field")->setMonthNumber(MonthNumber(2002, 3));
        // The 24 months from 2000-04 to 2002-03 are spread over the breakdown rows; the checked
        // rows hold 14 and 10 months.
        Press(&form, Qt::Key_F3);
        auto* grid = Find<QTableWidget>(&form, "breakdownGrid");
        QCOMPARE(grid->item(0, 4)->text(), QString("14"));
        QCOMPARE(grid->item(2, 0)->text(), QString("13"));
        QCOMPARE(grid->item(2, 4)->text(), QString("10"));
        QCOMPARE(grid->item(2, 5)->text(), QString("151,800"));
        QCOMPARE(Text(&form, "totalResult"), QString("151,800"));

        // an end before its start is cleared at once
        month("from2Field")->setMonthNumber(MonthNumber(2006, 3));
        month("to2Field")->setMonthNumber(MonthNumber(2005, 4));
        QCOMPARE(answers_.asked, QStringList{"期間が不正です。"});
        QVERIFY(month("to2Field")->date().empty());

        // overlapping periods: the later one's start takes the cursor
        month("to2Field")->setMonthNumber(MonthNumber(2006, 6));
        month("from3Field")->setMonthNumber(MonthNumber(2001, 4));
        month("to3Field")->setMonthNumber(MonthNumber(2001, 5));
        Press(&form, Qt::Key_F3);
        QCOMPARE(answers_.asked.last(), QString("期間が重複しています。"));
        QCOMPARE(FocusName(&form), QString("from3Field"));
        QCOMPARE(Text(&form, "totalResult"), QString());

        // F2 empties the periods and returns the focus to the first start field.
        Press(&form, Qt::Key_F2);
        QVERIFY(month("from1Field")->date().empty());
        QCOMPARE(FocusName(&form), QString("from1Field"));
    }
};

}  // namespace vernoa

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(vernoa::QuickCalculatorsTest)
#include "QuickCalculatorsTest.moc"
