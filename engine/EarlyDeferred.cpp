/*
 * Builds a year-by-year benefit series for a request to take the old-age pensions early or
 * deferred. SimulateReceipt has PlanReceipt check the request. On refusal it returns without a
 * series; otherwise it hands the used age and month and the rate to a SeriesBuilder. The builder
 * first fills the scheduled rows and clears the basic pension. It then overwrites rows from the
 * used age on, choosing the writers by the early method and the arrangement, or the deferral
 * writers. Every writer reads the same results and the same A (age), M (month), R (rate) and E
 * (months early), fixed when the builder is made. The series' first-year flags and totals are set
 * only after all rows are written.
 */
#include "engine/EarlyDeferred.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "core/Calendar.h"
#include "core/Rounding.h"
#include "engine/FormulaText.h"

namespace vernoa {

namespace {

// Deferred compares the 65th birthday with this date. An earlier birthday leaves the employees'
// pension rows as scheduled, and only the basic pension is rewritten with R.
constexpr Date kKoseiDeferralFirst65th{2007, 4, 1};  // the employees' pension is deferred too

// Yen9 and Yen12 differ only in the width passed to FormatAmount: 9 for the heading lines of the
// early pensions, 12 for the labelled detail lines.
std::string Yen9(double v) {
    return FormatAmount(v, 9) + "円";
}
std::string Yen12(double v) {
    return FormatAmount(v, 12) + "円";
}
// The rate follows a multiplication sign, so a heading reads as the amount times the rate.
std::string Rate(double r) {
    return "×" + GeneralNumber(r) + "(政令で定める率)";
}

// A detail text: each label followed by its amount in "%12.0n円", one a line.
struct DetailLine {
    // Not owned: the label points at a string literal written at the call site.
    const char* label;
    double amount;
};
// Lines are joined with CRLF, with none before the first or after the last. An empty list gives an
// empty string, and two lines give "label1amount1\r\nlabel2amount2".
std::string Detail(std::initializer_list<DetailLine> lines) {
    std::string text;
    for (const DetailLine& line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line.label + Yen12(line.amount);
    }
    return text;
}

// Builds the series of one request the rules accepted. Each row's amounts are computed in the
// loops; its detail text comes from the text function written next to them.
class SeriesBuilder {
public:
    // E_ is computed once from the used age and month; ShareOf divides by it. r_, p_ and b_ are
    // references into r, so r must outlive the builder; it does here, because SimulateReceipt
    // builds and uses the builder in one scope.
    SeriesBuilder(const BenefitResults& r, const CaseView& rec, const ReceiptRequest& used,
                  double rate)
        : r_(r),
          p_(r.pension),
          b_(r.basic),
          rec_(rec),
          A_(used.age),
          M_(used.month),
          R_(rate),
          E_(MonthsEarly(used.age, used.month)) {}

    BenefitSeries Build(Receipt choice, EarlyMethod method, Arrangement::Code arrangement,
                        double& share) {
        // The first age decides which rows exist. A series with no rows is returned as it is,
        // without the scheduled fill or the totals.
        BenefitSeries s(FirstAge());
        if (s.Empty()) {
            return s;
        }
        // Scheduled amounts come first, so the rows a writer does not touch keep them. ClearBasic
        // then zeroes the basic pension, so the years before A show no basic pension.
        FillScheduledRows(r_, s);
        ClearBasic(s);
        if (choice == Receipt::Early) {
            // share is written only on the partial paths (PartialEarly and PartialOnlyAbove60). On
            // other paths it keeps whatever value the caller passed in.
            Early(s, method, arrangement, share);
        } else {
            Deferred(s);
        }
        s.SetFirstYear(A_, M_);
        s.ComputeTotals();
        return s;
    }

private:
    // Takes the smallest of A and every positive start age, then raises it to at least the
    // retirement age and the current age. Example: A=62, one start at 61, retirement 60, current
    // 58 gives 61. A value past kSeriesLastAge becomes 0.
    int FirstAge() const {
        int first = A_;
        for (int start :
             {p_.KoseiPartialStart, p_.KyosaiPartialStart, p_.KoseiFullStart, p_.KyosaiFullStart}) {
            if (start > 0) {
                first = std::min(first, start);
            }
        }
        first = std::max({first, p_.RetirementAge, p_.CurrentAge});
        return first > kSeriesLastAge ? 0 : first;
    }

