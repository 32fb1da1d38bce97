/*
 * Computes averaged revalued remunerations for the employees' pension or the mutual-aid mode. The
 * case's entries get an empty entry added for each period that lacks one, are filtered by mode and
 * checked for missing amounts. They are then cut into pieces, each inside one revaluation row and
 * on one side of 2003/4. Average revalues each piece by its row's rate, sums the pieces by era and
 * returns the before-2003/4 and from-2003/4 averages. ComputeRemunerationAverages does this for
 * the whole career and up to today, under the current and the pre-reform rates, and StoreInto
 * writes the eight results to the case.
 */
#include "engine/RemunerationAverages.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/Era.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

namespace {

using namespace statutory;

std::span<const RevaluationRow> Table(RemunerationMode mode, const RevaluationAmounts& a) {
    return mode == RemunerationMode::Kosei ? a.kosei : a.kyosai;
}

// The last month of the row a month falls in; the last row has no end, so a piece starting in
// it always takes the rest of its entry.
int RowEnd(RemunerationMode mode, int month, const RevaluationAmounts& a) {
    const RevaluationRow& row = RevaluationRowOf(mode, month, a);
    return &row == &Table(mode, a).back() ? std::numeric_limits<int>::max() : row.lastMonth;
}

// Bonuses are always era 4. Any other piece takes the first era whose end is at or after its last
// month, and a piece past every end is era 4 as well. Eras 1 to 3 feed the before-2003/4 average
// and era 4 the from-2003/4 one.
int EraOf(const RemunerationPiece& piece, RemunerationMode mode) {
    if (piece.bonus) {
        return 4;
    }
    const auto& ends = mode == RemunerationMode::Kosei ? kKoseiEraEnds : kKyosaiEraEnds;
    for (size_t e = 0; e < ends.size(); ++e) {
        if (piece.last <= ends[e]) {
            return static_cast<int>(e) + 1;
        }
    }
    return 4;
}

// Cuts an entry at every table boundary inside it and between 2003/3 and 2003/4.
void AddPieces(const T_JNJR32_REC& e, int lastAllowed, RemunerationMode mode,
               const RevaluationAmounts& a, std::vector<RemunerationPiece>& out) {
    // A bonus entry becomes one piece with 0 months, and it is not cut at lastAllowed. An entry
    // ending before it starts gives no piece.
    const int scheme = CodeNumber(e.TYPE);
    if (e.KUBUN == RemunerationKind::Bonus) {
        out.push_back({0, e.sYMD, e.eYMD, 0, true, scheme});
        return;
    }
    int first = e.sYMD;
    const int last = std::min(e.eYMD, lastAllowed);
    while (first <= last) {
        int end = std::min(RowEnd(mode, first, a), last);
        // Example: an entry from 2002/10 to 2003/9 inside one row gives 2002/10 to 2003/3 (6
        // months) and 2003/4 to 2003/9 (6 months).
        if (first <= kMonth2003_04 - 1 && end >= kMonth2003_04) {
            end = kMonth2003_04 - 1;
        }
        out.push_back({0, first, end, end - first + 1, false, scheme});
        first = end + 1;
    }
}

// Uses the first service row whose monthsUpTo covers the months; counts past the table use its
// last row. The factors are per mille and are divided by 1000 where they are used.
int Factor(int months, bool first) {
    for (const ServiceFactorRow& row : kKyosaiServiceFactors) {
        if (row.monthsUpTo >= months) {
            return first ? row.factor1 : row.factor2;
        }
    }
    return first ? kKyosaiServiceFactors.back().factor1 : kKyosaiServiceFactors.back().factor2;
}

// In the employees' mode, an amount below the minimum or below the row's lower limit becomes the
// larger of the two. Example: 50,000 with a lower limit of 80,000 and a minimum of 70,000 becomes
// 80,000. Otherwise, and always in the mutual-aid mode, the amount is held within the row's
// limits.
double AmountUsed(double entered, const RevaluationRow& row, RemunerationMode mode) {
    if (mode == RemunerationMode::Kosei &&
        (entered < kKoseiMinimumAmount || entered < row.lowerLimit)) {
        return row.lowerLimit <= kKoseiMinimumAmount ? kKoseiMinimumAmount : row.lowerLimit;
    }
    return std::clamp(entered, static_cast<double>(row.lowerLimit),
                      static_cast<double>(row.upperLimit));
}

// Takes the pieces by value, so the current-rate and pre-reform calls each fill their own copy.
// amounts lines up with pieces by index.
AveragePair Average(std::vector<RemunerationPiece> pieces, const std::vector<double>& amounts,
                    RemunerationMode mode, bool current, const RevaluationAmounts& a) {
    AveragePair result;
    int m[5] = {0, 0, 0, 0, 0};
    for (RemunerationPiece& p : pieces) {
        p.era = EraOf(p, mode);
        // Bonuses add 0 months, so they raise the era-4 sum without adding to its months.
        m[p.era] += p.months;
    }
    double sum[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        RemunerationPiece& p = pieces[i];
        // The rate comes from the row of the piece's last month and the limits from the row of its
        // first. For a monthly piece these are the same row, because AddPieces cuts at row ends. A
        // bonus keeps its entered amount, with no limits applied.
        const RevaluationRow& row = RevaluationRowOf(mode, p.last, a);
        p.rate = (current ? row.rateCurrent : row.ratePreReform) / 1000.0;
        p.amountUsed =
            p.bonus ? amounts[i] : AmountUsed(amounts[i], RevaluationRowOf(mode, p.first, a), mode);
        double v = p.amountUsed * p.rate;
        // Mutual-aid era-2 monthly pieces are scaled by the first service factor for the era-1
        // plus era-2 months, and by the second factor too only when there are no era-3 months.
        if (!p.bonus && mode == RemunerationMode::Kyosai && p.era == 2) {
            const int service = m[1] + m[2];
            v *= Factor(service, true) / 1000.0 *
                 (m[3] == 0 ? Factor(service, false) / 1000.0 : 1.0);
        }
        p.revalued = RoundHalfAwayFromZero(v);
        p.subtotal = p.bonus ? p.revalued : p.revalued * p.months;
        sum[p.era] += p.subtotal;
    }
    const int m123 = m[1] + m[2] + m[3];
    const double a3 = m[3] == 0 ? 0 : sum[3] / m[3];
    double before = 0;
    if (m123 > 0) {
        const auto setAsideEraOne = [&pieces] {
            for (RemunerationPiece& p : pieces) {
                p.setAside = p.setAside || p.era == 1;
            }
        };
        // In the mutual-aid mode, era-1 pieces are set aside and all era-1 and era-2 months take
        // the era-2 average, which is 0 without era-2 months. Era-3 months keep their own average.
        if (mode == RemunerationMode::Kyosai) {
            setAsideEraOne();
            before = ((m[1] + m[2]) * (m[2] == 0 ? 0 : sum[2] / m[2]) + m[3] * a3) / m123;
        } else if (m[1] == 0) {
            before = (sum[2] + sum[3]) / (m[2] + m[3]);
        } else if (m[2] >= kEraOneMonthsCounted) {
            setAsideEraOne();
            before = ((m[1] + m[2]) * sum[2] / m[2] + m[3] * a3) / m123;
        } else if (m[1] + m[2] >= kEraOneMonthsCounted) {
            // Otherwise, era-1 months fill the count latest first, since pieces run by start
            // month. Example with a count of 60 and 40 era-2 months: 20 are needed. Era-1 pieces
            // of 15 and then 10 months give all 15 and 5 of the second, whose subtotal is cut to 5
            // months; any earlier pieces are set aside. The sum over 60 months is then applied to
            // all era-1 and era-2 months.
            int needed = kEraOneMonthsCounted - m[2];
            double taken = 0;
            for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
                if (it->era != 1) {
                    continue;
                }
                if (needed <= 0) {
                    it->setAside = true;
                } else if (it->months <= needed) {
                    taken += it->subtotal;
                    needed -= it->months;
                } else {
                    it->subtotal = it->revalued * needed;
                    taken += it->subtotal;
                    needed = 0;
                }
            }
            before = ((m[1] + m[2]) * (taken + sum[2]) / kEraOneMonthsCounted + m[3] * a3) / m123;
        } else {
            // When era-1 and era-2 months together cannot fill the count, this is a plain average
            // over all three eras.
            before = (sum[1] + sum[2] + sum[3]) / m123;
        }
        before = RoundHalfAwayFromZero(before);
    }
    // Only a computed before-2003/4 average is raised to the floor. With no era-1 to era-3 months
    // it stays 0.
    const double floor = current ? a.averageFloorCurrent : a.averageFloorPreReform;
    if (m123 > 0 && before < floor) {
        before = floor;
    }
    // The from-2003/4 average divides the era-4 monthly subtotals plus the bonuses by the era-4
    // months. With bonuses only it is 0, and the floor applies only to a non-zero average.
    double from = m[4] == 0 ? 0 : sum[4] / m[4];
    if (from != 0 && from < floor) {
        from = floor;
    }
    result.beforeApril2003 = before;
    result.fromApril2003 = from;
    result.pieces = std::move(pieces);
    return result;
}

