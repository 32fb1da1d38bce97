/*
 * Drives a small Form subclass with QTest key and mouse events to check behaviour shared by
 * screens. Function keys press only enabled buttons. Enter and the arrows move focus across
 * controls, tab pages and radio groups. Help mode shows a topic instead of acting. Date fields
 * open a picker, and text fields count bytes. Each test gets a fresh, shown SampleForm from init,
 * and the script init installs answers every message with Ok. Modal windows are handled by
 * OnNextModal callbacks registered before the action that opens them.
 */
#include "ui/Form.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "tests/support/ModalDriver.h"
#include "ui/Fields.h"
#include "ui/HelpTopics.h"

namespace vernoa {

using test::OnNextModal;

// Types text as a keyboard with an input method would, character by character.
void Type(QWidget* widget, const QString& text) {
    // Each character goes in as its own key event whose only content is its text. A byte limit
    // therefore sees the text grow one character at a time, as with committed input-method text.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A small screen: two fields, a date field and two buttons carrying function keys.
class SampleForm : public Form {
public:
    SampleForm() {
        // This is the screen name that help topics are looked up under. helpTopicOfAClick shows
        // that TNEN1F has topics.
        setObjectName("TNEN1F");
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        first->setObjectName("First");
        second = new QLineEdit(this);
        second->setObjectName("Second");
        date = new DateField(this);
        date->setObjectName("Birth");
        // The (F1) and (F6) in these captions match the keys the tests press. F6 reaches Next, and
        // F1 would reach close.
        close = new QPushButton("終了(F1)", this);
        next = new QPushButton("次画面(F6)", this);
        next->setObjectName("Next");
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(date), static_cast<QWidget*>(close),
                           static_cast<QWidget*>(next)}) {
            layout->addWidget(w);
        }
        // Called last, once every button exists.
        BindFunctionKeys();
    }
    QLineEdit* first;
    QLineEdit* second;
    DateField* date;
    QPushButton* close;
    QPushButton* next;
};

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Today and the picker settings are fixed for the whole run, so date handling does not
        // depend on the clock.
        SetProgramToday({2011, 10, 1});
        SetPickerSettings({3, false, {}});
    }
    void init() {
        // Every message box the form raises gets Ok at once, so no test blocks on one.
        Messages::SetScript([](const Messages::Record&) { return Messages::Answer::Ok; });
        form_ = std::make_unique<SampleForm>();
        form_->show();
        // Key events only reach focus once the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void functionKeysPressOnlyEnabledButtons() {
        QSignalSpy nextClicks(form_->next, &QPushButton::clicked);
        QSignalSpy closeClicks(form_->close, &QPushButton::clicked);
        // With close disabled, F1 must produce no click while F6 clicks Next once. Disabling Next
        // afterwards stops F6 as well.
        form_->close->setEnabled(false);
        form_->first->setFocus();
        QTest::keyClick(form_->first, Qt::Key_F6);
        QTest::keyClick(form_->first, Qt::Key_F1);
        QCOMPARE(nextClicks.count(), 1);
        QCOMPARE(closeClicks.count(), 0);
        form_->next->setEnabled(false);
        QTest::keyClick(form_->first, Qt::Key_F6);
        QCOMPARE(nextClicks.count(), 1);
    }

    void enterAndArrowsMoveBetweenControls() {
        form_->first->setFocus();
        QTest::keyClick(form_->first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form_->second);
        QTest::keyClick(form_->second, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form_->first);
        QTest::keyClick(form_->first, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form_->second);
        // KeepArrowKeys leaves Up and Down to second itself, so Down no longer moves focus out of
        // it.
        form_->KeepArrowKeys(form_->second);
        QTest::keyClick(form_->second, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form_->second);
    }

    // Enter reaches the controls of the next tab, a radio group is one stop at its checked
    // button, and Left and Right choose within the group.
    void enterCrossesTabsAndRadioGroups() {
        // The tab widget and its two pages are built on a bare Form so that focus can cross from
        // one page to the next.
        Form form;
        auto* tabs = new QTabWidget(&form);
        auto* first = new QWidget;
        auto* name = new QLineEdit(first);
        auto* group = new QButtonGroup(first);
        auto* yes = new QRadioButton("あり", first);
        auto* no = new QRadioButton("なし", first);
        group->addButton(yes);
        group->addButton(no);
        no->setChecked(true);
        auto* firstLayout = new QVBoxLayout(first);
        for (QWidget* w :
             {static_cast<QWidget*>(name), static_cast<QWidget*>(yes), static_cast<QWidget*>(no)}) {
            firstLayout->addWidget(w);
        }
        auto* second = new QWidget;
        auto* address = new QLineEdit(second);
        (new QVBoxLayout(second))->addWidget(address);
        tabs->addTab(first, "1");
        tabs->addTab(second, "2");
        (new QVBoxLayout(&form))->addWidget(tabs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        // Return from name skips the unchecked あり and lands on the checked なし, because the group
        // is a single stop.
        QCOMPARE(form.focusWidget(), no);
        // Left checks あり and moves focus to it in one step.
        QTest::keyClick(no, Qt::Key_Left);
        QVERIFY(yes->isChecked());
        QCOMPARE(form.focusWidget(), yes);
        // Return from the last stop on page 1 switches to page 2 and focuses its first control. Up
        // from there goes back to page 1, to the checked radio.
        QTest::keyClick(yes, Qt::Key_Return);
        QCOMPARE(tabs->currentWidget(), second);
        QCOMPARE(form.focusWidget(), address);
        QTest::keyClick(address, Qt::Key_Up);
        QCOMPARE(tabs->currentWidget(), first);
        QCOMPARE(form.focusWidget(), yes);
    }

    void helpModeShowsTheTopicAndSwallowsTheClick() {
        QSignalSpy clicks(form_->next, &QPushButton::clicked);
        form_->SetHelpMode(true);
        QString shown;
        // The handler runs when help opens modally. It records the topic text and closes the help
        // with Escape, so the click can return.
        OnNextModal([&shown](QWidget* help) {
            shown = help->findChild<QTextBrowser*>("HelpText")->toPlainText();
            QTest::keyClick(help, Qt::Key_Escape);
        });
        QTest::mouseClick(form_->next, Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(shown.startsWith("「次画面(F6)」："));
        // Escape in help mode ends the mode but leaves the form open.
        QTest::keyClick(form_->first, Qt::Key_Escape);  // Escape ends help mode
        QVERIFY(!form_->HelpMode());
        QVERIFY(form_->isVisible());
        QTest::mouseClick(form_->next, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // The topic of a click: the innermost control with a topic of the screen, a page's numbered
    // control sharing its unnumbered topic; else the screen's topic, else the general one.
    void helpTopicOfAClick_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QString>("firstLine");
        // Controls are listed innermost first. Next3 is a numbered control and takes the
        // unnumbered Next topic. The list viewport has no topic of its own, so the search moves
        // outwards. TNEN99F has no topics, so the general text is shown.
        QTest::newRow("a button of page 3")
            << "TNEN1F" << QStringList{"Next3", "FusokuSheetButtons"}
            << "「次画面(F6)」：入力内容を確かめて、次のページに進みます。";
        QTest::newRow("inside the list")
            << "TNEN1F" << QStringList{"qt_scrollarea_viewport", "TaisyoIcons", "TaisyoList"}
            << "処理対象リスト：作業中のデータの一覧です。";
        QTest::newRow("the page around a control without a topic")
            << "TNEN1F" << QStringList{"ZokuSheetCaption", "ZokuSheet", "MainPageCtrl"}
            << "属性入力：本人と配偶者の情報を入力するページです。";
        QTest::newRow("the screen's own topic")
            << "TNEN1F" << QStringList{"ToolBar"} << "年金相談のメイン画面です。";
        QTest::newRow("a screen without topics")
            << "TNEN99F" << QStringList{"OkBtn"} << "この項目のヘルプはありません。";
    }
    void helpTopicOfAClick() {
        QFETCH(QString, form);
        QFETCH(QStringList, controls);
        // Only the first line of the topic text is compared.
        QTEST(HelpTopicText(form, controls).section('\n', 0, 0), "firstLine");
    }

    void dateFieldsOpenThePickerAndClearWithBackspace() {
        DateField* date = form_->date;
        date->setFocus();
        OnNextModal([](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, "19700207");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        // Typing a digit opens the picker, where the handler enters the date as eight digits. The
        // field then shows it in era form.
        QTest::keyClick(date, Qt::Key_1);
        QCOMPARE(date->date(), (Date{1970, 2, 7}));
        QCOMPARE(date->text(), QString("昭和 45年02月07日"));

        // Escape in the picker keeps the earlier date. Space also opens the picker.
        OnNextModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
        QTest::keyClick(date, Qt::Key_Space);
        QCOMPARE(date->date(), (Date{1970, 2, 7}));

        // A mouse click opens the picker too. 1926-03-31 is refused: the date stays 1970-02-07,
        // and kOldLawDateMessage is the last message logged.
        OnNextModal([](QWidget* picker) {
            auto* digits = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(digits, "19260331");
            QTest::keyClick(digits, Qt::Key_Return);
        });
        QTest::mouseClick(date, Qt::LeftButton);
        QCOMPARE(date->date(), (Date{1970, 2, 7}));
        QCOMPARE(Messages::Log().back().text, QString(kOldLawDateMessage));

        // Backspace clears both the date and the shown text.
        QTest::keyClick(date, Qt::Key_Backspace);
        QVERIFY(date->date().empty());
        QCOMPARE(date->text(), QString());
    }

    void textFieldsRefuseMoreBytesThanTheyStore() {
        // With a 4-byte limit each kanji takes 2 bytes, so 山田 fills the limit and 太 is refused.
        LimitToBytes(form_->first, 4);
        form_->first->setFocus();
        Type(form_->first, "山田太");
        QCOMPARE(form_->first->text(), QString("山田"));
        form_->second->setFocus();
        // Half-width kana take 1 byte each, and ﾀﾞ is two characters, ﾀ and ﾞ. So ﾔﾏﾀﾞﾀ fills 5
        // bytes and ﾛｳ is refused.
        LimitToBytes(form_->second, 5);
        Type(form_->second, "ﾔﾏﾀﾞﾀﾛｳ");
        QCOMPARE(form_->second->text(), QString("ﾔﾏﾀﾞﾀ"));
    }

private:
    // Replaced in each init, which destroys the previous test's form.
    std::unique_ptr<SampleForm> form_;
};

}  // namespace vernoa

// Creates the application object the widgets need, then runs each private slot as a test.
QTEST_MAIN(vernoa::FormTest)
#include "FormTest.moc"
