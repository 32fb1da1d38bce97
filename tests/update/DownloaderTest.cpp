/*
 * Exercises DownloadFile, FetchFtpInstaller and DownloadStatusText against local HTTP and FTP
 * peers, which are started from Python scripts and serve the served temporary folder. The fixture
 * writes a body of 5000 'x' bytes plus "end" as Vernoa, and downloads go into the local folder, so
 * results can be compared byte for byte. A request lists the URL, the target, an optional value,
 * the FTP passive flag, and the user and password. An optional progress callback receives the
 * expected and received byte counts.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "Peers.h"
#include "Signing.h"
#include "update/Downloader.h"
#include "update/FtpInstaller.h"
#include "update/Manifest.h"

namespace vernoa {
namespace {

using test::ReadFile;
using test::ScriptPeer;

class DownloaderTest : public ::testing::Test {
protected:
    QTemporaryDir served;
    QTemporaryDir local;
    // 5000 + 3 = 5003 bytes, the size every size check expects.
    const QByteArray body = QByteArray(5000, 'x') + "end";

    void SetUp() override { test::WriteFile(served.filePath("Vernoa"), body); }
    QString Target() const { return local.filePath("Vernoa"); }
};

// /hop/5 is served after five redirects. The callback keeps the largest expected total and the
// last received count, and both end at 5003. /hop/6 fails and creates no file.
TEST_F(DownloaderTest, HttpFollowsUpToFiveRedirectsAndKeepsTheFileDate) {
    ScriptPeer http("http_peer.py", {served.path()});
    ASSERT_GT(http.port(), 0);
    const QString base = "http://127.0.0.1:" + QString::number(http.port());
    qint64 lastExpected = 0, lastReceived = 0;
    const DownloadResult r =
        DownloadFile({base + "/hop/5/Vernoa", Target(), std::nullopt, false, {}, {}},
                     [&](qint64 expected, qint64 received) {
                         lastExpected = std::max(lastExpected, expected);
                         lastReceived = received;
                     });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(ReadFile(Target()), body);
    EXPECT_EQ(r.expected, 5003);
    EXPECT_EQ(lastExpected, 5003);
    EXPECT_EQ(lastReceived, 5003);
    // Last-Modified: Tue, 20 Sep 2011 03:04:05 GMT
    EXPECT_EQ(r.lastModified.toUTC().toString("yyyy-MM-dd hh:mm:ss"), "2011-09-20 03:04:05");

    const DownloadResult tooMany = DownloadFile(
        {base + "/hop/6/Vernoa", local.filePath("again"), std::nullopt, false, {}, {}});
    EXPECT_FALSE(tooMany.ok);
    EXPECT_FALSE(QFileInfo::exists(local.filePath("again")));
}

// The short body fails, the previously installed file is left untouched, and no .part file remains
// beside it.
TEST_F(DownloaderTest, ATruncatedBodyLeavesNoFile) {
    ScriptPeer http("http_peer.py", {served.path()});
    test::WriteFile(Target(), "the installed one");
    const DownloadResult r =
        DownloadFile({"http://127.0.0.1:" + QString::number(http.port()) + "/short/Vernoa",
                      Target(),
                      std::nullopt,
                      false,
                      {},
                      {}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(ReadFile(Target()), "the installed one");
    EXPECT_FALSE(QFileInfo::exists(Target() + ".part"));
}

TEST_F(DownloaderTest, MissingFileIsAFailure) {
    ScriptPeer http("http_peer.py", {served.path()});
    const DownloadResult r =
        DownloadFile({"http://127.0.0.1:" + QString::number(http.port()) + "/files/none",
                      Target(),
                      std::nullopt,
                      false,
                      {},
                      {}});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

// The FTP peer accepts only the user office with the password vernoa@. The loop tries PORT and
// then PASV, removing the target each time so every pass writes it afresh.
TEST_F(DownloaderTest, FtpLogsInWithTheSettingsPasswordInBothModes) {
    ScriptPeer ftp("ftp_peer.py", {served.path(), "office", "vernoa@"});
    ASSERT_GT(ftp.port(), 0);
    const QString url = "ftp://127.0.0.1:" + QString::number(ftp.port()) + "/Vernoa";
    for (const bool passive : {false, true}) {
        SCOPED_TRACE(passive ? "PASV" : "PORT");
        QFile::remove(Target());
        const DownloadResult r =
            DownloadFile({url, Target(), std::nullopt, passive, "office", "vernoa@"});
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(ReadFile(Target()), body);
        EXPECT_EQ(r.expected, 5003);
    }
    const DownloadResult wrong =
        DownloadFile({url, local.filePath("x"), std::nullopt, true, "office", "other"});
    EXPECT_FALSE(wrong.ok);
}

// The installer is fetched with a signed manifest that lists its name and body. After the first
// byte of the served body is changed, the same fetch fails with a message and leaves no file at
// folder + name.
TEST_F(DownloaderTest, AnFtpInstallerIsStartedOnlyWhenSigned) {
    test::Signer maker;
    const QByteArray manifest = test::Signer::Line("vernoa11up", body);
    test::WriteFile(served.filePath("Zevive11manifest.txt"), manifest);
    test::WriteFile(served.filePath("Zevive11manifest.txt.sig"), maker.Sign(manifest));
    test::WriteFile(served.filePath("vernoa11up"), body);
    ScriptPeer ftp("ftp_peer.py", {served.path(), "anonymous2", "vernoa@"});
    UpdateServers servers;
    servers.ftpHost = "127.0.0.1:" + QString::number(ftp.port());
    servers.ftpUser = "anonymous2";
    servers.ftpPassword = "vernoa@";
    servers.signingKey = maker.PublicKey();
    const QString folder = local.path() + "/";
    const QString name = FtpInstallerName(FtpInstallerKind::Program, 11);
    FtpFetch fetched = FetchFtpInstaller(servers, folder, name, 11, true);
    ASSERT_TRUE(fetched.ok) << fetched.failure.toStdString();
    EXPECT_TRUE(QFileInfo(fetched.path).isExecutable());

    QByteArray altered = body;
    altered[0] = 'y';
    test::WriteFile(served.filePath("vernoa11up"), altered);
    fetched = FetchFtpInstaller(servers, folder, name, 11, true);
    EXPECT_FALSE(fetched.ok);
    EXPECT_FALSE(fetched.failure.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + name));
}

// A kilobyte here is 1000 bytes, rounded down. 2500000 bytes gives 2500 KB with 1500 KB remaining,
// and 2500999 gives 2500 KB with 0 KB remaining.
TEST(DownloadStatusTest, KilobytesOfAThousandBytes) {
    EXPECT_EQ(DownloadStatusText(2500000, 1000000), "2500KB中 残り　1500 KB");
    EXPECT_EQ(DownloadStatusText(2500999, 2500999), "2500KB中 残り　0 KB");
}

}  // namespace
}  // namespace vernoa
