/*
 * The fixed captions, questions and messages of the search and data-list windows as string
 * constants; several are joined to a number or a case caption instead of standing alone.
 */
#pragma once

namespace vernoa::texts::search {

inline constexpr const char* kCaption = "検索";
inline constexpr const char* kDataListCaption = "データの一覧";
inline constexpr const char* kSearch = "検索開始(&I)";
inline constexpr const char* kStop = "終了(&P)";
inline constexpr const char* kNewSearch = "新しい条件(&W)";
inline constexpr const char* kClose = "閉じる(&C)";

inline constexpr const char* kConfirmAll =
    "検条件が未入力のため全件を表示することになります。\r\nよろしいですか？";
inline constexpr const char* kBadDate = "有効な日付を指定して下さい。";
inline constexpr const char* kBadRange = "有効な日付の範囲を指定して下さい。";
inline constexpr const char* kBadNumber = "有効な数字を指定して下さい。";
inline constexpr const char* kNoneFound = "該当ﾃﾞｰﾀは存在しません。";
// These suffixes follow a number: FoundCases puts the row count before kFoundSuffix and
// kCountSuffix, and the selected count before kSelectedSuffix.
inline constexpr const char* kFoundSuffix = " 個のﾃﾞｰﾀが見つかりました。";
inline constexpr const char* kCountSuffix = " 個のﾃﾞｰﾀ";
inline constexpr const char* kSelectedSuffix = " 個のﾃﾞｰﾀを選択";
inline constexpr const char* kListHint = "ﾀﾞﾌﾞﾙｸﾘｯｸで処理対象ﾘｽﾄに追加されます";
inline constexpr const char* kTreeHint = "五十音順に表示しています";
inline constexpr const char* kDeleteOne = "このﾃﾞｰﾀを削除してもよろしいですか？";
inline constexpr const char* kDeleteSeveral = "これらのﾃﾞｰﾀを削除してもよろしいですか？";
inline constexpr const char* kAlreadyListedOpen = "【";
inline constexpr const char* kAlreadyListedClose = "】さんのデータはすでに編集リストにあります。";
inline constexpr const char* kAll = "すべてのﾃﾞｰﾀ(&A)";
inline constexpr const char* kRoot = "全て";
inline constexpr const char* kOthers = "その他";
// kResultsTitle and kResultsJob are the page title and job name that FoundCases prints with unless
// SetPrintTitles replaces them.
inline constexpr const char* kResultsTitle = "検索結果";
inline constexpr const char* kResultsJob = "検索結果印刷";
inline constexpr const char* kDataListTitle = "データ一覧";
inline constexpr const char* kDataListJob = "ﾃﾞｰﾀ一覧印刷";

}  // namespace vernoa::texts::search
