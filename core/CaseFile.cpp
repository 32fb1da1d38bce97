/*
 * Reads a case from a JSON document into a T_CASE_REC, checking every value, and writes a record
 * out in the same shape. Each top-level key is a block tied to one table layout. BlockFields picks
 * the fields a block takes by role and by excluded names, and ReadBlock converts each key through
 * its FieldSpec into the record. ReadCase reads the blocks in the fixed order of kBlockReaders,
 * then checks the person, copies the case number and finishes the record. Every failure is a
 * CaseFileError naming its place, such as periods[2].eYMD, and writing walks the same layouts and
 * filters.
 */
#include "core/CaseFile.h"

#include <simdjson.h>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "core/Calendar.h"
#include "core/CaseFields.h"
#include "core/Cp932.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"

namespace vernoa {

namespace {

using Json = nlohmann::ordered_json;
using Element = simdjson::dom::element;
using Object = simdjson::dom::object;
using Array = simdjson::dom::array;

// MonthNumber(1926, 4): 26*12 + 4 = 316.
constexpr int kEarliestMonth = 316;  // April 1926
// Only quoted in the message of RefuseDatesFromToday; the lower bound itself is kept by the
// old-law check.
constexpr Date kEarliestDate{1926, 4, 1};
// Room for the widest block, the settings with the two series of the spouse's figures.
constexpr size_t kMostBlockFields = 128;
// Parser buffers up to this size are kept for the next case.
constexpr size_t kKeptParserCapacity = size_t{1} << 20;

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw CaseFileError(path + ": " + problem);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ListPath(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Where a value sits in the file: a block, an entry of a list, a key ("periods[2].eYMD"),
// spelled out only for a message.
class KeyPath {
public:
    // Holds views, not copies, so the block name and key must outlive the path; here they are
    // literals or keys of the parsed document.
    explicit KeyPath(std::string_view block) : block_(block) {}
    KeyPath(std::string_view list, size_t item) : block_(list), item_(item) {}

    // Replaces any earlier key, so a path has at most one key level.
    KeyPath Key(std::string_view key) const {
        KeyPath path = *this;
        path.key_ = key;
        return path;
    }

    // Block periods, item 2 and key eYMD give "periods[2].eYMD".
    std::string Text() const {
        std::string text = item_ ? ListPath(std::string(block_), *item_) : std::string(block_);
        if (key_) {
            text += '.';
            text += *key_;
        }
        return text;
    }

private:
    std::string_view block_;
    std::optional<size_t> item_;
    std::optional<std::string_view> key_;
};

[[noreturn]] void Fail(const KeyPath& path, const std::string& problem) {
    Fail(path.Text(), problem);
}

// Which fields of a layout a block of the file takes.
template <class Rec>
using FieldFilter = std::function<bool(const FieldSpec<Rec>&)>;

// Only Stored fields pass, so LayoutOnly and Result columns never appear; the excluded names are
// the ones the reader fills itself, such as the case number or the YMD derived from eYMD.
template <class Rec>
FieldFilter<Rec> StoredExcept(std::set<std::string> excluded) {
    return [excluded = std::move(excluded)](const FieldSpec<Rec>& f) {
        return f.role == FieldRole::Stored && !excluded.contains(f.name);
    };
}

// The fields a block of the file takes, in layout order and found by key.
template <class Rec>
class BlockFields {
public:
    // Keeps pointers into the layout and name views as map keys; the layouts are statics, so both
    // stay valid. A name repeated in a layout keeps its first place. The count limit matches the
    // bitset that ReadBlock uses to spot repeated keys.
    BlockFields(const TableLayout<Rec>& layout, const FieldFilter<Rec>& accepts) {
        for (const FieldSpec<Rec>& f : layout.fields) {
            if (accepts(f)) {
                byKey_.emplace(f.name, specs_.size());
                specs_.push_back(&f);
            }
        }
        if (specs_.size() > kMostBlockFields) {
            throw std::logic_error("the block of " + layout.table + " has too many fields");
        }
    }

    std::optional<size_t> IndexOf(std::string_view key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? std::nullopt : std::optional<size_t>(found->second);
    }

    const std::vector<const FieldSpec<Rec>*>& Specs() const { return specs_; }

private:
    std::vector<const FieldSpec<Rec>*> specs_;
    std::unordered_map<std::string_view, size_t> byKey_;
};

// The fields each block of the file takes.
struct FileBlocks {
    BlockFields<T_JNJR99_REC> person{PersonLayout(), StoredExcept<T_JNJR99_REC>({})};
    BlockFields<T_JNJR97_REC> contact{ContactLayout(), StoredExcept<T_JNJR97_REC>({"REC_NO"})};
    BlockFields<T_JNJR95_REC> dependant{DependantLayout(),
                                        StoredExcept<T_JNJR95_REC>({"REC_NO", "CHILD_NO"})};
    BlockFields<T_JNJR96_REC> averages{AveragesLayout(), StoredExcept<T_JNJR96_REC>({"REC_NO"})};
    BlockFields<T_JNJR03_REC> period{PeriodLayout(), StoredExcept<T_JNJR03_REC>({})};
    BlockFields<T_JNJR32_REC> remuneration{RemunerationLayout(), StoredExcept<T_JNJR32_REC>({})};
    BlockFields<T_JNJR980_REC> settings{SettingsLayout(), StoredExcept<T_JNJR980_REC>({"CODE"})};
    BlockFields<T_JNJRG96_REC> organisation{OrganisationLayout(),
                                            StoredExcept<T_JNJRG96_REC>({"REC_NO"})};
    // The figures the calculation left in the spouse's own case.
    BlockFields<T_JNJR980_REC> spouse{SettingsLayout(),
                                      [](const auto& f) { return f.role == FieldRole::Result; }};
};

// Built once on first use and shared by every reader.
const FileBlocks& Blocks() {
    static const FileBlocks blocks;
    return blocks;
}

// Results are copied into locals before use: a value taken from a temporary result must not
// outlive it.
Object RequireObject(Element value, const KeyPath& path) {
    Object obj;
    if (value.get(obj) != simdjson::SUCCESS) {
        Fail(path, "must be an object");
    }
    return obj;
}

Array RequireArray(Element value, const KeyPath& path) {
    Array list;
    if (value.get(list) != simdjson::SUCCESS) {
        Fail(path, "must be a list");
    }
    return list;
}

// A key whose value is null counts as present.
bool Contains(Object obj, std::string_view key) {
    return obj.at_key(key).error() == simdjson::SUCCESS;
}

// A value that is not a string gives an empty view.
std::string_view TextOf(Element v) {
    std::string_view text;
    return v.get(text) == simdjson::SUCCESS ? text : std::string_view();
}

// The parser has checked that the whole document is valid UTF-8.
std::string ReadText(Element v, const KeyPath& path, int width) {
    // The width is checked on the CP932 bytes, while the UTF-8 text is what is kept; a width of 20
    // refuses eleven two-byte characters (22 bytes).
    if (!v.is_string()) {
        Fail(path, "must be a text");
    }
    const std::string_view text = TextOf(v);
    const Cp932Encoding encoded = EncodeCp932(text);
    if (!encoded.ok) {
        Fail(path,
             "the character " + Quoted(encoded.unencodable) + " cannot be stored in Shift_JIS");
    }
    if (static_cast<int>(encoded.bytes.size()) > width) {
        Fail(path, "takes " + std::to_string(encoded.bytes.size()) +
                       " bytes in Shift_JIS, at most " + std::to_string(width) + " are stored");
    }
    return std::string(text);
}

[[noreturn]] void RefuseRange(const KeyPath& path, const std::string& value, int min, int max,
                              bool zeroKeepsDefault) {
    Fail(path, value + " is outside " + std::to_string(min) + " to " + std::to_string(max) +
                   (zeroKeepsDefault ? " (0 keeps the default)" : ""));
}

// The 64-bit read succeeds only for whole numbers in range; 0 passes outside min..max only when
// zeroKeepsDefault is set, and the cast keeps the value since it has passed those bounds. A whole
// number too large for int64_t still gets the range message, while a fraction, text, bool or null
// is not a whole number.
int ReadInteger(Element v, const KeyPath& path, int min, int max, bool zeroKeepsDefault = false) {
    int64_t value = 0;
    if (v.get(value) == simdjson::SUCCESS) {
        if ((value < min || value > max) && !(zeroKeepsDefault && value == 0)) {
            RefuseRange(path, std::to_string(value), min, max, zeroKeepsDefault);
        }
        return static_cast<int>(value);
    }
    // Only a whole number beyond the signed 64-bit range is left.
    uint64_t large = 0;
    if (v.get(large) == simdjson::SUCCESS) {
        RefuseRange(path, std::to_string(large), min, max, zeroKeepsDefault);
    }
    Fail(path, "must be a whole number");
}

// Refuses any day of March 1926 or earlier, the same rule the calendar keeps.
void RefuseOldLaw(const Date& d, const KeyPath& path) {
    if (IsOldLawDate(d)) {
        Fail(path,
             IsoDateText(d) + " is before 1926-04-01; dates under the old law are not handled");
    }
}

Date ReadDate(Element v, const KeyPath& path) {
    // A value that is not a string fails with the same message as a malformed date.
    const auto d = v.is_string() ? ParseIsoDate(std::string(TextOf(v))) : std::nullopt;
    if (!d) {
        Fail(path, "must be a real date written YYYY-MM-DD");
    }
    RefuseOldLaw(*d, path);
    return *d;
}

DateTime ReadDateTime(Element v, const KeyPath& path) {
    const auto dt = v.is_string() ? ParseIsoDateTime(std::string(TextOf(v))) : std::nullopt;
    if (!dt) {
        Fail(path, "must be a real date and time written YYYY-MM-DDTHH:MM:SS");
    }
    RefuseOldLaw(dt->date, path);
    return *dt;
}

// TextOf gives an empty text for a non-string, which then fails; the text serves only the later
// messages, and the upper bound is checked before the lower.
int ReadMonth(Element v, const KeyPath& path) {
    const std::string text(TextOf(v));
    const auto m = v.is_string() ? ParseMonthText(text) : std::nullopt;
    if (!m) {
        Fail(path, "must be a month written YYYY-MM");
    }
    if (*m > kLatestCaseMonth) {
        Fail(path, text + " is after " + MonthText(kLatestCaseMonth) +
                       ", the last month the revaluation tables cover");
    }
    if (*m < kEarliestMonth) {
        Fail(path, text + " is before 1926-04; periods under the old law are not handled");
    }
    return *m;
}

// The FieldRef alternative follows the field type; a small integer is held to 16 bits whatever its
// spec range, and only Integer fields honour zeroKeepsDefault. Float and Boolean values are read
// straight into the record.
template <class Rec>
void ReadField(const FieldSpec<Rec>& spec, Element v, Rec& rec, const KeyPath& path) {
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
            if (v.get(*std::get<double*>(ref)) != simdjson::SUCCESS) {
                Fail(path, "must be a number");
            }
            break;
        case FieldType::Boolean:
            if (v.get(*std::get<bool*>(ref)) != simdjson::SUCCESS) {
                Fail(path, "must be true or false");
            }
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

// A key given twice is refused: which of its values was meant cannot be told.
template <class Rec>
Object ReadBlock(Element value, const KeyPath& path, const BlockFields<Rec>& fields, Rec& rec) {
    // Keys may come in any order; each marks its layout place in seen, so a repeat is caught
    // however far apart the two are. A key not in the block fails at once, and absent keys leave
    // the record's field as it was. The object is returned so callers can test which keys were
    // present.
    const Object obj = RequireObject(value, path);
    std::bitset<kMostBlockFields> seen;
    for (const auto [key, field] : obj) {
        const std::optional<size_t> index = fields.IndexOf(key);
        if (!index) {
            Fail(path.Key(key), "unknown key");
        }
        if (seen.test(*index)) {
            Fail(path.Key(key), "is given twice");
        }
        seen.set(*index);
        ReadField(*fields.Specs()[*index], field, rec, path.Key(key));
    }
    return obj;
}

// Only presence is tested; the values were already checked by ReadBlock.
void RequireKeys(Object obj, const KeyPath& path, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!Contains(obj, key)) {
            Fail(path.Key(key), "is required");
        }
    }
}

std::string SchemeLabel(int scheme) {
    return std::to_string(scheme) + " (" + std::string(SchemeName(scheme)) + ")";
}

// The text must read back as the decimal form of its code, so "07" is refused even where 7 is a
// known scheme.
int ReadScheme(const std::string& type, const KeyPath& path) {
    const int scheme = CodeNumber(type);
    if (!IsKnownScheme(scheme) || type != std::to_string(scheme)) {
        Fail(path, "unknown scheme code " + Quoted(type));
    }
    return scheme;
}

// Each entry keeps its list place for messages after sorting, and gap entries are checked like the
// others and then dropped. After a stable sort by end month, comparing neighbours finds any
// overlap: with 2000-04..2001-03 followed by 2001-03..2002-03, the second starts in the first's
// end month, so 2001-03 is reported.
std::vector<T_JNJR03_REC> ReadPeriods(Element value) {
    std::vector<std::pair<T_JNJR03_REC, size_t>> read;  // with its place in the list
    size_t count = 0;
    for (const Element item : RequireArray(value, KeyPath("periods"))) {
        const size_t place = count++;
        const KeyPath path("periods", place);
        T_JNJR03_REC p;
        const Object obj = ReadBlock(item, path, Blocks().period, p);
        RequireKeys(obj, path, {"sYMD", "eYMD", "TYPE"});
        const int scheme = ReadScheme(p.TYPE, path.Key("TYPE"));
        if (!IsValidPaymentClass(scheme, p.BIKOU)) {
            Fail(path.Key("BIKOU"), "payment class " + Quoted(p.BIKOU) +
                                        " does not exist for scheme " + SchemeLabel(scheme));
        }
        if (p.sYMD > p.eYMD) {
            Fail(path,
                 "starts (" + MonthText(p.sYMD) + ") after it ends (" + MonthText(p.eYMD) + ")");
        }
        // YMD may be given only as a copy of eYMD; it is set from eYMD either way.
        if (Contains(obj, "YMD") && p.YMD != p.eYMD) {
            Fail(path.Key("YMD"), "must equal eYMD, the key month of a period");
        }
        p.YMD = p.eYMD;
        if (scheme != Scheme::Gap) {
            read.emplace_back(p, place);
        }
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.first.eYMD < b.first.eYMD; });
    for (size_t k = 1; k < read.size(); ++k) {
        if (read[k].first.sYMD <= read[k - 1].first.eYMD) {
            Fail(KeyPath("periods", read[k].second),
                 "overlaps " + ListPath("periods", read[k - 1].second) + " (" +
                     MonthText(std::max(read[k].first.sYMD, read[k - 1].first.sYMD)) + ")");
        }
    }
    std::vector<T_JNJR03_REC> periods;
    for (const auto& entry : read) {
        periods.push_back(entry.first);
    }
    return periods;
}

// Entries keep their given order; the pair of key month and kind must be unique, so one segment
// and one bonus may share a month.
std::vector<T_JNJR32_REC> ReadRemunerations(Element value) {
    std::vector<T_JNJR32_REC> entries;
    std::set<std::pair<int, int>> keys;
    size_t count = 0;
    for (const Element item : RequireArray(value, KeyPath("remunerations"))) {
        const KeyPath path("remunerations", count++);
        T_JNJR32_REC r;
        const Object obj = ReadBlock(item, path, Blocks().remuneration, r);
        RequireKeys(obj, path, {"sYMD", "eYMD", "TYPE", "PRICE"});
        const int scheme = ReadScheme(r.TYPE, path.Key("TYPE"));
        if (scheme == Scheme::Gap) {
            Fail(path.Key("TYPE"), "a remuneration cannot belong to a gap entry");
        }
        if (r.sYMD > r.eYMD) {
            Fail(path,
                 "starts (" + MonthText(r.sYMD) + ") after it ends (" + MonthText(r.eYMD) + ")");
        }
        // A bonus covers exactly one month.
        if (r.KUBUN == RemunerationKind::Bonus && r.sYMD != r.eYMD) {
            Fail(path, "a bonus falls in one month: sYMD and eYMD must be equal");
        }
        if (Contains(obj, "YMD") && r.YMD != r.eYMD) {
            Fail(path.Key("YMD"), "must equal eYMD, the key month of the entry");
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

// The count is checked before any entry is read; an entry's place is the size of the vector before
// the entry is added.
std::vector<T_JNJR95_REC> ReadDependants(Element value) {
    const Array list = RequireArray(value, KeyPath("dependants"));
    if (list.size() > kMaxDependants) {
        Fail("dependants", "at most " + std::to_string(kMaxDependants) + " dependants are held");
    }
    std::vector<T_JNJR95_REC> dependants;
    for (const Element item : list) {
        const KeyPath path("dependants", dependants.size());
        ReadBlock(item, path, Blocks().dependant, dependants.emplace_back());
    }
    return dependants;
}

// Only the Result fields of the settings layout are read, then turned into PartnerFigures.
PartnerFigures ReadPartner(Element value) {
    T_JNJR980_REC figures;
    ReadBlock(value, KeyPath("spouse"), Blocks().spouse, figures);
    return PartnerFiguresOf(figures);
}

// Runs after all blocks, so FUYOU can be compared with the dependants read; FUYOU is compared only
// when given as a whole number. The Okinawa order is checked only when the flag is set and both
// dates are filled.
void CheckPerson(Element value, const T_CASE_REC& rec) {
    const Object obj = RequireObject(value, KeyPath("person"));
    RequireKeys(obj, KeyPath("person"), {"BIRTH"});
    int64_t fuyou = 0;
    if (obj.at_key("FUYOU").get(fuyou) == simdjson::SUCCESS &&
        fuyou != static_cast<int64_t>(rec.dependants.size())) {
        Fail("person.FUYOU", std::to_string(fuyou) + " does not match the " +
                                 std::to_string(rec.dependants.size()) + " entries of dependants");
    }
    const T_JNJR99_REC& p = rec.person;
    if (p.OKINAWA && !p.S_OKINAWA.empty() && !p.E_OKINAWA.empty() && p.E_OKINAWA < p.S_OKINAWA) {
        Fail("person.E_OKINAWA", "the Okinawa residence ends before it starts");
    }
}

using BlockReader = void (*)(Element, CaseFile&);

// In reading order: the periods need the birth date for their gap entries.
constexpr std::array<std::pair<std::string_view, BlockReader>, 10> kBlockReaders{{
    {"person",
     [](Element v, CaseFile& f) {
         // RecomputeDerived follows the person fields at once, before any later block is read.
         ReadBlock(v, KeyPath("person"), Blocks().person, f.record.person);
         f.record.RecomputeDerived();
     }},
    {"contact",
     [](Element v, CaseFile& f) {
         ReadBlock(v, KeyPath("contact"), Blocks().contact, f.record.contact);
     }},
    {"dependants", [](Element v, CaseFile& f) { f.record.dependants = ReadDependants(v); }},
    {"averages",
     [](Element v, CaseFile& f) {
         ReadBlock(v, KeyPath("averages"), Blocks().averages, f.record.averages);
     }},
    {"periods", [](Element v, CaseFile& f) { f.record.SetPeriods(ReadPeriods(v)); }},
    {"remunerations",
     [](Element v, CaseFile& f) { f.record.SetRemunerations(ReadRemunerations(v)); }},
    {"settings",
     [](Element v, CaseFile& f) {
         ReadBlock(v, KeyPath("settings"), Blocks().settings, f.record.settings);
     }},
    {"spouse", [](Element v, CaseFile& f) { f.record.partner = ReadPartner(v); }},
    {"organisation",
     [](Element v, CaseFile& f) {
         ReadBlock(v, KeyPath("organisation"), Blocks().organisation, f.record.organisation);
     }},
    {"today", [](Element v, CaseFile& f) { f.today = ReadDate(v, KeyPath("today")); }},
}};
// Must stay the place of person in kBlockReaders.
constexpr size_t kPersonBlock = 0;

// The blocks of the document by their place in kBlockReaders; every key is checked before any
// block is read.
std::array<std::optional<Element>, kBlockReaders.size()> SortBlocks(Object doc) {
    // One slot per reader, filled from the document's keys whatever their order; the lookup is
    // linear over the ten names.
    std::array<std::optional<Element>, kBlockReaders.size()> blocks;
    for (const auto [key, value] : doc) {
        const auto reader = std::find_if(kBlockReaders.begin(), kBlockReaders.end(),
                                         [&](const auto& r) { return r.first == key; });
        if (reader == kBlockReaders.end()) {
            Fail(std::string(key), "unknown key");
        }
        std::optional<Element>& block = blocks[reader - kBlockReaders.begin()];
        if (block) {
            Fail(std::string(key), "is given twice");
        }
        block = value;
    }
    return blocks;
}

// The file leaves the case number out of every block but person, so it is copied from person into
// each of them.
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

CaseFile ReadCase(Element root) {
    const auto blocks = SortBlocks(RequireObject(root, KeyPath("(case)")));
    if (!blocks[kPersonBlock]) {
        Fail("person", "is required");
    }
    CaseFile file;
    // Blocks are read in the order of kBlockReaders, not in document order; absent blocks other
    // than person leave the record's defaults.
    for (size_t i = 0; i < kBlockReaders.size(); ++i) {
        if (blocks[i]) {
            kBlockReaders[i].second(*blocks[i], file);
        }
    }
    CheckPerson(*blocks[kPersonBlock], file.record);
    AssignCaseNumber(file.record);
    file.record.ApplyReadBackCorrections();
    file.record.MarkLoaded();
    return file;
}

// --- parsing ---

// Keeps nothing but the first complaint about the text.
class FirstComplaint final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Every event is accepted; only an error stops the parse, keeping its message.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        complaint = e.what();
        return false;
    }

    std::string complaint;
};

// The fast parser names no place in the text, so a text it refuses is read again by one that
// says where and what it found there. Only where that one takes the text (a number beyond 64
// bits, nesting deeper than the fast parser goes) is the fast parser's reason given.
[[noreturn]] void RefuseDocument(std::string_view text, simdjson::error_code error) {
    FirstComplaint sax;
    // sax_parse returns true when it accepts the text, and only then is the fast parser's own
    // reason used.
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) {
        sax.complaint = simdjson::error_message(error);
    }
    throw CaseFileError("not a JSON document: " + sax.complaint);
}

// Each thread keeps one parser with its buffers from case to case; the buffers grown for an
// unusually large text are given back once it has been read.
class ThreadParser {
public:
    // Binds to the thread's parser; a buffer grown beyond 1 MiB (1 << 20 bytes) is dropped by
    // assigning a fresh parser when the reader finishes. Copying is deleted because a copy would
    // share the same parser and reset it a second time.
    ThreadParser() : parser_(Parser()) {}
    ~ThreadParser() {
        if (parser_.capacity() > kKeptParserCapacity) {
            parser_ = simdjson::dom::parser();
        }
    }
    ThreadParser(const ThreadParser&) = delete;
    ThreadParser& operator=(const ThreadParser&) = delete;

