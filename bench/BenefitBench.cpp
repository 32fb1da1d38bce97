// The whole old-age benefit engine on the example cases.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/CaseFile.h"
#include "engine/BenefitEngine.h"
#include "engine/CaseCalculation.h"
#include "engine/InServiceSimulation.h"

namespace {

using namespace vernoa;

// Built once; each name is a JSON file in VERNOA_EXAMPLES_DIR.
const std::vector<std::string>& ExampleNames() {
    static const std::vector<std::string> names{"self-employed", "salaried-family",
                                                "civil-servant"};
    return names;
}

std::string ExamplePath(const std::string& name) {
    return std::string(VERNOA_EXAMPLES_DIR) + "/" + name + ".json";
}

// Every benchmark reads the files before its timed loop, so file reading is never measured.
std::vector<CaseFile> LoadExamples() {
    std::vector<CaseFile> cases;
    for (const std::string& name : ExampleNames()) {
        cases.push_back(ReadCaseFile(ExamplePath(name)));
    }
    return cases;
}

// Times ComputeBenefits alone. Items are iterations × 3 cases, so the rate is per case. Each
// example must carry today, because it is dereferenced.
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

// The same cases and rates through ComputeCase, so its figure can be set beside the one above.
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

// Benefits are computed once before the loop; only SimulateInService is timed, with std::nullopt
// as its last argument, one item per iteration.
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

}  // namespace
