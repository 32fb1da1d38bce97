/*
 * Builds a model remuneration history from a current wage and a raise pattern. A coefficient for
 * each age scales the wage. The wage's position between the reference month's revaluation limits
 * is carried to the same position in the limits of each age's own month, giving that age's
 * standard remuneration. The qualifying periods between the month of age 20 and the month before
 * 60 are cut into age-year rows. ModelEntries then turns the rows into segment entries and June
 * and December bonus entries. Callers pick the reference month with WageReferenceMonth, then call
 * BuildModelRows, then ModelEntries.
 */
#include "engine/ModelPatterns.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

namespace {

using namespace statutory;

constexpr int kPatternTopAge = 50;  // patterns 1 and 2 stop rising here
constexpr int kJune = 6;
constexpr int kDecember = 12;

// Ages outside the model range are clamped to its ends, so they share the first or last
// coefficient.
size_t AgeIndex(int age) {
    return static_cast<size_t>(std::clamp(age, kFirstModelAge, kLastModelAge) - kFirstModelAge);
}

// NoRiseAfter50 holds at 50. The remaining non-rising pattern falls by one a year after 50: 100 -
// age, so 55 gives 45.
double PatternCoefficient(ModelPattern pattern, int age) {
    if (age <= kPatternTopAge || pattern == ModelPattern::RisesContinue) {
        return age;
    }
    return pattern == ModelPattern::NoRiseAfter50 ? kPatternTopAge : 2 * kPatternTopAge - age;
}

// Returns the first range whose lastMonth reaches month, so the table must be in ascending order.
// A month past every range takes the last one.
const GradeRange& RangeOf(int month, RemunerationMode mode) {
    const auto& ranges = mode == RemunerationMode::Kosei
                             ? std::span<const GradeRange>(kKoseiGradeRanges)
                             : std::span<const GradeRange>(kKyosaiGradeRanges);
    for (const GradeRange& r : ranges) {
        if (r.lastMonth >= month) {
            return r;
        }
    }
    return ranges.back();
}

// The standard remuneration of an age from the wage's position between the reference limits.
int AmountOfAge(double position, int month, RemunerationMode mode, const RevaluationAmounts& a) {
    const RevaluationRow& row = RevaluationRowOf(mode, month, a);
    const double amount =
        RoundHalfAwayFromZero(row.lowerLimit + (row.upperLimit - row.lowerLimit) * position);
    if (mode == RemunerationMode::Kyosai && month < kKyosaiGradesFrom) {
        return static_cast<int>(RoundTo100Yen(amount));
    }
    return GradeAmount(amount, month, mode);
}

// Cuts a qualifying period into age years.
void AddAgeYears(const QualifyingPeriod& p, int ageMonth, const std::vector<int>& amounts,
                 const std::vector<int>& wages, std::vector<ModelRow>& rows) {
    int first = p.first;
    while (first <= p.last) {
        const int age = AgeAtMonth(first, ageMonth);
        const int last = std::min(MonthReachingAge(ageMonth, age + 1) - 1, p.last);
        const size_t i = AgeIndex(age);
        rows.push_back({first, last, age, last - first + 1, amounts[i], wages[i], p.scheme});
        first = last + 1;
    }
}

}  // namespace

PatternCoefficients CoefficientsOf(ModelPattern pattern, const PatternCoefficients& userDefined) {
    if (pattern == ModelPattern::UserDefined) {
        return userDefined;
    }
    PatternCoefficients c{};
    for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
        c[AgeIndex(age)] = PatternCoefficient(pattern, age);
    }
    return c;
}

// A zero coefficient at the reference age would make the unit in BuildModelRows divide by zero. A
// zero at any age is refused.
std::string CoefficientsRefusal(const PatternCoefficients& coefficients) {
    for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
        if (coefficients[AgeIndex(age)] == 0) {
            return "任意モデル昇給パターンの" + std::to_string(age) +
                   "歳の係数が0のため計算できません。\r\n任意モデル昇給パターン設定で0以外の係数を"
                   "登録して下さい。";
        }
    }
    return {};
}

std::vector<QualifyingPeriod> QualifyingPeriods(const CaseView& rec, RemunerationMode mode) {
    const CaseDerived& d = rec.Derived();
    std::vector<QualifyingPeriod> periods;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        const int scheme = CodeNumber(p.TYPE);
        if (InMode(scheme, mode) && TakesRemuneration(p) && p.eYMD >= d.age20Month &&
            p.sYMD < d.age60Month) {
            periods.push_back(
                {std::max(p.sYMD, d.age20Month), std::min(p.eYMD, d.age60Month - 1), scheme});
        }
    }
    std::sort(periods.begin(), periods.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    return periods;
}

