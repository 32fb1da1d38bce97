/*
 * Checks the household tax and premium estimate against hand-worked yen figures, from the incomes
 * through the deductions to the taxes and premiums. Households come from Alone, optionally passed
 * through WithSpouse. IncomeTax and ResidentTax also take the premiums already deducted.
 * EstimateTaxes runs the premiums and the taxes together and reports how many rounds it took. Two
 * rows use ten billion yen to show that Yen holds values beyond 32 bits.
 */
#include "engine/TaxEstimate.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// Only the client's age and two incomes are set; every other Household field keeps its default.
Household Alone(int age, Yen pension, Yen other) {
    Household h;
    h.clientAge = age;
    h.clientPension = pension;
    h.clientOther = other;
    return h;
}

// Takes the household by value and returns the modified copy, so a call can wrap Alone directly.
Household WithSpouse(Household h, int spouseAge, Yen spousePension, Yen spouseOther) {
    h.hasSpouse = true;
    h.spouseAge = spouseAge;
    h.spousePension = spousePension;
    h.spouseOther = spouseOther;
    return h;
}

// Rows pin the split at age 65 and the bracket edges. From 65 the minimum deduction is 1,200,000,
// so 1,200,000 gives nothing. Below 65 it is 700,000, so 1,000,000 leaves 300,000. At 5,000,000,
// ages 60 and 70 give the same income. The result is truncated to the thousand yen.
TEST(TaxEstimateTest, PensionIncome) {
    struct Case {
        const char* name;
        int age;
        Yen amount;
        Yen income;
    };
    const Case cases[] = {
        // 3,300,000 − 1,200,000
        {"65 at the top of the flat bracket", 65, 3300000, 2100000},
        // Trunc(3,300,000 × 0.75) − 375,000
        {"64 with the same pensions", 64, 3300000, 2100000},
        // Trunc(3,500,000 × 0.75) − 375,000: the deduction in force in fiscal 2011
        {"65 above 3,300,000", 65, 3500000, 2250000},
        // Trunc(5,000,000 × 0.85) − 785,000, at any age
        {"5,000,000 at 70", 70, 5000000, 3465000},
        {"5,000,000 at 60", 60, 5000000, 3465000},
        {"65 within the minimum deduction", 65, 1200000, 0},
        {"64 below the minimum deduction", 64, 500000, 0},
        // 1,000,000 − 700,000
        {"64 in the flat bracket", 64, 1000000, 300000},
        // Trunc(1,301,111 × 0.75) − 375,000 = 600,833, truncated to 1,000
        {"truncated to 1,000", 64, 1301111, 600000},
        // Trunc(10,000,000,000 × 0.95) − 1,555,000: beyond 32 bits
        {"ten billion", 70, 10000000000, 9498445000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensionIncome(c.age, c.amount), c.income);
    }
}

// The deduction is computed and truncated first, and the income is the amount minus that
// deduction. 600,000 falls below the 650,000 minimum and gives 0, and 1,666,666 loses
// Trunc(666,666.4).
TEST(TaxEstimateTest, SalaryIncome) {
    struct Case {
        Yen amount;
        Yen income;
    };
    const Case cases[] = {
        {600000, 0},
        {1625000, 975000},   // 1,625,000 − 650,000
        {1800000, 1080000},  // 1,800,000 − Trunc(720,000)
        // 1,666,666 − Trunc(666,666.4) = 1,000,000: the deduction is truncated, not the income
        {1666666, 1000000},
        {3000000, 1920000},    // 3,000,000 − (900,000 + 180,000)
        {5000000, 3460000},    // 5,000,000 − (1,000,000 + 540,000)
        {20000000, 17300000},  // 20,000,000 − (1,000,000 + 1,700,000)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(SalaryIncome(c.amount), c.income);
    }
}

