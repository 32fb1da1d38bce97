#include "engine/EarlyDeferred.h"

#include <algorithm>

#include <cstdio>
#include "core/Calendar.h"
#include "core/Rounding.h"

#include "engine/FormulaText.h"

namespace vernoa {

namespace {

constexpr double kEarlyReductionPerMonth = 0.005;
constexpr double kDeferralIncreasePerMonth = 0.007;
constexpr Date kEarlyRateFirstBirth{1941, 4, 2};    // early rates are defined from this birth
constexpr Date kDeferredRateFirst65th{2001, 4, 2};  // deferred rates: a 65th birthday from this day
constexpr Date kKoseiDeferralFirst65th{2007, 4, 1};  // the employees' pension is deferred too
constexpr int kAgeLimit = 70;
constexpr int kEarliestEarlyAge = 60;

std::string Yen9(double v) {
    return FormatAmount(v, 9) + "円";
}
std::string Yen12(double v) {
    return FormatAmount(v, 12) + "円";
}
std::string Rate(double r) {
    return "×" + GeneralNumber(r) + "(政令で定める率)";
}

bool BornBetween(const Date& birth, const Date& first, const Date& last) {
    return birth >= first && birth <= last;
}

// Everything one simulation reads.
class Simulation {
public:
    Simulation(const BenefitResults& r, const T_CASE_REC& rec, const ReceiptRequest& req,
               double rate)
        : r_(r),
          p_(r.pension),
          b_(r.basic),
          rec_(rec),
          A_(req.age),
          M_(req.month),
          R_(rate),
          E_(MonthsEarly(req.age, req.month)) {}

    BenefitSeries Build(Receipt choice, EarlyMethod method, int arrangement, double& share) {
        BenefitSeries s(FirstAge());
        if (s.Empty()) {
            return s;
        }
        FillScheduledRows(r_, s);
        ClearBasic(s);
        if (choice == Receipt::Early) {
            Early(s, method, arrangement, share);
        } else {
            Deferred(s);
        }
        s.SetFirstYear(A_, M_);
        s.ComputeTotals();
        return s;
    }

private:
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

    static void ClearBasic(BenefitSeries& s) {
        for (int age = s.FirstAge(); age <= kSeriesLastAge; ++age) {
            s.At(age)->Kiso = 0;
            s.At(age)->KisoDetail.clear();
        }
    }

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

    double Furikae(int age) const {
        return b_.FurikaeAmount > 0 && age >= b_.FurikaeStartAge ? b_.FurikaeAmount : 0;
    }

    std::string FurikaeText(int age) const {
        return Furikae(age) > 0 ? "\r\n(振替加算 " + FormatAmount(b_.FurikaeAmount) + "円含)" : "";
    }

    std::string FukaText(bool early) const {
        if (b_.FukaAmount <= 0) {
            return "";
        }
        return early ? "\r\n付加年金額　　　　　　" + FormatAmount(b_.FukaAmount * R_)
                     : "\r\n(付加年金額 " + FormatAmount(b_.FukaAmount) + "円含)";
    }

    // The basic pension × R from A on, the transitional addition unreduced from its start age.
    void BasicRows(BenefitSeries& s, bool early) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            row->Kiso = RoundTo100Yen(RoundTo100Yen(b_.BasicPension * R_) + Furikae(age));
            const char* head = early && age < 65 ? "繰上げ基礎年金" : "基礎年金額";
            row->KisoDetail =
                head + Yen9(b_.BasicPension) + FukaText(early) + Rate(R_) + FurikaeText(age);
        }
    }

    YearSupplement Supplement(int age, bool kosei) const {
        const bool carries =
            kosei ? p_.SupplementKosei20 : p_.SupplementKyosai20 && !p_.SupplementKosei20;
        return SupplementOfYear(r_, age, SupplementStartFrom65(p_), carries);
    }

    // ---- Early receipt ----

    void Early(BenefitSeries& s, EarlyMethod method, int arrangement, double& share) {
        if (method == EarlyMethod::Partial) {
            PartialEarly(s, arrangement, share);
            return;
        }
        BasicRows(s, true);
        switch (arrangement) {
            case 2:
                StoppedFlatRows(s, p_.KoseiFullStart > 0 ? p_.KoseiFullStart : 60);
                break;
            case 3:
                StoppedFlatRows(s, p_.KoseiFullStart > 0 ? p_.KoseiFullStart : p_.KyosaiFullStart);
                break;
            case 4:
                PartialOnlyAbove60(s, share);
                break;
            case 5:
                PartialFrom60(s);
                break;
            default:
                NoSpecialBenefit(s, true, true);
                break;
        }
    }