    // Clears every row of the series, not just those from A. The basic-pension writers refill only
    // from max(A, first age).
    static void ClearBasic(BenefitSeries& s) {
        for (int age = s.FirstAge(); age <= kSeriesLastAge; ++age) {
            s.At(age)->Kiso = 0;
            s.At(age)->KisoDetail.clear();
        }
    }

    // Zeroes every employees' pension figure, so a writer that sets only some fields leaves no
    // scheduled value behind.
    static void ClearKosei(T_ZEVIVE_REC& row) {
        row.Kosei = row.KoseiBase = row.KoseiFlat = row.KoseiKakyu = 0;
        row.KoseiHireiRaw = row.KoseiFlatRaw = row.KoseiKeikaRaw = 0;
        row.KoseiDetail.clear();
    }

    static void ClearKyosai(T_ZEVIVE_REC& row) {
        row.Kyosai = row.KyosaiBase = row.KyosaiFlat = row.KyosaiKakyu = 0;
        row.GroupPension = {};
        row.GroupShokuiki = {};
        row.KyosaiDetail.clear();
    }

    // The transitional addition counts only from its start age and only when positive. Callers add
    // it after R is applied, so it is never reduced.
    double Furikae(int age) const {
        return b_.FurikaeAmount > 0 && age >= b_.FurikaeStartAge ? b_.FurikaeAmount : 0;
    }

    std::string FurikaeText(int age) const {
        return Furikae(age) > 0 ? "\r\n(振替加算 " + FormatAmount(b_.FurikaeAmount) + "円含)" : "";
    }

    // When early, the additional pension is shown on its own line multiplied by R; otherwise it is
    // noted as included at its full amount.
    std::string FukaText(bool early) const {
        if (b_.FukaAmount <= 0) {
            return "";
        }
        return early ? "\r\n付加年金額　　　　　　" + FormatAmount(b_.FukaAmount * R_)
                     : "\r\n(付加年金額 " + FormatAmount(b_.FukaAmount) + "円含)";
    }

    std::string BasicText(int age, bool early) const {
        // The early heading is used only before 65; from 65 an early row carries the ordinary
        // heading.
        const char* head = early && age < 65 ? "繰上げ基礎年金" : "基礎年金額";
        return head + Yen9(b_.BasicPension) + FukaText(early) + Rate(R_) + FurikaeText(age);
    }

    // The basic pension × R from A on, the transitional addition unreduced from its start age.
    void BasicRows(BenefitSeries& s, bool early) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            // The basic pension times R is rounded to 100 yen, the addition is added, and the sum
            // is rounded again. Example: 780000 × 0.7 = 546000, plus 15000 gives 561000.
            row->Kiso = RoundTo100Yen(RoundTo100Yen(b_.BasicPension * R_) + Furikae(age));
            row->KisoDetail = BasicText(age, early);
        }
    }

    YearSupplement Supplement(int age, bool kosei) const {
        // The employees' rows carry the supplement when their flag is set. The mutual-aid rows
        // carry it only when their own flag is set and the employees' flag is not.
        const bool carries =
            kosei ? p_.SupplementKosei20 : p_.SupplementKyosai20 && !p_.SupplementKosei20;
        return SupplementOfYear(r_, age, SupplementStartFrom65(p_), carries);
    }

    // ---- Early receipt ----

