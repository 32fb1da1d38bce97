#include "app/ErrorHandler.h"

#include <QtTest>

#include "case/DbError.h"

namespace vernoa {

using Action = ErrorResponse::Action;

class ErrorHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void engineErrors_data() {
        QTest::addColumn<int>("errorClass");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("repairTried");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("textStart");
        const auto row = [](const char* name, DbErrorClass c, const char* table, bool tried,
                            Action a, const char* text) {
            QTest::newRow(name) << static_cast<int>(c) << QString(table) << tried
                                << static_cast<int>(a) << QString(text);
        };
        row("damaged index of a known table", DbErrorClass::DamagedTable, "Jnjr99", false,
            Action::RepairTable, "vernoa.db: damaged");
        row("damaged, repair already tried", DbErrorClass::DamagedTable, "Jnjr99", true,
            Action::Continue,
            "vernoa.db: damaged\r\nデータベーステーブルが破損している可能性があります。");
        row("a table named by a message is never touched", DbErrorClass::DamagedTable,
            "../../etc/passwd", false, Action::Continue,
            "vernoa.db: damaged\r\nデータベーステーブルが破損");
        row("out of memory", DbErrorClass::OutOfMemory, "", false, Action::EndProgram,
            "【必要なメモリがありません】");
        row("disk full", DbErrorClass::DiskFull, "", false, Action::EndProgram,
            "【ディスク容量が足りません】");
        row("key violation", DbErrorClass::KeyViolation, "", false, Action::Continue,
            "vernoa.db: damaged");
        row("folder missing", DbErrorClass::FolderMissing, "", false, Action::OfferDefaultFolder,
            "【データベースフォルダ】のファイルまたはディレクトリが存在しません。");
        row("path not allowed", DbErrorClass::PathNotAllowed, "", false, Action::Continue,
            "【データベースフォルダ】へのＰＡＴＨ違反です。");
        row("sharing violation", DbErrorClass::SharingViolation, "", false, Action::Continue,
            "【共有違反です】");
        row("a value too wide", DbErrorClass::InvalidValue, "", false, Action::Continue,
            "vernoa.db: damaged");
        row("anything else", DbErrorClass::Other, "", false, Action::Continue,
            "予期しないエラーが発生しました。");
    }
    void engineErrors() {
        QFETCH(int, errorClass);
        QFETCH(QString, table);
        QFETCH(bool, repairTried);
        QFETCH(int, action);
        QFETCH(QString, textStart);
        const DbError e(static_cast<DbErrorClass>(errorClass), "vernoa.db: damaged", 11,
                        table.toStdString());
        const ErrorResponse r = RespondTo(e, repairTried);
        QCOMPARE(static_cast<int>(r.action), action);
        QVERIFY2(r.text.startsWith(textStart), qPrintable(r.text));
    }

    void repairNamesTheTableAndTheNotice() {
        const ErrorResponse r =
            RespondTo(DbError(DbErrorClass::DamagedTable, "broken", 11, "Jnjr903"), false);
        QCOMPARE(r.table, QString("Jnjr903"));
        QCOMPARE(r.text, QString("broken\r\n該当ファイルを再作成します。"));
        QCOMPARE(r.icon, ErrorResponse::Icon::Information);
    }

    void otherFailuresAskWhetherToEnd() {
        const ErrorResponse fatal =
            RespondTo(std::runtime_error("list index out of bounds"), false);
        QCOMPARE(fatal.action, Action::AskToEnd);
        QVERIFY(fatal.question.startsWith("処理の継続が不可能なエラーが発生しました。"));
        QVERIFY(fatal.question.endsWith("\r\n\r\nプログラムを終了しますか？"));
        const ErrorResponse input = RespondTo(std::runtime_error("入力値が不正です"), false);
        QCOMPARE(input.action, Action::Continue);
        QCOMPARE(input.text, QString("入力値が不正です"));
    }
};

}  // namespace vernoa

QTEST_GUILESS_MAIN(vernoa::ErrorHandlerTest)
#include "ErrorHandlerTest.moc"
