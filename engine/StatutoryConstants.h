#pragma once

#include <array>
#include <cstddef>

// Statutory numbers of the benefit engine that do not change from one fiscal year to the next,
// one table per quantity, each with what it is; the amounts the law revises are in
// StatutoryAmounts.h. Months are month numbers: (year - 1900) * 12 + month.

namespace vernoa::statutory {

// --- Boundary months of the enrollment rules ---
inline constexpr int kMonth1941_12 = 504;  // start of the war-time mariner addition (Japan Sea)
inline constexpr int kMonth1943_12 = 528;  // end of the war-time mariner addition (Japan Sea)
inline constexpr int kMonth1944_01 = 529;  // start of the war-time additions
inline constexpr int kMonth1945_08 = 548;  // end of the war-time miner addition
inline constexpr int kMonth1946_03 = 555;  // end of the war-time mariner additions
inline constexpr int kMonth1954_04 = 652;  // last month before the miner rule of 1 May 1954
inline constexpr int kMonth1954_05 =
    653;  // a miner period starting by this month counts for the 1954 rule
inline constexpr int kMonth1961_03 = 735;  // last month before the national pension
inline constexpr int kMonth1961_04 = 736;  // start of the national pension
inline constexpr int kMonth1965_01 = 781;  // an Okinawa residence from this month or earlier
inline constexpr int kMonth1969_12 =
    840;  // ... lasting past this month qualifies for the Okinawa route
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
inline constexpr int kMonth2002_04 = 1228;  // half payments of the national pension begin
inline constexpr int kMonth2003_04 = 1240;  // bonuses enter the remuneration base
inline constexpr int kMonth2006_07 = 1279;  // quarter and three-quarter payments begin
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

// --- Birth cohorts ---
// Cohort k holds the age-reckoning months from boundary k to boundary k+1 - 1: the first
// boundary is 316 (born 1926/4/2), one a year up to 796 (born 1966/4/2).
inline constexpr int kCohortFirstBoundary = 316;
inline constexpr int kCohortLastBoundary = 796;
inline constexpr int kCohortCount = 42;  // entries of every cohort table
using CohortTable = std::array<int, kCohortCount>;

// A cohort table that runs through listed values and then repeats its last one.
template <std::size_t N>
constexpr CohortTable RunOut(const int (&values)[N]) {
    CohortTable t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k] = values[k < N ? k : N - 1];
    }
    return t;
}

// A cohort table given as runs: {last cohort of the run, value}.
struct CohortRun {
    int lastCohort;
    int value;
};
template <std::size_t N>
constexpr CohortTable Runs(const CohortRun (&runs)[N]) {
    CohortTable t{};
    std::size_t run = 0;
    for (int k = 1; k <= kCohortCount; ++k) {
        while (run + 1 < N && k > runs[run].lastCohort) {
            ++run;
        }
        t[static_cast<std::size_t>(k - 1)] = runs[run].value;
    }
    return t;
}

// Months a client could have been enrolled in the national pension: 300 for cohort 1, 12 more a
// cohort, 480 from cohort 16.
inline constexpr CohortTable kEnrollableMonths =
    RunOut({300, 312, 324, 336, 348, 360, 372, 384, 396, 408, 420, 432, 444, 456, 468, 480});
// Rate of the transitional addition (振替加算), thousandths.
inline constexpr CohortTable kFurikaeRate =
    RunOut({1000, 973, 947, 920, 893, 867, 840, 813, 787, 760, 733, 707, 680, 653,
            627,  600, 573, 547, 520, 493, 467, 440, 413, 387, 360, 333, 307, 280,
            253,  227, 200, 173, 147, 120, 93,  67,  67,  67,  67,  67,  0,   0});
// Flat-rate multiplier, thousandths.
inline constexpr CohortTable kTeigakuRate =
    RunOut({1875, 1817, 1761, 1707, 1654, 1603, 1553, 1505, 1458, 1413, 1369,
            1327, 1286, 1246, 1208, 1170, 1134, 1099, 1065, 1032, 1000});
