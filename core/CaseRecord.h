#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Date.h"

namespace vernoa {

// One record per stored table row. Texts are UTF-8 in memory; their stored widths are CP932
// bytes (see CaseFields.h). Month numbers are held as int and stored as smallint.

// Person, table Jnjr99.
struct T_JNJR99_REC {
    std::string KANA;
    Date BIRTH;
    int REC_NO = 0;
    std::string NAME;
    bool SEX = false;  // true 男性
    bool HAIGUSYA = false;
    Date HAI_BIRTH;
    Date MARIDE;
    int FUYOU = 0;
    bool OKINAWA = false;
    Date S_OKINAWA;
    Date E_OKINAWA;
    DateTime YMD;
    DateTime UP_YMD;
    std::string COMENT;
    int HAI_RECNO = 0;
    bool KyoseiKakyuNoFlg = false;
};

// Contact and status, table Jnjr97. The fields marked "layout" keep their columns but are
// never written or read.
struct T_JNJR97_REC {
    int REC_NO = 0;
    int KYOSAI_TEINEN_FlG = 0;
    std::string ZIP;
    std::string ADRESS;
    std::string TEL;
    std::string ZEVIVE_NO;
    std::string HAI_ZEVIVE_NO;  // layout
    std::string HAI_NAME;       // layout
    std::string FUYO_NAME_1;    // layout
    std::string FUYO_NAME_2;    // layout
    int SYOGAI_FLG = 0;
    int SYOGAI_CLASS = 0;
    int SYOGAI_PRICE = 0;  // layout
    int FILLER_1 = 0;
    int FILLER_2 = 0;
};

// Retirement timing of a mutual-aid period that runs up to the age-60 month.
namespace KyosaiTeinen {
inline constexpr int NotAsked = 0;
inline constexpr int BeforeBirthday = 1;
inline constexpr int FiscalYearEnd = 2;
}  // namespace KyosaiTeinen

// Dependant, table Jnjr95.
struct T_JNJR95_REC {
    int REC_NO = 0;
    int CHILD_NO = 0;
    Date BIRTH;
    bool SYOGAI = false;
    int ageMonth = 0;  // age-reckoning month, 0 without a birth date (not stored)
};

// The eight average remunerations of each scheme family, table Jnjr96.
struct T_JNJR96_REC {
    int REC_NO = 0;
    int KO_HYO = 0;
    int KY_HYO = 0;
    int KO_HON_HYO = 0;
    int KY_HON_HYO = 0;
    int KO_MODEL = 0;
    int KY_MODEL = 0;
    Date KO_DAY;
    Date KY_DAY;
    int KO_MODEL_TYPE = 0;
    int KY_MODEL_TYPE = 0;
    int KO_HYO_OLD = 0;
    int KY_HYO_OLD = 0;
    int KO_HON_HYO_OLD = 0;
    int KY_HON_HYO_OLD = 0;
    int KO_SYOUYO_TUKI = 0;
    int KY_SYOUYO_TUKI = 0;
    int KO_HYO_SOU = 0;
    int KO_HYO_SOU_OLD = 0;
    int KO_HON_HYO_SOU = 0;
    int KO_HON_HYO_SOU_OLD = 0;
    int KY_HYO_SOU = 0;
    int KY_HYO_SOU_OLD = 0;
    int KY_HON_HYO_SOU = 0;
    int KY_HON_HYO_SOU_OLD = 0;

    friend bool operator==(const T_JNJR96_REC&, const T_JNJR96_REC&) = default;
};

// Enrollment period, table Jnjr903.
struct T_JNJR03_REC {
    int YMD = 0;  // key month, equal to eYMD
    int sYMD = 0;
    int eYMD = 0;
    std::string TYPE;
    std::string BIKOU;

    friend bool operator==(const T_JNJR03_REC&, const T_JNJR03_REC&) = default;
};

// Remuneration segment (KUBUN 0) or bonus (KUBUN 1), table Jnjr932.
struct T_JNJR32_REC {
    int YMD = 0;
    int KUBUN = 0;
    int sYMD = 0;
    int eYMD = 0;
    int wYMD = 0;
    int PRICE = 0;
    std::string TYPE;
    std::string FILLER;

