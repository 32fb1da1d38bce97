#include "tools/calc/Batch.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/CaseFile.h"
#include "core/Utf8.h"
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
        RefuseDatesFromToday(file.record, day);
        return {ReportJson(RunCalculation(std::move(file), rates, day)).dump(), false};
    } catch (const std::exception& e) {
        // Whatever goes wrong with one line, the batch goes on and the line keeps its place.
        return {nlohmann::ordered_json{{"line", number}, {"error", Utf8Printable(e.what())}}.dump(),
                true};
    }
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const WorkingRates& rates, const Date& today,
             unsigned threads) {
    const unsigned count =
        threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    // Lines are computed a chunk at a time, so memory stays bounded however long the input is.
    const size_t chunk = 64 * count;
    size_t lineNumber = 0;
    int bad = 0;
    std::vector<std::string> lines;
    std::vector<LineResult> results;
    while (in) {
        lines.clear();
        for (std::string line; lines.size() < chunk && std::getline(in, line);) {
            lines.push_back(std::move(line));
        }
        results.assign(lines.size(), {});
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i; (i = next++) < lines.size();) {
                results[i] = ComputeLine(lines[i], lineNumber + i + 1, rates, today);
            }
        };
        std::vector<std::thread> workers;
        for (unsigned t = 1; t < count && t < lines.size(); ++t) {
            workers.emplace_back(work);
        }
        work();
        for (std::thread& w : workers) {
            w.join();
        }
        for (const LineResult& r : results) {
            out << r.json << "\n";
            bad += r.bad ? 1 : 0;
        }
        lineNumber += lines.size();
    }
    return bad;
}

}  // namespace vernoa
