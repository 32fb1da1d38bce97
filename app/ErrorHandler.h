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
        OfferDefaultFolder,  // show, ask to return to the default data folder, then end
    };
    QString text;
    Icon icon = Icon::Error;
    Action action = Action::Continue;
    QString question;  // for AskToEnd and OfferDefaultFolder
    QString table;     // for RepairTable
};

// Maps an exception that reached the event loop to the response of the global handler. A damaged
// table is repaired only when it is one of the program's own tables and no repair has been tried
// in this run yet.
ErrorResponse RespondTo(const std::exception& e, bool repairTried);

inline constexpr const char* kRepairNotice = "該当ファイルを再作成します。";
inline constexpr const char* kDefaultFolderQuestion =
    "データベースフォルダを【このコンピュータ】に変更しますか？";

}  // namespace vernoa
