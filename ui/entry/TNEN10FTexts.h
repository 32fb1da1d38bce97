/*
 * Japanese texts shown by the remuneration and bonus entry: the main dialog's caption, mode names,
 * grid headings, field labels, hints, function-key button captions and confirmation messages, then
 * those of the result panel, then those of the bonus entry and bonus list dialogs. Messages that
 * need two lines carry an embedded \r\n.
 */
#pragma once

// Captions and messages of the remuneration and bonus entry, as the adviser reads them.
namespace vernoa::tnen10f {

inline constexpr const char* kCaption = "標準報酬月額入力";
inline constexpr const char* kKoseiMode = "厚生年金";
inline constexpr const char* kKyosaiMode = "共済年金";
// Seven headings, in the same order as the cells RowCells returns: number, first and last month,
// months, amount, scheme, mark.
inline constexpr const char* kGridColumns[] = {
    "No.", "取得（自年月）", "喪失（至年月）", "月数", "標準報酬月額", "種別", "備考"};
inline constexpr const char* kBonusRow = "賞与";
// Marks whole-period rows; such rows are not deletable (split is 0 and not a bonus), as
// kCannotDelete tells the adviser.
inline constexpr const char* kWholePeriodMark = "*";
inline constexpr const char* kCannotDelete = "（＊印は削除できません）";
inline constexpr const char* kFromLabel = "取得（自年月）";
inline constexpr const char* kToLabel = "喪失（至年月）";
inline constexpr const char* kAmountLabel = "標準報酬月額";
inline constexpr const char* kChangeLabel = "異動日";
inline constexpr const char* kYenUnit = "円";
inline constexpr const char* kAmountHint = "選んだ行の標準報酬月額（または賞与額）を入力します";
inline constexpr const char* kChangeHint =
    "標準報酬月額が変わった日（異動日）を選ぶと、その前月までと以後とに期間を分割できます";

inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kSet = "設定(F2)";
inline constexpr const char* kCalculate = "計算(F3)";
inline constexpr const char* kReenter = "再入力(F4)";
inline constexpr const char* kBonus = "賞与(F5)";
inline constexpr const char* kSplit = "分割(F6)";
inline constexpr const char* kDelete = "削除(F7)";

// Shown for a row CanSplit rejects.
inline constexpr const char* kCannotSplit = "この期間は、これ以上を分割することはできません。";
// The two refusals CheckSplitMonth can give: a change month before the row's first month, or at or
// after its last month.
inline constexpr const char* kChangeBeforeFirst =
    "取得（自年月）より前の年月（異動日）は設定できません。";
inline constexpr const char* kChangeAtOrAfterLast =
    "喪失（至年月）以降の年月（異動日）は設定できません。";
inline constexpr const char* kDeleteQuestion = "このﾃﾞｰﾀを削除してもよろしいですか？";
// Asked before closing when AsksBeforeClosing holds: the calculated average would not be set.
inline constexpr const char* kNotSetQuestion =
    "計算で求めた平均標準報酬月額はｾｯﾄされません。\r\nよろしいですか？";

// The result panel.
inline constexpr const char* kWholeTab = "全期間";
inline constexpr const char* kToDateTab = "本日まで";
inline constexpr const char* kCurrentTab = "平成１２年４月以降";
inline constexpr const char* kPreReformTab = "改正前";
// Seven headings of a result's piece grid; the last heading has the same text as kTotal.
inline constexpr const char* kPieceColumns[] = {
    "取得（自年月）", "喪失（至年月）", "月数", "再評価率", "標準報酬月額", "再評価後", "合  計"};
inline constexpr const char* kTotal = "合  計";
inline constexpr const char* kSetAside = "-  ";
inline constexpr const char* kBeforeApril2003 = "平均標準報酬月額";
inline constexpr const char* kFromApril2003 = "平均標準報酬額";

// The bonus entry and the bonus list.
inline constexpr const char* kBonusCaption = "賞与の入力";
inline constexpr const char* kBonusMonthLabel = "支給年月";
inline constexpr const char* kBonusAmountLabel = "支給額";
inline constexpr const char* kRegister = "登録(F2)";
// The two refusals of CheckBonusMonth: a month before 2003/4, or one after the last segment's last
// month.
inline constexpr const char* kBonusBeforeApril2003 = "平成１５年４月より前の年月は入力できません。";
inline constexpr const char* kBonusAfterLast = "喪失（至年月）以降の年月は入力できません。";
inline constexpr const char* kBonusListCaption = "賞与データの保守";
inline constexpr const char* kBonusListColumns[] = {"支給年月", "支給額"};
inline constexpr const char* kRemove = "除外";
// The list picks kRemoveOne when exactly one row is selected and kRemoveSeveral otherwise.
inline constexpr const char* kRemoveOne = "このﾃﾞｰﾀを処理対象ﾘｽﾄより除外します\r\nよろしいですか？";
inline constexpr const char* kRemoveSeveral =
    "これらのﾃﾞｰﾀを処理対象ﾘｽﾄより除外します\r\nよろしいですか？";

}  // namespace vernoa::tnen10f
