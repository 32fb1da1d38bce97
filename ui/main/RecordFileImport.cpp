#include "ui/main/RecordFileImport.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/DateParse.h"
#include "core/EnrollmentEdits.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"
#include "engine/StatutoryConstants.h"
#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {

namespace {

// The space layout's date column: 16 bytes, "昭和58年04月01日", then a space.
constexpr size_t kDateBytes = 16;
// The fields of the comma layout; the fourth is not used.
constexpr size_t kSequenceField = 0;
constexpr size_t kDateField = 1;
constexpr size_t kEventField = 2;
constexpr size_t kAmountField = 4;

constexpr std::string_view kYen = "円";

struct LineReading {
    std::optional<ImportRecord> record;
    std::string question;  // the line cannot be read: the adviser is asked whether to skip it
};

LineReading Question(std::string text) {
    return {std::nullopt, std::move(text)};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Outside text as UTF-8; bytes that are not CP932 stay visible as \xNN.
std::string TextOf(std::string_view bytes) {
    const std::optional<std::string> text = DecodeCp932(bytes);
    return text ? *text : Utf8Printable(bytes);
}

// An era date ("平成15年04月01日") or eight digits ("20030401"); dates of the old law are not
// read.
std::optional<Date> DateOf(std::string_view bytes) {
    const std::optional<std::string> text = DecodeCp932(Trimmed(bytes));
    if (!text) {
        return std::nullopt;
    }
    const std::optional<Date> date = ParseEraText(*text);
    if (!date || IsOldLawDate(*date)) {
        return std::nullopt;
    }
    return date;
}

// The decimal digits of the text taken together; none, or more than an amount field holds,
// give no amount.
std::optional<int> AmountOf(const std::string& text) {
    bool found = false;
    int value = 0;
    for (char c : ToHalfWidth(text)) {
        if (!IsDigit(c)) {
            continue;
        }
        found = true;
        if (value > (kLargestAmount - (c - '0')) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return found ? std::optional<int>(value) : std::nullopt;
}

LineReading RecordOf(const Date& date, const std::string& eventText,
                     const std::string& amountText) {
    const ImportEvent event = ImportEventOf(eventText);
    if (event == ImportEvent::Unknown) {
        return Question(texts::EventQuestion(eventText));
    }
    const std::optional<int> amount = AmountOf(amountText);
    if (!amount && event != ImportEvent::Loss) {
        return Question(texts::AmountQuestion(amountText));
    }
    return {ImportRecord{date, event, amount.value_or(0)}, {}};
}

std::string_view AfterFirstSpace(std::string_view text) {
    const size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
}

// The next word, passing over the spaces before it; the text keeps what follows its space.
std::string_view NextWord(std::string_view& text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    const std::string_view word = text.substr(0, text.find(' '));
    text = AfterFirstSpace(text);
    return word;
}

// "12 平成15年04月01日 新規取得 20 200,000円": the sequence number, the date in its 16 bytes
// (or in those after one more word), the event, a word passed over, the amount up to "円".
LineReading ReadSpaceLine(std::string_view line) {
    const std::string_view sequence = line.substr(0, line.find(' '));
    if (std::none_of(sequence.begin(), sequence.end(), IsDigit)) {
        return {};
    }
    std::string_view rest = AfterFirstSpace(line);
    std::optional<Date> date = DateOf(rest.substr(0, kDateBytes));
    if (!date) {
        rest = AfterFirstSpace(rest);
        date = DateOf(rest.substr(0, kDateBytes));
        if (!date) {
            return {};
        }
    }
    rest.remove_prefix(std::min(rest.size(), kDateBytes + 1));
    const std::string event = TextOf(NextWord(rest));
    NextWord(rest);
    const std::string amount = TextOf(Trimmed(rest));
    return RecordOf(*date, event, amount.substr(0, amount.find(kYen)));
}

// The fields of a comma-separated line, trimmed and without their double quotes. A comma inside
// double quotes ("200,000円") belongs to its field.
std::vector<std::string> CommaFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& field : fields) {
        field = std::string(Trimmed(field));
    }
    return fields;
}

bool IsSequenceNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && last == end && value != 0;
}

LineReading ReadCommaLine(std::string_view line) {
    std::vector<std::string> fields = CommaFields(line);
    fields.resize(std::max(fields.size(), kAmountField + 1));
    if (!IsSequenceNumber(fields[kSequenceField])) {
        return Question(texts::kSequenceQuestion);
    }
    const std::optional<Date> date = DateOf(fields[kDateField]);
    if (!date) {
        return Question(texts::DateQuestion(TextOf(fields[kDateField])));
    }
    return RecordOf(*date, TextOf(fields[kEventField]), TextOf(fields[kAmountField]));
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return lines;
}

// Walks the records with the open period and remuneration segment.
class RecordImporter {
public:
    RecordImporter(T_CASE_REC& rec, const ImportWarning& warn)
        : rec_(rec), warn_(warn), limit_(rec.Derived().age60Month) {}

    // False once a record reached the age-60 month: the records after it are not taken.
    bool Take(const ImportRecord& record);
    // Closes what is still open at the month before the age-60 month.
    void Finish();

private:
    void GiveWay(int month);
    void Open(int month, int amount);
    void Close(int last);
    void ChangeAmount(int month, int amount);
    void AddSegment(int last);
    void AddBonus(int month, int amount);

