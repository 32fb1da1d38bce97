/*
 * Checks the survivors' estimate ComputeSurvivors and the payment choice DecideSurvivors against
 * hand-worked figures at the fiscal 2011 statutory amounts. Records come from CaseBuilder,
 * sometimes with averages set directly on the built record. Each estimate goes through Estimate,
 * which pins the calculation day to kToday, so death dates up to 2011-10-01 are accepted. The
 * tests read the basic and widow decisions, the employees' and mutual aid codes, the short-term
 * amounts, the widow's additions with their hints, the memo lines and the refusal text.
 * DecideSurvivors is then exercised on its own with a table of codes and amounts.
 */
#include "engine/SurvivorsPension.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

// Every death date below is judged against this day: 2011-10-01 itself is accepted, and 2011-10-02
// is refused.
const Date kToday = D("2011-10-01");
// The expected middle-aged widow's addition in WidowAdditions, and the value from which the
// transitional addition is reduced there.
constexpr double kM3 = 591700;  // 804,200 × 0.981 → 788,900; × 3/4 = 591,675 → 591,700

// The death date fills both date fields after today in the request. onDuty defaults to false, and
// the mutual aid test still reads an on-duty amount from such an estimate.
SurvivorsResult Estimate(const T_CASE_REC& rec, const std::string& death, bool onDuty = false) {
    return ComputeSurvivors(rec, WorkingRates{}, DefaultStatutoryAmounts(),
                            {kToday, D(death), D(death), onDuty});
}

// Compares whole memo lines, so an expected line must equal a memo entry exactly; a substring does
// not match.
bool MemoHas(const SurvivorsResult& r, const std::string& line) {
    return std::find(r.memo.begin(), r.memo.end(), line) != r.memo.end();
}

// Born 1970/6/15, category 1 1990/6-1993/3, employee from 1993/4 (class 0, factor 0.988):
// 120 months before 2003/4 and 101 from it up to 2011/8; 255 months in all, not qualified.
T_CASE_REC Employee(CaseBuilder b, const char* scheme = "4") {
    // The builder is taken by value so callers can add sex, marriage and children first. scheme
    // swaps the employed period's code: "4" by default and "7" in the mutual aid test. The period
    // runs past the 2011-09-15 death, and only months up to 2011/8 enter the figures.
    T_CASE_REC rec = b.Born("1970-06-15")
                         .Period("1990-06", "1993-03", "1")
                         .Period("1993-04", "2020-03", scheme)
                         .Build();
    // Both average pairs are set alike so the employees' and mutual aid calculations see the same
    // pay. In the formulas, 300,000 goes with the months before 2003/4 and 400,000 with those from
    // it.
    rec.averages.KO_HON_HYO = rec.averages.KY_HON_HYO = 300000;
    rec.averages.KO_HON_HYO_SOU = rec.averages.KY_HON_HYO_SOU = 400000;
    return rec;
}

// Short-term employees' pension of the employee above: (120 × 300,000 × 0.007125 + 101 ×
// 400,000 × 0.005481) × 0.988 × 3/4 = 354,147.9084; × 300/221 = 480,743.77 → 480,700.
constexpr double kEmployeeShortTerm = 480700;

// Each row runs one family through Estimate with a 2011-09-15 death. With 255 months, below 300,
// the employees' amount is the short term raised by 300/221 (120 + 101 months) to
// kEmployeeShortTerm in every row. The two rows with a wife and children expect the full 788,900
// plus child additions. The insured woman's row expects no basic decision and a basic amount of 0.
TEST(SurvivorsPensionTest, Decisions) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        bool basic;
        int e, k;
        double basicAmount, employeesShort;
        const char* message;
    };
    const std::vector<Case> cases{
        // B2 + b (second child) + KakyuA share (the wife's first-child addition):
        // 788,900 + 227,000 + 227,000.
        {"insured man, wife and two children",
         Employee(CaseBuilder()
                      .Male()
                      .Married("1968-01-10", "1995-05-05")
                      .Child("2000-04-10")
                      .Child("2003-08-20")),
         true, 1, 0, 1242900, kEmployeeShortTerm, "遺族厚生[短期]が支給されます。"},
        // Wife and three children: + c for the third, 75,600.
        {"insured man, wife and three children",
         Employee(CaseBuilder()
                      .Male()
                      .Married("1968-01-10", "1995-05-05")
                      .Child("2000-04-10")
                      .Child("2003-08-20")
                      .Child("2005-01-01")),
         true, 1, 0, 1318500, kEmployeeShortTerm, "遺族厚生[短期]が支給されます。"},
        {"insured woman with a husband and children",
         Employee(CaseBuilder()
                      .Female()
                      .Married("1968-01-10", "1995-05-05")
                      .Child("2000-04-10")
                      .Child("2003-08-20")),
         false, 1, 0, 0, kEmployeeShortTerm, "遺族厚生[短期]が支給されます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SurvivorsResult r = Estimate(c.rec, "2011-09-15");
        // ASSERT rather than EXPECT: a refused estimate would make every amount comparison below
        // meaningless, so the row stops here.
        ASSERT_EQ(r.refusal, "");
        EXPECT_EQ(r.basicDecision, c.basic);
        EXPECT_EQ(r.employeesCode, c.e);
        EXPECT_EQ(r.mutualAidCode, c.k);
        EXPECT_EQ(r.basic, c.basicAmount);
        EXPECT_EQ(r.employeesShort, c.employeesShort);
        EXPECT_EQ(r.decision.message, c.message);
    }
}

