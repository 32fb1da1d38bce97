// Time from process start to the main window shown (offscreen), the splash window included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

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
    std::string program = VERNOA_PROGRAM;
    std::string quit = "--quit-when-shown";
    std::string today = "--today=2011-10-01";
    std::vector<char*> argv{program.data(), quit.data(), today.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
