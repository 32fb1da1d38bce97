/*
 * Works out the spousal supplement at a given age of the client. It finds the month the client
 * reaches that age, counts the spouse while still young enough, and counts the children still
 * under the limits at the end of that fiscal year. A birth-cohort special addition is added only
 * on top of a spouse part. Each yearly rate passes through Slid with the statutory pension
 * amounts, and SupplementText writes the formula from the same parts that make the amount.
 */
#include "engine/Supplement.h"

#include <span>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/BasicPension.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

using namespace statutory;

namespace {

// Maps a special-addition number to its yearly rate. The number must lie in 0 to 5, and 0 gives no
// amount.
int TokubetuAmount(const WorkingRates& r, int number) {
    const int amounts[] = {0, r.Tokubetu1, r.Tokubetu2, r.Tokubetu3, r.Tokubetu4, r.Tokubetu5};
    return amounts[number];
}

// Takes the months of the first table entry, in table order, whose upTo is not below the age
// month. When the age month is past every entry, the latest value applies.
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
    // Born in April (4): 15 − 4 = 11 months to March. Born in March: 0. Born in January: 2.
    return birthMonth > 3 ? 15 - birthMonth : 3 - birthMonth;
}

// The children under the age limit at the end of the fiscal year of the month.
int ChildrenCounted(const SupplementInput& in, int month) {
    const int yearEnd = month + MonthsToFiscalYearEnd(in.birthMonth);
    int children = 0;
    for (const SupplementInput::Child& child : in.dependants) {
        // A child without a birth date is never counted.
        if (child.ageMonth == 0) {
            continue;
        }
        const int childAge = AgeAtMonth(yearEnd, child.ageMonth);
        if (childAge < kChildAgeLimit || (child.disabled && childAge <= kDisabledChildAgeLimit)) {
            ++children;
        }
    }
    return children;
}

// The parts of a supplement as its text names them.
struct SupplementParts {
    bool spouse = false;
    double spouseAmount = 0;
    int children = 0;
    double firstChildren = 0;  // each of the first two children
    double laterChildren = 0;  // each further child
    bool withSpecial = false;  // the special addition by birth cohort
    double special = 0;
};

std::string SupplementText(const SupplementParts& p) {
    std::string text;
    if (p.spouse) {
        text = FormatAmount(p.spouseAmount) + "円[配]";
    }
    const std::string join = text.empty() ? "" : "＋";
    if (p.children > 0 && p.children <= 2) {
        text += join + "(" + FormatAmount(p.firstChildren) + "円×" + std::to_string(p.children) +
                ")[子]";
    } else if (p.children > 2) {
        text += join + "(" + FormatAmount(p.firstChildren) + "円×2＋" +
                FormatAmount(p.laterChildren) + "円×" + std::to_string(p.children - 2) + ")[子]";
    }
    if (p.withSpecial) {
        text += "＋" + FormatAmount(p.special) + "円[特加]";
    }
    return text;
}

}  // namespace

SupplementAtAge KakyuAt(const SupplementInput& in, int age) {
    const PensionAmounts& amounts = in.amounts->pension;
    const int month = MonthReachingAge(in.ageMonth, age);
    SupplementParts p;
    p.spouse = in.married && AgeAtMonth(month, in.spouseAgeMonth) <= kSpouseSupplementLastAge;
    p.spouseAmount = p.spouse ? Slid(in.rates.KakyuA, amounts) : 0;
    p.children = ChildrenCounted(in, month);
    p.firstChildren = p.children > 0 ? Slid(in.rates.KakyuB, amounts) : 0;
    p.laterChildren = p.children > 2 ? Slid(in.rates.KakyuC, amounts) : 0;
    const int number = SpecialAdditionNumber(in.ageMonth);
    // The special addition needs a nonzero spouse part, so it never appears on its own.
    p.withSpecial = p.spouseAmount > 0 && number > 0;
    if (p.withSpecial) {
        p.special = Slid(TokubetuAmount(in.rates, number), amounts);
    }
    SupplementAtAge s;
    s.spousePart = p.spouseAmount + p.special;
    // Three children give firstChildren × 2 + laterChildren × 1; one child gives firstChildren ×
    // 1.
    const double childAmount = p.children <= 2
                                   ? p.firstChildren * p.children
                                   : p.firstChildren * 2 + p.laterChildren * (p.children - 2);
    s.amount = s.spousePart + childAmount;
    if (in.texts == FormulaTexts::Written) {
        s.text = SupplementText(p);
    }
    return s;
}

}  // namespace vernoa
