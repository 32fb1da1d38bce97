#pragma once

// Captions of the estimate from a model raise pattern; its buttons, fields, result panel and
// closing question are those of the remuneration entry (TNEN10FTexts.h).
namespace vernoa::tnen10af {

inline constexpr const char* kCaption = "モデル昇給パターンによる平均標準報酬の算出";
inline constexpr const char* kCurrentWage = "現在の賃金";
inline constexpr const char* kPattern = "モデル昇給パターン";
inline constexpr const char* kAmountHint = "選んだ行の標準報酬月額を入力します";
inline constexpr const char* kGridColumns[] = {
    "No.", "年齢", "自年月（取得）", "至年月（喪失）", "月数", "標準報酬月額", "種別"};

}  // namespace vernoa::tnen10af
