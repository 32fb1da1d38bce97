// vernoa-postal: loads the postal service's KEN_ALL.CSV into the postal-code table and looks
// codes up, in the postal-code folder the program uses.

#include <QSettings>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/Folders.h"
#include "case/KenAllCsv.h"
#include "case/PostalCodes.h"
#include "core/Utf8.h"

namespace {

// Parses the command line into either a load or a find in one postal-code folder, runs it, and
// turns the result into an exit status. The folder comes from --folder or, when that is empty,
// from the program's path-file setting, with the default folder as fallback. Load replaces the
// town-area rows from a KEN_ALL.CSV file together with the file's modification time. Find
// normalises a typed code and prints each address found. Usage errors and any other std::exception
// both end with status 2, and usage errors also print the usage text.
constexpr int kExitNotFound = 1;
// Exit statuses: 0 for success, kExitNotFound when --find matches no rows, and kExitBadInput for
// usage errors and every exception caught in main.
constexpr int kExitBadInput = 2;

constexpr const char* kUsage =
    "usage: vernoa-postal [--folder DIR] --load KEN_ALL.CSV   replace the town-area codes\n"
    "       vernoa-postal [--folder DIR] --find CODE          the addresses of a code\n"
    "DIR is the postal-code folder; by default the one the program uses.\n";

struct Options {
    std::string folder;
    std::string load;
    std::string find;
};

struct UsageError {
    std::string message;
};

// Each flag takes the next argument as its value, and a repeated flag keeps the last value.
// Exactly one of --load and --find must be given: both or neither throws a UsageError with an
// empty message, so only the usage text is printed.
Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* value = arg == "--folder" ? &o.folder
                             : arg == "--load" ? &o.load
                             : arg == "--find" ? &o.find
                                               : nullptr;
        if (value == nullptr) {
            throw UsageError{"unexpected argument " + arg};
        }
        if (i + 1 == argc) {
            throw UsageError{arg + " needs a value"};
        }
        *value = argv[++i];
    }
    if (o.load.empty() == o.find.empty()) {
        throw UsageError{""};
    }
    return o;
}

// The folder the path file names, else the default beside the install root, as the program
// resolves it at start.
std::string ProgramPostalFolder() {
    const QString program = vernoa::ProgramFolder(vernoa::InstallRoot());
    const QSettings pathFile(vernoa::PathFilePath(program), QSettings::IniFormat);
    const QString named = pathFile.value("DBISAM/DBISAMDatabase2").toString();
    return (named.isEmpty() ? vernoa::DefaultPostalFolder(program) : named).toStdString();
}

int Load(const std::string& folder, const std::string& csv) {
    // Refuses a folder whose database file does not exist yet, before the CSV is even read.
    if (!std::filesystem::exists(vernoa::PostalDatabasePath(folder))) {
        throw std::runtime_error(folder + ": holds no postal-code table; start Vernoa once first");
    }
    const std::vector<vernoa::T_AREA_REC> rows = vernoa::ReadKenAll(csv);
    // The CSV's last-write time is passed along with the parsed rows.
    vernoa::ReplaceTownAreas(folder, rows, std::filesystem::last_write_time(csv));
    std::cout << csv << ": " << rows.size() << " town-area rows loaded into "
              << vernoa::PostalDatabasePath(folder) << "\n";
    return 0;
}

int Find(const std::string& folder, const std::string& typed) {
    const std::optional<std::string> zip = vernoa::PostalCodeDigits(typed);
    if (!zip) {
        throw std::runtime_error("--find: a postal code has seven digits: " + typed);
    }
    const std::vector<vernoa::T_AREA_REC> rows = vernoa::FindPostalAreas(folder, *zip);
    for (const std::string& address : vernoa::LookUpAddresses(rows, true).addresses) {
        std::cout << address << "\n";
    }
    // The addresses are printed before the status is chosen; no rows gives kExitNotFound rather
    // than an error message.
    return rows.empty() ? kExitNotFound : 0;
}

void Say(const std::string& message) {
    std::cerr << "vernoa-postal: " << vernoa::Utf8Printable(message) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = ParseOptions(argc, argv);
        const std::string folder = o.folder.empty() ? ProgramPostalFolder() : o.folder;
        return o.load.empty() ? Find(folder, o.find) : Load(folder, o.load);
    } catch (const UsageError& e) {
        if (!e.message.empty()) {
            Say(e.message);
        }
        std::cerr << kUsage;
    } catch (const std::exception& e) {
        // Unreadable lists and database errors: a message, never an abort.
        Say(e.what());
    }
    return kExitBadInput;
}
