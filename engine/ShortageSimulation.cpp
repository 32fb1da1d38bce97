#include "engine/ShortageSimulation.h"

#include <algorithm>
#include <optional>

#include "core/Calendar.h"
#include "core/SchemeCodes.h"

namespace vernoa {

namespace {

constexpr int kAge65 = 65;

// The simulated months counted so far, per kind of route.
struct Counters {
    int national = 0;  // N: national pension months
    int employee = 0;  // M: employee pension months
    int general = 0;   // G: months of the middle-aged and Okinawa general routes
    int kind3 = 0;     // T3: months of the third-kind routes
    int all = 0;       // A: every simulated month
    int basic = 0;     // B: months counting for the basic pension
};

// A route the simulated months fill: its shortage, the months counted for it, and whether the
// past national months are among them.
struct Route {
    int shortage;
    int counted;
    bool countsNational;

    bool Shown() const { return shortage != kNoShortageLine; }
    bool Overshot() const { return counted > shortage; }
};

bool GeneralScheme(int scheme) {
    return scheme == Scheme::Kosei || scheme == Scheme::KoseiKind4;
}

bool Kind3Scheme(int scheme) {
    return scheme == Scheme::KoseiMiner || scheme == Scheme::MarinerVoluntary;
}

std::vector<Route> NationalRoutes(const RouteShortages& s, const Counters& c, bool nationalShown) {
    return {{nationalShown ? s.National : kNoShortageLine, c.national, true},
            {s.Pre1930, c.all, true},
            {s.Basic, c.basic, true}};
}

// The routes an employee scheme's months count for.
std::vector<Route> EmployeeRoutes(const RouteShortages& s, const Counters& c, int scheme) {
    std::vector<Route> routes{{s.Employee, c.employee, false}};
    if (GeneralScheme(scheme)) {
        routes.push_back({s.Chukorei, c.general, false});
    } else if (Kind3Scheme(scheme)) {
        routes.push_back({s.Kind3, c.kind3, false});
    }
    routes.push_back({s.Pre1930, c.all, true});
    if (GeneralScheme(scheme)) {
        routes.push_back({s.Okinawa, c.general, false});
    } else if (Kind3Scheme(scheme)) {
        routes.push_back({s.OkinawaKind3, c.kind3, false});
    }
    routes.push_back({s.Basic, c.basic, true});
    return routes;
}

void CountNational(Counters& c, int months) {
    c.national += months;
    c.all += months;
    c.basic += months;
}

void CountEmployee(Counters& c, int scheme, int months) {
    c.employee += months;
    c.all += months;
    c.basic += months;
    if (GeneralScheme(scheme)) {
        c.general += months;
    } else if (Kind3Scheme(scheme)) {
        c.kind3 += months;
    }
}

bool EveryRouteStillShort(const RouteShortages& s, const Counters& c) {
    return s.Employee > c.employee && s.Chukorei > c.general && s.Kind3 > c.kind3 &&
           s.National > c.national && s.Pre1930 > c.all && s.Okinawa > c.general &&
           s.OkinawaKind3 > c.kind3 && s.Basic > c.basic;
}

std::string NationalBikou(bool fukaPaid) {
    return std::to_string(fukaPaid ? VoluntaryClass::PaidFuka : VoluntaryClass::Paid);
}

std::string EmployeeBikou(int scheme) {
    return scheme == Scheme::KoseiKind4 || scheme == Scheme::MarinerVoluntary
               ? std::string()
               : std::to_string(KoseiClass::Member);
}

std::string FilledQuestion(const char* entered, int months, int fillMonths,
                           const std::string& inserted) {
    return std::string(entered) + std::to_string(months) + "ヶ月よりも以前の、\r\n" +
           std::to_string(fillMonths) + "ヶ月で充足します。\r\n" + inserted +
           "このまま計算してよろしいですか？";
}

// The national months of the past: asked about when they run past a shortage.
SimulatedPeriod PastNational(const RouteShortages& s, const ShortageChoices& ch, int first,
                             Counters& c) {
    const int n = ch.pastNationalMonths;
    SimulatedPeriod p{first,
                      first + n - 1,
                      Scheme::Voluntary,
                      NationalBikou(ch.pastFukaPaid),
                      SimulatedFrom::PastNational,
                      {}};
    CountNational(c, n);
    const std::vector<Route> routes = NationalRoutes(s, c, true);
    if (std::ranges::any_of(routes, &Route::Overshot)) {
        const int q = std::min({s.National, s.Pre1930, s.Basic});
        p.question = FilledQuestion("国民年金に設定した ", n, q, "");
    }
    return p;
}

// The employee months after which the first overshot route is filled: its shortage less the
// past national months it already counts.
std::optional<int> EmployeeMonthsFilling(const std::vector<Route>& routes, int nationalMonths) {
    std::optional<int> fill;
    for (const Route& r : routes) {
        if (r.Overshot()) {
            const int months = r.shortage - (r.countsNational ? nationalMonths : 0);
            fill = std::min(fill.value_or(months), months);
        }
    }
    return fill;
}

// The employee months of the past. When the national months alone already fill the route, the
// employee months are not asked about: there is no month of them before the filling one.
SimulatedPeriod PastEmployee(const RouteShortages& s, const ShortageChoices& ch, int first,
                             Counters& c) {
    const int k = ch.pastEmployeeMonths;
    const int scheme = ch.pastEmployeeScheme;
    SimulatedPeriod p{
        first, first + k - 1, scheme, EmployeeBikou(scheme), SimulatedFrom::PastEmployee, {}};
    CountEmployee(c, scheme, k);
    const int n = ch.pastNationalMonths;
    const std::optional<int> q = EmployeeMonthsFilling(EmployeeRoutes(s, c, scheme), n);
    if (q && *q >= 1) {
        const std::string inserted =
            n >= 1 ? "（国民年金 " + std::to_string(n) + "ヶ月を含めて）\r\n" : std::string();
        p.question = FilledQuestion("被用者年金に設定した ", k, *q, inserted);
    }
    return p;
}

// The months still missing on the routes the chosen pension fills; nothing when none of them
// shows a shortage.
std::optional<int> FutureMonths(const std::vector<Route>& routes) {
    std::optional<int> months;
    for (const Route& r : routes) {
        if (r.Shown()) {
            months = std::min(months.value_or(r.shortage - r.counted), r.shortage - r.counted);
        }
    }
    return months;
}

std::optional<SimulatedPeriod> Future(const ShortageSituation& s, const ShortageChoices& ch,
                                      int first, const Counters& c) {
    const bool national = ch.future == ShortageChoices::Future::National;
    if (ch.future == ShortageChoices::Future::None || !EveryRouteStillShort(s.shortages, c)) {
        return std::nullopt;
    }
    // From 65 on the national pension no longer counts toward its own shortage.
    const std::optional<int> months =
        national ? FutureMonths(NationalRoutes(s.shortages, c, first < s.age65Month))
                 : FutureMonths(EmployeeRoutes(s.shortages, c, ch.futureScheme));
    if (!months || *months < 1) {
        return std::nullopt;
    }
    return national ? SimulatedPeriod{first,
                                      first + *months - 1,
                                      Scheme::Voluntary,
                                      NationalBikou(ch.futureFukaPaid),
                                      SimulatedFrom::Future,
                                      {}}
                    : SimulatedPeriod{first,
                                      first + *months - 1,
                                      ch.futureScheme,
                                      std::to_string(KoseiClass::Member),
                                      SimulatedFrom::Future,
                                      {}};
}

}  // namespace

ShortageSituation ShortageSituation::Of(const CaseView& rec, const Qualification& q,
                                        const Date& today) {
    ShortageSituation s;
    s.shortages = q.shortages;
    s.age60Month = rec.Derived().age60Month;
    s.age65Month = MonthReachingAge(rec.Derived().ageMonth, kAge65);
    s.todayMonth = MonthNumberOfDate(today);
    if (rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd) {
        s.yearEndMonths = KyosaiYearEndMonths(s.age60Month);
    }
    return s;
}

int PastMonthsLimit(const ShortageSituation& s) {
    return s.todayMonth - s.age60Month - s.yearEndMonths;
}

bool YearEndSuffices(const ShortageSituation& s) {
    return s.yearEndMonths > 0 &&
           (s.shortages.Employee < 1 || s.shortages.Pre1930 < 1 || s.shortages.Basic < 1);
}

std::vector<SimulatedPeriod> SimulateShortage(const ShortageSituation& s,
                                              const ShortageChoices& c) {
    std::vector<SimulatedPeriod> periods;
    if (YearEndSuffices(s)) {
        return periods;
    }
    Counters counted;
    int next = s.age60Month + s.yearEndMonths;
    if (c.pastShown && c.pastNationalMonths >= 1) {
        periods.push_back(PastNational(s.shortages, c, next, counted));
        next += c.pastNationalMonths;
    }
    if (c.pastShown && c.pastEmployeeMonths >= 1) {
        periods.push_back(PastEmployee(s.shortages, c, next, counted));
        next += c.pastEmployeeMonths;
    }
    if (std::optional<SimulatedPeriod> future =
            Future(s, c, c.pastShown ? s.todayMonth : next, counted)) {
        periods.push_back(*future);
    }
    return periods;
}

WholeCareer CheckWholeCareer(const CaseView& rec, const Date& today) {
    WholeCareer career;
    career.tally = TallyPeriods(TallyInput::Of(rec), 0);
    career.qualification = CheckQualification(career.tally, QualificationInput::Of(rec, today));
    return career;
}

}  // namespace vernoa
