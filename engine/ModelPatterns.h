#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CaseView.h"
#include "engine/RemunerationAverages.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// A raise pattern's coefficients for the ages 20 to 59; the model wage at an age is proportional
// to its coefficient.
using PatternCoefficients = std::array<double, 40>;

enum class ModelPattern {
    NoRiseAfter50 = 1,
    DecreaseAfter50 = 2,
    RisesContinue = 3,
    UserDefined = 4
};

// The coefficients of a pattern; the user-defined one takes the stored coefficients.
PatternCoefficients CoefficientsOf(ModelPattern pattern, const PatternCoefficients& userDefined);

// The message for coefficients that cannot be used (a zero divides the wage), empty when all are
// usable.
std::string CoefficientsRefusal(const PatternCoefficients& coefficients);

// A stretch of a qualifying period clipped to ages 20 to 59.
struct QualifyingPeriod {
    int first = 0;
    int last = 0;
    int scheme = 0;
};
std::vector<QualifyingPeriod> QualifyingPeriods(const CaseView& rec, RemunerationMode mode);

// The month the current wage is taken for: today's month when a qualifying period covers it,
// else the last month of the latest qualifying period before it; 0 without one.
int WageReferenceMonth(const CaseView& rec, RemunerationMode mode, int todayMonth);

// The grade amount for a monthly amount among the grades in force in a month: the highest grade
// of the month's range whose lowest pay does not exceed the amount, else the range's first.
int GradeAmount(double amount, int month, RemunerationMode mode);

// A model row: one age year of a qualifying period.
struct ModelRow {
    int first = 0;
    int last = 0;
    int age = 0;
    int months = 0;
    int amount = 0;     // standard monthly remuneration, which the adviser may change
    int modelWage = 0;  // whole yen
    int scheme = 0;
};

struct ModelRequest {
    RemunerationMode mode = RemunerationMode::Kosei;
    ModelPattern pattern = ModelPattern::NoRiseAfter50;
    PatternCoefficients userDefined{};
    int currentWage = 0;
    int referenceMonth = 0;
};

struct ModelRows {
    std::vector<ModelRow> rows;
    std::string refusal;  // why no row could be built from the pattern
};

// One row per age year of every qualifying period, each with the model wage and the standard
// remuneration of its age.
ModelRows BuildModelRows(const CaseView& rec, const ModelRequest& request,
                         const RevaluationAmounts& a = DefaultStatutoryAmounts().revaluation);

// A model bonus payment: the model wage × the yearly bonus months ÷ 2, truncated to the yen and
// held to the highest standard bonus.
int ModelBonusPayment(int modelWage, int yearlyBonusSetting);

// The remuneration entries the averages are computed from: the rows, cut between March and April
// 2003, and a bonus for every June and December after March 2003.
std::vector<T_JNJR32_REC> ModelEntries(const std::vector<ModelRow>& rows, int yearlyBonusSetting);

}  // namespace vernoa
