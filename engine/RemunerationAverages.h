#pragma once

#include <string>
#include <vector>

#include "core/CaseView.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

enum class RemunerationMode { Kosei = 1, Kyosai = 2 };

// Whether a period takes remunerations, and in which mode.
bool TakesRemuneration(const T_JNJR03_REC& period);
bool InMode(int scheme, RemunerationMode mode);

// The revaluation row a month falls in: the first whose last month is not earlier.
const RevaluationRow& RevaluationRowOf(RemunerationMode mode, int month,
                                       const RevaluationAmounts& a);

// One piece of the working: a stretch of months inside one row of the revaluation table, or a
// bonus.
struct RemunerationPiece {
    int era = 0;
    int first = 0;
    int last = 0;
    int months = 0;  // 0 for a bonus
    bool bonus = false;
    int scheme = 0;
    double rate = 0;
    double amountUsed = 0;
    double revalued = 0;  // V
    double subtotal = 0;
    bool setAside = false;  // an era-1 piece left out of the average
};

// The two averages of one piece list under one rate list.
struct AveragePair {
    double beforeApril2003 = 0;
    double fromApril2003 = 0;
    std::vector<RemunerationPiece> pieces;
};

// The eight averages of a mode: whole career and up to today, each with the current and the
// pre-reform rates.
struct RemunerationAverages {
    bool computed = false;
    std::string failure;   // the message when an amount is missing
    T_JNJR32_REC missing;  // the first entry without an amount, when one is missing
    AveragePair whole, wholeOld;
    bool toDateBuilt = false;
    AveragePair toDate, toDateOld;

    // Puts the results in the case's average block (truncated to the yen, as stored).
    void StoreInto(T_JNJR96_REC& averages, RemunerationMode mode) const;
};

// The whole-period entries a case's remuneration list lacks: one for every period that takes
// remunerations and has no entry with its key.
std::vector<T_JNJR32_REC> WithWholePeriodEntries(const CaseView& rec);

// Computes the averages of a mode from the case's remuneration list with the revaluation of a
// fiscal year; today's month limits the up-to-today averages.
RemunerationAverages ComputeRemunerationAverages(
    const CaseView& rec, RemunerationMode mode, int todayMonth,
    const RevaluationAmounts& a = DefaultStatutoryAmounts().revaluation);

// The same from a list of entries of the mode, ordered by first month (the model rows of a raise
// pattern, for one).
RemunerationAverages ComputeRemunerationAverages(
    const std::vector<T_JNJR32_REC>& entries, RemunerationMode mode, int todayMonth,
    const RevaluationAmounts& a = DefaultStatutoryAmounts().revaluation);

}  // namespace vernoa
