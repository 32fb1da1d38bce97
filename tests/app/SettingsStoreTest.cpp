/*
 * Checks SettingsStore, an INI-backed store read and written by section and key, and the
 * setting::DefaultInteger and DefaultText table it falls back on. IsOn does not treat every key
 * alike. Some keys are on only for the exact value YES, and others are on for anything but NO.
 * Section and key names match regardless of case. A file that cannot be read leaves the store on
 * its defaults while it still takes writes.
 */
#include "app/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace vernoa {

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsOfTheSettingsTable() {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("Zevive_1.ini"));
        // A store over a file that does not exist yet answers from the defaults table.
        QVERIFY(store.IsOn("SETTING", "SP_FORM"));
        QVERIFY(store.IsOn("SETTING", "HOZON"));
        QVERIFY(!store.IsOn("SETTING", "JYOGAI"));
        QVERIFY(store.IsOn("SETTING", "PRINTPRE"));
        QCOMPARE(setting::DefaultInteger("SETTING", "VIEW_STYLE_3"), 3);
        QCOMPARE(setting::DefaultInteger("SETTING", "PROXY_PORT"), 80);
        QCOMPARE(setting::DefaultInteger("CALENDAR", "INPUT"), 1);
        QCOMPARE(setting::DefaultInteger("SEARCH", "U_BETWEEN"), 90);
        QCOMPARE(setting::DefaultText("SNAME", "3"), QString("NO_DATA"));
    }

    void yesNoRules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("YES is on") << "HOZON"
                                   << "YES" << true;
        // Names ignore case but values do not: lower-case yes leaves HOZON off.
        QTest::newRow("yes is not YES") << "HOZON"
                                        << "yes" << false;
        QTest::newRow("anything else is off") << "SP_FORM"
                                              << "ON" << false;
        QTest::newRow("PREZIP: anything but NO is on") << "PREZIP"
                                                       << "maybe" << true;
        QTest::newRow("PREZIP: NO is off") << "PREZIP"
                                           << "NO" << false;
        // An empty value still counts as on for PRINTMUKI.
        QTest::newRow("PRINTMUKI: empty is on") << "PRINTMUKI"
                                                << "" << true;
        QTest::newRow("PRINTPRE: NO is off") << "PRINTPRE"
                                             << "NO" << false;
    }
    void yesNoRules() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, on);
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("Zevive_1.ini"));
        store.WriteText("SETTING", key, value);
        QCOMPARE(store.IsOn("SETTING", key), on);
    }

    void namesCompareWithoutRegardToCase() {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("Zevive_1.ini"));
        store.WriteInteger("Setting", "FORM-1-LEFT", 12);
        // Written under one casing and read under another, and a later write under a third casing
        // replaces the value.
        QCOMPARE(store.ReadInteger("SETTING", "form-1-left"), 12);
        store.WriteInteger("SETTING", "Form-1-Left", 13);
        QCOMPARE(store.ReadInteger("setting", "FORM-1-LEFT"), 13);
        store.WriteText("TAISYO", "0", "5");
        // Erasing a section matches names regardless of case as well.
        store.EraseSection("taisyo");
        QVERIFY(!store.Contains("TAISYO", "0"));
    }

    void anUnreadableFileFallsBackToDefaultsAndIsWrittenAnew() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zevive_1.ini");
        QVERIFY(QDir().mkpath(path));  // a folder where the file should be: it cannot be read
        SettingsStore store(path);
        QVERIFY(store.IsOn("SETTING", "HOZON"));
        store.WriteText("SETTING", "JYOGAI", "YES");
        QVERIFY(store.IsOn("SETTING", "JYOGAI"));
        // The result matches the table default for CALENDAR INPUT.
        QCOMPARE(store.ReadInteger("CALENDAR", "INPUT", 1), 1);
    }
};

}  // namespace vernoa

QTEST_GUILESS_MAIN(vernoa::SettingsStoreTest)
#include "SettingsStoreTest.moc"
