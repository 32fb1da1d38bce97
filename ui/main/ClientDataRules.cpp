/*
 * Keeps the client-data page's rules apart from its widgets. ClientDataOf copies a case record
 * into the ClientData the page edits, leaving gap periods out. HandBack writes the copy back, and
 * it clears remunerations and averages first when the entered records were wiped. Most checks
 * return a message, or a message with the field to focus, that is empty when nothing refuses, so
 * the page shows the message and moves the focus. Linking a spouse sets names, dates and figures,
 * and DeriveSpousePeriods then adds periods to the client's record for the months a spouse's
 * employee-scheme record covers and the client's own record does not.
 */
#include "ui/main/ClientDataRules.h"

#include <algorithm>
#include <array>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/Era.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"
#include "engine/RemunerationAverages.h"
#include "engine/StatutoryConstants.h"
#include "ui/main/ClientDataTexts.h"

namespace vernoa {

namespace t = texts::client;

namespace {

constexpr const char* kDependantDate = "gggee\"年\"mm\"月\"dd\"日\"";
constexpr const char* kTodayMarkDate = "ggg ee\"年\" m\"月\" d\"日(\"aaa\")\"";
// The position number is padded with spaces to three characters when a birth date follows it, so
// "2" becomes "2  " and the dates line up.
constexpr int kDependantPositionWidth = 3;

// Gap periods are left out of the copy the page edits and are ignored when spouse periods are
// derived.
bool IsGap(const T_JNJR03_REC& p) {
    return p.TYPE == kGapType;
}

// Orders by the key month YMD. Derived entries are keyed by their last month, so the list ends up
// in the order of the periods' ends.
void SortByKeyMonth(std::vector<T_JNJR03_REC>& periods) {
    std::sort(periods.begin(), periods.end(),
              [](const auto& a, const auto& b) { return a.YMD < b.YMD; });
}

// The sixteen averages and both model wages go; the pattern choices and dates stay.
void ZeroAveragesAndModelWages(T_JNJR96_REC& a) {
    // Every field that is not copied below takes its default value in the fresh record, so the
    // averages and the model wages go in one assignment.
    T_JNJR96_REC zeroed;
    zeroed.REC_NO = a.REC_NO;
    zeroed.KO_DAY = a.KO_DAY;
    zeroed.KY_DAY = a.KY_DAY;
    zeroed.KO_MODEL_TYPE = a.KO_MODEL_TYPE;
    zeroed.KY_MODEL_TYPE = a.KY_MODEL_TYPE;
    zeroed.KO_SYOUYO_TUKI = a.KO_SYOUYO_TUKI;
    zeroed.KY_SYOUYO_TUKI = a.KY_SYOUYO_TUKI;
    a = zeroed;
}

// Only spouse periods under a Kosei or Kyosai remuneration scheme give rise to derived periods.
bool IsEmployeeScheme(const T_JNJR03_REC& p) {
    const int scheme = CodeNumber(p.TYPE);
    return InMode(scheme, RemunerationMode::Kosei) || InMode(scheme, RemunerationMode::Kyosai);
}

struct MonthRange {
    int first;
    int last;
};

// The parts of first..last that no entry covers; the entries are in key order and do not overlap.
std::vector<MonthRange> Uncovered(MonthRange range, const std::vector<T_JNJR03_REC>& entries) {
    // Example: for the range 10..30 with entries 5..12 and 20..25, the first entry moves next to
    // 13, the second adds 13..19 and moves next to 26, and the tail adds 26..30.
    std::vector<MonthRange> parts;
    int next = range.first;
    for (const T_JNJR03_REC& e : entries) {
        // An entry that ends before the next uncovered month adds nothing.
        if (e.eYMD < next) {
            continue;
        }
        // The entries are in key order, so once one starts after the range, no later entry can
        // touch it.
        if (e.sYMD > range.last) {
            break;
        }
        if (e.sYMD > next) {
            parts.push_back({next, e.sYMD - 1});
        }
        next = e.eYMD + 1;
    }
    if (next <= range.last) {
        parts.push_back({next, range.last});
    }
    return parts;
}

// The entry is keyed by its last month, which is the key AddDerived compares. The class mark is
// what IsSpouseDerived looks for when derived periods are removed or replaced.
T_JNJR03_REC DerivedEntry(int first, int last, int scheme) {
    return {last, first, last, std::to_string(scheme), kSpouseDerivedClass};
}

// A candidate narrowed to the months the client's record can owe to the spouse, split at the
// 1986 reform: before it a dependent-spouse period, from it category 3.
void AddDerived(MonthRange candidate, int marriageMonth, int age60Month,
                std::vector<T_JNJR03_REC>& list) {
    // The part is clipped to start no earlier than the marriage month or April 1961 and to end in
    // the month before the client turns 60. With an age-60 month of 0 (no birth date), last is
    // negative and nothing is added.
    const int first = std::max({candidate.first, marriageMonth, statutory::kMonth1961_04});
    const int last = std::min(candidate.last, age60Month - 1);
    // A part whose last month is already a key in the list is skipped, so no two entries share a
    // key.
    const bool keyTaken =
        std::any_of(list.begin(), list.end(), [last](const auto& e) { return e.YMD == last; });
    if (last < first || keyTaken) {
        return;
    }
    // A part that straddles the reform gives two entries: up to March 1986 as a dependent-spouse
    // period and from April 1986 as category 3.
    if (first > statutory::kMonth1986_03) {
        list.push_back(DerivedEntry(first, last, Scheme::Nat3));
    } else if (last <= statutory::kMonth1986_03) {
        list.push_back(DerivedEntry(first, last, Scheme::DependentSpouse));
    } else {
        list.push_back(DerivedEntry(first, statutory::kMonth1986_03, Scheme::DependentSpouse));
        list.push_back(DerivedEntry(statutory::kMonth1986_04, last, Scheme::Nat3));
    }
}

int AgeToday(const Date& birth, const Date& today) {
    // With no birth date the age is 0 and AgeOnDate is not called.
    return birth.empty() ? 0 : AgeOnDate(today, birth);
}

std::string FirstCharacters(std::string_view text, size_t count) {
    // Cuts by decoded characters, not bytes, so a multibyte character is never split.
    std::u32string characters = DecodeUtf8(text);
    if (characters.size() > count) {
        characters.resize(count);
    }
    return EncodeUtf8(characters);
}

// Half-width forms of the katakana ァ (U+30A1) to ヶ (U+30F6).
constexpr std::array<const char*, 0x30F6 - 0x30A1 + 1> kHalfWidthKatakana{
    "ｧ",  "ｱ",  "ｨ",  "ｲ",  "ｩ",  "ｳ",  "ｪ",  "ｴ", "ｫ",  "ｵ",  "ｶ",  "ｶﾞ", "ｷ",  "ｷﾞ", "ｸ",
    "ｸﾞ", "ｹ",  "ｹﾞ", "ｺ",  "ｺﾞ", "ｻ",  "ｻﾞ", "ｼ", "ｼﾞ", "ｽ",  "ｽﾞ", "ｾ",  "ｾﾞ", "ｿ",  "ｿﾞ",
    "ﾀ",  "ﾀﾞ", "ﾁ",  "ﾁﾞ", "ｯ",  "ﾂ",  "ﾂﾞ", "ﾃ", "ﾃﾞ", "ﾄ",  "ﾄﾞ", "ﾅ",  "ﾆ",  "ﾇ",  "ﾈ",
    "ﾉ",  "ﾊ",  "ﾊﾞ", "ﾊﾟ", "ﾋ",  "ﾋﾞ", "ﾋﾟ", "ﾌ", "ﾌﾞ", "ﾌﾟ", "ﾍ",  "ﾍﾞ", "ﾍﾟ", "ﾎ",  "ﾎﾞ",
    "ﾎﾟ", "ﾏ",  "ﾐ",  "ﾑ",  "ﾒ",  "ﾓ",  "ｬ",  "ﾔ", "ｭ",  "ﾕ",  "ｮ",  "ﾖ",  "ﾗ",  "ﾘ",  "ﾙ",
    "ﾚ",  "ﾛ",  "ﾜ",  "ﾜ",  "ｲ",  "ｴ",  "ｦ",  "ﾝ", "ｳﾞ", "ｶ",  "ｹ"};
constexpr char32_t kFirstKatakana = 0x30A1;
constexpr char32_t kLastKatakana = 0x30F6;
constexpr char32_t kFirstHiragana = 0x3041;
constexpr char32_t kLastHiragana = 0x3096;
// The hiragana and katakana blocks run in parallel, 0x60 apart: U+3041 maps to U+30A1 and U+3096
// maps to U+30F6, the last entry of the table.
constexpr char32_t kHiraganaToKatakana = kFirstKatakana - kFirstHiragana;
constexpr char32_t kLongVowel = 0x30FC;
constexpr char32_t kIdeographicSpace = 0x3000;

// The half-width form of one character, empty when the kana field cannot hold it.
std::string HalfWidthKanaOf(char32_t c) {
    // Hiragana is shifted into katakana first, so both scripts use the one table. For example,
    // U+304B becomes U+30AB, index 10, "ｶ". Voiced kana give two half-width characters.
    if (c >= kFirstHiragana && c <= kLastHiragana) {
        c += kHiraganaToKatakana;
    }
    if (c >= kFirstKatakana && c <= kLastKatakana) {
        return kHalfWidthKatakana[c - kFirstKatakana];
    }
    if (c == kLongVowel) {
        return "ｰ";
    }
    // A full-width space and an ASCII space both become one half-width space.
    if (c == kIdeographicSpace || c == U' ') {
        return " ";
    }
    // Half-width katakana already in the text are kept as they are. Any other character gives an
    // empty string, which makes HalfWidthKana reject the whole text.
    return IsHalfWidthKatakana(c) ? EncodeUtf8(c) : std::string();
}

}  // namespace

void StartNewCase(T_CASE_REC& rec) {
    rec.Clear();
    // SEX true is the male setting, as SpouseLinkRefusal compares it with candidate.male.
    rec.person.SEX = true;
}

ClientData ClientDataOf(const T_CASE_REC& rec) {
    ClientData data;
    data.person = rec.person;
    data.contact = rec.contact;
    data.dependants = rec.dependants;
    data.spouseName = rec.spouseName;
    data.spouseKana = rec.spouseKana;
    data.partner = rec.partner;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        if (!IsGap(p)) {
            data.periods.push_back(p);
        }
    }
    data.previousSpouseRecNo = rec.previousSpouseRecNo;
    return data;
}