// The same spouse gives different income tax and resident tax deductions, and age 70 raises both.
// The deduction steps down with the spouse's income and is gone at 760,000 of salary income.
TEST(TaxEstimateTest, SpouseDeduction) {
    struct Case {
        const char* name;
        int age;
        Yen pension, other;
        Yen incomeTax, residentTax;
    };
    const Case cases[] = {
        {"no income", 60, 0, 0, 380000, 330000},
        {"no income, 70", 70, 0, 0, 480000, 380000},
        // pension income 1,600,000 − 1,200,000 = 400,000
        {"400,000", 65, 1600000, 0, 360000, 330000},
        // salary income 1,100,000 − 650,000 = 450,000
        {"450,000", 50, 0, 1100000, 310000, 310000},
        {"750,000", 50, 0, 1400000, 30000, 30000},
        {"760,000", 50, 0, 1410000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpouseDeduction(c.age, c.pension, c.other, TaxKind::Income), c.incomeTax);
        EXPECT_EQ(SpouseDeduction(c.age, c.pension, c.other, TaxKind::Resident), c.residentTax);
    }
}

// A tax of a household with the premiums deducted.
struct TaxCase {
    const char* name;
    Household h;
    Yen insurance;
    Yen tax;
};

// The first three rows straddle the 5 %/10 % edge at 1,950,000 taxable. The 999 of premiums brings
// 1,951,000 down to 1,950,001, where Trunc(195,000.1) − 97,500 leaves the tax at 97,500. Taxes are
// truncated to the hundred.
TEST(TaxEstimateTest, IncomeTax) {
    const TaxCase cases[] = {
        // Trunc(3,606,667 × 0.75) − 375,000 = 2,330,000; − 380,000 = 1,950,000 at 5 %
        {"taxable 1,950,000", Alone(64, 3606667, 0), 0, 97500},
        // 1,950,001 at 10 %: Trunc(195,000.1) − 97,500
        {"taxable 1,950,001", Alone(64, 3608000, 0), 999, 97500},
        // 1,951,000 × 10 % − 97,500 = 97,600
        {"taxable 1,951,000", Alone(64, 3608000, 0), 0, 97600},
        // 1,920,000 − 359,700 − 380,000 = 1,180,300; × 5 % = 59,015, truncated to 100
        {"salary with premiums", Alone(64, 0, 3000000), 359700, 59000},
        // the spouse deduction 380,000 takes 1,951,000 to 1,571,000 × 5 % = 78,550 → 78,500
        {"spouse with smaller pensions", WithSpouse(Alone(64, 3608000, 0), 60, 0, 0), 0, 78500},
        // a spouse with larger pensions brings no deduction
        {"spouse with larger pensions", WithSpouse(Alone(64, 3608000, 0), 60, 4000000, 0), 0,
         97600},
        // 9,498,445,000 − 380,000 = 9,498,065,000 × 40 % − 2,796,000
        {"beyond 32 bits", Alone(70, 10000000000, 0), 0, 3796430000},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IncomeTax(c.h, c.insurance), c.tax);
    }
}

// With premiums of 359,700 the tax on 3,000,000 of salary falls to 126,500, the figure
// EstimateTaxes reaches below. Income within the exemption pays nothing. With a spouse, an income
// of 996,000 still owes the 4,000 per-capita levy.
TEST(TaxEstimateTest, ResidentTax) {
    const TaxCase cases[] = {
        // c = 1,920,000; o = 1,590,000; r = 5,000; 1,585,000 × 6 % + × 4 % + 4,000
        {"salary 3,000,000", Alone(64, 0, 3000000), 0, 162500},
        // o = 1,230,300 → 1,230,000; 1,225,000 × 10 % + 4,000
        {"with premiums", Alone(64, 0, 3000000), 359700, 126500},
        // c = 3,460,000; o = 3,130,000; r = 2,500; 3,127,500 × 10 % + 4,000 = 316,750
        {"above 2,000,000 taxable", Alone(64, 0, 5000000), 0, 316700},
        // c = 350,000 alone: no levy at all
        {"income within the exemption", Alone(64, 0, 1000000), 0, 0},
        // c = 996,000 with a spouse: no income levy, the per-capita levy only
        {"with a spouse, per capita only", WithSpouse(Alone(64, 0, 1660000), 60, 0, 0), 0, 4000},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResidentTax(c.h, c.insurance), c.tax);
    }
}

