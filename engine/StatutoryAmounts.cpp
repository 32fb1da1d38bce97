/*
 * Looks up the statutory amounts of a fiscal year in a fixed list of instances and works bracket
 * formulas. When no instance matches, the refusal lists the years that are held. The default
 * amounts are looked up once, on first use, and kept by reference for the program's life.
 */
#include "engine/StatutoryAmounts.h"

#include "core/Rounding.h"
#include "engine/StatutoryAmountsData.h"

namespace vernoa {

namespace {

// Every instance, oldest first.
const StatutoryAmounts* const kInstances[] = {&kAmountsFiscal2011};

std::string KnownYears() {
    std::string years;
    for (const StatutoryAmounts* a : kInstances) {
        years +=
            (years.empty() ? "" : "、") + std::to_string(FiscalYearOf(a->effectiveFrom)) + "年度";
    }
    return years;
}

}  // namespace

int FiscalYearOf(const Date& d) {
    // January to March belong to the previous fiscal year: 2012/2 gives 2011, and 2012/4 gives
    // 2012.
    return d.month >= 4 ? d.year : d.year - 1;
}

AmountsChoice AmountsForFiscalYear(int fiscalYear) {
    for (const StatutoryAmounts* a : kInstances) {
        if (FiscalYearOf(a->effectiveFrom) == fiscalYear) {
            return {a, {}};
        }
    }
    return {nullptr, std::to_string(fiscalYear) +
                         "年度の法定額は収録されていないため計算できません。" +
                         "収録されている年度: " + KnownYears()};
}

const StatutoryAmounts& DefaultStatutoryAmounts() {
    static const StatutoryAmounts& amounts =
        *AmountsForFiscalYear(kDefaultAmountsFiscalYear).amounts;
    return amounts;
}

double BracketAmount(std::span<const PercentBracket> table, double value) {
    // A value above every bracket's upTo falls to the last bracket. Example: with brackets {100,
    // 10, 0} and {200, 20, 5}, the value 150 gives Truncate(30) + 5 = 35.
    const PercentBracket* bracket = &table.back();
    for (const PercentBracket& b : table) {
        if (value <= b.upTo) {
            bracket = &b;
            break;
        }
    }
    return Truncate(value * bracket->percent / 100) + bracket->add;
}

}  // namespace vernoa