    simdjson::dom::parser* operator->() { return &parser_; }

private:
    static simdjson::dom::parser& Parser() {
        thread_local simdjson::dom::parser parser;
        return parser;
    }

    simdjson::dom::parser& parser_;
};

// --- writing ---

const std::string& StoredText(const std::string& text, const std::string& path) {
    // nlohmann's dump throws on invalid UTF-8, so the text is checked here, where the field's path
    // can be named.
    if (!IsValidUtf8(text)) {
        Fail(path, "the stored text is not valid UTF-8: " + Quoted(Utf8Printable(text)));
    }
    return text;
}

// An empty date or time and a month of 0 become null, which WriteBlock leaves out; numbers,
// booleans and texts are always written, even 0, false and empty texts.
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
    // ordered_json keeps insertion order, so keys come out in layout order.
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

// The counterpart of ReadPartner: only the Result fields are written.
Json WritePartner(const PartnerFigures& partner) {
    return WriteBlock(
        SettingsRowOf(partner), "spouse", SettingsLayout(),
        FieldFilter<T_JNJR980_REC>([](const auto& f) { return f.role == FieldRole::Result; }));
}

}  // namespace

// The message passes through Utf8Printable before it is stored.
CaseFileError::CaseFileError(const std::string& message)
    : std::runtime_error(Utf8Printable(message)) {}

