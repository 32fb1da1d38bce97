#pragma once

#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/ModelPatterns.h"
#include "engine/RemunerationAverages.h"

namespace vernoa {

// The rules of the estimate from a model raise pattern, over the model rows of the case.

// The request for the case as the averages page left it: the mode's current wage, the pattern
// chosen and the wage reference month of today's month.
ModelRequest ModelRequestOf(const T_CASE_REC& rec, RemunerationMode mode, int pattern,
                            const PatternCoefficients& userDefined, int todayMonth);

// The grid's cells of a row: number, age, first and last month, months, amount, scheme.
std::vector<std::string> ModelRowCells(const ModelRow& row, int number);

// The eight averages of the rows, with the model bonuses of the mode's yearly bonus months.
RemunerationAverages ModelAverages(const std::vector<ModelRow>& rows, const T_JNJR96_REC& averages,
                                   RemunerationMode mode, int todayMonth);

// The row the calculation found without an amount; -1 when none.
int RowOfMissing(const std::vector<ModelRow>& rows, const RemunerationAverages& result);

}  // namespace vernoa
