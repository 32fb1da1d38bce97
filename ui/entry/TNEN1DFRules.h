#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "core/Date.h"

// The rules of the enrollment history entry: where a period may lie, what registering it does
// to the case. Plain functions over the case record, shared by the dialog and its tests.
namespace vernoa {

// The period being entered. Months are 0 while not set; scheme and class codes 0 while none is
// chosen.
struct PeriodEntry {
    int first = 0;
    int last = 0;
    int scheme = 0;
    int paymentClass = 0;

    friend bool operator==(const PeriodEntry&, const PeriodEntry&) = default;
};

enum class EntryField { None, FirstMonth, LastMonth, Scheme, PaymentClass };

// A refused entry: the message, the field the focus returns to, and the months to clear.
struct EntryRefusal {
    std::string message;
    EntryField focus = EntryField::None;
    bool clearFirst = false;
    bool clearLast = false;

    friend bool operator==(const EntryRefusal&, const EntryRefusal&) = default;
};
// Nothing when the entry is accepted.
using EntryCheck = std::optional<EntryRefusal>;

// The first entry in list order that covers the month exists and is no gap entry.
bool MonthInPeriod(const std::vector<T_JNJR03_REC>& periods, int month);
// An entry other than a gap entry lies inside first..last without touching either end.
bool EnclosesPeriod(const std::vector<T_JNJR03_REC>& periods, int first, int last);

// The months an age stands for: the month it is reached, and the last month before the next.
int FirstMonthOfAge(int ageMonth, int age);
int LastMonthOfAge(int ageMonth, int age);

// A month taken from a picked date; refused with its message when the date is before birth.
struct PickedMonth {
    int month = 0;
    std::string refusal;

    friend bool operator==(const PickedMonth&, const PickedMonth&) = default;
};
// The month of the date insured status was acquired: the first month counted.
PickedMonth FirstMonthOfAcquisition(const Date& acquired, const Date& birth);
// The month before the date insured status was lost: the last month counted.
PickedMonth LastMonthBeforeLoss(const Date& lost, const Date& birth);

// The check when one month has just been entered; a refusal clears that month.
EntryCheck CheckEnteredMonth(const std::vector<T_JNJR03_REC>& periods, int age60Month,
                             const PeriodEntry& entry, EntryField changed);
// Everything registration asks of the entry, in the order the adviser is told.
EntryCheck CheckRegistration(const std::vector<T_JNJR03_REC>& periods, int age60Month,
                             const PeriodEntry& entry);

// Half and quarter payments exist only from their start months: an earlier first month moves to
// the start (with the message). A period wholly before the start is refused instead.
struct ClassStart {
    int first = 0;
    std::string message;  // empty when the first month stands
    bool refused = false;

    friend bool operator==(const ClassStart&, const ClassStart&) = default;
};
ClassStart ApplyClassStart(const PeriodEntry& entry);

// A national or local public servants' period that ends just before the age-60 month asks
// when the client retires.
bool AsksRetirementTiming(int scheme, int last, int age60Month);
// The case's retirement timing after registration.
int RetirementTimingAfter(int current, bool askedNow, bool fiscalYearEnd, bool askedAtOpen);

// The remuneration entries whose key month lies in first..last.
bool HasRemunerationsIn(const std::vector<T_JNJR32_REC>& entries, int first, int last);
void DeleteRemunerationsIn(T_CASE_REC& rec, int first, int last);

// The stored period of an entry, and the entry a stored period opens as.
T_JNJR03_REC PeriodRecord(const PeriodEntry& entry);
PeriodEntry EntryOfPeriod(const T_JNJR03_REC& period);

// The average remunerations a scheme's periods feed: the employees' pension (4, 5, 11, 16, 17)
// or mutual aid (6 to 9). Clears the family's whole-career averages, and with untilToday its
// up-to-today averages too; other schemes clear nothing.
void ClearFamilyAverages(T_JNJR96_REC& averages, int scheme, bool untilToday);

// Registers a checked entry in the case: in modify mode the remunerations of the period as it
// was go, the retirement timing is set, the period is added (gap entries rebuilt) and the
// averages it changes are cleared.
struct Registration {
    PeriodEntry entry;
    std::optional<PeriodEntry> modified;  // the period as it was, in modify mode
    int retirementTiming = 0;
    int todayMonth = 0;
};
void RegisterPeriod(T_CASE_REC& rec, const Registration& registration);

}  // namespace vernoa