// A short-term pension of a member with more than 300 months counts all of them: 360 months
// before 2003/4 and 101 from it: (360 × 300,000 × 0.007125 + 101 × 400,000 × 0.005481) × 0.988 ×
// 3/4 = 734,280.91 → 734,300 (300/461 of it was paid before).
TEST(SurvivorsPensionTest, ShortTermCountsMonthsBeyond300) {
    // 1973/4 to 2003/3 gives the 360 months, and 2003/4 to 2011/8 gives the 101. With 461 months,
    // above 300, no 300/n raising applies. The two category 1 months do not enter the employees'
    // formula.
    T_CASE_REC rec = CaseBuilder()
                         .Born("1953-02-15")
                         .Male()
                         .Period("1973-02", "1973-03", "1")
                         .Period("1973-04", "2013-01", "4")
                         .Build();
    // Only the employees' pair of averages is set, since this test reads only employeesShort.
    rec.averages.KO_HON_HYO = 300000;
    rec.averages.KO_HON_HYO_SOU = 400000;
    const SurvivorsResult r = Estimate(rec, "2011-09-15");
    EXPECT_EQ(r.employeesShort, 734300);
}

// Mutual aid 1993/4 on, with months from 2003/4 at their rates and 300/221 months: first member
// 480,743.77 → 480,744, occupational (120 × 300,000 × 0.001425 + 101 × 400,000 × 0.001096) ×
// 0.988 × 3/4 × 300/221 = 96,140.63 → 96,141; 576,885 → 576,900. On duty the minimum
// 1,069,100 × 0.981 = 1,048,787.1 → 1,048,800 applies.
TEST(SurvivorsPensionTest, MutualAidShortTermCountsMonthsFrom2003) {
    // Scheme "7" makes the 1993/4 period mutual aid, so the short term comes under the mutual aid
    // code. The general amount rounds its two parts to the yen before rounding their sum to the
    // hundred.
    const SurvivorsResult r = Estimate(Employee(CaseBuilder().Male(), "7"), "2011-09-15");
    EXPECT_EQ(r.mutualAidCode, SurvivorsCode::ShortTerm);
    EXPECT_EQ(r.mutualAidShortGeneral, 576900);
    EXPECT_EQ(r.mutualAidShortOnDuty, 1048800);
    EXPECT_EQ(r.decision.message, "遺族共済[短期]が支給されます。");
}

// Category 1 runs through 2011/9, and employees' months start in 2011/10, the month of the death
// on 2011-10-01 (allowed, as it equals kToday). No employees' month precedes the death, yet the
// code stays short term, with an amount of 0 and a memo line.
TEST(SurvivorsPensionTest, NoEmployeesMonthsGivesNoShortTerm) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1970-06-15")
                               .Male()
                               .Period("1990-06", "2011-09", "1")
                               .Period("2011-10", "2020-03", "4")
                               .Build();
    const SurvivorsResult r = Estimate(rec, "2011-10-01");
    EXPECT_EQ(r.employeesCode, SurvivorsCode::ShortTerm);
    EXPECT_EQ(r.employeesShort, 0);
    EXPECT_TRUE(MemoHas(
        r, "◆死亡日までの厚生年金保険の加入月数が０のため、遺族厚生年金[短期]は支給されません。"));
}

