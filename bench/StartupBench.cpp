// Time from process start to the main window shown (offscreen), the splash window included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

void BM_StartToMainWindow(benchmark::State& state) {
    const vernoa::test::TempFolder folder;
    const std::string& dir = folder.path();
    setenv("VERNOA_ROOT", (dir + "/kzt").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Quitting asks the closing question; the scripted answer lets each run end on its own.
    setenv("VERNOA_MESSAGES", "auto", 1);
    for (auto _ : state) {
        if (!vernoa::bench::RunProgram({VERNOA_PROGRAM, "--quit-when-shown", "--today=2011-10-01"})
                 .ok) {
            state.SkipWithError("the program did not end normally");
            break;
        }
    }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
