/*
 * Implements the in-service stop before and from 65, the high-age employment continuation benefit,
 * the concurrent-receipt stop under the new and the old rule, and the standard remuneration grade.
 * Each amount function has a text function that repeats its branching to explain the figure. A
 * change to a case on one side therefore needs the same change on the other.
 */
#include "engine/InServiceRules.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "engine/FormulaText.h"

namespace vernoa {

namespace {

constexpr double kBenefitLowRatio = 0.61;
constexpr double kBenefitHighRatio = 0.75;
constexpr double kBenefitLowRate = 15;  // percent of the wage under 61 %
constexpr double kHeikyuLowRate = 6;    // percent of the remuneration under 61 %
constexpr double kOldLowRatio = 0.64;
constexpr double kOldHighRatio = 0.85;
constexpr double kOldLowRate = 10;
std::string Yen(double v) {
    return FormatAmount(v) + "円";
}

// Joins lines with "\r\n". Empty lines count as lines, so a note joined onto a text as
// {"", "", note} follows an empty line.
std::string Join(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        text += (first ? "" : "\r\n") + line;
        first = false;
    }
    return text;
}

// Gives the stop a month in four cases, by whether B exceeds the start and whether T exceeds the
// change point. For example, a start of 200,000, T of 300,000 and B of 100,000, under a change
// point above T, give (300,000 + 100,000 − 200,000) / 2 = 100,000.
double Under65Stop(double T, double B, const InServiceAmounts& a) {
    const double start = a.under65StopStart;
    const double change = a.under65StopChange;
    if (B > start) {
        return T > change ? change / 2 + (T - change) : T / 2;
    }
    return T > change ? (change + B - start) / 2 + (T - change) : (T + B - start) / 2;
}

std::string StopHeader(double T, double B) {
    return Join({"総報酬月額相当額 → " + Yen(T), "基本月額 → 老齢厚生年金月額" + Yen(B)});
}

// The wage ratio in percent with two decimals, and the rate of the benefit for it.
double WageRatio(double part, double whole) {
    // Percent with two decimals, rounded half to even: 240,000 of 360,000 is 6666.67 hundredths,
    // which rounds to 6667 and gives 66.67.
    return RoundHalfEven(part / whole * 10000) / 100;
}
// The benefit rate in percent with two decimals: it is 15 at a ratio of 61, 8.17 at 66.67 and 0 at
// 75.
double TaperRate(double h) {
    return RoundHalfEven((-183 * h + 13725) / (280 * h) * 10000) / 100;
}

}  // namespace

double InServiceUnder65(double T, double P, const InServiceAmounts& a) {
    const double B = P / 12;
    // Nothing is stopped while T + B stays at or below the start. Past it, the yearly stop is
    // twelve monthly stops, held so that the pension left is not negative.
    if (T + B <= a.under65StopStart) {
        return P;
    }
    return std::max(P - 12 * Under65Stop(T, B, a), 0.0);
}

std::string InServiceUnder65Text(double T, double P, const InServiceAmounts& a) {
    const double B = P / 12;
    const std::string head = StopHeader(T, B);
    const std::string start = Yen(a.under65StopStart);
    const std::string change = Yen(a.under65StopChange);
    if (T + B <= a.under65StopStart) {
        return Join({head, "【総報酬月額相当額】と【基本月額】の合計額が " + start + "以下なので、",
                     " 支給停止額はありません。"});
    }
    const double X = Under65Stop(T, B, a);
    const bool highB = B > a.under65StopStart;
    const bool highT = T > a.under65StopChange;
    std::string working;
    if (highB && highT) {
        working =
            "〔｛（" + change + "÷2）＋（" + Yen(T) + "－" + change + "）｝= " + Yen(X) + "〕が、";
    } else if (highB) {
        working = "〔" + Yen(T) + "÷2 = " + Yen(X) + "〕が、";
    } else if (highT) {
        working = "〔｛（" + change + "＋" + Yen(B) + "－" + start + "）÷ 2\r\n ＋（" + Yen(T) +
                  "－" + change + "）= " + Yen(X) + "〕が、";
    } else {
        working =
            "〔｛（" + Yen(T) + "＋" + Yen(B) + "－" + start + "）÷ 2 ｝= " + Yen(X) + "〕が、";
    }
    std::string text =
        Join({head, "【総報酬月額相当額】と【基本月額】の合計額が " + start + "を超え、",
              "【基本月額】が " + start + (highB ? "を超え、" : "以下、"),
              "【総報酬月額相当額】が " + change + (highT ? "を超えるので、" : "以下なので、"),
              working, " 支給停止されます。"});
    // The full-stop note is added when twelve stops reach the yearly pension, the case in which
    // InServiceUnder65 returns 0.
    if (12 * X >= P) {
        text += Join({"", "",
                      " ◆しかし、算出された支給停止額 " + Yen(X) + "が、基本年金月額 " + Yen(B) +
                          "を超えるので、",
                      " 全額が支給停止されます。"});
    }
    return text;
}