// A retired man born 1950/6/15 with 20 years of employees' months: the widow's additions.
T_CASE_REC Retired(const char* wifeBirth) {
    // Employees' months run to 2010/5, so a death in 2011 gives a long-term pension. Only the
    // wife's birth date varies, which moves her age and her age-reckoning month.
    return CaseBuilder()
        .Born("1950-06-15")
        .Male()
        .Married(wifeBirth, "1980-05-05")
        .Period("1973-04", "2010-05", "4")
        .Build();
}

// The rows straddle both limits. The transitional addition needs a wife born by 1956/4/1, and one
// day later gives 0. The middle-aged addition starts at age 40 at the death and is 0 at 65, where
// the transitional addition is paid instead.
TEST(SurvivorsPensionTest, WidowAdditions) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        double middleAged, transitional;
    };
    const std::vector<Case> cases{
        // Age-reckoning month 675: ratio 348/480; 591,700 − 804,200 × 0.981 × 348/480 =
        // 19,732.86 → 19,700.
        {"wife born 1956/4/1", Retired("1956-04-01"), kM3, 19700},
        {"wife born 1956/4/2", Retired("1956-04-02"), kM3, 0},
        // Aged 39 at the death: no middle-aged addition, which starts at 40.
        {"wife aged 39", Retired("1972-01-10"), 0, 0},
        {"wife aged 40", Retired("1971-09-01"), kM3, 0},
        // Month 560: k = 20, ratio 240/480; 591,700 − 394,460.1 = 197,239.9 → 197,200.
        {"wife aged 65", Retired("1946-09-01"), 0, 197200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SurvivorsResult r = Estimate(c.rec, "2011-09-15");
        EXPECT_EQ(r.employeesCode, SurvivorsCode::LongTerm);
        EXPECT_EQ(r.middleAged.amount, c.middleAged);
        EXPECT_EQ(r.transitional.amount, c.transitional);
    }
    // The transitional hint for the wife born 1956/4/2 names the birth-date limit that stops
    // payment.
    EXPECT_EQ(Estimate(Retired("1956-04-02"), "2011-09-15").transitional.hint,
              "配偶者の生年月日が昭和31年4月2日以降は支給されません。");
}

// The ratio is non-zero only for months 328 to 675 inclusive. Its ends are 12/312 and 348/480; the
// latter is the ratio used for the wife born 1956/4/1 above.
TEST(SurvivorsPensionTest, TransitionalRatio) {
    EXPECT_EQ(TransitionalWidowRatio(327), 0);
    EXPECT_DOUBLE_EQ(TransitionalWidowRatio(328), 12.0 / 312);
    EXPECT_DOUBLE_EQ(TransitionalWidowRatio(675), 348.0 / 480);
    EXPECT_EQ(TransitionalWidowRatio(676), 0);
}

// A man born 1960/6/15 with a wife, no children: category 1 paid 1980/6-2002/3 (262 months),
// half-paid from 2002/4 (84 months to 2009/3 at 2/3, 29 to 2011/8 at 3/4): 375 months paid or
// exempted, 339.75 → 340 weighted; 788,900 × 340/480 × 3/4 = 419,103.13 → 419,100.
T_CASE_REC WidowCase() {
    // No children are recorded, so the basic survivors' pension is not decided and the widow
    // pension is what the estimate yields.
    return CaseBuilder()
        .Born("1960-06-15")
        .Male()
        .Married("1962-05-05", "1985-04-01")
        .Period("1980-06", "2002-03", "1")
        .Period("2002-04", "2020-05", "1", "5")
        .Build();
}

TEST(SurvivorsPensionTest, WidowPension) {
    const SurvivorsResult r = Estimate(WidowCase(), "2011-09-15");
    EXPECT_FALSE(r.basicDecision);
    EXPECT_TRUE(r.widowPension);
    EXPECT_EQ(r.decisionText, "寡婦年金");
    EXPECT_EQ(r.widow, 419100);
    // The hint keeps the unrounded slide 804,200 × 0.981 and the weighted 340 months, while the
    // amount itself is rounded to the hundred.
    EXPECT_EQ(r.widowHint, "804,200円×0.981×340月÷480月×3/4");
}