struct PieceList {
    std::vector<RemunerationPiece> pieces;
    std::vector<double> amounts;
};

PieceList Pieces(const std::vector<T_JNJR32_REC>& entries, int lastAllowed, RemunerationMode mode,
                 const RevaluationAmounts& a) {
    PieceList list;
    for (const T_JNJR32_REC& e : entries) {
        AddPieces(e, lastAllowed, mode, a, list.pieces);
        // Each entry's amount is copied onto every piece that entry yields, keeping amounts
        // index-aligned with pieces.
        list.amounts.resize(list.pieces.size(), e.PRICE);
    }
    return list;
}

}  // namespace

const RevaluationRow& RevaluationRowOf(RemunerationMode mode, int month,
                                       const RevaluationAmounts& a) {
    // The rows must run in rising lastMonth. A month past every row falls in the last row.
    for (const RevaluationRow& row : Table(mode, a)) {
        if (row.lastMonth >= month) {
            return row;
        }
    }
    return Table(mode, a).back();
}

bool TakesRemuneration(const T_JNJR03_REC& period) {
    // The answer depends on the scheme code and the payment-class code in BIKOU. Employees' and
    // miner periods count only as members, mutual-aid periods unless they are a withdrawal lump
    // sum, and mariner periods unless they are a withdrawal allowance. Any other scheme takes
    // none.
    const int scheme = CodeNumber(period.TYPE);
    const int paymentClass = CodeNumber(period.BIKOU);
    switch (scheme) {
        case Scheme::Kosei:
        case Scheme::KoseiMiner:
            return paymentClass == KoseiClass::Member;
        case Scheme::KyosaiNational:
        case Scheme::KyosaiLocal:
        case Scheme::KyosaiPrivate:
        case Scheme::KyosaiAgri:
            return paymentClass != KyosaiClass::WithdrawalLumpSum;
        case Scheme::Mariner:
            return paymentClass != MarinerClass::WithdrawalAllowance;
        case Scheme::KoseiKind4:
        case Scheme::MarinerVoluntary:
            return true;
        default:
            return false;
    }
}

