/*
 * Compares three ways of drawing a survivors' pension together with one's own old-age benefits:
 * old-age only, survivors' only, and the mixed way of half the employees' part plus two thirds of
 * the survivors' pension. It fills the three patterns for display, picks the winner from unrounded
 * amounts and attaches the memo lines for that winner.
 */
#include "engine/ConcurrentReceipt.h"

#include "core/Rounding.h"

namespace vernoa {

namespace {

constexpr double kMixedEmployeesShare = 1.0 / 2;
constexpr double kMixedSurvivorsShare = 2.0 / 3;

// The survivors' part of the mixed way as shown: to 100 yen, a half to the even hundred.
double MixedSurvivorsShown(double survivors) {
    // Two thirds are taken in hundreds of yen and scaled back: 90,075 gives 60,050, then 600.5,
    // then 600 by half-even rounding, then 60,000.
    return RoundHalfEven(survivors * kMixedSurvivorsShare / 100) * 100;
}

std::vector<std::string> MemoOf(ReceiptWay way, bool female) {
    std::vector<std::string> memo{
        "◆右のボタンの青色表示が一番有利な場合です。",
        "・老齢基礎年金を繰り上げて受給した場合には、６５歳に達するまでは老齢基礎年金もしくは遺族"
        "厚生(共済)年金のいずれかを選択することになります。"};
    if (way == ReceiptWay::Mixed && female) {
        memo.emplace_back(
            "・遺族厚生(共済)年金の経過的寡婦加算は３分の２が支給され、老齢厚生(退職共済)年金の加"
            "給年金については全額支給されます。");
    }
    return memo;
}

}  // namespace

ConcurrentReceipt CompareConcurrentReceipt(double kb, double total, double s, bool female) {
    ConcurrentReceipt c;
    if (s == 0) {
        return c;
    }
    const double employees = total - kb;
    const double mixedEmployees = employees * kMixedEmployeesShare;
    const double mixedSurvivors = MixedSurvivorsShown(s);
    c.patterns = {
        ReceiptPattern{kb, employees, 0, total}, ReceiptPattern{kb, 0, s, kb + s},
        ReceiptPattern{kb, mixedEmployees, mixedSurvivors, kb + mixedEmployees + mixedSurvivors}};
    // The comparison takes the mixed way unrounded.
    const double mixed = kb + mixedEmployees + s * kMixedSurvivorsShare;
    const bool survivorsBetter = kb + s > total;
    const double single = survivorsBetter ? kb + s : total;
    // A tie at four decimals goes to the single way, and when kb + s equals total the single way
    // is old-age.
    c.winner = HoldToFourDecimals(mixed) > HoldToFourDecimals(single)
                   ? ReceiptWay::Mixed
                   : (survivorsBetter ? ReceiptWay::Survivors : ReceiptWay::OldAge);
    c.memo = MemoOf(c.winner, female);
    return c;
}

}  // namespace vernoa
