#include "core/CaseFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/Calendar.h"
#include "core/CaseFields.h"
#include "core/Cp932.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"

namespace vernoa {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kEarliestMonth = 316;  // April 1926
constexpr Date kEarliestDate{1926, 4, 1};

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw CaseFileError(path + ": " + problem);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ListPath(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Which fields of a layout a block of the file takes.
template <class Rec>
using FieldFilter = std::function<bool(const FieldSpec<Rec>&)>;

template <class Rec>
FieldFilter<Rec> StoredExcept(std::set<std::string> excluded) {
    return [excluded = std::move(excluded)](const FieldSpec<Rec>& f) {
        return f.role == FieldRole::Stored && !excluded.contains(f.name);
    };
}

const Json& RequireObject(const Json& value, const std::string& path) {
    if (!value.is_object()) {
        Fail(path, "must be an object");
    }
    return value;
}

const Json& RequireArray(const Json& value, const std::string& path) {
    if (!value.is_array()) {
        Fail(path, "must be a list");
    }
    return value;
}

std::string ReadText(const Json& v, const std::string& path, int width) {
    if (!v.is_string()) {
        Fail(path, "must be a text");
    }
    const std::string text = v.get<std::string>();
    if (!IsValidUtf8(text)) {
        Fail(path, "is not valid UTF-8");
    }
    const Cp932Encoding encoded = EncodeCp932(text);
    if (!encoded.ok) {
        Fail(path,
             "the character " + Quoted(encoded.unencodable) + " cannot be stored in Shift_JIS");
    }
    if (static_cast<int>(encoded.bytes.size()) > width) {
        Fail(path, "takes " + std::to_string(encoded.bytes.size()) +
                       " bytes in Shift_JIS, at most " + std::to_string(width) + " are stored");
    }
    return text;
}

int ReadInteger(const Json& v, const std::string& path, int min, int max,
                bool zeroKeepsDefault = false) {
    if (!v.is_number_integer()) {
        Fail(path, "must be a whole number");
    }
    const auto value = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                    v.get<unsigned long long>(), 1ULL << 40))
                                              : v.get<long long>();
    if ((value < min || value > max) && !(zeroKeepsDefault && value == 0)) {
        Fail(path, std::to_string(value) + " is outside " + std::to_string(min) + " to " +
                       std::to_string(max) + (zeroKeepsDefault ? " (0 keeps the default)" : ""));
    }
    return static_cast<int>(value);
}

void RefuseOldLaw(const Date& d, const std::string& path) {
    if (IsOldLawDate(d)) {
        Fail(path,
             IsoDateText(d) + " is before 1926-04-01; dates under the old law are not handled");
    }
}

Date ReadDate(const Json& v, const std::string& path) {
    const auto d = v.is_string() ? ParseIsoDate(v.get<std::string>()) : std::nullopt;
    if (!d) {
        Fail(path, "must be a real date written YYYY-MM-DD");
    }
    RefuseOldLaw(*d, path);
    return *d;
}

DateTime ReadDateTime(const Json& v, const std::string& path) {
    const auto dt = v.is_string() ? ParseIsoDateTime(v.get<std::string>()) : std::nullopt;
    if (!dt) {
        Fail(path, "must be a real date and time written YYYY-MM-DDTHH:MM:SS");
    }
    RefuseOldLaw(dt->date, path);
    return *dt;
}

int ReadMonth(const Json& v, const std::string& path) {
    const auto m = v.is_string() ? ParseMonthText(v.get<std::string>()) : std::nullopt;
    if (!m) {
        Fail(path, "must be a month written YYYY-MM");
    }
    if (*m > kLatestCaseMonth) {
        Fail(path, v.get<std::string>() + " is after " + MonthText(kLatestCaseMonth) +
                       ", the last month the revaluation tables cover");
    }
    if (*m < kEarliestMonth) {
        Fail(path, v.get<std::string>() +
                       " is before 1926-04; periods under the old law are not handled");
    }
    return *m;
}

