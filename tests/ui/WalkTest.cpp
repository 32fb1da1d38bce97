/*
 * Walks one new client from end to end through the main TNEN1F window using keyboard and mouse,
 * then checks the benefit amounts against those printed by the vernoa-calc command-line tool.
 * initTestCase fixes the program's today at 2011-10-01 and makes date pickers take eight Western
 * digits. The walk types page 0, adds two periods through the enrollment dialog, moves with F6 to
 * the period check and the averages, reads the benefit screen's panels and saves. It then reopens
 * a window on the same ProgramFolders, restores the case from the processing list and expects the
 * same amounts. Each modal dialog is handled by a callback registered with OnNextModal before the
 * key that opens it.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/Rounding.h"
#include "tests/support/FindControl.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"
#include "ui/Fields.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/entry/TNEN10AF.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::ComposeInto;
using test::OnNextModal;
using test::TypeDigits;

namespace {

// The amounts panels of the benefit screen, by panel and field.
struct Shown {
    // Object name of the group box on the benefit screen.
    const char* panel;
    // Object name of the line edit inside that panel.
    const char* field;
    const char* toolKey;  // the pension figure of vernoa-calc's JSON
};
// This order fixes the order of both BenefitAmounts and the tool's expected list, so index 2 is
// the From65 kosei1 figure checked at the end.
constexpr Shown kShown[] = {
    {"SpecialPanel", "kosei1", "KoseiHirei"},  {"SpecialPanel", "total", "SpecialTotal"},
    {"From65Panel", "kosei1", "KoseiOldAge"},  {"From65Panel", "kosei2", "KoseiKeika"},
    {"From65Panel", "kosei3", "KoseiKakyu65"},
};

}  // namespace

// A new client walked as the adviser walks him: typed on page 0, his periods added through the
// enrollment dialog, the period check, the averages, the benefit screen; saved, and found again
// in the processing list of a new window on the same folders.
class WalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        SetPickerSettings({3, false, {}});  // dates are typed as eight Western digits
        ApplyJapaneseLook(*qApp);
    }

    void theWalkAndTheToolAgree() {
        test::ProgramFolders folders;
        test::ScriptedAnswers messages;
        messages.Install();
        OpenWindow(folders);
        TypeTheClient();
        AddThePeriods();
        // Typing the client and adding the periods must raise no message at all.
        QCOMPARE(messages.asked, QStringList());

        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        // The first F6 leaves the periods page for the period check, which fills HanteiLabel.
        QVERIFY(!Find<QLabel>("HanteiLabel")->text().isEmpty());
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        QCOMPARE(FocusName(), QString("ModelKoEdit"));
        // HyoKoEdit is typed and left with Tab, then the four remaining averages get 380000 each.
        Type("HyoKoEdit", "300000");
        Key(Qt::Key_Tab);
        for (const char* name :
             {"HyoKoEditSou", "HyoKoEditSouMae", "HyoKo2EditSou", "HyoKo2EditSouMae"}) {
            Type(name, "380000");
        }
        const QStringList first = BenefitAmounts();
        QVERIFY(!first.isEmpty());
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        // Saves through the menu action. The case then has a positive REC_NO and is no longer
        // modified.
        window_->action("SaveItem")->trigger();
        const int recNo = window_->currentCase().person.REC_NO;
        QVERIFY(recNo > 0);
        QVERIFY(!window_->currentCase().IsModified());

        // The first window is destroyed before the second opens, so the restored case can only
        // come from what was saved.
        window_.reset();
        OpenWindow(folders);
        RestoreFromTheList(recNo);
        QCOMPARE(window_->currentCase().person.NAME, std::string("佐藤　一郎"));
        QCOMPARE(window_->currentCase().dependants[0].BIRTH, (Date{1995, 6, 1}));
        ReachAverages();
        // After restoring, the saved average comes back formatted with a thousands separator.
        QCOMPARE(Find<QLineEdit>("HyoKo2EditSou")->text(), QString("380,000"));
        QCOMPARE(BenefitAmounts(), first);

        QProcess tool;
        // The tool reads the same data folder and record, with the same today, and prints JSON; it
        // gets 30 seconds to finish.
        tool.start(VERNOA_CALC, {"--data", window_->data().folders().data, "--case",
                                 QString::number(recNo), "--today", "2011-10-01", "--json"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QJsonObject pension =
            QJsonDocument::fromJson(tool.readAllStandardOutput()).object()["pension"].toObject();
        QStringList expected;
        for (const Shown& s : kShown) {
            // Each JSON figure is formatted with FormatAmount, so the screen's texts and the
            // tool's numbers are compared as the same strings.
            expected << QString::fromStdString(FormatAmount(pension[s.toolKey].toDouble()));
        }
        QCOMPARE(first, expected);
        QVERIFY(first[2] != "0");  // an employees' pension from 65 is shown
        window_.reset();
        Messages::ClearScript();
    }

private:
    // The window is activated and awaited, because Key types into the active window.
    void OpenWindow(test::ProgramFolders& folders) {
        window_ = test::OpenMainWindow(folders);
        QVERIFY(window_);
        window_->UseBenefitScreen();
        window_->SetModelPatternDialog(TNEN10AF::OpenerFor(window_->data()));
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Page 0: a salaried man born 1955-05-10, his wife born 1957-03-03 and married 1982-04-01,
    // one child born 1995-06-01.
    void TypeTheClient() {
        // Name parts are composed through the input method and confirmed; the separator is a
        // full-width space confirmed with no composition. KanaEdit is expected to hold the reading
        // without being typed into.
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        QCOMPARE(FocusName(), QString("NameEdit"));
        Compose({"さとう", "佐藤"}, "佐藤");
        Compose({}, "　");
        Compose({"いちろう", "一郎"}, "一郎");
        QCOMPARE(Find<QLineEdit>("KanaEdit")->text(), QString("ｻﾄｳ ｲﾁﾛｳ"));
        // Two Returns move focus past the name fields to ManRB, which is already checked.
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("ManRB"));
        QVERIFY(Find<QRadioButton>("ManRB")->isChecked());
        Key(Qt::Key_Return);
        Pick("19550510");
        // The eight digits 19550510 come back as an era date, with 1955 shown as Showa 30, and
        // focus moves on to the spouse choice.
        QCOMPARE(Find<QLineEdit>("BirthEdit")->text(), QString("昭和30年05月10日"));
        QCOMPARE(FocusName(), QString("HaiguNoRB"));
        OnNextModal([](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("NameEdit");
            ComposeInto(name, {"はなこ", "花子"}, "花子");
            QTest::mouseClick(dialog->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        });
        Key(Qt::Key_Left);  // "あり" asks for the spouse's name
        QCOMPARE(Find<QLineEdit>("HaiNameEdit")->text(), QString("佐藤　花子"));
        QCOMPARE(FocusName(), QString("HaiBirthEdit"));
        Pick("19570303");
        QCOMPARE(FocusName(), QString("MariEdit"));
        Pick("19820401");
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("FuyouNEdit"));
        // Up steps the dependant count to 1, which the list box below then asks dates for.
        Key(Qt::Key_Up);
        QCOMPARE(Find<QSpinBox>("FuyouNEdit")->value(), 1);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("FuyoListBox"));
        // Key 1 in FuyoListBox opens a date modal, which is fed the child's birth date.
        OnNextModal(TypeDigits("19950601"));
        Key(Qt::Key_1);
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
    }

    // Page 1: national pension category 1 from 20 to 1978-03, the employees' pension from
    // 1978-04 to the month before 60, each through the enrollment dialog.
    void AddThePeriods() {
        // Scheme position 0 is stored as period TYPE "1" and position 3 as TYPE "4", as the checks
        // below expect.
        EnterPeriod([](QWidget* d) {
            TypeAge(d, "AgeFrEdit", "20");
            PickIn(d, "ToEdit", "19780401");
            ChooseScheme(d, 0);
        });
        EnterPeriod([](QWidget* d) {
            PickIn(d, "FromEdit", "19780401");
            TypeAge(d, "AgeToEdit", "59");
            ChooseScheme(d, 3);
        });
        const T_CASE_REC& c = window_->currentCase();
        QCOMPARE(c.Periods().size(), size_t(2));
        QCOMPARE(QString::fromStdString(c.Periods()[0].TYPE), QString("1"));
        QCOMPARE(QString::fromStdString(c.Periods()[1].TYPE), QString("4"));
        QCOMPARE(c.Periods()[1].eYMD, 1384);  // 2015-04: 115 * 12 + 4
    }

    // F7 opens the enrollment dialog; the steps fill it and F8 registers.
    void EnterPeriod(std::function<void(QWidget*)> steps) {
        // If F8 leaves the dialog visible, the entry was refused and F1 closes it. The periods
        // check in AddThePeriods then fails rather than the walk hanging on an open modal.
        OnNextModal([steps](QWidget* dialog) {
            steps(dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_F8);
            if (dialog->isVisible()) {  // refused: close without registering
                QTest::keyClick(dialog->focusWidget(), Qt::Key_F1);
            }
        });
        Key(Qt::Key_F7);
    }
    static void TypeAge(QWidget* dialog, const char* field, const QString& age) {
        auto* edit = dialog->findChild<QLineEdit*>(field);
        edit->setFocus();
        QTest::keyClicks(edit, age);
        // Return confirms the age, so the dialog fills the matching date before the next field.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static void PickIn(QWidget* dialog, const char* field, const QString& digits) {
        auto* edit = dialog->findChild<QLineEdit*>(field);
        edit->setFocus();
        // The picker's handler is registered with the dialog passed along, before Key 1 opens the
        // picker from the focused field.
        OnNextModal(TypeDigits(digits), dialog);
        QTest::keyClick(edit, Qt::Key_1);
    }
    // Opens the scheme list with the space bar, walks to the position and takes it with Enter.
    static void ChooseScheme(QWidget* dialog, int position) {
        auto* schemes = dialog->findChild<QComboBox*>("schemeList");
        schemes->setFocus();
        QTest::keyClick(schemes, Qt::Key_Space);
        QAbstractItemView* view = schemes->view();
        QTRY_VERIFY(view->isVisible());
        // Steps down or up toward the position, comparing the current row each time. The loop is
        // bounded at count + 1 steps, so a position that is never reached cannot spin forever.
        for (int step = 0; step <= schemes->count() && view->currentIndex().row() != position;
             ++step) {
            QTest::keyClick(view,
                            view->currentIndex().row() < position ? Qt::Key_Down : Qt::Key_Up);
        }
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }

    // A new window shows the saved case in its processing list; a double click restores it.
    void RestoreFromTheList(int recNo) {
        // The list row for the record is scrolled into view, and its rectangle's centre is clicked
        // once and then double-clicked.
        const int row = window_->list().RowOf(recNo);
        QVERIFY(row >= 0);
        auto* icons = Find<QListView>("TaisyoIcons");
        const QModelIndex index = icons->model()->index(row, 0);
        icons->scrollTo(index);
        const QPoint at = icons->visualRect(index).center();
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(icons->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(window_->currentCase().person.REC_NO, recNo);
    }

    void ReachAverages() {
        // Takes the same route as the first walk, from the periods page through two F6 presses, so
        // the averages page is reached the same way.
        window_->ShowPage(TNEN1F::KanyuPage);
        window_->activateWindow();
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
    }

    // "次画面(F6)" opens the benefit screen; its panels are read and it is closed back.
    QStringList BenefitAmounts() {
        QStringList shown;
        // Modals that are not TNEN2F are ignored and leave shown empty. Fields are read in kShown
        // order, and CloseWith BackToPage returns to the averages page.
        OnNextModal([&shown](QWidget* modal) {
            auto* screen = qobject_cast<TNEN2F*>(modal);
            if (screen == nullptr) {
                return;
            }
            for (const Shown& s : kShown) {
                shown << screen->findChild<QGroupBox*>(s.panel)
                             ->findChild<QLineEdit*>(s.field)
                             ->text();
            }
            screen->CloseWith(BenefitCloseResult::BackToPage);
        });
        Key(Qt::Key_F6);
        return shown;
    }

    // Picks a date in the focused date field through its picker.
    void Pick(const QString& digits) { test::PickDate(window_.get(), digits); }
    void Compose(const QStringList& compositions, const QString& confirmed) {
        ComposeInto(window_->focusWidget(), compositions, confirmed);
    }
    QString FocusName() const {
        QWidget* focus = window_->focusWidget();
        // "(none)" keeps comparisons readable when nothing holds focus, rather than dereferencing
        // null.
        return focus != nullptr ? focus->objectName() : QString("(none)");
    }

    template <typename W>
    W* Find(const char* name) const {
        return test::Find<W>(window_.get(), name);
    }
    // The keyboard types into the active window, as after a picker or message closes.
    void Key(Qt::Key key) { test::KeyInWindow(window_.get(), key); }
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        // Select-all makes the typed text replace the old value rather than append to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TNEN1F> window_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::WalkTest)
#include "WalkTest.moc"
