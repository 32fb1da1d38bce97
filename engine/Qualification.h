#pragma once

#include <string>
#include <vector>

#include "core/CaseView.h"
#include "engine/PeriodTally.h"

namespace vernoa {

// What the qualification test needs besides the tally.
struct QualificationInput {
    int ageMonth = 0;                      // age-reckoning month
    int currentMonth = 0;                  // month number of today
    int currentAge = 0;                    // age today in whole years, rising on the birthday
    bool fiscalYearEndRetirement = false;  // mutual-aid retirement at the end of the fiscal year
    bool okinawa = false;
    int okinawaStartMonth = 0;
    int okinawaEndMonth = 0;

    static QualificationInput Of(const CaseView& rec, const Date& today);
};

// A route's shortage where its line is not shown.
inline constexpr int kNoShortageLine = 999;

// The months each route still lacks, as its shortage line shows them; kNoShortageLine where
// no line is shown.
struct RouteShortages {
    int Employee = kNoShortageLine;      // employee-pension route
    int Chukorei = kNoShortageLine;      // middle-aged route, general months
    int Kind3 = kNoShortageLine;         // middle-aged route, third-kind months
    int National = kNoShortageLine;      // basic pension, joining the national pension
    int Basic = kNoShortageLine;         // basic pension, 300 less the basic-pension total
    int Pre1930 = kNoShortageLine;       // births by 1930/4/1
    int Okinawa = kNoShortageLine;       // Okinawa route, general months
    int OkinawaKind3 = kNoShortageLine;  // Okinawa route, third-kind months
};

struct Qualification {
    bool Qualified = false;
    bool Kosei20Years = false;
    bool Kyosai20Years = false;
    int BasicTotal = 0;     // months counting for the basic pension
    int EmployeeTotal = 0;  // employees' pension and mutual-aid months
    // Shortage values; 0 where the route does not apply or nothing is missing.
    int EmployeeRequirement = 0;  // 0 for births with no employee-pension route
    int EmployeeShortage = 0;
    int ChukoreiRequirement = 0;        // 0 for births with no middle-aged route
    int BasicShortage = 0;              // S: months missing for the 300-month requirement
    int NationalShortage = 0;           // T: the same when joining the national pension
    int AvailableMonths = 0;            // months still available up to age 70, at most 120
    int KyosaiYearEndMonths = 0;        // months that reduced the shown shortages, 0 when none
    bool NationalJoinDisabled = false;  // no shortage the national pension could fill
    std::vector<std::string> lines;     // the shortage message lines, in order
    RouteShortages shortages;
};

Qualification CheckQualification(const PeriodTally& tally, const QualificationInput& input);

}  // namespace vernoa
