/*
 * Runs UpdateCheckRunner inside the main window TNEN1F against a ServicePeer that replies once
 * with a fixed answer. Each test points the settings at the peer's port and opens the window. It
 * then either starts the automatic check or triggers the CheckNowItem action, and waits for the
 * runner's finished signal. Afterwards it checks the questions asked, the settings written and
 * whether the updater start callback ran. initTestCase fixes the program's today at 2011-10-01, so
 * stored day numbers can be compared with kToday.
 */
#include "update/UpdateCheckRunner.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Peers.h"
#include "app/Application.h"
#include "app/DataModule.h"
#include "app/ProgramState.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

// 2011-10-01 counted from 1899-12-30.
constexpr int kToday = 40817;

// The update check as the main window runs it, against a service peer on loopback.
class UpdateCheckRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // VERNOA_ROOT and XDG_CONFIG_HOME put the program's folders and its settings inside the
        // per-test temporary folder.
        qputenv("VERNOA_ROOT", dir_->filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        messages_.Install();
        started_ = 0;
    }

    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    void aNewerProgramIsOfferedAndTheCaseSavedFirst() {
        test::ServicePeer peer("30#11#11.1.1.4#12#20110915");
        OpenWindow(peer.port());
        Unsaved();
        // Yes to the offer, Cancel to saving: the updater does not start; the offer counts as
        // declined for today.
        answers_ = {Messages::Answer::Yes, Messages::Answer::Cancel};
        RunCheck(false);
        QCOMPARE(asked_, QStringList({kProgramOfferQuestion,
                                      "佐藤 さんのﾃﾞｰﾀは保存されていません。\r\n"
                                      "アップデートの前に保存しますか？"}));
        QCOMPARE(started_, 0);
        QCOMPARE(Settings().ReadInteger("CONST", "UP_KAKUNIN_DAY"), kToday);
        // The server's version and table date are recorded before any question, so they stay even
        // though nothing was started.
        QCOMPARE(Shared().ReadText("CONST", "Version"), QString("11.1.1.4"));
        QCOMPARE(Shared().ReadText("CONST", "ZipModDaySV"), QString("20110915"));
    }

    void startingTheUpdaterSavesAndLaterCloseRequestsAskNothing() {
        test::ServicePeer peer("30#11#11.1.1.4#12#20110915");
        OpenWindow(peer.port());
        Unsaved();
        answers_ = {Messages::Answer::Yes, Messages::Answer::Yes};
        RunCheck(false);
        QCOMPARE(started_, 1);
        // Yes to saving stores the case first; since it is then no longer modified, the later
        // close asks nothing.
        QVERIFY(!window_->currentCase().person.NAME.empty());
        asked_.clear();
        QVERIFY(window_->close());
        QVERIFY(asked_.isEmpty());
    }

    void failuresPostponeTheNextCheckAndWriteNothing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("garbage") << QByteArray("<html>busy</html>");
        // Version text that is not numbers is refused by the answer check before it can reach the
        // settings.
        QTest::newRow("version not numbers") << QByteArray("30#11#x;rm -rf#12#20110915");
        // An empty answer makes the peer close without a word, which is an exchange failure.
        QTest::newRow("early close") << QByteArray();
    }
    void failuresPostponeTheNextCheckAndWriteNothing() {
        QFETCH(QByteArray, answer);
        test::ServicePeer peer(answer);
        OpenWindow(peer.port());
        RunCheck(false);
        QVERIFY(asked_.isEmpty());
        // Every failure postpones the next automatic check by ten days and leaves the shared
        // Version unwritten.
        QCOMPARE(Settings().ReadInteger("CONST", "UP_KAKUNIN_DAY"), kToday + 10);
        QVERIFY(!Shared().Contains("CONST", "Version"));
        QCOMPARE(started_, 0);
    }

    void checkNowSaysSoWhenTheProgramIsCurrent() {
        // Code 31 with the program's own version means the program is current, and the year-2000
        // table date is older than the installed one set below.
        test::ServicePeer peer("31#11#" + ProgramVersion().toUtf8() + "#12#20000101");
        OpenWindow(peer.port());
        // With today's check already recorded, the automatic start does nothing, as the next line
        // confirms; only Check Now then runs and reports.
        Settings().WriteInteger("CONST", "UP_KAKUNIN_DAY", kToday);  // the automatic one ran
        Shared().WriteText("CONST", "NowVersion", ProgramVersion());
        Shared().WriteText("CONST", "ZIPModifyDate", "20110801");
        window_->updateCheck().StartAutomatic();
        QVERIFY(!window_->updateCheck().running());
        RunCheck(true);
        QCOMPARE(asked_, QStringList{kProgramCurrentMessage});
    }

    void anOlderPostalTableIsOffered() {
        // No installed table date is set here, so any valid server date brings the postal table
        // offer.
        test::ServicePeer peer("31#11#" + ProgramVersion().toUtf8() + "#12#29991231");
        OpenWindow(peer.port());
        answers_ = {Messages::Answer::Cancel};
        RunCheck(false);
        QCOMPARE(asked_, QStringList{kPostalOfferQuestion});
        // Declining still leaves the server's table date recorded in the shared settings.
        QCOMPARE(Shared().ReadText("CONST", "ZipModDaySV"), QString("29991231"));
        QCOMPARE(started_, 0);
    }

private:
    SettingsStore Settings() const { return SettingsStore::ForVersion(ProgramMajorVersion()); }
    SettingsStore Shared() const { return SettingsStore::Shared(); }

    void OpenWindow(int port) {
        SettingsStore settings = Settings();
        settings.WriteText("UPDATE", "SERVICE_HOST", "127.0.0.1");
        settings.WriteInteger("UPDATE", "SERVICE_PORT", port);
        auto data = std::make_unique<DataModule>();
        SettingsStore shared = Shared();
        QVERIFY(data->Open(settings, shared));
        window_ = std::make_unique<TNEN1F>(std::move(data), settings);
        // The start callback counts calls and returns true, as if the updater had launched.
        window_->SetUpdaterStart([this] { return ++started_ > 0; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void Unsaved() {
        T_CASE_REC& c = window_->currentCase();
        c.Clear();
        c.person.KANA = "ｻﾄｳ";
        c.person.NAME = "佐藤";
        c.person.BIRTH = {1952, 4, 2};
        // Recomputing derived fields and setting the modified mark make the case count as unsaved,
        // which brings the save question during the update.
        c.RecomputeDerived();
        c.MarkModified();
        window_->ShowPage(TNEN1F::ZokuPage);
    }

    void RunCheck(bool now) {
        UpdateCheckRunner& runner = window_->updateCheck();
        QSignalSpy finished(&runner, &UpdateCheckRunner::finished);
        if (now) {
            window_->action("CheckNowItem")->trigger();
        } else {
            runner.StartAutomatic();
        }
        // The wait lets the exchange run on the event loop; ten seconds bounds a peer that never
        // answers.
        QVERIFY(finished.wait(10000));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNEN1F> window_;
    test::ScriptedAnswers messages_;
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
    int started_ = 0;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::UpdateCheckRunnerTest)
#include "UpdateCheckRunnerTest.moc"