double InServiceFrom65(double T, double P, const InServiceAmounts& a) {
    const double B = P / 12;
    // Both T + B and half the excess are truncated to yen. T of 400,000 and B of 150,000 against a
    // start of 500,000 give N of 550,000 and a stop of 25,000 a month, at most the truncated B.
    const double N = Truncate(T + B);
    const double start = a.from65StopStart;
    const double stop = N > start ? Truncate((N - start) / 2) : 0;
    return std::min(stop, Truncate(B));
}

std::string InServiceFrom65Text(double T, double P, const InServiceAmounts& a) {
    const double B = P / 12;
    const double N = Truncate(T + B);
    const double stop = InServiceFrom65(T, P, a);
    const std::string start = Yen(a.from65StopStart);
    std::string text = StopHeader(T, B) + "\r\n";
    if (N > a.from65StopStart) {
        text += Join({"【総報酬月額相当額】と【基本月額】の合計額が " + start + "を超えるので、",
                      " 【総報酬月額相当額】と【基本月額】の合計額 " + Yen(N) + " －" + start +
                          "の２分の１が、",
                      " 支給停止されます。"});
    } else {
        text += Join({"【総報酬月額相当額】と【基本月額】の合計額が " + start + "以下なので、",
                      " 年金は全額支給されます。"});
    }
    if (stop > 0 && stop >= Truncate(B)) {
        text += Join({"", "",
                      " ◆しかし、算出された支給停止額 " + Yen(stop) + "が、基本月額 " + Yen(B) +
                          "を超えるので、",
                      " 全額が支給停止されます。"});
    }
    return text;
}

double KoyoBenefitAmount(double A, double W, const WorkingRates& rates) {
    double F = 0;
    // An A of 0 or below selects neither band, so F stays 0. The low band's 15 % is not truncated,
    // unlike the middle band's amount.
    if (A > 0 && W < kBenefitLowRatio * A) {
        F = W * kBenefitLowRate / 100;
    } else if (A > 0 && W < kBenefitHighRatio * A) {
        // For example, W of 240,000 against A of 360,000 gives a ratio of 66.67, a rate of 8.17 %
        // and an F of 19,608.
        F = Truncate(W * TaperRate(WageRatio(W, A)) / 100);
    }
    // The limit runs after either band, so F becomes G − W when the wage plus the benefit exceed
    // G. A result below the minimum K then pays nothing.
    if (W + F > rates.KounenreiGendo_New) {
        F = rates.KounenreiGendo_New - W;
    }
    return F < rates.KounenreiKagen_New ? 0 : F;
}

