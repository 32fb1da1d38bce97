#pragma once

#include <string>
#include <vector>

#include "core/CaseView.h"
#include "engine/PeriodTally.h"
#include "engine/Qualification.h"

namespace vernoa {

// The shortage simulation: the months a client who lacks the qualification period joins a
// pension after 60, as periods to add to the case, with the questions to ask about them.

// What the adviser chose on the shortage page.
struct ShortageChoices {
    enum class Future { None, National, Employee };

    bool pastShown = false;  // the client is past 60 and the months up to today are asked for
    int pastNationalMonths = 0;
    bool pastFukaPaid = false;  // the additional premium of those months was paid
    int pastEmployeeMonths = 0;
    int pastEmployeeScheme = 0;  // scheme code, 0 when none is chosen
    Future future = Future::None;
    bool futureFukaPaid = false;  // the additional premium will be paid
    int futureScheme = 0;         // scheme code of the employee choice, 0 when none is chosen
};

// Where the client stands.
struct ShortageSituation {
    RouteShortages shortages;
    int age60Month = 0;
    int age65Month = 0;
    int todayMonth = 0;
    // The months from the age-60 month through March for a mutual-aid member retiring at the end
    // of the fiscal year, else 0.
    int yearEndMonths = 0;

    static ShortageSituation Of(const CaseView& rec, const Qualification& q, const Date& today);
};

// The months from the age-60 month to today's month, less the fiscal-year-end months; 0 or less
// when the client is not past that.
int PastMonthsLimit(const ShortageSituation& s);
// The months up to the end of the fiscal year already fill a route: nothing is simulated.
bool YearEndSuffices(const ShortageSituation& s);

// Which entry a simulated period comes from.
enum class SimulatedFrom { PastNational, PastEmployee, Future };

struct SimulatedPeriod {
    int first = 0;
    int last = 0;
    int scheme = 0;
    std::string bikou;  // payment class, empty for schemes 16 and 17
    SimulatedFrom from = SimulatedFrom::Future;
    // Asked (OK or Cancel) about this period: its months run past the month the shortage is
    // filled. Cancel drops the simulation. Empty when there is nothing to ask.
    std::string question;
};

// The periods to add, in order: the past national months, the past employee months, the future
// months. Nothing when the fiscal-year-end months already suffice.
std::vector<SimulatedPeriod> SimulateShortage(const ShortageSituation& s, const ShortageChoices& c);

// The whole-career tally and qualification of the case as it is now, simulated periods included.
struct WholeCareer {
    PeriodTally tally;
    Qualification qualification;
};
WholeCareer CheckWholeCareer(const CaseView& rec, const Date& today);

}  // namespace vernoa