// Cap on flat-rate months.
inline constexpr CohortTable kTeigakuCap =
    Runs({{3, 420}, {8, 432}, {18, 444}, {19, 456}, {20, 468}, {42, 480}});
// Earnings-related rate, millionths.
inline constexpr CohortTable kHireiRateNew =
    RunOut({9500, 9367, 9234, 9101, 8968, 8845, 8712, 8588, 8465, 8351, 8227,
            8113, 7990, 7876, 7771, 7657, 7543, 7439, 7334, 7230, 7125});
// Earlier earnings-related rate (previous-level guarantee), hundred-thousandths.
inline constexpr CohortTable kHireiRateOld =
    RunOut({1000, 986, 972, 958, 944, 931, 917, 904, 891, 879, 866,
            854,  841, 829, 818, 806, 794, 783, 772, 761, 750});
// Occupational rate with 20 years or more, millionths.
inline constexpr CohortTable kShokuikiRate20 =
    RunOut({475,  551,  627,  694,  760,  817,  874,  931,  979,  1036, 1074,
            1121, 1159, 1207, 1235, 1273, 1311, 1340, 1368, 1397, 1425});
// Occupational rate under 20 years, millionths.
inline constexpr CohortTable kShokuikiRate =
    RunOut({238, 276, 314, 352, 380, 409, 437, 466, 494, 523, 542,
            561, 580, 608, 618, 637, 656, 675, 684, 703, 713});
// Earlier occupational rates, hundred-thousandths.
inline constexpr CohortTable kShokuikiRateOld20 =
    RunOut({50,  58,  66,  73,  80,  86,  92,  98,  103, 109, 113,
            118, 122, 127, 130, 134, 138, 141, 144, 147, 150});
inline constexpr CohortTable kShokuikiRateOld =
    RunOut({25, 29, 33, 37, 40, 43, 46, 49, 52, 55, 57, 59, 61, 64, 65, 67, 69, 71, 72, 74, 75});
// Start ages.
inline constexpr CohortTable kStartFlatMen =
    Runs({{15, 60}, {17, 61}, {19, 62}, {21, 63}, {23, 64}, {42, 65}});
inline constexpr CohortTable kStartFlatWomen = Runs({{6, 55},
                                                     {8, 56},
                                                     {10, 57},
                                                     {12, 58},
                                                     {14, 59},
                                                     {20, 60},
                                                     {22, 61},
                                                     {24, 62},
                                                     {26, 63},
                                                     {28, 64},
                                                     {42, 65}});
inline constexpr CohortTable kStartMine = Runs({{20, 55},
                                                {22, 56},
                                                {24, 57},
                                                {26, 58},
                                                {28, 59},
                                                {32, 60},
                                                {34, 61},
                                                {36, 62},
                                                {38, 63},
                                                {40, 64},
                                                {42, 65}});
inline constexpr CohortTable kStartHireiMen =
    Runs({{27, 60}, {29, 61}, {31, 62}, {33, 63}, {35, 64}, {42, 65}});
inline constexpr CohortTable kStartHireiWomenLate =
    Runs({{32, 60}, {34, 61}, {36, 62}, {38, 63}, {40, 64}, {42, 65}});
inline constexpr CohortTable kStartHireiWomen = Runs({{6, 55},
                                                      {8, 56},
                                                      {10, 57},
                                                      {12, 58},
                                                      {14, 59},
                                                      {32, 60},
                                                      {34, 61},
                                                      {36, 62},
                                                      {38, 63},
                                                      {40, 64},
                                                      {42, 65}});

// --- Basic pension ---
// Weights of exempted months in the basic pension, before and from 2009/4.
inline constexpr double kWeightFullPre2009 = 1.0 / 3;
inline constexpr double kWeightHalfPre2009 = 2.0 / 3;
inline constexpr double kWeight3QPre2009 = 1.0 / 2;
inline constexpr double kWeight1QPre2009 = 5.0 / 6;
inline constexpr double kWeightFullPost2009 = 1.0 / 2;
inline constexpr double kWeightHalfPost2009 = 3.0 / 4;
inline constexpr double kWeight3QPost2009 = 5.0 / 8;
inline constexpr double kWeight1QPost2009 = 7.0 / 8;

