/*
 * Keeps a case record's period and remuneration lists in order and its derived month figures
 * current. RecomputeDerived turns the person's dates into month numbers and renumbers dependants.
 * RebuildGapEntries then fills the months that no period covers between the age-20 and age-60
 * months, so it relies on derived_ being current. Editing methods set modified_, but SetPeriods
 * and SetRemunerations do not, and MarkLoaded and MarkSaved clear it. The Stored* lists leave out
 * gap entries and entries ending at or after the age-60 month.
 */
#include "core/CaseRecord.h"

#include <algorithm>
#include <cstdio>

#include "core/Calendar.h"
#include "core/SchemeCodes.h"

namespace vernoa {

namespace {

// PatternLabel writes this prefix and PatternTypeOfLabel tests for it, so the two stay in step
// through this one constant.
constexpr std::string_view kPatternPrefix = "ﾊﾟﾀｰﾝ";

bool IsGap(const T_JNJR03_REC& p) {
    return p.TYPE == kGapType;
}

// The stable sort keeps entries with the same key month in the order they were added.
void SortByKeyMonth(std::vector<T_JNJR03_REC>& periods) {
    std::stable_sort(periods.begin(), periods.end(),
                     [](const auto& a, const auto& b) { return a.YMD < b.YMD; });
}

// The caller passes the first and last months of the uncovered run, both inclusive.
T_JNJR03_REC GapEntry(int first, int last) {
    return {last, first, last, kGapType, ""};
}

}  // namespace

AgeSeries EmptyAgeSeries() {
    AgeSeries series;
    series.fill(-1.0);
    return series;
}

PartnerFigures PartnerFiguresOf(const T_JNJR980_REC& settings) {
    return {true,       settings.FURIAGE, settings.KAKYUAGE, settings.BUBUN_AGE, settings.TOKU_AGE,
            settings.N, settings.S};
}

T_JNJR980_REC SettingsRowOf(const PartnerFigures& partner) {
    T_JNJR980_REC settings;
    settings.FURIAGE = partner.FURIAGE;
    settings.KAKYUAGE = partner.KAKYUAGE;
    settings.BUBUN_AGE = partner.BUBUN_AGE;
    settings.TOKU_AGE = partner.TOKU_AGE;
    settings.N = partner.N;
    settings.S = partner.S;
    return settings;
}

void T_CASE_REC::Clear() {
    *this = T_CASE_REC();
}

// Figures are built in a fresh CaseDerived and assigned whole, so a date that is now empty leaves
// its field at the default instead of a stale value. Okinawa dates count only when OKINAWA is set,
// and spouse dates only when HAIGUSYA is set.
void T_CASE_REC::RecomputeDerived() {
    CaseDerived d;
    if (!person.BIRTH.empty()) {
        d.birthMonth = MonthNumberOfDate(person.BIRTH);
        d.birthDay = person.BIRTH.day;
        d.ageMonth = AgeReckoningMonth(person.BIRTH);
        d.age20Month = MonthReachingAge(d.ageMonth, 20);
        d.age60Month = MonthReachingAge(d.ageMonth, 60);
    }
    if (person.OKINAWA) {
        if (!person.S_OKINAWA.empty()) {
            d.okinawaStartMonth = MonthNumberOfDate(person.S_OKINAWA);
            d.okinawaStartDay = person.S_OKINAWA.day;
        }
        if (!person.E_OKINAWA.empty()) {
            d.okinawaEndMonth = MonthNumberOfDate(person.E_OKINAWA);
            d.okinawaEndDay = person.E_OKINAWA.day;
        }
    }
    if (person.HAIGUSYA) {
        if (!person.HAI_BIRTH.empty()) {
            d.spouseBirthMonth = MonthNumberOfDate(person.HAI_BIRTH);
            d.spouseBirthDay = person.HAI_BIRTH.day;
            d.spouseAgeMonth = AgeReckoningMonth(person.HAI_BIRTH);
        }
        if (!person.MARIDE.empty()) {
            d.marriageMonth = MonthNumberOfDate(person.MARIDE);
        }
    }
    // Dependants beyond kMaxDependants are dropped, and FUYOU then follows the trimmed count.
    if (dependants.size() > kMaxDependants) {
        dependants.resize(kMaxDependants);
    }
    person.FUYOU = static_cast<int>(dependants.size());
    for (size_t i = 0; i < dependants.size(); ++i) {
        T_JNJR95_REC& child = dependants[i];
        // CHILD_NO is the 1-based position, so the third dependant gets 3.
        child.CHILD_NO = static_cast<int>(i) + 1;
        child.ageMonth = child.BIRTH.empty() ? 0 : AgeReckoningMonth(child.BIRTH);
    }
    // For example, a spouse and two dependants give 3.
    d.familyCount = (person.HAIGUSYA ? 1 : 0) + person.FUYOU;
    derived_ = d;
}

void T_CASE_REC::AddPeriod(const T_JNJR03_REC& period) {
    T_JNJR03_REC entry = period;
    // The key month becomes the end month, so periods sort by where they end.
    entry.YMD = entry.eYMD;
    periods_.push_back(entry);
    SortByKeyMonth(periods_);
    RebuildGapEntries();
    modified_ = true;
}

void T_CASE_REC::DeletePeriod(size_t index) {
    // An index out of range does nothing and leaves modified_ as it was.
    if (index >= periods_.size()) {
        return;
    }
    periods_.erase(periods_.begin() + static_cast<std::ptrdiff_t>(index));
    RebuildGapEntries();
    modified_ = true;
}

void T_CASE_REC::DeleteAllPeriods() {
    periods_.clear();
    RebuildGapEntries();
    modified_ = true;
}

void T_CASE_REC::SetPeriods(std::vector<T_JNJR03_REC> periods) {
    periods_ = std::move(periods);
    for (T_JNJR03_REC& p : periods_) {
        p.YMD = p.eYMD;
    }
    SortByKeyMonth(periods_);
    RebuildGapEntries();
}

void T_CASE_REC::RebuildGapEntries() {
    // Old gaps are removed first, so repeated rebuilds never pile up gap entries.
    std::erase_if(periods_, IsGap);
    SortByKeyMonth(periods_);
    // With no birth date, age20Month is 0 and no gaps are made.
    if (derived_.age20Month == 0) {
        return;
    }
    std::vector<T_JNJR03_REC> gaps;
    // Example: age20Month 240, periods 250–260 and 270–280, age60Month 720 give gaps 240–249,
    // 261–269 and 281–719.
    int next = derived_.age20Month;
    for (const T_JNJR03_REC& p : periods_) {
        if (next < p.sYMD) {
            gaps.push_back(GapEntry(next, p.sYMD - 1));
        }
        next = p.eYMD + 1;
    }
    if (next < derived_.age60Month) {
        gaps.push_back(GapEntry(next, derived_.age60Month - 1));
    }
    // Gaps are appended and the whole list is sorted again, so they fall in between the real
    // periods by key month.
    periods_.insert(periods_.end(), gaps.begin(), gaps.end());
    SortByKeyMonth(periods_);
}

void T_CASE_REC::AddRemuneration(const T_JNJR32_REC& entry) {
    remunerations_.push_back(entry);
    std::stable_sort(remunerations_.begin(), remunerations_.end(),
                     [](const auto& a, const auto& b) { return a.YMD < b.YMD; });
    modified_ = true;
}

void T_CASE_REC::DeleteRemunerations(int ymd, int kubun) {
    // Every entry matching both ymd and kubun is removed, and modified_ is set only if at least
    // one went.
    if (std::erase_if(remunerations_, [&](const T_JNJR32_REC& r) {
            return r.YMD == ymd && r.KUBUN == kubun;
        }) > 0) {
        modified_ = true;
    }
}

void T_CASE_REC::DeleteAllRemunerations() {
    remunerations_.clear();
    modified_ = true;
}

void T_CASE_REC::SetRemunerations(std::vector<T_JNJR32_REC> entries) {
    remunerations_ = std::move(entries);
    std::stable_sort(remunerations_.begin(), remunerations_.end(),
                     [](const auto& a, const auto& b) { return a.YMD < b.YMD; });
}

std::vector<T_JNJR03_REC> T_CASE_REC::StoredPeriods() const {
    std::vector<T_JNJR03_REC> stored;
    for (const T_JNJR03_REC& p : periods_) {
        if (!IsGap(p) && p.eYMD < derived_.age60Month) {
            stored.push_back(p);
        }
    }
    return stored;
}

std::vector<T_JNJR32_REC> T_CASE_REC::StoredRemunerations() const {
    std::vector<T_JNJR32_REC> stored;
    for (const T_JNJR32_REC& r : remunerations_) {
        if (r.eYMD < derived_.age60Month) {
            stored.push_back(r);
        }
    }
    return stored;
}

// A voluntary period with an empty BIKOU gets the Paid class, and the disability class is zeroed
// when the flag is below 1. Derived months are recomputed before the gaps because the gaps read
// them.
void T_CASE_REC::ApplyReadBackCorrections() {
    for (T_JNJR03_REC& p : periods_) {
        if (CodeNumber(p.TYPE) == Scheme::Voluntary && p.BIKOU.empty()) {
            p.BIKOU = std::to_string(VoluntaryClass::Paid);
        }
    }
    if (contact.SYOGAI_FLG < 1) {
        contact.SYOGAI_CLASS = 0;
    }
    koPatternLabel =
        averages.KO_MODEL_TYPE >= 1 ? PatternLabel(averages.KO_MODEL_TYPE, averages.KO_DAY) : "";
    kyPatternLabel =
        averages.KY_MODEL_TYPE >= 1 ? PatternLabel(averages.KY_MODEL_TYPE, averages.KY_DAY) : "";
    RecomputeDerived();
    RebuildGapEntries();
}

void T_CASE_REC::MarkLoaded() {
    // Keeps the sex, spouse and Okinawa flags and the averages as they were loaded, for later
    // comparison.
    loaded = {person.SEX, person.HAIGUSYA, person.OKINAWA, averages};
    previousSpouseRecNo = person.HAI_RECNO;
    modified_ = false;
}

void T_CASE_REC::MarkSaved() {
    // The previous spouse record number is 0 when there is no spouse.
    previousSpouseRecNo = person.HAIGUSYA ? person.HAI_RECNO : 0;
    modified_ = false;
}

std::string PatternLabel(int patternType, const Date& day) {
    char date[16];
    // The date is written as YYYY/MM/DD after the prefix, the type number and a space.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", day.year, day.month, day.day);
    return std::string(kPatternPrefix) + std::to_string(patternType) + " " + date + " 入力";
}

int PatternTypeOfLabel(const std::string& label) {
    if (label.rfind(kPatternPrefix, 0) != 0 || label.size() <= kPatternPrefix.size()) {
        return 0;
    }
    // Only one character after the prefix is read, so a label for type 12 yields 1. A missing
    // prefix or a non-digit yields 0.
    const char digit = label[kPatternPrefix.size()];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace vernoa
