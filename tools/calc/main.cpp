// vernoa-calc: computes a case file and prints the results as a table or as JSON.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "core/CaseFile.h"
#include "tools/calc/CalcReport.h"

namespace {

constexpr int kExitCannotCompute = 1;
constexpr int kExitBadInput = 2;

constexpr const char* kUsage = "usage: vernoa-calc CASE.json [--today YYYY-MM-DD] [--json]\n";

vernoa::Date ClockToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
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
    return ClockToday();
}

}  // namespace

int main(int argc, char** argv) {
    std::string casePath;
    std::string todayOption;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--today" && i + 1 < argc) {
            todayOption = argv[++i];
        } else if (arg.rfind("--today=", 0) == 0) {
            todayOption = arg.substr(8);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (casePath.empty() && arg.rfind("--", 0) != 0) {
            casePath = arg;
        } else {
            std::cerr << "vernoa-calc: unexpected argument " << arg << "\n" << kUsage;
            return kExitBadInput;
        }
    }
    if (casePath.empty()) {
        std::cerr << kUsage;
        return kExitBadInput;
    }
    try {
        vernoa::CaseFile file = vernoa::ReadCaseFile(casePath);
        const auto today = ResolveToday(todayOption, file.today);
        if (!today) {
            std::cerr << "vernoa-calc: today must be a real date written YYYY-MM-DD\n";
            return kExitBadInput;
        }
        const vernoa::CalcRun run = vernoa::RunCalculation(std::move(file), *today);
        if (json) {
            std::cout << vernoa::ReportJson(run).dump(2) << "\n";
        } else {
            std::cout << vernoa::ReportText(run);
        }
        return run.check.failure == vernoa::TallyFailure::None ? 0 : kExitCannotCompute;
    } catch (const vernoa::CaseFileError& e) {
        std::cerr << "vernoa-calc: " << casePath << ": " << e.what() << "\n";
        return kExitBadInput;
    }
}
