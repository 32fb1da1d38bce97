#include "app/ErrorHandler.h"

#include <array>

#include "case/DbError.h"
#include "case/TableDefs.h"

namespace vernoa {

namespace {

constexpr const char* kContact = "ヴェルノアのサポート窓口までご連絡下さい。";
constexpr const char* kSupportLine = "\r\n詳しくはヘルプの「サポート情報」をご覧下さい。";

constexpr const char* kFatalQuestion =
    "処理の継続が不可能なエラーが発生しました。\r\nWindowsの種類、ソフトのバージョン及び\r\n"
    "エラーの内容をメモして当社にＦＡＸで連絡して下さい。";
constexpr std::array<const char*, 3> kHarmlessMarks{"入力値が不正です", "形式書庫", "現在印刷中"};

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

bool KnownTable(const std::string& table) {
    for (const TableDef* def : AllTables()) {
        if (def->name == table) {
            return true;
        }
    }
    return false;
}

ErrorResponse ForDbError(const DbError& e, bool repairTried) {
    const QString message = QString::fromStdString(e.what());
    using Icon = ErrorResponse::Icon;
    using Action = ErrorResponse::Action;
    switch (e.errorClass()) {
        case DbErrorClass::DamagedTable:
            if (!repairTried && (e.table().empty() || KnownTable(e.table()))) {
                return Respond(message + "\r\n" + kRepairNotice, Icon::Information,
                               Action::RepairTable, {}, QString::fromStdString(e.table()));
            }
            return Respond(message +
                               "\r\nデータベーステーブルが破損している可能性があります。\r\nバック"
                               "アップデータを復元して下さい。"
                               "\r\nそれでも解決しない場合はハードウエア障害の可能性があります。",
                           Icon::Error, Action::Continue);
        case DbErrorClass::OutOfMemory:
            return Respond("【必要なメモリがありません】\r\nパソコンを再起動して下さい。",
                           Icon::Error, Action::EndProgram);
        case DbErrorClass::DiskFull:
            return Respond(
                "【ディスク容量が足りません】\r\n不要なファイルを削除するか、ディスク容量を拡張して"
                "下さい。",
                Icon::Error, Action::EndProgram);
        case DbErrorClass::KeyViolation:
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
            return Respond(
                QString("【データベースフォルダ】へのＰＡＴＨ違反です。\r\nインストール後にフォルダ"
                        "を変更した場合に発生します。"
                        "\r\n「データベースフォルダの指定」でＰＡＴＨを修復して下さい。") +
                    kSupportLine,
                Icon::Error, Action::Continue);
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
    return Respond(QString("予期しないエラーが発生しました。\r\nWindowsの種類、ソフトのバージョン及"
                           "び\r\n下記コードをメモして当社にＦＡＸ"
                           "で連絡して下さい。\r\n") +
                       kContact + "\r\n\r\nエラーコード＝　" + QString::number(e.sqliteCode()) +
                       "\r\n" + message,
                   Icon::Error, Action::Continue);
}

}  // namespace

ErrorResponse RespondTo(const std::exception& e, bool repairTried) {
    if (const auto* db = dynamic_cast<const DbError*>(&e)) {
        return ForDbError(*db, repairTried);
    }
    ErrorResponse r = Respond(QString::fromUtf8(e.what()), ErrorResponse::Icon::Error,
                              ErrorResponse::Action::Continue);
    for (const char* mark : kHarmlessMarks) {
        if (r.text.contains(QString::fromUtf8(mark))) {
            return r;
        }
    }
    r.action = ErrorResponse::Action::AskToEnd;
    r.question = QString(kFatalQuestion) + "\r\n" + kContact + "\r\n\r\nプログラムを終了しますか？";
    return r;
}

}  // namespace vernoa
