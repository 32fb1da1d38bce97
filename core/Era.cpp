/*
 * Names dates by Japanese era and formats them through a small pattern language. EraOfDate picks
 * the latest era whose first day is not after the date, and EraYear counts from 1 in that era's
 * first calendar year. PatternWriter walks a pattern: runs of letters become era, date, weekday
 * and time parts, quoted text is copied without its quotes, and anything else passes through
 * unchanged. The parsable-era table is separate, and its base plus the era year gives the western
 * year.
 */
#include "core/Era.h"

#include <array>
#include <cstdio>

#include "core/Calendar.h"

namespace vernoa {

namespace {

// The eras in order of their first day.
constexpr std::array<Era, 5> kEras{{
    {"明治", {1868, 1, 1}},
    {"大正", {1912, 7, 30}},
    {"昭和", {1926, 12, 25}},
    {"平成", {1989, 1, 8}},
    {"令和", {2019, 5, 1}},
}};

// Eras read by the parser of typed and imported dates.
constexpr std::array<EraBase, 3> kParsableEras{{
    {"昭和", 1925},
    {"平成", 1988},
    {"令和", 2018},
}};

// Indexed by WeekdayIndex, so Monday comes first.
constexpr std::array<std::string_view, 7> kShortWeekdays{"月", "火", "水", "木", "金", "土", "日"};
constexpr std::array<std::string_view, 7> kLongWeekdays{"月曜日", "火曜日", "水曜日", "木曜日",
                                                        "金曜日", "土曜日", "日曜日"};

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Takes the lead byte plus any UTF-8 continuation bytes that follow it, so "平成" gives "平".
std::string FirstCharacter(std::string_view utf8) {
    size_t n = 1;
    while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) {
        ++n;
    }
    return std::string(utf8.substr(0, n));
}

// Counts how often the character at pos repeats, so "yyyy" is handled as a single run of 4.
size_t RunLength(std::string_view pattern, size_t pos) {
    size_t n = 1;
    while (pos + n < pattern.size() && pattern[pos + n] == pattern[pos]) {
        ++n;
    }
    return n;
}

bool StartsWith(std::string_view text, size_t pos, std::string_view token) {
    return text.substr(pos, token.size()) == token;
}

class PatternWriter {
public:
    PatternWriter(const DateTime& dt, std::string_view pattern)
        : dt_(dt),
          d_(dt.date),
          pattern_(pattern),
          twelveHour_(pattern.find("ampm") != pattern.npos) {}

    // Each Step consumes at least one character, so the loop always ends.
    std::string Run() {
        while (pos_ < pattern_.size()) {
            Step();
        }
        return out_;
    }

private:
    // A quote without a closing quote copies the rest of the pattern, and the position then passes
    // the end, which stops Run.
    void Step() {
        const char c = pattern_[pos_];
        if (c == '"') {
            const size_t close = pattern_.find('"', pos_ + 1);
            const size_t end = close == pattern_.npos ? pattern_.size() : close;
            out_ += pattern_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return;
        }
        // "ampm" is checked before counting runs; otherwise its leading 'a' would be written as a
        // weekday.
        if (StartsWith(pattern_, pos_, "ampm")) {
            out_ += dt_.hour < 12 ? "午前" : "午後";
            pos_ += 4;
            return;
        }
        const size_t run = RunLength(pattern_, pos_);
        switch (c) {
            // A single 'g' writes the first character of the era name ("平"), and a longer run
            // writes the full name.
            case 'g':
                out_ +=
                    run == 1 ? FirstCharacter(EraOfDate(d_).name) : std::string(EraOfDate(d_).name);
                break;
            // A run of two or more pads the era year: 平成1年 gives "01".
            case 'e':
                out_ += run == 1 ? std::to_string(EraYear(d_)) : TwoDigits(EraYear(d_));
                break;
            // The full year is written whatever the run length, so "yy" also gives "2011".
            case 'y':
            case 'Y':
                out_ += std::to_string(d_.year);
                break;
            case 'm':
            case 'M':
                out_ += run == 1 ? std::to_string(d_.month) : TwoDigits(d_.month);
                break;
            case 'd':
            case 'D':
                out_ += run == 1 ? std::to_string(d_.day) : TwoDigits(d_.day);
                break;
            case 'a':
                out_ +=
                    run >= 4 ? kLongWeekdays[WeekdayIndex(d_)] : kShortWeekdays[WeekdayIndex(d_)];
                break;
            case 'h':
                // With "ampm" anywhere in the pattern, hours 0 and 12 become 12 and hour 13
                // becomes 1.
                out_ += TwoDigits(twelveHour_ ? (dt_.hour + 11) % 12 + 1 : dt_.hour);
                break;
            case 'n':
                out_ += TwoDigits(dt_.minute);
                break;
            case 's':
                out_ += TwoDigits(dt_.second);
                break;
            // Any other run, such as "/" or "年", is copied as it stands.
            default:
                out_ += pattern_.substr(pos_, run);
                break;
        }
        pos_ += run;
    }

    // The writer holds references to the date and time, so it must not outlive them; FormatDate
    // uses it only within one expression.
    const DateTime& dt_;
    const Date& d_;
    std::string_view pattern_;
    bool twelveHour_;
    size_t pos_ = 0;
    std::string out_;
};

}  // namespace

const Era& EraOfDate(const Date& d) {
    // Walks from the latest era down to index 1; any earlier date, including one before 1868,
    // falls back to 明治.
    for (size_t i = kEras.size(); i-- > 1;) {
        if (d >= kEras[i].start) {
            return kEras[i];
        }
    }
    return kEras[0];
}

int EraYear(const Date& d) {
    // 1989-01-08 gives 1989 - 1989 + 1 = 1 (平成), and 1989-01-07 gives 1989 - 1926 + 1 = 64 (昭和).
    return d.year - EraOfDate(d).start.year + 1;
}

std::string EraYearMonthText(int monthNumber) {
    const Date first = FirstDayOfMonthNumber(monthNumber);
    // The era name is followed by a two-digit year and a two-digit month, each with its 年 or 月
    // mark.
    return std::string(EraOfDate(first).name) + TwoDigits(EraYear(first)) + "年" +
           TwoDigits(first.month) + "月";
}

std::string FormatDate(const DateTime& dt, std::string_view pattern) {
    if (dt.empty()) {
        return {};
    }
    return PatternWriter(dt, pattern).Run();
}

std::string FormatDate(const Date& d, std::string_view pattern) {
    return FormatDate(DateTime{d}, pattern);
}

const EraBase* FindParsableEra(std::string_view text) {
    // The first era in table order whose name occurs anywhere in the text wins.
    for (const EraBase& era : kParsableEras) {
        if (text.find(era.name) != text.npos) {
            return &era;
        }
    }
    return nullptr;
}

}  // namespace vernoa
