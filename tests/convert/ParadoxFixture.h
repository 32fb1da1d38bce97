#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/Date.h"

namespace vernoa::test {

// Writes tables in the old releases' file format, as those releases stored them: field names and
// texts in CP932, dates as days from 1 January of the year 1.
enum class OldType { Alpha, Short, Long, Number, Logical, Date, Timestamp };

struct OldFieldSpec {
    std::string name;  // UTF-8
    OldType type;
    int width = 0;  // bytes of an Alpha field
};

// Texts are given in UTF-8 and stored in CP932; RawBytes are stored as they are.
struct RawBytes {
    std::string bytes;
};
using FixtureValue =
    std::variant<std::monostate, long long, double, bool, std::string, RawBytes, Date, DateTime>;
using FixtureRow = std::vector<FixtureValue>;

void WriteOldTable(const std::string& path, const std::vector<OldFieldSpec>& fields,
                   const std::vector<FixtureRow>& rows);

}  // namespace vernoa::test
