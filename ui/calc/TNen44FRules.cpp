/*
 * Derives the calculator's starting IncomeTaxInput from the open case record and the opening row
 * of the benefit series.
 */
#include "ui/calc/TNen44FRules.h"

#include "core/Calendar.h"

namespace vernoa {

namespace {
constexpr int kElderlyAge = 65;
constexpr int kDisabledColumn = 1;  // 障害者 一般
constexpr int kElderlyRow = 1;      // ②　老人控除対象者
}  // namespace

IncomeTaxInput PrefilledIncomeTax(const T_CASE_REC& c, const TaxOpening& opening,
                                  const Date& today) {
    IncomeTaxInput in;
    // Revenues and the 65 class are taken only when the form was opened with an age; otherwise
    // they keep the IncomeTaxInput defaults.
    if (opening.age) {
        in.salary = opening.salary;
        in.pension = opening.pension;
        in.from65 = *opening.age >= kElderlyAge;
        in.otherTicked = in.from65;
    }
    in.disabled = c.contact.SYOGAI_FLG != 0;
    in.spouseTicked = c.person.HAIGUSYA;
    if (in.spouseTicked && opening.age && !c.person.HAI_BIRTH.empty() && !c.person.BIRTH.empty()) {
        // Ages the spouse to the row's year, taking the spouse's age today plus the gap between
        // the row age and the person's age today. For example, 58 + (70 − 60) = 68, which is at
        // least 65, so the elderly spouse row is chosen.
        const int spouseAge = AgeOnDate(today, c.person.HAI_BIRTH) +
                              (*opening.age - AgeOnDate(today, c.person.BIRTH));
        if (spouseAge >= kElderlyAge) {
            in.spouseRow = kElderlyRow;
        }
    }
    for (const T_JNJR95_REC& d : c.dependants) {
        if (!d.BIRTH.empty()) {
            // Each dependant with a birth date adds one to row 0, in column 1 when SYOGAI is
            // nonzero and column 0 otherwise.
            ++in.dependants[0][d.SYOGAI ? kDisabledColumn : 0];
        }
    }
    // Any dependant ticks the box, even one without a birth date that was not counted.
    in.dependantsTicked = !c.dependants.empty();
    return in;
}

}  // namespace vernoa
