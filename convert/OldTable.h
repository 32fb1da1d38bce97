#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Date.h"

namespace vernoa {

// A failure of the conversion: an old table that cannot be read, values that do not fit, a
// folder that cannot be written. The message names the file, row and field concerned.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of an old table as stored: texts stay raw CP932 bytes, so that their stored width
// can be checked before anything is decoded.
struct OldText {
    std::string bytes;
};
struct OldUnsupported {
    int type = 0;  // the file's own type code, for the message
};
using OldValue =
    std::variant<std::monostate, long long, double, bool, OldText, Date, DateTime, OldUnsupported>;

struct OldField {
    std::string name;  // UTF-8
    int type = 0;      // the file's own type code
    int width = 0;     // bytes of the field in the record
};

// An old table file read whole: its fields and its live rows in file order.
struct OldTable {
    std::string file;  // the file name, for messages
    std::vector<OldField> fields;
    std::vector<std::vector<OldValue>> rows;

    // The position of a field, compared without regard to ASCII case; -1 when absent.
    int FieldIndex(const std::string& name) const;
};

OldTable ReadOldTable(const std::string& path);

}  // namespace vernoa
