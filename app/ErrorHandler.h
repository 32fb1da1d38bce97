#pragma once

#include <QString>
#include <exception>

namespace vernoa {

// What the global error handler does about one failure.
struct ErrorResponse {
    enum class Icon { Information, Warning, Error };
    enum class Action {
        Continue,            // show the message and go on
        EndProgram,          // show the message and end
        AskToEnd,            // ask whether to end (Yes ends)
        RepairTable,         // show the message, rebuild the table's indexes and prepare again
        SetAsideDatabase,    // show, ask to set the damaged database aside and start an empty one
        OfferDefaultFolder,  // show, ask to return to the default data folder, then end
    };
    QString text;
    Icon icon = Icon::Error;
    Action action = Action::Continue;
    QString question;  // for AskToEnd, SetAsideDatabase and OfferDefaultFolder
    QString table;     // for RepairTable
};

// What the handler knows of the running program when a failure reaches it.
struct FailureContext {
    bool repairTried = false;  // a damaged table was repaired once in this run already
    QString dataFolder;        // empty while it is not known
    QString pathFile;          // the path file that names the data folder
};

// Maps an exception that reached the event loop to the response of the global handler. A damaged
// table is repaired only when it is one of the program's own tables and no repair has been tried
// in this run yet; a database file that is not a database at all cannot be repaired that way.
// What cannot be repaired is offered to be set aside.
ErrorResponse RespondTo(const std::exception& e, const FailureContext& context);

// What a user can do about a data folder the program may not write in.
QString WritableFolderAdvice(const QString& pathFile);
// Shown at start when the data folder can be read but not written.
QString ReadOnlyFolderWarning(const QString& dataFolder, const QString& pathFile);
// Told once a damaged database was set aside, and when it could not be.
QString SetAsideNotice(const QString& asidePath);
QString SetAsideFailure(const QString& databasePath, const QString& pathFile);

inline constexpr const char* kRepairNotice = "該当ファイルを再作成します。";
inline constexpr const char* kDefaultFolderQuestion =
    "データベースフォルダを【このコンピュータ】に変更しますか？";
inline constexpr const char* kSetAsideQuestion =
    "データベースを修復できませんでした。\r\n"
    "破損したファイルは削除せずに別の名前で残し、新しい空のデータベースを作成しますか？\r\n\r\n"
    "《はい》　破損したファイルを別の名前で残し、空のデータベースを作成します。\r\n"
    "《いいえ》　ファイルはそのままにします。データベースを使う処理はできません。";

}  // namespace vernoa
