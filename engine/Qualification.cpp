/*
 * Decides whether a case meets any qualification route and builds the shortage lines for the
 * routes it misses. CheckQualification runs a fresh QualificationTest over a PeriodTally and a
 * QualificationInput, which QualificationInput::Of fills from the case and today's date. Run first
 * totals the basic-pension and employee months, then tries each route in a fixed order. A route
 * can only set Qualified and the twenty-year flags, never clear them. Missed routes push their
 * lines into q_.lines in that same order, and shortages reduced by the fiscal-year-end months end
 * with one note.
 */
#include "engine/Qualification.h"

#include <algorithm>
#include <span>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/StatutoryConstants.h"
#include "engine/TallyTexts.h"

namespace vernoa {

namespace {

using namespace statutory;

// Month counts are compared as whole months, after holding them to four decimals.
int Whole(double months) {
    return static_cast<int>(RoundHalfAwayFromZero(months));
}

// Returns the months of the first row whose upTo is at or above the key, so the rows must run in
// rising upTo. A key past the last row gives 0, which callers read as the route not applying.
// Example: rows (upTo 100, 180 months) and (upTo 200, 240 months) give 240 for key 150 and 0 for
// key 250.
int Requirement(std::span<const MonthRequirement> table, int key) {
    for (const MonthRequirement& r : table) {
        if (key <= r.upTo) {
            return r.months;
        }
    }
    return 0;
}

std::string ShortageLine(const char* head, int requirement, int shortage) {
    return std::string(head) + std::to_string(requirement) + "ヶ月に " + std::to_string(shortage) +
           "ヶ月足りません。";
}

class QualificationTest {
public:
    // yearEnd_ is 0 unless the client retires at the fiscal-year end. In that case it holds the
    // months from the age-60 month through the following March, worked out once for every shortage
    // this test reduces.
    QualificationTest(const PeriodTally& t, const QualificationInput& in)
        : t_(t),
          in_(in),
          yearEnd_(in.fiscalYearEndRetirement
                       ? KyosaiYearEndMonths(MonthReachingAge(in.ageMonth, 60))
                       : 0) {}

    Qualification Run() {
        // Unpaid and FukaMonths stay out of the basic total. The other counts are summed as
        // doubles and rounded once, so weighted third-kind fractions add up before rounding.
        q_.BasicTotal = Whole(t_.Nat1Paid + t_.Nat2Kosei + t_.Nat2Kyosai + t_.Nat3 + t_.Kara +
                              t_.ExemptFullPre2009 + t_.ExemptFullPost2009 + t_.ExemptHalfPre2009 +
                              t_.ExemptHalfPost2009 + t_.Exempt3QPre2009 + t_.Exempt3QPost2009 +
                              t_.Exempt1QPre2009 + t_.Exempt1QPost2009 + t_.Voluntary);
        q_.EmployeeTotal = Whole(t_.KoseiMonths() + t_.KyosaiMonths());
        EmployeeRoute();
        // The middle-aged route is tried only while the age month is within its table. Its
        // requirement is still stored afterwards, as 0 once the age month is past the table.
        ChukoreiRoutes(kChukoreiRoute, in_.ageMonth <= kChukoreiRoute.back().upTo,
                       {texts::kChukoreiGeneral, &q_.shortages.Chukorei},
                       {texts::kChukoreiKind3, &q_.shortages.Kind3});
        q_.ChukoreiRequirement = Requirement(kChukoreiRoute, in_.ageMonth);
        // Either of these counts qualifies and also sets the employees' twenty-year flag, without
        // checking the employee months themselves.
        if (Whole(t_.FishermanActual) >= kFishermanMonths ||
            Whole(t_.Mine1954) >= kMine1954Months) {
            q_.Qualified = true;
            q_.Kosei20Years = true;
        }
        PoliceRoute();
        if (Whole(t_.Kyosai40) >= kKyosai40Months) {
            q_.Qualified = true;
        }
        // Reaching the basic requirement also tests each scheme's own months against twenty years.
        // The flags are ORed, so a flag set by an earlier route stays set.
        if (q_.BasicTotal >= kBasicRequirement) {
            q_.Qualified = true;
            SetTwentyYearFlags();
        }
        // BasicShortage runs after every qualifying route above and does not look at Qualified, so
        // its lines can appear even when another route has already qualified.
        BasicShortage();
        Pre1930Route();
        // The lump-sum note appears only when lump-sum months exist and, added to the mutual-aid
        // and pre-1961 mutual-aid months, they reach twenty years.
        if (t_.KyosaiLumpSum > 0 &&
            Whole(t_.KyosaiMonths() + t_.KyosaiPre1961 + t_.KyosaiLumpSum) >= kTwentyYears) {
            q_.lines.push_back(texts::kReturnLumpSum);
        }
        if (OkinawaRouteApplies()) {
            ChukoreiRoutes(kOkinawaRoute, true, {texts::kOkinawaGeneral, &q_.shortages.Okinawa},
                           {texts::kOkinawaKind3, &q_.shortages.OkinawaKind3});
        }
        // This check comes last so the note follows every line it refers to. KyosaiYearEndMonths
        // is set only by LessYearEndMonths, so it stays 0 when no shown shortage was reduced.
        if (q_.KyosaiYearEndMonths > 0) {
            q_.lines.push_back(texts::YearEndNote(q_.KyosaiYearEndMonths));
        }
        return q_;
    }

private:
    void SetTwentyYearFlags() {
        q_.Kosei20Years = q_.Kosei20Years || Whole(t_.KoseiMonths()) >= kTwentyYears;
        q_.Kyosai20Years = q_.Kyosai20Years || Whole(t_.KyosaiMonths()) >= kTwentyYears;
    }

