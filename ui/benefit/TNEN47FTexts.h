#pragma once

// The captions of the couple's total income list TNEN47F, exactly as the system writes them; the
// column captions are those of the list (engine/CoupleIncome.h), shared with its printed table.
namespace vernoa::texts::couple_list {

inline constexpr const char* kCaption = "夫婦合計収入一覧";
inline constexpr const char* kListPage = "一覧";
inline constexpr const char* kChartPage = "グラフ";
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kPrint = "印刷(F10)";

// The living-cost slider.
inline constexpr const char* kLowest = "10万円";
inline constexpr const char* kStart = "28万円";
inline constexpr const char* kHighest = "50万円";
inline constexpr const char* kMonthly = "月間生活費";
inline constexpr const char* kSliderHint = "←と→で金額が増減します";

// The chart.
inline constexpr const char* kChartUnit = "（万円）";
inline constexpr const char* kChartAges = "年齢（夫／妻）";

}  // namespace vernoa::texts::couple_list
