#pragma once

#include <string>

#include "core/CaseView.h"
#include "engine/BenefitEngine.h"

namespace vernoa {

// What voluntary enrollment between 60 and 65 would cost and add to the basic pension, for a
// client whose counted months fall short of the full amount.

// The months that can still be enrolled voluntarily, and the first of them (a month number).
struct VoluntaryMonths {
    int VoluntaryRemaining = 0;
    int VoluntaryStartMonth = 0;
};
// From the age-reckoning month, the current month, the last month of the last period that is
// not a gap entry (0 when there is none) and the mutual-aid months up to the end of the fiscal
// year after 60 (0 unless the member retires then). Never below 0: a client past 65 has none left.
VoluntaryMonths VoluntaryMonthsOf(int ageMonth, int currentMonth, int lastMonth, int yearEndMonths);

// The figures of a computed case the simulation starts from; they stay fixed while it runs.
struct IncreaseBase {
    double BasicPension = 0;  // including the additional pension
    double FukaAmount = 0;
    double FullAmount = 0;
    double FullBase = 0;  // the full amount before the slide
    double SlideFactor = 0;
    int EnrollableMonths = 0;
    int ShortMonths = 0;
    // Months counted now, every exempted month with its weight: the counted months of the basic
    // pension.
    double CurrentMonths = 0;
    int FukaMonths = 0;  // months with the additional premium paid
    std::string KisoText;
    double FukaPerMonth = 0;  // additional pension a month of the additional premium
    double Premium = 0;       // national pension premium a month
    int AgeMonth = 0;         // age-reckoning month
    VoluntaryMonths voluntary;
};
IncreaseBase IncreaseBaseOf(const CaseView& rec, const BenefitResults& results, const Date& today);

// The opening texts and limits.
// "60歳 5ヶ月～ 65歳までの 55ヶ月です。": the age reached in the first month left.
std::string RemainingText(const IncreaseBase& b);
// The most months that can be entered: the months left, at most the months short.
int MaxVoluntaryMonths(const IncreaseBase& b);
// The months left cannot make up the shortage: "満額受給 不可".
bool FullAmountOutOfReach(const IncreaseBase& b);
// Hints of the full amount, the current amount without the additional pension and the
// additional pension (empty without additional months).
std::string FullAmountHint(const IncreaseBase& b);
std::string CurrentAmountHint(const IncreaseBase& b);
double ShownFukaAmount(const IncreaseBase& b);
std::string FukaAmountHint(const IncreaseBase& b);

// The simulation of K months of voluntary enrollment, F of them with the additional premium.
struct IncreaseResult {
    double Premiums = 0;      // e: K months of the premium
    double FukaPremiums = 0;  // f: F months of the additional premium
    double Paid = 0;          // P = e + f
    std::string PremiumText;  // ResultEdit1
    std::string PremiumHint;
    std::string FukaPremiumText;  // ResultEdit2, empty without F
    std::string PaidHint;
    double Months = 0;  // w: the counted months after the enrollment
    bool FullReached = false;
    double NewBasic = 0;       // N
    std::string NewBasicText;  // ResultEdit3
    int NewFukaMonths = 0;     // G
    double NewFuka = 0;        // h
    std::string NewFukaText;   // ResultEdit4, empty without G
    double Yearly = 0;         // Y = N + h
    std::string YearlyHint;
    double Increase = 0;  // I = Y − the current basic pension
    std::string IncreaseHint;
    bool CatchesUp = false;  // I > 0
    int CatchUpYears = 0;    // n: whole years of the increase the premiums take
    int CatchUpAge = 0;      // 65 + n
    std::string CatchUpText;
};
// Nothing is computed for K of 0 or less: the result is empty.
IncreaseResult SimulateIncrease(const IncreaseBase& b, int kanyuMonths, int fukaMonths);

// The catch-up graph: ages 65 to 80 at 20 pixels a year, amounts scaled so that 15 years of the
// current basic pension rise 80 pixels. Positions are pixels from the crossing of the axes.
inline constexpr int kGraphFirstAge = 65;
inline constexpr int kGraphLastAge = 80;
inline constexpr int kGraphYearPixels = 20;
inline constexpr int kGraphCurrentRise = 80;
struct IncreaseGraph {
    double YenPerPixel = 0;
    double CurrentRise = 0;  // above the axis at 80: 15 years of the current basic pension
    double PaidDepth = 0;    // below the axis at 65: the premiums paid
    double IncreasedRise =
        0;                   // above the axis at 80: 15 years of the new pension less the premiums
    int MarkerX = 0;         // the catch-up age, right of the vertical axis
    int MarkerRise = 0;      // the marker's top, on the line of the current pension
    std::string MarkerText;  // the catch-up age
    std::string PaidText;
    std::string CurrentText;
    std::string IncreasedText;
    std::string DifferenceText;
};
// Only for a result that catches up.
IncreaseGraph GraphOf(const IncreaseBase& b, const IncreaseResult& r);

}  // namespace vernoa
