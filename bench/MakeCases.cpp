// Writes generated case files, one a line: vernoa-make-cases COUNT [SEED] > cases.jsonl
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/CaseGenerator.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc < 2 || argc > 3 || count <= 0) {
        std::cerr << "usage: vernoa-make-cases COUNT [SEED] > cases.jsonl\n";
        return 2;
    }
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::cout << vernoa::bench::GeneratedCases(seed, count);
    return 0;
}
