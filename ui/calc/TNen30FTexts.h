/*
 * Captions, prompts, button texts and result headings for the two in-service quick calculators,
 * held as compile-time pointers to string literals that the forms pass straight to labels, buttons
 * and window titles. They fall into two groups: the second starts at kCaption65 and kStatus65 and
 * adds the texts that differ for the 65-and-over calculator, while the first group holds the rest.
 */
#pragma once

// The texts of the two in-service quick calculators.
namespace vernoa::texts::inservice {

inline constexpr const char* kCaption60 = "在職老齢年金簡易計算";
inline constexpr const char* kStatus60 = "在職老齢年金を簡易計算します。";
inline constexpr const char* kWageAt60 = "６０歳到達時の賃金月額";
inline constexpr const char* kWageAfter60 = "６０歳以後の賃金月額";
inline constexpr const char* kPension = "年金額(年額)";
inline constexpr const char* kPensionHint = "加給年金は除いて下さい";
inline constexpr const char* kBonus = "過去１年間の賞与額";
inline constexpr const char* kQuestion = "併給調整の対象としますか？";
// The key in parentheses is part of the caption and names the function key for the answer, as the
// 60-to-64 form's class comment describes for kYes and kNo.
inline constexpr const char* kYes = "はい(F3)";
inline constexpr const char* kNo = "いいえ(F5)";
inline constexpr const char* kAdjusted = "併給調整をしています";
inline constexpr const char* kNotAdjusted = "併給調整をしていません";
inline constexpr const char* kCeiling = "上限額";
// The embedded line break makes this heading take two lines in its label.
inline constexpr const char* kSpecialPension = "特別支給の\n老齢厚生年金";
inline constexpr const char* kBenefit = "高年齢雇用給付";
inline constexpr const char* kStop = "在職老齢支給停止";
inline constexpr const char* kConcurrentStop = "併給による停止";
inline constexpr const char* kInServicePension = "在職老齢年金";
inline constexpr const char* kPerPayment = "1回当り支給額";
// The spaces inside kTotal and kPaid are part of the text and spread the caption across its label.
inline constexpr const char* kTotal = "総   額";
inline constexpr const char* kTotalStop = "支給停止";
inline constexpr const char* kPaid = "支  給  額";
inline constexpr const char* kClose = "戻る(F1)";
inline constexpr const char* kStandard = "標準報酬月額";

inline constexpr const char* kCaption65 = "65歳以上在職高齢年金簡易計算";
inline constexpr const char* kStatus65 = "65歳以上の在職老齢年金を簡易計算します。";
inline constexpr const char* kWageAfter65 = "６５歳以後の賃金月額";
inline constexpr const char* kKoseiPension = "厚生年金額(年額)";
inline constexpr const char* kOldAgePension = "老齢厚生年金";
inline constexpr const char* kCalculate = "計算";
inline constexpr const char* kCalculateHint = "結果を計算します";

}  // namespace vernoa::texts::inservice