template <class Rec>
void ReadField(const FieldSpec<Rec>& spec, const Json& v, Rec& rec, const std::string& path) {
    const FieldRef ref = spec.Of(rec);
    switch (spec.type) {
        case FieldType::String:
            *std::get<std::string*>(ref) = ReadText(v, path, spec.width);
            break;
        case FieldType::SmallInt:
            *std::get<int*>(ref) =
                ReadInteger(v, path, std::max(spec.min, -32768), std::min(spec.max, 32767));
            break;
        case FieldType::Integer:
            *std::get<int*>(ref) = ReadInteger(v, path, spec.min, spec.max, spec.zeroKeepsDefault);
            break;
        case FieldType::Float:
            if (!v.is_number()) {
                Fail(path, "must be a number");
            }
            *std::get<double*>(ref) = v.get<double>();
            break;
        case FieldType::Boolean:
            if (!v.is_boolean()) {
                Fail(path, "must be true or false");
            }
            *std::get<bool*>(ref) = v.get<bool>();
            break;
        case FieldType::Date:
            *std::get<Date*>(ref) = ReadDate(v, path);
            break;
        case FieldType::DateTime:
            *std::get<DateTime*>(ref) = ReadDateTime(v, path);
            break;
        case FieldType::MonthNumber:
            *std::get<int*>(ref) = ReadMonth(v, path);
            break;
    }
}

template <class Rec>
void ReadBlock(const Json& obj, const std::string& path, const TableLayout<Rec>& layout,
               const FieldFilter<Rec>& accepts, Rec& rec) {
    RequireObject(obj, path);
    for (const auto& [key, value] : obj.items()) {
        const auto spec =
            std::find_if(layout.fields.begin(), layout.fields.end(),
                         [&](const FieldSpec<Rec>& f) { return f.name == key && accepts(f); });
        if (spec == layout.fields.end()) {
            Fail(path + "." + key, "unknown key");
        }
        ReadField(*spec, value, rec, path + "." + key);
    }
}

void RequireKeys(const Json& obj, const std::string& path,
                 std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!obj.contains(key)) {
            Fail(path + "." + key, "is required");
        }
    }
}

std::string SchemeLabel(int scheme) {
    return std::to_string(scheme) + " (" + std::string(SchemeName(scheme)) + ")";
}

int ReadScheme(const std::string& type, const std::string& path) {
    const int scheme = CodeNumber(type);
    if (!IsKnownScheme(scheme) || type != std::to_string(scheme)) {
        Fail(path, "unknown scheme code " + Quoted(type));
    }
    return scheme;
}

std::vector<T_JNJR03_REC> ReadPeriods(const Json& list) {
    std::vector<std::pair<T_JNJR03_REC, std::string>> read;
    for (size_t i = 0; i < RequireArray(list, "periods").size(); ++i) {
        const std::string path = ListPath("periods", i);
        T_JNJR03_REC p;
        ReadBlock(list[i], path, PeriodLayout(), StoredExcept<T_JNJR03_REC>({}), p);
        RequireKeys(list[i], path, {"sYMD", "eYMD", "TYPE"});
        const int scheme = ReadScheme(p.TYPE, path + ".TYPE");
        if (!IsValidPaymentClass(scheme, p.BIKOU)) {
            Fail(path + ".BIKOU", "payment class " + Quoted(p.BIKOU) +
                                      " does not exist for scheme " + SchemeLabel(scheme));
        }
        if (p.sYMD > p.eYMD) {
            Fail(path,
                 "starts (" + MonthText(p.sYMD) + ") after it ends (" + MonthText(p.eYMD) + ")");
        }
        if (list[i].contains("YMD") && p.YMD != p.eYMD) {
            Fail(path + ".YMD", "must equal eYMD, the key month of a period");
        }
        p.YMD = p.eYMD;
        if (scheme != Scheme::Gap) {
            read.emplace_back(p, path);
        }
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.first.eYMD < b.first.eYMD; });
    for (size_t i = 1; i < read.size(); ++i) {
        if (read[i].first.sYMD <= read[i - 1].first.eYMD) {
            Fail(read[i].second,
                 "overlaps " + read[i - 1].second + " (" +
                     MonthText(std::max(read[i].first.sYMD, read[i - 1].first.sYMD)) + ")");
        }
    }
    std::vector<T_JNJR03_REC> periods;
    for (auto& [p, path] : read) {
        periods.push_back(p);
    }
    return periods;
}