// 1240 gives "2003-04".
std::string MonthText(int monthNumber) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d", YearOfMonthNumber(monthNumber),
                  MonthOfMonthNumber(monthNumber));
    return buf;
}

std::optional<int> ParseMonthText(const std::string& text) {
    // Exactly seven characters with the dash at place 4; the rest is checked as the date on the
    // 1st, so "2003-04" gives 1240.
    if (text.size() != 7 || text[4] != '-') {
        return std::nullopt;
    }
    const auto date = ParseIsoDate(text + "-01");
    if (!date) {
        return std::nullopt;
    }
    return MonthNumber(date->year, date->month);
}

CaseFile ParseCaseFile(std::string_view jsonText) {
    ThreadParser parser;
    Element root;
    // The root lives in this thread's parser, so ReadCase must finish before another parse runs on
    // it.
    const simdjson::error_code error = parser->parse(jsonText.data(), jsonText.size()).get(root);
    if (error != simdjson::SUCCESS) {
        RefuseDocument(jsonText, error);
    }
    return ReadCase(root);
}

CaseFile ReadCaseFile(const std::string& path) {
    // A folder is named as such instead of being opened; the file is read whole, in binary.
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

// Blocks come out in a fixed order; the three lists are always written even when empty, spouse
// only when present and today only when given. YMD is left out since the reader sets it from eYMD,
// and gap periods are skipped, so a period's path counts only the entries written.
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
    // A date must lie before today: with today 2024-05-01, 2024-04-30 passes and 2024-05-01 is
    // refused. Empty dates are skipped.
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
