#pragma once

#include <string_view>

#include "engine/CaseCalculation.h"

namespace vernoa {

// The sections of the tool's JSON output; each names the keys it writes.
enum class Section : unsigned {
    Tally = 1u << 0,          // tallyToDate, tally
    Qualification = 1u << 1,  // qualificationToDate, qualification, missingUntilSixty
    Basic = 1u << 2,
    Pension = 1u << 3,
    Texts = 1u << 4,  // the formula and detail texts inside the sections written
    Series = 1u << 5,
    MonthlyTable = 1u << 6,
    EarlyDeferred = 1u << 7,
    Averages = 1u << 8,
    InService = 1u << 9,
    Notes = 1u << 10,
};

// Which sections a JSON report writes, whole or in the summary's form. "today" and, for a case
// whose tally fails, "failure" are always written.
class ReportSections {
public:
    // Every section whole with its texts: the output of --json.
    static ReportSections All();
    // The batch's default: the tallies' month counts, then of the qualification, the basic
    // pension, the pensions and the scheduled series the fields the field lists mark as summary
    // fields; no texts.
    static ReportSections Summary();
    // Whole sections from a list such as "tally,basic,texts" or "all". A name that is not a
    // section is refused, naming it and the sections there are.
    static ReportSections Parse(std::string_view list);

    bool Has(Section s) const { return (bits_ & static_cast<unsigned>(s)) != 0; }
    bool IsSummary() const { return summary_; }
    // What the calculation has to compute for the sections.
    CaseParts Parts() const;

private:
    ReportSections(unsigned bits, bool summary) : bits_(bits), summary_(summary) {}

    unsigned bits_;
    bool summary_;
};

}  // namespace vernoa
