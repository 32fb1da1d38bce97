/*
 * Spawns a program with its arguments, sends its standard output and error to /dev/null, waits for
 * it to end and records the elapsed steady-clock time. A spawn that fails leaves the result at its
 * defaults: not ok, zero seconds.
 */
#include "bench/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace vernoa::bench {

Finished RunProgram(std::vector<std::string> args) {
    // The argv pointers point into args, which the function holds by value, so they stay valid
    // until the spawn is done.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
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

}  // namespace vernoa::bench
