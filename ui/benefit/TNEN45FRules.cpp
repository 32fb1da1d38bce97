/*
 * Checks each left input. K above maxMonths is refused with F kept, and an accepted K caps F at K.
 * F above K is refused, flagged toKanyu when K is 0.
 */
#include "ui/benefit/TNEN45FRules.h"

namespace vernoa {

KanyuCheck CheckKanyuLeft(int kanyu, int fuka, int maxMonths) {
    if (kanyu > maxMonths) {
        return {"加入可能月数（ " + std::to_string(maxMonths) + "ヶ月）を超えています。", fuka};
    }
    return {{}, kanyu < fuka ? kanyu : fuka};
}

FukaCheck CheckFukaLeft(int kanyu, int fuka) {
    if (kanyu >= fuka) {
        return {};
    }
    if (kanyu != 0) {
        return {"任意加入する月数を超えます。", false};
    }
    return {"先に任意加入する月数を入力して下さい。", true};
}

}  // namespace vernoa
