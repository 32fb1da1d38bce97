/*
 * Turns a case and a chosen raise pattern into a model request, and the model rows that come back
 * into grid text and into the eight averages. When the averages cannot be computed, it finds the
 * row whose period holds the missing span, so the dialog can point the adviser at it.
 */
#include "ui/entry/TNEN10AFRules.h"

#include "core/Era.h"
#include "core/Rounding.h"
#include "ui/entry/TNEN10FRules.h"

namespace vernoa {

// The mode chooses which stored model wage, KO_MODEL or KY_MODEL, goes into the request. The
// pattern number is cast to ModelPattern without any check.
ModelRequest ModelRequestOf(const T_CASE_REC& rec, RemunerationMode mode, int pattern,
                            const PatternCoefficients& userDefined, int todayMonth) {
    const bool kosei = mode == RemunerationMode::Kosei;
    return {mode, static_cast<ModelPattern>(pattern), userDefined,
            kosei ? rec.averages.KO_MODEL : rec.averages.KY_MODEL,
            WageReferenceMonth(rec, mode, todayMonth)};
}

std::vector<std::string> ModelRowCells(const ModelRow& row, int number) {
    return {std::to_string(number),     std::to_string(row.age),    EraYearMonthText(row.first),
            EraYearMonthText(row.last), std::to_string(row.months), FormatAmount(row.amount),
            SchemeShortName(row.scheme)};
}

RemunerationAverages ModelAverages(const std::vector<ModelRow>& rows, const T_JNJR96_REC& averages,
                                   RemunerationMode mode, int todayMonth) {
    // The bonus months per year come from the mode's own field of the averages record and are
    // passed with the rows to ModelEntries.
    const int bonusMonths =
        mode == RemunerationMode::Kosei ? averages.KO_SYOUYO_TUKI : averages.KY_SYOUYO_TUKI;
    return ComputeRemunerationAverages(ModelEntries(rows, bonusMonths), mode, todayMonth);
}

int RowOfMissing(const std::vector<ModelRow>& rows, const RemunerationAverages& result) {
    if (result.computed) {
        return -1;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row matches only when its first and last months enclose the whole missing span, and
        // the first such row wins. For example, a row 1204..1215 holds a missing span 1206..1208.
        if (rows[r].first <= result.missing.sYMD && result.missing.eYMD <= rows[r].last) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

}  // namespace vernoa
