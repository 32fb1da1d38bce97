/*
 * Rules of the remuneration entry over a case's list of T_JNJR32_REC entries. The entries of a
 * mode become grid rows sorted by first month. Edits to a row are written back by matching entries
 * on their end month, YMD, and their kind, since a row carries no index into the list. A split
 * segment keeps, as its split, the last month of the part before it; deletion uses this to merge
 * the part back into its predecessor. The file also formats the grid cells and the per-era
 * breakdown lines of a result.
 */
#include "ui/entry/TNEN10FRules.h"

#include <algorithm>
#include <cstdio>

#include "core/Era.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/StatutoryConstants.h"
#include "ui/entry/TNEN10FTexts.h"

namespace vernoa {

using namespace tnen10f;

namespace {

// Pre-reform rates of months before 2000/4 have two decimals.
constexpr int kMonth2000_04 = 1204;
constexpr int kEras = 4;

// A row's last month is taken from YMD, the key that SetRowAmount, SplitRow and DeleteRow match
// on.
RemunerationRow RowOf(const T_JNJR32_REC& e) {
    return {e.sYMD, e.YMD, e.PRICE, CodeNumber(e.TYPE), e.wYMD, e.KUBUN == RemunerationKind::Bonus};
}

int KindOf(const RemunerationRow& row) {
    return row.bonus ? RemunerationKind::Bonus : RemunerationKind::Segment;
}

// The entry is keyed by its last month. split records the last month of the part before it, and a
// first part passes on the row's own split.
T_JNJR32_REC Segment(int first, int last, int split, int amount, int scheme) {
    return {last,   RemunerationKind::Segment, first, last, split,
            amount, std::to_string(scheme),    ""};
}

std::string RateText(double rate, bool twoDecimals) {
    char text[16];
    std::snprintf(text, sizeof text, twoDecimals ? "%.2f" : "%.3f", rate);
    return text;
}

std::vector<std::string> PieceCells(const RemunerationPiece& p, bool currentRates) {
    // Two decimals appear only when current rates are not shown. For example, a piece starting at
    // 1203 prints with %.2f, and one starting at 1204 prints with %.3f.
    const bool twoDecimals = !currentRates && p.first < kMonth2000_04;
    return {EraYearMonthText(p.first),
            p.bonus ? kBonusRow : EraYearMonthText(p.last),
            p.bonus ? "" : std::to_string(p.months),
            p.setAside ? kSetAside : RateText(p.rate, twoDecimals),
            FormatAmount(p.amountUsed),
            p.setAside ? kSetAside : FormatAmount(p.revalued),
            p.setAside ? kSetAside : FormatAmount(p.subtotal)};
}

}  // namespace

// The case is marked modified only when adding the whole-period entries changed the number of
// entries. The function returns whether the mode then has any rows.
bool PrepareRemunerations(T_CASE_REC& rec, RemunerationMode mode) {
    const size_t before = rec.Remunerations().size();
    rec.SetRemunerations(WithWholePeriodEntries(rec));
    if (rec.Remunerations().size() != before) {
        rec.MarkModified();
    }
    return !EntryRows(rec, mode).empty();
}

std::vector<RemunerationRow> EntryRows(const T_CASE_REC& rec, RemunerationMode mode) {
    std::vector<RemunerationRow> rows;
    for (const T_JNJR32_REC& e : rec.Remunerations()) {
        if (InMode(CodeNumber(e.TYPE), mode)) {
            rows.push_back(RowOf(e));
        }
    }
    // The sort is stable, so entries that share a first month keep their list order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
}

std::string SchemeShortName(int scheme) {
    switch (scheme) {
        case Scheme::Kosei:
            return "一般";
        case Scheme::KoseiMiner:
            return "坑夫";
        case Scheme::KyosaiNational:
            return "国家";
        case Scheme::KyosaiLocal:
            return "地方";
        case Scheme::KyosaiPrivate:
            return "私立";
        case Scheme::KyosaiAgri:
            return "農林";
        case Scheme::Mariner:
        case Scheme::MarinerVoluntary:
            return "船員";
        case Scheme::KoseiKind4:
            return "４種";
        default:
            return "";
    }
}

std::vector<std::string> RowCells(const RemunerationRow& row, int number) {
    return {std::to_string(number),
            EraYearMonthText(row.first),
            row.bonus ? kBonusRow : EraYearMonthText(row.last),
            std::to_string(row.Months()),
            FormatAmount(row.amount),
            SchemeShortName(row.scheme),
            row.Deletable() ? "" : kWholePeriodMark};
}

// Every entry with the row's end month and kind gets the amount. The case is marked modified even
// when no entry matched.
void SetRowAmount(T_CASE_REC& rec, const RemunerationRow& row, int amount) {
    std::vector<T_JNJR32_REC> entries = rec.Remunerations();
    for (T_JNJR32_REC& e : entries) {
        if (e.YMD == row.last && e.KUBUN == KindOf(row)) {
            e.PRICE = amount;
        }
    }
    rec.SetRemunerations(std::move(entries));
    rec.MarkModified();
}

// A bonus row or a single-month segment, where first equals last, cannot be split.
bool CanSplit(const RemunerationRow& row) {
    return !row.bonus && row.first != row.last;
}

// lastOfFirstPart must lie in first..last-1, so that both parts keep at least one month. For a row
// 1200..1205, months 1200 to 1204 pass, while 1199 and 1205 are refused.
std::string CheckSplitMonth(const RemunerationRow& row, int lastOfFirstPart) {
    if (lastOfFirstPart < row.first) {
        return kChangeBeforeFirst;
    }
    if (lastOfFirstPart >= row.last) {
        return kChangeAtOrAfterLast;
    }
    return {};
}

// The segment is replaced by two. The first part keeps the row's own split and takes the given
// amount. The second part starts a month later, links back to lastOfFirstPart, and has amount 0.
// For example, 1200..1211 split after 1205 gives 1200..1205 and 1206..1211, whose split is 1205.
void SplitRow(T_CASE_REC& rec, const RemunerationRow& row, int lastOfFirstPart, int firstAmount) {
    rec.DeleteRemunerations(row.last, RemunerationKind::Segment);
    rec.AddRemuneration(Segment(row.first, lastOfFirstPart, row.split, firstAmount, row.scheme));
    rec.AddRemuneration(Segment(lastOfFirstPart + 1, row.last, lastOfFirstPart, 0, row.scheme));
}

// The row's entries are removed. For a segment, the part that ends at row.split is then stretched
// to row.last, keeping its own first month. For example, deleting 1206..1211 (split 1205) turns
// 1200..1205 into 1200..1211.
void DeleteRow(T_CASE_REC& rec, const RemunerationRow& row) {
    if (!row.Deletable()) {
        return;
    }
    rec.DeleteRemunerations(row.last, KindOf(row));
    if (row.bonus) {
        return;
    }
    std::vector<T_JNJR32_REC> entries = rec.Remunerations();
    for (T_JNJR32_REC& e : entries) {
        if (e.YMD == row.split && e.KUBUN == RemunerationKind::Segment) {
            e.YMD = row.last;
            e.eYMD = row.last;
        }
    }
    rec.SetRemunerations(std::move(entries));
}

// A bonus is refused before statutory::kMonth2003_04, and after the last month of the last segment
// when one exists. The search from the end relies on the rows being sorted by first month.
std::string CheckBonusMonth(int month, const std::vector<RemunerationRow>& rows) {
    if (month < statutory::kMonth2003_04) {
        return kBonusBeforeApril2003;
    }
    const auto lastSegment =
        std::find_if(rows.rbegin(), rows.rend(), [](const RemunerationRow& r) { return !r.bonus; });
    if (lastSegment != rows.rend() && month > lastSegment->last) {
        return kBonusAfterLast;
    }
    return {};
}

// Any bonus of the same month is replaced first, so a month holds one bonus. Bonuses are stored
// under the Kosei scheme.
void PutBonus(T_CASE_REC& rec, int month, int amount) {
    rec.DeleteRemunerations(month, RemunerationKind::Bonus);
    rec.AddRemuneration({month, RemunerationKind::Bonus, month, month, 0, amount,
                         std::to_string(Scheme::Kosei), ""});
}

void RemoveBonus(T_CASE_REC& rec, int month) {
    rec.DeleteRemunerations(month, RemunerationKind::Bonus);
}

std::vector<T_JNJR32_REC> Bonuses(const T_CASE_REC& rec) {
    std::vector<T_JNJR32_REC> bonuses;
    std::copy_if(rec.Remunerations().begin(), rec.Remunerations().end(),
                 std::back_inserter(bonuses),
                 [](const T_JNJR32_REC& e) { return e.KUBUN == RemunerationKind::Bonus; });
    return bonuses;
}

// Pieces are grouped by era, 1 to kEras, and each group is followed by a total line flagged true.
// Its months count set-aside pieces but its sum does not, and a group with only set-aside pieces
// shows the set-aside mark as its total. An era with no piece gets no lines.
std::vector<PieceLine> PieceLines(const AveragePair& pair, bool currentRates) {
    std::vector<PieceLine> lines;
    for (int era = 1; era <= kEras; ++era) {
        int months = 0;
        double sum = 0;
        bool counted = false;
        bool any = false;
        for (const RemunerationPiece& p : pair.pieces) {
            if (p.era != era) {
                continue;
            }
            any = true;
            lines.push_back({PieceCells(p, currentRates), false});
            months += p.months;
            if (!p.setAside) {
                sum += p.subtotal;
                counted = true;
            }
        }
        if (any) {
            lines.push_back({{"", kTotal, "(" + std::to_string(months) + ")", "", "", kTotal,
                              counted ? FormatAmount(sum) : kSetAside},
                             true});
        }
    }
    return lines;
}

// The amount is truncated to whole yen before formatting.
std::string YenText(double yen) {
    return FormatAmount(Truncate(yen));
}

bool AsksBeforeClosing(const RemunerationAverages& result, bool handedOver) {
    // The close asks first only for a computed result that has not been handed over and whose
    // whole-period beforeApril2003 value is nonzero.
    return result.computed && !handedOver && result.whole.beforeApril2003 != 0;
}

}  // namespace vernoa
