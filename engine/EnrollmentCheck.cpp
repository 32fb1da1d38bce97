/*
 * Checks a case's entered periods before any tally. It refuses a case with no entered period, or
 * with one ending at or after the age-60 month. Only then does it run the tally and the
 * qualification test twice: once cut at the month before today, and once with a cut of 0. Gap rows
 * are skipped by both searches.
 */
#include "engine/EnrollmentCheck.h"

#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "engine/TallyTexts.h"

namespace vernoa {

namespace {

// The first entered period that ends at or after the age-60 month, or -1.
int FirstPeriodFromSixty(const std::vector<T_JNJR03_REC>& periods, int age60Month) {
    for (size_t i = 0; i < periods.size(); ++i) {
        if (periods[i].TYPE != kGapType && periods[i].eYMD >= age60Month) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const T_JNJR03_REC* LastEnteredPeriod(const std::vector<T_JNJR03_REC>& periods) {
    for (auto it = periods.rbegin(); it != periods.rend(); ++it) {
        if (it->TYPE != kGapType) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace

EnrollmentCheck RunEnrollmentCheck(const CaseView& rec, const Date& today) {
    EnrollmentCheck check;
    const std::vector<T_JNJR03_REC>& periods = rec.Periods();
    const int age60Month = rec.Derived().age60Month;
    const T_JNJR03_REC* last = LastEnteredPeriod(periods);
    if (last == nullptr) {
        check.failure = TallyFailure::NoPeriods;
        check.failureText = texts::kNoPeriods;
        return check;
    }
    // failedRow indexes the whole list, gap rows included. On the NoPeriods path it stays -1, and
    // on either failure the tallies and qualifications keep their defaults.
    check.failedRow = FirstPeriodFromSixty(periods, age60Month);
    if (check.failedRow >= 0) {
        check.failure = TallyFailure::PeriodAfterSixty;
        check.failureText = texts::kPeriodAfterSixty;
        return check;
    }
    const TallyInput tallyInput = TallyInput::Of(rec);
    const QualificationInput qualificationInput = QualificationInput::Of(rec, today);
    check.tallyToDate = TallyPeriods(tallyInput, MonthNumberOfDate(today) - 1);
    check.qualificationToDate = CheckQualification(check.tallyToDate, qualificationInput);
    check.tally = TallyPeriods(tallyInput, 0);
    check.qualification = CheckQualification(check.tally, qualificationInput);
    // Reaching here, the last entered period ends before the age-60 month, so this only asks
    // whether it ends exactly in the month before. An unqualified case whose last period ends at
    // age60Month − 2 or earlier sets the flag.
    check.missingUntilSixty = !check.qualification.Qualified && last->eYMD != age60Month - 1;
    return check;
}

}  // namespace vernoa
