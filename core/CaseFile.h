#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/CaseRecord.h"

namespace vernoa {

// A case file is one JSON document holding the blocks of a case under "person", "contact",
// "dependants", "averages", "periods", "remunerations", "settings", "spouse" (the spouse
// case's stored figures), "organisation" and an optional "today". Keys are the stored field
// names; dates are "YYYY-MM-DD", month fields "YYYY-MM".
struct CaseFile {
    T_CASE_REC record;
    std::optional<Date> today;
};

// Bad input is refused whole; the message names the key path ("periods[2].eYMD: ..."). The
// message is valid UTF-8 whatever bytes it quotes.
class CaseFileError : public std::runtime_error {
public:
    explicit CaseFileError(const std::string& message);
};

// Reads a case from text in memory, such as one line of a batch; the text need not end in a NUL.
// Safe to call from several threads at once.
CaseFile ParseCaseFile(std::string_view jsonText);
CaseFile ReadCaseFile(const std::string& path);
// Refuses a stored text that is not valid UTF-8 (a database edited by another tool), naming it.
std::string WriteCaseFile(const T_CASE_REC& record,
                          const std::optional<Date>& today = std::nullopt);

// The birth dates and the marriage date must lie before today, as the screens take them.
void RefuseDatesFromToday(const T_CASE_REC& record, const Date& today);

// "YYYY-MM" of a month number and back; nullopt for a text of another form.
std::string MonthText(int monthNumber);
std::optional<int> ParseMonthText(const std::string& text);

}  // namespace vernoa
