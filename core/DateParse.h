#pragma once

#include <optional>
#include <string>

#include "core/Date.h"

namespace vernoa {

// Result codes of the eight-digit parse.
enum class EightDigitError { None = 0, WrongLength = 1, NotAnInteger = 2, NotADate = 3 };

struct EightDigitResult {
    EightDigitError error = EightDigitError::None;
    Date date;
};

// "yyyymmdd".
EightDigitResult ParseEightDigits(const std::string& text);
// The same, with an empty date for any failure.
Date ParseEightDigitsOrEmpty(const std::string& text);

// Dates as the pension agency writes them: "平成元年4月1日", "昭和35年12月5日",
// or eight digits. Only 昭和, 平成 and 令和 are read.
std::optional<Date> ParseEraText(const std::string& text);

// A date typed in the short form of the Japanese locale: year/month/day, where "-" and "."
// stand for "/" as well.
std::optional<Date> ParseLocaleDate(const std::string& text);

}  // namespace vernoa
