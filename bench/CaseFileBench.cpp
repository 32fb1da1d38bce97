// Reading case files: the example cases as the batch receives them, one text per case.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CaseFile.h"

namespace {

using namespace vernoa;

// Each file is read whole through rdbuf, outside the timed loop.
std::vector<std::string> ExampleTexts() {
    std::vector<std::string> texts;
    for (const char* name : {"self-employed", "salaried-family", "civil-servant"}) {
        std::ifstream in(std::string(VERNOA_EXAMPLES_DIR) + "/" + name + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

// Only ParseCaseFile on text in memory is timed, with no file reading; items are iterations × 3
// texts.
void BM_ParseExampleCases(benchmark::State& state) {
    const std::vector<std::string> texts = ExampleTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(ParseCaseFile(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParseExampleCases);

}  // namespace