    // A special benefit running with early receipt: the flat-rate part stops but for its
    // remainder above the basic-pension equivalent.
    void StoppedFlatRows(BenefitSeries& s, int fullStart) {
        for (int age = std::max({A_, fullStart, s.FirstAge()}); age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (p_.KoseiFullStart > 0) {
                const YearSupplement sup =
                    SupplementOfYear(r_, age, p_.KoseiFullStart, p_.SupplementKosei20);
                row->Kosei = RoundTo100Yen(p_.KoseiHirei + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundHalfAwayFromZero(p_.KoseiHirei);
                row->KoseiFlat = RoundHalfAwayFromZero(p_.KoseiKeika);
                row->KoseiKakyu = sup.amount;
                row->KoseiDetail =
                    "報酬比例部分" + Yen12(p_.KoseiHirei) + "\r\n支給停止以外" +
                    Yen12(p_.KoseiKeika) +
                    "\r\n↑※定額部分[老齢基礎年金相当額]の支給停止以外の額\r\n加給年金額　" +
                    Yen12(sup.amount);
            }
            if (p_.KyosaiFullStart > 0 && age >= p_.KyosaiFullStart) {
                const bool carries = p_.SupplementKyosai20 && !p_.SupplementKosei20;
                const YearSupplement sup = SupplementOfYear(r_, age, p_.KyosaiFullStart, carries);
                row->Kyosai =
                    RoundTo100Yen(p_.KyosaiHirei + p_.Shokuiki + p_.KyosaiKeika + sup.amount);
                row->KyosaiBase = RoundHalfAwayFromZero(p_.KyosaiHirei + p_.Shokuiki);
                row->KyosaiFlat = RoundHalfAwayFromZero(p_.KyosaiKeika);
                row->KyosaiKakyu = sup.amount;
                row->KyosaiDetail =
                    "報酬比例部分" + Yen12(p_.KyosaiHirei) + "\r\n支給停止以外" +
                    Yen12(p_.KyosaiKeika) +
                    "\r\n↑※定額部分[老齢基礎年金相当額]の支給停止以外の額\r\n加給年金額　" +
                    Yen12(sup.amount) + "\r\n職域加算額　" + Yen12(p_.Shokuiki);
            }
        }
    }

    // No special benefit: every pension is taken early from A, times R.
    void NoSpecialBenefit(BenefitSeries& s, bool kosei, bool kyosai) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (kosei && p_.KoseiOldAge + p_.KoseiKeika + p_.KoseiKakyu65 > 0) {
                const YearSupplement sup = age >= 65 ? Supplement(age, true) : YearSupplement{};
                ClearKosei(*row);
                row->Kosei = RoundTo100Yen(p_.KoseiOldAge * R_ + sup.amount);
                row->KoseiBase = RoundTo100Yen(p_.KoseiOldAge * R_);
                row->KoseiKakyu = sup.amount;
                row->FamilyFlags = sup.familyFlags;
                row->KoseiDetail = "繰上げ厚生年金" + Yen9(p_.KoseiOldAge) + Rate(R_) +
                                   (age >= 65 ? "\r\n加給年金額　　" + Yen12(sup.amount) : "");
            }
            if (kyosai && p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 + p_.KyosaiKakyu65 > 0) {
                const YearSupplement sup = age >= 65 ? Supplement(age, false) : YearSupplement{};
                ClearKyosai(*row);
                row->Kyosai = RoundTo100Yen((p_.KyosaiOldAge + p_.Shokuiki65) * R_ + sup.amount);
                row->KyosaiBase = RoundTo100Yen((p_.KyosaiOldAge + p_.Shokuiki65) * R_);
                row->KyosaiKakyu = sup.amount;
                row->FamilyFlags |= sup.familyFlags;
                for (size_t g = 0; g < 3; ++g) {
                    const GroupAmount& a = p_.GroupAmounts[g];
                    row->GroupPension[g] = RoundHalfAwayFromZero((a.Hirei + a.Shokuiki) * R_);
                    row->GroupShokuiki[g] = RoundHalfAwayFromZero(a.Shokuiki * R_);
                }
                row->KyosaiDetail = "繰上げ共済年金　" + Yen12(p_.KyosaiOldAge) + Rate(R_) +
                                    "\r\n繰上げ職域加算額" + Yen12(p_.Shokuiki65) + Rate(R_) +
                                    (age >= 65 ? "\r\n加給年金額　　　" + Yen12(sup.amount) : "");
            }
        }
    }

    // A partial pension from 60 and nothing more: the pensions themselves are not taken early.
    void PartialFrom60(BenefitSeries& s) {
        for (int age = std::max(65, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (p_.KoseiOldAge + p_.KoseiKeika > 0) {
                const YearSupplement sup = Supplement(age, true);
                row->Kosei = RoundTo100Yen(p_.KoseiOldAge + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundTo100Yen(p_.KoseiOldAge + p_.KoseiKeika);
                row->KoseiDetail =
                    "老齢厚生年金" + Yen12(p_.KoseiOldAge) + "\r\n加給年金額　" + Yen12(sup.amount);
            }
            if (p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 > 0) {
                const YearSupplement sup = Supplement(age, false);
                row->Kyosai =
                    RoundTo100Yen(p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65 + sup.amount);
                row->KyosaiBase = RoundTo100Yen(p_.KyosaiOldAge + p_.KyosaiKeika + p_.Shokuiki65);
                row->KyosaiDetail = "退職共済年金" + Yen12(p_.KyosaiOldAge) + "\r\n加給年金額　" +
                                    Yen12(sup.amount) + "\r\n職域加算額　" + Yen12(p_.Shokuiki65);
            }
        }
    }

    // The share of the early months that fall before the start: never below 0 nor above 1.
    double ShareOf(int start) const {
        const int f = (start - A_) * 12 - M_ + 1;
        return E_ > 0 ? std::clamp(static_cast<double>(f) / E_, 0.0, 1.0) : 0;
    }

    // A partial pension from above 60 and nothing more: the share V of the partial pension that the
    // early years take is reduced; the rest is paid unreduced.
    void PartialOnlyAbove60(BenefitSeries& s, double& share) {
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
            NoSpecialBenefit(s, false, true);
        }
    }

    // A pension of which the share v is taken early: the part kept and the reduced early part.
    std::pair<double, double> ShareTakenEarly(double p, double v) const {
        return {(1 - v) * p, v * p - p * v * (1 - R_)};
    }

    void KoseiPartialEarly(BenefitSeries& s, double v) {
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            const bool before65 = age < 65;
            const double p = before65 ? p_.KoseiPartial : p_.KoseiOldAge;
            const auto [kept, reduced] = ShareTakenEarly(p, v);
            const YearSupplement sup = before65 ? YearSupplement{} : Supplement(age, true);
            ClearKosei(*row);
            row->Kosei = RoundTo100Yen(kept + reduced + sup.amount);
            row->KoseiBase = RoundTo100Yen(kept + reduced);
            row->KoseiKakyu = sup.amount;
            row->KoseiDetail =
                before65
                    ? "繰上げ調整額(報酬)" + Yen12(kept) + "\r\n減額厚生年金 　　 " + Yen12(reduced)
                    : "繰上げ対象外厚生年金" + Yen12(kept) + "\r\n減額厚生年金　　　　" +
                          Yen12(reduced) + "\r\n加給年金額　　　　　" + Yen12(sup.amount);
        }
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
            if (before65 && p > 0) {
                for (size_t g = 0; g < 3; ++g) {
                    const GroupAmount& a = p_.GroupAmounts[g];
                    row->GroupPension[g] =
                        RoundHalfAwayFromZero((a.Hirei + a.Shokuiki) * row->Kyosai / p);
                }
            }
            row->KyosaiDetail = before65 ? "繰上げ調整額(報酬＋職域)" + Yen12(kept) +
                                               "\r\n減額共済年金 　　　　　 " + Yen12(reduced)
                                         : "繰上げ対象外共済年金" + Yen12(kept) +
                                               "\r\n減額共済年金　　　　" + Yen12(reduced) +
                                               "\r\n加給年金額　　　　　" + Yen12(sup.amount);
        }
    }

    // ---- Partial early receipt: a share V of the basic pension is taken early ----

    void PartialEarly(BenefitSeries& s, int arrangement, double& share) {
        const bool kosei = p_.KoseiFullStart > 0;
        const bool kyosai = p_.KyosaiFullStart > 0;
        // With both schemes, the mutual-aid rows come second and the basic pension takes their
        // share.
        share = ShareOf(kyosai ? p_.KyosaiFullStart : p_.KoseiFullStart);
        if (arrangement == 1) {
            if (kosei) {
                FirstArrangementKosei(s, ShareOf(p_.KoseiFullStart));
            }
            if (kyosai) {
                FirstArrangementKyosai(s, share);
            }
        } else {
            ReducedFlatRows(s, kosei ? ShareOf(p_.KoseiFullStart) : 0, kyosai ? share : 0);
        }
        PartialBasicRows(s, share);
    }

    void PartialBasicRows(BenefitSeries& s, double v) {
        const double x = b_.BasicPension - b_.FukaAmount;
        const double k = x * v * (1 - R_);
        const double l = v * x - k;
        const double fk = R_ * b_.FukaAmount;
        const std::string fukaText = FukaText(true);
        for (int age = std::max(A_, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (age < 65) {
                row->Kiso = RoundTo100Yen(l + fk);
                char percent[32];
                std::snprintf(percent, sizeof percent, "%.2f", v * 100);
                row->KisoDetail = "繰上げ基礎年金額" + FormatAmount(x) + "×(政令で定める率)" +
                                  percent + "％－(政令で定める額)" + FormatAmount(k) + fukaText;
            } else {
                row->Kiso = RoundTo100Yen((1 - v) * x + l + fk + Furikae(age));
                row->KisoDetail = "繰上げ対象外基礎年金額" + Yen12((1 - v) * x) +
                                  "\r\n減額老齢基礎年金　　　" + Yen12(l) + fukaText +
                                  FurikaeText(age);
            }
        }
    }

    // Third arrangement: in the special-benefit years the flat-rate part keeps (1 - V).
    void ReducedFlatRows(BenefitSeries& s, double koseiV, double kyosaiV) {
        for (int age = std::max(A_, s.FirstAge()); age <= 64; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            if (koseiV > 0 && age >= p_.KoseiFullStart) {
                const double flat = (1 - koseiV) * p_.KoseiTeigaku;
                row->Kosei = RoundTo100Yen(flat + p_.KoseiHirei + row->KoseiKakyu);
                row->KoseiBase = RoundHalfAwayFromZero(p_.KoseiHirei);
                row->KoseiFlat = RoundHalfAwayFromZero(flat);
                row->KoseiDetail +=
                    "\r\n繰上げ調整額" + Yen12(flat) + "\r\n加給年金額　" + Yen12(row->KoseiKakyu);
            }
            if (kyosaiV > 0 && age >= p_.KyosaiFullStart) {
                const double flat = (1 - kyosaiV) * p_.KyosaiTeigaku;
                row->Kyosai = RoundTo100Yen(flat + p_.KyosaiHirei + p_.Shokuiki + row->KyosaiKakyu);
                row->KyosaiFlat = RoundHalfAwayFromZero(flat);
                row->KyosaiDetail +=
                    "\r\n繰上げ調整額" + Yen12(flat) + "\r\n加給年金額　" + Yen12(row->KyosaiKakyu);
            }
        }
    }

    // First arrangement: the earnings-related part is also taken early in the share V.
    void FirstArrangementKosei(BenefitSeries& s, double v) {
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
                row->KoseiDetail = "繰上げ調整額(定額)" + Yen12(flat) + "\r\n繰上げ調整額(報酬)" +
                                   Yen12(hirei) + "\r\n減額厚生年金 　　 " + Yen12(g) +
                                   "\r\n加給年金額　 　　 " + Yen12(sup.amount);
            } else {
                const YearSupplement sup = Supplement(age, true);
                const double kept = (1 - v) * p_.KoseiOldAge;
                row->Kosei = RoundTo100Yen(kept + g + p_.KoseiKeika + sup.amount);
                row->KoseiBase = RoundTo100Yen(kept + g + p_.KoseiKeika);
                row->KoseiKakyu = sup.amount;
                row->KoseiDetail = "繰上げ対象外厚生年金" + Yen12(kept) +
                                   "\r\n減額老齢厚生年金　　" + Yen12(g) +
                                   "\r\n経過的加算　　　　　" + Yen12(p_.KoseiKeika) +
                                   "\r\n加給年金額　" + Yen12(sup.amount);
            }
        }
    }

    void FirstArrangementKyosai(BenefitSeries& s, double v) {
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
                row->KyosaiDetail = "繰上げ調整額(定額)　　　" + Yen12(flat) +
                                    "\r\n繰上げ調整額(報酬＋職域)" + Yen12(kept) +
                                    "\r\n減額共済年金 　　　　　 " + Yen12(w) +
                                    "\r\n加給年金額　 　　　　　 " + Yen12(sup.amount);
            } else {
                const YearSupplement sup = Supplement(age, false);
                row->Kyosai = RoundTo100Yen(kept + w + p_.KyosaiKeika + sup.amount);
                row->KyosaiBase = RoundTo100Yen(kept + w + p_.KyosaiKeika);
                row->KyosaiKakyu = sup.amount;
                row->KyosaiDetail = "繰上げ対象外共済年金" + Yen12(kept) +
                                    "\r\n減額退職共済年金　　" + Yen12(w) +
                                    "\r\n経過的加算　　　　　" + Yen12(p_.KyosaiKeika) +
                                    "\r\n加給年金額　" + Yen12(sup.amount);
            }
            if (p > 0) {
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

    void Deferred(BenefitSeries& s) {
        BasicRows(s, false);
        const Date birthday65 = ShiftDate(65, 0, 0, rec_.person.BIRTH);
        if (birthday65 < kKoseiDeferralFirst65th) {
            return;
        }
        for (int age = std::max(65, s.FirstAge()); age <= kSeriesLastAge; ++age) {
            T_ZEVIVE_REC* row = s.At(age);
            ClearKosei(*row);
            if (age < A_) {
                continue;
            }
            const YearSupplement sup = SupplementOfYear(r_, age, age, p_.SupplementKosei20);
            const double oldAge = p_.KoseiOldAge * R_;
            const double keika = p_.KoseiKeika * R_;
            row->Kosei = RoundTo100Yen((p_.KoseiOldAge + p_.KoseiKeika) * R_ + sup.amount);
            row->KoseiBase = RoundTo100Yen((p_.KoseiOldAge + p_.KoseiKeika) * R_);
            row->KoseiKakyu = sup.amount;
            row->KoseiDetail = "老齢厚生年金" + Yen12(oldAge) + "\r\n経過的加算　" + Yen12(keika) +
                               "\r\n加給年金額　" + Yen12(sup.amount);
        }
    }

    const BenefitResults& r_;
    const PensionResult& p_;
    const BasicResult& b_;
    const T_CASE_REC& rec_;
    const int A_;
    const int M_;
    const double R_;
    const int E_;
};

