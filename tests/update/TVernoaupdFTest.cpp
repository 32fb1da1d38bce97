#include "update/TVernoaupdF.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Peers.h"
#include "Signing.h"
#include "app/Application.h"
#include "tests/support/ScriptedAnswers.h"

namespace vernoa {

using test::ReadFile;
using test::Signer;
using test::WriteFile;

// The update program's window, run against a download server on loopback.
class TVernoaupdFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        served_ = std::make_unique<QTemporaryDir>();
        // Redirecting XDG_CONFIG_HOME keeps the settings files inside the per-test folder, so
        // tests do not see each other's settings.
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        messages_.Install();
        closed_ = started_ = 0;
        // Each folder ends with a slash because the tests join file names by plain concatenation,
        // as in folders_.program + "Vernoa".
        folders_ = {dir_->filePath("kzt/NEN/"), dir_->filePath("kzt/"),
                    dir_->filePath("kzt/AreaDB/")};
        QDir().mkpath(folders_.program);
        QDir().mkpath(folders_.postal);
        WriteFile(folders_.program + "Vernoa", "old program");
        SettingsStore shared = SettingsStore::Shared();
        shared.WriteText("CONST", "NowVersion", "11.1.1.9");
        shared.WriteText("CONST", "Version", "11.1.1.10");
        shared.WriteText("CONST", "ZipModDaySV", "20110915");
        shared.WriteText("CONST", "ZIPModifyDate", "20110915");
        shared.WriteInteger("CONST", "CSKubun", 0);
    }

    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    void aRunDownloadsAndClosingInstallsAndRestarts() {
        Publish(program_);
        test::ScriptPeer http("http_peer.py", {served_->path()});
        Open(http.port());
        QCOMPARE(Memo().split('\n').mid(0, 2),
                 QStringList({"保有Version: 11.1.1.9", "最新Version: 11.1.1.10"}));
        QPushButton* run = window_->findChild<QPushButton*>("RunBtn");
        QVERIFY(run->isEnabled());
        QCOMPARE(window_->flags(), 1);
        run->click();
        // The click runs the download and install before returning, so the state and its effects
        // can be checked right afterwards.
        QCOMPARE(int(window_->runState()), int(TVernoaupdF::Downloaded));
        QCOMPARE(asked_, QStringList{"完了しました。"});
        // A successful run asks one question, then calls the close callback and the start callback
        // exactly once each.
        QCOMPARE(closed_, 1);
        QCOMPARE(started_, 1);
        QCOMPARE(ReadFile(folders_.program + "Vernoa"), program_);
        QCOMPARE(SettingsStore::Shared().ReadText("CONST", "Version"), QString("11.1.1.10"));
    }

    void aTamperedDownloadFailsTheRunAndNothingIsInstalled() {
        Publish(program_);
        // This text has the same 21 bytes as program_, so the size in the manifest still matches
        // and only the hash exposes the change.
        WriteFile(served_->filePath("Vernoa"), "NEW program 11.1.1.10");  // same length
        test::ScriptPeer http("http_peer.py", {served_->path()});
        Open(http.port());
        window_->findChild<QPushButton*>("RunBtn")->click();
        QCOMPARE(int(window_->runState()), int(TVernoaupdF::Failed));
        QVERIFY(Memo().contains("Vernoa の内容が署名されたものと一致しません。"));
        QVERIFY(window_->isVisible());
        asked_.clear();
        // The failure message appears only when the window closes, and a failed run neither closes
        // the main program nor restarts it.
        window_->close();
        QCOMPARE(
            asked_,
            QStringList{"アップデートに失敗しました。インターネットの接続を確認してください。"});
        QCOMPARE(closed_, 0);
        QCOMPARE(started_, 0);
        QCOMPARE(ReadFile(folders_.program + "Vernoa"), QByteArray("old program"));
        // The rejected download leaves no file behind in the base folder either.
        QVERIFY(!QFile::exists(folders_.base + "Vernoa"));
    }

    void closingWithoutRunningPutsTheCheckOffForToday() {
        Publish(program_);
        test::ScriptPeer http("http_peer.py", {served_->path()});
        Open(http.port());
        window_->close();
        // Closing without a run stores the day number passed in Setup, 40817, so the automatic
        // check does not come due again that day.
        QCOMPARE(SettingsStore::ForVersion(11).ReadInteger("CONST", "UP_KAKUNIN_DAY"), 40817);
    }

private:
    void Publish(const QByteArray& program) {
        const QByteArray manifest = Signer::Line("Vernoa", program, "11.1.1.10");
        WriteFile(served_->filePath("Zevive11manifest.txt"), manifest);
        WriteFile(served_->filePath("Zevive11manifest.txt.sig"), maker_.Sign(manifest));
        WriteFile(served_->filePath("Vernoa"), program);
    }

    void Open(int port) {
        SettingsStore settings = SettingsStore::ForVersion(11);
        settings.WriteText("UPDATE", "DOWNLOAD_URL",
                           "http://127.0.0.1:" + QString::number(port) + "/files/");
        settings.WriteText("UPDATE", "SIGNING_KEY", maker_.PublicKey());
        TVernoaupdF::Setup setup{folders_, SettingsStore::Shared(), 40817,
                                 [this] { return ++closed_ > 0; }, [this] { ++started_; }};
        window_ = std::make_unique<TVernoaupdF>(std::move(setup));
        window_->show();
        window_->Prepare();
    }

    QString Memo() const { return window_->findChild<QPlainTextEdit*>("Memo")->toPlainText(); }

    Signer maker_;
    const QByteArray program_ = "new program 11.1.1.10";
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QTemporaryDir> served_;
    UpdateFolders folders_;
    std::unique_ptr<TVernoaupdF> window_;
    test::ScriptedAnswers messages_;
    QStringList& asked_ = messages_.asked;
    int closed_ = 0;
    int started_ = 0;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TVernoaupdFTest)
#include "TVernoaupdFTest.moc"
