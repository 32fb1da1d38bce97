#pragma once

#include <string>
#include <vector>

#include "core/CaseView.h"
#include "core/Date.h"
#include "core/WorkingRates.h"
#include "engine/PeriodTally.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// What the disability and survivors' calculations share: the scheme at a month, the premium
// payment requirement, the children counted, the earnings-related amounts over the member's
// months and the amounts slid from the working rates.

// The scheme of the entry holding a month (searched from the last entry back): 0 for a gap
// entry, -1 when no entry holds it.
inline constexpr int kNoScheme = -1;
int SchemeAtMonth(const std::vector<T_JNJR03_REC>& periods, int month);

// Scheme families at a month: the employees' pension (with mariners) and mutual aid.
bool IsEmployeesScheme(int scheme);
bool IsMutualAidScheme(int scheme);

// The case summary's lines on the children and on a disability pension received.
std::string ChildrenLine(int children);
std::string ReceivedDisabilityLine(const T_JNJR97_REC& contact);

// 保険料納付要件 at the month of a first medical visit: two thirds of the months due paid or
// exempted, or, for a first visit before 2006/4/1 at an age under 65, no arrears in the last
// twelve months due.
struct RequirementInput {
    const std::vector<T_JNJR03_REC>* periods = nullptr;
    int age20Month = 0;
    Date birth;
    Date firstVisit;

    static RequirementInput Of(const CaseView& rec, const Date& firstVisit);
};
bool PaymentRequirementMet(const RequirementInput& in);
// The memo's lines on the requirement, the 12-month rule's only for a first visit before 2006/4/1.
std::vector<std::string> RequirementLines(const Date& firstVisit);

// A first-visit or death date the screens take: not before the birth date and not after today.
// Empty when taken, else the screen's warning.
std::string DateRefusal(const Date& d, const Date& birth, const Date& today);

// Dependants under 19 at the end of the fiscal year of the reference date (at most 20 when
// disabled).
int ChildrenCounted(const CaseView& rec, const Date& reference);

// The memo line for a pension that has no months to be computed from: no pension.
std::string NoMonthsLine(const std::string& scheme, const std::string& pension);

// Whole months of the earnings parts: before and from 2003/4, each rounded up, and their sum.
struct MemberMonths {
    int pre = 0;
    int post = 0;

    int Total() const { return pre + post; }
    // The months an amount is scaled to: at least 300 (G).
    int Guaranteed() const;
    static MemberMonths Of(double pre, double post);
};

// The four averages of one scheme family: before and from 2003/4, current and pre-reform.
struct FamilyAverages {
    double pre = 0, post = 0, preOld = 0, postOld = 0;

    static FamilyAverages Kosei(const T_JNJR96_REC& a);
    static FamilyAverages Kyosai(const T_JNJR96_REC& a);
};

// A rate pair (before and from 2003/4) of one revaluation.
struct RatePair {
    double pre = 0;
    double post = 0;
};

// The factor pair of a start class: current and pre-reform.
struct ClassFactors {
    double current = 0;
    double preReform = 0;

    static ClassFactors Of(int startClass, const PensionAmounts& a);
};

// One earnings-related amount, unrounded, with the hint line that spells it.
struct EarningsPart {
    double amount = 0;
    std::string hint;
};
// months × average × rate × factor, before and from 2003/4.
EarningsPart EarningsOver(const MemberMonths& m, double avgPre, double avgPost, const RatePair& r,
                          double factor);
// The current and pre-reform computations of one rate set, the larger kept; the pre-reform
// hint starts with 【従前額保証】.
EarningsPart LargerOfLevels(const MemberMonths& m, const FamilyAverages& avg, const RatePair& now,
                            const RatePair& old, const ClassFactors& f);

// Amounts slid from the working rates and the statutory amounts, each to 100 yen.
struct SlidAmounts {
    double fullBasic = 0;      // B2
    double grade3Minimum = 0;  // M3 = B2 × 3/4
    double spouse = 0;         // KakyuA
    double firstChildren = 0;  // KakyuB, each of the first two children
    double laterChildren = 0;  // KakyuC, each further child

    static SlidAmounts Of(const WorkingRates& rates, const PensionAmounts& a);
};

}  // namespace vernoa