bool RefusedAfterFullStart(const PensionResult& p, const T_CASE_REC& rec, int age) {
    const bool afterFull = (p.KoseiFullStart > 0 && age >= p.KoseiFullStart) ||
                           (p.KyosaiFullStart > 0 && age >= p.KyosaiFullStart);
    if (!afterFull) {
        return false;
    }
    const Date& birth = rec.person.BIRTH;
    const bool men1953 = BornBetween(birth, {1953, 4, 2}, {1961, 4, 1});
    const bool born1958 = BornBetween(birth, {1958, 4, 2}, {1966, 4, 1});
    const bool male = rec.person.SEX;
    const int sc = p.SpecialCase;
    return (male && men1953 && (sc == 1 || sc == 2)) || (born1958 && (sc == 3 || sc == 4)) ||
           (!male && born1958);
}

// The partial method is always used in the first arrangement and, when chosen, in the third;
// the others take the whole basic pension early.
EarlyMethod MethodUsed(int arrangement, EarlyMethod chosen) {
    if (arrangement == 1) {
        return EarlyMethod::Partial;
    }
    return arrangement == 3 ? chosen : EarlyMethod::Whole;
}

// With the partial method a start at or after a full special-benefit start moves back to the
// year before it (to 60 when that start is 60).
int MovedBackAge(const PensionResult& p, int age) {
    for (int full : {p.KoseiFullStart, p.KyosaiFullStart}) {
        if (full > 0 && age >= full) {
            return full == kEarliestEarlyAge ? kEarliestEarlyAge : full - 1;
        }
    }
    return age;
}

}  // namespace

