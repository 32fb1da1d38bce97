#include "tools/calc/Batch.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/CaseFile.h"
#include "tools/calc/CalcReport.h"

namespace vernoa {

namespace {

struct LineResult {
    std::string json;
    bool bad = false;
};

LineResult ComputeLine(const std::string& line, size_t number, const WorkingRates& rates,
                       const Date& today) {
    try {
        CaseFile file = ParseCaseFile(line);
        const Date day = file.today.value_or(today);
        return {ReportJson(RunCalculation(std::move(file), rates, day)).dump(), false};
    } catch (const CaseFileError& e) {
        return {nlohmann::ordered_json{{"line", number}, {"error", e.what()}}.dump(), true};
    }
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const WorkingRates& rates, const Date& today,
             unsigned threads) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    std::vector<LineResult> results(lines.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i; (i = next++) < lines.size();) {
            results[i] = ComputeLine(lines[i], i + 1, rates, today);
        }
    };
    const unsigned count =
        threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < count; ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& w : workers) {
        w.join();
    }
    int bad = 0;
    for (const LineResult& r : results) {
        out << r.json << "\n";
        bad += r.bad ? 1 : 0;
    }
    return bad;
}

}  // namespace vernoa