std::vector<T_JNJR32_REC> ReadRemunerations(const Json& list) {
    std::vector<T_JNJR32_REC> entries;
    std::set<std::pair<int, int>> keys;
    for (size_t i = 0; i < RequireArray(list, "remunerations").size(); ++i) {
        const std::string path = ListPath("remunerations", i);
        T_JNJR32_REC r;
        ReadBlock(list[i], path, RemunerationLayout(), StoredExcept<T_JNJR32_REC>({}), r);
        RequireKeys(list[i], path, {"sYMD", "eYMD", "TYPE", "PRICE"});
        const int scheme = ReadScheme(r.TYPE, path + ".TYPE");
        if (scheme == Scheme::Gap) {
            Fail(path + ".TYPE", "a remuneration cannot belong to a gap entry");
        }
        if (r.sYMD > r.eYMD) {
            Fail(path,
                 "starts (" + MonthText(r.sYMD) + ") after it ends (" + MonthText(r.eYMD) + ")");
        }
        if (r.KUBUN == RemunerationKind::Bonus && r.sYMD != r.eYMD) {
            Fail(path, "a bonus falls in one month: sYMD and eYMD must be equal");
        }
        if (list[i].contains("YMD") && r.YMD != r.eYMD) {
            Fail(path + ".YMD", "must equal eYMD, the key month of the entry");
        }
        r.YMD = r.eYMD;
        if (!keys.insert({r.YMD, r.KUBUN}).second) {
            Fail(path, "a second " +
                           std::string(r.KUBUN == RemunerationKind::Bonus ? "bonus" : "segment") +
                           " for " + MonthText(r.YMD));
        }
        entries.push_back(r);
    }
    return entries;
}

std::vector<T_JNJR95_REC> ReadDependants(const Json& list) {
    RequireArray(list, "dependants");
    if (list.size() > kMaxDependants) {
        Fail("dependants", "at most " + std::to_string(kMaxDependants) + " dependants are held");
    }
    std::vector<T_JNJR95_REC> dependants(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        ReadBlock(list[i], ListPath("dependants", i), DependantLayout(),
                  StoredExcept<T_JNJR95_REC>({"REC_NO", "CHILD_NO"}), dependants[i]);
    }
    return dependants;
}

PartnerFigures ReadPartner(const Json& obj) {
    T_JNJR980_REC figures;
    ReadBlock(obj, "spouse", SettingsLayout(),
              FieldFilter<T_JNJR980_REC>([](const auto& f) { return f.role == FieldRole::Result; }),
              figures);
    return PartnerFiguresOf(figures);
}

void CheckPerson(const Json& obj, const T_CASE_REC& rec) {
    RequireKeys(obj, "person", {"BIRTH"});
    const int fuyou = obj.value("FUYOU", static_cast<int>(rec.dependants.size()));
    if (fuyou != static_cast<int>(rec.dependants.size())) {
        Fail("person.FUYOU", std::to_string(fuyou) + " does not match the " +
                                 std::to_string(rec.dependants.size()) + " entries of dependants");
    }
    const T_JNJR99_REC& p = rec.person;
    if (p.OKINAWA && !p.S_OKINAWA.empty() && !p.E_OKINAWA.empty() && p.E_OKINAWA < p.S_OKINAWA) {
        Fail("person.E_OKINAWA", "the Okinawa residence ends before it starts");
    }
}

using BlockReader = std::function<void(const Json&, CaseFile&)>;

