#pragma once

#include <string>
#include <vector>

#include "convert/OldTable.h"

namespace vernoa {

// What a conversion did: the tables it converted with their row counts, and what it could not
// tidy up afterwards (an old file that kept its name). Failures throw ConversionError.
struct ConvertedTable {
    std::string table;
    int rows = 0;
    int dropped = 0;  // rows left out by rule (a case without a reading)
};

struct ConversionReport {
    std::vector<ConvertedTable> tables;
    std::vector<std::string> warnings;
};

// Converts the old tables found in the folder `from` into the database of the data folder
// `to`. Only tables whose old file exists are converted; the others are created by the
// preparation with their first contents. The new database is built in a folder of its own
// beside `to` and moved into place only when every table has been converted; then the old
// files are renamed to their "_bak" names. A data folder whose database already holds cases is
// refused, and any failure leaves `to` and the old files as they were.
ConversionReport ConvertOldTables(const std::string& from, const std::string& to);

}  // namespace vernoa
