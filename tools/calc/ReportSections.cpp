/*
 * Maps report section names to the bits of Section, so that a comma-separated list or "all" picks
 * the sections a JSON report writes. Two named presets cover the whole output and the summary. A
 * section set can also be turned into the CaseParts the calculation needs to compute.
 */
#include "tools/calc/ReportSections.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace vernoa {

namespace {

// Sections are listed in bit order, from bit 0 to bit 10. KnownNames uses this order in messages,
// and kEverySection relies on the count.
constexpr std::array<std::pair<std::string_view, Section>, 11> kNames{{
    {"tally", Section::Tally},
    {"qualification", Section::Qualification},
    {"basic", Section::Basic},
    {"pension", Section::Pension},
    {"texts", Section::Texts},
    {"series", Section::Series},
    {"monthlyTable", Section::MonthlyTable},
    {"earlyDeferred", Section::EarlyDeferred},
    {"averages", Section::Averages},
    {"inService", Section::InService},
    {"notes", Section::Notes},
}};

// With 11 names this is (1 << 11) - 1 = 2047, which sets bits 0 to 10, one for each Section.
constexpr unsigned kEverySection = (1u << kNames.size()) - 1;

std::string KnownNames() {
    std::string names;
    for (const auto& [name, section] : kNames) {
        names += std::string(name) + ", ";
    }
    return names + "all";
}

// "all" gives every bit; any other name must match a known name exactly. Anything else, including
// an empty item, throws invalid_argument, whose message lists all names.
unsigned SectionBits(std::string_view name) {
    if (name == "all") {
        return kEverySection;
    }
    for (const auto& [known, section] : kNames) {
        if (name == known) {
            return static_cast<unsigned>(section);
        }
    }
    throw std::invalid_argument("--sections: \"" + std::string(name) +
                                "\" is not a section; the sections are " + KnownNames());
}

}  // namespace

ReportSections ReportSections::All() {
    // All sections are selected, and the summary flag is off, so each section is written whole.
    return {kEverySection, false};
}

ReportSections ReportSections::Summary() {
    // Five sections are selected with the summary flag set, so they are written in summary form.
    return {static_cast<unsigned>(Section::Tally) | static_cast<unsigned>(Section::Qualification) |
                static_cast<unsigned>(Section::Basic) | static_cast<unsigned>(Section::Pension) |
                static_cast<unsigned>(Section::Series),
            true};
}

ReportSections ReportSections::Parse(std::string_view list) {
    unsigned bits = 0;
    // Splits the list on commas. "tally,basic" reads "tally" from 0 to 5, then "basic" from 6 up
    // to npos, where substr takes the rest of the list. An empty list, or an empty item as in
    // "tally,,basic", is refused. A repeated name is harmless because the bits are ORed.
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        bits |= SectionBits(list.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return {bits, false};
        }
        start = comma + 1;
    }
}

CaseParts ReportSections::Parts() const {
    // Only the Texts, MonthlyTable, EarlyDeferred, Averages and InService sections become
    // CaseParts flags. The other sections set nothing here.
    CaseParts parts;
    parts.texts = Has(Section::Texts);
    parts.monthlyTable = Has(Section::MonthlyTable);
    parts.earlyDeferred = Has(Section::EarlyDeferred);
    parts.averages = Has(Section::Averages);
    parts.inService = Has(Section::InService);
    return parts;
}

}  // namespace vernoa
