/*
 * Tests the TZeviveALF screen, which chooses whether the data folder is on this computer or on
 * another one and records the choice in DBPath.ini in the program folder. init builds a temporary
 * tree in which program_ is kzt/NEN/ and local_ is its nenpdox/ subfolder, and it writes both
 * DBPath and ZipDBPath into Zevive_1.ini. Open creates the screen from a Folders value and those
 * settings, and replaces its folder dialog with a chooser that returns chosen_. Choose therefore
 * only sets chosen_ and clicks BrowseButton. Questions go through the installed ScriptedAnswers.
 */
#include "ui/masters/TZeviveALF.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Application.h"
#include "case/DatabasePreparation.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"

namespace vernoa {

namespace {

constexpr const char* kNotDataFolder = "[nenpdox]フォルダを選択して下さい。";
constexpr const char* kRestart = "アプリケーションを再起動して下さい。";

}  // namespace

class TZeviveALFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    void init() {
        // A fresh temporary tree per test keeps one test's DBPath.ini away from the next.
        dir_ = std::make_unique<QTemporaryDir>();
        program_ = dir_->filePath("kzt/NEN/");
        local_ = program_ + "nenpdox/";
        QDir().mkpath(local_);
        SettingsStore settings = Settings();
        // DBPath is stored without a trailing slash, while ZipDBPath has one.
        settings.WriteText(setting::kConst, "DBPath", program_ + "nenpdox");
        settings.WriteText(setting::kConst, "ZipDBPath", dir_->filePath("kzt/AreaDB/"));
        messages_.Install();
    }
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    // Both rows put plain text in the chosen folder. One uses an unrelated name; the other uses
    // the database's own file name, so the name alone must not be enough.
    void aFolderWithoutADatabaseIsRefusedAndNothingIsWritten_data() {
        QTest::addColumn<QString>("content");
        QTest::newRow("other files") << "memo.txt";
        QTest::newRow("a file named like the database that is none") << kDataDatabaseFile;
    }
    // The other folder is refused with kNotDataFolder and RegisterButton stays disabled. F1 then
    // closes without DBPath.ini ever being created.
    void aFolderWithoutADatabaseIsRefusedAndNothingIsWritten() {
        QFETCH(QString, content);
        const QString other = dir_->filePath("share/kzt/NEN/nenpdox");
        QDir().mkpath(other);
        QFile file(other + "/" + content);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        file.close();
        Open(Here());
        test::ClickBox(Radio("OtherComputerRadio"));
        Choose(other);
        QCOMPARE(asked_, QStringList{kNotDataFolder});
        QVERIFY(!Button("RegisterButton")->isEnabled());
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QVERIFY(!QFile::exists(program_ + "DBPath.ini"));
    }

    // A folder filled by PrepareDatabase is accepted without any question, and FolderEdit shows it
    // with a trailing slash. F3 then registers it, asking kRestart. DBISAMDatabase1 gets the
    // folder, and DBISAMDatabase2 gets share/kzt/AreaDB/, the AreaDB folder beside NEN.
    void aPreparedFolderOfAShareIsRegistered() {
        const QString other = dir_->filePath("share/kzt/NEN/nenpdox");
        PrepareDatabase(other.toStdString(), true);
        Open(Here());
        // BrowseButton is enabled only while OtherComputerRadio is checked.
        QVERIFY(Radio("ThisComputerRadio")->isChecked());
        QVERIFY(!Button("BrowseButton")->isEnabled());
        test::ClickBox(Radio("OtherComputerRadio"));
        QVERIFY(Button("BrowseButton")->isEnabled());
        Choose(other);
        QVERIFY(asked_.isEmpty());
        QCOMPARE(screen_->findChild<QLineEdit*>("FolderEdit")->text(), other + "/");
        QTest::keyClick(screen_.get(), Qt::Key_F3);
        QCOMPARE(asked_, QStringList{kRestart});
        QVERIFY(screen_->restartNeeded());
        QCOMPARE(PathFile("DBISAM/DBISAMDatabase1"), other + "/");
        QCOMPARE(PathFile("DBISAM/DBISAMDatabase2"), dir_->filePath("share/kzt/AreaDB/"));
    }

