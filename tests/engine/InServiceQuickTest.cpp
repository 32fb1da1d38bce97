/*
 * Checks the quick in-service calculation before and from 65. Table-driven cases pass a wage, a
 * pension and bonuses through the input check and the computation, then compare each monthly and
 * yearly figure. Separate tests pin the explanatory texts and the validation messages.
 */
#include "engine/InServiceQuick.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// Builds the input in the order wage at 60, wage, yearly pension, yearly bonus and concurrent
// flag, so each case below reads as plain arguments.
InService60Input Under65(double wageAt60, double wage, double pension, double bonus,
                         bool concurrent) {
    return {wageAt60, wage, pension, bonus, concurrent};
}

TEST(InServiceQuickTest, From60To64) {
    struct Case {
        const char* name;
        InService60Input in;
        WorkingRates rates;
        double benefitMonthly, stop, concurrentStop, pensionPaid, perPayment, total, totalStop,
            paid;
    };
    // Only the limit changes here; the other rates keep their defaults, and an empty {} in a case
    // uses the defaults throughout.
    WorkingRates lowLimit;
    lowLimit.KounenreiGendo = 220000;
    WorkingRates limitBelowRemuneration;
    limitBelowRemuneration.KounenreiGendo = 150000;
    // In the not-concurrent row, the yearly stop of 120,000 is 12 × 10,000. The pension paid is
    // 1,200,000 − 120,000 = 1,080,000, and a sixth of that, 180,000, is paid at each payment. The
    // total of 1,560,000 is the pension plus 12 × 30,000 of benefit, and paid is that total less
    // totalStop.
    const Case cases[] = {
        // S = 200,000, E = 200,000 × 15 % = 30,000; X = (200,000 + 100,000 − 280,000) / 2 =
        // 10,000 a month; concurrent 6 % of 200,000 = 12,000 a month, and 12,000 × 2.5 +
        // 200,000 = 230,000 stays within the limit 385,635 (the yearly 144,000 × 2.5 would not)
        {"concurrent",
         Under65(400000, 200000, 1200000, 0, true),
         {},
         30000,
         120000,
         144000,
         936000,
         156000,
         1560000,
         264000,
         1296000},
        {"not concurrent",
         Under65(400000, 200000, 1200000, 0, false),
         {},
         30000,
         120000,
         0,
         1080000,
         180000,
         1560000,
         120000,
         1440000},
        // the limit applies: (220,000 − 200,000) × 6 / 15 = 8,000 a month
        {"limited", Under65(400000, 200000, 1200000, 0, true), lowLimit, 30000, 120000, 96000,
         984000, 164000, 1560000, 216000, 1344000},
        // a limit below the remuneration would give a negative stop: nothing is stopped
        {"limit below the remuneration", Under65(400000, 200000, 1200000, 0, true),
         limitBelowRemuneration, 30000, 120000, 0, 1080000, 180000, 1560000, 120000, 1440000},
        // wage at 60 above the ceiling 451,800: 200,000 is below 61 % of it, E = 30,000
        {"wage at 60 above the ceiling",
         Under65(600000, 200000, 1200000, 0, false),
         {},
         30000,
         120000,
         0,
         1080000,
         180000,
         1560000,
         120000,
         1440000},
        // bonuses 2,160,000: T = 380,000; X = 100,000 = B: the whole pension stops
        {"whole pension stopped",
         Under65(400000, 200000, 1200000, 2160000, true),
         {},
         30000,
         1200000,
         0,
         0,
         0,
         1560000,
         1200000,
         360000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must pass the input check first; an empty string means the input is accepted.
        ASSERT_EQ(CheckInService60(c.in), "");
        const InService60Result r = ComputeInService60(c.in, c.rates);
        // Every case uses a wage of 200,000, so the standard remuneration is the same in each row.
        EXPECT_EQ(r.standardRemuneration, 200000);
        EXPECT_EQ(r.benefitMonthly, c.benefitMonthly);
        EXPECT_EQ(r.stop, c.stop);
        EXPECT_EQ(r.concurrentStop, c.concurrentStop);
        EXPECT_EQ(r.pensionPaid, c.pensionPaid);
        EXPECT_EQ(r.perPayment, c.perPayment);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.totalStop, c.totalStop);
        EXPECT_EQ(r.paid, c.paid);
    }
}

