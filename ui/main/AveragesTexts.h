/*
 * Holds the fixed captions, hints and messages of the averages page as constants, with no logic of
 * its own. The arrays are read by position: the bonus items list the yearly bonus choices from
 * none upward, the three pattern arrays describe the same four patterns in the same order, and the
 * missing-average messages follow a fixed order of family, period and revaluation.
 */
#pragma once

// Captions and messages of the averages page, exactly as the adviser reads them.
namespace vernoa::texts::averages {

inline constexpr const char* kKoseiPanel = "【 厚生年金 】";
inline constexpr const char* kKyosaiPanel = "【 共済年金 】";
inline constexpr const char* kNote =
    "※平均標準報酬を直接入力する代わりに下記の(1)、(2)のいずれかの方法で算出することもできます。";
inline constexpr const char* kKyosaiNote =
    "共済年金は、情報の提供がないため平均標準報酬月額を入力する機能のみ処理が可能です。";
inline constexpr const char* kModelHeading = "（１）モデル昇給パターンより算出";
inline constexpr const char* kModelCaption = "モデル昇給パターン";
inline constexpr const char* kMonthlyHeading = "（２）標準報酬月額入力";
inline constexpr const char* kMonthlyKosei = "月額入力(F7)";
inline constexpr const char* kMonthlyKyosai = "月額入力(F8)";
inline constexpr const char* kMonthlyHint = "厚生年金の標準報酬月額入力";
inline constexpr const char* kModelWageHint = "賃金入力後、ﾊﾟﾀｰﾝを選択";
inline constexpr const char* kBonusHint = "年間に受け取る賞与";
inline constexpr const char* kPatternLabelHint = "前回日付と選択ﾊﾟﾀｰﾝ";
inline constexpr const char* kAllMonths = "全期間";
inline constexpr const char* kToDate = "本日まで";
inline constexpr const char* kBefore2003 = "平成15年3月以前";
inline constexpr const char* kFrom2003 = "総報酬制後";
inline constexpr const char* kCurrent = "平均標準報酬月額";
inline constexpr const char* kOld = "改定前";

// Captions for the model wage label; the first stands alone when no period lies between the ages
// of 20 and 59.
inline constexpr const char* kNoPeriod = "20～60歳の期間なし";
inline constexpr const char* kCurrentWage = "現在の賃金";
inline constexpr const char* kAgeWage = "歳の賃金";
// PatternRefusal puts this after the wage label's text to build its warning.
inline constexpr const char* kEnterSuffix = "を入力して下さい。";

// The yearly bonus months, the whole months indented by two full-width spaces.
inline constexpr const char* kBonusItems[] = {
    "支給なし",     "　　１ヶ月分", "１．５ヶ月分", "　　２ヶ月分", "２．５ヶ月分", "　　３ヶ月分",
    "３．５ヶ月分", "　　４ヶ月分", "　　５ヶ月分", "　　６ヶ月分", "　　７ヶ月分",
};

// Index i of kPatternButtons, kPatternHints and kPatternNames describes the same pattern, so the
// three arrays must keep the same length and order.
inline constexpr const char* kPatternButtons[] = {"(&1)", "(&2)", "(&3)", "(&4)"};
inline constexpr const char* kPatternHints[] = {"(1)50歳以後一定", "(2)50歳以後減少",
                                                "(3)50歳以後増加", "(4)任意設定"};
inline constexpr const char* kPatternNames[] = {
    "50歳以後昇給がないパターン", "50歳以後減給するパターン", "50歳以後も昇給を続けるパターン",
    "任意設定の昇給パターン"};

// Ordered employees' all months, employees' to today, mutual-aid all months, mutual-aid to today,
// then the same four again for the pre-reform revaluation.
inline constexpr const char* kMissing[] = {
    "厚生年金の全期間の平均標準報酬月額が未入力です。",
    "厚生年金の本日までの平均標準報酬月額が未入力です。",
    "共済年金の全期間の平均標準報酬月額が未入力です。",
    "共済年金の本日までの平均標準報酬月額が未入力です。",
    "厚生年金の全期間の【改定前】平均標準報酬月額が未入力です。",
    "厚生年金の本日までの【改定前】平均標準報酬月額が未入力です。",
    "共済年金の全期間の【改定前】平均標準報酬月額が未入力です。",
    "共済年金の本日までの【改定前】平均標準報酬月額が未入力です。",
};

}  // namespace vernoa::texts::averages
