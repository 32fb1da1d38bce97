#pragma once

#include <string>
#include <vector>

#include "core/WorkingRates.h"
#include "engine/FormulaText.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The spousal supplement (加給年金) at a client's age.
struct SupplementAtAge {
    double amount = 0;
    double spousePart = 0;  // the spouse's share and its special addition
    std::string text;
};

struct SupplementInput {
    int ageMonth = 0;    // the client's age-reckoning month
    int birthMonth = 1;  // the calendar month of the client's birth
    bool married = false;
    int spouseAgeMonth = 0;
    struct Child {
        int ageMonth = 0;  // 0 without a birth date
        bool disabled = false;
    };
    std::vector<Child> dependants;
    WorkingRates rates;
    const StatutoryAmounts* amounts = &DefaultStatutoryAmounts();
    FormulaTexts texts = FormulaTexts::Written;
};

// KakyuAt(A): the spouse part while the spouse is at most 64, the children under 19 (20 when
// disabled) at the end of the fiscal year, and the special addition by birth cohort.
SupplementAtAge KakyuAt(const SupplementInput& in, int age);

}  // namespace vernoa
