#pragma once

#include "tests/support/CaseBuilder.h"

namespace vernoa::test {

// Born 1951-05-10 (age-reckoning month 617), 60 years 5 months on 2011-10-01: 382 paid months
// (120 of them with the additional premium), 8 months of full exemption and 16 of one-quarter
// exemption from 2009/4, the rest unpaid to the month before 60. Counted 400 of 480 months:
// 788,900 × 400 / 480 = 657,416.67 → 657,400 yen, plus 120 × 200 = 24,000 of additional pension.
inline T_CASE_REC ExemptedClient() {
    return CaseBuilder()
        .Born("1951-05-10")
        .Male()
        .Period("1971-05", "1991-03", "1", "1")
        .Period("1991-04", "2001-03", "1", "4")
        .Period("2001-04", "2003-02", "1", "1")
        .Period("2003-03", "2009-03", "1", "3")
        .Period("2009-04", "2009-11", "1", "2")
        .Period("2009-12", "2011-03", "1", "7")
        .Period("2011-04", "2011-04", "1", "3")
        .Build();
}

}  // namespace vernoa::test
