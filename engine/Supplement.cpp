#include "engine/Supplement.h"

#include <span>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/BasicPension.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

int TokubetuAmount(const WorkingRates& r, int number) {
    const int amounts[] = {0, r.Tokubetu1, r.Tokubetu2, r.Tokubetu3, r.Tokubetu4, r.Tokubetu5};
    return amounts[number];
}

int SpecialAdditionNumber(int ageMonth) {
    for (const MonthRequirement& r : kSpecialAddition) {
        if (ageMonth <= r.upTo) {
            return r.months;
        }
    }
    return kSpecialAdditionLatest;
}

// Months from the month reaching an age to the end of that fiscal year (March).
int MonthsToFiscalYearEnd(int birthMonth) {
    return birthMonth > 3 ? 15 - birthMonth : 3 - birthMonth;
}

}  // namespace

SupplementAtAge KakyuAt(const SupplementInput& in, int age) {
    SupplementAtAge s;
    const int month = MonthReachingAge(in.ageMonth, age);
    if (in.married && AgeAtMonth(month, in.spouseAgeMonth) <= kSpouseSupplementLastAge) {
        s.spousePart = Slid(in.rates.KakyuA, in.amounts->pension);
        s.text = FormatAmount(s.spousePart) + "円[配]";
    }
    const int yearEnd = month + MonthsToFiscalYearEnd(in.birthMonth);
    int children = 0;
    for (const SupplementInput::Child& child : in.dependants) {
        if (child.ageMonth == 0) {
            continue;
        }
        const int childAge = AgeAtMonth(yearEnd, child.ageMonth);
        if (childAge < kChildAgeLimit || (child.disabled && childAge <= kDisabledChildAgeLimit)) {
            ++children;
        }
    }
    double childAmount = 0;
    if (children > 0) {
        const double first = Slid(in.rates.KakyuB, in.amounts->pension);
        const std::string join = s.text.empty() ? "" : "＋";
        if (children <= 2) {
            childAmount = first * children;
            s.text += join + "(" + FormatAmount(first) + "円×" + std::to_string(children) + ")[子]";
        } else {
            const double later = Slid(in.rates.KakyuC, in.amounts->pension);
            childAmount = first * 2 + later * (children - 2);
            s.text += join + "(" + FormatAmount(first) + "円×2＋" + FormatAmount(later) + "円×" +
                      std::to_string(children - 2) + ")[子]";
        }
    }
    if (s.spousePart > 0) {
        const int number = SpecialAdditionNumber(in.ageMonth);
        if (number > 0) {
            const double special = Slid(TokubetuAmount(in.rates, number), in.amounts->pension);
            s.spousePart += special;
            s.text += "＋" + FormatAmount(special) + "円[特加]";
        }
    }
    s.amount = s.spousePart + childAmount;
    return s;
}

}  // namespace vernoa
