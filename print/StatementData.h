#pragma once

#include <QString>
#include <array>
#include <vector>

namespace vernoa {

// The client as the headers of the benefit reports name them.
struct ReportPerson {
    QString name;   // followed by " 様" when the setting "SAMAPRINT" is on
    QString sex;    // "男性" or "女性"
    QString birth;  // the birth date as the main window shows it
    int age = 0;    // whole years today
    bool spouse = false;
    QString spouseBirth;  // empty without a spouse
    QString marriage;     // empty without a spouse
    int dependants = 0;
};

// "あり" or "なし": whether the client has a spouse.
inline QString SpouseText(bool spouse) {
    return spouse ? QStringLiteral("あり") : QStringLiteral("なし");
}

// One amount of the benefit screen with the formula text its field shows as hint (lines broken
// by "\r\n").
struct ReportAmount {
    double amount = 0;
    QString formula;
};

// One row of the main window's enrollment history list.
struct ReportEnrollment {
    QString acquired;  // the first month in era form
    QString acquiredAge;
    QString lastMonth;  // the month before the loss
    QString lastMonthAge;
    QString kind;
    QString payment;
};

// The rows of the main window's period summary table, numbered from 1 as the reports number them.
namespace PeriodRowNo {
inline constexpr int Nat1 = 1;        // 国民年金第１号
inline constexpr int Nat2 = 2;        // 第２号
inline constexpr int Nat3 = 3;        // 第３号
inline constexpr int Kara = 4;        // 合算対象期間
inline constexpr int ExemptFull = 5;  // 免除
inline constexpr int ExemptHalf = 6;  // 半額免除
inline constexpr int Unpaid = 9;      // 滞納
inline constexpr int Voluntary = 10;  // 任意加入
inline constexpr int Fuka = 11;       // 付加保険料納付済
inline constexpr int Total = 12;      // 合計
inline constexpr int Kosei = 13;      // 厚生年金
inline constexpr int Kyosai = 14;     // 共済
inline constexpr int Count = 14;
}  // namespace PeriodRowNo

// A snapshot of what the benefit screen and the main window show of a case, taken when a report
// is printed: the old-age benefit statement and the calculation check sheet print from it alone,
// so that the paper matches the screen.
struct StatementData {
    QString dateText;  // today in era form, "平成23年 10月 1日"
    ReportPerson person;
    // Whole-career months of the period summary rows 1 to 14 (index 0 is row 1).
    std::array<int, PeriodRowNo::Count> periodMonths{};
    QString disability;  // "厚生", "共済" or empty
    int deferralAge = 65;

    // 【 部分年金 】
    bool partialActive = false;
    QString koseiPartialPeriod, kyosaiPartialPeriod;  // "61歳から64歳まで"; empty without one
    ReportAmount koseiPartial, kyosaiPartial, shokuikiPartial;
    // 【 特別支給の年金 】
    bool specialActive = false;
    QString koseiSpecialPeriod, kyosaiSpecialPeriod;
    ReportAmount koseiTeigaku, koseiHirei, koseiKakyu;
    ReportAmount kyosaiTeigaku, kyosaiHirei, kyosaiKakyu, shokuiki;
    // 【 65歳からの年金 】
    ReportAmount basic;  // the additional pension included
    ReportAmount koseiOldAge, koseiKeika, koseiKakyu65;
    ReportAmount kyosaiOldAge, kyosaiKeika, kyosaiKakyu65, shokuiki65;

    double fuka = 0;  // 付加年金, included in the basic pension
    int fukaMonths = 0;
    double fukaPerMonth = 0;  // the additional pension a month of the premium earns
    double furikae = 0;       // 振替加算, payable beside the basic pension
    bool furikaeApplies = false;

    // The average standard monthly remunerations the pensions were computed with: up to 2003-03
    // and from 2003-04.
    double koseiAveragePre = 0, koseiAveragePost = 0;
    double kyosaiAveragePre = 0, kyosaiAveragePost = 0;

    std::vector<ReportEnrollment> enrollment;
    QString officeName;
};

}  // namespace vernoa
