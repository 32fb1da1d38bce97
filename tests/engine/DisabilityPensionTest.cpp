/*
 * Checks ComputeDisability. It takes the case record, the old-age benefits from ComputeBenefits
 * and a request made of today, the first-visit date and an on-duty flag. It returns basic amounts
 * for grades 1 and 2, employees' or mutual-aid amounts for grades 1 to 3, their totals, hint
 * texts, memo lines and a refusal text. The payment requirement is also checked on its own through
 * PaymentRequirementMet. Every case uses today 2011-10-01 and default WorkingRates, and the
 * constants below are the amounts the cases expect under them.
 */
#include "engine/DisabilityPension.h"

#include <gtest/gtest.h>

#include "engine/DisabilityRules.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

// A fixed today, so that ages, the future-date check and the months counted up to today do not
// depend on the clock.
const Date kToday = D("2011-10-01");

// B2 = 804,200 × 0.981 = 788,920.2 → 788,900; grade 1 fixed = 788,900 × 1.25 = 986,125 → 986,100;
// M3 = 788,900 × 3/4 = 591,675 → 591,700; b = 231,400 × 0.981 → 227,000; c = 77,100 × 0.981 →
// 75,600.
constexpr double kB2 = 788900;
constexpr double kGrade1Fixed = 986100;
constexpr double kM3 = 591700;

// Runs the two steps in order: the old-age benefits first, because the disability result is
// compared against them, then the disability estimate.
DisabilityResult Estimate(const T_CASE_REC& rec, const std::string& firstVisit,
                          bool onDuty = false) {
    const WorkingRates rates;
    const BenefitResults b = ComputeBenefits(rec, rates, kToday);
    return ComputeDisability(rec, b, rates, {kToday, D(firstVisit), onDuty});
}

// A man born 1970/6/15 (age-20 month 1990/6), paid category 1 from 20 except where a period is
// given.
CaseBuilder Born1970() {
    return CaseBuilder().Born("1970-06-15").Male();
}

// 120 employees' months 1992/4-2002/3 (start class 0, factor 0.988) between category-1 periods.
T_CASE_REC Employee120(int average) {
    // Employees' periods under code 4 run from 1992/4 to 2002/3, 120 months, with category 1 on
    // either side. Only the average KO_HON_HYO varies between uses.
    T_CASE_REC rec = Born1970()
                         .Period("1990-06", "1992-03", "1")
                         .Period("1992-04", "2002-03", "4")
                         .Period("2002-04", "2011-12", "1")
                         .Build();
    rec.averages.KO_HON_HYO = average;
    return rec;
}

