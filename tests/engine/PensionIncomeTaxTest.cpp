/*
 * Checks ComputeIncomeTax and CheckIncomeTaxInput against figures worked by hand. Each part of the
 * result (salary, pension and total income, deductions, taxable amount, tax) carries both an
 * amount and a text that shows the working, and the tests compare both. The Pension helper and the
 * table-driven cases build inputs that differ from the defaults in only a few fields, and
 * SCOPED_TRACE names the row that fails. The last test expects the input check to report the first
 * problem in a fixed order, together with the field it concerns.
 */
#include "engine/PensionIncomeTax.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// Builds an input whose only income is pension revenue, with the age flag set. Every other field
// keeps its IncomeTaxInput default, so the test sees the pension path alone.
IncomeTaxInput Pension(Yen revenue, bool from65) {
    IncomeTaxInput in;
    in.pension = revenue;
    in.from65 = from65;
    return in;
}

TEST(PensionIncomeTaxTest, PensionOnlyFrom65UsesTheDeductionInForce) {
    // 2,000,000 − 1,200,000 = 800,000; less 380,000 = 420,000 × 5 % = 21,000
    const IncomeTaxResult r = ComputeIncomeTax(Pension(2000000, true));
    EXPECT_EQ(r.pensionIncome.amount, 800000);
    EXPECT_EQ(r.pensionIncome.text, "2,000,000円×100％－1,200,000円");
    // The total is written as three terms. With only a pension, the middle term carries the
    // 800,000 and the other two are zero.
    EXPECT_EQ(r.totalIncome.text, "0円＋800,000円＋0円");
    EXPECT_EQ(r.deductions.amount, 380000);
    // The expected text keeps its leading spaces because the comparison is exact, character for
    // character.
    EXPECT_EQ(r.deductions.text, "   380,000円（基礎控除額）");
    EXPECT_EQ(r.taxable.amount, 420000);
    // The taxable amount 420,000 is already a whole thousand, so the rounding down shown in the
    // text changes nothing here.
    EXPECT_EQ(r.taxable.text, "800,000円－380,000円（1,000未満の端数切捨て）");
    EXPECT_EQ(r.tax.amount, 21000);
    EXPECT_EQ(r.tax.text, "420,000円×5％");
}

TEST(PensionIncomeTaxTest, IncomesAndTheirExplanations) {
    struct Case {
        const char* name;
        IncomeTaxInput in;
        Yen salaryIncome, pensionIncome;
        const char* text;  // of the salary income when there is salary, else of the pension
    };
    // 1,623,999 appears in the expected text as a year-end amount of 1,622,000. Then 1,622,000 ×
    // 60 % = 973,200, and less 1,200 gives the expected 972,000.
    IncomeTaxInput salary1623999;
    salary1623999.salary = 1623999;
    // At 650,000 both incomes are expected to be zero and the salary text empty.
    IncomeTaxInput salary650000;
    salary650000.salary = 650000;
    // 25,000,000 × 95 % = 23,750,000, less 1,700,000 gives 22,050,000.
    IncomeTaxInput salary25m;
    salary25m.salary = 25000000;
    const Case cases[] = {
        // 2,000,000 × 75 % − 375,000
        {"pension under 65", Pension(2000000, false), 0, 1125000, "2,000,000円×75％－375,000円"},
        // 1,300,002 × 75 % = 975,001.5, halves to even: 975,002 − 375,000
        {"a half goes to the even yen", Pension(1300002, false), 0, 600002,
         "1,300,002円×75％－375,000円"},
        // 1,300,006 × 75 % = 975,004.5 → 975,004
        {"a half goes to the even yen, down", Pension(1300006, false), 0, 600004,
         "1,300,006円×75％－375,000円"},
        // year-end amount 1,622,000; × 60 % − 1,200
        {"salary in a 2,000 yen step", salary1623999, 972000, 0,
         "（年調給与額）  1,622,000円\r\n1,622,000円×60％－1,200円"},
        {"salary within the minimum", salary650000, 0, 0, ""},
        // 25,000,000 × 95 % − 1,700,000: the deduction goes on above 20,000,000
        {"salary above 20,000,000", salary25m, 22050000, 0,
         "（年調給与額）  25,000,000円\r\n25,000,000円×95％－1,700,000円"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IncomeTaxResult r = ComputeIncomeTax(c.in);
        EXPECT_EQ(r.salaryIncome.amount, c.salaryIncome);
        EXPECT_EQ(r.pensionIncome.amount, c.pensionIncome);
        // A row with salary checks the salary text; a pension-only row checks the pension text,
        // because the Case text field holds only one of them.
        EXPECT_EQ(c.in.salary > 0 ? r.salaryIncome.text : r.pensionIncome.text, c.text);
    }
}

TEST(PensionIncomeTaxTest, Deductions) {
    // Other income 5,000,000 keeps every deduction inside the income.
    const auto base = [] {
        IncomeTaxInput in;
        in.otherIncome = 5000000;
        return in;
    };
    struct Case {
        const char* name;
        IncomeTaxInput in;
        Yen total;  // with the basic 380,000
    };
    std::vector<Case> cases;
    // change is a generic lambda parameter. add copies base(), applies change, and stores the case
    // with its expected total.
    auto add = [&](const char* name, auto change, Yen total) {
        IncomeTaxInput in = base();
        change(in);
        cases.push_back({name, in, total});
    };
    add(
        "spouse 380,000: the spouse deduction",
        [](IncomeTaxInput& in) {
            in.spouseTicked = true;
            in.spouseIncome = 380000;
        },
        760000);
    add(
        "spouse 380,001: the special deduction alone",
        [](IncomeTaxInput& in) {
            in.spouseTicked = true;
            in.spouseIncome = 380001;
        },
        760000);
    add(
        "spouse 760,000: neither",
        [](IncomeTaxInput& in) {
            in.spouseTicked = true;
            in.spouseIncome = 760000;
        },
        380000);
    add(
        "spouse 450,000 unticked: the special deduction 310,000",
        [](IncomeTaxInput& in) { in.spouseIncome = 450000; }, 690000);
    add(
        "elderly spouse, 同居特別: 380,000 + 850,000",
        [](IncomeTaxInput& in) {
            in.spouseTicked = true;
            in.spouseRow = 1;
            in.spouseColumn = 3;
        },
        1610000);
    add(
        "two specific dependants and one elderly living together, 特別",
        [](IncomeTaxInput& in) {
            in.dependantsTicked = true;
            in.dependants[1][0] = 2;  // 2 × (380,000 + 250,000)
            in.dependants[2][2] = 1;  // 380,000 + 600,000
        },
        380000 + 1260000 + 980000);
    add(
        "life insurance 80,000: 80,000 / 4 + 25,000",
        [](IncomeTaxInput& in) {
            in.lifeTicked = true;
            in.lifeGeneral = 80000;
        },
        425000);
    add(
        "life insurance 120,000: the cap 50,000",
        [](IncomeTaxInput& in) {
            in.lifeTicked = true;
            in.lifeGeneral = 120000;
        },
        430000);
    add(
        "damage 30,000 and earthquake 40,000: 15,000 + 40,000 capped at 50,000",
        [](IncomeTaxInput& in) {
            in.damageTicked = true;
            in.longTermDamage = 30000;
            in.earthquake = 40000;
        },
        430000);
    add(
        "special disability, special widow, premiums",
        [](IncomeTaxInput& in) {
            in.disabled = true;
            in.disability = DisabilityGrade::Special;
            in.otherTicked = true;
            in.other = OtherDeduction::Widow;
            in.widowSpecial = true;
            in.socialInsurance = 123456;
        },
        380000 + 400000 + 350000 + 123456);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeIncomeTax(c.in).deductions.amount, c.total);
    }
    IncomeTaxInput spouse = base();
    spouse.spouseTicked = true;
    spouse.spouseIncome = 380001;
    // With two deductions, the text lists them one per line, joined by CRLF.
    EXPECT_EQ(ComputeIncomeTax(spouse).deductions.text,
              "   380,000円（基礎控除額）\r\n   380,000円（配偶者特別控除）");
}

