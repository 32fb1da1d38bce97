/*
 * Holds the fixed Japanese captions, hints and messages of TNEN6F, which reaches them through the
 * alias t for texts::rates.
 */
#pragma once

// The captions and messages of the rates maintenance screen TNEN6F, exactly as the system writes
// them.
namespace vernoa::texts::rates {

// Window title of TNEN6F.
inline constexpr const char* kCaption = "保険料率等保守";
inline constexpr const char* kRegister = "登録(F8)";
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kPremiumTab = "社会保険料率";
inline constexpr const char* kBenefitTab = "高年齢雇用継続給付";
// Column headings of the premium tab; kHealth to kLabour are its row captions.
inline constexpr const char* kSalary = "給与";
inline constexpr const char* kBonus = "賞与";
inline constexpr const char* kHealth = "健康保険料率";
inline constexpr const char* kPension = "厚生年金料率";
inline constexpr const char* kEmployment = "雇用保険料率";
inline constexpr const char* kLabour = "会社負担労働保険";
// Tooltip of the health insurance caption: the rate includes the care insurance premium.
inline constexpr const char* kHealthHint = "介護保険料を含んだ率です";
// Salary tooltips: both shares for health and pension, the insured share for employment, the
// employer share for labour; every bonus field gets kInsuredHint.
inline constexpr const char* kBothSharesHint = "事業主と被保険者負担の合計割合";
inline constexpr const char* kEmployerHint = "事業主負担の割合";
inline constexpr const char* kInsuredHint = "被保険者負担の割合";
// Note that every denominator is 1,000.
inline constexpr const char* kDenominatorNote = "※分母はすべて１，０００として入力して下さい。";
inline constexpr const char* kRevisionNote = "毎年８月１日に改定されます。";
// Headings of the old and new system columns on the benefit tab.
inline constexpr const char* kOldSystem = "(1)旧制度対象";
inline constexpr const char* kNewSystem = "(2)新制度対象";
inline constexpr const char* kUpperLimit = "支給上限";
inline constexpr const char* kLowerLimit = "支給下限";
inline constexpr const char* kWageCeiling = "賃金月額上限";
inline constexpr const char* kMinimumGeneral = "最低額（一般）";
inline constexpr const char* kMinimumShortTime = "最低額（短時間）";
inline constexpr const char* kYen = "円";

// Warning shown when a typed rate is refused; the field then goes back to its text at focus.
inline constexpr const char* kRateTooHigh = "1000より大きい値は入力できません。";
// Asked on Back when the shown figures differ from the working rates.
inline constexpr const char* kChangedQuestion = "ﾃﾞｰﾀが変更されています。登録しますか？";
inline constexpr const char* kRegistered = "登録が完了しました。";
// Registration found no row to write (the figures were not stored).
inline constexpr const char* kNotRegistered =
    "保険料率等のデータが見つからないため、登録できませんでした。\n"
    "入力した料率は保存されていません。";

}  // namespace vernoa::texts::rates
