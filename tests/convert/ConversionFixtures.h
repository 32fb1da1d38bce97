#pragma once

#include <string>
#include <vector>

namespace vernoa::test {

// Old tables of every kind in a folder, each in the oldest layout the conversion knows where
// there is more than one, with files named in the mixed case the old releases used.
void WriteEveryOldTable(const std::string& folder);
// The old case tables of one client in their last layout: JNJR99.DB and JNJR97.DB.
void WriteOneClient(const std::string& folder);
// An empty file beside the tables, as the old releases kept primary indexes and checks.
void Touch(const std::string& path);

// The rows of a query on the data folder's database, columns joined by "|", NULL as "NULL".
std::vector<std::string> Query(const std::string& dataFolder, const std::string& sql);
// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder);

}  // namespace vernoa::test
