// vernoa-calc: computes a case file or a stored case and prints the results as a table or as
// JSON; stores case files in a data folder and writes stored cases back out as case files.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/DbError.h"
#include "core/CaseFile.h"
#include "tools/calc/Batch.h"
#include "tools/calc/CalcReport.h"

namespace {

constexpr int kExitCannotCompute = 1;
constexpr int kExitBadInput = 2;

constexpr const char* kUsage =
    "usage: vernoa-calc CASE.json [--today YYYY-MM-DD] [--json | --table]\n"
    "       vernoa-calc --data DIR --save CASE.json\n"
    "       vernoa-calc --data DIR --case N [--today YYYY-MM-DD] [--json]\n"
    "       vernoa-calc --data DIR --export N\n"
    "       vernoa-calc --batch CASES.jsonl [--today YYYY-MM-DD]\n";

struct Options {
    std::string casePath;
    std::string todayOption;
    std::string dataFolder;
    std::string savePath;
    std::string batchPath;
    int caseNumber = 0;
    int exportNumber = 0;
    bool json = false;
    bool table = false;
};

struct UsageError {
    std::string message;
};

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

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw UsageError{arg + " needs a value"};
            }
            return argv[++i];
        };
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--table") {
            o.table = true;
        } else if (arg == "--today") {
            o.todayOption = value();
        } else if (arg.rfind("--today=", 0) == 0) {
            o.todayOption = arg.substr(8);
        } else if (arg == "--data") {
            o.dataFolder = value();
        } else if (arg == "--batch") {
            o.batchPath = value();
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
    const int modes = !o.casePath.empty() + !o.batchPath.empty() + !o.savePath.empty() +
                      (o.caseNumber > 0) + (o.exportNumber > 0);
    const bool fileMode = !o.casePath.empty() || !o.batchPath.empty();
    if (modes != 1 || fileMode == !o.dataFolder.empty()) {
        throw UsageError{""};
    }
    return o;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Today: --today, else the case file's own, else VERNOA_TODAY, else the clock.
std::optional<vernoa::Date> ResolveToday(const std::string& option,
                                         const std::optional<vernoa::Date>& fromCase) {
    if (!option.empty()) {
        return vernoa::ParseIsoDate(option);
    }
    if (fromCase) {
        return fromCase;
    }
    if (const char* env = std::getenv("VERNOA_TODAY"); env != nullptr && *env != '\0') {
        return vernoa::ParseIsoDate(env);
    }
    const std::tm local = LocalNow();
    return vernoa::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

vernoa::Date RequireToday(const Options& o, const std::optional<vernoa::Date>& fromCase) {
    const auto today = ResolveToday(o.todayOption, fromCase);
    if (!today) {
        throw UsageError{"today must be a real date written YYYY-MM-DD"};
    }
    return *today;
}

int PrintResults(const Options& o, vernoa::CaseFile file, const vernoa::WorkingRates& rates) {
    const vernoa::Date today = RequireToday(o, file.today);
    const vernoa::CalcRun run = vernoa::RunCalculation(std::move(file), rates, today);
    std::cout << (o.json    ? vernoa::ReportJson(run).dump(2) + "\n"
                  : o.table ? vernoa::GridText(run)
                            : vernoa::ReportText(run));
    return run.results.computed ? 0 : kExitCannotCompute;
}

int RunBatchFile(const Options& o) {
    std::ifstream in(o.batchPath);
    if (!in) {
        throw UsageError{o.batchPath + ": cannot be opened"};
    }
    return vernoa::RunBatch(in, std::cout, vernoa::WorkingRates{}, RequireToday(o, std::nullopt)) ==
                   0
               ? 0
               : kExitBadInput;
}

// A case saved from the command line keeps the figures of its calculation, as a save after the
// benefit screen does: the couple link and the per-age income of the series on show.
void KeepBenefitFigures(vernoa::T_CASE_REC& rec, const vernoa::WorkingRates& rates,
                        const vernoa::Date& today) {
    const vernoa::CalcRun run = vernoa::RunCalculation(vernoa::CaseFile{rec, today}, rates, today);
    if (!run.results.computed) {
        return;
    }
    const vernoa::BenefitSeries& shown = run.inService ? run.inService->series
                                         : run.earlyDeferred && run.earlyDeferred->simulated
                                             ? run.earlyDeferred->series
                                             : run.scheduled;
    vernoa::StoreBenefitFigures(rec.settings, run.results.pension, shown);
}

vernoa::CaseStore OpenStore(const std::string& folder) {
    vernoa::PrepareDatabase(folder, !vernoa::SystemVolumes().IsNetworkShare(folder));
    return vernoa::CaseStore(folder);
}

int Run(const Options& o) {
    if (!o.casePath.empty()) {
        return PrintResults(o, vernoa::ReadCaseFile(o.casePath), vernoa::WorkingRates{});
    }
    if (!o.batchPath.empty()) {
        return RunBatchFile(o);
    }
    vernoa::CaseStore store = OpenStore(o.dataFolder);
    if (!o.savePath.empty()) {
        vernoa::CaseFile file = vernoa::ReadCaseFile(o.savePath);
        const std::tm clock = LocalNow();
        const vernoa::DateTime now{RequireToday(o, file.today), clock.tm_hour, clock.tm_min,
                                   clock.tm_sec};
        KeepBenefitFigures(file.record, vernoa::ReadWorkingRates(o.dataFolder), now.date);
        std::cout << store.Save(file.record, now).recNo << "\n";
        return 0;
    }
    const int recNo = o.caseNumber > 0 ? o.caseNumber : o.exportNumber;
    if (!store.Exists(recNo)) {
        throw UsageError{"no case " + std::to_string(recNo) + " in " + o.dataFolder};
    }
    vernoa::CaseFile file{store.Restore(recNo), std::nullopt};
    if (o.exportNumber > 0) {
        std::cout << vernoa::WriteCaseFile(file.record);
        return 0;
    }
    return PrintResults(o, std::move(file), vernoa::ReadWorkingRates(o.dataFolder));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << (e.message.empty() ? "" : "vernoa-calc: " + e.message + "\n") << kUsage;
    } catch (const vernoa::CaseFileError& e) {
        std::cerr << "vernoa-calc: " << e.what() << "\n";
    } catch (const vernoa::DbError& e) {
        std::cerr << "vernoa-calc: " << e.what() << "\n";
    }
    return kExitBadInput;
}
