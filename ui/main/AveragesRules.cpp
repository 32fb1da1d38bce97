/*
 * Maps the sixteen average fields onto T_JNJR96_REC members by index and holds the rules built on
 * that map. The order is fixed: 0–7 are kosei and 8–15 kyosai, and within each family 0–3 are all
 * months and 4–7 to date, so FamilyOf and IsToDate are arithmetic on the index. PrepareAverages
 * decides from the enrollment tallies which groups the page enables, zeroing a family with no
 * months in the case itself. The page then applies IsEnabled, CopyFromAllMonths and
 * FirstMissingAverage against that arrangement.
 */
#include "ui/main/AveragesRules.h"

#include <array>

#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "engine/ModelPatterns.h"
#include "ui/main/AveragesTexts.h"

namespace vernoa {

namespace at = texts::averages;

namespace {

// kNames and kMembers must stay in the order of the AverageField enumerators, because both are
// indexed by the enumerator's value.
constexpr std::array<const char*, kAverageFieldCount> kNames = {
    "HyoKoEdit",   "HyoKoEditMae",   "HyoKoEditSou",   "HyoKoEditSouMae",
    "HyoKo2Edit",  "HyoKo2EditMae",  "HyoKo2EditSou",  "HyoKo2EditSouMae",
    "HyoKyoEdit",  "HyoKyoEditMae",  "HyoKyoEditSou",  "HyoKyoEditSouMae",
    "HyoKyo2Edit", "HyoKyo2EditMae", "HyoKyo2EditSou", "HyoKyo2EditSouMae",
};

// Pointers to members let one index read or write any of the sixteen ints of a record.
constexpr std::array<int T_JNJR96_REC::*, kAverageFieldCount> kMembers = {
    &T_JNJR96_REC::KO_HYO,         &T_JNJR96_REC::KO_HYO_OLD,
    &T_JNJR96_REC::KO_HYO_SOU,     &T_JNJR96_REC::KO_HYO_SOU_OLD,
    &T_JNJR96_REC::KO_HON_HYO,     &T_JNJR96_REC::KO_HON_HYO_OLD,
    &T_JNJR96_REC::KO_HON_HYO_SOU, &T_JNJR96_REC::KO_HON_HYO_SOU_OLD,
    &T_JNJR96_REC::KY_HYO,         &T_JNJR96_REC::KY_HYO_OLD,
    &T_JNJR96_REC::KY_HYO_SOU,     &T_JNJR96_REC::KY_HYO_SOU_OLD,
    &T_JNJR96_REC::KY_HON_HYO,     &T_JNJR96_REC::KY_HON_HYO_OLD,
    &T_JNJR96_REC::KY_HON_HYO_SOU, &T_JNJR96_REC::KY_HON_HYO_SOU_OLD,
};

int IndexOf(AverageField field) {
    return static_cast<int>(field);
}

// The checks of "次画面(F6)" in their order; the all-months ones are not made in the
// disability-and-survivors mode.
struct MissingCheck {
    AverageField field;
    bool allMonths;
};
// This order is the order of the warnings. at::kMissing is indexed by the same position, so the
// two arrays must stay in step.
constexpr std::array<MissingCheck, 8> kMissingChecks = {{
    {AverageField::HyoKo, true},
    {AverageField::HyoKo2, false},
    {AverageField::HyoKyo, true},
    {AverageField::HyoKyo2, false},
    {AverageField::HyoKoMae, true},
    {AverageField::HyoKo2Mae, false},
    {AverageField::HyoKyoMae, true},
    {AverageField::HyoKyo2Mae, false},
}};

struct FamilyLayout {
    bool enabled = false;
    bool toDate = false;
    bool model = false;
    std::string wageLabel;
};

void ClearFamily(T_JNJR96_REC& averages, RemunerationMode family) {
    for (int i = 0; i < kAverageFieldCount; ++i) {
        if (FamilyOf(AverageFieldAt(i)) == family) {
            AverageValue(averages, AverageFieldAt(i)) = 0;
        }
    }
    (family == RemunerationMode::Kosei ? averages.KO_MODEL : averages.KY_MODEL) = 0;
}

FamilyLayout LayoutFamily(T_CASE_REC& rec, const EnrollmentCheck& check, RemunerationMode family,
                          bool disabilityMode, int todayMonth) {
    const bool kosei = family == RemunerationMode::Kosei;
    // In disability mode a family is enabled only by months up to today; otherwise by all months.
    const PeriodTally& tally = disabilityMode ? check.tallyToDate : check.tally;
    FamilyLayout layout;
    // A family with no months has every average and its model wage zeroed in the case record
    // itself, not just disabled on the page.
    if ((kosei ? tally.KoseiMonths() : tally.KyosaiMonths()) <= 0) {
        ClearFamily(rec.averages, family);
        layout.wageLabel = at::kCurrentWage;
        return layout;
    }
    layout.enabled = true;
    const double toDate =
        kosei ? check.tallyToDate.KoseiMonths() : check.tallyToDate.KyosaiMonths();
    layout.toDate = toDate > 0;
    const std::optional<int> reference = WageReferenceMonthOf(rec, family, todayMonth);
    layout.model = reference.has_value();
    // Without a reference month the family's model wage is zeroed and the model is not offered.
    if (!reference) {
        (kosei ? rec.averages.KO_MODEL : rec.averages.KY_MODEL) = 0;
    }
    layout.wageLabel = WageLabel(reference, todayMonth, rec.Derived().ageMonth);
    return layout;
}

}  // namespace

AverageField AverageFieldAt(int index) {
    return static_cast<AverageField>(index);
}

const char* AverageFieldName(AverageField field) {
    return kNames[static_cast<size_t>(IndexOf(field))];
}

int& AverageValue(T_JNJR96_REC& averages, AverageField field) {
    return averages.*kMembers[static_cast<size_t>(IndexOf(field))];
}

int AverageValue(const T_JNJR96_REC& averages, AverageField field) {
    return averages.*kMembers[static_cast<size_t>(IndexOf(field))];
}

RemunerationMode FamilyOf(AverageField field) {
    // For example, index 5 is kosei to date (5 < 8, and 5 % 8 = 5 ≥ 4), and index 9 is kyosai all
    // months.
    return IndexOf(field) < 8 ? RemunerationMode::Kosei : RemunerationMode::Kyosai;
}

bool IsToDate(AverageField field) {
    return IndexOf(field) % 8 >= 4;
}

// A to-date field needs both its family and its to-date group enabled; an all-months field needs
// only its family.
bool IsEnabled(const AverageGroups& groups, AverageField field) {
    if (FamilyOf(field) == RemunerationMode::Kosei) {
        return groups.kosei && (!IsToDate(field) || groups.kosei2);
    }
    return groups.kyosai && (!IsToDate(field) || groups.kyosai2);
}

void CopyFromAllMonths(T_JNJR96_REC& averages, RemunerationMode family,
                       const AverageGroups& groups) {
    const bool kosei = family == RemunerationMode::Kosei;
    const AverageField source = kosei ? AverageField::HyoKo : AverageField::HyoKyo;
    // The all-months base value goes to the to-date field and both …Mae fields of the family,
    // skipping disabled targets. A source of 0 changes nothing.
    const int value = AverageValue(averages, source);
    if (value == 0) {
        return;
    }
    const std::array<AverageField, 3> targets =
        kosei
            ? std::array{AverageField::HyoKo2, AverageField::HyoKoMae, AverageField::HyoKo2Mae}
            : std::array{AverageField::HyoKyo2, AverageField::HyoKyoMae, AverageField::HyoKyo2Mae};
    for (AverageField target : targets) {
        if (IsEnabled(groups, target)) {
            AverageValue(averages, target) = value;
        }
    }
}

AverageCheck FirstMissingAverage(const T_JNJR96_REC& averages, const AverageGroups& groups,
                                 double p, double q, bool disabilityMode) {
    for (size_t i = 0; i < kMissingChecks.size(); ++i) {
        const MissingCheck& check = kMissingChecks[i];
        if (check.allMonths && disabilityMode) {
            continue;
        }
        const double months = FamilyOf(check.field) == RemunerationMode::Kosei ? p : q;
        if (IsEnabled(groups, check.field) && AverageValue(averages, check.field) == 0 &&
            months != 0) {
            return {at::kMissing[i], check.field};
        }
    }
    return {};
}

std::optional<int> WageReferenceMonthOf(const CaseView& rec, RemunerationMode family,
                                        int todayMonth) {
    const int month = WageReferenceMonth(rec, family, todayMonth);
    return month != 0 ? std::optional(month) : std::nullopt;
}

// With no reference month the label is kNoPeriod. A reference month before today gives the age at
// that month followed by kAgeWage. A month of today or later gives kCurrentWage.
std::string WageLabel(std::optional<int> referenceMonth, int todayMonth, int ageMonth) {
    if (!referenceMonth) {
        return at::kNoPeriod;
    }
    if (*referenceMonth < todayMonth) {
        return std::to_string(AgeAtMonth(*referenceMonth, ageMonth)) + at::kAgeWage;
    }
    return at::kCurrentWage;
}

// Both families are laid out, and possibly cleared, in the record. Only the kosei model flag and
// wage label reach the page, because the model controls sit in the kosei box.
AveragesArrangement PrepareAverages(T_CASE_REC& rec, const EnrollmentCheck& check,
                                    bool disabilityMode, int todayMonth) {
    const FamilyLayout kosei =
        LayoutFamily(rec, check, RemunerationMode::Kosei, disabilityMode, todayMonth);
    const FamilyLayout kyosai =
        LayoutFamily(rec, check, RemunerationMode::Kyosai, disabilityMode, todayMonth);
    AveragesArrangement layout;
    layout.groups = {kosei.enabled, kosei.toDate, kyosai.enabled, kyosai.toDate};
    layout.modelEnabled = kosei.enabled && kosei.model;
    layout.wageLabel = kosei.wageLabel;
    return layout;
}

AverageFocus FirstFocus(const AveragesArrangement& layout) {
    if (layout.groups.kosei) {
        return layout.modelEnabled ? AverageFocus::ModelWage : AverageFocus::HyoKo;
    }
    return layout.groups.kyosai ? AverageFocus::HyoKyo : AverageFocus::None;
}

std::string PatternRefusal(int modelWage, const std::string& wageLabel) {
    // An empty string means accepted. Otherwise the wage label is turned into the prompt.
    return modelWage > 0 ? std::string() : wageLabel + at::kEnterSuffix;
}

}  // namespace vernoa
