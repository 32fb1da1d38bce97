#include "case/AgencyRecordText.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/EnrollmentEdits.h"

namespace vernoa {

namespace {

constexpr std::string_view kNationalMarker = "月別納付状況";
constexpr std::string_view kEmployeesMarker = "標準報酬月額";
constexpr std::string_view kFiscalYear = "年度";
constexpr std::string_view kAge = "歳";
constexpr std::string_view kPaid = "納付";
constexpr std::string_view kFrom = "自：";
constexpr std::string_view kTo = "至：";
constexpr std::string_view kYen = "円";
constexpr std::string_view kBonusMark = "賞";
constexpr std::string_view kIdeographicSpace = "　";

// A fiscal-year record: the year's cells follow its first 16 bytes ("平成15年度 38歳 "), one
// token a month from April to March.
constexpr size_t kFiscalYearHeadBytes = 16;
constexpr int kMonthsInFiscalYear = 12;
constexpr int kAprilToDecember = 9;
constexpr int kMaxContinuationLines = 27;
// A remuneration record's date: "平成15年04月", era, two-digit year, 年, two-digit month, 月.
constexpr size_t kEraBytes = 4;
constexpr size_t kRecordDateBytes = 12;
// A block line holding only its date ("自：平成15年04月"); a longer one goes on after a space.
constexpr size_t kBlockDateBytes = 16;
constexpr int kSixteenYears = 16 * 12;
constexpr int kApril = 4;
// The agency gives months; a record is dated on the 10th of its month.
constexpr int kRecordDay = 10;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        replaced.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    text = replaced.append(text, start);
}

// Table cells copied from a browser come separated by tabs: a cell becomes a space-separated
// token, and a tab after a space only doubled the separator.
std::string CleanedLine(std::string line) {
    if (line.find('\t') == std::string::npos) {
        return line;
    }
    ReplaceAll(line, " \t", " ");
    ReplaceAll(line, "\t", " ");
    return line + ' ';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string WithoutLeadingSpaces(std::string line) {
    for (;;) {
        if (line.starts_with(' ')) {
            line.erase(0, 1);
        } else if (line.starts_with(kIdeographicSpace)) {
            line.erase(0, kIdeographicSpace.size());
        } else {
            return line;
        }
    }
}

std::string CleanedEmployeesLine(std::string line) {
    ReplaceAll(line, "\t ", " ");
    return WithoutLeadingSpaces(CleanedLine(std::move(line)));
}

// The CP932 bytes of a line, which the page's column positions count in.
class Cp932Line {
public:
    explicit Cp932Line(const std::string& utf8) {
        Cp932Encoding encoded = EncodeCp932(utf8);
        ok_ = encoded.ok;
        bytes_ = std::move(encoded.bytes);
    }

    bool ok() const { return ok_; }
    size_t size() const { return bytes_.size(); }
    std::string_view bytes() const { return bytes_; }
    // The text from a byte offset on, when the offset lies inside the line on a character's
    // first byte.
    std::optional<std::string> TextFrom(size_t offset) const {
        if (!ok_ || offset > bytes_.size() || !IsCharacterStart(offset)) {
            return std::nullopt;
        }
        return DecodeCp932(std::string_view(bytes_).substr(offset));
    }
    bool IsCharacterStart(size_t offset) const {
        size_t at = 0;
        while (at < offset) {
            at += IsLeadByte(static_cast<unsigned char>(bytes_[at])) ? 2 : 1;
        }
        return at == offset;
    }

private:
    static bool IsLeadByte(unsigned char b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }

    std::string bytes_;
    bool ok_ = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The year of an era whose name opens the bytes: two digits after the era's name, or "元" for
// its first year.
std::optional<int> EraYearAt(std::string_view bytes) {
    struct EraOpening {
        std::string_view name;
        int yearBase;
    };
    static const EraOpening kEras[] = {{"昭和", 1925}, {"平成", 1988}, {"令和", 2018}};
    static const std::string kFirstYear = EncodeCp932("元").bytes;
    if (bytes.size() < kEraBytes + 2) {
        return std::nullopt;
    }
    for (const EraOpening& era : kEras) {
        if (bytes.substr(0, kEraBytes) != EncodeCp932(era.name).bytes) {
            continue;
        }
        const std::string_view digits = bytes.substr(kEraBytes, 2);
        if (digits == kFirstYear) {
            return era.yearBase + 1;
        }
        if (!IsDigit(digits[0]) || !IsDigit(digits[1])) {
            return std::nullopt;
        }
        return era.yearBase + (digits[0] - '0') * 10 + (digits[1] - '0');
    }
    return std::nullopt;
}

// ---- The monthly payment table ----

// The fiscal-year records: a line with the year and the age is one by itself; a line with the
// year alone opens one, which takes the lines after it up to the next year's line.
std::vector<std::string> FiscalYearRecords(const std::vector<std::string>& lines) {
    std::vector<std::string> records;
    std::optional<std::string> open;
    int continuations = 0;
    const auto finish = [&] {
        if (open) {
            records.push_back(std::move(*open));
            open.reset();
        }
    };
    for (const std::string& raw : lines) {
        const std::string line = CleanedLine(raw);
        if (Contains(line, kFiscalYear)) {
            finish();
            if (Contains(line, kAge)) {
                records.push_back(line);
            } else if (line != kFiscalYear) {
                open = line;
                continuations = 0;
            }
        } else if (open) {
            if (continuations == kMaxContinuationLines) {
                finish();
            } else {
                *open += ' ' + line;
                ++continuations;
            }
        }
    }
    // The last year is complete when the text ends.
    finish();
    return records;
}

int MonthOfCell(int fiscalYear, int cell) {
    return cell < kAprilToDecember ? MonthNumber(fiscalYear, cell + kApril)
                                   : MonthNumber(fiscalYear + 1, cell - kAprilToDecember + 1);
}

// The paid months of one fiscal-year record; false when the record cannot be read.
bool AddPaidMonths(const std::string& record, std::set<int>& months) {
    const Cp932Line line(record);
    const std::optional<int> year = line.ok() ? EraYearAt(line.bytes()) : std::nullopt;
    if (!year) {
        return false;
    }
    const std::optional<std::string> cells = line.TextFrom(kFiscalYearHeadBytes);
    if (!cells) {
        return false;
    }
    std::string_view rest = *cells;
    for (int cell = 0; cell < kMonthsInFiscalYear && !rest.empty(); ++cell) {
        const size_t space = rest.find(' ');
        if (Contains(rest.substr(0, space), kPaid)) {
            months.insert(MonthOfCell(*year, cell));
        }
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return true;
}

bool StartsWithEraName(const std::string& text) {
    return text.starts_with("昭和") || text.starts_with("平成") || text.starts_with("令和");
}

void ImportNationalPart(T_CASE_REC& rec, const std::vector<std::string>& lines,
                        AgencyTextImport& result) {
    std::set<int> paid;
    for (const std::string& record : FiscalYearRecords(lines)) {
        if (!AddPaidMonths(record, paid) && StartsWithEraName(record)) {
            result.unreadLines.push_back(record);
        }
    }
    for (auto it = paid.begin(); it != paid.end();) {
        const int first = *it;
        int last = first;
        while (++it != paid.end() && *it == last + 1) {
            last = *it;
        }
        AddPaidCategory1Period(rec, first, last);
    }
    result.nationalPart = true;
}

// ---- The remuneration history ----

// The month of a record's opening date, "平成15年04月".
std::optional<int> RecordMonth(const Cp932Line& line) {
    const std::optional<int> year = EraYearAt(line.bytes());
    if (!year || line.size() < kRecordDateBytes || !line.IsCharacterStart(kRecordDateBytes)) {
        return std::nullopt;
    }
    const std::string_view b = line.bytes();
    const std::string_view monthDigits = b.substr(kEraBytes + 4, 2);
    if (b.substr(kEraBytes + 2, 2) != EncodeCp932("年").bytes ||
        b.substr(kEraBytes + 6, 2) != EncodeCp932("月").bytes || !IsDigit(monthDigits[0]) ||
        !IsDigit(monthDigits[1])) {
        return std::nullopt;
    }
    const int month = (monthDigits[0] - '0') * 10 + (monthDigits[1] - '0');
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    return MonthNumber(*year, month);
}

// The amount text: after the first space, up to "円".
std::string AmountText(const std::string& record) {
    const size_t space = record.find(' ');
    if (space == std::string::npos) {
        return {};
    }
    const std::string after = record.substr(space + 1);
    return after.substr(0, after.find(kYen));
}

// A record whose date comes after a name: its first character and first word are passed over.
std::optional<std::string> AfterNameAndWord(const std::string& line) {
    const Cp932Line bytes(line);
    const size_t firstWidth = bytes.ok() && bytes.size() > 0 && !bytes.IsCharacterStart(1) ? 2 : 1;
    std::optional<std::string> rest = bytes.TextFrom(firstWidth);
    if (!rest) {
        return std::nullopt;
    }
    std::string text = WithoutLeadingSpaces(*rest);
    const size_t space = text.find(' ');
    return space == std::string::npos ? std::string()
                                      : WithoutLeadingSpaces(text.substr(space + 1));
}

enum class Reading { Record, NotRecord, Unreadable, Stop };

// Reads the records of the remuneration history, asking about amounts without digits.
class EmployeesReader {
public:
    explicit EmployeesReader(const SkipQuestion& ask) : ask_(ask) {}

    Reading Read(const std::string& line);
    const std::vector<ImportRecord>& records() const { return records_; }

private:
    // A record opening with its date; a new acquisition, or else a bonus when the text after
    // the date names one and a monthly change otherwise.
    Reading Dated(const std::string& record, bool acquisition);

    const SkipQuestion& ask_;
    std::vector<ImportRecord> records_;
};

bool HasEra(const std::string& line) {
    return Contains(line, "昭和") || Contains(line, "平成") || Contains(line, "令和");
}

Reading EmployeesReader::Read(const std::string& line) {
    if (StartsWithEraName(line)) {
        return Dated(line, false);
    }
    if (!HasEra(line) || Contains(line, kFrom) || Contains(line, kTo)) {
        return Reading::NotRecord;
    }
    const std::optional<std::string> record = AfterNameAndWord(line);
    if (!record || !StartsWithEraName(*record)) {
        return Reading::Unreadable;
    }
    return Dated(*record, true);
}

Reading EmployeesReader::Dated(const std::string& record, bool acquisition) {
    const Cp932Line bytes(record);
    const std::optional<int> month = RecordMonth(bytes);
    if (!month) {
        return Reading::Unreadable;
    }
    const std::string amountText = AmountText(record);
    const std::optional<int> amount = AmountOfDigits(amountText);
    if (!amount) {
        return ask_(AmountQuestion(amountText)) ? Reading::NotRecord : Reading::Stop;
    }
    ImportEvent event = ImportEvent::NewAcquisition;
    if (!acquisition) {
        const bool bonus = Contains(bytes.TextFrom(kRecordDateBytes).value_or(""), kBonusMark);
        event = bonus ? ImportEvent::Bonus : ImportEvent::MonthlyChange;
    }
    const Date first = FirstDayOfMonthNumber(*month);
    records_.push_back({Date{first.year, first.month, kRecordDay}, event, *amount});
    return Reading::Record;
}

// A block line ("自：平成15年04月 ...") clears the pending prefix; what follows its date is read
// as a line of its own. Nothing is left of a line too short for its date.
std::optional<std::string> AfterBlockDate(const std::string& line, bool& unreadable) {
    const Cp932Line bytes(line);
    if (bytes.ok() && bytes.size() == kBlockDateBytes) {
        return std::nullopt;
    }
    std::optional<std::string> rest = bytes.TextFrom(kBlockDateBytes + 1);
    unreadable = !rest.has_value();
    return rest;
}

void ImportEmployeesPart(T_CASE_REC& rec, const std::vector<std::string>& lines,
                         const SkipQuestion& ask, const ImportWarning& warn,
                         AgencyTextImport& result) {
    EmployeesReader reader(ask);
    bool inBlock = false;
    std::string prefix;
    for (const std::string& raw : lines) {
        std::string line = CleanedEmployeesLine(raw);
        if (Contains(line, kFrom) || Contains(line, kTo)) {
            inBlock = true;
            prefix.clear();
            bool unreadable = false;
            std::optional<std::string> rest = AfterBlockDate(line, unreadable);
            if (unreadable) {
                result.unreadLines.push_back(line);
            }
            if (!rest) {
                continue;
            }
            line = WithoutLeadingSpaces(std::move(*rest));
        }
        if (!Contains(line, kYen)) {
            const std::string_view trimmed = Trimmed(line);
            if (inBlock && !trimmed.empty()) {
                prefix += prefix.empty() ? std::string(trimmed) : ' ' + std::string(trimmed);
            }
            continue;
        }
        const std::string record = prefix.empty() ? line : prefix + ' ' + line;
        prefix.clear();
        const Reading reading = reader.Read(record);
        if (reading == Reading::Unreadable) {
            result.unreadLines.push_back(record);
        } else if (reading == Reading::Stop) {
            result.stopped = true;
            break;
        }
    }
    WalkImportRecords(rec, reader.records(), warn,
                      SixteenthSchoolYearApril(rec.Derived().ageMonth));
    result.employeesPart = true;
}

}  // namespace

int SixteenthSchoolYearApril(int ageMonth) {
    const int monthsSinceApril = (MonthOfMonthNumber(ageMonth) - kApril + 12) % 12;
    return ageMonth - monthsSinceApril + kSixteenYears;
}

AgencyTextImport ImportAgencyText(T_CASE_REC& rec, std::string_view text, const SkipQuestion& ask,
                                  const ImportWarning& warn) {
    AgencyTextImport result;
    std::vector<std::string> lines;
    for (std::string_view line : TextLines(text)) {
        lines.emplace_back(line);
    }
    if (Contains(text, kNationalMarker)) {
        ImportNationalPart(rec, lines, result);
    }
    if (Contains(text, kEmployeesMarker)) {
        ImportEmployeesPart(rec, lines, ask, warn, result);
    }
    return result;
}

}  // namespace vernoa