TEST(DisabilityPensionTest, AmountsByScheme) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        const char* firstVisit;
        DisabilityLayout layout;
        double basic1, basic2;
        // employees and totals are indexed by grade 1, 2 and 3. Each total is the basic amount for
        // that grade plus the employees' amount, and grade 3 has no basic amount: 986,100 +
        // 791,900 = 1,778,000.
        std::array<double, 3> employees;
        std::array<double, 3> totals;
    };
    // Mariners 1975/4-1986/3 weighted 4/3: N < 300, so the amount is 300 months' worth as for
    // any employee with fewer months.
    T_CASE_REC mariner = CaseBuilder()
                             .Born("1950-06-15")
                             .Male()
                             .Period("1970-06", "1975-03", "1")
                             .Period("1975-04", "1986-03", "11")
                             .Build();
    // With fewer than 300 months the month count cancels out: 300 × 300,000 × 0.007125 × 0.988 =
    // 633,555 → 633,600. That is the same as the 120-month case, however the mariner months are
    // weighted.
    mariner.averages.KO_HON_HYO = 300000;
    const std::vector<Case> cases{
        // Full category-1 career: B2 alone.
        {"category 1, all paid",
         Born1970().Period("1990-06", "2011-12", "1").Build(),
         "2011-06-15",
         DisabilityLayout::Employees,
         kGrade1Fixed,
         kB2,
         {0, 0, 0},
         {kGrade1Fixed, kB2, 0}},
        // Three children: 2 × 227,000 + 75,600 = 529,600.
        {"category 1, three children",
         Born1970()
             .Child("2000-05-01")
             .Child("2002-05-01")
             .Child("2004-05-01")
             .Period("1990-06", "2011-12", "1")
             .Build(),
         "2011-06-15",
         DisabilityLayout::Employees,
         1515700,
         1318500,
         {0, 0, 0},
         {1515700, 1318500, 0}},
        // E = 120 × 300,000 × 0.007125 × 0.988 = 253,422; × 300/120 = 633,555 → 633,600;
        // grade 1 × 1.25 = 791,943.75 → 791,900.
        {"120 employees' months scaled to 300",
         Employee120(300000),
         "2002-02-10",
         DisabilityLayout::Employees,
         kGrade1Fixed,
         kB2,
         {791900, 633600, 633600},
         {1778000, 1422500, 633600}},
        // E = 168,948; × 300/120 = 422,370 → 422,400; grade 1 527,962.5 → 528,000; grade 3 is
        // raised to M3.
        {"grade 3 raised to the minimum",
         Employee120(200000),
         "2002-02-10",
         DisabilityLayout::Employees,
         kGrade1Fixed,
         kB2,
         {528000, 422400, kM3},
         {1514100, 1211300, kM3}},
        {"mariner counted as employees'",
         mariner,
         "1985-10-10",
         DisabilityLayout::Employees,
         kGrade1Fixed,
         kB2,
         {791900, 633600, 633600},
         {1778000, 1422500, 633600}},
        // Age 62, no entry at the first visit, requirement met: the basic pension only.
        {"former member aged 62",
         CaseBuilder().Born("1949-06-15").Male().Period("1969-06", "2009-05", "1").Build(),
         "2011-09-10",
         DisabilityLayout::Employees,
         kGrade1Fixed,
         kB2,
         {0, 0, 0},
         {kGrade1Fixed, kB2, 0}},
        // Age 66 with no entry: nothing.
        {"former member aged 66",
         CaseBuilder().Born("1945-06-15").Male().Period("1965-06", "2005-05", "1").Build(),
         "2011-09-10",
         DisabilityLayout::None,
         0,
         0,
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DisabilityResult r = Estimate(c.rec, c.firstVisit);
        // Every case must pass the date checks, so the refusal text is asserted empty before any
        // amount is read.
        ASSERT_EQ(r.refusal, "");
        EXPECT_EQ(r.layout, c.layout);
        EXPECT_EQ(r.basicGrade1, c.basic1);
        EXPECT_EQ(r.basicGrade2, c.basic2);
        EXPECT_EQ(r.employees, c.employees);
        EXPECT_EQ(r.totals, c.totals);
    }
}