std::string KoyoBenefitText(double A, double W, const WorkingRates& rates) {
    const double G = rates.KounenreiGendo_New;
    const double K = rates.KounenreiKagen_New;
    if (W >= G) {
        return Join({"【就労時(60歳以後)の賃金月額】が支給限度額 " + Yen(G) + "を超えるので、",
                     " 支給されません。"});
    }
    double F;
    std::string text;
    if (A > 0 && W < kBenefitLowRatio * A) {
        F = W * kBenefitLowRate / 100;
        text =
            "【就労時(60歳以後)の賃金月額】が【60歳到達時の賃金月額】の 61％未満なので、\r\n "
            "就労時(60歳以後)の賃金月額の 15％〔" +
            Yen(W) + "×15％ = " + Yen(F) + "〕が、\r\n 支給されます。";
    } else if (A > 0 && W < kBenefitHighRatio * A) {
        const double r = TaperRate(WageRatio(W, A));
        F = Truncate(W * r / 100);
        text =
            "【就労時(60歳以後)の賃金月額】が【60歳到達時の賃金月額】の 61％以上 "
            "75％未満なので、\r\n 就労時(60歳以後)の賃金月額×支給率〔" +
            Yen(W) + "×" + GeneralNumber(r) + "％ = " + Yen(F) + "〕が、\r\n 支給されます。";
    } else {
        return "【就労時(60歳以後)の賃金月額】が【60歳到達時の賃金月額】の 75％以上なので、\r\n "
               "支給されません。";
    }
    if (W + F > G) {
        text += Join({"", "",
                      " ◆しかし、【就労時(60歳以後)の賃金月額】と算出した高年齢雇用継続給付（ " +
                          Yen(F) + "）の合計額が、",
                      " 支給限度額 " + Yen(G) + "を超えるので、",
                      " 支給限度額から就労時(60歳以後)の賃金月額を減じた額が支給されます。",
                      "〔" + Yen(G) + "－" + Yen(W) + " = " + Yen(G - W) + "〕"});
        F = G - W;
    }
    if (F < K) {
        text += Join({"", "", " ◆しかし、算出した高年齢雇用継続給付（ " + Yen(F) + "）が、",
                      " 最低限度額 " + Yen(K) + "未満のため、", " 支給されません。"});
    }
    return text;
}

namespace {

// The stop of the concurrent-receipt rule before its cap, with the band of the ratio: 1 low,
// 2 middle, 3 none; and the rate shown for the middle band.
struct Heikyu {
    int band = 3;
    double stop = 0;
    std::string rate;
};

// An A of 0 puts both bounds at 0, so a non-negative S matches no band and nothing divides by A.
Heikyu HeikyuNew(int A, int S) {
    if (S < RoundHalfEven(kBenefitLowRatio * A)) {
        return {1, RoundHalfEven(S * kHeikyuLowRate / 100), {}};
    }
    if (S < RoundHalfEven(kBenefitHighRatio * A)) {
        const double h = WageRatio(S, A);
        // q is the stop rate in percent times 10,000, truncated: the benefit's unrounded taper
        // times 6/15, so a 15 % benefit rate maps to about 6 %, the low band's rate. The stop is S
        // × q / 1,000,000, and the text shows q / 10,000, with at most four decimals.
        const double q = Truncate((-183 * h + 13725) / (280 * h) * 100 * 6 / 15 * 10000);
        return {2, RoundHalfEven(S * q / 1000000), GeneralNumber(q / 10000)};
    }
    return {};
}

Heikyu HeikyuOldRule(int A, int S) {
    if (S < RoundHalfEven(kOldLowRatio * A)) {
        return {1, RoundHalfEven(S * kOldLowRate / 100), {}};
    }
    if (S < RoundHalfEven(kOldHighRatio * A)) {
        const double H = kOldHighRatio * A;
        // o is (H − S) × 5/21, rounded, since A cancels from the ratio. The rate is 10/25 of what
        // S + o leaves of H, taken as a share of S and kept like the new rule's q.
        const double o = RoundHalfEven((H - S) * (0.05 * A) / (0.21 * A));
        const double q = Truncate((H - (S + o)) / S * 10 / 25 * 1000000);
        return {2, RoundHalfEven(S * q / 1000000), GeneralNumber(q / 10000)};
    }
    return {};
}

struct HeikyuWords {
    const char* low;
    const char* lowRate;
    const char* lowTimes;
    const char* middle;
    const char* none;
};

constexpr HeikyuWords kNewWords{
    "【標準報酬月額】が【みなし賃金月額】の 61％未満なので、", " 標準報酬月額の 6％〔",
    "円×6％ = ", "【標準報酬月額】が【みなし賃金月額】の 61％以上 75％未満なので、",
    "【標準報酬月額】が【みなし賃金月額】の 75％以上なので、"};
constexpr HeikyuWords kOldWords{
    "【標準報酬月額】が【みなし賃金月額】の 64％未満なので、", " 標準報酬月額の 10％〔",
    "円×10％ = ", "【標準報酬月額】が【みなし賃金月額】の 64％以上 85％未満なので、",
    "【標準報酬月額】が【みなし賃金月額】の 85％以上なので、"};

// The rule's stop is cut to C, raised to 0 and truncated to an int, so band 3, with its stop of 0,
// always gives 0.
int Capped(const Heikyu& h, int C) {
    return static_cast<int>(std::max(std::min(h.stop, static_cast<double>(C)), 0.0));
}

std::string HeikyuText(const Heikyu& h, int A, int S, int C, const HeikyuWords& words) {
    if (Capped(h, C) <= 0) {
        return {};
    }
    // S is shown as a share of A truncated to one decimal: 240,000 of 360,000 is 666.66 tenths,
    // which truncates to 666 and gives 66.6.
    std::string text = Join({"標準報酬月額   → " + Yen(S) + "（みなし賃金の " +
                                 GeneralNumber(Truncate(S * 1000.0 / A) / 10) + "％）",
                             "みなし賃金月額 → " + Yen(A)});
    // Band 3 returns before this point, because its capped stop is 0, so the other branch always
    // serves the middle band and its rate text.
    if (h.band == 1) {
        text += "\r\n" +
                Join({words.low,
                      words.lowRate + FormatAmount(S) + words.lowTimes + Yen(h.stop) + "〕が、",
                      " 支給停止されます。"});
    } else {
        text += "\r\n" + Join({words.middle,
                               " 標準報酬月額×支給停止率〔" + Yen(S) + "×" + h.rate +
                                   "％ = " + Yen(h.stop) + "〕が、",
                               " 支給停止されます。"});
    }
    if (h.stop > C) {
        text += Join({"", "", " ◆しかし、算出した併給による支給停止額 " + Yen(h.stop) + "が、",
                      " 在職老齢年金支給額(在老停止済みの額) " + Yen(C) + "を超えるので、",
                      " 全額が支給停止されます。"});
    }
    return text;
}

}  // namespace

