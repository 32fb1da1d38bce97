#include "ui/main/RecordFileImport.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/DateParse.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"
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

LineReading RecordOf(const Date& date, const std::string& eventText,
                     const std::string& amountText) {
    const ImportEvent event = ImportEventOf(eventText);
    if (event == ImportEvent::Unknown) {
        return Question(texts::EventQuestion(eventText));
    }
    const std::optional<int> amount = AmountOfDigits(amountText);
    if (!amount && event != ImportEvent::Loss) {
        return Question(AmountQuestion(amountText));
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

}  // namespace

RecordFileReading ReadRecordFile(std::string_view bytes, RecordFileLayout layout,
                                 const SkipQuestion& ask) {
    RecordFileReading reading;
    for (std::string_view line : TextLines(bytes)) {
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
    WalkImportRecords(rec, reading.records, warn);
}

}  // namespace vernoa