const std::vector<std::pair<std::string, BlockReader>>& BlockReaders() {
    static const std::vector<std::pair<std::string, BlockReader>> readers{
        {"person",
         [](const Json& v, CaseFile& f) {
             ReadBlock(v, "person", PersonLayout(), StoredExcept<T_JNJR99_REC>({}),
                       f.record.person);
         }},
        {"contact",
         [](const Json& v, CaseFile& f) {
             ReadBlock(v, "contact", ContactLayout(), StoredExcept<T_JNJR97_REC>({"REC_NO"}),
                       f.record.contact);
         }},
        {"dependants", [](const Json& v, CaseFile& f) { f.record.dependants = ReadDependants(v); }},
        {"averages",
         [](const Json& v, CaseFile& f) {
             ReadBlock(v, "averages", AveragesLayout(), StoredExcept<T_JNJR96_REC>({"REC_NO"}),
                       f.record.averages);
         }},
        {"periods", [](const Json& v, CaseFile& f) { f.record.SetPeriods(ReadPeriods(v)); }},
        {"remunerations",
         [](const Json& v, CaseFile& f) { f.record.SetRemunerations(ReadRemunerations(v)); }},
        {"settings",
         [](const Json& v, CaseFile& f) {
             ReadBlock(v, "settings", SettingsLayout(), StoredExcept<T_JNJR980_REC>({"CODE"}),
                       f.record.settings);
         }},
        {"spouse", [](const Json& v, CaseFile& f) { f.record.partner = ReadPartner(v); }},
        {"organisation",
         [](const Json& v, CaseFile& f) {
             ReadBlock(v, "organisation", OrganisationLayout(),
                       StoredExcept<T_JNJRG96_REC>({"REC_NO"}), f.record.organisation);
         }},
        {"today", [](const Json& v, CaseFile& f) { f.today = ReadDate(v, "today"); }},
    };
    return readers;
}

void AssignCaseNumber(T_CASE_REC& rec) {
    const int recNo = rec.person.REC_NO;
    rec.contact.REC_NO = recNo;
    rec.averages.REC_NO = recNo;
    rec.settings.CODE = recNo;
    rec.organisation.REC_NO = recNo;
    for (T_JNJR95_REC& d : rec.dependants) {
        d.REC_NO = recNo;
    }
}

// --- writing ---

const std::string& StoredText(const std::string& text, const std::string& path) {
    if (!IsValidUtf8(text)) {
        Fail(path, "the stored text is not valid UTF-8: " + Quoted(Utf8Printable(text)));
    }
    return text;
}

template <class Rec>
Json FieldValue(const FieldSpec<Rec>& spec, const Rec& rec, const std::string& path) {
    const FieldRef ref = spec.Of(rec);
    switch (spec.type) {
        case FieldType::String:
            return StoredText(*std::get<std::string*>(ref), path + "." + spec.name);
        case FieldType::SmallInt:
        case FieldType::Integer:
            return *std::get<int*>(ref);
        case FieldType::Float:
            return *std::get<double*>(ref);
        case FieldType::Boolean:
            return *std::get<bool*>(ref);
        case FieldType::Date: {
            const Date& d = *std::get<Date*>(ref);
            return d.empty() ? Json() : Json(IsoDateText(d));
        }
        case FieldType::DateTime: {
            const DateTime& dt = *std::get<DateTime*>(ref);
            return dt.empty() ? Json() : Json(IsoDateTimeText(dt));
        }
        case FieldType::MonthNumber: {
            const int m = *std::get<int*>(ref);
            return m == 0 ? Json() : Json(MonthText(m));
        }
    }
    return Json();
}

template <class Rec>
Json WriteBlock(const Rec& rec, const std::string& path, const TableLayout<Rec>& layout,
                const FieldFilter<Rec>& accepts) {
    Json obj = Json::object();
    for (const FieldSpec<Rec>& spec : layout.fields) {
        if (accepts(spec)) {
            Json value = FieldValue(spec, rec, path);
            if (!value.is_null()) {
                obj[spec.name] = std::move(value);
            }
        }
    }
    return obj;
}

Json WritePartner(const PartnerFigures& partner) {
    return WriteBlock(
        SettingsRowOf(partner), "spouse", SettingsLayout(),
        FieldFilter<T_JNJR980_REC>([](const auto& f) { return f.role == FieldRole::Result; }));
}

}  // namespace

CaseFileError::CaseFileError(const std::string& message)
    : std::runtime_error(Utf8Printable(message)) {}

std::string MonthText(int monthNumber) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d", YearOfMonthNumber(monthNumber),
                  MonthOfMonthNumber(monthNumber));
    return buf;
}

std::optional<int> ParseMonthText(const std::string& text) {
    if (text.size() != 7 || text[4] != '-') {
        return std::nullopt;
    }
    const auto date = ParseIsoDate(text + "-01");
    if (!date) {
        return std::nullopt;
    }
    return MonthNumber(date->year, date->month);
}

