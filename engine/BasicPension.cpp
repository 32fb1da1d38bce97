/*
 * Computes the old-age basic pension. ComputeBasicPension slides the full amount and rounds it to
 * 100 yen, scales it by the weighted months over the cohort's enrollable months, adds the
 * additional (fuka) pension, and records the transitional addition (furikae) when its conditions
 * hold. BasicPensionAtAge then adds the furikae for each year from its start age. Formula texts
 * are built only when FormulaTexts::Written is asked for.
 */
#include "engine/BasicPension.h"

#include <algorithm>

#include "core/Rounding.h"
#include "engine/Cohort.h"
#include "engine/FormulaText.h"

namespace vernoa {

using namespace statutory;

double Slid(double baseAmount, const PensionAmounts& a) {
    return RoundTo100Yen(baseAmount * a.SlideFactor());
}

double FullBasicAmount(const PensionAmounts& a) {
    return Slid(a.basicFullBase, a);
}

double KisoMonthsOf(const PeriodTally& t, int enrollableMonths) {
    const double months =
        t.Nat1Paid + t.Nat2Kosei + t.Nat2Kyosai + t.Nat3 + t.Voluntary +
        t.ExemptFullPre2009 * kWeightFullPre2009 + t.ExemptHalfPre2009 * kWeightHalfPre2009 +
        t.Exempt3QPre2009 * kWeight3QPre2009 + t.Exempt1QPre2009 * kWeight1QPre2009 +
        t.ExemptFullPost2009 * kWeightFullPost2009 + t.ExemptHalfPost2009 * kWeightHalfPost2009 +
        t.Exempt3QPost2009 * kWeight3QPost2009 + t.Exempt1QPost2009 * kWeight1QPost2009;
    // The weighted sum is held to four decimals before it is capped, so fractional weights do not
    // leave binary noise in the month count.
    return std::min(HoldToFourDecimals(months), static_cast<double>(enrollableMonths));
}

namespace {

std::string KisoTextOf(const BasicResult& r, int fukaMonths, const PensionAmounts& amounts) {
    std::string text = FormatAmount(r.FullAmount) + "円×" + UpToTwoDecimals(r.KisoMonths) + "月÷" +
                       std::to_string(r.EnrollableMonths) + "月";
    if (fukaMonths > 0) {
        text += "\r\n＋" + FormatAmount(amounts.fukaPerMonth) + "円×" + std::to_string(fukaMonths) +
                "月(付加年金 " + FormatAmount(r.FukaAmount) + "円含)";
    }
    if (r.FurikaeAmount > 0) {
        text +=
            "\r\n（振替加算 " + FormatAmount(r.FurikaeAmount) + "円含" +
            (r.FurikaeStartAge >= 66 ? "〔" + std::to_string(r.FurikaeStartAge) + "歳より〕" : "") +
            "）";
    }
    return text;
}

}  // namespace

BasicResult ComputeBasicPension(const PeriodTally& t, const BasicInput& in) {
    BasicResult r;
    r.Cohort = in.cohort;
    r.EnrollableMonths = CohortValue(kEnrollableMonths, in.cohort);
    const PensionAmounts& amounts = in.amounts->pension;
    r.FullAmount = FullBasicAmount(amounts);
    r.KisoMonths = KisoMonthsOf(t, r.EnrollableMonths);
    // For example, a full amount of 780000 with 450 months over 480 gives 731250, which rounds to
    // 731300.
    r.BasicPension = RoundTo100Yen(r.FullAmount * r.KisoMonths / r.EnrollableMonths);
    // Fractional months are truncated before the shortfall is taken, so 450.5 months out of 480
    // give 29 short months.
    r.ShortMonths = r.EnrollableMonths - static_cast<int>(Truncate(r.KisoMonths));
    const int fukaMonths = static_cast<int>(Truncate(t.FukaMonths));
    if (fukaMonths > 0) {
        // The fuka amount is added after the 100-yen rounding of the basic amount, so it keeps its
        // own value unrounded.
        r.FukaAmount = fukaMonths * amounts.fukaPerMonth;
        r.BasicPension += r.FukaAmount;
    }
    // All four conditions must hold, and a stored start age of 0 means no addition. The amount is
    // the spousal supplement slid, times the cohort's rate in thousandths, rounded to 100 yen.
    if (in.married && !in.kosei20Years && !in.kyosai20Years && in.spouseFurikaeStart != 0) {
        r.FurikaeStartAge = in.spouseFurikaeStart;
        r.FurikaeAmount =
            RoundTo100Yen(Slid(in.kakyuA, amounts) * FurikaeRateOf(in.cohort) / 1000.0);
    }
    if (in.texts == FormulaTexts::Written) {
        r.KisoText = KisoTextOf(r, fukaMonths, amounts);
    }
    return r;
}

YearlyBasic BasicPensionAtAge(const BasicResult& basic, int age, FormulaTexts texts) {
    // The addition applies only once the age reaches the start age, and the sum is rounded to 100
    // yen again.
    const bool furikae = basic.FurikaeAmount > 0 && age >= basic.FurikaeStartAge;
    YearlyBasic y;
    y.amount = RoundTo100Yen(basic.BasicPension + (furikae ? basic.FurikaeAmount : 0));
    if (texts == FormulaTexts::Skipped) {
        return y;
    }
    y.text = "基礎年金額" + FormatAmount(y.amount, 9) + "円";
    // When both the fuka pension and the furikae apply, only the fuka amount is named in the text.
    if (basic.FukaAmount > 0) {
        y.text += "\r\n(付加年金額 " + FormatAmount(basic.FukaAmount) + "円含)";
    } else if (furikae) {
        y.text += "\r\n(振替加算 " + FormatAmount(basic.FurikaeAmount) + "円含)";
    }
    return y;
}

std::string SpouseFurikaeNote(double spouseFurikae) {
    return "配偶者が 65歳になって老齢基礎年金の受給資格を満たしている場合は、" +
           FormatAmount(spouseFurikae) + "円が「振替加算」として配偶者に支給されます。";
}

}  // namespace vernoa