void HandBack(const ClientData& data, T_CASE_REC& rec) {
    rec.person = data.person;
    rec.contact = data.contact;
    rec.dependants = data.dependants;
    rec.spouseName = data.spouseName;
    rec.spouseKana = data.spouseKana;
    rec.partner = data.partner;
    // The wipe happens here and not when the birth date changed, so leaving the page without
    // handing the copy back leaves the case's remunerations alone.
    if (data.recordsWiped) {
        rec.DeleteAllRemunerations();
        ZeroAveragesAndModelWages(rec.averages);
        rec.koPatternLabel.clear();
        rec.kyPatternLabel.clear();
    }
    rec.RecomputeDerived();
    rec.SetPeriods(data.periods);
    if (data.edited) {
        // The case is marked modified only when the page flagged an edit, so loading and handing
        // back unchanged data marks nothing.
        rec.MarkModified();
    }
}

ClientTab TabOf(ClientField field) {
    // Names the tab to show for a refused field. Birth, spouse, marriage and name fields fall to
    // the Person tab through the default.
    switch (field) {
        case ClientField::DependantLine:
            return ClientTab::Dependants;
        case ClientField::OkinawaFrom:
        case ClientField::OkinawaTo:
            return ClientTab::OkinawaDisability;
        default:
            return ClientTab::Person;
    }
}

