#pragma once

#include <string>
#include <vector>

namespace vernoa::bench {

struct Finished {
    bool ok = false;  // ended by itself with status 0
    double seconds = 0;
};

// Runs a program (looked up on PATH when the name has no slash) with what it prints discarded,
// and times it from the start to its end. (Its peak memory is best read with /usr/bin/time -v:
// a child started from here counts this program's memory before its exec.)
Finished RunProgram(std::vector<std::string> args);

}  // namespace vernoa::bench
