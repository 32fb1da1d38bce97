/*
 * Qt Test cases for how the Application handles failures and opens its database. They cover an
 * exception thrown in an event handler, each DbError class, an unknown exception, repairing a
 * damaged table, a missing data folder, an overwritten database file and a data folder that cannot
 * be written. Message boxes are scripted: init installs a script that answers OK-only boxes with
 * Ok and every other box from answers_ in order, or Ok once that list is empty; the tests then
 * read what was shown from Messages::Log. Each database test points VERNOA_ROOT into a temporary
 * directory, so the install root lies inside it.
 */
#include "app/Application.h"

#include <unistd.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/DataModule.h"
#include "app/ErrorHandler.h"
#include "app/Folders.h"
#include "app/Messages.h"
#include "case/CaseStore.h"
#include "case/DbError.h"

namespace vernoa {

// An object whose events fail, as a screen's handler might.
class Failing : public QObject {
public:
    // Throws only for user events; any other event goes to QObject as usual.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw DbError(DbErrorClass::SharingViolation, "locked");
        }
        return QObject::event(e);
    }
};

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test; setting the script also gives the test an empty log.
    void init() {
        answers_.clear();
        script_ = [this](const Messages::Record& r) {
            if (r.buttons == Messages::Buttons::Ok) {
                return Messages::Answer::Ok;
            }
            return answers_.isEmpty() ? Messages::Answer::Ok : answers_.takeFirst();
        };
        Messages::SetScript(script_);
    }

    void exceptionsStopInNotifyAndAreShown() {
        Failing failing;
        QEvent event(QEvent::User);
        // The exception has to be caught inside event delivery, because the test goes on to read
        // the single warning it produced.
        QCoreApplication::sendEvent(&failing, &event);
        QCOMPARE(Messages::Log().size(), 1u);
        QVERIFY(Messages::Log()[0].text.startsWith("【共有違反です】"));
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Warning);
    }

    void aKeyViolationIsShownAndTheProgramGoesOn() {
        // A key violation is shown as information carrying only the database's own text.
        App().HandleFailure(
            DbError(DbErrorClass::KeyViolation, "UNIQUE constraint failed: Jnjr99.KANA"));
        QCOMPARE(Messages::Log().size(), 1u);
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Information);
        QCOMPARE(Messages::Log()[0].text, QString("UNIQUE constraint failed: Jnjr99.KANA"));
    }

    void anUnknownFailureAsksWhetherToEnd() {
        // The first message reports the failure and the second asks whether to end; the answer No
        // lets the test run on.
        answers_ = {Messages::Answer::No};
        App().HandleFailure(std::runtime_error("list index out of bounds"));
        QCOMPARE(Messages::Log().size(), 2u);
        QCOMPARE(Messages::Log()[1].buttons, Messages::Buttons::YesNo);
        QVERIFY(Messages::Log()[1].text.endsWith("プログラムを終了しますか？"));
    }

    void aDamagedTableIsRepairedOnce() {
        QTemporaryDir dir;
        qputenv("VERNOA_ROOT", dir.filePath("kzt").toUtf8());
        SettingsStore settings(dir.filePath("config/Zevive_1.ini"));
        SettingsStore shared(dir.filePath("config/ZeviveVer.ini"));
        DataModule data;
        QVERIFY(data.Open(settings, shared));
        // The handler reaches the open data module through the current-module pointer to repair
        // the table. The same failure a second time is shown as damage instead of being repaired
        // again. The pointer is cleared at the end because data is destroyed with the test.
        SetCurrentDataModule(&data);
        App().HandleFailure(DbError(DbErrorClass::DamagedTable, "index damaged", 11, "Jnjr99"));
        QVERIFY(Messages::Log()[0].text.endsWith(kRepairNotice));
        App().HandleFailure(DbError(DbErrorClass::DamagedTable, "index damaged", 11, "Jnjr99"));
        QVERIFY(Messages::Log()[1].text.contains(
            "データベーステーブルが破損している可能性があります。"));
        SetCurrentDataModule(nullptr);
    }

    void aMissingFolderOffersTheDefaultOne() {
        QTemporaryDir dir;
        qputenv("VERNOA_ROOT", dir.filePath("kzt").toUtf8());
        const QString pathFile = PathFilePath(ProgramFolder(InstallRoot()));
        QDir().mkpath(QFileInfo(pathFile).absolutePath());
        // The path file names a folder that does not exist. Answering Ok to the default-folder
        // question removes the path file.
        QSettings(pathFile, QSettings::IniFormat).setValue("DBISAM/DBISAMDatabase1", "/nowhere");
        answers_ = {Messages::Answer::Ok};
        App().HandleFailure(DbError(DbErrorClass::FolderMissing, "cannot open"));
        QCOMPARE(Messages::Log()[1].text, QString(kDefaultFolderQuestion));
        QVERIFY(!QFile::exists(pathFile));
    }

    // The first page of the database overwritten: no repair can help, so after the user agrees
    // the file is set aside under a name not yet taken and an empty database is prepared.
    void aFileThatIsNoDatabaseIsSetAsideWhenTheUserAgrees_data() {
        QTest::addColumn<bool>("earlierSetAside");
        QTest::addColumn<QString>("asideName");
        // Without an earlier file the database is set aside as vernoa.db.damaged. When that name
        // is already taken, it becomes vernoa.db.damaged-2 and the older file is kept.
        QTest::newRow("first time") << false << "vernoa.db.damaged";
        QTest::newRow("an earlier one is kept") << true << "vernoa.db.damaged-2";
    }
    void aFileThatIsNoDatabaseIsSetAsideWhenTheUserAgrees() {
        QFETCH(bool, earlierSetAside);
        QFETCH(QString, asideName);
        QTemporaryDir dir;
        const QString folder = PreparedFolder(dir);
        const QByteArray damaged = Damage(folder + "vernoa.db");
        if (earlierSetAside) {
            WriteFile(folder + "vernoa.db.damaged", "older");
        }
        answers_ = {Messages::Answer::Yes};
        DataModule data;
        // Agreeing lets Open succeed on a new database and makes this data module the current one.
        QVERIFY(Open(dir, data));
        QCOMPARE(CurrentDataModule(), &data);

        QCOMPARE(Messages::Log().size(), 3u);
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Error);
        QCOMPARE(Messages::Log()[0].text,
                 "データベースファイルが破損しています。\r\nファイル：" + folder +
                     "vernoa.db\r\n"
                     "データベーステーブルが破損している可能性があります。\r\n"
                     "バックアップデータを復元して下さい。\r\n"
                     "それでも解決しない場合はハードウエア障害の可能性があります。");
        QCOMPARE(Messages::Log()[1].text, QString(kSetAsideQuestion));
        QCOMPARE(Messages::Log()[1].buttons, Messages::Buttons::YesNo);
        QCOMPARE(Messages::Log()[2].kind, Messages::Kind::Information);
        QCOMPARE(Messages::Log()[2].text, "破損したデータベースを次の名前で残しました。\r\n" +
                                              folder + asideName +
                                              "\r\n\r\n新しい空のデータベースを作成します。");

        QCOMPARE(ReadFile(folder + asideName), damaged);
        if (earlierSetAside) {
            QCOMPARE(ReadFile(folder + "vernoa.db.damaged"), QByteArray("older"));
        }
        // The set-aside file holds the damaged bytes unchanged, and the new database opens but
        // holds no case.
        QCOMPARE(CaseStore(folder.toStdString()).Exists(1), false);  // a working, empty database
    }

    void aDamagedDatabaseIsLeftAsItIsWhenTheUserDeclines() {
        QTemporaryDir dir;
        const QString folder = PreparedFolder(dir);
        const QByteArray damaged = Damage(folder + "vernoa.db");
        answers_ = {Messages::Answer::No};
        DataModule data;
        // Declining makes Open fail and leaves the folder with just the damaged file, byte for
        // byte, and no current data module.
        QVERIFY(!Open(dir, data));
        QCOMPARE(Messages::Log().size(), 2u);
        QCOMPARE(ReadFile(folder + "vernoa.db"), damaged);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"vernoa.db"});
        QVERIFY(CurrentDataModule() == nullptr);
    }

    void aDataFolderThatCannotBeWrittenIsSaidAtStart() {
        // The superuser ignores these permission bits.
        if (geteuid() == 0) {
            QSKIP("permissions do not bind the superuser");
        }
        QTemporaryDir dir;
        const QString folder = PreparedFolder(dir);
        // The database file is made read-only and the folder read and list only. The folder's
        // write permission is restored before any check, so the temporary directory can still be
        // removed when a check fails.
        QFile::setPermissions(folder + "vernoa.db", QFile::ReadOwner | QFile::ReadUser);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        DataModule data;
        const bool opened = Open(dir, data);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(opened);
        QCOMPARE(Messages::Log().size(), 1u);
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Warning);
        QCOMPARE(Messages::Log()[0].text,
                 "データベースフォルダに書き込みできません。\r\n"
                 "データの参照はできますが、保存はできません。\r\nフォルダ：" +
                     folder +
                     "\r\n\r\n保存するには、フォルダの書き込み権限を確認するか、次のパス"
                     "ファイルの「DBISAMDatabase1」に書き込めるフォルダを指定して、プログラムを"
                     "起動し直して下さい。\r\nパスファイル：" +
                     dir.filePath("kzt/NEN/DBPath.ini"));
    }

