#pragma once

#include <array>

// Statutory numbers of the benefit engine, one table per quantity, each with what it is.
// Months are month numbers: (year - 1900) * 12 + month.

namespace vernoa::statutory {

// --- Boundary months of the enrollment rules ---
inline constexpr int kMonth1941_12 = 504;  // start of the war-time mariner addition (Japan Sea)
inline constexpr int kMonth1943_12 = 528;  // end of the war-time mariner addition (Japan Sea)
inline constexpr int kMonth1944_01 = 529;  // start of the war-time additions
inline constexpr int kMonth1945_08 = 540;  // end of the war-time miner addition
inline constexpr int kMonth1946_03 = 555;  // end of the war-time mariner additions
inline constexpr int kMonth1954_04 = 652;  // last month before the miner rule of 1 May 1954
inline constexpr int kMonth1954_05 =
    653;  // a miner period starting by this month counts for the 1954 rule
inline constexpr int kMonth1961_03 = 735;  // last month before the national pension
inline constexpr int kMonth1961_04 = 736;  // start of the national pension
inline constexpr int kMonth1965_01 = 781;  // an Okinawa residence from this month or earlier
inline constexpr int kMonth1969_12 =
    828;  // ... lasting past this month qualifies for the Okinawa route
inline constexpr int kMonth1970_03 = 843;  // end of the Okinawa special period
inline constexpr int kMonth1979_12 = 960;  // last month of the police-officer pre-1980 count
inline constexpr int kMonth1981_06 =
    978;  // national mutual-aid periods starting by this month: age-40 rule
inline constexpr int kMonth1981_11 =
    983;  // local mutual-aid periods starting by this month: age-40 rule
inline constexpr int kMonth1981_12 = 984;   // end of the aggregated period of foreign residents
inline constexpr int kMonth1986_03 = 1035;  // last month before the 1986 reform
inline constexpr int kMonth1986_04 = 1036;  // the 1986 reform
inline constexpr int kMonth1991_03 =
    1095;  // last month of the 6/5 third-kind weight; student periods end
inline constexpr int kMonth1991_04 = 1096;
inline constexpr int kMonth2001_12 = 1224;  // last month of start class 0
inline constexpr int kMonth2003_04 = 1240;  // bonuses enter the remuneration base
inline constexpr int kMonth2009_04 = 1312;  // the treasury share of exempted months changes

// --- Weights of third-kind (miner and mariner) months ---
inline constexpr double kKind3WeightTo1986 = 4.0 / 3.0;      // months up to 1986/3
inline constexpr double kKind3Weight1986To1991 = 6.0 / 5.0;  // months 1986/4 to 1991/3
inline constexpr double kWarTimeWeightSmall =
    4.0 / 9.0;  // miners 1944/1-1945/8, mariners 1941/12-1943/12
inline constexpr double kWarTimeWeightPacific = 8.0 / 3.0;   // mariners (Pacific) 1944/1-1946/3
inline constexpr double kWarTimeWeightJapanSea = 4.0 / 3.0;  // mariners (Japan Sea) 1944/1-1946/3

// --- Start classes: 0 up to 2001/12, one a year to 9 for 2010, 10 after ---
inline constexpr int kStartClassFirstYear = 2002;  // the year of class 1
inline constexpr int kStartClassLast = 10;
inline constexpr int kStartClassLastThirdKindOrMutualAid = 5;

// A requirement that depends on the age-reckoning month: up to `upTo` the months needed.
struct MonthRequirement {
    int upTo;
    int months;
};

// --- Qualification periods ---
inline constexpr int kBasicRequirement = 300;  // 老齢基礎年金の受給資格期間
inline constexpr int kTwentyYears = 240;       // 20 years of employees' or mutual-aid months
inline constexpr int kVoluntaryUntilAge = 70;  // months can be added until the age-70 month
inline constexpr int kMaxAvailableMonths = 120;

// Employee-pension route (被用者年金の特例), by age-reckoning month.
inline constexpr std::array<MonthRequirement, 5> kEmployeeRoute{
    {{627, 240}, {639, 252}, {651, 264}, {663, 276}, {675, 288}}};
// Middle-aged route (中高齢の特例), by age-reckoning month.
inline constexpr std::array<MonthRequirement, 5> kChukoreiRoute{
    {{567, 180}, {579, 192}, {591, 204}, {603, 216}, {615, 228}}};
inline constexpr int kChukoreiOrdinaryMinimum = 90;  // months outside voluntary continuation
// Births by 1930/4/1 (昭和５年４月１日以前生まれ), by age-reckoning month.
inline constexpr std::array<MonthRequirement, 4> kPre1930Route{
    {{327, 252}, {339, 264}, {351, 276}, {363, 288}}};
// Okinawa middle-aged route, by age-reckoning month.
inline constexpr std::array<MonthRequirement, 3> kOkinawaRoute{
    {{327, 144}, {339, 156}, {351, 168}}};
// Police route: by the police months up to 1979/12, the police months needed.
inline constexpr std::array<MonthRequirement, 5> kPoliceRoute{
    {{35, 228}, {71, 216}, {107, 204}, {143, 192}, {2147483647, 180}}};
inline constexpr int kFishermanMonths = 135;  // 漁船員実期間 15 years
inline constexpr int kMine1954Months = 144;   // 坑内員 16 years across 1 May 1954
inline constexpr int kKyosai40Months = 180;   // mutual-aid months from age 40
// Born after this age-reckoning month: the withdrawal and pre-1961 notes no longer apply.
inline constexpr int kRemovedMonthsNoteLastBirth = 663;

}  // namespace vernoa::statutory
