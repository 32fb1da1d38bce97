/*
 * Defines the stored layout of each case table as a function-local static list of FieldSpecs,
 * built on the first call and shared by every later caller. The small builders fill the FieldSpec
 * aggregate in member order (name, type, width, required, role, min, max, ref) with the defaults
 * each kind of field needs. The REF macro turns a member into the accessor that CaseFile uses to
 * reach the field through a FieldRef. The settings layout is assembled by MakeSettingsLayout
 * because two runs of its columns are generated from array members.
 */
#include "core/CaseFields.h"

#include <utility>

namespace vernoa {

namespace {

// The 16-bit bounds of a small integer, which are also the default range of Small.
constexpr int kSmallIntMax = 32767;
constexpr int kSmallIntMin = -32768;
// The wage fields of the in-service page refuse less than 20,000 yen and 9,999,000 yen or more.
constexpr int kLowestWage = 20000;
constexpr int kHighestWage = 9998999;

template <class Rec>
FieldSpec<Rec> Text(std::string name, int width, FieldRef (*ref)(Rec&), bool required = false,
                    FieldRole role = FieldRole::Stored) {
    // Strings carry a width in CP932 bytes and an unused full int range; zeroKeepsDefault stays
    // false in every builder except OrZero.
    return {std::move(name), FieldType::String, width, required, role, INT_MIN, INT_MAX, ref};
}

template <class Rec>
FieldSpec<Rec> Small(std::string name, FieldRef (*ref)(Rec&), int min = kSmallIntMin,
                     int max = kSmallIntMax, bool required = false,
                     FieldRole role = FieldRole::Stored) {
    return {std::move(name), FieldType::SmallInt, 0, required, role, min, max, ref};
}

template <class Rec>
FieldSpec<Rec> Int(std::string name, FieldRef (*ref)(Rec&), int min = INT_MIN, int max = INT_MAX,
                   bool required = false, FieldRole role = FieldRole::Stored) {
    return {std::move(name), FieldType::Integer, 0, required, role, min, max, ref};
}

template <class Rec>
FieldSpec<Rec> Amount(std::string name, FieldRef (*ref)(Rec&)) {
    // Money fields accept 0 to kLargestAmount and are never required.
    return Int<Rec>(std::move(name), ref, 0, kLargestAmount);
}

template <class Rec>
FieldSpec<Rec> OrZero(FieldSpec<Rec> spec) {
    // Marks 0 as accepted even outside min..max; ChinBef60 thus takes 0 or 20000 to 9998999.
    spec.zeroKeepsDefault = true;
    return spec;
}

template <class Rec>
FieldSpec<Rec> Of(std::string name, FieldType type, FieldRef (*ref)(Rec&), bool required = false) {
    // A field with no range of its own, used for dates, times and booleans.
    return {std::move(name), type, 0, required, FieldRole::Stored, INT_MIN, INT_MAX, ref};
}

template <class Rec>
FieldSpec<Rec> Month(std::string name, FieldRef (*ref)(Rec&), bool required = false) {
    // Months get 1 up to the small-integer bound as their range; a month of 0 is how an empty
    // month is held.
    return {std::move(name),
            FieldType::MonthNumber,
            0,
            required,
            FieldRole::Stored,
            1,
            kSmallIntMax,
            ref};
}

// A lambda without captures, so it converts to the plain function pointer FieldSpec holds; the
// member's pointer type must be one of FieldRef's alternatives or this does not compile.
#define REF(Rec, member) [](Rec& r) -> FieldRef { return &r.member; }

// N55 ... N85 or S55 ... S85: one float field per age of the series.
template <auto Series, size_t... I>
void AppendSeries(std::vector<FieldSpec<T_JNJR980_REC>>& fields, const char* prefix,
                  std::index_sequence<I...>) {
    (fields.push_back({prefix + std::to_string(kSeriesFirstAge + static_cast<int>(I)),
                       FieldType::Float, 0, false, FieldRole::Result, INT_MIN, INT_MAX,
                       [](T_JNJR980_REC& r) -> FieldRef { return &(r.*Series)[I]; }}),
     ...);
}

// The column order is the head fields, the N series, the middle fields, then the S series; storage
// and the case file follow it.
TableLayout<T_JNJR980_REC> MakeSettingsLayout() {
    using R = T_JNJR980_REC;
    // Result fields hold calculated figures; StoredExcept leaves them out of the settings block,
    // and the spouse block takes only them.
    constexpr auto result = FieldRole::Result;
    std::vector<FieldSpec<R>> f{
        Int<R>("CODE", REF(R, CODE), 1, INT_MAX, true),
        Int<R>("SIMTYPE", REF(R, SIMTYPE), 0, 3, true),
        Int<R>("SIMAGE", REF(R, SIMAGE), 60, 70, true),
        Int<R>("FURIAGE", REF(R, FURIAGE), 0, 200, false, result),
        Int<R>("KAKYUAGE", REF(R, KAKYUAGE), 0, 200, false, result),
        Int<R>("KuriHouhou", REF(R, KuriHouhou), 0, 2),
        Int<R>("SIMAGETSUKI", REF(R, SIMAGETSUKI), 1, 12),
    };
    AppendSeries<&R::N>(f, "N", std::make_index_sequence<kSeriesAges>());
    // In ChinBef60, 0 keeps the default wage; any other value must lie in the wage range.
    const std::vector<FieldSpec<R>> middle{
        Int<R>("SyurouKbn", REF(R, SyurouKbn), 0, 1),
        OrZero(Int<R>("ChinBef60", REF(R, ChinBef60), kLowestWage, kHighestWage)),
        Int<R>("KoyoKeitai", REF(R, KoyoKeitai), 0, 1),
        Int<R>("FromAge", REF(R, FromAge), 60, 64),
        Int<R>("FromMonth", REF(R, FromMonth), 1, 12),
        Int<R>("ToAge", REF(R, ToAge), 60, 65),
        Int<R>("ToMonth", REF(R, ToMonth), 1, 12),
        Int<R>("ZaiSyubetsu", REF(R, ZaiSyubetsu), 0, 7),
        Int<R>("ChinAft60", REF(R, ChinAft60), kLowestWage, kHighestWage),
        Int<R>("Syoyo", REF(R, Syoyo), 0, 99),
        Int<R>("BUBUN_AGE", REF(R, BUBUN_AGE), 0, 200, false, result),
        Int<R>("TOKU_AGE", REF(R, TOKU_AGE), 0, 200, false, result),
    };
    f.insert(f.end(), middle.begin(), middle.end());
    AppendSeries<&R::S>(f, "S", std::make_index_sequence<kSeriesAges>());
    return {"Jnjr980", std::move(f)};
}

}  // namespace

// KANA, BIRTH and REC_NO are required; the static is initialised once, on the first call, and the
// reference stays valid from then on.
const TableLayout<T_JNJR99_REC>& PersonLayout() {
    using R = T_JNJR99_REC;
    static const TableLayout<R> layout{
        "Jnjr99",
        {
            Text<R>("KANA", 40, REF(R, KANA), true),
            Of<R>("BIRTH", FieldType::Date, REF(R, BIRTH), true),
            Int<R>("REC_NO", REF(R, REC_NO), 0, INT_MAX, true),
            Text<R>("NAME", 20, REF(R, NAME)),
            Of<R>("SEX", FieldType::Boolean, REF(R, SEX)),
            Of<R>("HAIGUSYA", FieldType::Boolean, REF(R, HAIGUSYA)),
            Of<R>("HAI_BIRTH", FieldType::Date, REF(R, HAI_BIRTH)),
            Of<R>("MARIDE", FieldType::Date, REF(R, MARIDE)),
            Small<R>("FUYOU", REF(R, FUYOU), 0, kMaxDependants),
            Of<R>("OKINAWA", FieldType::Boolean, REF(R, OKINAWA)),
            Of<R>("S_OKINAWA", FieldType::Date, REF(R, S_OKINAWA)),
            Of<R>("E_OKINAWA", FieldType::Date, REF(R, E_OKINAWA)),
            Of<R>("YMD", FieldType::DateTime, REF(R, YMD)),
            Of<R>("UP_YMD", FieldType::DateTime, REF(R, UP_YMD)),
            Text<R>("COMENT", 255, REF(R, COMENT)),
            Int<R>("HAI_RECNO", REF(R, HAI_RECNO), 0),
            Of<R>("KyoseiKakyuNoFlg", FieldType::Boolean, REF(R, KyoseiKakyuNoFlg)),
        }};
    return layout;
}

const TableLayout<T_JNJR97_REC>& ContactLayout() {
    using R = T_JNJR97_REC;
    // LayoutOnly columns exist in the table but are filtered out of both the reading and the
    // writing of the case file.
    constexpr auto layoutOnly = FieldRole::LayoutOnly;
    static const TableLayout<R> layout{
        "Jnjr97",
        {
            Int<R>("REC_NO", REF(R, REC_NO), 0, INT_MAX, true),
            Small<R>("KYOSAI_TEINEN_FlG", REF(R, KYOSAI_TEINEN_FlG), 0, 2),
            Text<R>("ZIP", 10, REF(R, ZIP)),
            Text<R>("ADRESS", 64, REF(R, ADRESS)),
            Text<R>("TEL", 16, REF(R, TEL)),
            Text<R>("ZEVIVE_NO", 16, REF(R, ZEVIVE_NO)),
            Text<R>("HAI_ZEVIVE_NO", 16, REF(R, HAI_ZEVIVE_NO), false, layoutOnly),
            Text<R>("HAI_NAME", 20, REF(R, HAI_NAME), false, layoutOnly),
            Text<R>("FUYO_NAME_1", 20, REF(R, FUYO_NAME_1), false, layoutOnly),
            Text<R>("FUYO_NAME_2", 20, REF(R, FUYO_NAME_2), false, layoutOnly),
            Small<R>("SYOGAI_FLG", REF(R, SYOGAI_FLG), 0, 2),
            Small<R>("SYOGAI_CLASS", REF(R, SYOGAI_CLASS), 0, 3),
            Int<R>("SYOGAI_PRICE", REF(R, SYOGAI_PRICE), INT_MIN, INT_MAX, false, layoutOnly),
            Small<R>("FILLER_1", REF(R, FILLER_1), 0),
            Small<R>("FILLER_2", REF(R, FILLER_2), 0),
        }};
    return layout;
}

const TableLayout<T_JNJR95_REC>& DependantLayout() {
    using R = T_JNJR95_REC;
    // A dependant's number runs 1 to kMaxDependants, the same cap as FUYOU in the person layout.
    static const TableLayout<R> layout{
        "Jnjr95",
        {
            Int<R>("REC_NO", REF(R, REC_NO), 0, INT_MAX, true),
            Small<R>("CHILD_NO", REF(R, CHILD_NO), 1, kMaxDependants, true),
            Of<R>("BIRTH", FieldType::Date, REF(R, BIRTH)),
            Of<R>("SYOGAI", FieldType::Boolean, REF(R, SYOGAI)),
        }};
    return layout;
}

const TableLayout<T_JNJR96_REC>& AveragesLayout() {
    using R = T_JNJR96_REC;
    // Every amount is 0 to kLargestAmount; the model types take 0 to 4 and the bonus-month counts
    // 0 to 10.
    static const TableLayout<R> layout{
        "Jnjr96",
        {
            Int<R>("REC_NO", REF(R, REC_NO), 0, INT_MAX, true),
            Amount<R>("KO_HYO", REF(R, KO_HYO)),
            Amount<R>("KY_HYO", REF(R, KY_HYO)),
            Amount<R>("KO_HON_HYO", REF(R, KO_HON_HYO)),
            Amount<R>("KY_HON_HYO", REF(R, KY_HON_HYO)),
            Amount<R>("KO_MODEL", REF(R, KO_MODEL)),
            Amount<R>("KY_MODEL", REF(R, KY_MODEL)),
            Of<R>("KO_DAY", FieldType::Date, REF(R, KO_DAY)),
            Of<R>("KY_DAY", FieldType::Date, REF(R, KY_DAY)),
            Int<R>("KO_MODEL_TYPE", REF(R, KO_MODEL_TYPE), 0, 4),
            Int<R>("KY_MODEL_TYPE", REF(R, KY_MODEL_TYPE), 0, 4),
            Amount<R>("KO_HYO_OLD", REF(R, KO_HYO_OLD)),
            Amount<R>("KY_HYO_OLD", REF(R, KY_HYO_OLD)),
            Amount<R>("KO_HON_HYO_OLD", REF(R, KO_HON_HYO_OLD)),
            Amount<R>("KY_HON_HYO_OLD", REF(R, KY_HON_HYO_OLD)),
            Int<R>("KO_SYOUYO_TUKI", REF(R, KO_SYOUYO_TUKI), 0, 10),
            Int<R>("KY_SYOUYO_TUKI", REF(R, KY_SYOUYO_TUKI), 0, 10),
            Amount<R>("KO_HYO_SOU", REF(R, KO_HYO_SOU)),
            Amount<R>("KO_HYO_SOU_OLD", REF(R, KO_HYO_SOU_OLD)),
            Amount<R>("KO_HON_HYO_SOU", REF(R, KO_HON_HYO_SOU)),
            Amount<R>("KO_HON_HYO_SOU_OLD", REF(R, KO_HON_HYO_SOU_OLD)),
            Amount<R>("KY_HYO_SOU", REF(R, KY_HYO_SOU)),
            Amount<R>("KY_HYO_SOU_OLD", REF(R, KY_HYO_SOU_OLD)),
            Amount<R>("KY_HON_HYO_SOU", REF(R, KY_HON_HYO_SOU)),
            Amount<R>("KY_HON_HYO_SOU_OLD", REF(R, KY_HON_HYO_SOU_OLD)),
        }};
    return layout;
}

const TableLayout<T_JNJR03_REC>& PeriodLayout() {
    using R = T_JNJR03_REC;
    // Months are month numbers; TYPE holds the two-byte scheme code and BIKOU a one-byte payment
    // class.
    static const TableLayout<R> layout{"Jnjr903",
                                       {
                                           Month<R>("YMD", REF(R, YMD), true),
                                           Month<R>("sYMD", REF(R, sYMD)),
                                           Month<R>("eYMD", REF(R, eYMD)),
                                           Text<R>("TYPE", 2, REF(R, TYPE)),
                                           Text<R>("BIKOU", 1, REF(R, BIKOU)),
                                       }};
    return layout;
}

const TableLayout<T_JNJR32_REC>& RemunerationLayout() {
    using R = T_JNJR32_REC;
    // KUBUN takes 0 or 1, the two remuneration kinds.
    static const TableLayout<R> layout{"Jnjr932",
                                       {
                                           Month<R>("YMD", REF(R, YMD), true),
                                           Small<R>("KUBUN", REF(R, KUBUN), 0, 1),
                                           Month<R>("sYMD", REF(R, sYMD)),
                                           Month<R>("eYMD", REF(R, eYMD)),
                                           Month<R>("wYMD", REF(R, wYMD)),
                                           Amount<R>("PRICE", REF(R, PRICE)),
                                           Text<R>("TYPE", 2, REF(R, TYPE)),
                                           Text<R>("FILLER", 1, REF(R, FILLER)),
                                       }};
    return layout;
}

// Built by a function because its series are generated; like the others, it is made once.
const TableLayout<T_JNJR980_REC>& SettingsLayout() {
    static const TableLayout<T_JNJR980_REC> layout = MakeSettingsLayout();
    return layout;
}

const TableLayout<T_JNJRG96_REC>& OrganisationLayout() {
    using R = T_JNJRG96_REC;
    // REC_NO is left out of the file block and copied from the person when a case is read.
    static const TableLayout<R> layout{
        "JNJRG96",
        {
            Int<R>("REC_NO", REF(R, REC_NO), 0, INT_MAX, true),
            Text<R>("NAME_CODE", 30, REF(R, NAME_CODE)),
            Of<R>("NYUSYA_YMD", FieldType::Date, REF(R, NYUSYA_YMD)),
            Of<R>("SHIKAKU_DAY", FieldType::Date, REF(R, SHIKAKU_DAY)),
            Text<R>("SOSIKI_CODE", 10, REF(R, SOSIKI_CODE)),
        }};
    return layout;
}

}  // namespace vernoa
