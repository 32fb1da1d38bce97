/*
 * Checks RespondTo, which turns a DbError or another std::exception into an ErrorResponse: an
 * action, an icon, the message text, a question for actions that need one, and for repairs the
 * table name. The FailureContext says whether a repair was already tried, and gives the data
 * folder and path file that the texts quote. The damaged-database rows trace the order of
 * responses. A named table is repaired first. Once a repair was tried, or when the file is no
 * database at all, the response turns to setting the file aside.
 */
#include "app/ErrorHandler.h"

#include <QtTest>

#include "case/DbError.h"

namespace vernoa {

using Action = ErrorResponse::Action;
using Icon = ErrorResponse::Icon;

namespace {

// engineErrors gives every error class the corrupt code, so there the class alone chooses the
// response. damagedDatabases lets ClassOfSqliteCode derive the class from the code.
constexpr int kCorrupt = 11;  // SQLITE_CORRUPT
constexpr int kNotADb = 26;   // SQLITE_NOTADB
constexpr int kReadOnly = 8;  // SQLITE_READONLY

// The closing lines of every damaged-database text that offers no repair, placed after the file
// line.
const char* const kDamagedLines =
    "\r\nデータベーステーブルが破損している可能性があります。"
    "\r\nバックアップデータを復元して下さい。"
    "\r\nそれでも解決しない場合はハードウエア障害の可能性があります。";

// The folder and path file are the ones quoted in the expected texts. repairTried moves a corrupt
// table from repair to setting the file aside.
FailureContext Context(bool repairTried) {
    return {repairTried, "/srv/kzt/NEN/nenpdox/", "/srv/kzt/NEN/DBPath.ini"};
}

}  // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void engineErrors_data() {
        QTest::addColumn<int>("errorClass");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("textStart");
        // The enums go into int columns, so QFETCH needs no extra registered types.
        const auto row = [](const char* name, DbErrorClass c, Action a, const char* text) {
            QTest::newRow(name) << static_cast<int>(c) << static_cast<int>(a) << QString(text);
        };
        row("out of memory", DbErrorClass::OutOfMemory, Action::EndProgram,
            "【必要なメモリがありません】");
        row("disk full", DbErrorClass::DiskFull, Action::EndProgram,
            "【ディスク容量が足りません】");
        // The key violation and invalid value rows expect the engine's own message at the start of
        // the text.
        row("key violation", DbErrorClass::KeyViolation, Action::Continue, "vernoa.db: broken");
        row("folder missing", DbErrorClass::FolderMissing, Action::OfferDefaultFolder,
            "【データベースフォルダ】のファイルまたはディレクトリが存在しません。");
        row("path not allowed", DbErrorClass::PathNotAllowed, Action::Continue,
            "【データベースフォルダ】へのＰＡＴＨ違反です。");
        row("sharing violation", DbErrorClass::SharingViolation, Action::Continue,
            "【共有違反です】");
        row("a value too wide", DbErrorClass::InvalidValue, Action::Continue, "vernoa.db: broken");
        row("anything else", DbErrorClass::Other, Action::Continue,
            "予期しないエラーが発生しました。");
    }
    void engineErrors() {
        QFETCH(int, errorClass);
        QFETCH(int, action);
        QFETCH(QString, textStart);
        // Every row builds the same message and code, so only the class differs between rows.
        const DbError e(static_cast<DbErrorClass>(errorClass), "vernoa.db: broken", kCorrupt);
        const ErrorResponse r = RespondTo(e, Context(false));
        QCOMPARE(static_cast<int>(r.action), action);
        QVERIFY2(r.text.startsWith(textStart), qPrintable(r.text));
    }

    void damagedDatabases_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("repairTried");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, int code, const char* table, bool tried, Action a,
                            Icon icon, const QString& text) {
            QTest::newRow(name) << code << QString(table) << tried << static_cast<int>(a)
                                << static_cast<int>(icon) << text;
        };
        row("a damaged table is repaired first", kCorrupt, "Jnjr99", false, Action::RepairTable,
            Icon::Information,
            "データベースのテーブル「Jnjr99」が破損しています。\r\n"
            "ファイル：/srv/kzt/NEN/nenpdox/vernoa.db\r\n該当ファイルを再作成します。");
        row("a failed repair offers to set the file aside", kCorrupt, "Jnjr99", true,
            Action::SetAsideDatabase, Icon::Error,
            QString("データベースのテーブル「Jnjr99」が破損しています。\r\n"
                    "ファイル：/srv/kzt/NEN/nenpdox/vernoa.db") +
                kDamagedLines);
        row("a file that is no database cannot be repaired", kNotADb, "", false,
            Action::SetAsideDatabase, Icon::Error,
            QString("データベースファイルが破損しています。\r\n"
                    "ファイル：/srv/kzt/NEN/nenpdox/vernoa.db") +
                kDamagedLines);
        // A table name that is a relative path is not repaired. The action is Continue, and the
        // text is the file-level one that never names the table.
        row("a table named by a message is never touched", kCorrupt, "../../etc/passwd", false,
            Action::Continue, Icon::Error,
            QString("データベースファイルが破損しています。\r\n"
                    "ファイル：/srv/kzt/NEN/nenpdox/vernoa.db") +
                kDamagedLines);
    }
    void damagedDatabases() {
        QFETCH(int, code);
        QFETCH(QString, table);
        QFETCH(bool, repairTried);
        QFETCH(int, action);
        QFETCH(int, icon);
        QFETCH(QString, text);
        // The class comes from ClassOfSqliteCode, so these rows also test how each code is mapped.
        // The message is the same in every row.
        const DbError e(ClassOfSqliteCode(code),
                        "/srv/kzt/NEN/nenpdox/vernoa.db: file is not a database", code,
                        table.toStdString());
        const ErrorResponse r = RespondTo(e, Context(repairTried));
        QCOMPARE(static_cast<int>(r.action), action);
        QCOMPARE(static_cast<int>(r.icon), icon);
        QCOMPARE(r.text, text);
        // Only a response that sets the database aside must carry the shared kSetAsideQuestion.
        if (r.action == Action::SetAsideDatabase) {
            QCOMPARE(r.question, QString(kSetAsideQuestion));
        }
    }

    void repairNamesTheTable() {
        const ErrorResponse r =
            RespondTo(DbError(DbErrorClass::DamagedTable, "broken", kCorrupt, "Jnjr903"), {});
        QCOMPARE(r.table, QString("Jnjr903"));
        QCOMPARE(r.text, QString("データベースのテーブル「Jnjr903」が破損しています。\r\n"
                                 "該当ファイルを再作成します。"));
    }

    // The folder cannot be chosen on a screen yet: the message says what the user can do now.
    void aPathViolationSaysWhatTheUserCanDo() {
        // The expected text quotes both the data folder and the path file from Context, with the
        // steps the user can take.
        const ErrorResponse r =
            RespondTo(DbError(DbErrorClass::PathNotAllowed, "attempt to write a readonly database",
                              kReadOnly),
                      Context(false));
        QCOMPARE(r.text, QString("【データベースフォルダ】へのＰＡＴＨ違反です。\r\n"
                                 "インストール後にフォルダを変更した場合に発生します。\r\n"
                                 "フォルダ：/srv/kzt/NEN/nenpdox/\r\n\r\n"
                                 "フォルダの書き込み権限を確認するか、次のパスファイルの"
                                 "「DBISAMDatabase1」に書き込めるフォルダを指定して、"
                                 "プログラムを起動し直して下さい。\r\n"
                                 "パスファイル：/srv/kzt/NEN/DBPath.ini\r\n\r\n"
                                 "解決しない場合は、ヴェルノアのサポート窓口までご連絡下さい。"));
    }

    void otherFailuresAskWhetherToEnd() {
        // Failures other than DbError: a generic message is wrapped in a question that asks
        // whether to end. The invalid-input message is passed through as it is, with Continue.
        const ErrorResponse fatal =
            RespondTo(std::runtime_error("list index out of bounds"), Context(false));
        QCOMPARE(fatal.action, Action::AskToEnd);
        QVERIFY(fatal.question.startsWith("処理の継続が不可能なエラーが発生しました。"));
        QVERIFY(fatal.question.endsWith("\r\n\r\nプログラムを終了しますか？"));
        const ErrorResponse input =
            RespondTo(std::runtime_error("入力値が不正です"), Context(false));
        QCOMPARE(input.action, Action::Continue);
        QCOMPARE(input.text, QString("入力値が不正です"));
    }
};

}  // namespace vernoa

QTEST_GUILESS_MAIN(vernoa::ErrorHandlerTest)
#include "ErrorHandlerTest.moc"
