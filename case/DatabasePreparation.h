#pragma once

#include <string>

#include "core/WorkingRates.h"

namespace vernoa {

// The data folder holds every table of the cases and masters in one database file.
inline constexpr const char* kDataDatabaseFile = "vernoa.db";
std::string DataDatabasePath(const std::string& folder);

// Whether the folder holds a database of the program (its file with the person table); a file
// that is not a database counts as none.
bool HoldsPreparedDatabase(const std::string& folder);

// Which of the tables delivered with the program the folder has.
struct PreparedDatabase {
    bool hasQuestionTable = false;
    bool hasAddressBook = false;
};

// Creates the folder and every missing table with its first contents, and brings older table
// layouts up to date, all in one transaction that looks again at what is missing once it holds
// the write lock: copies of the program preparing the same folder at once do each step once. A
// folder that needs nothing is only read. The rates and model tables are created or upgraded
// only in a folder on a local drive.
PreparedDatabase PrepareDatabase(const std::string& folder, bool localDrive);

// Rebuilds the indexes of every table of the program that the folder has, in one transaction:
// the repair of a damaged index.
void RebuildIndexes(const std::string& folder);

// The working rates; the fiscal-2011 figures when the folder has no rates table yet (a shared
// folder that no local copy has prepared).
WorkingRates ReadWorkingRates(const std::string& folder);
MasterLists ReadMasterLists(const std::string& folder);

}  // namespace vernoa
