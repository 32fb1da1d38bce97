/*
 * Maps an age-reckoning month to its birth cohort and reads per-cohort tables, clamping cohorts
 * outside the table to its ends.
 */
#include "engine/Cohort.h"

#include <algorithm>

namespace vernoa {

using namespace statutory;

int CohortOf(int ageMonth) {
    if (ageMonth < kCohortFirstBoundary) {
        return 0;
    }
    // There is one cohort per 12 months from the first boundary, so 25 months past it gives
    // 25/12+1 = 3, capped at the last cohort.
    const int lastCohort = (kCohortLastBoundary - kCohortFirstBoundary) / 12 + 1;
    return std::min((ageMonth - kCohortFirstBoundary) / 12 + 1, lastCohort);
}

int CohortValue(const CohortTable& table, int cohort) {
    return table[static_cast<size_t>(std::clamp(cohort, 1, kCohortCount) - 1)];
}

int FurikaeRateOf(int cohort) {
    return cohort == 0 ? 0 : CohortValue(kFurikaeRate, cohort);
}

}  // namespace vernoa