// Voluntary enrollment that raises the basic pension (任意加入, 国民年金法附則5条): from the age-60
// month up to the month before 65, the age from which the basic pension is paid.
inline constexpr int kVoluntaryFirstAge = 60;
inline constexpr int kVoluntaryEndAge = 65;
inline constexpr int kFukaPremium = 400;  // 付加保険料, a month (国民年金法87条の2)

// --- Employees' and mutual-aid pensions ---
inline constexpr double kTotalRemunerationDivisor =
    1.3;  // rates from 2003/4 are the earlier rates / 1.3
inline constexpr int kMinimumMonthsForPension = 12;  // a scheme pays from 12 months
inline constexpr int kLongTermMonths = 528;          // long-term member (44 years)
inline constexpr int kChukoreiWomenMonths = 180;
inline constexpr int kWomenEarlyStartLastBirth = 483;  // women born by 1940/4/1 may start before 60
inline constexpr int kMineMonths = 180;                // third-kind months of the miners' start
inline constexpr int kKeikaMinimum = 10;               // a transitional addition below this is 0
inline constexpr int kStartAgeNone = 65;
inline constexpr int kPartialMenFirst = 496;  // partial pension: men born 1941/4/2 to 1961/4/1
inline constexpr int kPartialMenLast = 735;
inline constexpr int kPartialWomenFirst = 556;  // women born 1946/4/2 to 1966/4/1
inline constexpr int kPartialWomenLast = 795;
// Mutual-aid flat-rate start with 20 years or more, by age-reckoning month.
inline constexpr std::array<MonthRequirement, 4> kKyosaiEarlyStart{
    {{366, 56}, {390, 57}, {414, 58}, {438, 59}}};
inline constexpr int kKyosaiLateStartFirstBirth = 496;
inline constexpr std::array<MonthRequirement, 4> kKyosaiLateStart{
    {{519, 61}, {543, 62}, {567, 63}, {591, 64}}};
// Spousal supplement: children count until the fiscal year of 18 (20 when disabled).
inline constexpr int kChildAgeLimit = 19;
inline constexpr int kDisabledChildAgeLimit = 20;
inline constexpr int kSpouseSupplementLastAge = 64;
// Special addition (特別加算) by age-reckoning month: 0 = none, else the Tokubetu number.
inline constexpr std::array<MonthRequirement, 5> kSpecialAddition{
    {{411, 0}, {483, 1}, {495, 2}, {507, 3}, {519, 4}}};
inline constexpr int kSpecialAdditionLatest = 5;

// --- Averages of standard monthly remunerations ---
// Mutual-aid service-length factors by months of service (up to), thousandths.
struct ServiceFactorRow {
    int monthsUpTo;
    int factor1;
    int factor2;
};
inline constexpr std::array<ServiceFactorRow, 35> kKyosaiServiceFactors{{
    {12, 1255, 1000}, {24, 1255, 988},  {36, 1255, 967},  {48, 1255, 950},  {60, 1255, 936},
    {72, 1246, 926},  {84, 1226, 918},  {96, 1206, 913},  {108, 1183, 910}, {120, 1162, 909},
    {132, 1143, 909}, {144, 1123, 911}, {156, 1104, 913}, {168, 1086, 916}, {180, 1068, 918},
    {192, 1051, 921}, {204, 1035, 923}, {216, 1019, 924}, {228, 1003, 925}, {240, 998, 926},
    {252, 974, 927},  {264, 960, 928},  {276, 947, 930},  {288, 934, 932},  {300, 922, 935},
    {312, 912, 938},  {324, 903, 941},  {336, 894, 944},  {348, 887, 947},  {360, 881, 950},
    {372, 875, 953},  {384, 870, 956},  {396, 865, 960},  {408, 862, 964},  {9999, 860, 970},
}};
// Last months of the eras of the average, employees' pension and mutual aid (era 4: later and
// bonuses).
inline constexpr std::array<int, 3> kKoseiEraEnds{693, 919, 1239};
inline constexpr std::array<int, 3> kKyosaiEraEnds{975, 1036, 1239};
inline constexpr int kKoseiMinimumAmount =
    10000;  // the lowest amount an entered remuneration counts as
