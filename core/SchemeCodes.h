#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vernoa {

// Scheme codes (TYPE) of period entries.
namespace Scheme {
inline constexpr int Nat1 = 1;            // 国民年金第１号
inline constexpr int Nat3 = 2;            // 国民年金第３号
inline constexpr int Voluntary = 3;       // 任意加入
inline constexpr int Kosei = 4;           // 厚生年金(一般)
inline constexpr int KoseiMiner = 5;      // 厚生年金(坑夫･船員)
inline constexpr int KyosaiNational = 6;  // 国家公務員等共済
inline constexpr int KyosaiLocal = 7;     // 地方公務員等共済
inline constexpr int KyosaiPrivate = 8;   // 私立学校教職員共済
inline constexpr int KyosaiAgri = 9;      // 農林漁業団体職員共済
inline constexpr int DependentSpouse = 10;
inline constexpr int Mariner = 11;  // 船員保険(昭和61年3月まで)
inline constexpr int Overseas = 12;
inline constexpr int Student = 13;
inline constexpr int ForeignResident = 14;
inline constexpr int ChinaLeftBehind = 15;
inline constexpr int KoseiKind4 = 16;  // 厚生年金第４種(任意継続)
inline constexpr int MarinerVoluntary = 17;
inline constexpr int Gap = 20;  // 未入力期間
}  // namespace Scheme

// Payment classes (BIKOU) of period entries, per scheme, in the order PaymentClasses lists them.
namespace Nat1Class {
inline constexpr int Paid = 1;        // 納付済
inline constexpr int ExemptFull = 2;  // 免除
inline constexpr int Unpaid = 3;      // 未納
inline constexpr int PaidFuka = 4;    // 納付済(付加有)
inline constexpr int ExemptHalf = 5;  // １／２納付
inline constexpr int Exempt3Q = 6;    // １／４納付
inline constexpr int Exempt1Q = 7;    // ３／４納付
}  // namespace Nat1Class

namespace VoluntaryClass {
inline constexpr int Paid = 1;      // 納付済
inline constexpr int PaidFuka = 2;  // 納付済(付加有)
}  // namespace VoluntaryClass

// Schemes 4 and 5.
namespace KoseiClass {
inline constexpr int Member = 1;               // 脱退せず
inline constexpr int WithdrawalAllowance = 2;  // 脱退手当金受領
}  // namespace KoseiClass

// Schemes 6 to 9.
namespace KyosaiClass {
inline constexpr int Member = 1;             // 脱退せず
inline constexpr int Police = 2;             // 警察職員・衛視等
inline constexpr int LumpSumReceived = 3;    // 退職一時金受領(合算対象に含む)
inline constexpr int WithdrawalLumpSum = 4;  // 脱退一時金受領
inline constexpr int Mariner = 5;            // 船員組合員
}  // namespace KyosaiClass

// Scheme 11.
namespace MarinerClass {
inline constexpr int Member = 1;               // 脱退せず
inline constexpr int WithdrawalAllowance = 2;  // 脱退手当金受領
inline constexpr int WarTimeJapanSea = 3;      // 戦時中(日本海・渤海)
inline constexpr int WarTimePacific = 4;       // 戦時中(太平洋・インド洋)
}  // namespace MarinerClass

inline constexpr const char* kGapType = "20";
// Payment class of a category-3 or dependent-spouse entry made from the spouse's employee periods.
inline constexpr const char* kSpouseDerivedClass = "9";

// Reads a stored code as a number; an empty or non-numeric code reads as -1.
int CodeNumber(std::string_view code);

// "国民年金第１号被保険者" ...; empty for an unknown code.
std::string_view SchemeName(int scheme);
bool IsKnownScheme(int scheme);
// The payment classes of a scheme in list order; class "1" is the first.
std::span<const std::string_view> PaymentClasses(int scheme);
// An empty class is valid for every scheme; "9" marks a spouse-derived entry of schemes 2 and 10.
bool IsValidPaymentClass(int scheme, std::string_view bikou);

}  // namespace vernoa