int HeikyuStop(int A, int S, int C) {
    return Capped(HeikyuNew(A, S), C);
}
std::string HeikyuStopText(int A, int S, int C) {
    return HeikyuText(HeikyuNew(A, S), A, S, C, kNewWords);
}
int HeikyuStopOld(int A, int S, int C) {
    return Capped(HeikyuOldRule(A, S), C);
}
std::string HeikyuStopOldText(int A, int S, int C) {
    return HeikyuText(HeikyuOldRule(A, S), A, S, C, kOldWords);
}

LimitedStop LimitHeikyuStop(double D, int S, double C, const WorkingRates& rates) {
    const double gendo = rates.KounenreiGendo;
    // The limit uses KounenreiGendo, not the benefit's _New values. Within it, D stands, cut to C.
    // Past it, the stop is 10/25 of what the limit leaves above S, rounded half away from zero and
    // not cut to C. D of 10,000, S of 300,000 and a limit of 320,000 reach 325,000, so the stop
    // becomes 8,000.
    if (D * 25 / 10 + S <= gendo) {
        return {std::min(D, C), {}};
    }
    const double limited = RoundHalfAwayFromZero((gendo - S) * 10 / 25);
    return {
        limited,
        Join({"標準報酬月額 → " + Yen(S), "併給停止額   → " + Yen(limited),
              " 算出した併給による停止額に 10分の 25を乗じた額と標準報酬月額を加えた額",
              "〔（" + Yen(D) + "×25／10）＋ " + Yen(S) + " = " + Yen(D * 25 / 10 + S) + "〕が、",
              " 高年齢雇用継続給付の支給限度額（" + Yen(gendo) + "）を超えるため、",
              " 支給限度額から標準報酬月額を減じた額に 25分の 10を乗じて得た額",
              "〔（" + Yen(gendo) + "－" + Yen(S) + "）×10／25 = " + Yen(limited) + "〕が、",
              " 支給停止されます。"})};
}

int StandardGrade(double wage, const GradeAmounts& a) {
    // The wage is first rounded half to even, so 245,000.5 reads 245,000. Rows are taken in order
    // and the first whose bound exceeds it wins, so the bounds must rise. A wage at or above every
    // bound gets the last row's grade.
    const double w = RoundHalfEven(wage);
    for (const GradeRow& row : a.grades) {
        if (row.below > w) {
            return row.grade;
        }
    }
    return a.grades.back().grade;
}

int PremiumGrade(double wage, const GradeAmounts& a) {
    return std::min(StandardGrade(wage, a), a.premiumGradeCap);
}

}  // namespace vernoa
