/*
 * Maps the numeric scheme and payment-class codes of period entries to display names and checks
 * them. Scheme names are looked up by index, and code 20 is handled on its own. Each scheme's
 * class list supplies both the class names and the range of valid one-digit class codes, so
 * PaymentClasses drives IsValidPaymentClass.
 */
#include "core/SchemeCodes.h"

#include <array>
#include <charconv>

namespace vernoa {

namespace {

// The index equals the scheme code; slot 0 is an unused empty name, so codes 1 to 17 index the
// array directly.
constexpr std::array<std::string_view, 18> kSchemeNames{
    "",
    "国民年金第１号被保険者",
    "国民年金第３号被保険者",
    "国民年金任意加入被保険者",
    "厚生年金(一般)被保険者",
    "厚生年金(坑夫･船員)被保険者",
    "国家公務員等共済組合員",
    "地方公務員等共済組合員",
    "私立学校教職員共済組合員",
    "農林漁業団体職員共済組合員",
    "被扶養配偶者",
    "船員保険(昭和61年3月まで)",
    "海外在住",
    "学生",
    "外国籍で日本に居住した期間",
    "中国残留等",
    "厚生年金第４種(任意継続)被保険者",
    "船員保険(任意継続)被保険者",
};
constexpr std::string_view kGapName = "未入力期間";

constexpr std::array<std::string_view, 7> kNat1Classes{
    "納付済", "免除", "未納", "納付済(付加有)", "１／２納付", "１／４納付", "３／４納付"};
constexpr std::array<std::string_view, 2> kVoluntaryClasses{"納付済", "納付済(付加有)"};
constexpr std::array<std::string_view, 2> kKoseiClasses{"脱退せず", "脱退手当金受領"};
constexpr std::array<std::string_view, 5> kKyosaiClasses{"脱退せず", "警察職員・衛視等",
                                                         "退職一時金受領(合算対象に含む)",
                                                         "脱退一時金受領", "船員組合員"};
constexpr std::array<std::string_view, 4> kMarinerClasses{
    "脱退せず", "脱退手当金受領", "戦時中(日本海・渤海)", "戦時中(太平洋・インド洋)"};

}  // namespace

int CodeNumber(std::string_view code) {
    int value = -1;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
    // Text left over after the digits makes the whole code invalid, so "12a" reads as -1 rather
    // than 12.
    if (code.empty() || ec != std::errc() || end != code.data() + code.size()) {
        return -1;
    }
    return value;
}

std::string_view SchemeName(int scheme) {
    if (scheme == Scheme::Gap) {
        return kGapName;
    }
    return scheme >= 1 && scheme <= 17 ? kSchemeNames[static_cast<size_t>(scheme)] : "";
}

bool IsKnownScheme(int scheme) {
    return (scheme >= 1 && scheme <= 17) || scheme == Scheme::Gap;
}

std::span<const std::string_view> PaymentClasses(int scheme) {
    switch (scheme) {
        case Scheme::Nat1:
            return kNat1Classes;
        case Scheme::Voluntary:
            return kVoluntaryClasses;
        case Scheme::Kosei:
        case Scheme::KoseiMiner:
            return kKoseiClasses;
        case Scheme::KyosaiNational:
        case Scheme::KyosaiLocal:
        case Scheme::KyosaiPrivate:
        case Scheme::KyosaiAgri:
            return kKyosaiClasses;
        case Scheme::Mariner:
            return kMarinerClasses;
        // Schemes 2, 10, 12 to 17 and 20 have no class list. For them, only an empty class passes
        // IsValidPaymentClass, or "9" for schemes 2 and 10.
        default:
            return {};
    }
}

bool IsValidPaymentClass(int scheme, std::string_view bikou) {
    if (bikou.empty()) {
        return true;
    }
    // The spouse-derived mark is checked before the numeric range, because "9" lies outside the
    // class list of both schemes it applies to.
    if (bikou == kSpouseDerivedClass &&
        (scheme == Scheme::Nat3 || scheme == Scheme::DependentSpouse)) {
        return true;
    }
    const int cls = CodeNumber(bikou);
    // The class must be exactly one character and must fall within the scheme's list. For example,
    // scheme 4 accepts only "1" and "2", and "07" is refused by its length even though it parses
    // to 7.
    return bikou.size() == 1 && cls >= 1 && cls <= static_cast<int>(PaymentClasses(scheme).size());
}

}  // namespace vernoa
