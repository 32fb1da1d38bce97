#pragma once

#include <string>

#include "engine/FormulaText.h"
#include "engine/PeriodTally.h"
#include "engine/StatutoryAmounts.h"

namespace vernoa {

// The old-age basic pension from 65.
struct BasicResult {
    int Cohort = 0;
    int EnrollableMonths = 0;
    double FullAmount = 0;
    double KisoMonths = 0;
    int ShortMonths = 0;
    double BasicPension = 0;  // including the additional pension
    double FukaAmount = 0;
    double FurikaeAmount = 0;
    int FurikaeStartAge = 0;
    std::string KisoText;
};

// What the basic pension needs besides the whole-career tally.
struct BasicInput {
    int cohort = 0;
    // The transitional addition of the client: married, without either 20-year condition, and
    // the spouse's case stored a start age for it.
    bool married = false;
    bool kosei20Years = false;
    bool kyosai20Years = false;
    int spouseFurikaeStart = 0;  // FURIAGE of the spouse's settings row
    int kakyuA = 0;              // spousal supplement at base level
    const StatutoryAmounts* amounts = &DefaultStatutoryAmounts();
    FormulaTexts texts = FormulaTexts::Written;
};

// The full basic pension: the full amount before the slide, slid, to 100 yen.
double FullBasicAmount(const PensionAmounts& a = DefaultStatutoryAmounts().pension);
// Months counted for the basic pension, exempted months weighted, capped at the enrollable months.
double KisoMonthsOf(const PeriodTally& t, int enrollableMonths);
// A base-level amount slid by the fiscal year's factor, to 100 yen.
double Slid(double baseAmount, const PensionAmounts& a);

BasicResult ComputeBasicPension(const PeriodTally& t, const BasicInput& in);

// The basic pension of one year from 65 with its detail text.
struct YearlyBasic {
    double amount = 0;
    std::string text;
};
YearlyBasic BasicPensionAtAge(const BasicResult& basic, int age,
                              FormulaTexts texts = FormulaTexts::Written);

// The note of the benefit screen when the client's transitional addition applies.
inline constexpr const char* kFurikaeNote =
    "振替加算は配偶者が加給年金の受給権を取得した時点より支給されます。";
// The note when the client draws a spousal supplement: the spouse's transitional addition.
std::string SpouseFurikaeNote(double spouseFurikae);

}  // namespace vernoa
