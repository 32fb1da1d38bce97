#pragma once

#include "engine/StatutoryConstants.h"

namespace vernoa {

// The birth cohort of an age-reckoning month, 1 to 41; 0 for a client born on 1926/4/1, whose
// age-reckoning month lies before the first cohort.
int CohortOf(int ageMonth);

// The value of a cohort table. A client without a cohort takes the values of cohort 1, the
// nearest; only the transitional-addition rate is 0 for such a client.
int CohortValue(const statutory::CohortTable& table, int cohort);
int FurikaeRateOf(int cohort);

}  // namespace vernoa
