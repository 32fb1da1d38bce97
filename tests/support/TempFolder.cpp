/*
 * Gives each test its own folder: mkdtemp creates it under the system temporary directory, and the
 * destructor removes it recursively.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vernoa::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vernoa-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in the buffer itself, so pattern then holds the created
    // path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vernoa::test