TEST(PensionIncomeTaxTest, TaxableAboveTheYearEndTableIsNotTaxed) {
    IncomeTaxInput in;
    // 17,380,000 less the basic 380,000 leaves 17,000,000 taxable. The test expects a tax of 0
    // with a text saying the case falls outside year-end adjustment.
    in.otherIncome = 17380000;  // taxable 17,000,000
    const IncomeTaxResult r = ComputeIncomeTax(in);
    EXPECT_EQ(r.taxable.amount, 17000000);
    EXPECT_EQ(r.tax.amount, 0);
    EXPECT_EQ(r.tax.text, "年末調整対象外");
}

// Each row has more than one thing wrong, so it shows which check is made first.
TEST(PensionIncomeTaxTest, ChecksInTheirOrder) {
    struct Case {
        const char* name;
        IncomeTaxInput in;
        const char* message;
        IncomeTaxField field;
    };
    IncomeTaxInput none;
    // lifeTicked with no income at all still gets the income message. The income check therefore
    // comes before the premium checks.
    none.lifeTicked = true;
    IncomeTaxInput life = Pension(1, false);
    life.lifeTicked = true;
    // Both insurance boxes are ticked with no premiums, and the life-insurance field is reported.
    // The damage check comes later.
    life.damageTicked = true;
    IncomeTaxInput damage = Pension(1, false);
    damage.damageTicked = true;
    // The damage problem is reported ahead of the empty dependants grid.
    damage.dependantsTicked = true;
    IncomeTaxInput dependants = Pension(1, false);
    dependants.dependantsTicked = true;
    const Case cases[] = {
        {"no income", none, "所得を入力して下さい。", IncomeTaxField::Salary},
        {"life ticked without premiums", life, "保険料を入力して下さい。",
         IncomeTaxField::LifeGeneral},
        {"damage ticked without premiums", damage, "保険料を入力して下さい。",
         IncomeTaxField::LongTermDamage},
        {"dependants ticked, nobody in the grid", dependants, "扶養者の人数を入力して下さい。",
         IncomeTaxField::Dependants},
        {"accepted", Pension(1, false), "", IncomeTaxField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IncomeTaxCheck check = CheckIncomeTaxInput(c.in);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
    }
}

}  // namespace
}  // namespace vernoa
