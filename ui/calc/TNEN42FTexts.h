/*
 * These are inline constexpr constants, so every screen that includes the header shares one
 * definition without needing a source file.
 */
#pragma once

// The texts of the withdrawal payment calculators (TNEN42F, TNEN42AF, TNEN48F).
namespace vernoa::texts::withdrawal {

inline constexpr const char* kCaption = "脱退一時金の計算";
inline constexpr const char* kNationalMode = "【国民年金】";
inline constexpr const char* kKoseiMode = "【厚生年金】";
inline constexpr const char* kNationalPrompt = "保険料納付済期間を入力して下さい。";
// This is the word-wrapped note shown above the paid-months row of the national panel.
inline constexpr const char* kNationalNote =
    "請求月の前月までの第１号被保険者（任意加入被保険者を含む）として保険料を納めた期間";
inline constexpr const char* kPaidMonths = "保険料納付済期間";
// Given as the hint of the national paid-months field and of the Kosei average field.
inline constexpr const char* kEnterHint = "入力後、Enterｷｰを押して下さい";
inline constexpr const char* kLumpSum = "脱退一時金";
inline constexpr const char* kNationalStatus = " 国民年金の脱退一時金を計算します。";
inline constexpr const char* kKoseiPrompt =
    "被保険者であった期間とその間の平均標準\n報酬月額を入力して下さい。";
// Used only by TNEN42AF, whose form adds a premium-rate row.
inline constexpr const char* kKosei2005Prompt =
    "被保険者であった期間とその間の平均標準報酬月額\n及び保険料率を入力して下さい。";
inline constexpr const char* kInsuredMonths = "被保険者期間";
inline constexpr const char* kAverage = "平均標準報酬月額";
// Label of the rate field, whose text TNEN42AF reads as a decimal.
inline constexpr const char* kRate = "保険料率(%)";
inline constexpr const char* kFormula = "計算式";
inline constexpr const char* kKoseiStatus = " 厚生年金の脱退一時金を計算します。";
inline constexpr const char* kConditions = "支給条件";
inline constexpr const char* kNumber = "数値";
inline constexpr const char* kClose = "戻る(F1)";
inline constexpr const char* kMonthsUnit = "ヶ月";
inline constexpr const char* kYen = "円";

// The texts from here through kAllowanceStatus belong to the TNEN48F allowance screen.
inline constexpr const char* kAllowanceCaption = "脱退手当金の計算";
inline constexpr const char* kAllowancePrompt =
    "被保険者であった期間とその間の標準報酬月額\nの平均額を入力して下さい。（再評価前の月額）";
inline constexpr const char* kAllowanceMonthsUnit = "ヶ月（60ヶ月以上）";
inline constexpr const char* kAllowanceAverage = "標準報酬月額の平均額";
// Shown as the hint of the allowance average field.
inline constexpr const char* kAllowanceAverageHint = "平均標準報酬月額ではない";
inline constexpr const char* kAllowance = "脱退手当金";
inline constexpr const char* kAllowanceFormulaHint = "標準報酬月額の平均額×率";
// Each newline starts a separate condition line; TNEN48F shows the whole text word-wrapped in its
// conditions box.
inline constexpr const char* kAllowanceConditions =
    "① 昭和 16年 4月 1日以前生まれであること。\n"
    "② 被保険者期間が 5年以上あること。\n"
    "③ 60歳以上であること。\n"
    "④ 現在、厚生年金の被保険者でないこと。\n"
    "以上のすべての条件を充足している場合、選択によって脱退手当金が受領できます。";
inline constexpr const char* kAllowanceStatus = " 厚生年金の脱退手当金を計算します。";

// The bands' labels, "  ６ヶ月以上～１２ヶ月未満" ... "３６ヶ月以上".
inline constexpr const char* kBandLabels[] = {
    "  ６ヶ月以上～１２ヶ月未満", "１２ヶ月以上～１８ヶ月未満", "１８ヶ月以上～２４ヶ月未満",
    "２４ヶ月以上～３０ヶ月未満", "３０ヶ月以上～３６ヶ月未満", "３６ヶ月以上              "};
// These are the six rates in band order. NewBandList reads exactly kWithdrawalBands of them, so
// the count must match.
inline constexpr const char* kKoseiRates[] = {"０．４", "０．８", "１．２",
                                              "１．６", "２．０", "２．４"};

}  // namespace vernoa::texts::withdrawal
