#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CaseRecord.h"

namespace vernoa {

// Stored widths of the page's text fields.
inline constexpr int kNameBytes = 20;
inline constexpr int kKanaCharacters = 15;
inline constexpr int kAddressBytes = 64;
inline constexpr int kTelBytes = 16;
inline constexpr int kCommentBytes = 255;

// What the client data page edits: copies of the case's person, contact and dependant blocks
// with the spouse link, and the period list that the spouse and birth-date rules change. The
// page hands it back to the case on leaving (or when the case is saved); until then the case
// stays as it was.
struct ClientData {
    T_JNJR99_REC person;
    T_JNJR97_REC contact;
    std::vector<T_JNJR95_REC> dependants;
    std::string spouseName;
    std::string spouseKana;
    PartnerFigures partner;
    std::vector<T_JNJR03_REC> periods;  // without gap entries
    int previousSpouseRecNo = 0;
    // The birth date changed or was cleared with "yes": the remunerations, the averages, the
    // model wages and the pattern labels go with the periods.
    bool recordsWiped = false;
    bool edited = false;
};

// "新規": an empty case whose fields hold the page's defaults (a male client).
void StartNewCase(T_CASE_REC& rec);

ClientData ClientDataOf(const T_CASE_REC& rec);
// Writes the copy into the case; the gap entries are rebuilt and the unsaved-changes flag is set
// when the copy was edited.
void HandBack(const ClientData& data, T_CASE_REC& rec);

// The fields a check sends the focus back to, and the tabs that hold them.
enum class ClientField {
    None,
    Name,
    Kana,
    BirthDate,
    SpouseBirthDate,
    MarriageDate,
    DependantLine,
    OkinawaFrom,
    OkinawaTo
};
enum class ClientTab {
    Person = 0,
    Dependants = 1,
    OkinawaDisability = 2,
    Address = 3,
    Attributes = 4
};
ClientTab TabOf(ClientField field);

// A refused input: the message to show and where the focus returns; an empty message accepts.
struct ClientCheck {
    std::string message;
    ClientField field = ClientField::None;
    int line = -1;  // the dependant line concerned, from 0

    bool accepted() const { return message.empty(); }
};

// Dates up to 1926/3/31 are refused everywhere; the birth dates and the marriage date also from
// today on.
enum class DateLimit { OldLaw, OldLawAndFuture };
std::string PickedDateRefusal(const Date& picked, const Date& today, DateLimit limit);

// The birth date. Entered records are period entries other than gap entries.
bool HasEnteredRecords(const ClientData& data);
bool BirthChangeAsks(const ClientData& data, const Date& picked);
void WipeEnteredRecords(ClientData& data, bool resetRetirementTiming);

// The sex cannot change while a spouse case is linked.
std::string SexChangeRefusal(const ClientData& data);

// The spouse. A spouse-derived period is a category-3 or dependent-spouse entry of class "9".
bool IsSpouseDerived(const T_JNJR03_REC& period);
// A name up to and including its first full-width space, else its first half-width space; empty
// when it has neither.
std::string FamilyNamePart(std::string_view name);
struct SpouseNames {
    std::string name;
    std::string kana;
};
// What the spouse-name dialog opens with: the spouse's names, or the client's family name.
SpouseNames SpouseNameDefaults(const ClientData& data);
ClientCheck SpouseNamesRefusal(const SpouseNames& names);
// "なし": the spouse's dates and names go, and with them the spouse case and what it lent.
void ClearSpouse(ClientData& data);

// A stored case offered as the spouse.
struct SpouseCandidate {
    int recNo = 0;
    bool male = false;
    int spouseRecNo = 0;  // its own spouse case, 0 when none
};
std::string SpouseLinkRefusal(const ClientData& data, int selectedCount,
                              const SpouseCandidate& candidate);
// Takes the spouse case's number, birth date, names and marriage date, and its figures.
void LinkSpouse(ClientData& data, const T_JNJR99_REC& spouse, const PartnerFigures& figures);

// The client's periods with the spouse-derived periods made anew from the spouse case's stored
// periods: the months of the spouse's employee periods from the marriage month (and April 1961)
// to the month before the client's age-60 month that no entry of the client covers. Without a
// marriage month none are made. Gap entries are left out; the list is in key order.
std::vector<T_JNJR03_REC> DeriveSpousePeriods(const std::vector<T_JNJR03_REC>& clientPeriods,
                                              const std::vector<T_JNJR03_REC>& spousePeriods,
                                              int marriageMonth, int clientAge60Month);
void RederiveSpousePeriods(ClientData& data, const std::vector<T_JNJR03_REC>& spousePeriods);

// Dependants: one line each, "1" alone or "1  平成15年04月01日(8歳 6ヶ月)".
std::string DependantLine(const T_JNJR95_REC& dependant, int position, const Date& today);
// The question before the count goes down to newCount; empty when the line that goes has no date.
std::string DependantsDownQuestion(const ClientData& data, int newCount);
std::string DependantEraseQuestion(int position);
void SetDependantCount(ClientData& data, int count);
void RemoveDependant(ClientData& data, int index);

// An Okinawa residence that ends before it starts.
bool OkinawaPeriodReversed(const Date& from, const Date& to);

// Leaving the postal code looks the address up when the code is not empty and was changed, or
// the address is empty.
bool PostalLookupWanted(std::string_view zip, std::string_view zipOnEntry,
                        std::string_view address);

// The checks before leaving the page, in their order. Okinawa dates in the wrong order are
// cleared.
ClientCheck CheckBeforeLeaving(ClientData& data);

// What leaving the page derives for the later pages.
struct ClientFigures {
    bool noSupplement = false;
    int familyCount = 0;  // the dependants, and the spouse
    int todayMonth = 0;
    int age = 0;  // whole years today
    std::string ageText;
    int spouseAge = 0;
    int age20Month = 0;
    int age35Month = 0;
    int age40Month = 0;
    int age60Month = 0;
    int age65Month = 0;
    int age70Month = 0;
    std::string todayMark;  // the enrollment chart's "▲本日：..."
};
ClientFigures ClientFiguresOf(const ClientData& data, const Date& today);

// Kana readings. The kana field holds half-width katakana and spaces only. Hiragana and
// full-width katakana become half-width katakana (a voiced sound takes two characters: ガ is
// ｶﾞ), the long-vowel mark ｰ, and a full-width space a space; ゐ ゑ ゎ ヵ ヶ, which have no
// half-width form, become ｲ ｴ ﾜ ｶ ｹ. Empty when the text holds anything else.
std::string HalfWidthKana(std::string_view text);
// A reading the input method confirmed for the name, appended to the kana while the name is
// shorter than its 20 bytes; the kana keeps its 15 characters.
std::string KanaWithReading(std::string_view kana, std::string_view name, std::string_view reading);

}  // namespace vernoa
