#pragma once

#include <optional>
#include <string>

#include "core/CaseRecord.h"
#include "core/CaseView.h"
#include "engine/EnrollmentCheck.h"
#include "engine/RemunerationAverages.h"

namespace vernoa {

// The sixteen direct-entry averages of page 4: per family, all months and up to today, each
// before and from April 2003, with the current and the pre-reform revaluation.
enum class AverageField {
    HyoKo,
    HyoKoMae,
    HyoKoSou,
    HyoKoSouMae,
    HyoKo2,
    HyoKo2Mae,
    HyoKo2Sou,
    HyoKo2SouMae,
    HyoKyo,
    HyoKyoMae,
    HyoKyoSou,
    HyoKyoSouMae,
    HyoKyo2,
    HyoKyo2Mae,
    HyoKyo2Sou,
    HyoKyo2SouMae,
};
inline constexpr int kAverageFieldCount = 16;

AverageField AverageFieldAt(int index);
// The control's name: "HyoKoEdit", "HyoKo2EditSouMae", ...
const char* AverageFieldName(AverageField field);
int& AverageValue(T_JNJR96_REC& averages, AverageField field);
int AverageValue(const T_JNJR96_REC& averages, AverageField field);
RemunerationMode FamilyOf(AverageField field);
bool IsToDate(AverageField field);

// Which groups of the page take input.
struct AverageGroups {
    bool kosei = true;
    bool kosei2 = true;  // the employees' up-to-today fields
    bool kyosai = true;
    bool kyosai2 = true;
};
bool IsEnabled(const AverageGroups& groups, AverageField field);

// Leaving a family's all-months field with a value other than 0 copies the value into that
// family's other enabled fields before April 2003.
void CopyFromAllMonths(T_JNJR96_REC& averages, RemunerationMode family,
                       const AverageGroups& groups);

// The first average still missing on "次画面(F6)": the message and the field to focus; an empty
// message when every check passes. p and q are the whole-career employees' and mutual-aid months
// before April 2003; the disability-and-survivors mode does not ask for the all-months fields.
struct AverageCheck {
    std::string message;
    AverageField field = AverageField::HyoKo;
    bool Passed() const { return message.empty(); }
};
AverageCheck FirstMissingAverage(const T_JNJR96_REC& averages, const AverageGroups& groups,
                                 double p, double q, bool disabilityMode);

// The month the current wage belongs to (the model patterns' wage reference month); nothing when
// no period of the family that takes remunerations lies between the ages of 20 and 59.
std::optional<int> WageReferenceMonthOf(const CaseView& rec, RemunerationMode family,
                                        int todayMonth);
// The caption of the model wage for that month.
std::string WageLabel(std::optional<int> referenceMonth, int todayMonth, int ageMonth);

// How page 4 opens after the period check, from the chosen tally (the to-date one in the
// disability-and-survivors mode). A family without months has its fields and model wage set to 0
// in the case.
struct AveragesArrangement {
    AverageGroups groups;
    bool modelEnabled = true;
    std::string wageLabel;
};
AveragesArrangement PrepareAverages(T_CASE_REC& rec, const EnrollmentCheck& check,
                                    bool disabilityMode, int todayMonth);
enum class AverageFocus { ModelWage, HyoKo, HyoKyo, None };
AverageFocus FirstFocus(const AveragesArrangement& layout);

// A pattern button: the warning when the model wage is not above 0 (the wage label's text
// followed by "を入力して下さい。"), else none.
std::string PatternRefusal(int modelWage, const std::string& wageLabel);

}  // namespace vernoa