    void Early(BenefitSeries& s, EarlyMethod method, Arrangement::Code arrangement, double& share) {
        // The partial method has its own writers, including for the basic pension. The full method
        // first writes every basic-pension row times R, then lets the arrangement decide the
        // special-benefit years.
        if (method == EarlyMethod::Partial) {
            PartialEarly(s, arrangement, share);
            return;
        }
        BasicRows(s, true);
        switch (arrangement) {
            case Arrangement::FullFrom60:
                // With no employees' full start, the loop starts at 60. Only the mutual-aid branch
                // can then write, and only from its own full start.
                StoppedFlatRows(s, p_.KoseiFullStart > 0 ? p_.KoseiFullStart : 60);
                break;
            case Arrangement::PartialThenFull:
                StoppedFlatRows(s, p_.KoseiFullStart > 0 ? p_.KoseiFullStart : p_.KyosaiFullStart);
                break;
            case Arrangement::PartialAbove60:
                PartialOnlyAbove60(s, share);
                break;
            case Arrangement::PartialFrom60:
                PartialFrom60(s);
                break;
            default:
                NoSpecialBenefit(s, true, true);
                break;
        }
    }

    static std::string StoppedFlatText(double hirei, double remainder, double supplement) {
        return Detail({{"報酬比例部分", hirei}, {"支給停止以外", remainder}}) +
               "\r\n↑※定額部分[老齢基礎年金相当額]の支給停止以外の額\r\n" +
               Detail({{"加給年金額　", supplement}});
    }

    // A special benefit running with early receipt: the flat-rate part stops but for its
    // remainder above the basic-pension equivalent.
    void StoppedFlatRows(BenefitSeries& s, int fullStart) {
        // Runs only through 64; rows from 65 keep their scheduled amounts. The flat-rate part
        // itself is left out, and only the remainder passed as KoseiKeika is added to the earnings
        // part and the supplement, all unreduced.
        for (int age = std::max({A_, fullStart, s.FirstAge()}); age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (p_.KoseiFullStart > 0) {
                const YearSupplement sup =
                    SupplementOfYear(r_, age, p_.KoseiFullStart, p_.SupplementKosei20);
                row->Kosei = RoundTo100Yen(p_.KoseiHirei + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundHalfAwayFromZero(p_.KoseiHirei);
                row->KoseiFlat = RoundHalfAwayFromZero(p_.KoseiKeika);
                row->KoseiKakyu = sup.amount;
                row->KoseiDetail = StoppedFlatText(p_.KoseiHirei, p_.KoseiKeika, sup.amount);
            }
            // The mutual-aid part starts at its own full start, which may be later than the loop's
            // first age, and it adds the occupational amount.
            if (p_.KyosaiFullStart > 0 && age >= p_.KyosaiFullStart) {
                const bool carries = p_.SupplementKyosai20 && !p_.SupplementKosei20;
                const YearSupplement sup = SupplementOfYear(r_, age, p_.KyosaiFullStart, carries);
                row->Kyosai =
                    RoundTo100Yen(p_.KyosaiHirei + p_.Shokuiki + p_.KyosaiKeika + sup.amount);
                row->KyosaiBase = RoundHalfAwayFromZero(p_.KyosaiHirei + p_.Shokuiki);
                row->KyosaiFlat = RoundHalfAwayFromZero(p_.KyosaiKeika);
                row->KyosaiKakyu = sup.amount;
                row->KyosaiDetail = StoppedFlatText(p_.KyosaiHirei, p_.KyosaiKeika, sup.amount) +
                                    "\r\n" + Detail({{"職域加算額　", p_.Shokuiki}});
            }
        }
    }

    std::string EarlyKoseiText(int age, double supplement) const {
        // The supplement line appears only from 65, the only years in which NoSpecialBenefit
        // passes a supplement.
        return "繰上げ厚生年金" + Yen9(p_.KoseiOldAge) + Rate(R_) +
               (age >= 65 ? "\r\n" + Detail({{"加給年金額　　", supplement}}) : "");
    }

    std::string EarlyKyosaiText(int age, double supplement) const {
        return "繰上げ共済年金　" + Yen12(p_.KyosaiOldAge) + Rate(R_) + "\r\n繰上げ職域加算額" +
               Yen12(p_.Shokuiki65) + Rate(R_) +
               (age >= 65 ? "\r\n" + Detail({{"加給年金額　　　", supplement}}) : "");
    }

    // No special benefit: every pension is taken early from A, times R.
    void NoSpecialBenefit(BenefitSeries& s, bool kosei, bool kyosai) {
        // A pension is rewritten only when some of its amounts are positive. The row is cleared
        // first, then set to the pension times R. The supplement, paid only from 65, is added
        // after R and so is not reduced. Example: old-age 1,000,000 at R 0.76 gives a base of
        // 760000.
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (kosei && p_.KoseiOldAge + p_.KoseiKeika + p_.KoseiKakyu65 > 0) {
                const YearSupplement sup = age >= 65 ? Supplement(age, true) : YearSupplement{};
                ClearKosei(*row);
                row->Kosei = RoundTo100Yen(p_.KoseiOldAge * R_ + sup.amount);
                row->KoseiBase = RoundTo100Yen(p_.KoseiOldAge * R_);
                row->KoseiKakyu = sup.amount;
                row->FamilyFlags = sup.familyFlags;
                row->KoseiDetail = EarlyKoseiText(age, sup.amount);
            }
            if (kyosai && p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 + p_.KyosaiKakyu65 > 0) {
                const YearSupplement sup = age >= 65 ? Supplement(age, false) : YearSupplement{};
                ClearKyosai(*row);
                row->Kyosai = RoundTo100Yen((p_.KyosaiOldAge + p_.Shokuiki65) * R_ + sup.amount);
                row->KyosaiBase = RoundTo100Yen((p_.KyosaiOldAge + p_.Shokuiki65) * R_);
                row->KyosaiKakyu = sup.amount;
                // The flags are OR-ed, so the employees' flags set just before are kept.
                row->FamilyFlags |= sup.familyFlags;
                for (size_t g = 0; g < 3; ++g) {
                    const GroupAmount& a = p_.GroupAmounts[g];
                    // Each of the three group amounts, earnings plus occupational, is scaled by
                    // the same R as the total.
                    row->GroupPension[g] = RoundHalfAwayFromZero((a.Hirei + a.Shokuiki) * R_);
                    row->GroupShokuiki[g] = RoundHalfAwayFromZero(a.Shokuiki * R_);
                }
                row->KyosaiDetail = EarlyKyosaiText(age, sup.amount);
            }
        }
    }

