#pragma once

#include <array>
#include <string>

#include "core/CaseRecord.h"
#include "engine/PeriodTally.h"
#include "engine/Qualification.h"
#include "engine/Supplement.h"

namespace vernoa {

// The averages an earnings-related amount is computed from: before and from 2003/4, each with
// the current and the earlier revaluation, for the employees' pension and for mutual aid.
struct PensionAverages {
    double koPre = 0, koPost = 0, koPreOld = 0, koPostOld = 0;
    double kyPre = 0, kyPost = 0, kyPreOld = 0, kyPostOld = 0;

    static PensionAverages Of(const T_JNJR96_REC& a);
};

// The association groups of the mutual-aid pension, the index of GroupAmounts.
enum AssociationGroup {
    NationalAndLocal = 0,  // 国家公務員・地方公務員共済
    PrivateSchool = 1,     // 私学共済
    Agricultural = 2,      // 農林共済
};

// The special cases of the start ages, as PensionResult::SpecialCase holds them.
namespace SpecialCaseCode {
inline constexpr int None = 0;
inline constexpr int Disabled = 1;       // 障害者の特例
inline constexpr int LongTerm = 2;       // 長期加入者の特例
inline constexpr int Miner = 3;          // 第3種被保険者の特例
inline constexpr int DisabledMiner = 4;  // 障害者及び第3種被保険者の特例
inline constexpr int LongTermMiner = 5;  // 長期加入者及び第3種被保険者の特例
}  // namespace SpecialCaseCode

struct GroupAmount {
    double Teigaku = 0;
    double Hirei = 0;
    double Shokuiki = 0;
};

// The employees' and mutual-aid pensions: start ages, amounts and formula texts.
struct PensionResult {
    int SpecialCase = SpecialCaseCode::None;
    int KoseiFlatStart = 65;
    int KyosaiFlatStart = 65;
    int KoseiPartialStart = 0, KoseiPartialEnd = 0;
    int KyosaiPartialStart = 0, KyosaiPartialEnd = 0;
    int KoseiFullStart = 0;
    int KyosaiFullStart = 0;
    int FirstStartAge = 65;

    double KoseiHirei = 0, KoseiTeigaku = 0, KoseiKakyu = 0, KoseiPartial = 0;
    double KyosaiHirei = 0, KyosaiTeigaku = 0, KyosaiKakyu = 0, Shokuiki = 0;
    double KyosaiPartial = 0, ShokuikiPartial = 0;
    double KoseiOldAge = 0, KoseiKeika = 0, KoseiKakyu65 = 0;
    double KyosaiOldAge = 0, KyosaiKeika = 0, KyosaiKakyu65 = 0, Shokuiki65 = 0;
    std::array<GroupAmount, 3> GroupAmounts{};
    double SpouseFurikae = 0;
    int SpouseFurikaeAge = 0;

    std::string KoseiHireiText, KoseiTeigakuText, KoseiKakyuText, KoseiPartialText;
    std::string KyosaiHireiText, KyosaiTeigakuText, KyosaiKakyuText, ShokuikiText;
    std::string KyosaiPartialText, ShokuikiPartialText;
    std::string KoseiOldAgeText, KoseiKeikaText, KoseiKakyu65Text;
    std::string KyosaiOldAgeText, KyosaiKeikaText, KyosaiKakyu65Text, Shokuiki65Text;

    // The couple link the case's settings row stores.
    int FURIAGE = 0;
    int KAKYUAGE = 0;
    int BUBUN_AGE = 0;
    int TOKU_AGE = 0;

    // Screen values.
    double PartialTotal = 0;
    std::string PartialText, PartialMonthlyText, PartialPeriodText;
    double SpecialTotal = 0;
    std::string SpecialPeriodText;

    int CurrentAge = 0;
    int RetirementAge = 0;
    // The 20-year conditions the spousal supplement follows (cleared for a spouse earning over
    // 8.5 million yen).
    bool SupplementKosei20 = false;
    bool SupplementKyosai20 = false;
};

struct PensionInput {
    bool male = false;
    int ageMonth = 0;
    int cohort = 0;
    int currentAge = 0;
    int retirementAge = 0;
    bool disabled = false;      // receives a disability pension
    bool noSupplement = false;  // the spouse earns over 8.5 million yen
    int spouseKakyuAge = 0;     // KAKYUAGE of the spouse's settings row, 0 for none
    double fullBasicAmount = 0;
    int enrollableMonths = 0;
    PensionAverages before65;
    PensionAverages from65;
    SupplementInput family;
    const StatutoryAmounts* amounts = &DefaultStatutoryAmounts();
    FormulaTexts texts = FormulaTexts::Written;
};

PensionResult ComputePensions(const PeriodTally& t, const Qualification& q, const PensionInput& in);

// What the benefit screen makes of a result: whether its partial-pension and special-benefit
// panels are active. A panel is inactive when no start age of its phase is 64 or below, or the
// client retires after 64.
struct PensionPanels {
    bool PartialPanelEnabled = false;
    bool SpecialPanelEnabled = false;
};
PensionPanels PanelsOf(const PensionResult& p);

}  // namespace vernoa
