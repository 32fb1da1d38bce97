/*
 * Drives the period-entry dialog from the keyboard with QTest key clicks, as a user would. Modal
 * windows are handled by hooks set through OnNextModal before the call or key that opens them,
 * because that call returns only once the window closes. Message boxes are answered by a script
 * that pops answers_ (Ok when the queue is empty), and their texts are read back from
 * Messages::Log. Most tests run the dialog through TNEN1DF::Enter and check the returned case.
 * Others build and show it themselves, to inspect focus and state while it stays open. Today is
 * fixed at 2011-10-01.
 */
#include "ui/entry/TNEN1DF.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <deque>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "ui/Fields.h"
#include "ui/entry/TNEN1DFTexts.h"

namespace vernoa {

using test::CaseBuilder;
using test::OnNextModal;
namespace texts = tnen1df;

namespace {

// Born 1950-04-02 (age-reckoning month 604, age 60 in 1324), employees' pension from 1973-04
// (880) to 1980-03 (963).
T_CASE_REC Client() {
    // The only period is 880-963, so the gaps around it are 844-879 and 964-1323, and an added
    // period splits one of them.
    return CaseBuilder().Born("1950-04-02").Period("1973-04", "1980-03", "4").Build();
}

using test::Find;

QLineEdit* Edit(QWidget* dialog, const char* name) {
    return Find<QLineEdit>(dialog, name);
}

QComboBox* List(QWidget* dialog, const char* name) {
    return Find<QComboBox>(dialog, name);
}

// The control of the dialog that has the focus, or would have it were the dialog active.
QString FocusName(QWidget* dialog) {
    return dialog->focusWidget() != nullptr ? dialog->focusWidget()->objectName() : QString();
}

void Key(QWidget* dialog, Qt::Key key) {
    QWidget* focus = dialog->focusWidget();
    // When nothing inside holds focus, the key goes to the dialog itself, so F1 and F8 still reach
    // it.
    QTest::keyClick(focus != nullptr ? focus : dialog, key);
}

// Opens the picker of a month edit with a digit key and types the date in Western digits.
void Pick(QWidget* dialog, const char* field, const QString& digits) {
    QLineEdit* edit = Edit(dialog, field);
    edit->setFocus();
    // The hook must be set before the key click: the digit key opens the picker modally, and
    // keyClick returns only after the picker has closed.
    OnNextModal(
        [digits](QWidget* picker) {
            auto* line = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(line, digits);
            QTest::keyClick(line, Qt::Key_Return);
        },
        dialog);
    QTest::keyClick(edit, Qt::Key_1);
}

void TypeAge(QWidget* dialog, const char* field, const QString& age) {
    QLineEdit* edit = Edit(dialog, field);
    edit->setFocus();
    // The Enter key after the digits makes the dialog take the age and fill in the matching month,
    // which the tests then read from the month edit.
    QTest::keyClicks(edit, age);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Opens a list with the space bar, walks to the position and takes it (with Enter, or the space
// bar that also closes the list).
void Choose(QWidget* dialog, const char* name, int position, Qt::Key take = Qt::Key_Return) {
    QComboBox* list = List(dialog, name);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QAbstractItemView* view = list->view();
    // The popup opens and closes asynchronously, so QTRY_VERIFY polls until it has.
    QTRY_VERIFY(view->isVisible());
    // The step limit of count + 1 ends the walk if the position cannot be reached. An empty
    // selection (row -1) walks downward.
    for (int step = 0; step <= list->count() && view->currentIndex().row() != position; ++step) {
        QTest::keyClick(view, view->currentIndex().row() < position ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(view, take);
    QTRY_VERIFY(!view->isVisible());
}

// Runs the dialog through its entry point; the steps drive it while it is open.
std::optional<TNEN1DF::Result> RunDialog(const T_CASE_REC& rec, std::optional<int> modifyKey,
                                         std::function<void(QWidget*)> steps) {
    // If the steps neither registered nor closed the dialog, F1 shuts it so that Enter can return,
    // with no result, as periodChangeCancelled shows.
    OnNextModal([steps](QWidget* dialog) {
        steps(dialog);
        if (dialog->isVisible()) {
            Key(dialog, Qt::Key_F1);
        }
    });
    // Enter blocks while the dialog is open and returns a result only after a successful
    // registration.
    return TNEN1DF::Enter(nullptr, rec, modifyKey);
}

}  // namespace

class TNEN1DFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // 2011-10 is month 1342, the same "today" the rule tests pass to RegisterPeriod.
        SetProgramToday({2011, 10, 1});
        SetPickerSettings({3, false, {}});
    }

    void init() {
        answers_.clear();
        // Each message box takes the front answer, so answers_ must list them in the order the
        // dialog asks.
        Messages::SetScript([this](const Messages::Record&) {
            if (answers_.empty()) {
                return Messages::Answer::Ok;
            }
            const Messages::Answer a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }

    // Removing the script keeps a test's answers from reaching the next test.
    void cleanup() { Messages::ClearScript(); }

    // Month 1024 to month 1071 splits the gap 964-1323 into 964-1023 and 1072-1323. The class list
    // starts on its first class, so list position 0 registers as scheme "1" with class "1".
    void periodAddedByDates() {
        const T_CASE_REC rec = Client();
        const auto result = RunDialog(rec, std::nullopt, [](QWidget* d) {
            // The mode label shows only when a stored period is being changed, as periodChanged
            // checks.
            QVERIFY(!Find<QLabel>(d, "ModeLabel")->isVisible());
            QCOMPARE(d->windowTitle(), QString("保険加入歴入力"));
            Pick(d, "FromEdit", "19850401");  // 1985-04: month 1024, age 35
            QCOMPARE(Edit(d, "FromEdit")->text(), QString("昭和60年04月"));
            QCOMPARE(Edit(d, "AgeFrEdit")->text(), QString("35"));
            Pick(d, "ToEdit", "19890401");  // lost 1989-04-01: last month 1989-03 (1071), age 38
            QCOMPARE(Edit(d, "ToEdit")->text(), QString("平成01年03月"));
            QCOMPARE(Edit(d, "AgeToEdit")->text(), QString("38"));
            Choose(d, "schemeList", 0);
            QComboBox* classes = List(d, "classList");
            QVERIFY(classes->isEnabled());
            QCOMPARE(classes->currentText(), QString("納付済"));
            Key(d, Qt::Key_F8);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->period, (T_JNJR03_REC{1071, 1024, 1071, "1", "1"}));
        const std::vector<T_JNJR03_REC> expected{{879, 844, 879, "20", ""},
                                                 {963, 880, 963, "4", "1"},
                                                 {1023, 964, 1023, "20", ""},
                                                 {1071, 1024, 1071, "1", "1"},
                                                 {1323, 1072, 1323, "20", ""}};
        QVERIFY(result->edited.Periods() == expected);
        QVERIFY(result->edited.IsModified());
        // An empty log means no warning or question appeared.
        QVERIFY(Messages::Log().empty());
    }

    void periodAddedByAges() {
        const auto result = RunDialog(Client(), std::nullopt, [](QWidget* d) {
            TypeAge(d, "AgeFrEdit", "18");  // 604 + 216 = 820, 1968-04
            QCOMPARE(Edit(d, "FromEdit")->text(), QString("昭和43年04月"));
            TypeAge(d, "AgeToEdit", "22");  // 604 + 276 - 1 = 879, 1973-03
            QCOMPARE(Edit(d, "ToEdit")->text(), QString("昭和48年03月"));
            // Position 12 registers as scheme "13" with an empty class, and both the class list
            // and its label are disabled.
            Choose(d, "schemeList", 12);
            QCOMPARE(List(d, "schemeList")->currentText(), QString("学生"));
            QVERIFY(!List(d, "classList")->isEnabled());
            QVERIFY(!Find<QLabel>(d, "classLabel")->isEnabled());
            Key(d, Qt::Key_F8);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->period, (T_JNJR03_REC{879, 820, 879, "13", ""}));
    }

    void periodChanged() {
        T_CASE_REC rec = Client();
        // Key 963 opens the stored period 880-963, whose age is (880 - 604) / 12 = 23 with the
        // remainder dropped. Moving the last month to 987 makes the following gap start at 988.
        const auto result = RunDialog(rec, 963, [](QWidget* d) {
            QVERIFY(Find<QLabel>(d, "ModeLabel")->isVisible());
            QCOMPARE(Edit(d, "FromEdit")->text(), QString("昭和48年04月"));
            QCOMPARE(Edit(d, "AgeFrEdit")->text(), QString("23"));
            QCOMPARE(List(d, "schemeList")->currentText(), QString("厚生年金(一般)被保険者"));
            QCOMPARE(List(d, "classList")->currentText(), QString("脱退せず"));
            Pick(d, "ToEdit", "19820401");  // last month 1982-03: 987
            // The space bar takes the item and closes the list, choosing class "2".
            Choose(d, "classList", 1, Qt::Key_Space);
            Key(d, Qt::Key_F8);
        });
        QVERIFY(result.has_value());
        const std::vector<T_JNJR03_REC> expected{
            {879, 844, 879, "20", ""}, {987, 880, 987, "4", "2"}, {1323, 988, 1323, "20", ""}};
        QVERIFY(result->edited.Periods() == expected);
    }

    // Closing, or answering Cancel to the remuneration question, hands nothing back; the case
    // keeps its period and its remunerations.
    void periodChangeCancelled() {
        T_CASE_REC rec = Client();
        rec.SetRemunerations({{963, 0, 880, 963, 0, 200000, "4", ""}});
        const T_CASE_REC before = rec;
        // The question arises because the remuneration 880-963 lies in the opened period. The one
        // queued Cancel leaves the dialog open, and F1 then closes it with nothing handed back.
        answers_ = {Messages::Answer::Cancel};
        const auto result = RunDialog(rec, 963, [](QWidget* d) {
            Pick(d, "ToEdit", "19820401");
            Key(d, Qt::Key_F8);
            QCOMPARE(Messages::Log().size(), size_t(1));
            QCOMPARE(Messages::Log()[0].text, QString(texts::kRemunerationQuestion));
            QVERIFY(d->isVisible());
            Key(d, Qt::Key_F1);
        });
        QVERIFY(!result.has_value());
        QVERIFY(rec.Periods() == before.Periods());
        QVERIFY(rec.Remunerations() == before.Remunerations());

        const auto closed = RunDialog(rec, std::nullopt, [](QWidget* d) {
            TypeAge(d, "AgeFrEdit", "40");
            TypeAge(d, "AgeToEdit", "45");
            Choose(d, "schemeList", 12);
            // Escape closes the dialog without registering, even with the fields filled.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!closed.has_value());
        QVERIFY(rec.Periods() == before.Periods());
    }

    // No answer is queued, so the question is answered Ok. The remunerations inside the opened
    // period (900 and 880-963) go. 1050-1100, outside both 880-963 and the new 880-987, stays.
    void changeWithRemunerationsAnsweredOk() {
        T_CASE_REC rec = Client();
        rec.SetRemunerations({{900, 1, 900, 900, 0, 500000, "4", ""},
                              {963, 0, 880, 963, 0, 200000, "4", ""},
                              {1100, 0, 1050, 1100, 0, 300000, "4", ""}});
        const auto result = RunDialog(rec, 963, [](QWidget* d) {
            Pick(d, "ToEdit", "19820401");
            Key(d, Qt::Key_F8);
        });
        QVERIFY(result.has_value());
        const std::vector<T_JNJR32_REC> kept{{1100, 0, 1050, 1100, 0, 300000, "4", ""}};
        QVERIFY(result->edited.Remunerations() == kept);
    }

    // Backspace and Delete take back what was entered: the months with their ages, the scheme
    // with its class.
    void entriesDeletedByKeys() {
        // The result is ignored; only the fields and the warnings raised while the dialog is open
        // are checked.
        RunDialog(Client(), 963, [](QWidget* d) {
            QLineEdit* from = Edit(d, "FromEdit");
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Backspace);
            QCOMPARE(from->text(), QString());
            QCOMPARE(Edit(d, "AgeFrEdit")->text(), QString());
            QLineEdit* to = Edit(d, "ToEdit");
            to->setFocus();
            QTest::keyClick(to, Qt::Key_Delete);
            QCOMPARE(Edit(d, "AgeToEdit")->text(), QString());
            QComboBox* schemes = List(d, "schemeList");
            schemes->setFocus();
            QTest::keyClick(schemes, Qt::Key_Delete);
            QCOMPARE(schemes->currentIndex(), -1);
            QCOMPARE(List(d, "classList")->count(), 0);
            QVERIFY(!List(d, "classList")->isEnabled());
            Key(d, Qt::Key_F8);
            // With every field empty, the first registration check refuses the first month.
            QCOMPARE(Messages::Log().back().text, QString(texts::kNoFirst));
            // The ages refill both months: 23 gives 604 + 276 = 880 and 29 gives 604 + 360 - 1 =
            // 963. The next refusal is therefore the missing scheme.
            TypeAge(d, "AgeFrEdit", "23");
            TypeAge(d, "AgeToEdit", "29");
            Key(d, Qt::Key_F8);
            QCOMPARE(Messages::Log().back().text, QString(texts::kNoScheme));
        });
    }

    // Each row gives a scenario number acted out by the switch below, the one warning it must
    // raise, and the control that must hold focus afterwards.
    void focusReturnsAfterEachWarning_data() {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("date before birth")
            << 0 << QString(texts::kBeforeBirth) << QString("FromEdit");
        QTest::newRow("age 60 typed") << 1 << QString(texts::kAfterSixty) << QString("AgeToEdit");
        QTest::newRow("month inside a period")
            << 2 << QString(texts::kOverlap) << QString("FromEdit");
        QTest::newRow("last before first")
            << 3 << QString(texts::kBadRange) << QString("AgeToEdit");
        QTest::newRow("range around a period")
            << 4 << QString(texts::kOverlap) << QString("AgeToEdit");
        QTest::newRow("registered without first month")
            << 5 << QString(texts::kNoFirst) << QString("FromEdit");
        QTest::newRow("registered without last month")
            << 6 << QString(texts::kNoLast) << QString("ToEdit");
        QTest::newRow("registered without scheme")
            << 7 << QString(texts::kNoScheme) << QString("schemeList");
        QTest::newRow("registered without class")
            << 8 << QString(texts::kNoClass) << QString("classList");
        QTest::newRow("half payment wholly in 2001")
            << 9 << QString(texts::kHalfStart) + "\r\n" + texts::kWhollyBeforeStart
            << QString("classList");
    }

    void focusReturnsAfterEachWarning() {
        QFETCH(int, scenario);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The dialog is built and shown directly rather than through Enter, so its focus and
        // registered() can be read while it stays open. Waiting for activation lets the key clicks
        // and focus changes take effect.
        TNEN1DF dialog(Client(), std::nullopt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* d = &dialog;
        const auto entered = [d](const char* from, const char* to) {
            TypeAge(d, "AgeFrEdit", from);
            TypeAge(d, "AgeToEdit", to);
        };
        switch (scenario) {
            case 0:
                // 1950-04-01 precedes the birth date 1950-04-02.
                Pick(d, "FromEdit", "19500401");
                break;
            case 1:
                TypeAge(d, "AgeToEdit", "60");
                break;
            case 2:
                // 1975-01 is 901, inside 880-963.
                Pick(d, "FromEdit", "19750101");
                break;
            case 3:
                // Age 40 starts at 604 + 480 = 1084, and age 38 ends at 604 + 468 - 1 = 1071,
                // before that start.
                entered("40", "38");
                break;
            case 4:
                entered("19", "35");  // 832 to 1035 holds 880-963
                break;
            case 5:
                Key(d, Qt::Key_F8);
                break;
            case 6:
                TypeAge(d, "AgeFrEdit", "40");
                Key(d, Qt::Key_F8);
                break;
            case 7:
                entered("40", "45");
                Key(d, Qt::Key_F8);
                break;
            case 8:
                entered("40", "45");
                // The scheme at position 3 needs a class, and Backspace then removes the one
                // shown.
                Choose(d, "schemeList", 3);
                List(d, "classList")->setFocus();
                QTest::keyClick(List(d, "classList"), Qt::Key_Backspace);
                Key(d, Qt::Key_F8);
                break;
            case 9:
                // 2001-01 (1213) to 1224 with class position 4 (half payment) lies wholly before
                // 1228, so it is refused and focus goes to the class list.
                Pick(d, "FromEdit", "20010101");
                Pick(d, "ToEdit", "20020101");
                Choose(d, "schemeList", 0);
                Choose(d, "classList", 4);
                Key(d, Qt::Key_F8);
                break;
        }
        QCOMPARE(Messages::Log().size(), size_t(1));
        QCOMPARE(Messages::Log()[0].text, message);
        QVERIFY(Messages::Log()[0].kind == Messages::Kind::Warning);
        QCOMPARE(FocusName(d), focus);
        QVERIFY(!dialog.registered());
        // In scenarios 1 to 4, the focused month or age edit is also emptied.
        if (scenario >= 1 && scenario <= 4) {
            QLineEdit* cleared = Edit(d, qPrintable(focus));
            QCOMPARE(cleared->text(), QString());
        }
    }

    // The first month 2002-03 (1227) is moved to 1228 on F8. The one kHalfStart message is shown
    // and the period still registers.
    void halfPaymentStartsInApril2002() {
        const auto result = RunDialog(Client(), std::nullopt, [](QWidget* d) {
            Pick(d, "FromEdit", "20020301");
            Pick(d, "ToEdit", "20030401");  // last month 2003-03: 1239
            Choose(d, "schemeList", 0);
            Choose(d, "classList", 4);
            QCOMPARE(List(d, "classList")->currentText(), QString("１／２納付"));
            Key(d, Qt::Key_F8);
            // The shown first month is rewritten to the moved start.
            QCOMPARE(Edit(d, "FromEdit")->text(), QString("平成14年04月"));
        });
        QCOMPARE(Messages::Log().size(), size_t(1));
        QCOMPARE(Messages::Log()[0].text, QString(texts::kHalfStart));
        QVERIFY(result.has_value());
        QCOMPARE(result->period, (T_JNJR03_REC{1239, 1228, 1239, "1", "5"}));
    }

    // Mutual aid up to the month before age 60 asks when the client retires; the dialog grows
    // by the question and shrinks again.
    void retirementTimingAsked() {
        // The stored scheme 6 period 1204-1323 ends the month before age 60, so the panel shows on
        // open, with fiscal-year end chosen because the flag is 2.
        T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Period("2000-04", "2010-03", "6").Build();
        rec.contact.KYOSAI_TEINEN_FlG = 2;
        const auto changed = RunDialog(rec, 1323, [](QWidget* d) {
            auto* panel = Find<QGroupBox>(d, "retirementPanel");
            QVERIFY(panel->isVisible());
            QVERIFY(Find<QRadioButton>(d, "fiscalYearEndButton")->isChecked());
            const int tall = d->height();
            // The scheme at position 3 asks no timing, so the panel hides. The shrink may come
            // later, which is why QTRY_VERIFY polls; registering then resets the flag to 0.
            Choose(d, "schemeList", 3);
            QVERIFY(!panel->isVisible());
            QTRY_VERIFY(d->height() < tall);
            Key(d, Qt::Key_F8);
        });
        QVERIFY(changed.has_value());
        QCOMPARE(changed->edited.contact.KYOSAI_TEINEN_FlG, 0);

        // A new scheme "7" period over ages 50 to 59 (1204-1323) shows the panel with
        // before-birthday preselected. Choosing fiscal-year end stores 2.
        const auto added = RunDialog(Client(), std::nullopt, [](QWidget* d) {
            TypeAge(d, "AgeFrEdit", "50");
            TypeAge(d, "AgeToEdit", "59");  // 604 + 720 - 1 = 1323
            Choose(d, "schemeList", 6);
            QVERIFY(Find<QGroupBox>(d, "retirementPanel")->isVisible());
            auto* birthday = Find<QRadioButton>(d, "beforeBirthdayButton");
            QVERIFY(birthday->isChecked());
            Key(d, Qt::Key_Return);  // scheme list to class list
            Key(d, Qt::Key_Return);  // class list to the first choice
            QCOMPARE(d->focusWidget(), birthday);
            // The choices are one stop of the keyboard order; the arrows move between them.
            Key(d, Qt::Key_Right);
            QVERIFY(Find<QRadioButton>(d, "fiscalYearEndButton")->isChecked());
            Key(d, Qt::Key_Return);
            QCOMPARE(FocusName(d), QString("registerButton"));
            Key(d, Qt::Key_F8);
        });
        QVERIFY(added.has_value());
        QCOMPARE(added->edited.contact.KYOSAI_TEINEN_FlG, 2);
        QCOMPARE(added->period, (T_JNJR03_REC{1323, 1204, 1323, "7", "1"}));
    }

    // Every control is reached in order by Enter, and Up goes back.
    void keyboardOrder() {
        // The dialog opens on 963, so the fields hold that stored period. Walking through them
        // raises no warning, even though the months equal the period's own.
        TNEN1DF dialog(Client(), 963);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QStringList order{"FromEdit",   "AgeFrEdit", "ToEdit",        "AgeToEdit",
                                "schemeList", "classList", "registerButton"};
        QCOMPARE(FocusName(&dialog), order[0]);
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The last step uses Down, which also advances, from the class list to the register
            // button.
            Key(&dialog, i < order.size() - 1 ? Qt::Key_Return : Qt::Key_Down);
            QCOMPARE(FocusName(&dialog), order[i]);
        }
        // Tab reaches the back button, which is not in the Enter order; from there, Up walks back
        // through every control.
        Key(&dialog, Qt::Key_Tab);
        QCOMPARE(FocusName(&dialog), QString("backButton"));
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            Key(&dialog, Qt::Key_Up);
            QCOMPARE(FocusName(&dialog), order[i]);
        }
        QVERIFY(Messages::Log().empty());
    }

private:
    // Answers for the coming message boxes, front first, cleared by init before each test.
    std::deque<Messages::Answer> answers_;
};

}  // namespace vernoa

// QTEST_MAIN creates the application and runs each private slot, calling init before and cleanup
// after every test function.
QTEST_MAIN(vernoa::TNEN1DFTest)
#include "TNEN1DFTest.moc"
