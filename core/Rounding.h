#pragma once

#include <string>

namespace vernoa {

// Every amount is first held as a fixed-point value with four decimals, the way the entry
// controls hand amounts over; each helper below does that before it rounds.
double HoldToFourDecimals(double v);

// 四捨五入: halves away from zero.
double RoundHalfAwayFromZero(double v);
// 切捨て: toward zero; also the rule for storing entered amounts.
double Truncate(double v);
// 切上げ: the smallest whole number not below the value.
double RoundUp(double v);
// "Rounded" screen values: halves to the even neighbour.
double RoundHalfEven(double v);
// To 100 yen: halves up at the hundred.
double RoundTo100Yen(double v);

// "#,##0": thousands separators, no decimals, halves away from zero.
std::string FormatAmount(double v);
// The same, right-aligned in a field of the given width ("%15.0n").
std::string FormatAmount(double v, int width);

}  // namespace vernoa