CaseFile ParseCaseFile(const std::string& jsonText) {
    Json doc;
    try {
        doc = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw CaseFileError(std::string("not a JSON document: ") + e.what());
    }
    RequireObject(doc, "(case)");
    for (const auto& [key, value] : doc.items()) {
        const auto& readers = BlockReaders();
        if (std::none_of(readers.begin(), readers.end(),
                         [&](const auto& r) { return r.first == key; })) {
            Fail(key, "unknown key");
        }
    }
    if (!doc.contains("person")) {
        Fail("person", "is required");
    }
    CaseFile file;
    // Blocks are read in a fixed order: the periods need the birth date for their gap entries.
    for (const auto& [key, read] : BlockReaders()) {
        if (doc.contains(key)) {
            read(doc[key], file);
            if (key == "person") {
                file.record.RecomputeDerived();
            }
        }
    }
    CheckPerson(doc["person"], file.record);
    AssignCaseNumber(file.record);
    file.record.ApplyReadBackCorrections();
    file.record.MarkLoaded();
    return file;
}

CaseFile ReadCaseFile(const std::string& path) {
    if (std::filesystem::is_directory(path)) {
        throw CaseFileError(path + ": is a folder, not a case file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CaseFileError(path + ": cannot be opened");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCaseFile(text.str());
}

std::string WriteCaseFile(const T_CASE_REC& rec, const std::optional<Date>& today) {
    Json doc = Json::object();
    doc["person"] =
        WriteBlock(rec.person, "person", PersonLayout(), StoredExcept<T_JNJR99_REC>({}));
    doc["contact"] =
        WriteBlock(rec.contact, "contact", ContactLayout(), StoredExcept<T_JNJR97_REC>({"REC_NO"}));
    doc["dependants"] = Json::array();
    for (size_t i = 0; i < rec.dependants.size(); ++i) {
        doc["dependants"].push_back(WriteBlock(rec.dependants[i], ListPath("dependants", i),
                                               DependantLayout(),
                                               StoredExcept<T_JNJR95_REC>({"REC_NO", "CHILD_NO"})));
    }
    doc["averages"] = WriteBlock(rec.averages, "averages", AveragesLayout(),
                                 StoredExcept<T_JNJR96_REC>({"REC_NO"}));
    doc["periods"] = Json::array();
    for (const T_JNJR03_REC& p : rec.Periods()) {
        if (p.TYPE != kGapType) {
            doc["periods"].push_back(WriteBlock(p, ListPath("periods", doc["periods"].size()),
                                                PeriodLayout(),
                                                StoredExcept<T_JNJR03_REC>({"YMD"})));
        }
    }
    doc["remunerations"] = Json::array();
    for (size_t i = 0; i < rec.Remunerations().size(); ++i) {
        doc["remunerations"].push_back(
            WriteBlock(rec.Remunerations()[i], ListPath("remunerations", i), RemunerationLayout(),
                       StoredExcept<T_JNJR32_REC>({"YMD"})));
    }
    doc["settings"] = WriteBlock(rec.settings, "settings", SettingsLayout(),
                                 StoredExcept<T_JNJR980_REC>({"CODE"}));
    if (rec.partner.present) {
        doc["spouse"] = WritePartner(rec.partner);
    }
    doc["organisation"] = WriteBlock(rec.organisation, "organisation", OrganisationLayout(),
                                     StoredExcept<T_JNJRG96_REC>({"REC_NO"}));
    if (today) {
        doc["today"] = IsoDateText(*today);
    }
    return doc.dump(2) + "\n";
}

void RefuseDatesFromToday(const T_CASE_REC& rec, const Date& today) {
    const Date lastDay = AddDays(today, -1);
    const auto refuse = [&](const Date& d, const std::string& path) {
        if (!d.empty() && d > lastDay) {
            Fail(path, IsoDateText(d) + " is outside " + IsoDateText(kEarliestDate) + " to " +
                           IsoDateText(lastDay) + ", the days before today (" + IsoDateText(today) +
                           ")");
        }
    };
    refuse(rec.person.BIRTH, "person.BIRTH");
    refuse(rec.person.HAI_BIRTH, "person.HAI_BIRTH");
    refuse(rec.person.MARIDE, "person.MARIDE");
    for (size_t i = 0; i < rec.dependants.size(); ++i) {
        refuse(rec.dependants[i].BIRTH, ListPath("dependants", i) + ".BIRTH");
    }
}

}  // namespace vernoa
