/*
 * Checks behind the basic pension form. Each one compares the typed values with a limit or with
 * each other and returns the message to show, where an empty string means the input is accepted.
 * PeriodsTotal sums the period rows for both the enrollable check and the period check.
 */
#include "ui/calc/TNen35FRules.h"

#include <numeric>

#include "ui/calc/TNen35FTexts.h"

namespace vernoa {

namespace t = texts::basic;

namespace {
// A birth date on this day passes, because the test below is a strict less-than.
constexpr Date kFirstNewLawDay{1926, 4, 1};
// Exactly 480 enrollable months is accepted.
constexpr int kMaxEnrollable = 480;
}  // namespace

std::string CheckBasicBirth(const Date& birth, const Date& today) {
    if (birth < kFirstNewLawDay) {
        return t::kOldLaw;
    }
    // A birth date equal to today is refused as well.
    return birth >= today ? t::kFuture : "";
}

std::string CheckEnrollable(int enrollable, int periodsTotal) {
    if (enrollable < periodsTotal) {
        return t::kBelowPeriods;
    }
    return enrollable > kMaxEnrollable ? t::kAbove480 : "";
}

int PeriodsTotal(const QuickMonths& months) {
    return std::accumulate(months.begin(), months.end(), 0);
}

std::string CheckPeriodsTotal(const QuickMonths& months, int enrollable) {
    return PeriodsTotal(months) > enrollable ? t::kPeriodsExceed : "";
}

FukaCheck CheckFuka(int fuka, int paid) {
    if (fuka <= paid) {
        return {};
    }
    // With no paid months, fuka is set to 0 and the cursor goes to the paid row; otherwise fuka
    // goes back to its accepted value.
    return paid != 0 ? FukaCheck{t::kFukaExceeds, false} : FukaCheck{t::kPaidFirst, true};
}

}  // namespace vernoa
