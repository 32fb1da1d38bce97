/*
 * These are the labels and the month pattern that TNEN43F reads. The arrays are indexed by period
 * and by column, so their sizes must follow those counts.
 */
#pragma once

// The texts of the back-payment calculator.
namespace vernoa::texts::backpay {

inline constexpr const char* kCaption = "免除期間の追納保険料計算";
inline constexpr const char* kNote =
    "過去に保険料の免除期間がある場\n合に、追納保険料を計算します。";
inline constexpr const char* kGroup = "免除期間を入力し、計算ボタンを押して下さい。";
// Indexed by period from 0, with one label per input row, so there must be kBackPaymentPeriods
// entries.
inline constexpr const char* kRows[] = {"（１）", "（２）", "（３）"};
inline constexpr const char* kFrom = "自年月";
inline constexpr const char* kTo = "至年月";
inline constexpr const char* kDash = "～";
inline constexpr const char* kThreePeriods = "※３つの免除期間まで入力可能";
inline constexpr const char* kPickerHint = "ｽﾍﾟｰｽ又はｸﾘｯｸでｶﾚﾝﾀﾞｰが開きます";
inline constexpr const char* kTenYears =
    "※但し、追納できる期間は、保険料の追納について承認を受けた日の属する月前１０年以内の保険料免除"
    "期間に限ります。";
inline constexpr const char* kBreakdown = "追納保険料の内訳";
// Six headers, one per table column, in column order.
inline constexpr const char* kColumns[] = {"年度",   "期   間", "保険料(月)",
                                           "加算率", "月",      "追納保険料"};
inline constexpr const char* kTooOld = "追納できない期間";
inline constexpr const char* kTotal = "追納保険料の合計";
inline constexpr const char* kClose = "戻る(F1)";
inline constexpr const char* kClear = "ｸﾘｱ(F2)";
inline constexpr const char* kCalculate = "計算(F3)";
// Shared by the month input fields and the table's MonthText. The quoted parts are literal text
// inside the pattern.
inline constexpr const char* kMonthPattern = "gggee\"年\"mm\"月\"";

}  // namespace vernoa::texts::backpay
