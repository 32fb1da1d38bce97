/*
 * Starts the built program twice as separate processes that share one temporary folder for their
 * root, config and runtime files, run offscreen and answer messages automatically.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace vernoa {

// Two starts of the program: the second warns and ends, the first keeps running.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondStartEndsWithAWarning() {
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VERNOA_ROOT", dir.filePath("kzt"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VERNOA_MESSAGES", "auto");
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(VERNOA_PROGRAM, {"--today=2011-10-01"});
        QVERIFY(first.waitForStarted());
        // The first instance's database file marks it as started. The test waits up to ten seconds
        // for it before the second start.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("kzt/NEN/nenpdox/vernoa.db")), 10000);
        QTest::qWait(300);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(VERNOA_PROGRAM, {"--today=2011-10-01"});
        QVERIFY(second.waitForFinished(10000));
        // The second start ends with exit code 0 and writes its warning to standard error.
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QString::fromUtf8(second.readAllStandardError())
                    .contains("すでにヴェルノアは起動されています。"));
        QCOMPARE(first.state(), QProcess::Running);
        // The first instance is still running, so it is killed here and not left behind the test.
        first.kill();
        first.waitForFinished();
    }
};

}  // namespace vernoa

QTEST_GUILESS_MAIN(vernoa::SingleInstanceTest)
#include "SingleInstanceTest.moc"
