#include "app/Application.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/DataModule.h"
#include "app/ErrorHandler.h"
#include "app/Folders.h"
#include "app/Messages.h"
#include "case/DbError.h"

namespace vernoa {

// An object whose events fail, as a screen's handler might.
class Failing : public QObject {
public:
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
    void init() {
        answers_.clear();
        Messages::SetScript([this](const Messages::Record& r) {
            const Messages::Answer a =
                answers_.isEmpty() ? Messages::Answer::Ok : answers_.takeFirst();
            return r.buttons == Messages::Buttons::Ok ? Messages::Answer::Ok : a;
        });
    }

    void exceptionsStopInNotifyAndAreShown() {
        Failing failing;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&failing, &event);
        QCOMPARE(Messages::Log().size(), 1u);
        QVERIFY(Messages::Log()[0].text.startsWith("【共有違反です】"));
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Warning);
    }

    void aKeyViolationIsShownAndTheProgramGoesOn() {
        App().HandleFailure(
            DbError(DbErrorClass::KeyViolation, "UNIQUE constraint failed: Jnjr99.KANA"));
        QCOMPARE(Messages::Log().size(), 1u);
        QCOMPARE(Messages::Log()[0].kind, Messages::Kind::Information);
        QCOMPARE(Messages::Log()[0].text, QString("UNIQUE constraint failed: Jnjr99.KANA"));
    }

    void anUnknownFailureAsksWhetherToEnd() {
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
        QSettings(pathFile, QSettings::IniFormat).setValue("DBISAM/DBISAMDatabase1", "/nowhere");
        answers_ = {Messages::Answer::Ok};
        App().HandleFailure(DbError(DbErrorClass::FolderMissing, "cannot open"));
        QCOMPARE(Messages::Log()[1].text, QString(kDefaultFolderQuestion));
        QVERIFY(!QFile::exists(pathFile));
    }

private:
    static Application& App() { return *static_cast<Application*>(QCoreApplication::instance()); }

    QList<Messages::Answer> answers_;
};

}  // namespace vernoa

int main(int argc, char** argv) {
    vernoa::Application app(argc, argv);
    vernoa::ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ApplicationTest.moc"