TEST(SurvivorsPensionTest, WidowPensionUnconfirmedWithoutMarriageDate) {
    T_CASE_REC rec = WidowCase();
    // The record is recomputed after the edit, so the estimate works from the cleared marriage
    // date.
    rec.person.MARIDE = {};
    rec.RecomputeDerived();
    const SurvivorsResult r = Estimate(rec, "2011-09-15");
    // Without a marriage date the ten-year marriage rule cannot be checked. The widow pension is
    // withheld with a memo line, not refused.
    EXPECT_FALSE(r.widowPension);
    EXPECT_EQ(r.widow, 0);
    EXPECT_EQ(r.decisionText, "遺族基礎年金の支給はありません。");
    EXPECT_TRUE(MemoHas(
        r, "◆結婚日が未入力のため、寡婦年金の婚姻期間（１０年以上）の要件を確認できません。"));
}

// Both limits are one day off: 1950-06-14 is the day before the birth, and 2011-10-02 is the day
// after kToday.
TEST(SurvivorsPensionTest, DatesTheScreenRefuses) {
    const T_CASE_REC rec = Retired("1956-04-01");
    EXPECT_EQ(Estimate(rec, "1950-06-14").refusal, "生年月日以前の入力はできません。");
    EXPECT_EQ(Estimate(rec, "2011-10-02").refusal, "本日より未来日の入力はできません。");
}

// DecideSurvivors takes the two codes and the four amounts, in the order of the amounts field, and
// returns which amounts are struck plus the message. An empty struck array means no amount is
// struck. Between equal long and short terms the short term is kept, and equal short terms keep
// the mutual aid one. A mutual aid short term strikes the employees' long term even when that is
// larger (900 against 500). Long terms are paid together and compared as a sum: 700 against 600,
// or 900 against 1,000 and 800.
TEST(SurvivorsDecisionTest, Table) {
    struct Case {
        const char* name;
        int e, k;
        std::array<double, 4> amounts;  // employees' short, long, mutual aid short, long
        std::array<bool, 4> struck;
        const char* message;
    };
    const std::vector<Case> cases{
        {"none", 0, 0, {0, 0, 0, 0}, {}, "遺族厚生年金、遺族共済年金の支給はありません。"},
        {"mutual aid terms equal: the short term",
         0,
         3,
         {0, 0, 500, 500},
         {false, false, false, true},
         "遺族共済[長期]と遺族共済[短期]の比較により、後者が支給されます。"},
        {"short terms equal: the mutual aid one",
         1,
         1,
         {500, 0, 500, 0},
         {true, false, false, false},
         "遺族厚生[短期]と遺族共済[短期]の比較により、後者が支給されます。"},
        {"three-way, employees' short term largest",
         1,
         3,
         {700, 0, 600, 650},
         {false, false, true, true},
         "遺族厚生[短期]と遺族共済[長期]と遺族共済[短期]の比較により、遺族厚生[短期]"
         "が支給されます。"},
        {"employees' long term not paid beside a mutual aid short term",
         2,
         1,
         {0, 900, 500, 0},
         {false, true, false, false},
         "遺族共済[短期]が支給されます。(遺族厚生[長期]は不支給)"},
        {"both long terms",
         2,
         2,
         {0, 400, 0, 300},
         {},
         "遺族厚生[長期]と遺族共済[長期]が併給されます。"},
        {"long terms together beat the short term",
         2,
         3,
         {0, 400, 600, 300},
         {false, false, true, false},
         "遺族厚生、共済[長期]の併給と遺族共済[短期]の比較により、前者が支給されます。"},
        {"employees' terms equal: the short term",
         3,
         0,
         {500, 500, 0, 0},
         {false, true, false, false},
         "遺族厚生[長期]と遺族厚生[短期]の比較により、後者が支給されます。"},
        // E 3, K 3 with equal short terms: the mutual aid one is the candidate and beats the
        // long terms' 900.
        {"all four, equal short terms",
         3,
         3,
         {1000, 500, 1000, 400},
         {true, true, false, true},
         "遺族厚生、共済[長期]の併給と遺族厚生[短期]と遺族共済[短期]の比較により、遺族共済[短期]が"
         "支給されます。"},
        {"all four, long terms larger",
         3,
         3,
         {800, 500, 700, 400},
         {true, false, true, false},
         "遺族厚生、共済[長期]の併給と遺族厚生[短期]と遺族共済[短期]の比較により、遺族厚生、共済[長"
         "期]の併給が支給されます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SurvivorsDecision d = DecideSurvivors(c.e, c.k, c.amounts);
        EXPECT_EQ(d.struck, c.struck);
        EXPECT_EQ(d.message, c.message);
    }
}

}  // namespace
}  // namespace vernoa
