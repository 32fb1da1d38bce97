/*
 * Reads dates typed or imported as text in three forms: strict yyyymmdd, era-named Japanese dates,
 * and year/month/day with a choice of separator. Each path ends with IsValidDate, so impossible
 * days such as 30 February are refused instead of rolled over.
 */
#include "core/DateParse.h"

#include <cctype>

#include "core/Cp932.h"
#include "core/Era.h"
#include "core/Utf8.h"

namespace vernoa {

namespace {

bool IsInteger(const std::string& text) {
    // An optional sign followed by at least one digit; an empty text or a lone sign fails.
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// The number formed by the ASCII digits of the text, every other character dropped; 0 for none.
int DigitsValue(const std::string& text) {
    long value = 0;
    for (char c : text) {
        // Digits are dropped once the value reaches 100000, so the result stays below 1,000,000
        // and never overflows; "35年" gives 35.
        if (std::isdigit(static_cast<unsigned char>(c)) && value < 100000) {
            value = value * 10 + (c - '0');
        }
    }
    return static_cast<int>(value);
}

// Splits at the first occurrence of the marker: the part before it is returned and the
// text keeps what follows. Returns false when the marker is absent.
bool TakeBefore(std::string& text, const std::string& marker, std::string& before) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) {
        return false;
    }
    before = text.substr(0, at);
    text = text.substr(at + marker.size());
    return true;
}

}  // namespace

EightDigitResult ParseEightDigits(const std::string& text) {
    if (text.size() != 8) {
        return {EightDigitError::WrongLength, {}};
    }
    if (!IsInteger(text)) {
        return {EightDigitError::NotAnInteger, {}};
    }
    // "20110905" splits into year 2011, month 9, day 5. A signed text such as "+2011090" passes
    // IsInteger but fails as a date.
    const int value = std::stoi(text);
    const Date d{value / 10000, value / 100 % 100, value % 100};
    if (!IsValidDate(d.year, d.month, d.day)) {
        return {EightDigitError::NotADate, {}};
    }
    return {EightDigitError::None, d};
}

Date ParseEightDigitsOrEmpty(const std::string& text) {
    return ParseEightDigits(text).date;
}

std::optional<Date> ParseEraText(const std::string& text) {
    // The CP932 width alone chooses the path: any text that takes 8 bytes is read only as
    // yyyymmdd, and a failure there returns nullopt without trying the era form.
    if (Cp932Width(text) == 8) {
        const EightDigitResult r = ParseEightDigits(text);
        if (r.error != EightDigitError::None) {
            return std::nullopt;
        }
        return r.date;
    }
    std::string rest = ToHalfWidth(text);
    const EraBase* era = FindParsableEra(rest);
    if (era == nullptr) {
        return std::nullopt;
    }
    std::string before;
    int year = 0;
    // 元年 stands for year 1; the text is still cut at 年 so that the month and day can be read from
    // what follows.
    if (rest.find("元年") != std::string::npos) {
        year = 1;
        TakeBefore(rest, "年", before);
    } else if (TakeBefore(rest, "年", before)) {
        year = DigitsValue(before);
    }
    int month = 0;
    int day = 0;
    // A day is read only after a month has been found, and the checks below reject a date that
    // lacks either.
    if (TakeBefore(rest, "月", before)) {
        month = DigitsValue(before);
        if (TakeBefore(rest, "日", before)) {
            day = DigitsValue(before);
        }
    }
    if (year == 0 || month == 0 || day == 0 || !IsValidDate(era->yearBase + year, month, day)) {
        return std::nullopt;
    }
    // The base is the year before the era's first year: 昭和35年 gives 1925 + 35 = 1960, and 平成元年
    // gives 1988 + 1 = 1989.
    return Date{era->yearBase + year, month, day};
}

std::optional<Date> ParseLocaleDate(const std::string& text) {
    // The separators '/', '-' and '.' may be mixed. There must be exactly three fields, with a
    // 4-digit year and a month and day of 1 or 2 digits. "2011/9/5" is read, while "11/9/5",
    // "2011//5", a trailing separator or any blank is rejected.
    int part[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int field = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // The 4-digit limit on every field keeps each part at 9999 or less.
            if (++digits[field] > 4) {
                return std::nullopt;
            }
            part[field] = part[field] * 10 + (c - '0');
        } else if ((c == '/' || c == '-' || c == '.') && field < 2 && digits[field] > 0) {
            ++field;
        } else {
            return std::nullopt;
        }
    }
    if (field != 2 || digits[2] == 0 || digits[1] > 2 || digits[2] > 2 || digits[0] != 4 ||
        !IsValidDate(part[0], part[1], part[2])) {
        return std::nullopt;
    }
    return Date{part[0], part[1], part[2]};
}

}  // namespace vernoa