bool InMode(int scheme, RemunerationMode mode) {
    if (mode == RemunerationMode::Kyosai) {
        // This is a range test, so it relies on the four association codes lying between
        // KyosaiNational and KyosaiAgri.
        return scheme >= Scheme::KyosaiNational && scheme <= Scheme::KyosaiAgri;
    }
    return scheme == Scheme::Kosei || scheme == Scheme::KoseiMiner || scheme == Scheme::Mariner ||
           scheme == Scheme::KoseiKind4 || scheme == Scheme::MarinerVoluntary;
}

std::vector<T_JNJR32_REC> WithWholePeriodEntries(const CaseView& rec) {
    std::vector<T_JNJR32_REC> entries = rec.Remunerations();
    for (const T_JNJR03_REC& p : rec.Periods()) {
        // The search also covers entries appended here, so a second period with the same key gets
        // no second entry. Added entries carry amount 0 and fail the amount check unless exempt.
        const bool keyed = std::any_of(entries.begin(), entries.end(), [&p](const T_JNJR32_REC& e) {
            return e.YMD == p.YMD && e.KUBUN == RemunerationKind::Segment;
        });
        if (TakesRemuneration(p) && !keyed) {
            entries.push_back({p.YMD, RemunerationKind::Segment, p.sYMD, p.eYMD, 0, 0, p.TYPE, ""});
        }
    }
    // The stable sort orders by first month and keeps list order on ties, which the latest-first
    // era-1 walk in Average relies on.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.sYMD < b.sYMD; });
    return entries;
}

