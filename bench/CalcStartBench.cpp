// vernoa-calc started for one example case with the whole JSON output, beside a trivial C++
// program started the same way in the same run: the figure is the ratio of their times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/RunProgram.h"

namespace {

constexpr int kRuns = 200;

// The shortest of many runs: the start-up time least disturbed by whatever else runs.
double ShortestRun(const std::vector<std::string>& args) {
    double shortest = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        const vernoa::bench::Finished f = vernoa::bench::RunProgram(args);
        if (!f.ok) {
            return -1;
        }
        shortest = std::min(shortest, f.seconds);
    }
    return shortest;
}

void BM_CalcOneCaseStart(benchmark::State& state) {
    const std::vector<std::string> calc{VERNOA_CALC, VERNOA_EXAMPLES "/salaried-family.json",
                                        "--today", "2011-10-01", "--json"};
    double calcSeconds = 0;
    double trivialSeconds = 0;
    for (auto _ : state) {
        trivialSeconds = ShortestRun({VERNOA_TRIVIAL});
        calcSeconds = ShortestRun(calc);
        if (calcSeconds < 0 || trivialSeconds < 0) {
            state.SkipWithError("a program did not end normally");
            return;
        }
        state.SetIterationTime(calcSeconds);
    }
    state.counters["trivial_ms"] = trivialSeconds * 1e3;
    state.counters["x_trivial"] = calcSeconds / trivialSeconds;
}
BENCHMARK(BM_CalcOneCaseStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
