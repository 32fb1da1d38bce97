/*
 * Tests InstallFiles and the backup-name helpers. InstallFiles takes a list of steps, each holding
 * a downloaded source, a target, a backup path and an executable flag, and moves every source into
 * place. The first test follows a full install: the old target becomes the backup, the new file
 * lands executable and it leaves the download folder. The second makes a later step fail and
 * checks the rollback: earlier targets get their old contents back, the downloads stay where they
 * were and no backup files remain.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Signing.h"
#include "update/Installer.h"

namespace vernoa {
namespace {

using test::ReadFile;
using test::WriteFile;

TEST(InstallerTest, PutsEveryFileInPlaceKeepingBackups) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("down"));
    QDir().mkpath(dir.filePath("nen"));
    WriteFile(dir.filePath("down/Vernoa"), "new program");
    WriteFile(dir.filePath("down/help.txt"), "new help");
    WriteFile(dir.filePath("nen/Vernoa"), "old program");
    // An existing backup is replaced, not kept: afterwards it holds the program that was current
    // just before the install, not this older one.
    WriteFile(dir.filePath("nen/Vernoa.bak"), "older program");
    const InstallResult r =
        InstallFiles({{dir.filePath("down/help.txt"), dir.filePath("nen/help.txt"),
                       dir.filePath("nen/help.bak"), false},
                      {dir.filePath("down/Vernoa"), dir.filePath("nen/Vernoa"),
                       dir.filePath("nen/Vernoa.bak"), true}});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ReadFile(dir.filePath("nen/help.txt")), "new help");
    EXPECT_EQ(ReadFile(dir.filePath("nen/Vernoa")), "new program");
    EXPECT_EQ(ReadFile(dir.filePath("nen/Vernoa.bak")), "old program");
    // Only the step whose fourth field is true is checked for the executable bit.
    EXPECT_TRUE(QFileInfo(dir.filePath("nen/Vernoa")).isExecutable());
    // The source is moved, not copied, so the download folder loses the file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("down/Vernoa")));
}

TEST(InstallerTest, AFailureHalfWayPutsTheEarlierFilesBack) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("down"));
    QDir().mkpath(dir.filePath("nen"));
    QDir().mkpath(dir.filePath("AreaDB"));
    WriteFile(dir.filePath("down/help.txt"), "new help");
    WriteFile(dir.filePath("down/area.db"), "new table");
    WriteFile(dir.filePath("nen/help.txt"), "old help");
    WriteFile(dir.filePath("AreaDB/area.db"), "old table");
    // The program file never arrived, so its step fails after two steps were done.
    const InstallResult r =
        InstallFiles({{dir.filePath("down/help.txt"), dir.filePath("nen/help.txt"),
                       dir.filePath("nen/help.bak"), false},
                      {dir.filePath("down/area.db"), dir.filePath("AreaDB/area.db"),
                       dir.filePath("AreaDB/area.db_back"), false},
                      {dir.filePath("down/Vernoa"), dir.filePath("nen/Vernoa"),
                       dir.filePath("nen/Vernoa.bak"), true}});
    EXPECT_FALSE(r.ok);
    // The failure text names the step that failed, here the program whose download is absent.
    EXPECT_TRUE(r.failure.contains("Vernoa"));
    EXPECT_EQ(ReadFile(dir.filePath("nen/help.txt")), "old help");
    EXPECT_EQ(ReadFile(dir.filePath("AreaDB/area.db")), "old table");
    // Rolling back also returns each new file to the download folder, so the downloads survive a
    // failed install.
    EXPECT_EQ(ReadFile(dir.filePath("down/help.txt")), "new help");
    EXPECT_EQ(ReadFile(dir.filePath("down/area.db")), "new table");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nen/help.bak")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("AreaDB/area.db_back")));
}

TEST(InstallerTest, BackupNames) {
    // Program files swap their last extension for .bak, or gain .bak when they have none; the
    // postal table keeps its full name and gains _back.
    EXPECT_EQ(ProgramBackupName("/k/kzt/NEN/Vernoa"), "/k/kzt/NEN/Vernoa.bak");
    EXPECT_EQ(ProgramBackupName("/k/kzt/NEN/help.txt"), "/k/kzt/NEN/help.bak");
    EXPECT_EQ(PostalBackupName("/k/kzt/AreaDB/area.db"), "/k/kzt/AreaDB/area.db_back");
}

}  // namespace
}  // namespace vernoa
