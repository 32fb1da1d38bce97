#pragma once

#include <string>

#include "core/Date.h"
#include "engine/BasicPensionQuick.h"

namespace vernoa {

// The checks of the basic pension quick calculator's fields. Each returns the message to show,
// empty when the input is accepted.

std::string CheckBasicBirth(const Date& birth, const Date& today);
// The enrollable months typed by hand (not 0) against the periods entered.
std::string CheckEnrollable(int enrollable, int periodsTotal);
// The periods against the enrollable months.
std::string CheckPeriodsTotal(const QuickMonths& months, int enrollable);

// The additional-premium months against the paid months: accepted, or refused with the value
// to put back and whether the cursor goes to the paid months.
struct FukaCheck {
    std::string message;
    bool toPaid = false;  // the field becomes 0 and the cursor goes to the paid months
};
FukaCheck CheckFuka(int fuka, int paid);

int PeriodsTotal(const QuickMonths& months);

}  // namespace vernoa
