#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/Rounding.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;

namespace {

// The amounts panels of the benefit screen, by panel and field.
struct Shown {
    const char* panel;
    const char* field;
    const char* toolKey;  // the pension figure of vernoa-calc's JSON
};
constexpr Shown kShown[] = {
    {"SpecialPanel", "kosei1", "KoseiHirei"},  {"SpecialPanel", "total", "SpecialTotal"},
    {"From65Panel", "kosei1", "KoseiOldAge"},  {"From65Panel", "kosei2", "KoseiKeika"},
    {"From65Panel", "kosei3", "KoseiKakyu65"},
};

}  // namespace

// The case walked from the enrollment page through the period check and the averages to the
// benefit screen, saved, and found again by a new window on the same data folder.
class WalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void theWalkAndTheToolAgree() {
        test::ProgramFolders folders;
        test::ScriptedAnswers messages;
        messages.Install();
        OpenWindow(folders);
        T_CASE_REC rec = CaseBuilder()
                             .Born("1955-05-10")
                             .Male()
                             .Married("1957-03-03", "1982-04-01")
                             .Child("1995-06-01")
                             .Period("1975-05", "1978-03", "1")
                             .Period("1978-04", "2015-04", "4")
                             .Build();
        rec.person.NAME = "佐藤 一郎";
        rec.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
        window_->currentCase() = rec;
        window_->currentCase().RecomputeDerived();
        ReachAverages();
        Type("HyoKoEdit", "300000");
        Key(Qt::Key_Tab);
        for (const char* name :
             {"HyoKoEditSou", "HyoKoEditSouMae", "HyoKo2EditSou", "HyoKo2EditSouMae"}) {
            Type(name, "380000");
        }
        const QStringList first = BenefitAmounts();
        QVERIFY(!first.isEmpty());
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        QVERIFY(window_->SaveCase(false));
        const int recNo = window_->currentCase().person.REC_NO;
        QVERIFY(recNo > 0);

        window_.reset();
        OpenWindow(folders);
        QVERIFY(window_->list().RowOf(recNo) >= 0);
        QVERIFY(window_->RestoreCase(recNo));
        ReachAverages();
        QCOMPARE(Find<QLineEdit>("HyoKo2EditSou")->text(), QString("380,000"));
        QCOMPARE(BenefitAmounts(), first);

        QProcess tool;
        tool.start(VERNOA_CALC, {"--data", window_->data().folders().data, "--case",
                                 QString::number(recNo), "--today", "2011-10-01", "--json"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QJsonObject pension =
            QJsonDocument::fromJson(tool.readAllStandardOutput()).object()["pension"].toObject();
        QStringList expected;
        for (const Shown& s : kShown) {
            expected << QString::fromStdString(FormatAmount(pension[s.toolKey].toDouble()));
        }
        QCOMPARE(first, expected);
        QVERIFY(first[2] != "0");  // an employees' pension from 65 is shown
        window_.reset();
        Messages::ClearScript();
    }

private:
    void OpenWindow(test::ProgramFolders& folders) {
        window_ = test::OpenMainWindow(folders);
        QVERIFY(window_);
        window_->UseBenefitScreen();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void ReachAverages() {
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
        test::OnNextModal([&shown](QWidget* modal) {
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

    template <typename W>
    W* Find(const char* name) const {
        W* w = window_->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", name);
        }
        return w;
    }
    void Key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window_.get(), key);
    }
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TNEN1F> window_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::WalkTest)
#include "WalkTest.moc"
