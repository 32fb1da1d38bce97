// Time from process start to the main window shown (offscreen), the splash window included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // What the program prints (the answered question, platform notes) would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end normally");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
