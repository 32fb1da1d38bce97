#pragma once

#include "core/CaseRecord.h"

namespace vernoa {

// Edits of the period and remuneration lists that records imported from outside make.

// Adds an employees' pension period (scheme "4", class "1") from first to last, first <= last.
// The new period wins where it overlaps: an entry lying wholly inside the range is removed, an
// entry overlapping one end is cut back to the month beside the range, and one reaching past
// both ends is split into the part before and the part after. The gap entries are rebuilt.
void AddEmployeesPeriod(T_CASE_REC& rec, int first, int last);

// Adds a paid category-1 national pension period (scheme "1", class "1") from first to last, in
// the same way.
void AddPaidCategory1Period(T_CASE_REC& rec, int first, int last);

// Adds a remuneration entry in place of the one with the same key month and kind.
void PutRemuneration(T_CASE_REC& rec, const T_JNJR32_REC& entry);

}  // namespace vernoa