    // An empty folder the user can write is prepared when the user agrees.
    void anEmptyFolderIsPreparedOnlyWithConsent() {
        const QString other = dir_->filePath("share/nenpdox");
        QDir().mkpath(other);
        Open(Here());
        test::ClickBox(Radio("OtherComputerRadio"));
        // With the first choice answered Cancel, the folder is not prepared and registering stays
        // disabled.
        answers_ = {Messages::Answer::Cancel};
        Choose(other);
        QVERIFY(!Button("RegisterButton")->isEnabled());
        QVERIFY(!HoldsPreparedDatabase(other.toStdString()));
        Choose(other);  // answered OK
        QVERIFY(Button("RegisterButton")->isEnabled());
        QVERIFY(HoldsPreparedDatabase(other.toStdString()));
    }

    // The data folder here is away from this computer and the last Folders field is true, so the
    // screen opens on OtherComputerRadio with RegisterButton disabled.
    void returningToThisComputerEnablesRegistering() {
        const QString away = dir_->filePath("share/kzt/NEN/nenpdox/");
        Open(Folders{dir_->filePath("kzt"), program_, away, dir_->filePath("share/kzt/AreaDB/"),
                     true});
        QVERIFY(Radio("OtherComputerRadio")->isChecked());
        QVERIFY(!Button("RegisterButton")->isEnabled());
        test::ClickBox(Radio("ThisComputerRadio"));
        // After switching back, FolderEdit reads program_ + "nenpdox" with no trailing slash, the
        // same text as the DBPath setting.
        QCOMPARE(screen_->findChild<QLineEdit*>("FolderEdit")->text(), program_ + "nenpdox");
        QVERIFY(Button("RegisterButton")->isEnabled());
        // Answering Yes to the unsaved-data question on F1 registers the folder, asks kRestart and
        // then closes. DBISAMDatabase1 becomes local_ with its trailing slash, and DBISAMDatabase2
        // becomes kzt/AreaDB/.
        answers_ = {Messages::Answer::Yes};
        QTest::keyClick(screen_.get(), Qt::Key_F1);  // the question registers
        QCOMPARE(asked_, (QStringList{"データは変更されていますが\r\n保存されていません。\r\n"
                                      "保存してから「終了」しますか？",
                                      kRestart}));
        QVERIFY(!screen_->isVisible());
        QCOMPARE(PathFile("DBISAM/DBISAMDatabase1"), local_);
        QCOMPARE(PathFile("DBISAM/DBISAMDatabase2"), dir_->filePath("kzt/AreaDB/"));
    }

private:
    SettingsStore Settings() const { return SettingsStore(dir_->filePath("Zevive_1.ini")); }
    Folders Here() const {
        // This computer's layout: the data folder is local_ and the last field is false.
        return {dir_->filePath("kzt"), program_, local_, dir_->filePath("kzt/AreaDB/"), false};
    }
    void Open(const Folders& current) {
        screen_ = std::make_unique<TZeviveALF>(current, Settings());
        // The chooser ignores the parent widget and the start folder it is given and returns
        // whatever Choose stored last.
        screen_->SetFolderChooser([this](QWidget*, const QString&) { return chosen_; });
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        asked_.clear();
    }
    void Choose(const QString& folder) {
        chosen_ = folder;
        QTest::mouseClick(Button("BrowseButton"), Qt::LeftButton);
    }
    QString PathFile(const char* key) const {
        // Opens DBPath.ini afresh on each call. A missing file or key gives an empty string.
        return QSettings(program_ + "DBPath.ini", QSettings::IniFormat).value(key).toString();
    }
    QRadioButton* Radio(const char* name) const { return screen_->findChild<QRadioButton*>(name); }
    QPushButton* Button(const char* name) const { return screen_->findChild<QPushButton*>(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    QString program_;
    QString local_;
    QString chosen_;
    std::unique_ptr<TZeviveALF> screen_;
    test::ScriptedAnswers messages_;
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TZeviveALFTest)
#include "TZeviveALFTest.moc"
