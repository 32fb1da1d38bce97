// vernoa-calc: computes a case file or a stored case and prints the results as a table or as
// JSON; stores case files in a data folder and writes stored cases back out as case files.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "core/CaseFile.h"
#include "core/Utf8.h"
#include "tools/calc/Batch.h"
#include "tools/calc/CalcReport.h"
#include "tools/calc/DisabilityReport.h"
#include "tools/calc/QuickCalc.h"

namespace {

// Exit statuses: 1 when a case was read but its benefits could not be computed, 2 for bad command
// lines and refused input; quick calc uses its own status 2 as well.
constexpr int kExitCannotCompute = 1;
constexpr int kExitBadInput = 2;

constexpr const char* kUsage =
    "usage: vernoa-calc CASE.json [--today YYYY-MM-DD] [--json | --table]\n"
    "                   [--first-visit YYYY-MM-DD] [--death YYYY-MM-DD] [--on-duty]\n"
    "       vernoa-calc --data DIR --save CASE.json [--replace]\n"
    "       vernoa-calc --data DIR --case N [--today YYYY-MM-DD] [--json | --table]\n"
    "       vernoa-calc --data DIR --export N\n"
    "       vernoa-calc --batch CASES.jsonl [--today YYYY-MM-DD] [--sections LIST]\n"
    "       vernoa-calc calc [NAME key=value ... [--json]]\n";

// Filled by ParseOptions. Exactly one of casePath, batchPath, savePath, caseNumber and
// exportNumber picks the mode. Numbers of 0 and empty strings mean the option was not given.
struct Options {
    std::string casePath;
    std::string todayOption;
    std::string dataFolder;
    std::string savePath;
    std::string batchPath;
    std::optional<vernoa::ReportSections> sections;
    vernoa::DisabilityOptions disability;
    int caseNumber = 0;
    int exportNumber = 0;
    bool json = false;
    bool table = false;
    bool replace = false;
};

// A command line that does not make sense; answered with the usage text.
struct UsageError {
    std::string message;
};

// Input the tool refuses; the message says why, without the usage text.
struct Refusal {
    std::string message;
};

// Refuses anything that stoi cannot parse in full, or a result of 0 or below. "12x" stops at 2 of
// 3 characters, and "abc" or an out-of-range value throws and counts as nothing used.
int PositiveNumber(const std::string& text) {
    size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || n <= 0) {
        throw UsageError{"a case number must be a whole number above 0: " + text};
    }
    return n;
}

// Turns a bad section name into a usage error, so the message is followed by the usage text.
vernoa::ReportSections Sections(const std::string& list) {
    try {
        return vernoa::ReportSections::Parse(list);
    } catch (const std::invalid_argument& e) {
        throw UsageError{e.what()};
    }
}

// The estimates for a first visit or a death go with the computation of one case.
void CheckDisabilityOptions(const Options& o) {
    // The disability options need a single case to estimate for, and --on-duty needs a first-visit
    // or death date to qualify.
    const vernoa::DisabilityOptions& d = o.disability;
    if (d.Any() && o.casePath.empty() && o.caseNumber == 0) {
        throw UsageError{"--first-visit, --death and --on-duty go with a case file or --case"};
    }
    if (d.onDuty && !d.firstVisit && !d.death) {
        throw UsageError{"--on-duty goes with --first-visit or --death"};
    }
}

vernoa::Date DateOption(const std::string& option, const std::string& text) {
    const auto date = vernoa::ParseIsoDate(text);
    if (!date) {
        throw UsageError{option + " " + text + ": must be a real date written YYYY-MM-DD"};
    }
    return *date;
}

// Reads the options of the disability and survivors' estimates; false for any other argument.
bool DisabilityOption(const std::string& arg, const std::function<std::string()>& value,
                      vernoa::DisabilityOptions& d) {
    if (arg == "--first-visit") {
        d.firstVisit = DateOption(arg, value());
    } else if (arg == "--death") {
        d.death = DateOption(arg, value());
    } else if (arg == "--on-duty") {
        d.onDuty = true;
    } else {
        return false;
    }
    return true;
}

