#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CaseView.h"

namespace vernoa {

// The couple's yearly income side by side: the client's confirmed income and the pension the
// spouse case stored, each placed by calendar year.

// What the list is built from.
struct CoupleInput {
    bool clientMale = true;
    int clientBirthYear = 0;
    AgeSeries clientIncome = EmptyAgeSeries();  // income of the year, -1 where no row
    bool hasSpouse = false;
    int spouseBirthYear = 0;    // 0 when not entered
    bool spouseLinked = false;  // the spouse case's stored figures were read with the case
    AgeSeries spouseIncome = EmptyAgeSeries();  // the spouse's stored pension, -1 where none
};

// The input of an open case: the client's income series on display and what the spouse case
// stored (all -1 without its figures).
CoupleInput CoupleInputOf(const CaseView& rec, const AgeSeries& clientIncome);

// One calendar year. A person's age and income are set when that person's columns are filled (the
// client's always, the spouse's when the client has a spouse); the income is 0 in a year where
// nothing of that person was placed.
struct CoupleYear {
    int year = 0;
    std::optional<int> husbandAge;
    std::optional<int> wifeAge;
    std::optional<double> husbandIncome;
    std::optional<double> wifeIncome;
    double total = 0;
};

struct CoupleIncome {
    std::vector<CoupleYear> years;  // from the first year with an income to the last year
    int lastYear = 0;
    std::string note;  // the missing spouse or spouse data; empty when both are there
};

// Places both series by year (values of -1 and 0 are left out), repeats the older person's last
// value from the age of 81, and lists the years up to the later birth year + 80.
CoupleIncome PlaceCoupleIncome(const CoupleInput& in);

// The monthly living cost chosen in ten thousands of yen, and what it makes of a year.
inline constexpr int kLivingCostLowest = 10;
inline constexpr int kLivingCostStart = 28;
inline constexpr int kLivingCostHighest = 50;
double YearlyLivingCost(int position);
double Balance(const CoupleYear& year, int position);
// "28万円（年額 336万円）".
std::string LivingCostText(int position);

// The texts of a year in the list's column order, 年 to 差引き: blank where a person's columns
// are not filled, amounts with thousands separators.
std::vector<std::string> CoupleYearTexts(const CoupleYear& year, int position);

// The captions of the list, shared by the screen and its printed table.
namespace couple {
inline constexpr const char* kYear = "年";
inline constexpr const char* kHusband = "夫";
inline constexpr const char* kWife = "妻";
inline constexpr const char* kHusbandIncome = "夫の収入";
inline constexpr const char* kWifeIncome = "妻の収入";
inline constexpr const char* kTotal = "収入合計";
inline constexpr const char* kLivingCost = "生活費";
inline constexpr const char* kBalance = "差引き";
// What an income column holds: the client's income counts salaries and the employment benefit,
// the spouse's stored figure is pension only.
inline constexpr const char* kClientIncomeKind = "（年金・給与等）";
inline constexpr const char* kSpouseIncomeKind = "（年金のみ）";
}  // namespace couple

// The second caption line of the husband's or the wife's income column.
std::string IncomeKindOf(bool clientMale, bool husbandColumn);

}  // namespace vernoa