std::string PickedDateRefusal(const Date& picked, const Date& today, DateLimit limit) {
    if (IsOldLawDate(picked)) {
        return kOldLawDateMessage;
    }
    // A date equal to today counts as a future date under this limit. Old-law dates are refused
    // under every limit.
    if (limit == DateLimit::OldLawAndFuture && picked >= today) {
        return t::kFutureDate;
    }
    return {};
}

bool HasEnteredRecords(const ClientData& data) {
    return !data.periods.empty();
}

bool BirthChangeAsks(const ClientData& data, const Date& picked) {
    // Reentering the same birth date, or changing it while no periods are entered, asks nothing.
    return picked != data.person.BIRTH && HasEnteredRecords(data);
}

// Only the periods go at once. recordsWiped makes HandBack clear the remunerations, averages and
// pattern labels later.
void WipeEnteredRecords(ClientData& data, bool resetRetirementTiming) {
    data.periods.clear();
    data.recordsWiped = true;
    if (resetRetirementTiming) {
        data.contact.KYOSAI_TEINEN_FlG = KyosaiTeinen::NotAsked;
    }
    data.edited = true;
}

std::string SexChangeRefusal(const ClientData& data) {
    // The sex cannot change while a spouse case is linked through HAI_RECNO.
    return data.person.HAI_RECNO != 0 ? t::kSexLocked : std::string();
}