int MonthsEarly(int age, int month) {
    return (64 - age) * 12 + (13 - month);
}

int MonthsDeferred(int age, int month) {
    return (age - 65) * 12 + month - 1;
}

double ReceiptRate(const ReceiptRequest& req) {
    switch (req.choice) {
        case Receipt::Early:
            return HoldToFourDecimals(1 -
                                      kEarlyReductionPerMonth * MonthsEarly(req.age, req.month));
        case Receipt::Deferred:
            return HoldToFourDecimals(1 + kDeferralIncreasePerMonth *
                                              MonthsDeferred(req.age, req.month));
        default:
            return 1;
    }
}

ReceiptAvailability AvailabilityOf(const BenefitResults& r, const Date& birth) {
    ReceiptAvailability a;
    if (!r.computed) {
        return a;
    }
    const PensionResult& p = r.pension;
    const bool special = p.SpecialCase != 0;
    const bool tooOld = p.CurrentAge >= kAgeLimit || p.RetirementAge >= kAgeLimit;
    a.early = !tooOld && p.CurrentAge <= 64 && p.RetirementAge <= 64 &&
              !(special && p.KoseiFlatStart == 60) && birth >= kEarlyRateFirstBirth;
    a.earlyFirstAge = std::max(60, p.CurrentAge);
    a.earlyLastAge = special ? std::min(64, p.KoseiFlatStart - 1) : 64;
    const bool retired = p.RetirementAge <= p.CurrentAge;
    a.deferred = !tooOld && !(p.CurrentAge > 64 && retired) &&
                 ShiftDate(65, 0, 0, birth) >= kDeferredRateFirst65th;
    a.deferredFirstAge = std::max(66, p.CurrentAge);
    return a;
}