private:
    // Valid because main creates an Application before running the tests.
    static Application& App() { return *static_cast<Application*>(QCoreApplication::instance()); }

    static bool Open(const QTemporaryDir& dir, DataModule& data) {
        // The root is set before the settings stores are made.
        qputenv("VERNOA_ROOT", dir.filePath("kzt").toUtf8());
        SettingsStore settings(dir.filePath("config/Zevive_1.ini"));
        SettingsStore shared(dir.filePath("config/ZeviveVer.ini"));
        return data.Open(settings, shared);
    }

    // The data folder of a first start, with its database prepared.
    QString PreparedFolder(const QTemporaryDir& dir) {
        {
            // This first start creates the folder and its database. The scope destroys the data
            // module before the caller damages or reopens the file.
            DataModule first;
            if (!Open(dir, first)) {
                return {};
            }
        }
        Messages::SetScript(script_);  // a fresh log for what the test does next
        return dir.filePath("kzt/NEN/nenpdox/");
    }

    // Overwrites the start of the file's first page; the damaged contents.
    static QByteArray Damage(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        // Overwrites the first 512 bytes with 'x' and returns the whole file as it now reads.
        file.write(QByteArray(512, 'x'));
        file.close();
        return ReadFile(path);
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    static void WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
    }

    QList<Messages::Answer> answers_;
    Messages::Script script_;
};

}  // namespace vernoa

int main(int argc, char** argv) {
    // The Application has to exist for App() and for the event delivery the tests rely on.
    vernoa::Application app(argc, argv);
    vernoa::ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ApplicationTest.moc"