// Today is returned when it falls inside a period. Otherwise the latest end before today is
// returned, or 0 when there is none.
int WageReferenceMonth(const CaseView& rec, RemunerationMode mode, int todayMonth) {
    int latest = 0;
    for (const QualifyingPeriod& p : QualifyingPeriods(rec, mode)) {
        if (p.first <= todayMonth && todayMonth <= p.last) {
            return todayMonth;
        }
        if (p.last < todayMonth) {
            latest = std::max(latest, p.last);
        }
    }
    return latest;
}

int GradeAmount(double amount, int month, RemunerationMode mode) {
    const GradeRange& range = RangeOf(month, mode);
    // A range whose firstGrade is 0 is ungraded and only rounds the amount.
    if (range.firstGrade == 0) {
        return static_cast<int>(RoundHalfAwayFromZero(amount));
    }
    int chosen = range.firstGrade;
    // Takes the highest 1-based grade in the range whose lowestPay does not exceed the amount. An
    // amount below every grade falls to the range's first grade.
    for (int g = range.firstGrade; g <= range.lastGrade; ++g) {
        if (kRemunerationGrades[static_cast<size_t>(g - 1)].lowestPay <= amount) {
            chosen = g;
        }
    }
    return kRemunerationGrades[static_cast<size_t>(chosen - 1)].amount;
}

ModelRows BuildModelRows(const CaseView& rec, const ModelRequest& request,
                         const RevaluationAmounts& a) {
    ModelRows result;
    const std::vector<QualifyingPeriod> periods = QualifyingPeriods(rec, request.mode);
    if (periods.empty()) {
        return result;
    }
    const PatternCoefficients c = CoefficientsOf(request.pattern, request.userDefined);
    result.refusal = CoefficientsRefusal(c);
    if (!result.refusal.empty()) {
        return result;
    }
    const int ageMonth = rec.Derived().ageMonth;
    // The unit is the current wage over the reference age's coefficient. With the age
    // coefficients, 300,000 at 40 gives a unit of 7,500 and 375,000 at 50.
    const double unit =
        request.currentWage / c[AgeIndex(AgeAtMonth(request.referenceMonth, ageMonth))];
    const RevaluationRow& reference = RevaluationRowOf(request.mode, request.referenceMonth, a);
    std::vector<int> amounts(c.size());
    std::vector<int> wages(c.size());
    for (int age = kFirstModelAge; age <= kLastModelAge; ++age) {
        const double wage = HoldToFourDecimals(unit * c[AgeIndex(age)]);
        // The position is kept at 0 or above but not capped at 1, so wages above the upper limit
        // extrapolate.
        const double position =
            std::max(0.0, (wage - reference.lowerLimit) /
                              static_cast<double>(reference.upperLimit - reference.lowerLimit));
        amounts[AgeIndex(age)] =
            AmountOfAge(position, MonthReachingAge(ageMonth, age), request.mode, a);
        wages[AgeIndex(age)] = static_cast<int>(Truncate(wage));
    }
    for (const QualifyingPeriod& p : periods) {
        AddAgeYears(p, ageMonth, amounts, wages, result.rows);
    }
    return result;
}

int ModelBonusPayment(int modelWage, int yearlyBonusSetting) {
    // Each payment is half of the year's bonus months of the wage, capped at
    // kHighestStandardBonus.
    const double months =
        kYearlyBonusMonths[static_cast<size_t>(std::clamp(yearlyBonusSetting, 0, 10))];
    return static_cast<int>(
        std::min<double>(Truncate(modelWage * months / 2), kHighestStandardBonus));
}

std::vector<T_JNJR32_REC> ModelEntries(const std::vector<ModelRow>& rows, int yearlyBonusSetting) {
    std::vector<T_JNJR32_REC> entries;
    for (const ModelRow& r : rows) {
        const std::string type = std::to_string(r.scheme);
        entries.push_back(
            {r.last, RemunerationKind::Segment, r.first, r.last, 0, r.amount, type, ""});
        const int payment = ModelBonusPayment(r.modelWage, yearlyBonusSetting);
        // Bonus entries start no earlier than kMonth2003_04 and fall only in June and December. A
        // payment of 0 adds none.
        for (int m = std::max(r.first, kMonth2003_04); m <= r.last && payment > 0; ++m) {
            const int calendarMonth = MonthOfMonthNumber(m);
            if (calendarMonth == kJune || calendarMonth == kDecember) {
                entries.push_back({m, RemunerationKind::Bonus, m, m, 0, payment, type, ""});
            }
        }
    }
    return entries;
}

}  // namespace vernoa