int EarlyArrangement(const PensionResult& p) {
    const auto arrangementOf = [](int full, int partial, bool atSixty) {
        if (full > 0 && partial > 0) {
            return 3;
        }
        if (full > 0) {
            return atSixty ? 2 : 1;
        }
        if (partial > 0) {
            return partial > 60 ? 4 : 5;
        }
        return 6;
    };
    const bool koseiAtSixty =
        p.KoseiFullStart <= 60 &&
        (p.KyosaiFullStart == 0 || p.KyosaiFullStart < 61 || p.KyosaiPartialStart > 0);
    const int kosei = arrangementOf(p.KoseiFullStart, p.KoseiPartialStart, koseiAtSixty);
    if (kosei != 6) {
        return kosei;
    }
    return arrangementOf(p.KyosaiFullStart, p.KyosaiPartialStart, p.KyosaiFullStart <= 60);
}

ReceiptSimulation SimulateReceipt(const BenefitResults& r, const T_CASE_REC& rec,
                                  const ReceiptRequest& req) {
    ReceiptSimulation sim;
    sim.requested = req;
    sim.used = req;
    const ReceiptAvailability a = AvailabilityOf(r, rec.person.BIRTH);
    const PensionResult& p = r.pension;
    if (req.choice == Receipt::Scheduled) {
        sim.used.age = 65;
        sim.used.month = 1;
    } else if (req.choice == Receipt::Early) {
        if (!a.early) {
            sim.refusal = kNotAvailableEarly;
            return sim;
        }
        if (req.age < a.earlyFirstAge || req.age > a.earlyLastAge || req.month < 1 ||
            req.month > 12) {
            sim.refusal = kOutsideAges;
            return sim;
        }
        if (RefusedAfterFullStart(p, rec, req.age)) {
            sim.refusal = kAfterFullStart;
            return sim;
        }
        if (rec.contact.KYOSAI_TEINEN_FlG == KyosaiTeinen::FiscalYearEnd && req.age == 60 &&
            req.month <= KyosaiYearEndMonths(rec.Derived().age60Month)) {
            sim.refusal = kYearEndMonths;
            return sim;
        }
        sim.arrangement = EarlyArrangement(p);
        sim.used.method = MethodUsed(sim.arrangement, req.method);
        if (sim.used.method == EarlyMethod::Partial) {
            sim.used.age = MovedBackAge(p, req.age);
        }
    } else {
        if (!a.deferred) {
            sim.refusal = kNotAvailableDeferred;
            return sim;
        }
        if (req.age < a.deferredFirstAge || req.age > a.deferredLastAge || req.month < 1 ||
            req.month > 12 || (req.age == a.deferredLastAge && req.month > 1)) {
            sim.refusal = kOutsideAges;
            return sim;
        }
    }
    sim.rate = ReceiptRate(sim.used);
    Simulation build(r, rec, sim.used, sim.rate);
    sim.series = build.Build(req.choice, sim.used.method, sim.arrangement, sim.share);
    sim.simulated = true;
    return sim;
}

}  // namespace vernoa