RemunerationAverages ComputeRemunerationAverages(const CaseView& rec, RemunerationMode mode,
                                                 int todayMonth, const RevaluationAmounts& a) {
    std::vector<T_JNJR32_REC> entries;
    for (const T_JNJR32_REC& e : WithWholePeriodEntries(rec)) {
        if (InMode(CodeNumber(e.TYPE), mode)) {
            entries.push_back(e);
        }
    }
    return ComputeRemunerationAverages(entries, mode, todayMonth, a);
}

RemunerationAverages ComputeRemunerationAverages(const std::vector<T_JNJR32_REC>& entries,
                                                 RemunerationMode mode, int todayMonth,
                                                 const RevaluationAmounts& a) {
    RemunerationAverages r;
    // An empty list leaves computed false and sets no failure text.
    if (entries.empty()) {
        return r;
    }
    for (const T_JNJR32_REC& e : entries) {
        // Mutual-aid entries lying wholly in the first revaluation row may have no amount. Any
        // other entry below 1 stops the computation at the first such entry, with its period in
        // the message and the entry in missing.
        const bool exempt = mode == RemunerationMode::Kyosai &&
                            e.sYMD <= a.kyosai.front().lastMonth &&
                            e.eYMD <= a.kyosai.front().lastMonth;
        if (e.PRICE < 1 && !exempt) {
            r.failure = "下記の期間の標準報酬月額を入力してください。\r\n\r\n（" +
                        EraYearMonthText(e.sYMD) + "～" + EraYearMonthText(e.eYMD) + "）";
            r.missing = e;
            return r;
        }
    }
    const PieceList whole = Pieces(entries, 99999, mode, a);
    r.whole = Average(whole.pieces, whole.amounts, mode, true, a);
    r.wholeOld = Average(whole.pieces, whole.amounts, mode, false, a);
    // The up-to-today run keeps entries starting before today's month and cuts them at the month
    // before. toDateBuilt stays false when no entry had started, leaving the four to-date averages
    // at 0.
    std::vector<T_JNJR32_REC> toDate;
    for (const T_JNJR32_REC& e : entries) {
        if (e.sYMD < todayMonth) {
            toDate.push_back(e);
        }
    }
    if (!toDate.empty()) {
        const PieceList list = Pieces(toDate, todayMonth - 1, mode, a);
        r.toDateBuilt = true;
        r.toDate = Average(list.pieces, list.amounts, mode, true, a);
        r.toDateOld = Average(list.pieces, list.amounts, mode, false, a);
    }
    r.computed = true;
    return r;
}

void RemunerationAverages::StoreInto(T_JNJR96_REC& a, RemunerationMode mode) const {
    const auto yen = [](double v) { return static_cast<int>(Truncate(v)); };
    // Each field is picked by mode, so one call fills only that mode's eight fields. Without a
    // to-date run, its four fields receive 0.
    const bool kosei = mode == RemunerationMode::Kosei;
    (kosei ? a.KO_HYO : a.KY_HYO) = yen(whole.beforeApril2003);
    (kosei ? a.KO_HYO_OLD : a.KY_HYO_OLD) = yen(wholeOld.beforeApril2003);
    (kosei ? a.KO_HYO_SOU : a.KY_HYO_SOU) = yen(whole.fromApril2003);
    (kosei ? a.KO_HYO_SOU_OLD : a.KY_HYO_SOU_OLD) = yen(wholeOld.fromApril2003);
    (kosei ? a.KO_HON_HYO : a.KY_HON_HYO) = yen(toDate.beforeApril2003);
    (kosei ? a.KO_HON_HYO_OLD : a.KY_HON_HYO_OLD) = yen(toDateOld.beforeApril2003);
    (kosei ? a.KO_HON_HYO_SOU : a.KY_HON_HYO_SOU) = yen(toDate.fromApril2003);
    (kosei ? a.KO_HON_HYO_SOU_OLD : a.KY_HON_HYO_SOU_OLD) = yen(toDateOld.fromApril2003);
}

}  // namespace vernoa