    friend bool operator==(const T_JNJR32_REC&, const T_JNJR32_REC&) = default;
};

namespace RemunerationKind {
inline constexpr int Segment = 0;
inline constexpr int Bonus = 1;
}  // namespace RemunerationKind

// The per-age series run from age 55 to 85.
inline constexpr int kSeriesFirstAge = 55;
inline constexpr int kSeriesLastAge = 85;
inline constexpr int kSeriesAges = kSeriesLastAge - kSeriesFirstAge + 1;
using AgeSeries = std::array<double, kSeriesAges>;
AgeSeries EmptyAgeSeries();

// Simulation settings and per-age results, table Jnjr980. The initial values are those of a
// case that has no row.
struct T_JNJR980_REC {
    int CODE = 0;
    int SIMTYPE = 0;
    int SIMAGE = 65;
    int FURIAGE = 0;
    int KAKYUAGE = 0;
    int KuriHouhou = 0;
    int SIMAGETSUKI = 1;
    AgeSeries N = EmptyAgeSeries();
    int SyurouKbn = 1;
    int ChinBef60 = 500000;
    int KoyoKeitai = 0;
    int FromAge = 60;
    int FromMonth = 1;
    int ToAge = 64;
    int ToMonth = 12;
    int ZaiSyubetsu = 0;
    int ChinAft60 = 150000;
    int Syoyo = 0;
    int BUBUN_AGE = 0;
    int TOKU_AGE = 0;
    AgeSeries S = EmptyAgeSeries();
};

// Organisation data, table JNJRG96.
struct T_JNJRG96_REC {
    int REC_NO = 0;
    std::string NAME_CODE;
    Date NYUSYA_YMD;
    Date SHIKAKU_DAY;
    std::string SOSIKI_CODE;
};

// The spouse case's stored figures, read with the case: the couple link of the benefit
// calculation.
struct PartnerFigures {
    bool present = false;
    int FURIAGE = 0;
    int KAKYUAGE = 0;
    int BUBUN_AGE = 0;
    int TOKU_AGE = 0;
    AgeSeries N = EmptyAgeSeries();
    AgeSeries S = EmptyAgeSeries();
};

// The figures a spouse case's settings row lends its partner, and back.
PartnerFigures PartnerFiguresOf(const T_JNJR980_REC& settings);
T_JNJR980_REC SettingsRowOf(const PartnerFigures& partner);

// Values derived from the stored fields, recomputed whenever those change.
struct CaseDerived {
    int birthMonth = 0;
    int birthDay = 0;
    int ageMonth = 0;  // age-reckoning month
    int age20Month = 0;
    int age60Month = 0;
    int okinawaStartMonth = 0;
    int okinawaStartDay = 0;
    int okinawaEndMonth = 0;
    int okinawaEndDay = 0;
    int spouseBirthMonth = 0;
    int spouseBirthDay = 0;
    int spouseAgeMonth = 0;
    int marriageMonth = 0;
    int familyCount = 0;  // supported family members: the spouse plus the dependants
};

// The choices as loaded, kept to notice what the adviser changed.
struct LoadedChoices {
    bool SEX = false;
    bool HAIGUSYA = false;
    bool OKINAWA = false;
    T_JNJR96_REC averages;
};

inline constexpr int kMaxDependants = 9;
// The amount fields of the screens take 7 digits: 0 to 9,999,999 yen.
inline constexpr int kLargestAmount = 9999999;
// The last month a case holds: 2733-03, where the open last rows of the revaluation tables are
// written to end. Later months have no rate to be revalued with.
inline constexpr int kLatestCaseMonth = 9999;

// The current case: every block of one client, the two lists and the derived values.
class T_CASE_REC {
public:
    T_JNJR99_REC person;
    T_JNJR97_REC contact;
    std::vector<T_JNJR95_REC> dependants;
    T_JNJR96_REC averages;
    std::string koPatternLabel;  // "ﾊﾟﾀｰﾝ2 2011/09/05 入力", empty without a pattern
    std::string kyPatternLabel;
    T_JNJR980_REC settings;
    T_JNJRG96_REC organisation;
    PartnerFigures partner;
    std::string spouseKana;  // the spouse case's reading and name
    std::string spouseName;
    int previousSpouseRecNo = 0;  // the spouse case as last loaded or saved
    LoadedChoices loaded;

    // The main window's "新規": every block, both lists and the derived values emptied.
    void Clear();

    const CaseDerived& Derived() const { return derived_; }
    // Recomputes the derived values; also keeps FUYOU and the dependants' positions in step
    // with the dependant list.
    void RecomputeDerived();

    const std::vector<T_JNJR03_REC>& Periods() const { return periods_; }
    void AddPeriod(const T_JNJR03_REC& period);
    void DeletePeriod(size_t index);
    void DeleteAllPeriods();
    // Replaces the whole list (loading); the gap entries are rebuilt.
    void SetPeriods(std::vector<T_JNJR03_REC> periods);
    // Fills every month from the age-20 month to the month before the age-60 month that no
    // entry covers with a gap entry.
    void RebuildGapEntries();

    const std::vector<T_JNJR32_REC>& Remunerations() const { return remunerations_; }
    void AddRemuneration(const T_JNJR32_REC& entry);
    void DeleteRemunerations(int ymd, int kubun);
    void DeleteAllRemunerations();
    void SetRemunerations(std::vector<T_JNJR32_REC> entries);

    // The rows a save writes: no gap entries, nothing from the age-60 month on.
    std::vector<T_JNJR03_REC> StoredPeriods() const;
    std::vector<T_JNJR32_REC> StoredRemunerations() const;

    // Corrections applied to rows read back from the database.
    void ApplyReadBackCorrections();
    // Remembers the choices as loaded and clears the unsaved-changes flag.
    void MarkLoaded();
    // After a save: the flag is cleared and the spouse case saved becomes the previous one.
    void MarkSaved();

    bool IsModified() const { return modified_; }
    void MarkModified() { modified_ = true; }

private:
    CaseDerived derived_;
    std::vector<T_JNJR03_REC> periods_;
    std::vector<T_JNJR32_REC> remunerations_;
    bool modified_ = false;
};

// The pattern label of a model pay-rise pattern chosen on a day, and the pattern it names
// (0 for an empty or unreadable label).
std::string PatternLabel(int patternType, const Date& day);
int PatternTypeOfLabel(const std::string& label);

}  // namespace vernoa
