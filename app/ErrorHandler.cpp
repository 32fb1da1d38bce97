/*
 * Turns an exception that reached the event loop into an ErrorResponse: text, icon, action, and
 * the question or table the action needs. A DbError is sorted by its error class. Damaged tables
 * go through ForDamage, which chooses between going on, a repair and setting the database aside,
 * using whether the table is known, context.repairTried and SQLite's NOTADB code. Any other
 * exception goes on when its text contains a harmless mark and otherwise asks whether to end. The
 * remaining functions build the advice, warning and set-aside texts that the application and data
 * module show.
 */
#include "app/ErrorHandler.h"

#include <sqlite3.h>

#include <array>

#include "case/DatabasePreparation.h"
#include "case/DbError.h"
#include "case/TableDefs.h"

namespace vernoa {

namespace {

constexpr const char* kContact = "ヴェルノアのサポート窓口までご連絡下さい。";
constexpr const char* kContactLine =
    "\r\n\r\n解決しない場合は、ヴェルノアのサポート窓口までご連絡下さい。";

constexpr const char* kFatalQuestion =
    "処理の継続が不可能なエラーが発生しました。\r\nWindowsの種類、ソフトのバージョン及び\r\n"
    "エラーの内容をメモして当社にＦＡＸで連絡して下さい。";
// Matched as substrings of the exception's text; a match keeps the Continue action.
constexpr std::array<const char*, 3> kHarmlessMarks{"入力値が不正です", "形式書庫", "現在印刷中"};

constexpr const char* kDamagedLines =
    "\r\nデータベーステーブルが破損している可能性があります。"
    "\r\nバックアップデータを復元して下さい。"
    "\r\nそれでも解決しない場合はハードウエア障害の可能性があります。";

ErrorResponse Respond(const QString& text, ErrorResponse::Icon icon, ErrorResponse::Action action,
                      const QString& question = {}, const QString& table = {}) {
    ErrorResponse r;
    r.text = text;
    r.icon = icon;
    r.action = action;
    r.question = question;
    r.table = table;
    return r;
}

// A linear search of AllTables by exact name; an empty name never matches unless a table has that
// name.
bool KnownTable(const std::string& table) {
    for (const TableDef* def : AllTables()) {
        if (def->name == table) {
            return true;
        }
    }
    return false;
}

// A file whose header is not that of a database: rebuilding indexes cannot help.
bool WholeFileDamaged(const DbError& e) {
    // The low byte of an SQLite result code is the primary code, so an extended code is matched by
    // its NOTADB part.
    return (e.sqliteCode() & 0xFF) == SQLITE_NOTADB;
}

QString DatabaseFile(const FailureContext& context) {
    if (context.dataFolder.isEmpty()) {
        return {};
    }
    return QString::fromStdString(DataDatabasePath(context.dataFolder.toStdString()));
}

// The engine's own message in the program's words: which table or file is damaged.
QString DamageMessage(const DbError& e, const FailureContext& context) {
    // The table is named only when it is one of the program's own; an empty or unknown name gives
    // the whole-file message.
    QString message = !e.table().empty() && KnownTable(e.table())
                          ? "データベースのテーブル「" + QString::fromStdString(e.table()) +
                                "」が破損しています。"
                          : QString("データベースファイルが破損しています。");
    const QString file = DatabaseFile(context);
    if (!file.isEmpty()) {
        message += "\r\nファイル：" + file;
    }
    return message;
}

ErrorResponse ForDamage(const DbError& e, const FailureContext& context) {
    using Icon = ErrorResponse::Icon;
    using Action = ErrorResponse::Action;
    const QString message = DamageMessage(e, context);
    // An unknown table is shown and left alone: no repair and no set-aside.
    if (!e.table().empty() && !KnownTable(e.table())) {
        return Respond(message + kDamagedLines, Icon::Error, Action::Continue);
    }
    // An empty table name also reaches this check. Example: the first damage of a known table
    // gives RepairTable; the same failure once repairTried is set, or any NOTADB, gives
    // SetAsideDatabase.
    if (!context.repairTried && !WholeFileDamaged(e)) {
        return Respond(message + "\r\n" + kRepairNotice, Icon::Information, Action::RepairTable, {},
                       QString::fromStdString(e.table()));
    }
    return Respond(message + kDamagedLines, Icon::Error, Action::SetAsideDatabase,
                   kSetAsideQuestion);
}

QString PathViolationText(const FailureContext& context) {
    QString text =
        "【データベースフォルダ】へのＰＡＴＨ違反です。\r\nインストール後にフォルダを変更した場合に"
        "発生します。";
    if (!context.dataFolder.isEmpty()) {
        text += "\r\nフォルダ：" + context.dataFolder;
    }
    return text + "\r\n\r\n" + WritableFolderAdvice(context.pathFile) + kContactLine;
}

ErrorResponse ForDbError(const DbError& e, const FailureContext& context) {
    const QString message = QString::fromStdString(e.what());
    using Icon = ErrorResponse::Icon;
    using Action = ErrorResponse::Action;
    // Each class has its own text and action; Other falls through to the generic text after the
    // switch.
    switch (e.errorClass()) {
        case DbErrorClass::DamagedTable:
            return ForDamage(e, context);
        case DbErrorClass::OutOfMemory:
            return Respond("【必要なメモリがありません】\r\nパソコンを再起動して下さい。",
                           Icon::Error, Action::EndProgram);
        case DbErrorClass::DiskFull:
            return Respond(
                "【ディスク容量が足りません】\r\n不要なファイルを削除するか、ディスク容量を拡張して"
                "下さい。",
                Icon::Error, Action::EndProgram);
        case DbErrorClass::KeyViolation:
            // Key violations and invalid values show the engine's own message as it stands.
            return Respond(message, Icon::Information, Action::Continue);
        case DbErrorClass::FolderMissing:
            return Respond(
                "【データベースフォルダ】のファイルまたはディレクトリが存在しません。\r\nインストー"
                "ル後にフォルダを変更した場合に"
                "発生します。\r\nその場合は元に戻すか、再インストールをしないと問題は解決しません。"
                "\r\n\r\nＬＡＮで利用され"
                "ている場合は、サーバーとの間で通信できない場合に発生します。\r\nサーバーは起動して"
                "いるか、ＬＡＮケーブルは"
                "抜けていないか確認をして下さい。",
                Icon::Error, Action::OfferDefaultFolder, kDefaultFolderQuestion);
        case DbErrorClass::PathNotAllowed:
            return Respond(PathViolationText(context), Icon::Error, Action::Continue);
        case DbErrorClass::SharingViolation:
            return Respond(
                "【共有違反です】\r\n同時に同じファイルを参照しているパソコンがあります。\r\n一旦画"
                "面を閉じ、時間を空けて再度処理"
                "を行って下さい。",
                Icon::Warning, Action::Continue);
        case DbErrorClass::InvalidValue:
            return Respond(message, Icon::Warning, Action::Continue);
        case DbErrorClass::Other:
            break;
    }
    // The generic text carries the numeric SQLite code and the engine's message.
    return Respond(QString("予期しないエラーが発生しました。\r\nWindowsの種類、ソフトのバージョン及"
                           "び\r\n下記コードをメモして当社にＦＡＸ"
                           "で連絡して下さい。\r\n") +
                       kContact + "\r\n\r\nエラーコード＝　" + QString::number(e.sqliteCode()) +
                       "\r\n" + message,
                   Icon::Error, Action::Continue);
}

}  // namespace

ErrorResponse RespondTo(const std::exception& e, const FailureContext& context) {
    // Only a DbError is read through its error class; every other exception is judged by its
    // what() text.
    if (const auto* db = dynamic_cast<const DbError*>(&e)) {
        return ForDbError(*db, context);
    }
    ErrorResponse r = Respond(QString::fromUtf8(e.what()), ErrorResponse::Icon::Error,
                              ErrorResponse::Action::Continue);
    for (const char* mark : kHarmlessMarks) {
        if (r.text.contains(QString::fromUtf8(mark))) {
            return r;
        }
    }
    // Without a harmless mark the text is kept and the user is asked whether to end.
    r.action = ErrorResponse::Action::AskToEnd;
    r.question = QString(kFatalQuestion) + "\r\n" + kContact + "\r\n\r\nプログラムを終了しますか？";
    return r;
}

// Shared by the path violation, read-only and set-aside failure texts, so every one of them names
// the same path file.
QString WritableFolderAdvice(const QString& pathFile) {
    return "フォルダの書き込み権限を確認するか、次のパスファイルの「DBISAMDatabase1」に書き込める"
           "フォルダを指定して、プログラムを起動し直して下さい。\r\nパスファイル：" +
           pathFile;
}

QString ReadOnlyFolderWarning(const QString& dataFolder, const QString& pathFile) {
    return QString(
               "データベースフォルダに書き込みできません。"
               "\r\nデータの参照はできますが、保存はできません。\r\nフォルダ：") +
           dataFolder + "\r\n\r\n保存するには、" + WritableFolderAdvice(pathFile);
}

QString SetAsideNotice(const QString& asidePath) {
    return "破損したデータベースを次の名前で残しました。\r\n" + asidePath +
           "\r\n\r\n新しい空のデータベースを作成します。";
}

QString SetAsideFailure(const QString& databasePath, const QString& pathFile) {
    return "破損したデータベースの名前を変更できませんでした。\r\n" + databasePath + "\r\n\r\n" +
           WritableFolderAdvice(pathFile);
}

}  // namespace vernoa