// A client receiving a grade-2 disability employees' pension compares 788,900 + 633,600 with the
// old-age benefits; a grade-3 pension is not compared.
TEST(DisabilityPensionTest, ComparisonWithTheOldAgeBenefits) {
    struct Case {
        const char* name;
        int grade;
        bool shown;
        double disability;
    };
    // Grade 2 shows 788,900 + 633,600 = 1,422,500 for the comparison; grade 3 shows nothing and
    // carries 0.
    const std::vector<Case> cases{{"grade 2", 2, true, 1422500}, {"grade 3", 3, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_CASE_REC rec = Employee120(300000);
        // SYOGAI_FLG and SYOGAI_CLASS mark the client as already receiving the employees'
        // disability pension of the given grade.
        rec.contact.SYOGAI_FLG = 1;
        rec.contact.SYOGAI_CLASS = c.grade;
        const DisabilityResult r = Estimate(rec, "2002-02-10");
        EXPECT_EQ(r.comparison.shown, c.shown);
        EXPECT_EQ(r.comparison.disability, c.disability);
        // The last summary line names the grade being received.
        EXPECT_EQ(r.summary.back(), "障害厚生年金 " + std::to_string(c.grade) + "級を受給中");
    }
}

TEST(DisabilityPensionTest, FormulaTexts) {
    const DisabilityResult r = Estimate(Employee120(200000), "2002-02-10");
    EXPECT_EQ(r.basicGrade2Hint, "788,900円[定額]＋0円[子の加算]");
    // The employees' hint has two lines joined by CRLF, each of the form average × rate × months ×
    // factor. Here the second line holds 0 yen and 0 months.
    EXPECT_EQ(r.employeesHints[1], "200,000円×0.007125×120月×0.988\r\n0円×0.005481×0月×0.988");
    EXPECT_EQ(r.employeesHints[0],
              "200,000円×0.007125×120月×0.988×1.25\r\n0円×0.005481×0月×0.988×1.25");
    // The grade-3 hint shows only the minimum, 591,700, because the formula's 422,400 was raised
    // to it.
    EXPECT_EQ(r.employeesHints[2], "591,700円(最低保障適用)");
}

// A first visit in the month an employees' period starts: no employees' months up to today, so
// no employees' pension (and no minimum), said in the memo, where a division by 0 was.
TEST(DisabilityPensionTest, NoEmployeesMonthsGivesNoEmployeesPension) {
    T_CASE_REC rec =
        Born1970().Period("1990-06", "2011-09", "1").Period("2011-10", "2020-03", "4").Build();
    rec.averages.KO_HON_HYO = 300000;
    const DisabilityResult r = Estimate(rec, "2011-10-01");
    // The scheme code 4 comes from the period that starts in the first-visit month. Because today
    // falls in that same month, the count up to today is 0, so the employees' amounts stay 0 with
    // no minimum applied and only the basic amount remains.
    EXPECT_EQ(r.scheme, 4);
    EXPECT_EQ(r.basicGrade2, kB2);
    EXPECT_EQ(r.employees, (std::array<double, 3>{0, 0, 0}));
    EXPECT_NE(
        std::find(r.memo.begin(), r.memo.end(),
                  "◆本日までの厚生年金保険の加入月数が０のため、障害厚生年金は支給されません。"),
        r.memo.end());
}

TEST(DisabilityPensionTest, PaymentRequirement) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        const char* firstVisit;
        bool met;
    };
    // Born 1988/5/10: 36 months due from 2008/5 to 2011/4 for a first visit in 2011/6.
    const auto paidMonths = [](const char* lastPaid, const char* firstUnpaid) {
        return CaseBuilder()
            .Born("1988-05-10")
            .Male()
            .Period("2008-05", lastPaid, "1")
            .Period(firstUnpaid, "2011-09", "1", "3")
            .Build();
    };
    // Unpaid from 20, then the twelve months before the first visit paid (2005/2-2006/1).
    const auto recentlyPaid = [](const char* birth, const char* age20) {
        return CaseBuilder()
            .Born(birth)
            .Male()
            .Period(age20, "2005-01", "1", "3")
            .Period("2005-02", "2006-12", "3")
            .Build();
    };
    const std::vector<Case> cases{
        {"20 of 36 paid", paidMonths("2009-12", "2010-01"), "2011-06-15", false},
        {"24 of 36 paid", paidMonths("2010-04", "2010-05"), "2011-06-15", true},
        {"last 12 paid, first visit 2006/3/31", recentlyPaid("1970-01-20", "1990-01"), "2006-03-31",
         true},
        {"last 12 paid, first visit 2006/4/1", recentlyPaid("1970-01-20", "1990-01"), "2006-04-01",
         false},
        {"last 12 paid, 64 at the first visit", recentlyPaid("1942-03-10", "1962-03"), "2006-03-20",
         true},
        {"last 12 paid, 65 at the first visit", recentlyPaid("1941-03-10", "1961-03"), "2006-03-20",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RequirementInput::Of reads what the check needs from the record and the first-visit date
        // alone, without the old-age benefits.
        EXPECT_EQ(PaymentRequirementMet(RequirementInput::Of(c.rec, D(c.firstVisit))), c.met);
    }
}

