#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CaseView.h"
#include "core/WorkingRates.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The employees' and mutual-aid codes of a survivors' estimate: which terms are due.
namespace SurvivorsCode {
inline constexpr int None = 0;
inline constexpr int ShortTerm = 1;
inline constexpr int LongTerm = 2;
inline constexpr int Both = 3;
}  // namespace SurvivorsCode

// The rows of the decision table, in the order it names them.
enum SurvivorsRow { EmployeesShort = 0, EmployeesLong = 1, MutualAidShort = 2, MutualAidLong = 3 };
inline constexpr const char* kSurvivorsRowLabels[] = {"遺族厚生[短期]", "遺族厚生[長期]",
                                                      "遺族共済[短期]", "遺族共済[長期]"};

// The amounts the decision table weighs and which of them it strikes out (not paid).
struct SurvivorsDecision {
    std::array<double, 4> amounts{};
    std::array<bool, 4> struck{};
    std::string message;
    bool anyPaid = false;  // false for the "none" row: nothing to print
};
// The table, by the employees' code E and the mutual-aid code K.
SurvivorsDecision DecideSurvivors(int employeesCode, int mutualAidCode,
                                  const std::array<double, 4>& amounts);

// A widow's addition with its hint.
struct WidowAddition {
    double amount = 0;
    std::string hint;
};

// The survivors' pensions if the client died on a date.
struct SurvivorsResult {
    std::string refusal;  // the warning of a date the screen refuses
    int schemeAtDeath = 0;
    int schemeAtFirstVisit = 0;
    bool requirementMet = false;
    bool basicDecision = false;  // 遺族基礎年金
    int employeesCode = SurvivorsCode::None;
    int mutualAidCode = SurvivorsCode::None;
    bool widowPension = false;  // 寡婦年金
    bool onDuty = false;
    int children = 0;
    std::string decisionText;  // the basic pension's label or why none is paid
    double basic = 0;
    std::string basicHint;
    double widow = 0;
    std::string widowHint;
    double employeesShort = 0, employeesLong = 0;
    std::string employeesShortHint, employeesLongHint;
    double mutualAidShortGeneral = 0, mutualAidShortOnDuty = 0;
    double mutualAidLongGeneral = 0, mutualAidLongOnDuty = 0;
    SurvivorsDecision decision;
    WidowAddition middleAged;    // 中高齢寡婦加算（65歳まで）
    WidowAddition transitional;  // 経過的寡婦加算（65歳から）
    std::vector<std::string> summary;
    std::vector<std::string> memo;

    // What the survivors receive of the employees' and mutual-aid pensions after the decision,
    // with the transitional widow's addition: what a concurrent-receipt comparison takes.
    double PaidFromEmployeesAndMutualAid() const;
};

// What the survivors' estimate takes besides the case: the date of death (the day the rules
// count from, which may not lie after today), the first medical visit of the illness that led to
// it, and the general or on-duty choice.
struct SurvivorsRequest {
    Date today;
    Date death;
    Date firstVisit;
    bool onDuty = false;
};

// Pure: tallies the case up to the death, reads its until-today averages and the working rates.
SurvivorsResult ComputeSurvivors(const CaseView& rec, const WorkingRates& rates,
                                 const StatutoryAmounts& amounts, const SurvivorsRequest& request);

// The ratio of the transitional widow's addition for the wife's age-reckoning month: 0 when no
// addition is due.
double TransitionalWidowRatio(int wifeAgeMonth);

}  // namespace vernoa
