#pragma once

#include <QString>
#include <optional>

#include "app/SettingsStore.h"

namespace vernoa {

// Where the program keeps its data. The install root is $VERNOA_ROOT, else $XDG_DATA_HOME/kzt;
// the program folder for data purposes is <root>/NEN/, holding the path file "DBPath.ini".
struct Folders {
    QString root;
    QString program;  // with a trailing "/"
    QString data;
    QString postal;
    bool network = false;
};

QString InstallRoot();
QString ProgramFolder(const QString& root);
QString DefaultDataFolder(const QString& program);
// The program folder cut after its first "kzt" component, followed by "AreaDB/".
QString DefaultPostalFolder(const QString& program);
QString PathFilePath(const QString& program);
// Points the path file at a data folder and a postal-code folder (each kept with a trailing "/").
void WritePathFile(const QString& program, const QString& data, const QString& postal);

inline constexpr const char* kNoKztFolderMessage =
    "プログラムが【kzt】フォルダ内にないため処理できません。";
inline constexpr const char* kUnknownDriveQuestion =
    "プログラムが【データベースフォルダ】がある「ドライブ」を確認できないため処理できません。\r\n\r"
    "\n"
    "　　　《はい》　ローカルのドライブを利用してプログラムを強制的に実行します。\r\n"
    "　　　　　　　　起動後、[データベースフォルダの指定]"
    "で【データベースフォルダ】の再接続を行って下さい。\r\n\r\n"
    "《キャンセル》　プログラムを終了します。\r\n"
    "　　　　　　　　サーバー機が起動しているか、共有フォルダにアクセスできる状態か、確認して下さい"
    "。";

// What resolution needs to ask the user: whether to go on with the default folders when the data
// folder's drive cannot be identified.
using AskYesCancel = bool (*)(const QString& question);

struct FolderResolution {
    std::optional<Folders> folders;  // empty: the program ends
    QString failure;                 // the message shown before ending, if any
};

// Resolves the data and postal-code folders through the path file and the settings store,
// creates the data folder, and records whether it is on a network share.
FolderResolution ResolveFolders(const QString& root, SettingsStore& settings, SettingsStore& shared,
                                AskYesCancel askYesCancel);

}  // namespace vernoa