    // Takes the fiscal-year-end months off a shortage, not below 0, and remembers that a
    // shown shortage was reduced.
    int LessYearEndMonths(int shortage) {
        if (yearEnd_ == 0) {
            return shortage;
        }
        q_.KyosaiYearEndMonths = yearEnd_;
        // Example: a shortage of 10 with 7 year-end months shows 3, and a shortage of 5 shows 0.
        return std::max(shortage - yearEnd_, 0);
    }

    void EmployeeRoute() {
        q_.EmployeeRequirement = Requirement(kEmployeeRoute, in_.ageMonth);
        if (q_.EmployeeRequirement == 0) {
            return;
        }
        if (q_.EmployeeTotal >= q_.EmployeeRequirement) {
            q_.Qualified = true;
            SetTwentyYearFlags();
        }
        // The pre-1961 mutual-aid months count against the shortage even though EmployeeTotal
        // leaves them out. Example: requirement 240, total 200 and 10 such months give 30. No line
        // is shown for a case with no employee months at all.
        const int shortage = q_.EmployeeRequirement - q_.EmployeeTotal - Whole(t_.KyosaiPre1961);
        if (shortage >= 1 && q_.EmployeeTotal > 0) {
            q_.EmployeeShortage = LessYearEndMonths(shortage);
            q_.shortages.Employee = q_.EmployeeShortage;
            q_.lines.push_back(
                ShortageLine(texts::kEmployeeRoute, q_.EmployeeRequirement, q_.EmployeeShortage));
        }
    }

    // A route's line head and where its shown shortage is kept.
    struct RouteLine {
        const char* head;
        int* shortage;
    };

    // The middle-aged test over the general months and over the third-kind months from 35.
    void ChukoreiRoutes(std::span<const MonthRequirement> table, bool applies, RouteLine general,
                        RouteLine kind3) {
        if (!applies) {
            return;
        }
        const int requirement = Requirement(table, in_.ageMonth);
        ChukoreiRoute(requirement, t_.Chukorei, t_.ChukoreiVoluntary, general);
        ChukoreiRoute(requirement, t_.Kind3From35, t_.Kind3From35Voluntary, kind3);
    }

    // Enough months qualify only when the months without the voluntary ones still reach
    // kChukoreiOrdinaryMinimum; otherwise the route neither qualifies nor shows a line. A route
    // with no months shows nothing. This shortage is not reduced by year-end months: requirement
    // 180 with 170 months shows 10.
    void ChukoreiRoute(int requirement, double months, double voluntary, RouteLine line) {
        const int whole = Whole(months);
        if (whole >= requirement) {
            if (Whole(months - voluntary) >= kChukoreiOrdinaryMinimum) {
                q_.Qualified = true;
                q_.Kosei20Years = true;
            }
        } else if (whole != 0) {
            *line.shortage = requirement - whole;
            q_.lines.push_back(ShortageLine(line.head, requirement, *line.shortage));
        }
    }

    void PoliceRoute() {
        const int pre1980 = Whole(t_.PolicePre1980);
        // The requirement is looked up by the count of pre-1980 police months rather than by the
        // age month. Meeting it sets the mutual-aid twenty-year flag, not the employees' one.
        if (pre1980 > 0 && Whole(t_.PoliceTotal) >= Requirement(kPoliceRoute, pre1980)) {
            q_.Qualified = true;
            q_.Kyosai20Years = true;
        }
    }

