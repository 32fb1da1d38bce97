/*
 * Drives page 4's pattern buttons in the main window, using Qt Test key and mouse events, and
 * works the model raise pattern dialog they open. Each test gets a fresh main window over new
 * program folders, with scripted message answers. It loads a case, moves to the averages page with
 * two F6 presses, types the current wage and clicks a pattern button. The dialog is handled in a
 * callback registered with OnNextModal before the click, and what the callback gathers is checked
 * after the click, together with page 4's fields, the messages asked and the case's state.
 */
#include "ui/entry/TNEN10AF.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;
using test::Find;

namespace {

// A key where the window's focus is.
void Key(QWidget* window, Qt::Key key) {
    // Falls back to the window when nothing has focus, so the key event always has a target.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key);
}

// Unlike Key, there is no fallback here: callers type only after the focus has been placed.
void Type(QWidget* window, const QString& text) {
    QTest::keyClicks(window->focusWidget(), text);
}

}  // namespace

// The estimate from a model raise pattern, opened by page 4's pattern buttons.
class TNEN10AFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The program's today is fixed. The entry label checked in the first test shows it.
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        // New folders and a new window for each test, so no data or masters carry over between
        // tests.
        folders_ = std::make_unique<test::ProgramFolders>();
        // The scripted answers are installed before the window opens, so every message from then
        // on is answered and recorded.
        messages_.Install();
        window_ = test::OpenMainWindow(*folders_);
        QVERIFY(window_);
        // The pattern dialog is opened through an opener bound to this window's data. The masters
        // changed in the zero-coefficient test therefore reach it.
        window_->SetModelPatternDialog(TNEN10AF::OpenerFor(window_->data()));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        // The window is destroyed before the script is cleared, so any message raised while it
        // closes still gets a scripted answer.
        window_.reset();
        Messages::ClearScript();
    }

    // Born 1944-04-02 with employees' pension 2002-04 to 2004-03: the rows of 58 and 59.
    // Pattern 2 with 410,000 gives 410,000 for both (420,000 at 58 falls in the grade of
    // 410,000); 59 lowered to 380,000; bonuses of 410,000 in 2003/6 and 2003/12 ("２ヶ月分").
    //   to 2003/3: 410,000 × 0.969 = 397,290, pre-reform × 0.917 = 375,970
    //   from 2003/4: (380,000 × 0.972 × 12 + 410,000 × 0.972 × 2) / 12 = 435,780,
    //   pre-reform (380,000 × 0.917 × 12 + 410,000 × 0.917 × 2) / 12 = 411,121.67 → 411,121
    void aPatternRowEditedAndHandedOverToPage4() {
        ReachAverages();
        QCOMPARE(Find<QLabel>(window_.get(), "KoChinLabel")->text(), QString("59歳の賃金"));
        // The wage goes into ModelKoEdit, where ReachAverages leaves the focus.
        Type(window_.get(), "410000");
        Key(window_.get(), Qt::Key_Tab);
        auto* bonus = Find<QComboBox>(window_.get(), "ComboBox1");
        QCOMPARE(window_->focusWidget(), bonus);
        // Three Down presses in the bonus combo box select the "２ヶ月分" choice the model bonus uses.
        for (int i = 0; i < 3; ++i) {
            Key(window_.get(), Qt::Key_Down);
        }
        QCOMPARE(bonus->currentText(), QString("　　２ヶ月分"));

        QStringList seen;
        // The callback records the title, the wage, the pattern, the row count, the focus and
        // first month after Return on row 1, and row 1's amount after 380000 is entered. It then
        // records the two averages after F3. F2 hands the results over and closes the dialog.
        test::OnNextModal([&seen](QWidget* modal) {
            seen << modal->windowTitle() << Find<QLineEdit>(modal, "CurrentWageEdit")->text()
                 << Find<QLabel>(modal, "PatternLabel")->text();
            auto* grid = Find<QTableWidget>(modal, "modelGrid");
            seen << QString::number(grid->rowCount());
            Key(modal, Qt::Key_Down);
            Key(modal, Qt::Key_Return);
            seen << modal->focusWidget()->objectName()
                 << Find<QLineEdit>(modal, "FromEdit")->text();
            Type(modal, "380000");
            Key(modal, Qt::Key_Return);
            // Column 5 of the grid holds the amount, here the edited 380,000.
            seen << grid->item(1, 5)->text();
            Key(modal, Qt::Key_F3);
            seen << Find<QLineEdit>(modal, "Heikin1NEdit")->text()
                 << Find<QLineEdit>(modal, "Heikin1NEdit2")->text();
            Key(modal, Qt::Key_F2);
        });
        QTest::mouseClick(Find<QPushButton>(window_.get(), "PatternButton2"), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"モデル昇給パターンによる平均標準報酬の算出", "410,000",
                                    "(2)50歳以後減少  50歳以後減給するパターン", "2", "HyoNEdit",
                                    "平成15年04月", "380,000", "397,290", "435,780"}));
        // A hand-over after a calculation asks nothing.
        QCOMPARE(messages_.asked, QStringList());
        // Both groups of four fields get the same values. The pre-reform average from 2003/4,
        // 411,121.67, is shown as 411,121.
        const std::pair<const char*, const char*> shown[] = {
            {"HyoKoEdit", "397,290"},     {"HyoKoEditMae", "375,970"},
            {"HyoKoEditSou", "435,780"},  {"HyoKoEditSouMae", "411,121"},
            {"HyoKo2Edit", "397,290"},    {"HyoKo2EditMae", "375,970"},
            {"HyoKo2EditSou", "435,780"}, {"HyoKo2EditSouMae", "411,121"},
        };
        for (const auto& [field, text] : shown) {
            QCOMPARE(Find<QLineEdit>(window_.get(), field)->text(), QString(text));
        }
        // The label names pattern 2 and the program's today.
        QCOMPARE(Find<QLabel>(window_.get(), "KoseiEntryLabel")->text(),
                 QString("ﾊﾟﾀｰﾝ2 2011/10/01 入力"));
        // The hand-over marks the case as changed but adds no remuneration entry.
        QVERIFY(window_->currentCase().IsModified());
        QVERIFY(window_->currentCase().Remunerations().empty());
    }

    // Closing after a calculation asks first; Cancel keeps the dialog, OK leaves page 4 as it was.
    void closingWithoutHandingOver() {
        ReachAverages();
        Type(window_.get(), "410000");
        // The first closing question gets Cancel, the second gets Ok.
        messages_.queued = {Messages::Answer::Cancel, Messages::Answer::Ok};
        bool stayed = false;
        test::OnNextModal([&stayed](QWidget* modal) {
            // F3 calculates, so that the F1 presses after it ask the closing question; the first
            // F1 gets Cancel, the second Ok.
            Key(modal, Qt::Key_F3);
            Key(modal, Qt::Key_F1);
            stayed = modal->isVisible();
            Key(modal, Qt::Key_F1);
        });
        QTest::mouseClick(Find<QPushButton>(window_.get(), "PatternButton1"), Qt::LeftButton);
        QVERIFY(stayed);
        QCOMPARE(
            messages_.asked,
            QStringList(2, "計算で求めた平均標準報酬月額はｾｯﾄされません。\r\nよろしいですか？"));
        // The dialog was closed without a hand-over, so the field keeps its 0.
        QCOMPARE(Find<QLineEdit>(window_.get(), "HyoKoEdit")->text(), QString("0"));
    }

    // A stored zero coefficient of the user-defined pattern is named, and nothing opens.
    void aStoredZeroCoefficientIsRefused() {
        // A copy of the masters is edited and set back. Every coefficient is 30 except index 39,
        // which the message names as age 59.
        MasterLists masters = window_->data().masters();
        masters.modelRaise.fill(30);
        masters.modelRaise[39] = 0;
        window_->data().SetMasters(masters);
        ReachAverages();
        Type(window_.get(), "410000");
        QTest::mouseClick(Find<QPushButton>(window_.get(), "PatternButton4"), Qt::LeftButton);
        QCOMPARE(messages_.asked,
                 QStringList{"任意モデル昇給パターンの59歳の係数が0のため計算できません。\r\n"
                             "任意モデル昇給パターン設定で0以外の係数を登録して下さい。"});
        // The refusal leaves the field at 0.
        QCOMPARE(Find<QLineEdit>(window_.get(), "HyoKoEdit")->text(), QString("0"));
    }

private:
    // Loads a male client with the same two periods as the comments above. It recomputes the
    // derived data, then presses F6 twice from the enrollment page to reach the averages page with
    // ModelKoEdit focused.
    void ReachAverages() {
        T_CASE_REC rec = CaseBuilder()
                             .Born("1944-04-02")
                             .Male()
                             .Period("1964-04", "2002-03", "1")
                             .Period("2002-04", "2004-03", "4", "1")
                             .Build();
        rec.person.NAME = "佐藤 一郎";
        rec.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
        window_->currentCase() = rec;
        window_->currentCase().RecomputeDerived();
        window_->ShowPage(TNEN1F::KanyuPage);
        window_->activateWindow();
        for (int page = 0; page < 2; ++page) {
            // The application's focus widget gets the key, or the window when nothing is focused.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : window_.get(), Qt::Key_F6);
        }
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        QCOMPARE(window_->focusWidget()->objectName(), QString("ModelKoEdit"));
        // Messages raised while reaching the page are cleared, so each test compares only its own.
        messages_.asked.clear();
    }

    std::unique_ptr<test::ProgramFolders> folders_;
    test::ScriptedAnswers messages_;
    std::unique_ptr<TNEN1F> window_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN10AFTest)
#include "TNEN10AFTest.moc"