TEST(DisabilityPensionTest, RequirementNotMetShowsNoAmountsAndSaysWhy) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1988-05-10")
                               .Male()
                               .Period("2008-05", "2009-12", "1")
                               .Period("2010-01", "2011-09", "1", "3")
                               .Build();
    const DisabilityResult r = Estimate(rec, "2011-06-15");
    // When the requirement fails, the layout is None and the amounts are 0. The memo then has
    // three lines: a fixed reason, a fixed heading and one more line.
    EXPECT_FALSE(r.requirementMet);
    EXPECT_EQ(r.layout, DisabilityLayout::None);
    EXPECT_EQ(r.basicGrade2, 0);
    ASSERT_EQ(r.memo.size(), 3u);
    EXPECT_EQ(r.memo[0], "◆以下の保険料納付要件を満たしていないため、障害年金は支給されません。");
    EXPECT_EQ(r.memo[1], "【保険料納付要件】");
}

TEST(DisabilityPensionTest, DatesTheScreenRefuses) {
    const T_CASE_REC rec = Born1970().Period("1990-06", "2011-12", "1").Build();
    // A first visit one day before the birth date and one a day after today are each refused with
    // their own text.
    EXPECT_EQ(Estimate(rec, "1970-06-14").refusal, "生年月日以前の入力はできません。");
    EXPECT_EQ(Estimate(rec, "2011-10-02").refusal, "本日より未来日の入力はできません。");
}

// Mutual aid, 120 months 1992/4-2002/3 (class 0, factor 0.988), average 300,000, no spouse.
// Employees'-equivalent: 120 × 300,000 × 0.007125 × 0.988 = 253,422 → × 300/120 = 633,555;
// occupational: 120 × 300,000 × 0.001425 × 0.988 = 50,684.4 → 126,711; general grade 2 =
// 760,266 → 760,300, grade 1 = 950,332.5 → 950,300; grade 3 = 760,300.
// On duty: occupational + (300,000 × 12 × 0.2 × 0.988 = 711,360) = 838,071, below the minimum
// 2,641,400 × 0.981 = 2,591,213.4 → 2,591,200; grade 1: 4,276,600 × 0.981 → 4,195,300; grade 3:
// 2,389,900 × 0.981 → 2,344,500.
TEST(DisabilityPensionTest, MutualAidGeneralAndOnDuty) {
    // Code 7 periods count as mutual aid, and the average is read from KY_HON_HYO, not KO_HON_HYO.
    T_CASE_REC rec = Born1970()
                         .Period("1990-06", "1992-03", "1")
                         .Period("1992-04", "2002-03", "7")
                         .Period("2002-04", "2011-12", "1")
                         .Build();
    rec.averages.KY_HON_HYO = 300000;
    // With onDuty true, the totals take the on-duty amounts: grade 2 is 788,900 + 2,591,200, and
    // grade 3 is the on-duty 2,344,500 alone.
    const DisabilityResult r = Estimate(rec, "2002-02-10", true);
    EXPECT_EQ(r.layout, DisabilityLayout::MutualAid);
    EXPECT_EQ(r.mutualAidGeneral, (std::array<double, 3>{950300, 760300, 760300}));
    // Grade 2's on-duty formula gives 838,071, below its minimum of 2,591,200, and grades 1 and 3
    // likewise show their minimums.
    EXPECT_EQ(r.mutualAidOnDuty, (std::array<double, 3>{4195300, 2591200, 2344500}));
    EXPECT_EQ(r.totals, (std::array<double, 3>{kGrade1Fixed + 4195300, kB2 + 2591200, 2344500}));
}

}  // namespace
}  // namespace vernoa