inline constexpr int kEraOneMonthsCounted = 36;        // era-1 months are averaged over 36 months
inline constexpr int kHighestStandardBonus = 1500000;  // a standard bonus amount, per payment

// --- Model raise patterns ---
// The 64 grades of the standard monthly remuneration: the amount and the lowest monthly pay that
// falls into the grade.
struct RemunerationGrade {
    int amount;
    int lowestPay;
};
// Four grades a line, in columns.
// clang-format off
inline constexpr std::array<RemunerationGrade, 64> kRemunerationGrades{{
    {3000, 0},          {4000, 3500},       {5000, 4500},       {6000, 5500},
    {7000, 6500},       {8000, 7500},       {9000, 8500},       {10000, 9500},
    {12000, 11000},     {14000, 13000},     {16000, 15000},     {18000, 17000},
    {20000, 19000},     {22000, 21000},     {24000, 23000},     {26000, 25000},
    {28000, 27000},     {30000, 29000},     {33000, 31500},     {36000, 34500},
    {39000, 37500},     {42000, 40500},     {45000, 43500},     {48000, 46500},
    {52000, 50000},     {56000, 54000},     {60000, 58000},     {64000, 62000},
    {68000, 66000},     {72000, 70000},     {76000, 74000},     {80000, 78000},
    {86000, 83000},     {92000, 89000},     {98000, 95000},     {104000, 101000},
    {110000, 107000},   {118000, 114000},   {126000, 122000},   {134000, 130000},
    {142000, 138000},   {150000, 146000},   {160000, 155000},   {170000, 165000},
    {180000, 175000},   {190000, 185000},   {200000, 195000},   {220000, 210000},
    {240000, 230000},   {260000, 250000},   {280000, 270000},   {300000, 290000},
    {320000, 310000},   {340000, 330000},   {360000, 350000},   {380000, 370000},
    {410000, 395000},   {440000, 425000},   {470000, 455000},   {500000, 485000},
    {530000, 515000},   {560000, 545000},   {590000, 575000},   {620000, 605000},
}};
// clang-format on
// The grades in force up to a month (first and last grade, 1-based; 0 when none); the last row
// is open.
struct GradeRange {
    int lastMonth;
    int firstGrade;
    int lastGrade;
};
inline constexpr std::array<GradeRange, 13> kKoseiGradeRanges{{
    {735, 1, 12},
    {784, 1, 20},
    {795, 1, 27},
    {838, 5, 27},
    {862, 5, 35},
    {886, 8, 40},
    {919, 13, 47},
    {969, 18, 53},
    {1029, 23, 57},
    {1079, 29, 59},
    {1138, 32, 61},
    {1263, 34, 63},
    {9999, 35, 64},
}};
inline constexpr std::array<GradeRange, 5> kKyosaiGradeRanges{{
    {1035, 0, 0},
    {1080, 29, 59},
    {1139, 32, 61},
    {1209, 34, 63},
    {9999, 35, 64},
}};
// Mutual aid amounts before this month are rounded to 100 yen instead of taking a grade.
inline constexpr int kKyosaiGradesFrom = 1036;
// Yearly bonus settings 0 to 10: the months of wage paid as bonuses in a year.
inline constexpr std::array<double, 11> kYearlyBonusMonths{0, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 7};
inline constexpr int kFirstModelAge = 20;
inline constexpr int kLastModelAge = 59;