    // A partial pension from 60 and nothing more: the pensions themselves are not taken early.
    void PartialFrom60(BenefitSeries& s) {
        // Rows before 65 keep the scheduled partial pension. From 65 the pensions and the
        // supplement are written at full value, without R.
        for (int age = std::max(65, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (p_.KoseiOldAge + p_.KoseiKeika > 0) {
                const YearSupplement sup = Supplement(age, true);
                row->Kosei = RoundTo100Yen(p_.KoseiOldAge + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundTo100Yen(p_.KoseiOldAge + p_.KoseiKeika);
                row->KoseiDetail =
                    Detail({{"老齢厚生年金", p_.KoseiOldAge}, {"加給年金額　", sup.amount}});
            }
            if (p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 > 0) {
                const YearSupplement sup = Supplement(age, false);
                row->Kyosai =
                    RoundTo100Yen(p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 + sup.amount);
                row->KyosaiBase = RoundTo100Yen(p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65);
                row->KyosaiDetail = Detail({{"退職共済年金", p_.KyosaiOldAge},
                                            {"加給年金額　", sup.amount},
                                            {"職域加算額　", p_.Shokuiki65}});
            }
        }
    }

    // The share of the early months that fall before the start: never below 0 nor above 1.
    double ShareOf(int start) const {
        // f counts the early months that fall before the start age. Example: A=60, M=4, start 62
        // gives 24 - 4 + 1 = 21; with E=42 the share is 0.5, and with E=21 it is 1. E=0 gives 0
        // instead of a division by zero.
        const int f = (start - A_) * 12 - M_ + 1;
        return E_ > 0 ? std::clamp(static_cast<double>(f) / E_, 0.0, 1.0) : 0;
    }

    // A partial pension from above 60 and nothing more: the share V of the partial pension that the
    // early years take is reduced; the rest is paid unreduced.
    void PartialOnlyAbove60(BenefitSeries& s, double& share) {
        // Each scheme with a partial start is handled on its own. A before the start takes the
        // share path; otherwise the partial pension runs unchanged from 60. When both schemes take
        // the share path, share ends as the mutual-aid value.
        if (p_.KoseiPartialStart > 0) {
            if (A_ < p_.KoseiPartialStart) {
                share = ShareOf(p_.KoseiPartialStart);
                KoseiPartialEarly(s, share);
            } else {
                PartialFrom60(s);
            }
        }
        if (p_.KyosaiPartialStart > 0) {
            if (A_ < p_.KyosaiPartialStart) {
                share = ShareOf(p_.KyosaiPartialStart);
                KyosaiPartialEarly(s, share);
            } else {
                PartialFrom60(s);
            }
        } else {
            // With no mutual-aid partial start, the whole mutual-aid pension is taken early at R,
            // and the employees' rows are left alone.
            NoSpecialBenefit(s, false, true);
        }
    }

    // A pension of which the share v is taken early: the part kept and the reduced early part.
    std::pair<double, double> ShareTakenEarly(double p, double v) const {
        // The kept part is (1 - v)p, and the early part reduces to v·p·R. Example: p=1,000,000,
        // v=0.5, R=0.7 gives 500000 kept and 350000 reduced.
        return {(1 - v) * p, v * p - p * v * (1 - R_)};
    }

    static std::string KoseiShareText(bool before65, double kept, double reduced,
                                      double supplement) {
        return before65 ? Detail({{"繰上げ調整額(報酬)", kept}, {"減額厚生年金 　　 ", reduced}})
                        : Detail({{"繰上げ対象外厚生年金", kept},
                                  {"減額厚生年金　　　　", reduced},
                                  {"加給年金額　　　　　", supplement}});
    }

    void KoseiPartialEarly(BenefitSeries& s, double v) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            const bool before65 = age < 65;
            // Before 65 the split applies to the partial pension, from 65 to the old-age pension.
            // The same share v applies in every year.
            const double p = before65 ? p_.KoseiPartial : p_.KoseiOldAge;
            const auto [kept, reduced] = ShareTakenEarly(p, v);
            const YearSupplement sup = before65 ? YearSupplement{} : Supplement(age, true);
            ClearKosei(*row);
            row->Kosei = RoundTo100Yen(kept + reduced + sup.amount);
            row->KoseiBase = RoundTo100Yen(kept + reduced);
            row->KoseiKakyu = sup.amount;
            row->KoseiDetail = KoseiShareText(before65, kept, reduced, sup.amount);
        }
    }