bool IsSpouseDerived(const T_JNJR03_REC& period) {
    const int scheme = CodeNumber(period.TYPE);
    // Both the scheme and the mark must match, so a category 3 or dependent-spouse period without
    // the mark is kept.
    return (scheme == Scheme::Nat3 || scheme == Scheme::DependentSpouse) &&
           period.BIKOU == kSpouseDerivedClass;
}

std::string FamilyNamePart(std::string_view name) {
    size_t end = name.find("　");
    if (end != std::string_view::npos) {
        return std::string(name.substr(0, end + std::string_view("　").size()));
    }
    end = name.find(' ');
    return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

SpouseNames SpouseNameDefaults(const ClientData& data) {
    // Stored names win as soon as either one is set, even if the other is empty.
    if (!data.spouseName.empty() || !data.spouseKana.empty()) {
        return {data.spouseName, data.spouseKana};
    }
    return {FamilyNamePart(data.person.NAME), FamilyNamePart(data.person.KANA)};
}

ClientCheck SpouseNamesRefusal(const SpouseNames& names) {
    // The name is checked before the kana, and the field tells the page where to put the focus.
    if (names.name.empty()) {
        return {t::kSpouseNameRequired, ClientField::Name};
    }
    if (names.kana.empty()) {
        return {t::kSpouseNameRequired, ClientField::Kana};
    }
    return {};
}

void ClearSpouse(ClientData& data) {
    data.person.HAIGUSYA = false;
    data.person.HAI_BIRTH = {};
    data.person.MARIDE = {};
    data.person.HAI_RECNO = 0;
    data.spouseName.clear();
    data.spouseKana.clear();
    data.partner = PartnerFigures{};
    // Periods derived from the spouse's record go with the spouse.
    std::erase_if(data.periods, IsSpouseDerived);
    data.edited = true;
}

std::string SpouseLinkRefusal(const ClientData& data, int selectedCount,
                              const SpouseCandidate& candidate) {
    // The checks run in this order and the first to fail gives the message.
    if (data.person.HAI_RECNO != 0) {
        return t::kSpouseAlreadySet;
    }
    if (selectedCount > 1) {
        return t::kSeveralAsSpouse;
    }
    // A candidate number of 0 never counts as the client.
    if (candidate.recNo == data.person.REC_NO && candidate.recNo != 0) {
        return t::kSelfAsSpouse;
    }
    if (candidate.male == data.person.SEX) {
        // The message names the sex the spouse must have, which is the opposite of the client's.
        return std::string(t::kSameSexBefore) + (data.person.SEX ? t::kFemale : t::kMale) +
               t::kSameSexAfter;
    }
    // A candidate already linked to someone is refused, unless that candidate is the client's
    // previous spouse.
    if (candidate.recNo != data.previousSpouseRecNo && candidate.spouseRecNo != 0) {
        return t::kCandidateHasSpouse;
    }
    return {};
}

void LinkSpouse(ClientData& data, const T_JNJR99_REC& spouse, const PartnerFigures& figures) {
    data.person.HAI_RECNO = spouse.REC_NO;
    data.person.HAIGUSYA = true;
    data.person.HAI_BIRTH = spouse.BIRTH;
    // Without a marriage date on the spouse's side, the client's own date stays.
    if (!spouse.MARIDE.empty()) {
        data.person.MARIDE = spouse.MARIDE;
    }
    data.spouseName = spouse.NAME;
    data.spouseKana = spouse.KANA;
    data.partner = figures;
    data.edited = true;
}

std::vector<T_JNJR03_REC> DeriveSpousePeriods(const std::vector<T_JNJR03_REC>& clientPeriods,
                                              const std::vector<T_JNJR03_REC>& spousePeriods,
                                              int marriageMonth, int clientAge60Month) {
    std::vector<T_JNJR03_REC> own;
    // Earlier derived periods are dropped before deriving, so running this again replaces them
    // rather than adding them twice.
    std::copy_if(clientPeriods.begin(), clientPeriods.end(), std::back_inserter(own),
                 [](const auto& p) { return !IsGap(p) && !IsSpouseDerived(p); });
    SortByKeyMonth(own);
    // Without a marriage month the result is the client's own periods, so the derived ones are
    // removed.
    if (marriageMonth == 0) {
        return own;
    }
    std::vector<T_JNJR03_REC> spouse = spousePeriods;
    SortByKeyMonth(spouse);
    std::vector<T_JNJR03_REC> list = own;
    for (const T_JNJR03_REC& p : spouse) {
        if (!IsEmployeeScheme(p)) {
            continue;
        }
        // Gaps are found against the client's own periods only, not against periods derived
        // earlier in this loop.
        for (const MonthRange part : Uncovered({p.sYMD, p.eYMD}, own)) {
            AddDerived(part, marriageMonth, clientAge60Month, list);
        }
    }
    SortByKeyMonth(list);
    return list;
}

void RederiveSpousePeriods(ClientData& data, const std::vector<T_JNJR03_REC>& spousePeriods) {
    // A missing marriage date gives 0, which removes derived periods. A missing birth date gives
    // an age-60 month of 0, which lets none be added.
    const int marriageMonth =
        data.person.MARIDE.empty() ? 0 : MonthNumberOfDate(data.person.MARIDE);
    const int age60Month =
        data.person.BIRTH.empty() ? 0 : MonthReachingAge(AgeReckoningMonth(data.person.BIRTH), 60);
    data.periods = DeriveSpousePeriods(data.periods, spousePeriods, marriageMonth, age60Month);
    data.edited = true;
}

std::string DependantLine(const T_JNJR95_REC& dependant, int position, const Date& today) {
    std::string number = std::to_string(position);
    // A line without a birth date shows only its position number.
    if (dependant.BIRTH.empty()) {
        return number;
    }
    number.resize(kDependantPositionWidth, ' ');
    return number + FormatDate(dependant.BIRTH, kDependantDate) + "(" +
           AgeYearsMonthsText(today, dependant.BIRTH) + ")";
}

std::string DependantsDownQuestion(const ClientData& data, int newCount) {
    const auto going = static_cast<size_t>(newCount);
    // Only the first line cut off is looked at. For example, going from 3 to 2 checks
    // dependants[2], the third line, and asks only if it has a birth date.
    if (going >= data.dependants.size() || data.dependants[going].BIRTH.empty()) {
        return {};
    }
    const std::string before = std::to_string(newCount + 1);
    return t::kDependantsBefore + before + t::kDependantsFrom + std::to_string(newCount) +
           t::kDependantsTo + "\r\n" + before + t::kDependantErased + "\r\n" + t::kConfirm;
}

std::string DependantEraseQuestion(int position) {
    return std::to_string(position) + t::kDependantErase + "\r\n" + t::kConfirm;
}

void SetDependantCount(ClientData& data, int count) {
    // The count is clamped to 0..kMaxDependants. Growing the list adds empty lines. CHILD_NO is
    // renumbered from 1, and FUYOU is kept equal to the list size.
    data.dependants.resize(static_cast<size_t>(std::clamp(count, 0, kMaxDependants)));
    for (size_t i = 0; i < data.dependants.size(); ++i) {
        data.dependants[i].CHILD_NO = static_cast<int>(i) + 1;
    }
    data.person.FUYOU = static_cast<int>(data.dependants.size());
    data.edited = true;
}

void RemoveDependant(ClientData& data, int index) {
    // An index outside the list changes nothing.
    if (index < 0 || index >= static_cast<int>(data.dependants.size())) {
        return;
    }
    data.dependants.erase(data.dependants.begin() + index);
    // Later lines move up. Removing the first of three makes the former second line CHILD_NO 1.
    SetDependantCount(data, static_cast<int>(data.dependants.size()));
}

bool OkinawaPeriodReversed(const Date& from, const Date& to) {
    // With either date missing the period is not reversed, and equal dates are accepted.
    return !from.empty() && !to.empty() && to < from;
}

bool PostalLookupWanted(std::string_view zip, std::string_view zipOnEntry,
                        std::string_view address) {
    const bool empty =
        std::none_of(zip.begin(), zip.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A lookup is made when the zip changed since the field was entered, or when no address is set
    // yet.
    return !empty && (zip != zipOnEntry || address.empty());
}

ClientCheck CheckBeforeLeaving(ClientData& data) {
    const T_JNJR99_REC& p = data.person;
    // The first failing check is returned, and its field and dependant index say where the page
    // puts the focus.
    if (p.BIRTH.empty()) {
        return {t::kBirthRequired, ClientField::BirthDate};
    }
    if (p.HAIGUSYA && (p.HAI_BIRTH.empty() || p.MARIDE.empty())) {
        return {t::kSpouseRequired,
                p.HAI_BIRTH.empty() ? ClientField::SpouseBirthDate : ClientField::MarriageDate};
    }
    for (size_t i = 0; i < data.dependants.size(); ++i) {
        if (data.dependants[i].BIRTH.empty()) {
            return {t::kDependantBirthRequired, ClientField::DependantLine, static_cast<int>(i)};
        }
    }
    if (p.OKINAWA && (p.S_OKINAWA.empty() || p.E_OKINAWA.empty())) {
        return {t::kOkinawaRequired,
                p.S_OKINAWA.empty() ? ClientField::OkinawaFrom : ClientField::OkinawaTo};
    }
    // A reversed Okinawa period is cleared as well as refused, which is why the data is taken by
    // non-const reference.
    if (p.OKINAWA && OkinawaPeriodReversed(p.S_OKINAWA, p.E_OKINAWA)) {
        data.person.S_OKINAWA = {};
        data.person.E_OKINAWA = {};
        data.edited = true;
        return {t::kOkinawaInvalid, ClientField::OkinawaFrom};
    }
    return {};
}

ClientFigures ClientFiguresOf(const ClientData& data, const Date& today) {
    const T_JNJR99_REC& p = data.person;
    const int ageMonth = AgeReckoningMonth(p.BIRTH);
    ClientFigures f;
    f.noSupplement = p.KyoseiKakyuNoFlg;
    // The family count is the dependants plus one when there is a spouse. The spouse's age stays 0
    // without a spouse.
    f.familyCount = static_cast<int>(data.dependants.size()) + (p.HAIGUSYA ? 1 : 0);
    f.todayMonth = MonthNumberOfDate(today);
    f.age = AgeToday(p.BIRTH, today);
    f.ageText = AgeYearsMonthsText(today, p.BIRTH);
    f.spouseAge = p.HAIGUSYA ? AgeToday(p.HAI_BIRTH, today) : 0;
    f.age20Month = MonthReachingAge(ageMonth, 20);
    f.age35Month = MonthReachingAge(ageMonth, 35);
    f.age40Month = MonthReachingAge(ageMonth, 40);
    f.age60Month = MonthReachingAge(ageMonth, 60);
    f.age65Month = MonthReachingAge(ageMonth, 65);
    f.age70Month = MonthReachingAge(ageMonth, 70);
    f.todayMark = t::kTodayMark + FormatDate(today, kTodayMarkDate);
    return f;
}

std::string HalfWidthKana(std::string_view text) {
    // All or nothing: one character without a half-width form makes the whole result empty.
    std::string kana;
    for (const char32_t c : DecodeUtf8(text)) {
        const std::string half = HalfWidthKanaOf(c);
        if (half.empty()) {
            return {};
        }
        kana += half;
    }
    return kana;
}

std::string KanaWithReading(std::string_view kana, std::string_view name,
                            std::string_view reading) {
    // When the name already fills kNameBytes in CP932, the kana is returned unchanged. Otherwise
    // the reading is appended and the result is cut to kKanaCharacters characters.
    if (Cp932Width(name) >= kNameBytes) {
        return std::string(kana);
    }
    return FirstCharacters(std::string(kana) + std::string(reading), kKanaCharacters);
}

}  // namespace vernoa
