/*
 * Tests the benefit series built from ComputeBenefits results. ScheduledSeries lays out one row
 * per age from ScheduledFirstAge onward; At gives the row for an age or nullptr. ComputeTotals
 * recomputes totals after rows are edited, and StoredIncomeOf and ConfirmedIncomeOf read income
 * arrays from the rows. The tests trace the partial, special and from-65 amounts, the spouse
 * supplement, the early and deferred monthly table, and the stored income.
 */
#include "engine/Series.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

// The default today, 2011-10-01, is overridden where a case needs a different age.
BenefitResults Compute(const T_CASE_REC& rec, const std::string& today = "2011-10-01") {
    return ComputeBenefits(rec, WorkingRates{}, D(today));
}

// A man with forty years of employees' pension from 20 to 60, averages 300,000 / 500,000.
T_CASE_REC Salaried(const std::string& birth, const std::string& from, const std::string& to) {
    T_CASE_REC rec = CaseBuilder().Born(birth).Male().Period(from, to, "4").Build();
    // The averages are set directly, so the series amounts do not depend on any remuneration
    // entries.
    rec.averages.KO_HYO = 300000;
    rec.averages.KO_HYO_SOU = 500000;
    return rec;
}

TEST(SeriesTest, AClientAlready66WithoutSpecialBenefitStartsAt66) {
    // Born 1961-06 and evaluated in 2027-10, the client is 66 with no special benefit, so the
    // first row is at 66. There are 20 rows, from 66 through 85.
    const BenefitResults r = Compute(Salaried("1961-06-10", "1981-06", "2021-05"), "2027-10-01");
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.pension.KoseiFullStart, 0);
    const BenefitSeries s = ScheduledSeries(r);
    EXPECT_EQ(s.FirstAge(), 66);
    EXPECT_EQ(BenefitGrid(s).size(), 20u);
    // Ages before the first row have no entry and return nullptr.
    EXPECT_EQ(s.At(65), nullptr);
    EXPECT_EQ(s.At(66)->Kiso, 788900);
}

TEST(SeriesTest, TheFirstAgeIsRaisedToTheRetirementAndTodaysAge) {
    BenefitResults r = Compute(Salaried("1941-06-10", "1961-06", "2001-05"), "1999-10-01");
    EXPECT_EQ(ScheduledFirstAge(r.pension),
              60);  // partial pension from 60, special benefit from 61
    // A later retirement age raises the first age from 60 to 62.
    r.pension.RetirementAge = 62;
    EXPECT_EQ(ScheduledFirstAge(r.pension), 62);
    r.pension.CurrentAge = 86;
    // A current age of 86 gives 0, and a series built from 0 is empty.
    EXPECT_EQ(ScheduledFirstAge(r.pension), 0);
    EXPECT_TRUE(BenefitSeries(ScheduledFirstAge(r.pension)).Empty());
}

TEST(SeriesTest, PartialSpecialAndFrom65Rows) {
    // Cohort 16, 480 months before 2003/4, married to a wife three years younger:
    // earnings-related part 480 × 300,000 × 0.007657 × 0.988 = 1,089,376.7 → 1,089,377;
    // flat-rate part 1,676 × 1.170 × 444 × 0.981 = 854,106; transitional addition
    // 854,106 − 788,900 = 65,206; supplement 227,000 for the wife + 100,600 special addition.
    T_CASE_REC rec = Salaried("1941-06-10", "1961-06", "2001-05");
    rec.person.HAIGUSYA = true;
    rec.person.HAI_BIRTH = D("1944-06-10");
    // Derived values are recomputed after the spouse fields are edited, so the computation sees
    // the spouse.
    rec.RecomputeDerived();
    const BenefitResults r = Compute(rec, "1999-10-01");
    const BenefitSeries s = ScheduledSeries(r);
    const T_ZEVIVE_REC& at60 = *s.At(60);
    // 1,089,376.7 is rounded to the nearest hundred, giving 1,089,400. The same rounding turns
    // 2,271,083 into 2,271,100 at 61.
    EXPECT_EQ(at60.Kosei, 1089400);
    EXPECT_EQ(at60.KoseiDetail, "報酬比例部分   1,089,400円");
    EXPECT_EQ(at60.FamilyFlags, 0);
    const T_ZEVIVE_REC& at61 = *s.At(61);
    EXPECT_EQ(at61.KoseiKakyu, 227000 + 100600);  // the wife and the special addition
    EXPECT_EQ(at61.FamilyFlags, kFamilySpouse);
    EXPECT_EQ(at61.Kosei, 2271100);  // 854,106 + 1,089,377 + 327,600 = 2,271,083
    EXPECT_EQ(at61.KoseiDetail.substr(0, std::string("定額部分　　").size()), "定額部分　　");
    const T_ZEVIVE_REC& at65 = *s.At(65);
    EXPECT_EQ(at65.Kiso, 788900);
    EXPECT_EQ(at65.KoseiBase, 1154600);  // 1,089,377 + 65,206 = 1,154,583
    EXPECT_EQ(at65.KoseiKakyu, 327600);  // the wife is 62
    EXPECT_EQ(s.At(68)->KoseiKakyu, 0);  // she is 65
    EXPECT_EQ(at65.Kosei, 1482200);      // 1,154,583 + 327,600
    // From 65 the total is Kiso 788,900 + Kosei 1,482,200 = 2,271,100, the same as at 61.
    EXPECT_EQ(at65.PensionTotal, 2271100);
    EXPECT_EQ(at65.PensionMonthly, 189258);  // 2,271,100 / 12 = 189,258.3
    // 1,089,400 at 60, 2,271,100 from 61 to 67, 788,900 + 1,154,600 from 68 to 85.
    EXPECT_EQ(s.At(85)->PensionCumulative, 51970100);
}

