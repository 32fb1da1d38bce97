/*
 * Drives the main window's averages page with real key presses and clicks through Qt Test. init
 * gives each test fresh program folders, recorded messages and a shown window. The window's
 * benefit-screen hook records the averages in the case and returns closeWith_ as the close result.
 * ReachAverages loads a case on KanyuPage and presses F6 twice, through KikanPage to HeikinPage.
 * The tests then type, press F6 to run the checks, and read the raised messages in asked_, the
 * focus, the enabled panels and the case.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;

// Page 4 reached through the period check, as the adviser walks it.
class AveragesPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Today is fixed at 2011-10-01 once for all tests; the pattern label below shows that
        // date.
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        folders_ = std::make_unique<test::ProgramFolders>();
        // Installed before the window opens, so messages the window raises are recorded in asked_.
        messages_.Install();
        window_ = test::OpenMainWindow(*folders_);
        QVERIFY(window_);
        window_->show();
        // Keys go to the focused widget, so the window must be exposed before any test sends them.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        opened_.clear();
        // Each time the benefit screen would open, the hook copies the averages the case then
        // holds and returns closeWith_ as that screen's result.
        window_->SetBenefitScreen([this](TNEN1F& w) {
            opened_.push_back(w.currentCase().averages);
            return closeWith_;
        });
    }

    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    // A salaried man born 1955-05-10, working today: the employees' fields and the model wage.
    void theFieldsAndTheCopyRule() {
        ReachAverages(Salaried());
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ModelKoEdit"));
        QCOMPARE(Find<QLabel>("KoChinLabel")->text(), QString("現在の賃金"));
        QVERIFY(Find<QWidget>("KoseiPanel")->isEnabled());
        QVERIFY(Find<QWidget>("Kosei2Panel")->isEnabled());
        QVERIFY(!Find<QWidget>("KyosaiPanel")->isEnabled());

        // The pre-reform to-date field starts at 1, to show that the copy overwrites a filled
        // field.
        Field("HyoKo2EditMae")->setText("1");
        Field("HyoKoEdit")->setFocus();
        Type("300000");
        // Tab leaves the all-months field, and its value is copied into the three other employees'
        // fields with a thousands separator. The field starting April 2003 stays 0.
        Key(Qt::Key_Tab);
        for (const char* name : {"HyoKoEdit", "HyoKo2Edit", "HyoKoEditMae", "HyoKo2EditMae"}) {
            QCOMPARE(Field(name)->text(), QString("300,000"));
        }
        QCOMPARE(Field("HyoKoEditSou")->text(), QString("0"));
        QVERIFY(window_->currentCase().IsModified());

        // Every check passes; the case takes the values before the benefit screen opens.
        Key(Qt::Key_F6);
        // No message was raised, and the hook ran exactly once, already seeing the copied values.
        QCOMPARE(asked_, QStringList());
        QCOMPARE(opened_.size(), size_t(1));
        QCOMPARE(opened_[0].KO_HYO, 300000);
        QCOMPARE(opened_[0].KO_HON_HYO_OLD, 300000);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));  // back where the adviser was
    }

    void theChecksStopAtTheFirstMissingField() {
        ReachAverages(Salaried());
        Field("HyoKoEdit")->setFocus();
        Type("300000");
        Key(Qt::Key_Tab);
        // Emptying one copied field makes F6 stop there. The message names that field, focus moves
        // to it, and the benefit screen never opens.
        Field("HyoKo2EditMae")->clear();
        Key(Qt::Key_F6);
        QCOMPARE(asked_,
                 QStringList{"厚生年金の本日までの【改定前】平均標準報酬月額が未入力です。"});
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("HyoKo2EditMae"));
        QVERIFY(opened_.empty());
    }

    void theBenefitScreensCloseResultRoutes() {
        ReachAverages(Salaried());
        Field("HyoKoEdit")->setFocus();
        Type("300000");
        Key(Qt::Key_Tab);
        // With FirstPage as the close result, the window goes to ZokuPage instead of back to
        // HeikinPage.
        closeWith_ = TNEN1F::FirstPage;
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        // The values stay in the case and come back on the page.
        QCOMPARE(window_->currentCase().averages.KO_HON_HYO, 300000);
    }

    // Only mutual-aid months: the employees' group is disabled and the focus is on mutual aid.
    void aMutualAidMember() {
        ReachAverages(CaseBuilder()
                          .Born("1955-05-10")
                          .Male()
                          .Period("1975-05", "1978-03", "1")
                          .Period("1978-04", "2015-04", "6", "1")
                          .Build());
        QVERIFY(!Find<QWidget>("KoseiPanel")->isEnabled());
        QVERIFY(Find<QWidget>("KyosaiPanel")->isEnabled());
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("HyoKyoEdit"));
        // F6 with nothing entered stops at the mutual-aid all-months field, the first enabled one.
        Key(Qt::Key_F6);
        QCOMPARE(asked_, QStringList{"共済年金の全期間の平均標準報酬月額が未入力です。"});
    }

    void thePatternButtons() {
        ReachAverages(Salaried());
        std::vector<int> patterns;
        int wageHandedOver = 0;
        // The dialog hook records the pattern number and the model wage of the case it receives,
        // and returns an empty optional.
        window_->SetModelPatternDialog(
            [&](QWidget*, const T_CASE_REC& rec, RemunerationMode, int pattern, const Date&) {
                patterns.push_back(pattern);
                wageHandedOver = rec.averages.KO_MODEL;
                return std::optional<T_CASE_REC>();  // closed without a result
            });
        // With the model wage still 0, the button raises a message built from the wage label.
        // Focus returns to the model wage field, and the dialog is not opened.
        Find<QPushButton>("PatternButton2")->click();
        QCOMPARE(asked_, QStringList{"現在の賃金を入力して下さい。"});
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ModelKoEdit"));
        QVERIFY(patterns.empty());
        QCOMPARE(Find<QLabel>("KoseiEntryLabel")->text(), QString());

        // Focus stayed on the model wage field after the refusal, so the typing goes there.
        Type("300000");
        Find<QPushButton>("PatternButton2")->click();
        QCOMPARE(patterns, std::vector<int>{2});
        QCOMPARE(wageHandedOver, 300000);
        // The label stays although the dialog gave nothing back.
        QCOMPARE(Find<QLabel>("KoseiEntryLabel")->text(), QString("ﾊﾟﾀｰﾝ2 2011/10/01 入力"));
        // The pattern number is stored in the case as well.
        QCOMPARE(window_->currentCase().averages.KO_MODEL_TYPE, 2);
    }

private:
    // Born 1955-05-10: category 1 from 20, employees' pension from 1978-04 to the month before 60.
    static T_CASE_REC Salaried() {
        return CaseBuilder()
            .Born("1955-05-10")
            .Male()
            .Period("1975-05", "1978-03", "1")
            .Period("1978-04", "2015-04", "4", "1")
            .Build();
    }

    void ReachAverages(T_CASE_REC rec) {
        rec.person.NAME = "佐藤 一郎";
        rec.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
        // RecomputeDerived runs after the assignment, so derived values match the new record
        // before the pages read it.
        window_->currentCase() = rec;
        window_->currentCase().RecomputeDerived();
        window_->ShowPage(TNEN1F::KanyuPage);
        window_->activateWindow();
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        // Cleared so a test sees only messages raised on the averages page.
        asked_.clear();
    }

    template <typename W>
    W* Find(const char* name) const {
        return test::Find<W>(window_.get(), name);
    }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }

    void Key(Qt::Key key) {
        // Sends the key to the focused widget, or to the window when nothing has focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window_.get(), key);
    }
    // Types into whatever has focus; callers set focus first or rely on the page's first focus.
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    std::unique_ptr<test::ProgramFolders> folders_;
    test::ScriptedAnswers messages_;
    // A reference into messages_, which is declared just above and so is constructed first.
    QStringList& asked_ = messages_.asked;
    std::unique_ptr<TNEN1F> window_;
    std::vector<T_JNJR96_REC> opened_;
    // The close result the hook returns; BackToPage unless a test sets another.
    int closeWith_ = TNEN1F::BackToPage;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::AveragesPageTest)
#include "AveragesPageTest.moc"
