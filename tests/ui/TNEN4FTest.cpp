/*
 * Exercises the TNEN4F calendar settings screen against a settings file in a fresh temporary
 * directory for each test. Tests click its radio buttons and check box, then press F3 to store or
 * F1 to close. They read the INPUT and MON_CALENDAR values back through a new SettingsStore on the
 * same file. Messages are scripted: answers_ queues replies and asked_ records every question
 * since the last Open.
 */
#include "ui/masters/TNEN4F.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Application.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"

namespace vernoa {

using test::OnNextModal;

class TNEN4FTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    void init() {
        // A new directory for each test means no test sees a settings file written by an earlier
        // one.
        dir_ = std::make_unique<QTemporaryDir>();
        messages_.Install();
    }
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    void opensOnTheStoredModeWithOnlyItsSubChoicesEnabled() {
        Open();
        QVERIFY(Radio("CalendarRadio")->isChecked());
        QVERIFY(Radio("TodayRadio")->isChecked());
        QVERIFY(Radio("NextMonthRadio")->isEnabled());
        QVERIFY(!Radio("EraRadio")->isEnabled());
        QVERIFY(!Radio("WesternRadio")->isEnabled());
    }

    // Switching to keyboard entry chooses its first sub-choice; the upper try-out field then
    // opens the picker of the choice on screen, before anything is stored.
    void theTryOutFieldUsesTheModeOnScreen() {
        Open();
        Radio("KeyboardRadio")->setFocus();
        QTest::keyClick(Radio("KeyboardRadio"), Qt::Key_Space);
        // Choosing keyboard entry checks EraRadio and disables TodayRadio, a sub-choice of the
        // calendar mode.
        QVERIFY(Radio("EraRadio")->isChecked());
        QVERIFY(!Radio("TodayRadio")->isEnabled());
        test::ClickBox(Radio("WesternRadio"));
        QCOMPARE(screen_->ChosenMode(), 3);

        // The picker opens as a modal when Space is pressed in the try-out field. The callback
        // types the digits and confirms them with Enter.
        OnNextModal([](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, "19700207");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        auto* field = screen_->findChild<QLineEdit*>("DateTestField");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Space);
        QCOMPARE(field->text(), QString("昭和45年02月07日"));
        // Reading INPUT with the fallback 1 still gives 1, so trying out a mode stored nothing.
        QCOMPARE(Settings().ReadInteger(setting::kCalendar, "INPUT", 1), 1);
    }

    void settingWritesBothValues() {
        Open();
        test::ClickBox(Radio("NextMonthRadio"));
        screen_->findChild<QCheckBox*>("MonthCalendarCheck")->setChecked(true);
        // F3 stores both settings and closes without asking.
        QTest::keyClick(screen_.get(), Qt::Key_F3);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(Settings().ReadInteger(setting::kCalendar, "INPUT", 1), 0);
        QVERIFY(Settings().ReadBool(setting::kCalendar, "MON_CALENDAR"));
        QVERIFY(asked_.isEmpty());
    }

    void closingAfterAChangeAsks() {
        Open();
        // Closing without a change asks nothing.
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QVERIFY(asked_.isEmpty());

        Open();
        test::ClickBox(Radio("NextMonthRadio"));
        // The first close is answered Cancel, which keeps the screen and the choice. The second is
        // answered Yes, which stores INPUT 0 and closes.
        answers_ = {Messages::Answer::Cancel, Messages::Answer::Yes};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(screen_->isVisible());
        QVERIFY(Radio("NextMonthRadio")->isChecked());
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, QStringList(2, "内容が変更されています。設定しますか？"));
        QCOMPARE(Settings().ReadInteger(setting::kCalendar, "INPUT", 1), 0);
    }

private:
    SettingsStore Settings() const { return SettingsStore(dir_->filePath("Zevive_1.ini")); }
    void Open() {
        screen_ = std::make_unique<TNEN4F>(Settings());
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        // Clearing here after opening means only the questions asked by this screen are counted.
        asked_.clear();
    }
    QRadioButton* Radio(const char* name) const { return screen_->findChild<QRadioButton*>(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNEN4F> screen_;
    test::ScriptedAnswers messages_;
    // These alias messages_'s queue and record. They are declared after messages_ so that they
    // bind to a member that is already constructed.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN4FTest)
#include "TNEN4FTest.moc"
