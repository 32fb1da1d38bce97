/*
 * Holds the fixed Japanese captions, group titles, prompts, row labels and button texts of the
 * pension income tax calculator as constexpr C strings. Layout code refers to them by name, so
 * wording can change here without touching the widgets. Several arrays give the labels of repeated
 * rows or tabs, and their order matters to the code that indexes them.
 */
#pragma once

// The texts of the pension income tax calculator.
namespace vernoa::texts::tax {

inline constexpr const char* kCaption = "年金の税金計算（平成22年度）";
inline constexpr const char* kIncomeGroup = "所得金額";
inline constexpr const char* kIncomePrompt = "各収入金額を入力して下さい";
inline constexpr const char* kRevenue = "収入金額";
inline constexpr const char* kIncome = "所得金額";
inline constexpr const char* kSalary = "給与所得";
inline constexpr const char* kPension = "公的年金等の雑所得";
inline constexpr const char* kOther = "その他の所得";
inline constexpr const char* kAgeClass = "年齢区分";
inline constexpr const char* kUnder65 = "65歳未満";
inline constexpr const char* kFrom65 = "65歳以上";
inline constexpr const char* kAge = "年齢";
inline constexpr const char* kAgeUnit = "歳";
// Holds five tab captions, one for each tab-building method the form declares: person, spouse,
// dependants, social insurance, and life and damage insurance.
inline constexpr const char* kTabs[] = {"本人", "配偶者", "扶養者", "社会保険等", "生命・損害保険"};
inline constexpr const char* kDisabled = "障害者控除";
inline constexpr const char* kGeneral = "一般";
inline constexpr const char* kSpecial = "特別";
inline constexpr const char* kTogether = "同居特別";
inline constexpr const char* kOtherDeductions = "その他控除";
inline constexpr const char* kTickOne = "該当するものにチェック";
inline constexpr const char* kWidow = "寡婦控除 →";
inline constexpr const char* kWidower = "寡夫控除";
inline constexpr const char* kStudent = "勤労学生控除";
inline constexpr const char* kSpouse = "配偶者控除";
// Index 1 is the elderly spouse row. PrefilledIncomeTax selects it through kElderlyRow = 1, so the
// two must stay in step.
inline constexpr const char* kSpouseRows[] = {"①　一般   （②以外）", "②　老人控除対象者"};
// These column headings separate dependants without a disability from those with one.
// PrefilledIncomeTax counts the latter in column 1 (kDisabledColumn).
inline constexpr const char* kNotDisabled = "右記以外";
inline constexpr const char* kDisabledHeading = "障害者";
inline constexpr const char* kSpouseIncome = "配偶者の合計所得金額";
inline constexpr const char* kSpouseIncomeHint = "所得がない場合は ０";
inline constexpr const char* kDependants = "扶養者控除";
inline constexpr const char* kDependantsPrompt = "該当する場所に人数を入力";
// There are four dependant row labels. PrefilledIncomeTax counts every dependant with a birth date
// into row 0, the first label here.
inline constexpr const char* kDependantRows[] = {"①　一般   （②③④以外）", "③　特定扶養親族",
                                                 "④　老人扶養親族　同居老親等",
                                                 "④　老人扶養親族　その他"};
inline constexpr const char* kSocial = "社会保険料控除";
inline constexpr const char* kPremiumsPaid = "支払った保険料";
inline constexpr const char* kSmallEnterprise = "小規模企業共済等掛金控除";
inline constexpr const char* kContributionsPaid = "支払った掛金";
inline constexpr const char* kLife = "生命保険料控除";
inline constexpr const char* kLifeGeneral = "一般の生命保険料";
inline constexpr const char* kLifePension = "個人年金保険料";
inline constexpr const char* kDamage = "損害保険料控除";
inline constexpr const char* kLongTerm = "旧長期損害保険契約保険料";
inline constexpr const char* kEarthquake = "地震保険料";
inline constexpr const char* kEnterPremiums = "支払保険料を入力";
inline constexpr const char* kTotalIncome = "所得金額の合計";
inline constexpr const char* kDeductions = "控除額の合計";
inline constexpr const char* kTaxable = "課税される所得金額";
inline constexpr const char* kTax = "年税額";
// The button captions carry their function keys F1 to F3 in parentheses.
inline constexpr const char* kClose = "戻る(F1)";
inline constexpr const char* kClear = "ｸﾘｱ(F2)";
inline constexpr const char* kClearHint = "入力項目をクリアします";
inline constexpr const char* kCalculate = "計算(F3)";
inline constexpr const char* kCalculateHint = "年税額を計算します";
// The embedded newline breaks the note over two lines.
inline constexpr const char* kNote = "各項目を入力し、計算ボタンを押す\nと年税額が計算されます。";

}  // namespace vernoa::texts::tax
