// The whole old-age benefit engine on the example cases, and the batch mode on 10,000 cases.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CaseFile.h"
#include "engine/BenefitEngine.h"
#include "engine/CaseCalculation.h"
#include "engine/InServiceSimulation.h"
#include "tools/calc/Batch.h"

namespace {

using namespace vernoa;

const std::vector<std::string>& ExampleNames() {
    static const std::vector<std::string> names{"self-employed", "salaried-family",
                                                "civil-servant"};
    return names;
}

std::string ExamplePath(const std::string& name) {
    return std::string(VERNOA_EXAMPLES_DIR) + "/" + name + ".json";
}

std::vector<CaseFile> LoadExamples() {
    std::vector<CaseFile> cases;
    for (const std::string& name : ExampleNames()) {
        cases.push_back(ReadCaseFile(ExamplePath(name)));
    }
    return cases;
}

void BM_BenefitEngineOnExamples(benchmark::State& state) {
    const std::vector<CaseFile> cases = LoadExamples();
    const WorkingRates rates;
    for (auto _ : state) {
        for (const CaseFile& c : cases) {
            benchmark::DoNotOptimize(ComputeBenefits(c.record, rates, *c.today));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cases.size()));
}
BENCHMARK(BM_BenefitEngineOnExamples);

void BM_EntryPointWithSeries(benchmark::State& state) {
    const std::vector<CaseFile> cases = LoadExamples();
    const WorkingRates rates;
    for (auto _ : state) {
        for (const CaseFile& c : cases) {
            benchmark::DoNotOptimize(ComputeCase(c.record, rates, *c.today));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cases.size()));
}
BENCHMARK(BM_EntryPointWithSeries);

void BM_InServiceSimulation(benchmark::State& state) {
    const CaseFile c = ReadCaseFile(ExamplePath("salaried-family"));
    const WorkingRates rates;
    const BenefitResults r = ComputeBenefits(c.record, rates, *c.today);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SimulateInService(r, c.record, rates, std::nullopt));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InServiceSimulation);

void BM_Batch10000Cases(benchmark::State& state) {
    std::ostringstream lines;
    for (int i = 0; i < 10000; ++i) {
        std::ostringstream one;
        one << std::ifstream(ExamplePath(ExampleNames()[static_cast<size_t>(i) % 3])).rdbuf();
        std::string text = one.str();
        std::replace(text.begin(), text.end(), '\n', ' ');
        lines << text << "\n";
    }
    const std::string input = lines.str();
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        RunBatch(in, out, WorkingRates{}, {2011, 10, 1});
        benchmark::DoNotOptimize(out.str());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Batch10000Cases)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
