/*
 * Holds the history page's fixed Japanese texts as string constants, plus three helpers that build
 * messages around a variable part. Some of these texts are used as data, not just shown. The grid
 * titles follow the column order of HistoryRow cells, and the comma-separated filter text is
 * compared with the chosen dialog filter to pick the file layout. Line breaks inside messages are
 * written as \r\n.
 */
#pragma once

#include <string>

// The captions, hints and messages of the enrollment history page, exactly as the adviser reads
// them.
namespace vernoa::texts {

// The grid and the chart.
inline constexpr const char* kGridColumns[] = {"取得日（自）", "自年齢",     "喪失日（至）",
                                               "至年齢",       "保険種別名", "納付区分"};
// Set as the grid's tooltip only while the grid has rows.
inline constexpr const char* kGridHint = "ﾃﾞｰﾀをﾀﾞﾌﾞﾙｸﾘｯｸすると修正画面が開きます";
inline constexpr const char* kChartAgeLabels[] = {"20歳", "30歳", "40歳", "50歳", "60歳"};
// Returned by ChartHintAt where no period is drawn.
inline constexpr const char* kNoPeriodHint = "未入力";
inline constexpr const char* kTodayMark = "▲本日：";
// A format pattern passed with today's date to FormatDate; the result follows kTodayMark in the
// chart's today label.
inline constexpr const char* kTodayPattern = "ggg ee\"年\" m\"月\" d\"日(\"aaa\")\"";

// The buttons beside the grid and the grid's menu.
inline constexpr const char* kAddHint = "新規に入力します";
inline constexpr const char* kModifyHint = "選択ﾃﾞｰﾀを修正します";
inline constexpr const char* kDeleteHint = "選択ﾃﾞｰﾀを削除します";
inline constexpr const char* kDeleteAllHint = "加入歴一覧のﾃﾞｰﾀを全て削除します";
// The letter after & is the menu item's keyboard mnemonic.
inline constexpr const char* kAddItem = "新規(&N)";
inline constexpr const char* kModifyItem = "修正(&U)";
inline constexpr const char* kDeleteItem = "削除(&D)";
inline constexpr const char* kDeleteAllItem = "全件削除(&A)";
inline constexpr const char* kImportFileButton = "加入記録を外部ファイルより取り込む";
inline constexpr const char* kImportFileHint = "ファイルより取り込みます";
inline constexpr const char* kImportAgencyButton =
    "日本年金機構の厚生年金加入記録を画面より取り込む";
// Shown before the agency import whenever the period list holds more than one entry.
inline constexpr const char* kAgencyOverlapNote =
    "取り込み時に重複チェックを行います。\r\n重複データは取り込み分が優先され、既存データは削除され"
    "ます。";
inline constexpr const char* kLegendButton = "凡 例";

// Deleting.
inline constexpr const char* kDeleteQuestion = "この加入記録ﾃﾞｰﾀを削除してもよろしいですか？";
inline constexpr const char* kNoName = "氏名なし";
// An empty name is replaced by kNoName.
inline std::string DeleteAllQuestion(const std::string& name) {
    return "全件削除すると、" + (name.empty() ? std::string(kNoName) : name) + " さんの" + "\r\n" +
           "保険加入記録ﾃﾞｰﾀは全て削除されます。" + "\r\n" + "よろしいですか？";
}

// The record-file import.
inline constexpr const char* kSpaceSeparatedFiles = "半角スペース区切りテキストファイル (*.txt)";
// ImportFile compares the chosen filter with this exact text, so the dialog's filter list and the
// comparison always use the same string.
inline constexpr const char* kCommaSeparatedFiles = "カンマ区切りテキストファイル (*.csv)";
inline constexpr const char* kSequenceQuestion = "[SEQ_No]が変換できません。無視して継続しますか？";
// Embeds the date text that could not be converted in a question about whether to continue.
inline std::string DateQuestion(const std::string& dateText) {
    return "[異動日=" + dateText + "]が変換できません。無視して継続しますか？";
}
inline std::string EventQuestion(const std::string& eventText) {
    return "[事由=" + eventText + "]が変換できません。無視して継続しますか？";
}
// Ends in a line break because ImportFile appends the file's path after it.
inline constexpr const char* kFileUnreadable = "ファイルを読み込めません。\r\n";

// The legend.
inline constexpr const char* kLegendCaption = "凡例";
inline constexpr const char* kLegendBack = "戻る(&B)";
// The caption of the last legend entry.
inline constexpr const char* kGapLegend = "未入力期間";

}  // namespace vernoa::texts
