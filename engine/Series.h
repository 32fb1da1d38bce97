#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/CaseRecord.h"
#include "engine/BenefitEngine.h"

namespace vernoa {

// One age's result of a benefit series. Amounts are yen a year.
struct T_ZEVIVE_REC {
    int Age = 0;
    std::string KisoDetail;
    std::string KoseiDetail;
    std::string KyosaiDetail;
    double Kiso = 0;
    double Kosei = 0;
    double Kyosai = 0;
    std::array<double, 3> GroupPension{};
    std::array<double, 3> GroupPensionAfterStop{};
    std::array<double, 3> GroupShokuiki{};
    double KoseiKakyu = 0;
    double KyosaiKakyu = 0;
    double KoseiBase = 0;
    double KyosaiBase = 0;
    double KoseiFlat = 0;
    double KyosaiFlat = 0;
    double Stop = 0;
    double StopMonthly = 0;
    double PensionTotal = 0;
    double PensionMonthly = 0;
    double PensionCumulative = 0;
    double KoyoBenefit = 0;
    double Salary = 0;
    double Bonus = 0;
    double SalaryTotal = 0;
    double IncomeTotal = 0;
    double IncomeCumulative = 0;
    double KoseiHireiRaw = 0;
    double KoseiFlatRaw = 0;
    double KoseiKeikaRaw = 0;
    int FamilyFlags = 0;  // 1 the spouse counts for the supplement, +2 a child does
};

inline constexpr int kFamilySpouse = 1;
inline constexpr int kFamilyChild = 2;

// A series: one slot per age 55 to 85, filled from its first age to 85.
class BenefitSeries {
public:
    // A series of empty records from the first age to 85; no rows when the first age is above 85.
    explicit BenefitSeries(int firstAge = 0);

    int FirstAge() const { return firstAge_; }
    bool Empty() const { return firstAge_ == 0; }
    T_ZEVIVE_REC* At(int age);
    const T_ZEVIVE_REC* At(int age) const;

    // Monthly amounts, totals and running totals, in age order. Recomputed from the amounts each
    // time, so computing twice gives the same figures.
    void ComputeTotals();

    // Receipt starting in a month of an age counts (13 - month) / 12 of that year: the year's
    // amounts are shown reduced (halves to even) and its totals use the reduced amounts.
    void SetFirstYear(int age, int month);
    double Shown(int age, double amount) const;

private:
    int firstAge_ = 0;
    int startAge_ = 0;
    int startMonth_ = 1;
    std::array<std::optional<T_ZEVIVE_REC>, kSeriesAges> rows_;
};

// The first age of the scheduled series: 65, lowered to an earlier start age, raised to the
// retirement age and today's age; 0 when that is above 85.
int ScheduledFirstAge(const PensionResult& p);

// The series of receipt at the scheduled ages.
BenefitSeries ScheduledSeries(const BenefitResults& r);
// The scheduled rows of the pensions, into a series of any first age: the partial-pension and
// special-benefit rows before 65 and the rows from 65.
void FillScheduledRows(const BenefitResults& r, BenefitSeries& s);
// The age from which the pensions from 65 carry the spousal supplement.
int SupplementStartFrom65(const PensionResult& p);

// The supplement of a year with its family flags, under the gating of the year-by-year rows.
struct YearSupplement {
    double amount = 0;
    int familyFlags = 0;
    std::string text;
};
YearSupplement SupplementOfYear(const BenefitResults& r, int age, int supplementStart,
                                bool schemeCarries);

// The grids of the benefit screen, as data.
struct BenefitGridRow {
    int age;
    double kiso, kosei, kyosai, total, cumulative;
};
struct IncomeGridRow {
    int age;
    double pensionTotal, stop, pensionAfterStop, salaryTotal, koyoBenefit, incomeTotal,
        incomeCumulative;
};
std::vector<BenefitGridRow> BenefitGrid(const BenefitSeries& s);
std::vector<IncomeGridRow> IncomeGrid(const BenefitSeries& s);

// The early and deferred monthly table: for each age 60 to 69 and month 1 to 12, the annual
// and monthly amounts of the basic pension at the reduction or increase of that start.
struct MonthlyTableRow {
    int age;
    int month;
    double annual;
    double monthly;
};
std::vector<MonthlyTableRow> EarlyDeferredMonthlyTable(
    const BasicResult& basic, const ReceiptAmounts& a = DefaultStatutoryAmounts().receipt);

// The per-age values a confirmed series leaves: income (N) and the income other than pension (S),
// -1 where the series has no row.
struct StoredIncome {
    AgeSeries N = EmptyAgeSeries();
    AgeSeries S = EmptyAgeSeries();
};
StoredIncome StoredIncomeOf(const BenefitSeries& s);
// The pair shown by the couple list: the year's income and its part other than pension.
StoredIncome ConfirmedIncomeOf(const BenefitSeries& s);
// What a save keeps of a calculation in the case's settings row: the couple link of the pensions
// and the per-age income of the confirmed series.
void StoreBenefitFigures(T_JNJR980_REC& settings, const PensionResult& pension,
                         const BenefitSeries& confirmed);

// The warning before the couple list when the client's changes have not reached the spouse case.
std::string UnsavedForSpouseWarning(bool male);

}  // namespace vernoa