    void BasicShortage() {
        const int ageSeventy = MonthReachingAge(in_.ageMonth, kVoluntaryUntilAge);
        q_.AvailableMonths =
            std::min(MonthsInRange(ageSeventy, in_.currentMonth), kMaxAvailableMonths);
        const int dattai = Whole(t_.DattaiRemoved());
        const int removed = dattai + Whole(t_.Pre1961Removed());
        // basic goes negative once the total is met. national takes off the months removed by the
        // withdrawal-allowance and pre-1961 rules but never drops below 1. Example with a
        // requirement of 300: a total of 250 and 30 removed months give basic 50 and national 20.
        const int basic = kBasicRequirement - q_.BasicTotal;
        const int national = std::max(basic - removed, 1);
        q_.BasicShortage = std::max(basic, 0);
        // The plain basic line is used for births after kRemovedMonthsNoteLastBirth, when nothing
        // was removed, or when the national shortage exceeds the available months. It shows no
        // line, and marks joining disabled, when nothing is missing or the shortfall is more than
        // the available months.
        if (in_.ageMonth > kRemovedMonthsNoteLastBirth || removed == 0 ||
            national > q_.AvailableMonths) {
            if (basic < 1 || basic > q_.AvailableMonths) {
                q_.NationalJoinDisabled = true;
                return;
            }
            q_.BasicShortage = LessYearEndMonths(basic);
            q_.shortages.Basic = q_.BasicShortage;
            q_.shortages.National = q_.BasicShortage;
            q_.lines.push_back(
                ShortageLine(texts::kBasicRoute, kBasicRequirement, q_.BasicShortage));
            return;
        }
        // The national shortage is shown without the year-end reduction. A reduced basic line
        // comes first only when withdrawal-allowance months were removed. The national line and
        // its note are then joined with CRLF.
        q_.NationalShortage = national;
        q_.shortages.National = national;
        if (dattai > 0) {
            q_.BasicShortage = LessYearEndMonths(basic);
            q_.shortages.Basic = q_.BasicShortage;
            q_.lines.push_back(
                ShortageLine(texts::kBasicRouteEmployee, kBasicRequirement, q_.BasicShortage));
        }
        q_.lines.push_back(
            ShortageLine(texts::kBasicRouteNational, kBasicRequirement, national) + "\r\n" +
            texts::RemovedMonthsNote(dattai > 0, removed > dattai, in_.currentAge >= 65));
    }

    // This route applies only to age months inside kPre1930Route. A zero total shows no line, and
    // a shortfall is reduced by the year-end months.
    void Pre1930Route() {
        const int requirement = Requirement(kPre1930Route, in_.ageMonth);
        if (requirement == 0) {
            return;
        }
        if (q_.BasicTotal >= requirement) {
            q_.Qualified = true;
        } else if (q_.BasicTotal != 0) {
            q_.shortages.Pre1930 = LessYearEndMonths(requirement - q_.BasicTotal);
            q_.lines.push_back(
                ShortageLine(texts::kPre1930Route, requirement, q_.shortages.Pre1930));
        }
    }

    // All conditions are needed: the Okinawa flag, a start month set and no later than
    // kMonth1965_01, an end month after kMonth1969_12, and an age month within the Okinawa table.
    bool OkinawaRouteApplies() const {
        return in_.okinawa && in_.okinawaStartMonth != 0 &&
               in_.okinawaStartMonth <= kMonth1965_01 && in_.okinawaEndMonth > kMonth1969_12 &&
               in_.ageMonth <= kOkinawaRoute.back().upTo;
    }

    const PeriodTally& t_;
    const QualificationInput& in_;
    const int yearEnd_;
    Qualification q_;
};

}  // namespace

// Copies everything the test needs, so the test never reads the case itself. Age today is worked
// out from the person record's birth date.
QualificationInput QualificationInput::Of(const CaseView& rec, const Date& today) {
    const CaseDerived& d = rec.Derived();
    QualificationInput in;
    in.ageMonth = d.ageMonth;
    in.currentMonth = MonthNumberOfDate(today);
    in.currentAge = AgeOnDate(today, rec.person.BIRTH);
    in.fiscalYearEndRetirement = rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd;
    in.okinawa = rec.person.OKINAWA;
    in.okinawaStartMonth = d.okinawaStartMonth;
    in.okinawaEndMonth = d.okinawaEndMonth;
    return in;
}

// QualificationTest holds references to both arguments, so the test object lives only for the
// length of this call.
Qualification CheckQualification(const PeriodTally& tally, const QualificationInput& input) {
    return QualificationTest(tally, input).Run();
}

}  // namespace vernoa