// --- Disability and survivors' pensions ---
inline constexpr int kSecondReformDateNumber = 20060401;  // 12-month payment rule ends 2006/4/1
inline constexpr int kRecentPaymentMonths = 12;           // the 12-month rule's window
inline constexpr int kFirstVisitAgeLimit = 65;    // the 12-month rule: under 65 at the first visit
inline constexpr int kFormerMemberFirstAge = 60;  // former members aged 60 to 64 still qualify
inline constexpr int kFormerMemberLastAge = 64;
inline constexpr int kGuaranteedMonths = 300;       // 300-month guarantee of the earnings parts
inline constexpr double kGrade1Multiplier = 1.25;   // grade 1 is a quarter more than grade 2
inline constexpr double kSurvivorsShare = 3.0 / 4;  // survivors get three quarters
// Fixed earnings rates of the disability and short-term survivors' pensions, per yen of the
// average: current before and from 2003/4, pre-reform before and from 2003/4.
inline constexpr double kFixedRatePre = 7.125 / 1000;
inline constexpr double kFixedRatePost = 5.481 / 1000;
inline constexpr double kFixedRatePreOld = 7.5 / 1000;
inline constexpr double kFixedRatePostOld = 5.769 / 1000;
// Mutual-aid occupational rates of the disability and short-term survivors' pensions, likewise.
inline constexpr double kOccupationalRatePre = 1.425 / 1000;
inline constexpr double kOccupationalRatePost = 1.096 / 1000;
inline constexpr double kOccupationalRatePreOld = 1.5 / 1000;
inline constexpr double kOccupationalRatePostOld = 1.154 / 1000;
// On-duty addition of the disability mutual-aid pension: a share of the yearly average and a
// rate per month beyond 300, for grade 1 and for grades 2 and 3.
inline constexpr double kOnDutyShareGrade1 = 0.3;
inline constexpr double kOnDutyRateGrade1 = 1.815 / 1000;
inline constexpr double kOnDutyShareGrade23 = 0.2;
inline constexpr double kOnDutyRateGrade23 = 1.5 / 1000;
// On-duty part of the short-term survivors' mutual-aid pension: current and pre-reform, before
// and from 2003/4 (the later ones are the earlier / 1.3, to the millionth).
inline constexpr double kOnDutySurvivorsRatePre = 3.20625 / 1000;
inline constexpr double kOnDutySurvivorsRatePost = 2.466 / 1000;
inline constexpr double kOnDutySurvivorsRatePreOld = 3.375 / 1000;
inline constexpr double kOnDutySurvivorsRatePostOld = 2.596 / 1000;
// On-duty rate of the long-term survivors' mutual-aid pension by birth cohort, ten-millionths.
inline constexpr CohortTable kOnDutySurvivorsRate =
    RunOut({30000, 30450, 30900, 31250, 31600, 31875, 32125, 32400, 32575, 32875, 32950,
            33150, 33225, 33425, 33450, 33550, 33650, 33675, 33700, 33725, 33750});
// Widow's pension (寡婦年金).
inline constexpr int kWidowRequiredMonths = 300;  // category-1 paid and exempted months
inline constexpr int kWidowMarriageMonths = 120;  // ten years of marriage
inline constexpr int kWidowLastAge = 64;          // client and wife at most 64
// Middle-aged widow's addition (中高齢寡婦加算): paid to a wife aged 40 to 64.
inline constexpr int kWidowAdditionFirstAge = 40;
inline constexpr int kWidowAdditionLastAge = 64;
// Transitional widow's addition (経過的寡婦加算), by the wife's age-reckoning month: none below
// the first, a step of 12 months a year up to the last, none after it.
inline constexpr int kTransitionalFirstMonth = 328;
inline constexpr int kTransitionalLastMonth = 675;
inline constexpr int kTransitionalBaseMonths = 300;
inline constexpr int kTransitionalMaxMonths = 480;
inline constexpr int kShortTermYears = 5;  // death within five years of the first visit

}  // namespace vernoa::statutory
