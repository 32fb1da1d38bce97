/*
 * Pins the single rule functions behind the in-service calculation: the stop before and from 65,
 * the employment continuation benefit, the concurrent-receipt stop and its limit, the standard and
 * premium grades, and withholding. Amount functions are checked against exact numbers. Their text
 * counterparts are checked by substring through Contains, so the surrounding wording can change
 * without breaking these tests.
 */
#include "engine/InServiceRules.h"

#include <gtest/gtest.h>

#include "engine/Withholding.h"

namespace vernoa {
namespace {

// True when part occurs anywhere in text; an empty part always matches.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(InServiceRulesTest, StopBefore65) {
    // The before-65 function returns the yearly pension paid: a stop of 10,000 a month, or 120,000
    // a year, leaves 1,080,000.
    EXPECT_EQ(InServiceUnder65(200000, 1200000), 1080000);
    EXPECT_TRUE(Contains(InServiceUnder65Text(200000, 1200000),
                         "〔｛（200,000円＋100,000円－280,000円）÷ 2 ｝= 10,000円〕が、"));
    EXPECT_EQ(InServiceUnder65(180000, 1200000), 1200000);  // exactly 280,000 together
    EXPECT_TRUE(Contains(InServiceUnder65Text(180000, 1200000), " 支給停止額はありません。"));
    // A wage of 500,000 gives a monthly stop of 175,000, above the basic monthly amount of
    // 100,000, so nothing is paid.
    EXPECT_EQ(InServiceUnder65(500000, 1200000), 0);
    const std::string full = InServiceUnder65Text(500000, 1200000);
    EXPECT_TRUE(Contains(full,
                         "〔｛（470,000円＋100,000円－280,000円）÷ 2\r\n "
                         "＋（500,000円－470,000円）= 175,000円〕が、"));
    EXPECT_TRUE(Contains(
        full, " ◆しかし、算出された支給停止額 175,000円が、基本年金月額 100,000円を超えるので、"));
    EXPECT_EQ(InServiceUnder65(500000, 3600000),
              3600000 - 12 * (235000 + 30000));  // B above 280,000
}

TEST(InServiceRulesTest, StopFrom65) {
    // The from-65 function returns the monthly stop instead: (400,000 + 100,001 − 470,000) / 2 =
    // 15,000.5 comes back as 15,000.
    EXPECT_EQ(InServiceFrom65(400000, 1200012), 15000);
    EXPECT_EQ(InServiceFrom65(300000, 1200000), 0);
    EXPECT_TRUE(Contains(InServiceFrom65Text(300000, 1200000), " 年金は全額支給されます。"));
    // 1,000,000 + 10,000 − 470,000 = 540,000 halves to 270,000, which is held to the basic monthly
    // amount of 10,000.
    EXPECT_EQ(InServiceFrom65(1000000, 120000), 10000);  // capped at the basic monthly amount
}

TEST(InServiceRulesTest, EmploymentContinuationBenefit) {
    const WorkingRates rates;
    struct Case {
        double A, W, benefit;
    };
    // From first to last: 15 % of 200,000; 4.67 % of 280,000; nothing at a 75 % ratio; and for
    // 330,000, the ceiling 344,209 less the wage.
    for (const Case& c : {Case{400000, 200000, 30000}, Case{400000, 280000, 13076},
                          Case{400000, 300000, 0}, Case{600000, 330000, 14209}}) {
        SCOPED_TRACE(c.W);
        EXPECT_EQ(KoyoBenefitAmount(c.A, c.W, rates), c.benefit);
    }
    EXPECT_TRUE(
        Contains(KoyoBenefitText(400000, 280000, rates), "〔280,000円×4.67％ = 13,076円〕が、"));
    EXPECT_TRUE(
        Contains(KoyoBenefitText(600000, 330000, rates), "〔344,209円－330,000円 = 14,209円〕"));
    WorkingRates tight;
    tight.KounenreiGendo_New = 200000 + 1863;  // a benefit of 1,863 yen is under the minimum 1,864
    // Below the minimum, the benefit becomes zero rather than being paid at 1,863.
    EXPECT_EQ(KoyoBenefitAmount(400000, 200000, tight), 0);
    EXPECT_TRUE(
        Contains(KoyoBenefitText(400000, 200000, tight), " 最低限度額 1,864円未満のため、"));
    EXPECT_EQ(
        KoyoBenefitText(400000, 400000, rates),
        "【就労時(60歳以後)の賃金月額】が支給限度額 344,209円を超えるので、\r\n 支給されません。");
}

TEST(InServiceRulesTest, ConcurrentReceiptStop) {
    // Here the stop is 6 % of 200,000, 12,000; on the next line a pension of 10,000 caps it at
    // 10,000.
    EXPECT_EQ(HeikyuStop(400000, 200000, 50000), 12000);
    EXPECT_EQ(HeikyuStop(400000, 200000, 10000), 10000);
    const std::string capped = HeikyuStopText(400000, 200000, 10000);
    EXPECT_TRUE(Contains(capped, "標準報酬月額   → 200,000円（みなし賃金の 50％）"));
    EXPECT_TRUE(Contains(capped, " 標準報酬月額の 6％〔200,000円×6％ = 12,000円〕が、"));
    EXPECT_TRUE(Contains(capped, " 在職老齢年金支給額(在老停止済みの額) 10,000円を超えるので、"));
    EXPECT_EQ(HeikyuStop(440000, 280000, 50000), 13066);
    // At a 75 % ratio nothing is stopped, and the text function then returns an empty string
    // rather than an explanation.
    EXPECT_EQ(HeikyuStop(400000, 300000, 50000), 0);
    EXPECT_EQ(HeikyuStopText(400000, 300000, 50000), "");
    EXPECT_EQ(HeikyuStop(400000, 0, 0), 0);
    // The older rule takes 10 % of 200,000, where the current one takes 6 %.
    EXPECT_EQ(HeikyuStopOld(400000, 200000, 50000), 20000);
    // 64 % to 85 %: o = (340,000 − 300,000) × 20,000 / 84,000 = 9,523.8 → 9,524; rate
    // (340,000 − 309,524) / 300,000 × 10 / 25 = 4.0634 %; 300,000 × 4.0634 % = 12,190.2.
    EXPECT_EQ(HeikyuStopOld(400000, 300000, 50000), 12190);

    const LimitedStop limited = LimitHeikyuStop(20000, 350000, 50000, WorkingRates{});
    EXPECT_EQ(limited.stop, 14254);  // (385,635 − 350,000) × 10 / 25
    EXPECT_TRUE(Contains(limited.text, "〔（385,635円－350,000円）×10／25 = 14,254円〕が、"));
    // 12,000 × 2.5 + 200,000 = 230,000 stays within 385,635, so only the pension of 10,000 caps
    // the stop.
    EXPECT_EQ(LimitHeikyuStop(12000, 200000, 10000, WorkingRates{}).stop, 10000);
}

TEST(InServiceRulesTest, EveryNoteFollowsAnEmptyLine) {
    WorkingRates tight;
    tight.KounenreiGendo_New = 200000 + 1863;
    struct Case {
        const char* name;
        std::string text;
        std::string lineBefore, note;
    };
    const Case cases[] = {
        // (470,000 + 100,000 − 280,000) / 2 + 30,000 = 175,000 a month stops 1,200,000 a year.
        {"stop before 65", InServiceUnder65Text(500000, 1200000), " 支給停止されます。",
         " ◆しかし、算出された支給停止額 175,000円が、基本年金月額 100,000円を超えるので、"},
        // (1,010,000 − 470,000) / 2 = 270,000 against 10,000 a month.
        {"stop from 65", InServiceFrom65Text(1000000, 120000), " 支給停止されます。",
         " ◆しかし、算出された支給停止額 10,000円が、基本月額 10,000円を超えるので、"},
        // 330,000 × 15 % = 49,500; 379,500 is above 344,209.
        {"benefit above the ceiling", KoyoBenefitText(600000, 330000, WorkingRates{}),
         " 支給されます。",
         " ◆しかし、【就労時(60歳以後)の賃金月額】と算出した高年齢雇用継続給付（ 49,500円）の合計額"
         "が、"},
        // Cut to 201,863 − 200,000 = 1,863, under the minimum of 1,864.
        {"benefit under the minimum", KoyoBenefitText(400000, 200000, tight),
         "〔201,863円－200,000円 = 1,863円〕",
         " ◆しかし、算出した高年齢雇用継続給付（ 1,863円）が、"},
        // 200,000 × 6 % = 12,000 against an in-service pension of 10,000.
        {"concurrent stop above the pension", HeikyuStopText(400000, 200000, 10000),
         " 支給停止されます。", " ◆しかし、算出した併給による支給停止額 12,000円が、"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each note must come after its line and a blank line, and must end its own line, all with
        // CRLF breaks.
        EXPECT_TRUE(Contains(c.text, c.lineBefore + "\r\n\r\n" + c.note + "\r\n")) << c.text;
    }
}

TEST(InServiceRulesTest, StandardGrades) {
    struct Case {
        double wage;
        int grade, premium;
    };
    // 100,999 stays at 98,000 while 101,000 moves up to 104,000. The standard grade runs up to
    // 1,210,000, but the premium grade stops at 620,000, so the two part at a wage of 700,000
    // (710,000 against 620,000).
    for (const Case& c : {Case{0, 98000, 98000}, Case{100999, 98000, 98000},
                          Case{101000, 104000, 104000}, Case{150000, 150000, 150000},
                          Case{700000, 710000, 620000}, Case{2000000, 1210000, 620000}}) {
        SCOPED_TRACE(c.wage);
        EXPECT_EQ(StandardGrade(c.wage), c.grade);
        EXPECT_EQ(PremiumGrade(c.wage), c.premium);
    }
}

TEST(InServiceRulesTest, Withholding) {
    EXPECT_EQ(MonthlyWithholding(0, 40000, 300000), 6820);
    EXPECT_EQ(MonthlyWithholding(0, 0, 86999), 0);
    EXPECT_EQ(MonthlyWithholding(0, 0, 0), 0);
    EXPECT_EQ(MonthlyWithholding(2, 40000, 300000), 3650);    // taxable 73,049
    EXPECT_EQ(BonusWithholding(0, 500000, 240000), 20000);    // 4 %
    EXPECT_EQ(BonusWithholding(0, 500000, 2000000), 175000);  // 35 %
    // With 7 as the first argument, the bonus withholding is zero for the same pay.
    EXPECT_EQ(BonusWithholding(7, 500000, 200000), 0);
}

}  // namespace
}  // namespace vernoa
