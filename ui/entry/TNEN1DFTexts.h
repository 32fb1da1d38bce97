/*
 * Holds the fixed captions, hints and messages of the enrollment history entry as constants. The
 * rule functions and the dialog use them by name, so changing a text never changes behaviour.
 */
#pragma once

// Captions and messages of the enrollment history entry, as the adviser reads them.
namespace vernoa::tnen1df {

inline constexpr const char* kCaption = "保険加入歴入力";
inline constexpr const char* kModeLabel = "修正モード";
inline constexpr const char* kFirstLabel = "取得日（自）";
inline constexpr const char* kLastLabel = "喪失日（至）";
inline constexpr const char* kSchemeLabel = "保険種別";
inline constexpr const char* kClassLabel = "納付区分等";
inline constexpr const char* kAgeUnit = "歳";
// The hints go on the month and age edits. The last-month hint matches the rule in
// LastMonthBeforeLoss.
inline constexpr const char* kFirstHint = "資格を取得した日を選びます";
inline constexpr const char* kLastHint = "資格を喪失した日を選びます（その前月までが加入期間です）";
inline constexpr const char* kAgeFirstHint = "加入を始めた年齢（その年齢になった月から）";
inline constexpr const char* kAgeLastHint = "加入を終えた年齢（その年齢の最後の月まで）";
inline constexpr const char* kSeparator = "------------------------";
inline constexpr const char* kRetirementTitle = "退職の時期";
inline constexpr const char* kBeforeBirthday = "誕生日の直前";
inline constexpr const char* kFiscalYearEnd = "年度末";
inline constexpr const char* kRegister = "登録(F8)";
inline constexpr const char* kBack = "戻る(F1)";

// kBeforeBirth comes from the picked-month functions, kAfterSixty and kOverlap from the month
// checks, and kBadRange from a reversed range. The kNo… messages are the missing-value refusals of
// CheckRegistration.
inline constexpr const char* kBeforeBirth = "生年月日よりも古い年月は入力できません。";
inline constexpr const char* kAfterSixty = "60歳以降の保険加入歴は入力できません。";
inline constexpr const char* kOverlap = "期間が重複します。";
inline constexpr const char* kBadRange = "期間が不正です。";
inline constexpr const char* kNoFirst = "取得日（自）が未入力です。";
inline constexpr const char* kNoLast = "喪失日（至）が未入力です。";
inline constexpr const char* kNoScheme = "保険種別が未入力です。";
inline constexpr const char* kNoClass = "納付区分等が未入力です。";
// ApplyClassStart picks these start messages by payment class. It pairs kQuarterStart with
// Exempt3Q and kThreeQuarterStart with Exempt1Q.
inline constexpr const char* kHalfStart = "半額免除の開始は平成14年4月以降です。";
inline constexpr const char* kQuarterStart = "１／４納付の開始は平成18年7月以降です。";
inline constexpr const char* kThreeQuarterStart = "３／４納付の開始は平成18年7月以降です。";
// Follows the start message when the whole period lies before that start.
inline constexpr const char* kWhollyBeforeStart =
    "この期間はすべてそれより前のため、登録できません。";
// This is multi-line text broken with CRLF, like the messages ApplyClassStart joins.
inline constexpr const char* kRemunerationQuestion =
    "加入記録を修正すると、修正前の加入記録に対応する\r\n標準報酬月額が消去されます。\r\n"
    "修正内容を登録しますか？";

}  // namespace vernoa::tnen1df
