#pragma once

#include <string>

#include "core/WorkingRates.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The rules of pensions drawn while working after 60 and of the high-age employment continuation
// benefit, each with the text that explains its working. Amounts are yen a month unless stated.

// 60 to 64: the pension left after the stop, a year, not below 0. T is the total remuneration a
// month, P the pension subject to the stop a year.
double InServiceUnder65(double T, double P,
                        const InServiceAmounts& a = DefaultStatutoryAmounts().inService);
std::string InServiceUnder65Text(double T, double P,
                                 const InServiceAmounts& a = DefaultStatutoryAmounts().inService);

// From 65: the stop a month.
double InServiceFrom65(double T, double P,
                       const InServiceAmounts& a = DefaultStatutoryAmounts().inService);
std::string InServiceFrom65Text(double T, double P,
                                const InServiceAmounts& a = DefaultStatutoryAmounts().inService);

// The benefit a month for the wage at 60 (A) and the wage after 60 (W).
double KoyoBenefitAmount(double A, double W, const WorkingRates& rates);
std::string KoyoBenefitText(double A, double W, const WorkingRates& rates);

// The stop for drawing the pension with the benefit, a month: for clients reaching 60 from
// 2003/5/1 (HeikyuStop) and before (HeikyuStopOld). A is the wage at 60, S the standard monthly
// remuneration, C the in-service pension a month. Texts are empty when nothing is stopped.
int HeikyuStop(int A, int S, int C);
std::string HeikyuStopText(int A, int S, int C);
int HeikyuStopOld(int A, int S, int C);
std::string HeikyuStopOldText(int A, int S, int C);

// The limit of the concurrent-receipt stop D: stands while D × 25/10 + S stays within
// KounenreiGendo (cut to the in-service pension C), else the limit's share.
struct LimitedStop {
    double stop = 0;
    std::string text;  // empty when the limit did not apply
};
LimitedStop LimitHeikyuStop(double D, int S, double C, const WorkingRates& rates);

// The standard monthly remuneration of a wage, and the same capped at the pension premium's
// highest grade.
int StandardGrade(double wage, const GradeAmounts& a = DefaultStatutoryAmounts().grades);
int PremiumGrade(double wage, const GradeAmounts& a = DefaultStatutoryAmounts().grades);

}  // namespace vernoa
