#include "engine/SurvivorsPension.h"

namespace vernoa {

namespace {

constexpr const char* kPaid = "が支給されます。";
constexpr const char* kEmployeesLongNotPaid = "(遺族厚生[長期]は不支給)";
constexpr const char* kBothLongTerms = "遺族厚生、共済[長期]の併給";

std::string Label(SurvivorsRow row) {
    return kSurvivorsRowLabels[row];
}

// The message of a comparison: "前者" names the first side, "後者" the second.
std::string Compared(const std::string& sides, bool latter, const std::string& end = "") {
    return sides + "の比較により、" + (latter ? "後者" : "前者") + kPaid + end;
}

class Decision {
public:
    explicit Decision(const std::array<double, 4>& amounts) { d_.amounts = amounts; }

    double At(SurvivorsRow row) const { return d_.amounts[row]; }
    void Strike(SurvivorsRow row) { d_.struck[row] = true; }

    // One row against another: the second wins when `secondWins`; the loser is struck.
    void Pair(SurvivorsRow first, SurvivorsRow second, bool secondWins,
              const std::string& end = "") {
        Strike(secondWins ? first : second);
        d_.message = Compared(Label(first) + "と" + Label(second), secondWins, end);
    }

    // A short term against both long terms together: the short term wins on a tie.
    void ShortAgainstLongTerms(SurvivorsRow shortTerm) {
        const bool shortWins = At(shortTerm) >= At(EmployeesLong) + At(MutualAidLong);
        if (shortWins) {
            Strike(EmployeesLong);
            Strike(MutualAidLong);
        } else {
            Strike(shortTerm);
        }
        d_.message = Compared(std::string(kBothLongTerms) + "と" + Label(shortTerm), shortWins);
    }

    void Only(SurvivorsRow row, const std::string& end = "") {
        d_.message = Label(row) + kPaid + end;
    }

    // E 1, K 3: the employees' short term against the mutual-aid long term (the long term wins a
    // tie), the winner against the mutual-aid short term (which wins only when larger).
    void ThreeWay() {
        const SurvivorsRow first =
            At(EmployeesShort) > At(MutualAidLong) ? EmployeesShort : MutualAidLong;
        Strike(first == EmployeesShort ? MutualAidLong : EmployeesShort);
        const SurvivorsRow winner = At(MutualAidShort) > At(first) ? MutualAidShort : first;
        Strike(winner == MutualAidShort ? first : MutualAidShort);
        d_.message = Label(EmployeesShort) + "と" + Label(MutualAidLong) + "と" +
                     Label(MutualAidShort) + "の比較により、" + Label(winner) + kPaid;
    }

    // E 3, K 3: the larger short term (the mutual-aid one on a tie) against both long terms,
    // which win only when larger.
    void AllFour() {
        const SurvivorsRow candidate =
            At(EmployeesShort) > At(MutualAidShort) ? EmployeesShort : MutualAidShort;
        const bool longTermsWin = At(EmployeesLong) + At(MutualAidLong) > At(candidate);
        if (longTermsWin) {
            Strike(EmployeesShort);
            Strike(MutualAidShort);
        } else {
            Strike(EmployeesLong);
            Strike(MutualAidLong);
            Strike(candidate == EmployeesShort ? MutualAidShort : EmployeesShort);
        }
        d_.message = std::string(kBothLongTerms) + "と" + Label(EmployeesShort) + "と" +
                     Label(MutualAidShort) + "の比較により、" +
                     (longTermsWin ? std::string(kBothLongTerms) : Label(candidate)) + kPaid;
    }

    SurvivorsDecision Done(bool anyPaid) {
        d_.anyPaid = anyPaid;
        return d_;
    }

private:
    SurvivorsDecision d_;
};

}  // namespace

SurvivorsDecision DecideSurvivors(int e, int k, const std::array<double, 4>& amounts) {
    Decision d(amounts);
    switch (e * 4 + k) {
        case 0:
            return {amounts, {}, "遺族厚生年金、遺族共済年金の支給はありません。", false};
        case 1:
            d.Only(MutualAidShort);
            break;
        case 2:
            d.Only(MutualAidLong);
            break;
        case 3:
            d.Pair(MutualAidLong, MutualAidShort, d.At(MutualAidShort) >= d.At(MutualAidLong));
            break;
        case 4:
            d.Only(EmployeesShort);
            break;
        case 5:
            d.Pair(EmployeesShort, MutualAidShort, d.At(EmployeesShort) <= d.At(MutualAidShort));
            break;
        case 6:
            d.Pair(EmployeesShort, MutualAidLong, d.At(EmployeesShort) <= d.At(MutualAidLong));
            break;
        case 7:
            d.ThreeWay();
            break;
        case 8:
            d.Only(EmployeesLong);
            break;
        case 9:
            d.Strike(EmployeesLong);
            d.Only(MutualAidShort, kEmployeesLongNotPaid);
            break;
        case 10:
            return {amounts, {}, "遺族厚生[長期]と遺族共済[長期]が併給されます。", true};
        case 11:
            d.ShortAgainstLongTerms(MutualAidShort);
            break;
        case 12:
            d.Pair(EmployeesLong, EmployeesShort, d.At(EmployeesShort) >= d.At(EmployeesLong));
            break;
        case 13:
            d.Strike(EmployeesLong);
            d.Pair(EmployeesShort, MutualAidShort, d.At(EmployeesShort) <= d.At(MutualAidShort),
                   kEmployeesLongNotPaid);
            break;
        case 14:
            d.ShortAgainstLongTerms(EmployeesShort);
            break;
        default:
            d.AllFour();
            break;
    }
    return d.Done(true);
}

}  // namespace vernoa
