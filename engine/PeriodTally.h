#pragma once

#include <span>

#include "core/CaseView.h"

namespace vernoa {

// Month counts per pension category. Counts are doubles: third-kind months are weighted.
struct PeriodTally {
    double Nat1Paid = 0;
    double Nat2Kosei = 0;
    double Nat2Kyosai = 0;
    double Nat3 = 0;
    double Kara = 0;
    double ExemptFullPre2009 = 0;
    double ExemptFullPost2009 = 0;
    double ExemptHalfPre2009 = 0;
    double ExemptHalfPost2009 = 0;
    double Exempt3QPre2009 = 0;
    double Exempt3QPost2009 = 0;
    double Exempt1QPre2009 = 0;
    double Exempt1QPost2009 = 0;
    double Unpaid = 0;
    double Voluntary = 0;
    double FukaMonths = 0;
    double KoseiPre2003 = 0;
    double KoseiPost2003 = 0;
    double KyosaiPre2003 = 0;
    double KyosaiPost2003 = 0;
    double KyosaiNational = 0;
    double KyosaiLocal = 0;
    double KyosaiPrivate = 0;
    double KyosaiAgri = 0;
    // The mutual-aid months from 2003/4 per association, for the association groups.
    double KyosaiNationalPost2003 = 0;
    double KyosaiLocalPost2003 = 0;
    double KyosaiPrivatePost2003 = 0;
    double KyosaiAgriPost2003 = 0;
    // The months before 1961/4 that the pre-1961 rule took out of the mutual-aid months, per
    // association (the association slots above still hold them); 0 from 240 mutual-aid months.
    double KyosaiNationalPre1961 = 0;
    double KyosaiLocalPre1961 = 0;
    double KyosaiPrivatePre1961 = 0;
    double KyosaiAgriPre1961 = 0;
    double Chukorei = 0;
    double ChukoreiVoluntary = 0;
    double Kind3From35 = 0;
    double Kind3From35Voluntary = 0;
    double Kind3Actual = 0;
    double FishermanActual = 0;
    double Mine1954 = 0;
    double PoliceTotal = 0;
    double PolicePre1980 = 0;
    double Kyosai40 = 0;
    double KyosaiLumpSum = 0;
    double KyosaiPre1961 = 0;
    double DattaiKara = 0;
    double KoseiPre1961 = 0;
    bool After1986 = false;
    bool After1961 = false;
    int KoseiStartClass = 10;   // earliest employees' pension start class, 0 to 10
    int KyosaiStartClass = 10;  // earliest mutual-aid start class, 0 to 5 (10 when none)

    double KoseiMonths() const { return KoseiPre2003 + KoseiPost2003; }
    double KyosaiMonths() const { return KyosaiPre2003 + KyosaiPost2003; }
    // Months the withdrawal-allowance rule took out of the aggregated months.
    double DattaiRemoved() const { return DattaiKara > 0 && !After1986 ? DattaiKara : 0; }
    // Months the pre-1961 rule took out of the aggregated months.
    double Pre1961Removed() const { return KoseiPre1961 > 0 && !After1961 ? KoseiPre1961 : 0; }
};

// The month-count slots by name, in the order the tally lists them.
struct TallySlot {
    const char* name;
    double PeriodTally::*member;
};
std::span<const TallySlot> TallySlots();

// What the tally needs of a case.
struct TallyInput {
    const std::vector<T_JNJR03_REC>* periods = nullptr;  // in list order, gap entries included
    int ageMonth = 0;                                    // age-reckoning month
    bool male = false;
    int marriageMonth = 0;  // 0 without a marriage date
    bool okinawa = false;
    int okinawaStartMonth = 0;
    int okinawaEndMonth = 0;

    static TallyInput Of(const CaseView& rec);
};

// Walks the periods and counts their months. With a non-zero limit (a month number) the walk
// stops at the first period starting after it and cuts the last month of a period at it.
PeriodTally TallyPeriods(const TallyInput& input, int limit);

// The months from the age-60 month through the following March: the mutual-aid months a
// client retiring at the end of the fiscal year still gains.
int KyosaiYearEndMonths(int age60Month);

}  // namespace vernoa
