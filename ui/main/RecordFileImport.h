#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "case/RecordImport.h"
#include "core/CaseRecord.h"

namespace vernoa {

// The import of an employees' pension record file: one event a line (a sequence number, the
// date, what happened and the standard monthly remuneration), in CP932.

enum class RecordFileLayout { SpaceSeparated, CommaSeparated };

struct RecordFileReading {
    std::vector<ImportRecord> records;
    bool stopped = false;  // the adviser stopped the reading; the records before stay
};

// Reads the file's bytes. Lines the layout cannot place (headings, notes) are passed over; a
// line with a bad sequence number (comma layout), date (comma layout), event or amount is asked
// about.
RecordFileReading ReadRecordFile(std::string_view bytes, RecordFileLayout layout,
                                 const SkipQuestion& ask);

// Takes the records, in file order, into the case: employees' pension periods from each
// acquisition to the month before its loss, remuneration segments at each monthly change and the
// bonuses, up to the month before age 60. An existing entry holding a record's month gives way,
// with a warning when it is not a gap entry. The case needs its birth date.
void ImportRecords(T_CASE_REC& rec, const RecordFileReading& reading, const ImportWarning& warn);

}  // namespace vernoa
