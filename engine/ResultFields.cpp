/*
 * Lists, for each result type, the members given a name, a unit and a member pointer, with a flag
 * on those the summary also keeps. The tables are constexpr arrays in an anonymous namespace, and
 * each accessor returns its whole table as a span in the listed order. A field's name is spelled
 * from its member, so renaming a member renames its key. A member is left out of these lists
 * simply by having no entry.
 */
#include "engine/ResultFields.h"

namespace vernoa {

namespace {

// #name turns the member name into the field's name string. The unit token is pasted after
// ResultUnit::, so it must name one of its values. FIELD leaves any further ResultField members at
// their defaults, while SUMMARY passes true as the fourth.
#define FIELD(Result, name, unit)              \
    ResultField<Result> {                      \
#name, ResultUnit::unit, &Result::name \
    }
// A field the summary keeps as well.
#define SUMMARY(Result, name, unit)                  \
    ResultField<Result> {                            \
#name, ResultUnit::unit, &Result::name, true \
    }

// Basic-pension results. Only the amounts and the furikae start age also go to the summary; the
// cohort code, month counts and text do not.
constexpr ResultField<BasicResult> kBasicFields[] = {
    FIELD(BasicResult, Cohort, Code),           FIELD(BasicResult, EnrollableMonths, Months),
    FIELD(BasicResult, FullAmount, Yen),        FIELD(BasicResult, KisoMonths, Months),
    FIELD(BasicResult, ShortMonths, Months),    SUMMARY(BasicResult, BasicPension, Yen),
    SUMMARY(BasicResult, FukaAmount, Yen),      SUMMARY(BasicResult, FurikaeAmount, Yen),
    SUMMARY(BasicResult, FurikaeStartAge, Age), FIELD(BasicResult, KisoText, Text),
};

// Pension results. The start ages and amounts go to the summary. The code, group amounts, spouse
// values, texts, couple link and screen values do not.
constexpr ResultField<PensionResult> kPensionFields[] = {
    FIELD(PensionResult, SpecialCase, Code),
    SUMMARY(PensionResult, KoseiFlatStart, Age),
    SUMMARY(PensionResult, KyosaiFlatStart, Age),
    SUMMARY(PensionResult, KoseiPartialStart, Age),
    SUMMARY(PensionResult, KoseiPartialEnd, Age),
    SUMMARY(PensionResult, KyosaiPartialStart, Age),
    SUMMARY(PensionResult, KyosaiPartialEnd, Age),
    SUMMARY(PensionResult, KoseiFullStart, Age),
    SUMMARY(PensionResult, KyosaiFullStart, Age),
    SUMMARY(PensionResult, FirstStartAge, Age),
    SUMMARY(PensionResult, KoseiHirei, Yen),
    SUMMARY(PensionResult, KoseiTeigaku, Yen),
    SUMMARY(PensionResult, KoseiKakyu, Yen),
    SUMMARY(PensionResult, KoseiPartial, Yen),
    SUMMARY(PensionResult, KyosaiHirei, Yen),
    SUMMARY(PensionResult, KyosaiTeigaku, Yen),
    SUMMARY(PensionResult, KyosaiKakyu, Yen),
    SUMMARY(PensionResult, Shokuiki, Yen),
    SUMMARY(PensionResult, KyosaiPartial, Yen),
    SUMMARY(PensionResult, ShokuikiPartial, Yen),
    SUMMARY(PensionResult, KoseiOldAge, Yen),
    SUMMARY(PensionResult, KoseiKeika, Yen),
    SUMMARY(PensionResult, KoseiKakyu65, Yen),
    SUMMARY(PensionResult, KyosaiOldAge, Yen),
    SUMMARY(PensionResult, KyosaiKeika, Yen),
    SUMMARY(PensionResult, KyosaiKakyu65, Yen),
    SUMMARY(PensionResult, Shokuiki65, Yen),
    FIELD(PensionResult, GroupAmounts, Yen),
    FIELD(PensionResult, SpouseFurikae, Yen),
    FIELD(PensionResult, SpouseFurikaeAge, Age),
    FIELD(PensionResult, KoseiHireiText, Text),
    FIELD(PensionResult, KoseiTeigakuText, Text),
    FIELD(PensionResult, KoseiKakyuText, Text),
    FIELD(PensionResult, KoseiPartialText, Text),
    FIELD(PensionResult, KyosaiHireiText, Text),
    FIELD(PensionResult, KyosaiTeigakuText, Text),
    FIELD(PensionResult, KyosaiKakyuText, Text),
    FIELD(PensionResult, ShokuikiText, Text),
    FIELD(PensionResult, KyosaiPartialText, Text),
    FIELD(PensionResult, ShokuikiPartialText, Text),
    FIELD(PensionResult, KoseiOldAgeText, Text),
    FIELD(PensionResult, KoseiKeikaText, Text),
    FIELD(PensionResult, KoseiKakyu65Text, Text),
    FIELD(PensionResult, KyosaiOldAgeText, Text),
    FIELD(PensionResult, KyosaiKeikaText, Text),
    FIELD(PensionResult, KyosaiKakyu65Text, Text),
    FIELD(PensionResult, Shokuiki65Text, Text),
    // The couple link the case's settings row stores.
    FIELD(PensionResult, FURIAGE, Age),
    FIELD(PensionResult, KAKYUAGE, Age),
    FIELD(PensionResult, BUBUN_AGE, Age),
    FIELD(PensionResult, TOKU_AGE, Age),
    // The screen values; the panel state follows them in the output (PanelsOf).
    FIELD(PensionResult, PartialTotal, Yen),
    FIELD(PensionResult, PartialText, Text),
    FIELD(PensionResult, PartialMonthlyText, Text),
    FIELD(PensionResult, PartialPeriodText, Text),
    FIELD(PensionResult, SpecialTotal, Yen),
    FIELD(PensionResult, SpecialPeriodText, Text),
    FIELD(PensionResult, CurrentAge, Age),
    FIELD(PensionResult, RetirementAge, Age),
};

// The three amounts of one group, none of them kept by the summary.
constexpr ResultField<GroupAmount> kGroupFields[] = {
    FIELD(GroupAmount, Teigaku, Yen),
    FIELD(GroupAmount, Hirei, Yen),
    FIELD(GroupAmount, Shokuiki, Yen),
};

// Only the two marks and the two start classes of a tally are listed here. Its month counts are
// reached by name through TallySlots instead.
constexpr ResultField<PeriodTally> kTallyMarkFields[] = {
    FIELD(PeriodTally, After1986, Flag),
    FIELD(PeriodTally, After1961, Flag),
    FIELD(PeriodTally, KoseiStartClass, Code),
    FIELD(PeriodTally, KyosaiStartClass, Code),
};

// Qualification flags, totals and shortages. The per-route shortages struct has no entry, and
// lines is listed whole under the Lines unit.
constexpr ResultField<Qualification> kQualificationFields[] = {
    SUMMARY(Qualification, Qualified, Flag),
    SUMMARY(Qualification, Kosei20Years, Flag),
    SUMMARY(Qualification, Kyosai20Years, Flag),
    SUMMARY(Qualification, BasicTotal, Months),
    SUMMARY(Qualification, EmployeeTotal, Months),
    FIELD(Qualification, EmployeeRequirement, Months),
    SUMMARY(Qualification, EmployeeShortage, Months),
    FIELD(Qualification, ChukoreiRequirement, Months),
    SUMMARY(Qualification, BasicShortage, Months),
    SUMMARY(Qualification, NationalShortage, Months),
    FIELD(Qualification, AvailableMonths, Months),
    FIELD(Qualification, KyosaiYearEndMonths, Months),
    SUMMARY(Qualification, NationalJoinDisabled, Flag),
    SUMMARY(Qualification, lines, Lines),
};

// Rows of the yearly series. Age, the three scheme amounts and PensionTotal reach the summary; the
// detail texts, group, stop, salary and raw working amounts do not.
constexpr ResultField<T_ZEVIVE_REC> kSeriesRowFields[] = {
    SUMMARY(T_ZEVIVE_REC, Age, Age),
    FIELD(T_ZEVIVE_REC, KisoDetail, Text),
    FIELD(T_ZEVIVE_REC, KoseiDetail, Text),
    FIELD(T_ZEVIVE_REC, KyosaiDetail, Text),
    SUMMARY(T_ZEVIVE_REC, Kiso, Yen),
    SUMMARY(T_ZEVIVE_REC, Kosei, Yen),
    SUMMARY(T_ZEVIVE_REC, Kyosai, Yen),
    FIELD(T_ZEVIVE_REC, GroupPension, Yen),
    FIELD(T_ZEVIVE_REC, GroupPensionAfterStop, Yen),
    FIELD(T_ZEVIVE_REC, GroupShokuiki, Yen),
    FIELD(T_ZEVIVE_REC, KoseiKakyu, Yen),
    FIELD(T_ZEVIVE_REC, KyosaiKakyu, Yen),
    FIELD(T_ZEVIVE_REC, KoseiBase, Yen),
    FIELD(T_ZEVIVE_REC, KyosaiBase, Yen),
    FIELD(T_ZEVIVE_REC, KoseiFlat, Yen),
    FIELD(T_ZEVIVE_REC, KyosaiFlat, Yen),
    FIELD(T_ZEVIVE_REC, Stop, Yen),
    FIELD(T_ZEVIVE_REC, StopMonthly, Yen),
    SUMMARY(T_ZEVIVE_REC, PensionTotal, Yen),
    FIELD(T_ZEVIVE_REC, PensionMonthly, Yen),
    FIELD(T_ZEVIVE_REC, PensionCumulative, Yen),
    FIELD(T_ZEVIVE_REC, KoyoBenefit, Yen),
    FIELD(T_ZEVIVE_REC, Salary, Yen),
    FIELD(T_ZEVIVE_REC, Bonus, Yen),
    FIELD(T_ZEVIVE_REC, SalaryTotal, Yen),
    FIELD(T_ZEVIVE_REC, IncomeTotal, Yen),
    FIELD(T_ZEVIVE_REC, IncomeCumulative, Yen),
    FIELD(T_ZEVIVE_REC, KoseiHireiRaw, Yen),
    FIELD(T_ZEVIVE_REC, KoseiFlatRaw, Yen),
    FIELD(T_ZEVIVE_REC, KoseiKeikaRaw, Yen),
    FIELD(T_ZEVIVE_REC, FamilyFlags, Code),
};

// One row of the monthly table: age, month, and the annual and monthly amounts.
constexpr ResultField<MonthlyTableRow> kMonthlyTableFields[] = {
    FIELD(MonthlyTableRow, age, Age),
    FIELD(MonthlyTableRow, month, Month),
    FIELD(MonthlyTableRow, annual, Yen),
    FIELD(MonthlyTableRow, monthly, Yen),
};

// The early and deferred flags with the first and last ages of each window.
constexpr ResultField<ReceiptAvailability> kAvailabilityFields[] = {
    FIELD(ReceiptAvailability, early, Flag),
    FIELD(ReceiptAvailability, deferred, Flag),
    FIELD(ReceiptAvailability, earlyFirstAge, Age),
    FIELD(ReceiptAvailability, earlyLastAge, Age),
    FIELD(ReceiptAvailability, deferredFirstAge, Age),
    FIELD(ReceiptAvailability, deferredLastAge, Age),
};

// Only the two averages of a pair are listed; its pieces are not.
constexpr ResultField<AveragePair> kAveragePairFields[] = {
    FIELD(AveragePair, beforeApril2003, Yen),
    FIELD(AveragePair, fromApril2003, Yen),
};

// Salary panel amounts, all in yen and none kept by the summary.
constexpr ResultField<SalaryPanel> kSalaryPanelFields[] = {
    FIELD(SalaryPanel, standardRemuneration, Yen),
    FIELD(SalaryPanel, healthPremium, Yen),
    FIELD(SalaryPanel, pensionPremium, Yen),
    FIELD(SalaryPanel, employmentPremium, Yen),
    FIELD(SalaryPanel, premiums, Yen),
    FIELD(SalaryPanel, tax, Yen),
    FIELD(SalaryPanel, takeHomeSalary, Yen),
    FIELD(SalaryPanel, bonusTotal, Yen),
    FIELD(SalaryPanel, bonusPremiums, Yen),
    FIELD(SalaryPanel, bonusTax, Yen),
};

// One in-service age row: its amounts first, then their texts.
constexpr ResultField<InServiceAge> kInServiceAgeFields[] = {
    FIELD(InServiceAge, age, Age),
    FIELD(InServiceAge, pension, Yen),
    FIELD(InServiceAge, inServicePension, Yen),
    FIELD(InServiceAge, stop, Yen),
    FIELD(InServiceAge, koyoBenefit, Yen),
    FIELD(InServiceAge, takeHome, Yen),
    FIELD(InServiceAge, yearlyIncome, Yen),
    FIELD(InServiceAge, pensionText, Text),
    FIELD(InServiceAge, stopText, Text),
    FIELD(InServiceAge, benefitText, Text),
    FIELD(InServiceAge, takeHomeText, Text),
    FIELD(InServiceAge, yearlyText, Text),
};

#undef FIELD
#undef SUMMARY

}  // namespace

// Each accessor returns a span over a static table, so the span stays valid for the whole run and
// needs no copy.
std::span<const ResultField<BasicResult>> BasicResultFields() {
    return kBasicFields;
}

std::span<const ResultField<PensionResult>> PensionResultFields() {
    return kPensionFields;
}

std::span<const ResultField<GroupAmount>> GroupAmountFields() {
    return kGroupFields;
}

// Returns only the marks and start classes; TallySlots covers the month counts.
std::span<const ResultField<PeriodTally>> TallyMarkFields() {
    return kTallyMarkFields;
}

std::span<const ResultField<Qualification>> QualificationFields() {
    return kQualificationFields;
}

std::span<const ResultField<T_ZEVIVE_REC>> SeriesRowFields() {
    return kSeriesRowFields;
}

std::span<const ResultField<MonthlyTableRow>> MonthlyTableRowFields() {
    return kMonthlyTableFields;
}

std::span<const ResultField<ReceiptAvailability>> ReceiptAvailabilityFields() {
    return kAvailabilityFields;
}

std::span<const ResultField<AveragePair>> AveragePairFields() {
    return kAveragePairFields;
}

std::span<const ResultField<SalaryPanel>> SalaryPanelFields() {
    return kSalaryPanelFields;
}

// The in-service age table, the last one listed, is returned in the same way as the others.
std::span<const ResultField<InServiceAge>> InServiceAgeFields() {
    return kInServiceAgeFields;
}

}  // namespace vernoa
