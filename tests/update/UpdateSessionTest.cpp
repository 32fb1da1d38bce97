/*
 * Runs UpdateSession against a local HTTP peer that serves a temporary folder holding a release.
 * The fixture lays out an installation with old files and publishes a release whose manifest is
 * signed by a test Signer. Its sessions collect shown lines and count close requests through the
 * sink. The tests cover a full download and install, a tampered program, a list that is not the
 * signed one, an install failing half way, and a main program that will not close. Each test calls
 * FetchList, then Select, Download and Install in that order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Peers.h"
#include "Signing.h"
#include "update/UpdatePlan.h"
#include "update/UpdateSession.h"

namespace vernoa {
namespace {

using test::ReadFile;
using test::Signer;
using test::WriteFile;

// A release on the download server and an installation in a kzt folder.
class UpdateSessionTest : public ::testing::Test {
protected:
    // Signs the manifest; its public key becomes the session's signing key, so only manifests it
    // signed verify.
    Signer maker;
    QTemporaryDir served;
    QTemporaryDir root;
    UpdateFolders folders;
    QStringList lines;
    // Counts calls of the sink's close callback; mainProgramCloses is what that callback answers.
    int closeRequests = 0;
    bool mainProgramCloses = true;

    const QByteArray program = "new program 11.1.1.4";
    const QByteArray table = "new postal table";
    const QByteArray help = "new help";
    const QByteArray list =
        "[11.1.1.3]\nold.txt=DownDir\n[11.1.1.4]\nhelp.txt=DownDir\ntool.cfg=EXEDir\n";
    const QByteArray tool = "new tool settings";

    void SetUp() override {
        folders = {root.filePath("kzt/NEN/"), root.filePath("kzt/"), root.filePath("kzt/AreaDB/")};
        QDir().mkpath(folders.program);
        QDir().mkpath(folders.postal);
        // Old files in the program and postal folders give Install something to back up and
        // replace.
        WriteFile(folders.program + "Vernoa", "old program");
        WriteFile(folders.program + "help.txt", "old help");
        WriteFile(folders.postal + "area.db", "old table");
        // The honest release; a test wanting a different list or program republishes or overwrites
        // after this.
        Publish(program, list);
    }

    // Puts the files on the server with a manifest signed for the given program and list bytes.
    void Publish(const QByteArray& signedProgram, const QByteArray& signedList) {
        // Each line binds a file name to its bytes, and the program also to 11.1.1.4. The list is
        // signed as signedList, but the served list is always `list`, so passing other bytes makes
        // the signature and the served list disagree.
        const QByteArray manifest =
            Signer::Line("Vernoa", signedProgram, "11.1.1.4") + Signer::Line("area.db", table) +
            Signer::Line("help.txt", help) + Signer::Line("tool.cfg", tool) +
            Signer::Line("Zevive11cfg.ini", signedList);
        WriteFile(served.filePath("Zevive11manifest.txt"), manifest);
        // The signature sits beside the manifest under the same name plus ".sig".
        WriteFile(served.filePath("Zevive11manifest.txt.sig"), maker.Sign(manifest));
        WriteFile(served.filePath("Zevive11cfg.ini"), list);
        WriteFile(served.filePath("Vernoa"), program);
        WriteFile(served.filePath("area.db"), table);
        WriteFile(served.filePath("help.txt"), help);
        WriteFile(served.filePath("tool.cfg"), tool);
    }

    UpdateSession Session(int port) {
        UpdateServers servers;
        servers.downloadBase = "http://127.0.0.1:" + QString::number(port) + "/files/";
        servers.signingKey = maker.PublicKey();
        // The first callback gathers shown lines, the second is left empty, and the third answers
        // a request to close the main program.
        UpdateSink sink{[this](const QString& line) { lines << line; },
                        {},
                        [this] {
                            ++closeRequests;
                            return mainProgramCloses;
                        }};
        return UpdateSession(folders, servers, std::nullopt, 11, sink);
    }
};

TEST_F(UpdateSessionTest, DownloadsVerifiesAndInstallsRecordingTheVersionLast) {
    // Starts http_peer.py serving the served folder on a port it reports.
    test::ScriptPeer http("http_peer.py", {served.path()});
    UpdateSession session = Session(http.port());
    session.FetchList();
    const auto entries = session.Select("11.1.1.3", true);
    ASSERT_EQ(entries.size(), 2u);
    // All three kinds at once, so Install has three steps to make or roll back.
    const int flags = kProgramFlag | kPostalFlag | kListedFilesFlag;
    QString failure;
    ASSERT_TRUE(session.Download(flags, entries, failure)) << failure.toStdString();
    // A program-folder file of the list is in place as soon as it is verified.
    EXPECT_EQ(ReadFile(folders.program + "tool.cfg"), tool);
    // help.txt goes to DownDir, so the program folder keeps its old copy until Install.
    EXPECT_EQ(ReadFile(folders.program + "help.txt"), "old help");

    QTemporaryDir config;
    SettingsStore shared(config.filePath("ZeviveVer.ini"));
    ASSERT_TRUE(session.Install(flags, entries, shared, failure)) << failure.toStdString();
    // Install asks the main program to close exactly once before replacing anything.
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(ReadFile(folders.program + "Vernoa"), program);
    // Backup names differ by file: the program gets ".bak" appended, help.txt has its extension
    // replaced by ".bak", and the postal table gets "_back" appended.
    EXPECT_EQ(ReadFile(folders.program + "Vernoa.bak"), "old program");
    EXPECT_EQ(ReadFile(folders.program + "help.txt"), help);
    EXPECT_EQ(ReadFile(folders.program + "help.bak"), "old help");
    EXPECT_EQ(ReadFile(folders.postal + "area.db"), table);
    EXPECT_EQ(ReadFile(folders.postal + "area.db_back"), "old table");
    EXPECT_EQ(shared.ReadText(setting::kConst, "Version"), "11.1.1.4");
    // Last-Modified 2011-09-20 03:04:05 GMT is 12:04:05 in Tokyo.
    EXPECT_EQ(shared.ReadText(setting::kConst, "ZipModDaySV"), "20110920");
    EXPECT_EQ(shared.ReadText(setting::kConst, "ZIPModifyDate"), "20110920");
    // The downloaded list is not left behind in the base folder after installing.
    EXPECT_FALSE(QFileInfo::exists(folders.base + "Zevive11cfg.ini"));
}

TEST_F(UpdateSessionTest, ATamperedProgramIsDeletedAndReported) {
    // Only the served bytes change, so they no longer match the signed manifest line.
    WriteFile(served.filePath("Vernoa"), "tampered program 11.1.1.4");
    test::ScriptPeer http("http_peer.py", {served.path()});
    UpdateSession session = Session(http.port());
    session.FetchList();
    QString failure;
    // The failure names the file, the downloaded copy is removed, the last shown line reports the
    // deletion, and the installed program stays as it was.
    EXPECT_FALSE(session.Download(kProgramFlag, {}, failure));
    EXPECT_TRUE(failure.contains("Vernoa"));
    EXPECT_FALSE(QFileInfo::exists(folders.base + "Vernoa"));
    EXPECT_TRUE(lines.last().contains("削除しました"));
    EXPECT_EQ(ReadFile(folders.program + "Vernoa"), "old program");
}

TEST_F(UpdateSessionTest, AListThatIsNotTheSignedOneCountsAsEmpty) {
    // Signs a list that differs from the served one, so the fetched list is treated as empty, a
    // line is shown, and the list is not kept.
    Publish(program, "[11.1.1.4]\nhelp.txt=DownDir\n");
    test::ScriptPeer http("http_peer.py", {served.path()});
    UpdateSession session = Session(http.port());
    session.FetchList();
    EXPECT_TRUE(session.Select("11.1.1.3", true).empty());
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folders.base + "Zevive11cfg.ini"));
}

TEST_F(UpdateSessionTest, AnInstallFailingHalfWayLeavesEverythingAsItWas) {
    test::ScriptPeer http("http_peer.py", {served.path()});
    UpdateSession session = Session(http.port());
    session.FetchList();
    const auto entries = session.Select("11.1.1.3", true);
    const int flags = kProgramFlag | kPostalFlag | kListedFilesFlag;
    QString failure;
    ASSERT_TRUE(session.Download(flags, entries, failure)) << failure.toStdString();
    // The postal-code folder went away: the second of three steps fails.
    QDir(folders.postal).removeRecursively();
    QTemporaryDir config;
    SettingsStore shared(config.filePath("ZeviveVer.ini"));
    // A Version already stored stays as written when Install fails, and no table date is recorded.
    shared.WriteText(setting::kConst, "Version", "11.1.1.4");
    EXPECT_FALSE(session.Install(flags, entries, shared, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(ReadFile(folders.program + "help.txt"), "old help");
    EXPECT_EQ(ReadFile(folders.program + "Vernoa"), "old program");
    // Nothing is left half done: no backup files remain and the old files are back.
    EXPECT_FALSE(QFileInfo::exists(folders.program + "help.bak"));
    EXPECT_FALSE(QFileInfo::exists(folders.program + "Vernoa.bak"));
    EXPECT_FALSE(shared.Contains(setting::kConst, "ZipModDaySV"));
    EXPECT_EQ(shared.ReadText(setting::kConst, "Version"), "11.1.1.4");
}

TEST_F(UpdateSessionTest, NothingIsReplacedWhileTheMainProgramKeepsRunning) {
    test::ScriptPeer http("http_peer.py", {served.path()});
    UpdateSession session = Session(http.port());
    session.FetchList();
    QString failure;
    ASSERT_TRUE(session.Download(kProgramFlag, {}, failure));
    // The close callback now answers false, so Install must stop before touching files or
    // settings.
    mainProgramCloses = false;
    QTemporaryDir config;
    SettingsStore shared(config.filePath("ZeviveVer.ini"));
    EXPECT_FALSE(session.Install(kProgramFlag, {}, shared, failure));
    EXPECT_EQ(ReadFile(folders.program + "Vernoa"), "old program");
    EXPECT_FALSE(shared.Contains(setting::kConst, "Version"));
}

}  // namespace
}  // namespace vernoa
