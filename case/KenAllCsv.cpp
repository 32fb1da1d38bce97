/*
 * Reads the postal service's CP932 list of town-area codes into address rows. ReadKenAll passes
 * each line through ParseLine, which decodes it, splits it and checks the code, prefecture and
 * city. Consecutive lines of one code are glued together while a full-width bracket note is still
 * open. Each finished line goes to AreaRows, which reduces the town column with KenAllTownArea and
 * keeps each address once. A fault in any line throws PostalDataError naming the file and line, so
 * a bad file returns no rows at all.
 */
#include "case/KenAllCsv.h"

#include <fstream>
#include <optional>
#include <set>
#include <string_view>

#include "core/Cp932.h"

namespace vernoa {

namespace {

// A line must split into exactly this many fields; more or fewer is refused.
constexpr size_t kColumns = 15;
// Columns counted from 0.
constexpr size_t kCodeColumn = 2;
constexpr size_t kPrefectureColumn = 6;
constexpr size_t kCityColumn = 7;
constexpr size_t kTownColumn = 8;

constexpr std::string_view kNoteOpen = "（";
constexpr std::string_view kNoteClose = "）";
constexpr std::string_view kNotListed = "以下に掲載がない場合";
constexpr std::string_view kNumberFollows = "がくる場合";
constexpr std::string_view kWhole = "一円";
constexpr std::string_view kFloor = "階";
constexpr std::string_view kFullWidthDigits[] = {"０", "１", "２", "３", "４",
                                                 "５", "６", "７", "８", "９"};
// A prefecture must end in one of these with something before it, so a lone 県 fails.
constexpr std::string_view kPrefectureEnds[] = {"都", "道", "府", "県"};

// A line as the list writes it, before a split note is joined.
struct KenAllLine {
    std::string code;
    std::string prefecture;
    std::string city;
    std::string town;
};

// Counts non-overlapping occurrences, since each search resumes after the previous match.
size_t Count(std::string_view text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// "Ｘ（Ａ、Ｂ" has one opening bracket and no closing one, so it is open and the next line of the same
// code continues it.
bool NoteOpen(std::string_view town) {
    return Count(town, kNoteOpen) > Count(town, kNoteClose);
}

// "１２階": a floor of a building with a code for each floor.
bool IsFloor(std::string_view text) {
    if (!text.ends_with(kFloor)) {
        return false;
    }
    text.remove_suffix(kFloor.size());
    bool digits = false;
    // Each pass strips one leading full-width digit. "１２階" loses 階, then １ and ２, and ends empty
    // with digits seen, so it is a floor; "地階" leaves 地 and is not.
    for (bool more = true; more && !text.empty();) {
        more = false;
        for (std::string_view digit : kFullWidthDigits) {
            if (text.starts_with(digit)) {
                text.remove_prefix(digit.size());
                digits = more = true;
            }
        }
    }
    return digits && text.empty();
}

// A last note naming a floor, "（１２階）", stays as "１２階": the floor is part of the address.
void UnbracketFloor(std::string& town) {
    // Only the last opening bracket is looked at, and only when the text ends with a closing one:
    // "Ｘビル（１２階）" yields "１２階" and becomes "Ｘビル１２階".
    const size_t note = town.rfind(kNoteOpen);
    if (note == std::string::npos || !town.ends_with(kNoteClose)) {
        return;
    }
    const size_t from = note + kNoteOpen.size();
    const std::string floor = town.substr(from, town.size() - kNoteClose.size() - from);
    if (IsFloor(floor)) {
        town.replace(note, std::string::npos, floor);
    }
}

bool IsPrefecture(std::string_view name) {
    for (std::string_view end : kPrefectureEnds) {
        if (name.size() > end.size() && name.ends_with(end)) {
            return true;
        }
    }
    return false;
}

// Splits a line of comma-separated values; a quoted value may hold commas and doubled quotes.
std::optional<std::vector<std::string>> SplitCsv(std::string_view line) {
    // Starts with one empty field, so an empty line gives one field and a trailing comma adds an
    // empty last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a doubled quote stands for one quote character; any other quote only
        // toggles quoting and is not kept.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // A quote left open at the end of the line makes the line unusable; it is not joined with the
    // next line.
    if (quoted) {
        return std::nullopt;
    }
    return fields;
}

KenAllLine ParseLine(std::string bytes, const std::string& where) {
    // getline splits only on newline, so the CR of a CRLF line is removed here, before decoding.
    if (bytes.ends_with('\r')) {
        bytes.pop_back();
    }
    const std::optional<std::string> text = DecodeCp932(bytes);
    if (!text) {
        throw PostalDataError(where + ": not CP932 text");
    }
    const std::optional<std::vector<std::string>> f = SplitCsv(*text);
    if (!f) {
        throw PostalDataError(where + ": a quoted value is not closed");
    }
    if (f->size() != kColumns) {
        throw PostalDataError(where + ": " + std::to_string(kColumns) +
                              " columns expected, found " + std::to_string(f->size()));
    }
    // Column numbers in the messages count from 1, while the constants count from 0.
    const std::string& code = (*f)[kCodeColumn];
    if (!IsPostalCode(code)) {
        throw PostalDataError(where + ", column 3 (code): seven digits expected: " + code);
    }
    if (!IsPrefecture((*f)[kPrefectureColumn])) {
        throw PostalDataError(where + ", column 7 (prefecture): not a prefecture: " +
                              (*f)[kPrefectureColumn] + " (is the file KEN_ALL.CSV in CP932?)");
    }
    if ((*f)[kCityColumn].empty()) {
        throw PostalDataError(where + ", column 8 (city): empty");
    }
    return {code, (*f)[kPrefectureColumn], (*f)[kCityColumn], (*f)[kTownColumn]};
}

// Collects the rows, each address once.
class AreaRows {
public:
    void Add(const KenAllLine& line) {
        // The town is reduced before the duplicate check, so lines that differ only in their notes
        // collapse into one row. Rows from this list always get Office false.
        T_AREA_REC row{line.code, line.prefecture, line.city, KenAllTownArea(line.town), false};
        // The key joins all four address fields with tabs; insert().second is false for a key
        // already seen, and that row is dropped.
        if (seen_.insert(row.ZIP + '\t' + row.Address1 + '\t' + row.Address2 + '\t' + row.Address3)
                .second) {
            rows_.push_back(std::move(row));
        }
    }
    std::vector<T_AREA_REC> Take() { return std::move(rows_); }

private:
    std::set<std::string> seen_;
    std::vector<T_AREA_REC> rows_;
};

}  // namespace

std::string KenAllTownArea(const std::string& town) {
    std::string area = town;
    UnbracketFloor(area);
    const size_t note = area.find(kNoteOpen);
    // The text from the first opening bracket is cut when the note ends the text or never closes;
    // a bracket that closes before further text stays.
    if (note != std::string::npos && (area.ends_with(kNoteClose) || NoteOpen(area))) {
        area.erase(note);
    }
    // 一円 on its own is kept as a town name; only a longer name ending in it stands for the whole
    // area.
    const bool whole = area.ends_with(kWhole) && area != kWhole;
    // These notes name no town, so the area is empty and the row keeps only the prefecture and the
    // city.
    if (area == kNotListed || area.ends_with(kNumberFollows) || whole) {
        return {};
    }
    return area;
}

std::vector<T_AREA_REC> ReadKenAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw PostalDataError(file + ": cannot be opened");
    }
    AreaRows rows;
    std::optional<KenAllLine> split;  // a line whose note goes on in the next line
    int number = 0;
    for (std::string bytes; std::getline(in, bytes);) {
        ++number;
        // Blank lines are skipped but still counted, so reported line numbers match the file.
        if (bytes.empty() || bytes == "\r") {
            continue;
        }
        const KenAllLine line = ParseLine(bytes, file + " line " + std::to_string(number));
        // A continuation repeats the code and has its town text appended. A different code first
        // flushes the pending line, even if its note is still open, and then starts a new pending
        // line.
        if (split && split->code == line.code) {
            split->town += line.town;
        } else {
            if (split) {
                rows.Add(*split);
            }
            split = line;
        }
        // Once the brackets balance, the joined line is complete.
        if (!NoteOpen(split->town)) {
            rows.Add(*split);
            split.reset();
        }
    }
    // Reaching the end only sets eof and fail, which is normal here; bad() signals a read failure.
    if (in.bad()) {
        throw PostalDataError(file + ": cannot be read after line " + std::to_string(number));
    }
    // A note still open at the end of the file is added as it stands, and KenAllTownArea cuts the
    // unclosed note.
    if (split) {
        rows.Add(*split);
    }
    std::vector<T_AREA_REC> result = rows.Take();
    if (result.empty()) {
        throw PostalDataError(file + ": holds no postal code");
    }
    return result;
}

}  // namespace vernoa
