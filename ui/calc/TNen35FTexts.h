/*
 * Captions, tooltips, the birth field's date pattern and the warning messages of the basic pension
 * quick calculator, held as string literals. kPeriodRows and kWeights are indexed by the same row
 * number as the form's period fields, so each holds kQuickPeriods entries in the engine's row
 * order. The first and last weight captions are empty, in step with Calculate, which shows no
 * converted months for the first row or for rows with no weight.
 */
#pragma once

// The texts of the basic pension quick calculator.
namespace vernoa::texts::basic {

inline constexpr const char* kCaption = "老齢基礎年金簡易計算";
inline constexpr const char* kNote =
    "老齢基礎年金を、生年月日（加入可能\n月数）と加入期間より簡易計算します。";
inline constexpr const char* kBirth = "生年月日";
inline constexpr const char* kPickerHint = "ｽﾍﾟｰｽ又はｸﾘｯｸでｶﾚﾝﾀﾞｰが開きます";
// Given to DateField as the birth field's display pattern, with the escaped quotes written into
// the string.
inline constexpr const char* kDatePattern = "gggee\"年\"mm\"月\"dd\"日\"";
inline constexpr const char* kEnrollable = "加入可能月数";
inline constexpr const char* kEnrollableHint = "生年月日を入力すると変更不可";
inline constexpr const char* kLocked = "（変更不可）";
inline constexpr const char* kPeriods = "それぞれの期間を入力して下さい。 ";
// The period rows in the order of the engine's rows, and their weights' captions.
inline constexpr const char* kPeriodRows[] = {
    "納付済期間",          "全額免除(H21.3以前)", "半額免除(H21.3以前)", "全額免除(H21.4以後)",
    "半額免除(H21.4以後)", "1/4免除(H21.3以前)",  "1/4免除(H21.4以後)",  "3/4免除(H21.3以前)",
    "3/4免除(H21.4以後)",  "合算対象期間"};
// Each caption ends with an arrow pointing to the converted-months label that follows it in the
// row.
inline constexpr const char* kWeights[] = {"",          "×１／３ →", "×２／３ →", "×１／２ →",
                                           "×３／４ →", "×５／６ →", "×７／８ →", "×１／２ →",
                                           "×５／８ →", ""};
// kHalfHint and kQuarterHint are the tooltips RowHint gives the half and the quarter or
// three-quarter exemption rows.
inline constexpr const char* kHalfHint = "平成１４年４月以降の制度です";
inline constexpr const char* kQuarterHint = "平成１８年７月以降の制度です";
inline constexpr const char* kFuka = "付加保険";
inline constexpr const char* kAnnual = "年金額（年額）";
inline constexpr const char* kMonthly = "（月額）";
inline constexpr const char* kFormula = "計算式";
inline constexpr const char* kUntil = "受給要件まで";
inline constexpr const char* kMonthsUnit = "ヶ月";
// The full-width spaces pad the tab's caption on both sides.
inline constexpr const char* kEarlyTab = "　　平成１４年４月からの計算　　";
inline constexpr const char* kEarlyByYear = "繰上げ（年単位）";
inline constexpr const char* kEarlyByMonth = "繰上げ（月単位）期間";
inline constexpr const char* kAnnualShort = "年額";
inline constexpr const char* kMonthlyShort = "月額";
inline constexpr const char* kAge = "歳";
inline constexpr const char* kClose = "戻る(F1)";
inline constexpr const char* kClear = "ｸﾘｱ(F2)";

// The carriage return and line feed split the warning into two lines.
inline constexpr const char* kOldLaw =
    "大正15年3月31日(1926/03/31)以前の年月日(生年月日等)は、\r\n旧法のため対応していません。";
inline constexpr const char* kFuture = "本日より未来日の入力はできません。";
inline constexpr const char* kBelowPeriods = "加入可能月数が期間の合計を下回っています。";
inline constexpr const char* kAbove480 = "加入可能月数が480ヶ月(40年)を超えています。";
inline constexpr const char* kPeriodsExceed = "期間の合計が加入可能月数を超えます。";
inline constexpr const char* kFukaExceeds = "納付済期間を超えます。";
// Shown when fuka exceeds the paid months while the paid months are still 0.
inline constexpr const char* kPaidFirst = "先に納付済期間を入力して下さい。";

}  // namespace vernoa::texts::basic
