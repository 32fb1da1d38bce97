#include "engine/ResultFields.h"

namespace vernoa {

namespace {

#define FIELD(Result, name, unit)              \
    ResultField<Result> {                      \
#name, ResultUnit::unit, &Result::name \
    }

constexpr ResultField<BasicResult> kBasicFields[] = {
    FIELD(BasicResult, Cohort, Code),         FIELD(BasicResult, EnrollableMonths, Months),
    FIELD(BasicResult, FullAmount, Yen),      FIELD(BasicResult, KisoMonths, Months),
    FIELD(BasicResult, ShortMonths, Months),  FIELD(BasicResult, BasicPension, Yen),
    FIELD(BasicResult, FukaAmount, Yen),      FIELD(BasicResult, FurikaeAmount, Yen),
    FIELD(BasicResult, FurikaeStartAge, Age), FIELD(BasicResult, KisoText, Text),
};

constexpr ResultField<PensionResult> kPensionFields[] = {
    FIELD(PensionResult, SpecialCase, Code),
    FIELD(PensionResult, KoseiFlatStart, Age),
    FIELD(PensionResult, KyosaiFlatStart, Age),
    FIELD(PensionResult, KoseiPartialStart, Age),
    FIELD(PensionResult, KoseiPartialEnd, Age),
    FIELD(PensionResult, KyosaiPartialStart, Age),
    FIELD(PensionResult, KyosaiPartialEnd, Age),
    FIELD(PensionResult, KoseiFullStart, Age),
    FIELD(PensionResult, KyosaiFullStart, Age),
    FIELD(PensionResult, FirstStartAge, Age),
    FIELD(PensionResult, KoseiHirei, Yen),
    FIELD(PensionResult, KoseiTeigaku, Yen),
    FIELD(PensionResult, KoseiKakyu, Yen),
    FIELD(PensionResult, KoseiPartial, Yen),
    FIELD(PensionResult, KyosaiHirei, Yen),
    FIELD(PensionResult, KyosaiTeigaku, Yen),
    FIELD(PensionResult, KyosaiKakyu, Yen),
    FIELD(PensionResult, Shokuiki, Yen),
    FIELD(PensionResult, KyosaiPartial, Yen),
    FIELD(PensionResult, ShokuikiPartial, Yen),
    FIELD(PensionResult, KoseiOldAge, Yen),
    FIELD(PensionResult, KoseiKeika, Yen),
    FIELD(PensionResult, KoseiKakyu65, Yen),
    FIELD(PensionResult, KyosaiOldAge, Yen),
    FIELD(PensionResult, KyosaiKeika, Yen),
    FIELD(PensionResult, KyosaiKakyu65, Yen),
    FIELD(PensionResult, Shokuiki65, Yen),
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
    FIELD(PensionResult, FURIAGE, Age),
    FIELD(PensionResult, KAKYUAGE, Age),
    FIELD(PensionResult, BUBUN_AGE, Age),
    FIELD(PensionResult, TOKU_AGE, Age),
    FIELD(PensionResult, PartialTotal, Yen),
    FIELD(PensionResult, PartialText, Text),
    FIELD(PensionResult, PartialMonthlyText, Text),
    FIELD(PensionResult, PartialPeriodText, Text),
    FIELD(PensionResult, SpecialTotal, Yen),
    FIELD(PensionResult, SpecialPeriodText, Text),
    FIELD(PensionResult, PartialPanelEnabled, Flag),
    FIELD(PensionResult, SpecialPanelEnabled, Flag),
    FIELD(PensionResult, CurrentAge, Age),
    FIELD(PensionResult, RetirementAge, Age),
};

constexpr ResultField<GroupAmount> kGroupFields[] = {
    FIELD(GroupAmount, Teigaku, Yen),
    FIELD(GroupAmount, Hirei, Yen),
    FIELD(GroupAmount, Shokuiki, Yen),
};

#undef FIELD

}  // namespace

std::span<const ResultField<BasicResult>> BasicResultFields() {
    return kBasicFields;
}

std::span<const ResultField<PensionResult>> PensionResultFields() {
    return kPensionFields;
}

std::span<const ResultField<GroupAmount>> GroupAmountFields() {
    return kGroupFields;
}

}  // namespace vernoa
