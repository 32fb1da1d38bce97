// vernoa-calc --batch on 60,000 generated cases, the summary and every section, each set beside
// the time Python takes merely to json.loads the same lines, measured in the same run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/CaseGenerator.h"
#include "bench/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using vernoa::bench::Finished;
using vernoa::bench::RunProgram;

constexpr int kCases = 60000;
constexpr std::uint64_t kSeed = 1;

// The generated cases, written once a run.
const std::string& CasesFile() {
    static const vernoa::test::TempFolder folder;
    static const std::string path = [] {
        const std::string file = folder.path() + "/cases.jsonl";
        std::ofstream(file) << vernoa::bench::GeneratedCases(kSeed, kCases);
        return file;
    }();
    return path;
}

// What Python takes to json.loads every line: the yardstick of the batch's figures.
const Finished& PythonLoads() {
    static const Finished loads = RunProgram(
        {"python3", "-c", "import json, sys\nfor line in open(sys.argv[1]): json.loads(line)",
         CasesFile()});
    return loads;
}

void RunBatch(benchmark::State& state, const std::vector<std::string>& sections) {
    const Finished& python = PythonLoads();
    if (!python.ok) {
        state.SkipWithError("python3 could not load the cases");
        return;
    }
    Finished batch;
    for (auto _ : state) {
        std::vector<std::string> args{VERNOA_CALC, "--batch", CasesFile()};
        args.insert(args.end(), sections.begin(), sections.end());
        batch = RunProgram(args);
        if (!batch.ok) {
            state.SkipWithError("the batch did not end normally");
            return;
        }
        state.SetIterationTime(batch.seconds);
    }
    state.counters["cases_per_s"] = kCases / batch.seconds;
    state.counters["x_python_loads"] = batch.seconds / python.seconds;
    state.counters["python_s"] = python.seconds;
}

void BM_BatchSummary(benchmark::State& state) {
    RunBatch(state, {});
}
BENCHMARK(BM_BatchSummary)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_BatchAllSections(benchmark::State& state) {
    RunBatch(state, {"--sections", "all"});
}
BENCHMARK(BM_BatchAllSections)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