    T_CASE_REC& rec_;
    const ImportWarning& warn_;
    // The age-60 month, from the age-reckoning month: a client born on the 1st reaches 60 in the
    // month before the birthday's month, and the save keeps nothing from that month on.
    const int limit_;
    bool open_ = false;
    int periodFirst_ = 0;
    int segmentFirst_ = 0;
    int split_ = 0;
    int amount_ = 0;
};

bool RecordImporter::Take(const ImportRecord& record) {
    const int dated = MonthNumberOfDate(record.date);
    // A loss ends the period in the month before its date; the month of the loss itself may
    // already belong to the next entry.
    GiveWay(record.event == ImportEvent::Loss ? dated - 1 : dated);
    const int month = std::min(dated, limit_);
    switch (record.event) {
        case ImportEvent::NewAcquisition:
        case ImportEvent::ReAcquisition:
            if (open_) {
                Close(month - 1);
            }
            Open(month, record.amount);
            break;
        case ImportEvent::Loss:
            if (open_) {
                Close(month - 1);
                open_ = false;
            }
            break;
        case ImportEvent::Bonus:
            AddBonus(month, record.amount);
            break;
        case ImportEvent::MonthlyChange:
            if (!open_) {
                Open(month, record.amount);
            } else {
                ChangeAmount(month, record.amount);
            }
            break;
        case ImportEvent::Unknown:
            break;
    }
    return month < limit_;
}

void RecordImporter::Finish() {
    if (open_) {
        Close(limit_ - 1);
    }
}

// An entry holding the month gives way to the imported records.
void RecordImporter::GiveWay(int month) {
    std::vector<T_JNJR03_REC> kept;
    bool removed = false;
    for (const T_JNJR03_REC& p : rec_.Periods()) {
        if (p.TYPE != kGapType && p.sYMD <= month && month <= p.eYMD) {
            removed = true;
            warn_(texts::kOverlapRemoved);
        } else {
            kept.push_back(p);
        }
    }
    if (removed) {
        rec_.SetPeriods(std::move(kept));
        rec_.MarkModified();
    }
}

void RecordImporter::Open(int month, int amount) {
    open_ = true;
    periodFirst_ = month;
    segmentFirst_ = month;
    split_ = 0;
    amount_ = amount;
}

void RecordImporter::Close(int last) {
    if (last >= segmentFirst_) {
        AddSegment(last);
    }
    if (last >= periodFirst_) {
        AddEmployeesPeriod(rec_, periodFirst_, last);
    }
}

// A change in the segment's own first month keeps the amount the segment began with.
void RecordImporter::ChangeAmount(int month, int amount) {
    if (month <= segmentFirst_) {
        return;
    }
    AddSegment(month - 1);
    segmentFirst_ = month;
    split_ = month - 1;
    amount_ = amount;
}

void RecordImporter::AddSegment(int last) {
    PutRemuneration(rec_, {last, RemunerationKind::Segment, segmentFirst_, last, split_, amount_,
                           std::to_string(Scheme::Kosei), ""});
}

void RecordImporter::AddBonus(int month, int amount) {
    PutRemuneration(rec_, {month, RemunerationKind::Bonus, month, month, 0,
                           std::min(amount, statutory::kHighestStandardBonus),
                           std::to_string(Scheme::Kosei), ""});
}

}  // namespace

ImportEvent ImportEventOf(std::string_view text) {
    struct Marker {
        std::string_view text;
        ImportEvent event;
    };
    static constexpr Marker kMarkers[] = {
        {"賞与", ImportEvent::Bonus},
        {"喪失", ImportEvent::Loss},
        {"月額変更", ImportEvent::MonthlyChange},
        {"再取得", ImportEvent::ReAcquisition},
        {"新規取得", ImportEvent::NewAcquisition},
    };
    for (const Marker& m : kMarkers) {
        if (text.find(m.text) != std::string_view::npos) {
            return m.event;
        }
    }
    return ImportEvent::Unknown;
}

RecordFileReading ReadRecordFile(std::string_view bytes, RecordFileLayout layout,
                                 const SkipQuestion& ask) {
    RecordFileReading reading;
    for (std::string_view line : Lines(bytes)) {
        if (Trimmed(line).empty()) {
            continue;
        }
        const LineReading r =
            layout == RecordFileLayout::SpaceSeparated ? ReadSpaceLine(line) : ReadCommaLine(line);
        if (r.record) {
            reading.records.push_back(*r.record);
        } else if (!r.question.empty() && !ask(r.question)) {
            reading.stopped = true;
            break;
        }
    }
    return reading;
}

void ImportRecords(T_CASE_REC& rec, const RecordFileReading& reading, const ImportWarning& warn) {
    if (!reading.records.empty() || reading.stopped) {
        rec.MarkModified();
    }
    RecordImporter importer(rec, warn);
    for (const ImportRecord& record : reading.records) {
        if (!importer.Take(record)) {
            break;
        }
    }
    importer.Finish();
    rec.RebuildGapEntries();
}

}  // namespace vernoa