    static std::string KyosaiShareText(bool before65, double kept, double reduced,
                                       double supplement) {
        return before65 ? Detail({{"繰上げ調整額(報酬＋職域)", kept},
                                  {"減額共済年金 　　　　　 ", reduced}})
                        : Detail({{"繰上げ対象外共済年金", kept},
                                  {"減額共済年金　　　　", reduced},
                                  {"加給年金額　　　　　", supplement}});
    }

    void KyosaiPartialEarly(BenefitSeries& s, double v) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            const bool before65 = age < 65;
            const double p =
                before65 ? p_.KyosaiPartial + p_.ShokuikiPartial : p_.KyosaiOldAge + p_.Shokuiki65;
            const auto [kept, reduced] = ShareTakenEarly(p, v);
            const YearSupplement sup = before65 ? YearSupplement{} : Supplement(age, false);
            ClearKyosai(*row);
            row->Kyosai = RoundTo100Yen(kept + reduced + sup.amount);
            row->KyosaiBase = RoundTo100Yen(kept + reduced);
            row->KyosaiKakyu = sup.amount;
            // Before 65 each group amount is scaled by the row's rounded total over p. From 65 the
            // groups stay as ClearKyosai left them. The p > 0 test avoids a division by zero.
            if (before65 && p > 0) {
                for (size_t g = 0; g < 3; ++g) {
                    const GroupAmount& a = p_.GroupAmounts[g];
                    row->GroupPension[g] =
                        RoundHalfAwayFromZero((a.Hirei + a.Shokuiki) * row->Kyosai / p);
                }
            }
            row->KyosaiDetail = KyosaiShareText(before65, kept, reduced, sup.amount);
        }
    }

    // ---- Partial early receipt: a share V of the basic pension is taken early ----

    void PartialEarly(BenefitSeries& s, Arrangement::Code arrangement, double& share) {
        // With both schemes, share (and so the basic pension) uses the mutual-aid start, while the
        // employees' rows use their own share. The arrangement FullAbove60 rewrites every year
        // from A. The others touch only the years before 65, and a share of 0 skips a scheme.
        const bool kosei = p_.KoseiFullStart > 0;
        const bool kyosai = p_.KyosaiFullStart > 0;
        // With both schemes, the mutual-aid rows come second and the basic pension takes their
        // share.
        share = ShareOf(kyosai ? p_.KyosaiFullStart : p_.KoseiFullStart);
        if (arrangement == Arrangement::FullAbove60) {
            if (kosei) {
                FirstArrangementKosei(s, ShareOf(p_.KoseiFullStart));
            }
            if (kyosai) {
                FirstArrangementKyosai(s, share);
            }
        } else {
            ReducedFlatRows(s, kosei ? ShareOf(p_.KoseiFullStart) : 0, kyosai ? share : 0);
        }
        // The basic rows are written last, with the share already chosen.
        PartialBasicRows(s, share);
    }

    // The early years: the share taken early and the amount fixed by cabinet order (K).
    static std::string PartialEarlyBasicText(double x, double v, double k,
                                             const std::string& fukaText) {
        char percent[32];
        // The share is printed as a percentage with two decimals: 0.5 becomes 50.00.
        std::snprintf(percent, sizeof percent, "%.2f", v * 100);
        return "繰上げ基礎年金額" + FormatAmount(x) + "×(政令で定める率)" + percent +
               "％－(政令で定める額)" + FormatAmount(k) + fukaText;
    }

    // From 65: the part not taken early and the reduced early part (L).
    std::string PartialBasicFrom65Text(int age, double kept, double l,
                                       const std::string& fukaText) const {
        return Detail({{"繰上げ対象外基礎年金額", kept}, {"減額老齢基礎年金　　　", l}}) +
               fukaText + FurikaeText(age);
    }

    void PartialBasicRows(BenefitSeries& s, double v) {
        // x excludes the additional pension, which is reduced separately as fk. k = x·V·(1 - R) is
        // the amount withheld, and l = V·x - k = V·x·R. Example: x=780000, V=0.5, R=0.7 gives
        // k=117000 and l=273000. Before 65 only l + fk is paid; from 65, 390000 more plus the
        // transitional addition.
        const double x = b_.BasicPension - b_.FukaAmount;
        const double k = x * v * (1 - R_);
        const double l = v * x - k;
        const double fk = R_ * b_.FukaAmount;
        const std::string fukaText = FukaText(true);
        const std::string earlyText = PartialEarlyBasicText(x, v, k, fukaText);
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (age < 65) {
                row->Kiso = RoundTo100Yen(l + fk);
                row->KisoDetail = earlyText;
            } else {
                row->Kiso = RoundTo100Yen((1 - v) * x + l + fk + Furikae(age));
                row->KisoDetail = PartialBasicFrom65Text(age, (1 - v) * x, l, fukaText);
            }
        }
    }

    static std::string ReducedFlatText(double flat, double supplement) {
        return "\r\n" + Detail({{"繰上げ調整額", flat}, {"加給年金額　", supplement}});
    }

    // Third arrangement: in the special-benefit years the flat-rate part keeps (1 - V).
    void ReducedFlatRows(BenefitSeries& s, double koseiV, double kyosaiV) {
        // The supplement and the detail text are read from the row as FillScheduledRows left them,
        // and the new text is appended rather than replacing it. Years from 65 are not touched.
        for (int age = std::max(A_, s.FirstAge()); age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (koseiV > 0 && age >= p_.KoseiFullStart) {
                const double flat = (1 - koseiV) * p_.KoseiTeigaku;
                row->Kosei = RoundTo100Yen(flat + p_.KoseiHirei + row->KoseiKakyu);
                row->KoseiBase = RoundHalfAwayFromZero(p_.KoseiHirei);
                row->KoseiFlat = RoundHalfAwayFromZero(flat);
                row->KoseiDetail += ReducedFlatText(flat, row->KoseiKakyu);
            }
            if (kyosaiV > 0 && age >= p_.KyosaiFullStart) {
                const double flat = (1 - kyosaiV) * p_.KyosaiTeigaku;
                row->Kyosai = RoundTo100Yen(flat + p_.KyosaiHirei + p_.Shokuiki + row->KyosaiKakyu);
                row->KyosaiFlat = RoundHalfAwayFromZero(flat);
                row->KyosaiDetail += ReducedFlatText(flat, row->KyosaiKakyu);
            }
        }
    }

    static std::string FirstKoseiBefore65Text(double flat, double hirei, double g,
                                              double supplement) {
        return Detail({{"繰上げ調整額(定額)", flat},
                       {"繰上げ調整額(報酬)", hirei},
                       {"減額厚生年金 　　 ", g},
                       {"加給年金額　 　　 ", supplement}});
    }

    std::string FirstKoseiFrom65Text(double kept, double g, double supplement) const {
        return Detail({{"繰上げ対象外厚生年金", kept},
                       {"減額老齢厚生年金　　", g},
                       {"経過的加算　　　　　", p_.KoseiKeika},
                       {"加給年金額　", supplement}});
    }

    // First arrangement: the earnings-related part is also taken early in the share V.
    void FirstArrangementKosei(BenefitSeries& s, double v) {
        // g = V × earnings part × R is the same in every year. Before 65 the flat and earnings
        // parts each keep (1 - V), with the supplement counted from the full start. From 65, (1 -
        // V) of the old-age pension plus g and the unreduced transitional addition.
        const double g = v * p_.KoseiHirei * R_;
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (age < 65) {
                const YearSupplement sup =
                    SupplementOfYear(r_, age, p_.KoseiFullStart, p_.SupplementKosei20);
                const double flat = (1 - v) * p_.KoseiTeigaku;
                const double hirei = (1 - v) * p_.KoseiHirei;
                row->Kosei = RoundTo100Yen(flat + hirei + g + sup.amount);
                row->KoseiBase = RoundHalfAwayFromZero(hirei + g);
                row->KoseiFlat = RoundHalfAwayFromZero(flat);
                row->KoseiKakyu = sup.amount;
                row->KoseiDetail = FirstKoseiBefore65Text(flat, hirei, g, sup.amount);
            } else {
                const YearSupplement sup = Supplement(age, true);
                const double kept = (1 - v) * p_.KoseiOldAge;
                row->Kosei = RoundTo100Yen(kept + g + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundTo100Yen(kept + g + p_.KoseiKeika);
                row->KoseiKakyu = sup.amount;
                row->KoseiDetail = FirstKoseiFrom65Text(kept, g, sup.amount);
            }
        }
    }

    static std::string FirstKyosaiBefore65Text(double flat, double kept, double w,
                                               double supplement) {
        return Detail({{"繰上げ調整額(定額)　　　", flat},
                       {"繰上げ調整額(報酬＋職域)", kept},
                       {"減額共済年金 　　　　　 ", w},
                       {"加給年金額　 　　　　　 ", supplement}});
    }

    std::string FirstKyosaiFrom65Text(double kept, double w, double supplement) const {
        return Detail({{"繰上げ対象外共済年金", kept},
                       {"減額退職共済年金　　", w},
                       {"経過的加算　　　　　", p_.KyosaiKeika},
                       {"加給年金額　", supplement}});
    }

    void FirstArrangementKyosai(BenefitSeries& s, double v) {
        // As for the employees' pension, but the occupational amount is part of the base before 65
        // and Shokuiki65 from 65. w is computed once from the before-65 base and is not recomputed
        // at 65.
        const double before = p_.KyosaiHirei + p_.Shokuiki;
        const double w = v * before * R_;
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            const bool before65 = age < 65;
            const double p = before65 ? before : p_.KyosaiOldAge + p_.Shokuiki65;
            const double kept = (1 - v) * p;
            if (before65) {
                const bool carries = p_.SupplementKyosai20 && !p_.SupplementKosei20;
                const YearSupplement sup = SupplementOfYear(r_, age, p_.KyosaiFullStart, carries);
                const double flat = (1 - v) * p_.KyosaiTeigaku;
                row->Kyosai = RoundTo100Yen(flat + kept + w + sup.amount);
                row->KyosaiBase = RoundHalfAwayFromZero(kept + w);
                row->KyosaiFlat = RoundHalfAwayFromZero(flat);
                row->KyosaiKakyu = sup.amount;
                row->KyosaiDetail = FirstKyosaiBefore65Text(flat, kept, w, sup.amount);
            } else {
                const YearSupplement sup = Supplement(age, false);
                row->Kyosai = RoundTo100Yen(kept + w + p_.KyosaiKeika + sup.amount);
                row->KyosaiBase = RoundTo100Yen(kept + w + p_.KyosaiKeika);
                row->KyosaiKakyu = sup.amount;
                row->KyosaiDetail = FirstKyosaiFrom65Text(kept, w, sup.amount);
            }
            if (p > 0) {
                // The group amounts share out the row total without the supplement, in proportion
                // to each group's part of p.
                const double withoutSupplement = row->Kyosai - row->KyosaiKakyu;
                for (size_t gi = 0; gi < 3; ++gi) {
                    const GroupAmount& a = p_.GroupAmounts[gi];
                    row->GroupPension[gi] =
                        RoundHalfAwayFromZero((a.Hirei + a.Shokuiki) * withoutSupplement / p);
                }
            }
        }
    }

    // ---- Deferred (and scheduled) receipt ----

    static std::string DeferredKoseiText(double oldAge, double keika, double supplement) {
        return Detail(
            {{"老齢厚生年金", oldAge}, {"経過的加算　", keika}, {"加給年金額　", supplement}});
    }

    void Deferred(BenefitSeries& s) {
        // The basic pension is written with the ordinary heading and times R. R is the deferral
        // rate used for every year from A.
        BasicRows(s, false);
        const Date birthday65 = ShiftDate(65, 0, 0, rec_.person.BIRTH);
        if (birthday65 < kKoseiDeferralFirst65th) {
            return;
        }
        // From 65 every employees' row is cleared. Years before A stay at zero, and from A the
        // old-age pension plus the transitional addition are multiplied by R. The supplement is
        // added after R, with the row's own age passed as its start.
        for (int age = std::max(65, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            ClearKosei(*row);
            if (age < A_) {
                continue;
            }
            const YearSupplement sup = SupplementOfYear(r_, age, age, p_.SupplementKosei20);
            row->Kosei = RoundTo100Yen((p_.KoseiOldAge + p_.KoseiKeika) * R_ + sup.amount);
            row->KoseiBase = RoundTo100Yen((p_.KoseiOldAge + p_.KoseiKeika) * R_);
            row->KoseiKakyu = sup.amount;
            row->KoseiDetail =
                DeferredKoseiText(p_.KoseiOldAge * R_, p_.KoseiKeika * R_, sup.amount);
        }
    }

    const BenefitResults& r_;
    const PensionResult& p_;
    const BasicResult& b_;
    const CaseView rec_;
    const int A_;
    const int M_;
    const double R_;
    const int E_;
};

}  // namespace

// requested and used are always filled, even on refusal. On refusal, rate, arrangement, share and
// series stay as default-constructed, and simulated is never set to true.
ReceiptSimulation SimulateReceipt(const BenefitResults& r, const CaseView& rec,
                                  const ReceiptRequest& req) {
    ReceiptSimulation sim;
    sim.requested = req;
    const ReceiptPlan plan = PlanReceipt(r, rec, req);
    sim.used = plan.used;
    if (!plan.refusal.empty()) {
        sim.refusal = plan.refusal;
        return sim;
    }
    sim.rate = plan.rate;
    sim.arrangement = plan.arrangement;
    SeriesBuilder build(r, rec, sim.used, sim.rate);
    // The method comes from the used request, which PlanReceipt may have changed, while the choice
    // between early and deferred comes from the original request.
    sim.series = build.Build(req.choice, sim.used.method, sim.arrangement, sim.share);
    sim.simulated = true;
    return sim;
}

}  // namespace vernoa