void CheckCombination(const Options& o) {
    // Counts the modes given; exactly one is allowed. The case file and batch modes must not have
    // --data, and the store modes must have it. For example, --case 3 without --data fails the
    // second test. An empty message prints only the usage text.
    const int modes = !o.casePath.empty() + !o.batchPath.empty() + !o.savePath.empty() +
                      (o.caseNumber > 0) + (o.exportNumber > 0);
    const bool fileMode = !o.casePath.empty() || !o.batchPath.empty();
    if (modes != 1 || fileMode == !o.dataFolder.empty()) {
        throw UsageError{""};
    }
    if (o.json && o.table) {
        throw UsageError{"--json and --table cannot be used together"};
    }
    if (o.replace && o.savePath.empty()) {
        throw UsageError{"--replace goes with --save"};
    }
    if (o.sections && o.batchPath.empty()) {
        throw UsageError{"--sections goes with --batch"};
    }
    CheckDisabilityOptions(o);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as this option's value and advances i past it. When the option
        // is last, it throws instead of reading past argv.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw UsageError{arg + " needs a value"};
            }
            return argv[++i];
        };
        if (DisabilityOption(arg, value, o.disability)) {
            continue;
        }
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--table") {
            o.table = true;
        } else if (arg == "--replace") {
            o.replace = true;
        } else if (arg == "--today") {
            o.todayOption = value();
        } else if (arg.rfind("--today=", 0) == 0) {
            // The inline form --today=DATE; 8 is the length of "--today=".
            o.todayOption = arg.substr(8);
        } else if (arg == "--data") {
            o.dataFolder = value();
        } else if (arg == "--batch") {
            o.batchPath = value();
        } else if (arg == "--sections") {
            o.sections = Sections(value());
        } else if (arg == "--save") {
            o.savePath = value();
        } else if (arg == "--case") {
            o.caseNumber = PositiveNumber(value());
        } else if (arg == "--export") {
            o.exportNumber = PositiveNumber(value());
        } else if (o.casePath.empty() && arg.rfind("--", 0) != 0) {
            o.casePath = arg;
        } else {
            throw UsageError{"unexpected argument " + arg};
        }
    }
    // Combinations are checked only after every argument is read, since the options may come in
    // any order.
    CheckCombination(o);
    return o;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX reentrant form and fills the caller's struct.
    localtime_r(&now, &local);
    return local;
}

vernoa::Date TodayFrom(const std::string& text, const std::string& source) {
    const auto today = vernoa::ParseIsoDate(text);
    if (!today) {
        throw Refusal{source + ": today must be a real date written YYYY-MM-DD"};
    }
    return *today;
}

