#pragma once

// The captions of the benefit detail dialog TNEN2EF, exactly as the system writes them.
namespace vernoa::texts::detail {

inline constexpr const char* kCaption = "受給額明細";
// The title puts the year of the age after this.
inline constexpr const char* kTitlePrefix = "受給額明細      ";
inline constexpr const char* kYearOpen = "年（";
inline constexpr const char* kYearClose = "年）";

inline constexpr const char* kDisplay = "表示";
inline constexpr const char* kAnnual = "年額";
inline constexpr const char* kMonthly = "月額";
inline constexpr const char* kUnitAnnual = "単位：円/年";
inline constexpr const char* kUnitMonthly = "単位：円/月";

// The lines of a panel, in the order shown.
inline constexpr const char* kLines[] = {"基礎年金", "厚生年金",   "共済年金", "支給停止",
                                         "年金計",   "高年齢給付", "給与",     "賞与",
                                         "給与計",   "合計",       "総額"};

inline constexpr const char* kMonthsTotalHint = "対応月分の合計";
inline constexpr const char* kFavoured = "↑ 有利";

inline constexpr const char* kOk = "OK";
inline constexpr const char* kTax = "税金計算(&T)";

}  // namespace vernoa::texts::detail
