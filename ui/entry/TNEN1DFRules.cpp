/*
 * Implements the period-entry checks and the registration of a period into a case record. The
 * checks work on the case's period list. A single month is refused at or after the age-60 month,
 * or when it falls inside a non-gap period. A range is refused when it is reversed or when it
 * strictly encloses another non-gap period. CheckEnteredMonth runs as each month is entered, and
 * CheckRegistration repeats every test before RegisterPeriod. RegisterPeriod drops the old
 * period's remunerations in modify mode, stores the record and clears the averages of the affected
 * scheme families.
 */
#include "ui/entry/TNEN1DFRules.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "engine/RemunerationAverages.h"
#include "engine/StatutoryConstants.h"
#include "ui/entry/TNEN1DFTexts.h"

namespace vernoa {

namespace {

using namespace tnen1df;

// A period counts as a gap entry by its TYPE code alone. Both overlap tests skip gap entries, so a
// new period may be laid over them.
bool IsGapEntry(const T_JNJR03_REC& p) {
    return p.TYPE == kGapType;
}

// The refusal returns focus to the field and clears only that field's month. FirstMonth sets
// clearFirst, LastMonth sets clearLast, and any other field clears neither.
EntryRefusal Refuse(const char* message, EntryField field) {
    return {message, field, field == EntryField::FirstMonth, field == EntryField::LastMonth};
}

// The age-60 and overlap rules for one month of the entry.
EntryCheck CheckMonth(const std::vector<T_JNJR03_REC>& periods, int age60Month, int month,
                      EntryField field) {
    // The age test runs before the overlap test, so a month that fails both reports kAfterSixty.
    // The comparison is >=, so the age-60 month itself is refused.
    if (month >= age60Month) {
        return Refuse(kAfterSixty, field);
    }
    if (MonthInPeriod(periods, month)) {
        return Refuse(kOverlap, field);
    }
    return std::nullopt;
}

// A scheme needs a payment class exactly when PaymentClasses lists some for it. This decides both
// the kNoClass refusal and whether PeriodRecord stores a class in BIKOU.
bool HasClassList(int scheme) {
    return !PaymentClasses(scheme).empty();
}

// The range is inclusive at both ends and is tested on the key month YMD. HasRemunerationsIn and
// DeleteRemunerationsIn share it, so they always agree on which entries are in range.
auto KeyedIn(int first, int last) {
    return [first, last](const T_JNJR32_REC& r) { return first <= r.YMD && r.YMD <= last; };
}

}  // namespace

bool MonthInPeriod(const std::vector<T_JNJR03_REC>& periods, int month) {
    // Only the first covering period in list order is judged. If that one is a gap entry the month
    // counts as free, even when a later non-gap period also covers it.
    const auto covering = std::find_if(periods.begin(), periods.end(), [month](const auto& p) {
        return p.sYMD <= month && month <= p.eYMD;
    });
    return covering != periods.end() && !IsGapEntry(*covering);
}

bool EnclosesPeriod(const std::vector<T_JNJR03_REC>& periods, int first, int last) {
    return std::any_of(periods.begin(), periods.end(), [first, last](const auto& p) {
        // The comparisons are strict, so a period that starts at first or ends at last is not
        // counted here. Those shared end months are left to MonthInPeriod. For example, with
        // 10..20 a period 12..15 is enclosed, but 10..15 is not enclosed by this test.
        return !IsGapEntry(p) && p.sYMD > first && p.eYMD < last;
    });
}

int FirstMonthOfAge(int ageMonth, int age) {
    return MonthReachingAge(ageMonth, age);
}

int LastMonthOfAge(int ageMonth, int age) {
    // The result is the month before the next age is reached. If MonthReachingAge gives 500 for
    // age + 1, the last month of age is 499.
    return MonthReachingAge(ageMonth, age + 1) - 1;
}

PickedMonth FirstMonthOfAcquisition(const Date& acquired, const Date& birth) {
    // Only a date strictly before birth is refused, with month 0 and kBeforeBirth. The birth date
    // itself yields its own month.
    if (acquired < birth) {
        return {0, kBeforeBirth};
    }
    return {MonthNumberOfDate(acquired), ""};
}

PickedMonth LastMonthBeforeLoss(const Date& lost, const Date& birth) {
    // The date is shifted back with ShiftDate before anything else. The shifted date, not the loss
    // date, is what must not precede birth and what gives the month.
    const Date lastCounted = ShiftDate(0, -1, 0, lost);
    if (lastCounted < birth) {
        return {0, kBeforeBirth};
    }
    return {MonthNumberOfDate(lastCounted), ""};
}

EntryCheck CheckEnteredMonth(const std::vector<T_JNJR03_REC>& periods, int age60Month,
                             const PeriodEntry& entry, EntryField changed) {
    // Only the month just changed is tested against age 60 and overlap, because the other end was
    // tested when it was entered.
    const int month = changed == EntryField::FirstMonth ? entry.first : entry.last;
    if (EntryCheck refused = CheckMonth(periods, age60Month, month, changed)) {
        return refused;
    }
    // The range tests need both ends. While either end is still 0, the single-month test is the
    // whole check.
    if (entry.first == 0 || entry.last == 0) {
        return std::nullopt;
    }
    // A reversed range is blamed on the field just changed, so only that month is cleared.
    if (entry.last < entry.first) {
        return Refuse(kBadRange, changed);
    }
    if (EnclosesPeriod(periods, entry.first, entry.last)) {
        return Refuse(kOverlap, changed);
    }
    return std::nullopt;
}

EntryCheck CheckRegistration(const std::vector<T_JNJR03_REC>& periods, int age60Month,
                             const PeriodEntry& entry) {
    // The missing-value refusals keep the default clear flags, so nothing already entered is
    // wiped.
    if (entry.first == 0) {
        return EntryRefusal{kNoFirst, EntryField::FirstMonth};
    }
    if (entry.last == 0) {
        return EntryRefusal{kNoLast, EntryField::LastMonth};
    }
    if (entry.scheme == 0) {
        return EntryRefusal{kNoScheme, EntryField::Scheme};
    }
    if (HasClassList(entry.scheme) && entry.paymentClass == 0) {
        return EntryRefusal{kNoClass, EntryField::PaymentClass};
    }
    // These tests come before CheckMonth, so both ends are tested for age before either is tested
    // for overlap.
    if (entry.first >= age60Month) {
        return Refuse(kAfterSixty, EntryField::FirstMonth);
    }
    if (entry.last >= age60Month) {
        return Refuse(kAfterSixty, EntryField::LastMonth);
    }
    if (EntryCheck refused = CheckMonth(periods, age60Month, entry.first, EntryField::FirstMonth)) {
        return refused;
    }
    if (EntryCheck refused = CheckMonth(periods, age60Month, entry.last, EntryField::LastMonth)) {
        return refused;
    }
    if (entry.last < entry.first) {
        return Refuse(kBadRange, EntryField::LastMonth);
    }
    if (EnclosesPeriod(periods, entry.first, entry.last)) {
        // An enclosed period cannot be blamed on one end, so both months are cleared and focus
        // goes to the first month.
        return EntryRefusal{kOverlap, EntryField::FirstMonth, true, true};
    }
    return std::nullopt;
}

ClassStart ApplyClassStart(const PeriodEntry& entry) {
    // Only the three exemption classes of Nat1 have a start month. Every other scheme or class
    // keeps its first month with no message.
    if (entry.scheme != Scheme::Nat1) {
        return {entry.first, "", false};
    }
    int start = 0;
    const char* message = "";
    switch (entry.paymentClass) {
        case Nat1Class::ExemptHalf:
            start = statutory::kMonth2002_04;
            message = kHalfStart;
            break;
        case Nat1Class::Exempt3Q:
            start = statutory::kMonth2006_07;
            message = kQuarterStart;
            break;
        case Nat1Class::Exempt1Q:
            start = statutory::kMonth2006_07;
            message = kThreeQuarterStart;
            break;
        default:
            return {entry.first, "", false};
    }
    // Suppose the class starts at month S. With first S-3 and last S+5 the result is {S, start
    // message, false}. With last S-1 it is the refusal below. With first S or later nothing
    // changes.
    if (entry.first >= start) {
        return {entry.first, "", false};
    }
    if (entry.last < start) {
        // A refused period keeps its first month, and the start message is joined to
        // kWhollyBeforeStart with CRLF.
        return {entry.first, std::string(message) + "\r\n" + kWhollyBeforeStart, true};
    }
    return {start, message, false};
}

bool AsksRetirementTiming(int scheme, int last, int age60Month) {
    // The question applies only when the last month is the one just before the age-60 month, and
    // only for the two kyosai schemes. A last month of 0 never asks.
    return last != 0 && last + 1 == age60Month &&
           (scheme == Scheme::KyosaiNational || scheme == Scheme::KyosaiLocal);
}

int RetirementTimingAfter(int current, bool askedNow, bool fiscalYearEnd, bool askedAtOpen) {
    // An answer given now wins. Otherwise, a timing that was asked at open but is no longer asked
    // resets to NotAsked. A timing never asked keeps its current value.
    if (askedNow) {
        return fiscalYearEnd ? KyosaiTeinen::FiscalYearEnd : KyosaiTeinen::BeforeBirthday;
    }
    return askedAtOpen ? KyosaiTeinen::NotAsked : current;
}

bool HasRemunerationsIn(const std::vector<T_JNJR32_REC>& entries, int first, int last) {
    return std::any_of(entries.begin(), entries.end(), KeyedIn(first, last));
}

void DeleteRemunerationsIn(T_CASE_REC& rec, int first, int last) {
    // The work is done on a copy that is written back, with the case marked modified, only when at
    // least one entry was erased.
    std::vector<T_JNJR32_REC> kept = rec.Remunerations();
    if (std::erase_if(kept, KeyedIn(first, last)) > 0) {
        rec.SetRemunerations(std::move(kept));
        rec.MarkModified();
    }
}

T_JNJR03_REC PeriodRecord(const PeriodEntry& entry) {
    // A class is stored in BIKOU only for a scheme with a class list and a positive class;
    // otherwise BIKOU is empty. The scheme is stored as decimal text, and the last month is passed
    // twice.
    const std::string bikou = HasClassList(entry.scheme) && entry.paymentClass > 0
                                  ? std::to_string(entry.paymentClass)
                                  : "";
    return {entry.last, entry.first, entry.last, std::to_string(entry.scheme), bikou};
}

PeriodEntry EntryOfPeriod(const T_JNJR03_REC& period) {
    // This reverses PeriodRecord for the dialog. An unknown scheme or a gap entry opens with
    // neither scheme nor class chosen, and a class of 0 or less opens unchosen.
    const int scheme = CodeNumber(period.TYPE);
    const int paymentClass = CodeNumber(period.BIKOU);
    const bool knownScheme = IsKnownScheme(scheme) && scheme != Scheme::Gap;
    return {period.sYMD, period.eYMD, knownScheme ? scheme : 0,
            knownScheme && paymentClass > 0 ? paymentClass : 0};
}

void ClearFamilyAverages(T_JNJR96_REC& averages, int scheme, bool untilToday) {
    // The whole-career pair, then the up-to-today pair, of one family.
    const auto clear = [untilToday](int& whole, int& wholeOld, int& today, int& todayOld) {
        whole = wholeOld = 0;
        if (untilToday) {
            today = todayOld = 0;
        }
    };
    // A scheme in neither mode clears nothing. The ..._SOU members are never among those cleared
    // here.
    if (InMode(scheme, RemunerationMode::Kosei)) {
        clear(averages.KO_HYO, averages.KO_HYO_OLD, averages.KO_HON_HYO, averages.KO_HON_HYO_OLD);
    } else if (InMode(scheme, RemunerationMode::Kyosai)) {
        clear(averages.KY_HYO, averages.KY_HYO_OLD, averages.KY_HON_HYO, averages.KY_HON_HYO_OLD);
    }
}

void RegisterPeriod(T_CASE_REC& rec, const Registration& registration) {
    const PeriodEntry& entry = registration.entry;
    if (registration.modified) {
        // In modify mode the key months of the old range are deleted, not those of the new one.
        DeleteRemunerationsIn(rec, registration.modified->first, registration.modified->last);
    }
    // The timing is written on every registration, so callers pass the value from
    // RetirementTimingAfter.
    rec.contact.KYOSAI_TEINEN_FlG = registration.retirementTiming;
    rec.AddPeriod(PeriodRecord(entry));
    // Each family's up-to-today pair is cleared only when its own period began before todayMonth.
    // The old scheme is handled the same way just below.
    ClearFamilyAverages(rec.averages, entry.scheme, entry.first < registration.todayMonth);
    if (registration.modified) {
        const PeriodEntry& old = *registration.modified;
        ClearFamilyAverages(rec.averages, old.scheme, old.first < registration.todayMonth);
    }
}

}  // namespace vernoa