TEST(SeriesTest, TheSupplementEndsWhenTheSpousesOwnPensionStarts) {
    T_CASE_REC rec = Salaried("1941-06-10", "1961-06", "2001-05");
    rec.person.HAIGUSYA = true;
    rec.person.HAI_BIRTH = D("1944-06-10");  // three years younger
    rec.partner.present = true;
    // With the wife three years younger, her own pension at 60 starts when he is 63. From then the
    // supplement and the spouse flag drop to 0.
    rec.partner.KAKYUAGE = 60;  // her own pension starts at 60: at his 63
    rec.RecomputeDerived();
    const BenefitSeries s = ScheduledSeries(Compute(rec, "1999-10-01"));
    EXPECT_EQ(s.At(61)->KoseiKakyu, 327600);
    EXPECT_EQ(s.At(62)->KoseiKakyu, 327600);
    EXPECT_EQ(s.At(63)->KoseiKakyu, 0);
    EXPECT_EQ(s.At(64)->KoseiKakyu, 0);
    EXPECT_EQ(s.At(63)->FamilyFlags, 0);
}

TEST(SeriesTest, TheMonthlyTableRunsFrom70To141Point3Percent) {
    BasicResult basic;
    basic.BasicPension = 788900;
    const std::vector<MonthlyTableRow> table = EarlyDeferredMonthlyTable(basic);
    // 120 rows cover each month from age 60 through age 69.
    ASSERT_EQ(table.size(), 120u);
    EXPECT_EQ(table.front().age, 60);
    EXPECT_EQ(table.front().annual, 552200);  // 788,900 × 70 % = 552,230
    // 552,200 / 12 = 46,016.7, and the monthly amount drops the fraction.
    EXPECT_EQ(table.front().monthly, 46016);
    EXPECT_EQ(table[59].age, 64);
    EXPECT_EQ(table[59].month, 12);
    EXPECT_EQ(table[59].annual, 785000);  // 788,900 × 99.5 % = 784,955.5
    // Index 59 is the last month before 65. Index 60 is the first month at 65, paid at 100 %.
    EXPECT_EQ(table[60].annual, 788900);
    EXPECT_EQ(table.back().age, 69);
    // 788,900 × 141.3 % = 1,114,715.7, rounded to the nearest hundred.
    EXPECT_EQ(table.back().annual, 1114700);  // 141.3 %
}

TEST(SeriesTest, StoredAndConfirmedIncome) {
    const BenefitResults r = Compute(Salaried("1941-06-10", "1961-06", "2001-05"), "1999-10-01");
    BenefitSeries s = ScheduledSeries(r);
    s.At(62)->Salary = 2000000;
    s.At(62)->KoyoBenefit = 100000;
    // The rows were edited by hand, so the totals must be recomputed before income is read from
    // them.
    s.ComputeTotals();
    const StoredIncome stored = StoredIncomeOf(s);
    // The arrays are indexed by age − 55. −1 marks an age with no row.
    EXPECT_EQ(stored.N[0], -1);  // no row at 55
    EXPECT_EQ(stored.N[62 - 55], s.At(62)->PensionTotal);
    // The stored income at 62 is salary 2,000,000 plus the KoyoBenefit 100,000.
    EXPECT_EQ(stored.S[62 - 55], 2100000);
    const StoredIncome confirmed = ConfirmedIncomeOf(s);
    // Confirmed income adds the pension total and that 2,100,000 into N.
    EXPECT_EQ(confirmed.N[62 - 55], s.At(62)->PensionTotal + 2100000);
    EXPECT_EQ(UnsavedForSpouseWarning(true),
              "現在の変更結果が相手側（妻）に反映されていません。\r\n夫データ保存後、再び妻データで"
              "この画面を表示させる\r\nことにより反映されます。");
}

}  // namespace
}  // namespace vernoa
