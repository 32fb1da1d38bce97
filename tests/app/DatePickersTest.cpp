/*
 * Drives each date picker dialog through OnNextModal, which hands the test the next modal widget
 * so it can type or click before the Show or Pick call returns. A picker returns its choice as a
 * digit string: YYYYMMDD, or YYYYMM for the month picker. Escape gives an empty string.
 * initTestCase fixes the program's today at 2011-10-01 and scripts every message box to answer Ok,
 * so a refused entry is recorded in Messages::Log instead of waiting for a user. The slots cover
 * Western and era digit entry, calendar start dates kept under a settings path, the PickDate mode
 * that chooses a picker, and the era label under the calendar.
 */
#include "app/DatePickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "tests/support/ModalDriver.h"

namespace vernoa {

using test::OnNextModal;

class DatePickersTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot. The fixed today is the selection the calendar test expects to
    // open on.
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        Messages::SetScript([](const Messages::Record&) { return Messages::Answer::Ok; });
    }

    void westernDigits() {
        OnNextModal([](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, "20110230");
            QTest::keyClick(digits, Qt::Key_Return);  // not a date: refused, the picker stays
            digits->clear();
            QTest::keyClicks(digits, "19700207");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        // The call returns only after the second, valid entry.
        QCOMPARE(ShowDysinp(0, 0, {}), QString("19700207"));
        // back() is the latest record, the refusal left by the first Return.
        QCOMPARE(Messages::Log().back().text, QString("日付が正しくありません。"));
    }

    void eraDigits() {
        OnNextModal([](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            // Two digits of era year, then the month and the day. With the Era box left at its
            // initial choice, 45 02 07 comes back as 1970-02-07.
            QTest::keyClicks(digits, "450207");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        QCOMPARE(ShowDyginp(0, 0, {}), QString("19700207"));
        OnNextModal([](QWidget* picker) {
            // With Era index 2, the expected 19890108 shows that year 01 is read as the first year
            // of that era.
            picker->findChild<QComboBox*>("Era")->setCurrentIndex(2);
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, "010108");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        QCOMPARE(ShowDyginp(0, 0, {}), QString("19890108"));
    }

    void escapeCancels() {
        // The unary plus turns each captureless lambda into a plain function pointer, so the three
        // share one type and fit in one initializer list.
        for (auto pick :
             {+[] { return ShowDysinp(0, 0, {}); }, +[] { return ShowCalendar(0, 0, {}); },
              +[] { return ShowMonCalendar(0, 0); }}) {
            OnNextModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
            QCOMPARE(pick(), QString());
        }
    }

    void calendarsOpenOnTodayOrAfterTheLastValue() {
        // The key file lies in a fresh temporary folder, so the first calendar finds no stored
        // value.
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("Zevive_1.ini");
        OnNextModal([](QWidget* picker) {
            auto* calendar = picker->findChild<QCalendarWidget*>("Calendar");
            // With nothing stored, the calendar opens on the fixed today.
            QCOMPARE(calendar->selectedDate(), QDate(2011, 10, 1));
            calendar->setSelectedDate(QDate(1970, 2, 7));
            QTest::keyClick(picker->findChild<QCalendarWidget*>("Calendar"), Qt::Key_Return);
        });
        QCOMPARE(ShowCalendar(0, 0, keyPath), QString("19700207"));
        // After 1970-02-07 was chosen through the same keyPath, ShowCalendar2 opens one month
        // later, on 1970-03-07.
        OnNextModal([](QWidget* picker) {
            QCOMPARE(picker->findChild<QCalendarWidget*>("Calendar")->selectedDate(),
                     QDate(1970, 3, 7));
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(ShowCalendar2(0, 0, keyPath), QString());
    }

    void monthPicker() {
        OnNextModal([](QWidget* picker) {
            picker->findChild<QSpinBox*>("Year")->setValue(2003);
            // A click on a month button ends the picker at once, so the result is the spin box
            // year followed by the two digit month: 2003 and Month4 give 200304.
            QTest::mouseClick(picker->findChild<QPushButton*>("Month4"), Qt::LeftButton);
        });
        QCOMPARE(ShowMonCalendar(0, 0), QString("200304"));
    }

    void theSettingChoosesThePicker() {
        OnNextModal([](QWidget* picker) {
            QCOMPARE(picker->objectName(), QString("WesternDigitPicker"));
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        // Mode 3 opens the Western digit picker and mode 2 the era digit picker. Escape keeps both
        // results empty.
        QCOMPARE(PickDate(3, 0, 0, {}), QString());
        OnNextModal([](QWidget* picker) {
            QCOMPARE(picker->objectName(), QString("EraDigitPicker"));
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(PickDate(2, 0, 0, {}), QString());
    }

    // Each row pairs a day with the expected label: era name, two digit era year, month, day and
    // weekday in parentheses.
    void theCalendarShowsTheEraDateWithItsWeekday_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a Saturday in Showa") << QDate(1970, 2, 7) << "昭和 45年02月07日(土)";
        QTest::newRow("the first Sunday of Heisei") << QDate(1989, 1, 8) << "平成 01年01月08日(日)";
        QTest::newRow("the first day of Showa") << QDate(1926, 12, 25) << "昭和 01年12月25日(土)";
    }
    void theCalendarShowsTheEraDateWithItsWeekday() {
        QFETCH(QDate, day);
        QFETCH(QString, shown);
        QString label;
        // Starts true, so the check below fails if the callback never ran.
        bool weekNumbers = true;
        OnNextModal([&](QWidget* picker) {
            auto* calendar = picker->findChild<QCalendarWidget*>("Calendar");
            calendar->setSelectedDate(day);
            label = picker->findChild<QLabel*>("EraLabel")->text();
            // Week numbers count as shown for any vertical header format but NoVerticalHeader.
            weekNumbers = calendar->verticalHeaderFormat() != QCalendarWidget::NoVerticalHeader;
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(ShowCalendar(0, 0, {}), QString());
        QCOMPARE(label, shown);
        QVERIFY(!weekNumbers);
    }

    // mode is passed to PickDate; bad must be refused, good accepted, and picked is the expected
    // result.
    void aBadEntryIsRefusedOnce_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("picked");
        QTest::newRow("era digits, 13th month") << 2 << "451307"
                                                << "450207"
                                                << "19700207";
        QTest::newRow("era digits, too few") << 2 << "4502"
                                             << "450207"
                                             << "19700207";
        QTest::newRow("Western digits, 30 February") << 3 << "20110230"
                                                     << "19700207"
                                                     << "19700207";
    }
    void aBadEntryIsRefusedOnce() {
        QFETCH(int, mode);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        QFETCH(QString, picked);
        // Scripted again for each row, because the counts below expect the log to hold only this
        // row's records.
        Messages::SetScript([](const Messages::Record&) { return Messages::Answer::Ok; });
        size_t refusalsAfterBad = 0;
        OnNextModal([&](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, bad);
            QTest::keyClick(digits, Qt::Key_Return);
            // Counting straight after the bad Return shows the refusal was logged once, before the
            // good entry was typed.
            refusalsAfterBad = Messages::Log().size();
            digits->clear();
            QTest::keyClicks(digits, good);
            QTest::keyClick(digits, Qt::Key_Return);
        });
        QCOMPARE(PickDate(mode, 0, 0, {}), picked);
        QCOMPARE(refusalsAfterBad, size_t(1));
        // The good entry adds no record, so the one refusal is still the only one.
        QCOMPARE(Messages::Log().size(), size_t(1));
        QCOMPARE(Messages::Log()[0].text, QString("日付が正しくありません。"));
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::DatePickersTest)
#include "DatePickersTest.moc"