// Under 65 the care premium follows income like the health premium and is capped at 90,000. From
// 65 it is a stage, so a 65-year-old without income pays 20,286. The health premium stops at
// 560,000.
TEST(TaxEstimateTest, HealthAndCarePremiums) {
    struct Case {
        const char* name;
        Household h;
        Yen health, care;
    };
    const Case cases[] = {
        // Trunc(25,564 × 0.3) + Trunc(43,895 × 0.3) = 7,669 + 13,168; care 1,962 + 2,483
        {"no income under 65", Alone(64, 0, 0), 20800, 4400},
        // two members: Trunc(51,128 × 0.3) = 15,338 + 13,168; care 3,925 + 2,483
        {"couple without income", WithSpouse(Alone(64, 0, 0), 60, 0, 0), 28500, 6400},
        // (1,920,000 − 330,000) × 12.6 % = 200,340 + 25,564 + 43,895; care above its ceiling
        {"salary 3,000,000", Alone(64, 0, 3000000), 269700, 90000},
        // (7,800,000 − 330,000) × 12.6 % = 941,220: the ceiling
        {"salary 10,000,000", Alone(64, 0, 10000000), 560000, 90000},
        // from 65, nobody has income: the lowest stage
        {"65 without income", Alone(65, 0, 0), 20800, 20286},
        // r = 300,000: the health premium 20,800; no resident tax in the household
        {"65, small pension", Alone(65, 1500000, 0), 20800, 30429},
        // r = 2,625,000: (2,295,000 × 12.6 %) + 69,459 = 358,629; resident tax 197,100 and
        // income from 2,500,000
        {"65, pension 4,000,000", Alone(65, 4000000, 0), 358600, 60858},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HealthPremium(c.h), c.health);
        EXPECT_EQ(CarePremium(c.h), c.care);
    }
}

// From 65 each member is staged separately. The client's resident tax puts him at 60,858, the
// spouse without income or resident tax adds 40,572, and CarePremium returns the sum.
TEST(TaxEstimateTest, CarePremiumFrom65CountsTheSpouseStage) {
    // The client (r = 2,625,000) pays resident tax, the spouse without income pays none: the
    // client's stage 60,858 and the spouse's 40,572.
    const Household h = WithSpouse(Alone(65, 4000000, 0), 65, 0, 0);
    EXPECT_EQ(CarePremium(h), 60858 + 40572);
}

// rounds counts the passes EstimateTaxes needs before the resident tax settles. Without income one
// pass suffices. With a 3,000,000 salary, the second pass deducts the 359,700 of premiums, giving
// the 59,000 and 126,500 of the earlier tables. The total is both taxes plus both premiums.
TEST(TaxEstimateTest, EstimateSettlesTheResidentTax) {
    struct Case {
        const char* name;
        Household h;
        Yen incomeTax, residentTax, health, care, total;
        int rounds;
    };
    const Case cases[] = {
        {"no income under 65", Alone(64, 0, 0), 0, 0, 20800, 4400, 25200, 1},
        // premiums 269,700 + 90,000 deducted: resident tax 126,500, income tax 59,000
        {"salary 3,000,000", Alone(64, 0, 3000000), 59000, 126500, 269700, 90000, 545200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaxEstimate e = EstimateTaxes(c.h);
        EXPECT_EQ(e.incomeTax, c.incomeTax);
        EXPECT_EQ(e.residentTax, c.residentTax);
        EXPECT_EQ(e.healthPremium, c.health);
        EXPECT_EQ(e.carePremium, c.care);
        EXPECT_EQ(e.Total(), c.total);
        EXPECT_EQ(e.rounds, c.rounds);
    }
}

}  // namespace
}  // namespace vernoa
