// vernoa-calc --batch on 60,000 generated cases, the summary and every section, each set beside
// the time Python takes merely to json.loads the same lines, measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/CaseGenerator.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

constexpr int kCases = 60000;
constexpr std::uint64_t kSeed = 1;

struct Finished {
    bool ok = false;
    double seconds = 0;
};

// Runs a program with its output discarded and times it. (Its peak memory is best read with
// /usr/bin/time -v: a child started from here counts this program's memory before its exec.)
Finished RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Finished f;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&quiet);
    return f;
}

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
