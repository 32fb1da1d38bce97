#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/RecordImport.h"
#include "core/CaseRecord.h"

namespace vernoa {

// The text of the pension agency's record pages, as the adviser copies it from the browser: the
// national pension's monthly payment table ("月別納付状況") and the employees' pension history of
// standard monthly remunerations ("標準報酬月額"). The column positions are those of the pages
// in CP932 bytes.

struct AgencyTextImport {
    bool nationalPart = false;   // the monthly payment table was found and taken
    bool employeesPart = false;  // the remuneration history was found and taken
    bool stopped = false;        // the adviser stopped reading the remuneration history
    // The lines that looked like records but could not be read, to show the adviser.
    std::vector<std::string> unreadLines;
};

// Takes the pasted text (UTF-8) into the case: the paid months of the monthly payment table as
// paid category-1 periods; the history's acquisitions, monthly changes and bonuses as employees'
// periods, remuneration segments and bonus entries, between the April of the school year in
// which the client turns 16 and the month before age 60. A text with neither page changes
// nothing. The case needs its birth date.
AgencyTextImport ImportAgencyText(T_CASE_REC& rec, std::string_view text, const SkipQuestion& ask,
                                  const ImportWarning& warn);

// The April of the school year in which a client of this age-reckoning month turns 16.
int SixteenthSchoolYearApril(int ageMonth);

}  // namespace vernoa