// Today: --today, else the case file's own, else VERNOA_TODAY, else the clock.
vernoa::Date ResolveToday(const Options& o, const std::optional<vernoa::Date>& fromCase) {
    // An explicit --today wins, even over a date in the case file. A bad --today or VERNOA_TODAY
    // is refused, not skipped.
    if (!o.todayOption.empty()) {
        return TodayFrom(o.todayOption, "--today " + o.todayOption);
    }
    if (fromCase) {
        return *fromCase;
    }
    if (const char* env = std::getenv("VERNOA_TODAY"); env != nullptr && *env != '\0') {
        return TodayFrom(env, std::string("VERNOA_TODAY=") + env);
    }
    const std::tm local = LocalNow();
    return vernoa::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The results with the disability and survivors' estimates the options ask for.
int PrintWithEstimates(const Options& o, const vernoa::CalcRun& run,
                       const vernoa::WorkingRates& rates) {
    // Runs only for a case whose benefits were computed. A refusal from the estimates stops the
    // output before anything is printed.
    const vernoa::DisabilityRun d = vernoa::RunDisabilityAndSurvivors(run, rates, o.disability);
    if (!d.refusal.empty()) {
        throw Refusal{d.refusal};
    }
    if (o.json) {
        // In JSON, the estimates are written by a callback into the same report object.
        std::cout << vernoa::ReportJson(
            run, [&](vernoa::JsonWriter& w) { vernoa::WriteDisabilityJson(w, d); });
    } else {
        std::cout << (o.table ? vernoa::GridText(run) : vernoa::ReportText(run))
                  << vernoa::DisabilityText(d);
    }
    return 0;
}

int PrintResults(const Options& o, vernoa::CaseFile file, const vernoa::WorkingRates& rates) {
    const vernoa::Date today = ResolveToday(o, file.today);
    // Dates in the record are checked against today before the calculation runs.
    vernoa::RefuseDatesFromToday(file.record, today);
    const vernoa::CalcRun run = vernoa::RunCalculation(std::move(file), rates, today);
    if (o.disability.Any() && run.benefits.computed) {
        return PrintWithEstimates(o, run, rates);
    }
    // Without estimates, or when the benefits were not computed, the plain report is printed. The
    // status is then 1 for a case that could not be computed.
    std::cout << (o.json    ? vernoa::ReportJson(run)
                  : o.table ? vernoa::GridText(run)
                            : vernoa::ReportText(run));
    return run.benefits.computed ? 0 : kExitCannotCompute;
}

void RefuseFolder(const std::string& path, const std::string& what) {
    if (std::filesystem::is_directory(path)) {
        throw Refusal{path + ": is a folder, not " + what};
    }
}

int RunBatchFile(const Options& o) {
    // A folder path gets its own message before the open is tried.
    RefuseFolder(o.batchPath, "a batch file");
    std::ifstream in(o.batchPath);
    if (!in) {
        throw Refusal{o.batchPath + ": cannot be opened"};
    }
    // The whole batch shares one today, resolved without any case's own date, and the summary
    // sections unless --sections is given. Any bad line turns the exit status into 2, while the
    // other lines are still written.
    const int bad =
        vernoa::RunBatch(in, std::cout, vernoa::WorkingRates{}, ResolveToday(o, std::nullopt),
                         o.sections.value_or(vernoa::ReportSections::Summary()));
    return bad == 0 ? 0 : kExitBadInput;
}

// A case saved from the command line keeps the figures of its calculation, as a save after the
// benefit screen does: the couple link and the per-age income of the series on show.
void KeepBenefitFigures(vernoa::T_CASE_REC& rec, const vernoa::WorkingRates& rates,
                        const vernoa::Date& today) {
    // Computes the case with the given rates and today, then stores the shown figures into the
    // record's settings before the save.
    vernoa::StoreShownFigures(rec.settings, vernoa::ComputeCase(rec, rates, today));
}

// A save creates a missing data folder, but only the folder itself, not the folders above it;
// reading needs a folder that holds a case database already.
void RequireDataFolder(const std::string& folder, bool forSave) {
    namespace fs = std::filesystem;
    // Normalising and dropping an empty filename turns "data/" into "data", so the checks and the
    // creation act on the folder itself.
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    if (fs::is_directory(path)) {
        // Only a read needs the database file to exist already; a save proceeds with an existing
        // folder as it is.
        if (!forSave && !fs::exists(vernoa::DataDatabasePath(folder))) {
            throw Refusal{folder + ": holds no case database (" + vernoa::kDataDatabaseFile + ")"};
        }
        return;
    }
    if (fs::exists(path)) {
        throw Refusal{folder + ": is not a folder"};
    }
    if (!forSave) {
        throw Refusal{folder + ": no such data folder"};
    }
    const fs::path parent = path.parent_path();
    // A relative single name has an empty parent and is created in the current folder. Otherwise
    // the parent must already exist, so "a/b" is created only when "a" is a folder.
    if (!parent.empty() && !fs::is_directory(parent)) {
        throw Refusal{folder + ": " + parent.string() +
                      " is not an existing folder; a save creates the data folder itself only"};
    }
    std::error_code ec;
    fs::create_directory(path, ec);
    if (ec) {
        throw Refusal{folder + ": cannot be created: " + ec.message()};
    }
}

vernoa::CaseStore OpenStore(const std::string& folder, bool forSave) {
    RequireDataFolder(folder, forSave);
    // The database is prepared before the store opens it, with the second argument saying whether
    // the folder is off a network share.
    vernoa::PrepareDatabase(folder, !vernoa::SystemVolumes().IsNetworkShare(folder));
    return vernoa::CaseStore(folder);
}

// A file whose case number names a stored case of another person replaces that person only when
// the caller says so.
void RefuseAnotherPerson(vernoa::CaseStore& store, const vernoa::T_JNJR99_REC& person,
                         const Options& o) {
    // A case number of 0 or below names no stored case, so nothing is looked up. A stored case
    // whose kana name or birth date differs counts as another person.
    const auto stored = person.REC_NO > 0 ? store.Person(person.REC_NO) : std::nullopt;
    if (stored && (stored->KANA != person.KANA || stored->BIRTH != person.BIRTH) && !o.replace) {
        throw Refusal{"person.REC_NO: case " + std::to_string(person.REC_NO) + " in " +
                      o.dataFolder + " is another person (\"" + stored->KANA + "\", born " +
                      vernoa::IsoDateText(stored->BIRTH) + "); --replace replaces it"};
    }
}

int SaveCase(const Options& o, vernoa::CaseStore& store) {
    vernoa::CaseFile file = vernoa::ReadCaseFile(o.savePath);
    const std::tm clock = LocalNow();
    // The date follows ResolveToday, but the time of day always comes from the clock.
    const vernoa::DateTime now{ResolveToday(o, file.today), clock.tm_hour, clock.tm_min,
                               clock.tm_sec};
    vernoa::RefuseDatesFromToday(file.record, now.date);
    RefuseAnotherPerson(store, file.record.person, o);
    // A saved case is computed with the data folder's own working rates, not the defaults.
    KeepBenefitFigures(file.record, vernoa::ReadWorkingRates(o.dataFolder), now.date);
    // Prints the record number the store gives back.
    std::cout << store.Save(file.record, now).recNo << "\n";
    return 0;
}

int ExportCase(const Options& o, const vernoa::T_CASE_REC& rec) {
    try {
        // A stored case that cannot be written as a case file is refused with its number and
        // folder.
        std::cout << vernoa::WriteCaseFile(rec);
    } catch (const vernoa::CaseFileError& e) {
        throw Refusal{"case " + std::to_string(o.exportNumber) + " in " + o.dataFolder + ": " +
                      e.what()};
    }
    return 0;
}

// Case files use the default working rates, while stored cases use the rates read from their data
// folder.
int Run(const Options& o) {
    if (!o.casePath.empty()) {
        return PrintResults(o, vernoa::ReadCaseFile(o.casePath), vernoa::WorkingRates{});
    }
    if (!o.batchPath.empty()) {
        return RunBatchFile(o);
    }
    // Opening for a save may create the folder; opening for --case or --export needs an existing
    // database.
    vernoa::CaseStore store = OpenStore(o.dataFolder, !o.savePath.empty());
    if (!o.savePath.empty()) {
        return SaveCase(o, store);
    }
    // Only one of the two numbers is set, as CheckCombination requires.
    const int recNo = o.caseNumber > 0 ? o.caseNumber : o.exportNumber;
    if (!store.Exists(recNo)) {
        throw Refusal{"no case " + std::to_string(recNo) + " in " + o.dataFolder};
    }
    // A stored case has no today of its own, so ResolveToday falls back to --today, VERNOA_TODAY
    // or the clock.
    vernoa::CaseFile file{store.Restore(recNo), std::nullopt};
    if (o.exportNumber > 0) {
        return ExportCase(o, file.record);
    }
    return PrintResults(o, std::move(file), vernoa::ReadWorkingRates(o.dataFolder));
}

void Say(const std::string& message) {
    std::cerr << "vernoa-calc: " << vernoa::Utf8Printable(message) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // "calc" as the first argument hands every later argument to the quick calculators, before any
    // option parsing or exception handling here.
    if (argc >= 2 && std::string(argv[1]) == "calc") {
        return vernoa::RunQuickCalc({argv + 2, argv + argc}, std::cout, std::cerr);
    }
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const UsageError& e) {
        if (!e.message.empty()) {
            Say(e.message);
        }
        std::cerr << kUsage;
    } catch (const Refusal& e) {
        Say(e.message);
    } catch (const std::exception& e) {
        // Case file errors, database errors, and anything else: a message, never an abort.
        Say(e.what());
    }
    // Every caught error ends with status 2.
    return kExitBadInput;
}
