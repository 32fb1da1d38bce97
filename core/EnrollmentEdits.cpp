/*
 * Edits the case's period list so that a newly added period takes over every month it covers, and
 * replaces remuneration entries by key. The entries that overlap are cut, the new entry is
 * appended, and the whole list goes back through SetPeriods so that the gap entries are rebuilt.
 */
#include "core/EnrollmentEdits.h"

#include <string>
#include <vector>

#include "core/SchemeCodes.h"

namespace vernoa {

namespace {

T_JNJR03_REC PartOf(const T_JNJR03_REC& entry, int first, int last) {
    T_JNJR03_REC part = entry;
    part.sYMD = first;
    part.eYMD = last;
    // The key month follows the new end month, keeping YMD equal to eYMD.
    part.YMD = last;
    return part;
}

// The entries with every month from first to last taken out of them.
std::vector<T_JNJR03_REC> OutsideOf(const std::vector<T_JNJR03_REC>& periods, int first, int last) {
    std::vector<T_JNJR03_REC> kept;
    for (const T_JNJR03_REC& p : periods) {
        // With a range of 150 to 160, an entry running from 100 to 200 leaves 100–149 and 161–200,
        // while an entry running from 150 to 155 leaves nothing.
        if (p.eYMD < first || p.sYMD > last) {
            kept.push_back(p);
            continue;
        }
        if (p.sYMD < first) {
            kept.push_back(PartOf(p, p.sYMD, first - 1));
        }
        if (p.eYMD > last) {
            kept.push_back(PartOf(p, last + 1, p.eYMD));
        }
    }
    return kept;
}

// The new period wins where it overlaps the entries of the list.
void AddPeriodOver(T_CASE_REC& rec, int first, int last, int scheme, int paymentClass) {
    std::vector<T_JNJR03_REC> periods = OutsideOf(rec.Periods(), first, last);
    // The fields go in the order YMD, sYMD, eYMD, TYPE, BIKOU, so the scheme code goes into TYPE
    // and the payment class into BIKOU, both as decimal text.
    periods.push_back({last, first, last, std::to_string(scheme), std::to_string(paymentClass)});
    rec.SetPeriods(std::move(periods));
    rec.MarkModified();
}

}  // namespace

void AddEmployeesPeriod(T_CASE_REC& rec, int first, int last) {
    AddPeriodOver(rec, first, last, Scheme::Kosei, KoseiClass::Member);
}

void AddPaidCategory1Period(T_CASE_REC& rec, int first, int last) {
    AddPeriodOver(rec, first, last, Scheme::Nat1, Nat1Class::Paid);
}

void PutRemuneration(T_CASE_REC& rec, const T_JNJR32_REC& entry) {
    // Deleting first makes the new entry replace, rather than sit beside, any entry with the same
    // key month and kind.
    rec.DeleteRemunerations(entry.YMD, entry.KUBUN);
    rec.AddRemuneration(entry);
}

}  // namespace vernoa
