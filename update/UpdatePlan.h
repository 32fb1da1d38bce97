#pragma once

#include <QString>
#include <QStringList>

namespace vernoa {

// Update flags.
inline constexpr int kProgramFlag = 1;
inline constexpr int kPostalFlag = 2;
inline constexpr int kListedFilesFlag = 4;

inline constexpr const char* kUnknownPostalDateText = "最新郵便番号DB作成日不明";
inline constexpr const char* kPostalDateUnknownNotice =
    "プログラムのアップデートチェックが実行されていないため、サーバーの郵便番号DBの最新バージョンを"
    "確認できません。";
inline constexpr const char* kForceQuestion =
    "プログラムのアップデートチェックが実行されていないため、サーバーの最新バージョンを確認できませ"
    "ん。\r\nアップデートの強制実行を可能にしますか？";
inline constexpr const char* kAllCurrentMessage = "プログラム等は最新バージョンです。";
inline constexpr const char* kNoKztMessage =
    "実行ファイルが[kzt]フォルダにないため処理ができません。";

// What the shared settings and the program's place tell the update program when it opens.
struct UpdateSituation {
    QString latestVersion;  // "Version"; empty when no check has run
    QString nowVersion;
    QString zipModDaySV = "0";
    QString zipModifyDate;
    bool localData = false;  // "CSKubun" 1
    QString programFolder;
};

// "yyyymmdd" shown as "yyyy-mm-dd"; anything that is not a real date shows the zero date.
QString ShownDate(const QString& yyyymmdd);
// The latest postal-code date as the window shows it.
QString LatestPostalDateText(const UpdateSituation& s);
// The first lines of the message list.
QStringList OpeningMemo(const UpdateSituation& s, const QString& latestDateText);

// Whether a path has a folder named "kzt" (in any case), and the path up to it with a "/".
bool InKztFolder(const QString& path);
QString BaseFolder(const QString& programFolder);

// What the run will do: its flags, the latest version still set (empty: nothing to do, the run
// button stays off) and the message to show, if any.
struct UpdateVerdict {
    int flags = 0;
    QString latestVersion;
    QString message;
    bool warning = false;
};
UpdateVerdict DecideUpdate(const UpdateSituation& s, bool listedFiles);

}  // namespace vernoa