TEST(InServiceQuickTest, From60To64Texts) {
    const InService60Result concurrent =
        ComputeInService60(Under65(600000, 200000, 1200000, 0, true), WorkingRates{});
    // 600,000 is above the 451,800 ceiling, so the wage at 60 actually used is capped and the flag
    // is set.
    EXPECT_TRUE(concurrent.wageAt60Capped);
    EXPECT_EQ(concurrent.wageAt60Used, 451800);
    EXPECT_NE(concurrent.concurrentText.find("〔200,000円×6％ = 12,000円〕が、"),
              std::string::npos);
    WorkingRates lowLimit;
    lowLimit.KounenreiGendo = 220000;
    EXPECT_EQ(
        ComputeInService60(Under65(400000, 200000, 1200000, 0, true), lowLimit).concurrentText,
        "算出された支給停止額（12,000円） × 2.5 + 標準報酬月額（200,000円）が\r\n"
        "高年齢雇用継続給付の支給限度額（220000円）をこえるため\r\n"
        "　( 支給限度額（220000円） - 標準報酬月額（200,000円） ) × (6/15)\r\n"
        "が支給停止されます");
    // no benefit: no concurrent stop, and the hint says why
    const InService60Result noBenefit =
        ComputeInService60(Under65(300000, 300000, 1200000, 0, true), WorkingRates{});
    // A wage equal to the wage at 60 gives no benefit, and without a benefit nothing is stopped
    // for concurrent receipt, even with the flag on.
    EXPECT_EQ(noBenefit.benefitMonthly, 0);
    EXPECT_EQ(noBenefit.concurrentStop, 0);
    EXPECT_EQ(noBenefit.concurrentText,
              "高年齢雇用継続給付が支給されないため併給による停止はありません");
    // A zero yearly pension is rejected by the input check.
    EXPECT_EQ(CheckInService60(Under65(400000, 200000, 0, 0, true)), "すべて入力して下さい。");
}

TEST(InServiceQuickTest, From65) {
    struct Case {
        const char* name;
        InService65Input in;
        int S;
        double stop, paid, perPayment;
    };
    const Case cases[] = {
        // N = 300,000 + 200,000 = 500,000: (500,000 − 470,000) / 2 = 15,000 a month
        {"stopped in part", {300000, 2400000, 0}, 300000, 180000, 2220000, 370000},
        // N = 200,000 + 100,000 = 300,000: nothing stopped
        {"within 470,000", {200000, 1200000, 0}, 200000, 0, 1200000, 200000},
        // N = 1,210,000 + 100,000: the stop is capped at the basic monthly amount
        {"whole pension", {1300000, 1200000, 0}, 1210000, 1200000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case, a stop of 15,000 a month makes 180,000 a year, leaving 2,400,000 −
        // 180,000 = 2,220,000, paid as 370,000 in each of six payments.
        const InService65Result r = ComputeInService65(c.in);
        // A wage of 1,300,000 becomes a standard remuneration of 1,210,000, so the figure compared
        // is a grade and not the wage itself.
        EXPECT_EQ(r.standardRemuneration, c.S);
        EXPECT_EQ(r.stop, c.stop);
        EXPECT_EQ(r.pensionPaid, c.paid);
        EXPECT_EQ(r.perPayment, c.perPayment);
    }
    // A missing wage and a missing pension each get a message of their own.
    EXPECT_EQ(CheckInService65({0, 1200000, 0}), "賃金月額を入力して下さい。");
    EXPECT_EQ(CheckInService65({200000, 0, 0}), "年金額を入力して下さい。");
}

}  // namespace
}  // namespace vernoa
