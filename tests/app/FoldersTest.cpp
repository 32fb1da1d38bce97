/*
 * Checks ResolveFolders, which works out the program, data and postal folders under a root. It
 * writes them to the root's NEN/DBPath.ini path file and records them in the two SettingsStore
 * files. A path file that already exists overrides the defaults, and a listed old postal folder is
 * moved to AreaDB. A root with no kzt in its path is refused unless a path file exists. init gives
 * every slot a fresh temporary folder and fresh stores, so no slot sees another's files.
 */
#include "app/Folders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace vernoa {

namespace {

// Passed as the question callback, so every question ResolveFolders asks is answered No.
bool AnswerNo(const QString&) {
    return false;
}

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        settings_ = std::make_unique<SettingsStore>(dir_->filePath("config/Zevive_1.ini"));
        shared_ = std::make_unique<SettingsStore>(dir_->filePath("config/ZeviveVer.ini"));
    }

    void defaultsWithoutAPathFile() {
        const QString root = dir_->filePath("home/kzt");
        // The root ends in kzt, so the defaults apply without a path file.
        const FolderResolution r = ResolveFolders(root, *settings_, *shared_, AnswerNo);
        QVERIFY(r.folders.has_value());
        QCOMPARE(r.folders->program, root + "/NEN/");
        QCOMPARE(r.folders->data, root + "/NEN/nenpdox/");
        QCOMPARE(r.folders->postal, root + "/AreaDB/");
        QVERIFY(QFileInfo(r.folders->data).isDir());
        QSettings pathFile(root + "/NEN/DBPath.ini", QSettings::IniFormat);
        QCOMPARE(pathFile.value("DBISAM/DBISAMDatabase1").toString(), r.folders->data);
        QCOMPARE(pathFile.value("DBISAM/DBISAMDatabase2").toString(), r.folders->postal);
        // The folder results keep a trailing slash, but the DBPath stored in the settings has
        // none.
        QCOMPARE(settings_->ReadText("CONST", "DBPath"), root + "/NEN/nenpdox");
        QCOMPARE(settings_->ReadText("CONST", "DefaultDir"), root);
        QCOMPARE(shared_->ReadInteger("CONST", "CSKubun", -1), 1);
    }

    void aPathFileNamesTheFolders() {
        const QString root = dir_->filePath("kzt");
        QDir().mkpath(root + "/NEN");
        {
            QSettings pathFile(root + "/NEN/DBPath.ini", QSettings::IniFormat);
            pathFile.setValue("DBISAM/DBISAMDatabase1", dir_->filePath("shared/data"));
            pathFile.setValue("DBISAM/DBISAMDatabase2", dir_->filePath("shared/zip"));
        }
        const FolderResolution r = ResolveFolders(root, *settings_, *shared_, AnswerNo);
        QVERIFY(r.folders.has_value());
        // Paths read from the path file gain a trailing slash.
        QCOMPARE(r.folders->data, dir_->filePath("shared/data") + "/");
        QCOMPARE(r.folders->postal, dir_->filePath("shared/zip") + "/");
    }

    void anOldPostalFolderIsMovedToAreaDB() {
        const QString root = dir_->filePath("kzt");
        const QString old = dir_->filePath("kzt/Areapdox");
        QDir().mkpath(old);
        // The temporary QFile closes at the end of the statement and leaves an empty Area.dat to
        // be moved.
        QFile(old + "/Area.dat").open(QIODevice::WriteOnly);
        QDir().mkpath(root + "/NEN");
        {
            QSettings pathFile(root + "/NEN/DBPath.ini", QSettings::IniFormat);
            pathFile.setValue("DBISAM/DBISAMDatabase2", old);
        }
        const FolderResolution r = ResolveFolders(root, *settings_, *shared_, AnswerNo);
        QVERIFY(r.folders.has_value());
        QCOMPARE(r.folders->postal, root + "/AreaDB/");
        QVERIFY(QFile::exists(root + "/AreaDB/Area.dat"));
        QVERIFY(!QFileInfo::exists(old));
        QSettings pathFile(root + "/NEN/DBPath.ini", QSettings::IniFormat);
        QCOMPARE(pathFile.value("DBISAM/DBISAMDatabase2").toString(), root + "/AreaDB/");
    }

    void aRootWithoutKztNeedsAPathFile() {
        const QString root = dir_->filePath("elsewhere");
        // elsewhere has no kzt in its path, so without a path file the result holds no folders,
        // only the failure text.
        const FolderResolution refused = ResolveFolders(root, *settings_, *shared_, AnswerNo);
        QVERIFY(!refused.folders.has_value());
        QCOMPARE(refused.failure, QString(kNoKztFolderMessage));

        {
            QSettings pathFile(root + "/NEN/DBPath.ini", QSettings::IniFormat);
            pathFile.setValue("DBISAM/DBISAMDatabase1", dir_->filePath("data"));
        }
        const FolderResolution runs = ResolveFolders(root, *settings_, *shared_, AnswerNo);
        QVERIFY(runs.folders.has_value());
        QCOMPARE(runs.folders->data, dir_->filePath("data") + "/");
    }

    void defaultPostalFolderIsBesideTheFirstKzt() {
        // The folder beside the first kzt wins, and the match ignores case: /a/kzt/b/kzt/NEN/
        // gives /a/kzt/AreaDB/.
        QCOMPARE(DefaultPostalFolder("/a/kzt/b/kzt/NEN/"), QString("/a/kzt/AreaDB/"));
        QCOMPARE(DefaultPostalFolder("/opt/KZT/NEN/"), QString("/opt/KZT/AreaDB/"));
    }

private:
    // Held by unique_ptr so init can replace all three before each slot.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SettingsStore> shared_;
};

}  // namespace vernoa

QTEST_GUILESS_MAIN(vernoa::FoldersTest)
#include "FoldersTest.moc"
