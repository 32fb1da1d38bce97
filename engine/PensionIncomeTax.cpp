/*
 * Computes a yearly income tax from salary, public pension and other income, and builds a text
 * explanation alongside each amount. ComputeIncomeTax turns salary revenue into income through the
 * year-end salary steps and the salary-income bracket. It turns pension revenue into income
 * through the bracket table of the person's age class, then adds other income as given. It
 * subtracts the total of the list that Deductions assembles, truncates the rest to the taxable
 * step and looks up the tax bracket. A step whose result is zero or less returns an empty
 * ExplainedYen, so later steps read 0. CheckIncomeTaxInput is a separate gate that rejects input
 * before the calculation.
 */
#include "engine/PensionIncomeTax.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/Rounding.h"

namespace vernoa {

namespace {

constexpr const char* kLineBreak = "\r\n";

std::string YenText(Yen v) {
    return FormatAmount(static_cast<double>(v)) + "円";
}

// "1,622,000円×60％－1,200円": the value, the rate and the deduction where there is one.
std::string RateText(Yen value, const YenBracket& b) {
    // The bracket's add is printed negated after the minus sign, so an add of -1,200 shows as
    // "－1,200円".
    std::string text = YenText(value) + "×" + std::to_string(b.percent) + "％";
    if (b.add != 0) {
        text += "－" + YenText(-b.add);
    }
    return text;
}

// A deduction line: "   380,000円（基礎控除額）".
struct Deduction {
    std::string name;
    Yen amount;
};

// The revenue is first brought to its year-end amount, and that amount, not the raw revenue, picks
// the bracket and is multiplied. A revenue whose income comes out at zero or less gives an empty
// result, so it adds nothing to the total.
ExplainedYen SalaryIncomeOf(Yen revenue, const TaxAmounts& t) {
    const Yen x = YearEndSalary(revenue, t);
    const YenBracket& b = BracketOf(t.yearEnd.salaryIncome, x);
    const Yen income = PercentOf(x, b.percent) + b.add;
    if (income <= 0) {
        return {};
    }
    return {income, "（年調給与額）  " + YenText(x) + kLineBreak + RateText(x, b)};
}

// The amount comes from PublicPensionIncome, which rounds half to even, while the explanation
// shows the raw revenue against the bracket of the same age table.
ExplainedYen PensionIncomeOf(Yen revenue, bool from65, const TaxAmounts& t) {
    const Yen income = PublicPensionIncome(revenue, from65, t);
    if (income <= 0) {
        return {};
    }
    const PensionIncomeTable& p = t.pensionIncome;
    return {income, RateText(revenue, BracketOf(from65 ? p.older : p.younger, revenue))};
}

Yen DisabilityDeduction(const IncomeTaxInput& in, const DeductionAmounts& d) {
    // Every grade other than Special gets the general amount.
    return in.disability == DisabilityGrade::Special ? d.disabledSpecial : d.disabledGeneral;
}

void AddOtherDeduction(const IncomeTaxInput& in, const DeductionAmounts& d,
                       std::vector<Deduction>& list) {
    // Adds at most one entry; None adds nothing.
    switch (in.other) {
        case OtherDeduction::Widow:
            list.push_back({"寡婦控除", in.widowSpecial ? d.widowSpecial : d.widowGeneral});
            break;
        case OtherDeduction::Widower:
            list.push_back({"寡夫控除", d.widower});
            break;
        case OtherDeduction::WorkingStudent:
            list.push_back({"勤労学生控除", d.workingStudent});
            break;
        case OtherDeduction::None:
            break;
    }
}

// 配偶者特別控除 by the spouse's income; none up to the full deduction's bound.
Yen SpouseSpecialDeduction(Yen spouseIncome, const TaxAmounts& t) {
    // An income equal to the first row's bound still returns 0, which leaves the plain spouse
    // deduction to apply. Above it, the first row whose bound is at least the income gives the
    // amount, and an income above every row gives 0.
    if (spouseIncome <= t.spouseDeduction.front().upTo) {
        return 0;
    }
    for (const SpouseDeductionRow& row : t.spouseDeduction) {
        if (spouseIncome <= row.upTo) {
            return row.incomeTax;
        }
    }
    return 0;
}

bool SpouseDeductionAllowed(const IncomeTaxInput& in, const TaxAmounts& t) {
    // Uses the same first-row bound as SpouseSpecialDeduction, so the two deductions never both
    // apply.
    return in.spouseTicked && in.spouseIncome <= t.spouseDeduction.front().upTo;
}

Yen DependantDeduction(const IncomeTaxInput& in, const DeductionAmounts& d) {
    Yen sum = 0;
    for (int r = 0; r < kDependantRows; ++r) {
        for (int c = 0; c < kDisabilityColumns; ++c) {
            // Each grid cell counts its persons at the per-person amount plus that cell's
            // addition; for example 2 persons in a cell with addition A add 2 × (perPerson + A).
            sum += (d.perPerson + d.dependantAddition[r][c]) * in.dependants[r][c];
        }
    }
    return sum;
}

Yen CappedBracket(std::span<const YenBracket> table, Yen cap, Yen premium) {
    const YenBracket& b = BracketOf(table, premium);
    return std::min(PercentOf(premium, b.percent) + b.add, cap);
}

// The general and pension premiums each pass through the same table and are capped separately, so
// the sum can reach twice lifeInsuranceCap.
Yen LifeInsuranceDeduction(const IncomeTaxInput& in, const DeductionAmounts& d) {
    return CappedBracket(d.lifeInsurance, d.lifeInsuranceCap, in.lifeGeneral) +
           CappedBracket(d.lifeInsurance, d.lifeInsuranceCap, in.lifePension);
}

Yen DamageInsuranceDeduction(const IncomeTaxInput& in, const DeductionAmounts& d) {
    // Long-term premiums go through their table and cap, and earthquake premiums are held to their
    // own cap. The sum of the two is then held to damageCap.
    return std::min(CappedBracket(d.longTermDamage, d.longTermDamageCap, in.longTermDamage) +
                        std::min(in.earthquake, d.earthquakeCap),
                    d.damageCap);
}

std::vector<Deduction> Deductions(const IncomeTaxInput& in, const TaxAmounts& t) {
    const DeductionAmounts& d = t.deductions;
    // The list order is the order the explanation prints, with the basic deduction first.
    std::vector<Deduction> list{{"基礎控除額", t.basicDeduction}};
    if (in.disabled) {
        list.push_back({"障害者控除", DisabilityDeduction(in, d)});
    }
    if (in.otherTicked) {
        AddOtherDeduction(in, d, list);
    }
    list.push_back({"社会保険料控除", in.socialInsurance});
    list.push_back({"小規模企業共済等掛金の控除", in.smallEnterprise});
    // A nonzero spouse special deduction suppresses the plain spouse deduction below; zero spouse
    // income skips the lookup.
    const Yen special = in.spouseIncome != 0 ? SpouseSpecialDeduction(in.spouseIncome, t) : 0;
    list.push_back({"配偶者特別控除", special});
    if (special == 0 && SpouseDeductionAllowed(in, t)) {
        list.push_back(
            {"配偶者控除", d.perPerson + d.spouseAddition[in.spouseRow][in.spouseColumn]});
    }
    if (in.dependantsTicked) {
        list.push_back({"扶養者控除", DependantDeduction(in, d)});
    }
    if (in.lifeTicked) {
        list.push_back({"生命保険料控除", LifeInsuranceDeduction(in, d)});
    }
    if (in.damageTicked) {
        list.push_back({"損害保険料控除", DamageInsuranceDeduction(in, d)});
    }
    // Zero entries are dropped so the explanation lists only deductions that count.
    std::erase_if(list, [](const Deduction& x) { return x.amount == 0; });
    return list;
}

ExplainedYen DeductionTotal(const std::vector<Deduction>& list) {
    ExplainedYen total;
    for (const Deduction& x : list) {
        total.amount += x.amount;
        // Entries are joined with kLineBreak, with no break before the first.
        total.text += (total.text.empty() ? "" : kLineBreak) +
                      FormatAmount(static_cast<double>(x.amount), 10) + "円（" + x.name + "）";
    }
    return total;
}

ExplainedYen TaxOf(Yen taxable, const YearEndAmounts& y) {
    // A taxable amount above the last bracket gets tax 0 with the 年末調整対象外 text instead of a
    // bracket.
    if (taxable > y.tax.back().upTo) {
        return {0, "年末調整対象外"};
    }
    const YenBracket& b = BracketOf(y.tax, taxable);
    const Yen tax = PercentOf(taxable, b.percent) + b.add;
    return tax > 0 ? ExplainedYen{tax, RateText(taxable, b)} : ExplainedYen{};
}

}  // namespace

Yen YearEndSalary(Yen revenue, const TaxAmounts& t) {
    // The first step whose [from, below) range holds the revenue keeps the excess over from only
    // in whole steps. For example, a step from 1,619,000 by 4,000 turns 1,625,500 into 1,619,000 +
    // 4,000 = 1,623,000. A revenue outside every step is returned unchanged.
    for (const SalaryStep& s : t.yearEnd.salarySteps) {
        if (revenue >= s.from && revenue < s.below) {
            return s.from + TruncateToStep(revenue - s.from, s.step);
        }
    }
    return revenue;
}

Yen PublicPensionIncome(Yen revenue, bool from65, const TaxAmounts& t) {
    const PensionIncomeTable& p = t.pensionIncome;
    const YenBracket& b = BracketOf(from65 ? p.older : p.younger, revenue);
    // For example, 2,000,001 at 25% gives 50,000,025 ÷ 100 = 500,000.25, which rounds to 500,000
    // before the add. The result is never below 0.
    return std::max<Yen>(DivideHalfEven(revenue * b.percent, 100) + b.add, 0);
}

IncomeTaxCheck CheckIncomeTaxInput(const IncomeTaxInput& in) {
    // Checks run in a fixed order, and the first failure returns its message and the field to
    // focus. A default result with an empty message means the input was accepted.
    if (in.salary == 0 && in.pension == 0 && in.otherIncome == 0) {
        return {"所得を入力して下さい。", IncomeTaxField::Salary};
    }
    if (in.lifeTicked && in.lifeGeneral == 0 && in.lifePension == 0) {
        return {"保険料を入力して下さい。", IncomeTaxField::LifeGeneral};
    }
    if (in.damageTicked && in.longTermDamage == 0 && in.earthquake == 0) {
        return {"保険料を入力して下さい。", IncomeTaxField::LongTermDamage};
    }
    int persons = 0;
    for (const auto& row : in.dependants) {
        // Dependants are counted across all rows and columns, but the count is only checked when
        // the box is ticked.
        persons = std::accumulate(row.begin(), row.end(), persons);
    }
    if (in.dependantsTicked && persons == 0) {
        return {"扶養者の人数を入力して下さい。", IncomeTaxField::Dependants};
    }
    return {};
}

IncomeTaxResult ComputeIncomeTax(const IncomeTaxInput& in, const TaxAmounts& t) {
    IncomeTaxResult r;
    r.salaryIncome = SalaryIncomeOf(in.salary, t);
    r.pensionIncome = PensionIncomeOf(in.pension, in.from65, t);
    const Yen total = r.salaryIncome.amount + r.pensionIncome.amount + in.otherIncome;
    // A total of zero or less leaves totalIncome empty, and the taxable step then reads 0 from it.
    if (total > 0) {
        r.totalIncome = {total, YenText(r.salaryIncome.amount) + "＋" +
                                    YenText(r.pensionIncome.amount) + "＋" +
                                    YenText(in.otherIncome)};
    }
    r.deductions = DeductionTotal(Deductions(in, t));
    // For example, 2,345,678 − 1,000,000 with a step of 1,000 gives 1,345,000.
    const Yen taxable =
        TruncateToStep(r.totalIncome.amount - r.deductions.amount, t.yearEnd.taxableStep);
    if (taxable > 0) {
        r.taxable = {taxable, YenText(r.totalIncome.amount) + "－" + YenText(r.deductions.amount) +
                                  "（1,000未満の端数切捨て）"};
    }
    // When taxable stayed empty, TaxOf receives 0.
    r.tax = TaxOf(r.taxable.amount, t.yearEnd);
    return r;
}

}  // namespace vernoa
