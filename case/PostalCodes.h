#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vernoa {

// The postal-code folder holds the postal-code table in a database file of its own.
inline constexpr const char* kPostalDatabaseFile = "area.db";
inline constexpr const char* kPostalTable = "Area";
// The list of every postal code delivered with the program, installed in "postal/" beside it.
inline constexpr const char* kPostalDataFile = "postal-codes.tsv.gz";
// The address a code without a row gives.
inline constexpr const char* kNoSuchPostalCode = "該当郵便番号無し";

std::string PostalDatabasePath(const std::string& folder);

// One row of the postal-code table: a code and one address it stands for.
struct T_AREA_REC {
    std::string ZIP;       // seven digits
    std::string Address1;  // prefecture
    std::string Address2;  // city, ward, town or village
    std::string Address3;  // town area; for a business's own code also its street and number
    bool Office = false;   // the code of a single business or large office
    friend bool operator==(const T_AREA_REC&, const T_AREA_REC&) = default;
};

// A postal-code list that cannot be used; the message names the file, the line and the field.
class PostalDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the table from the delivered list when the folder's table is missing or empty, in one
// transaction that looks again once it holds the write lock, so that copies of the program
// starting together build it once. True when it was built. The database file then takes the
// list's date as its last-write time, the date of the installed table.
bool BuildPostalTable(const std::string& folder, const std::string& dataFile);

// Replaces the table's town-area rows with the given ones (the codes of single businesses
// stay) in one transaction, creating the table when it is missing, and gives the database file
// the last-write time of the list it came from.
void ReplaceTownAreas(const std::string& folder, const std::vector<T_AREA_REC>& rows,
                      std::filesystem::file_time_type listDate);

// Seven ASCII digits.
bool IsPostalCode(std::string_view text);

// The rows of a code in the order of the list; none when the folder has no table.
std::vector<T_AREA_REC> FindPostalAreas(const std::string& folder, const std::string& zip);

// The seven digits of a typed code ("100-0001"); nothing unless there are exactly seven.
std::optional<std::string> PostalCodeDigits(std::string_view typed);

// The address of a row: city and town area, preceded by the prefecture when asked ("PREZIP").
std::string PostalAddress(const T_AREA_REC& area, bool withPrefecture);

// What a look-up puts into the address field: the text "該当郵便番号無し" for no row, the
// address of a single row, or the addresses of several rows to choose from.
struct PostalLookup {
    enum class Match { None, One, Several };
    Match match = Match::None;
    std::vector<std::string> addresses;
};
PostalLookup LookUpAddresses(const std::vector<T_AREA_REC>& rows, bool withPrefecture);

}  // namespace vernoa
