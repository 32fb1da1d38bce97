#pragma once

#include <memory>

#include "app/DataModule.h"
#include "tests/support/ProgramFolders.h"
#include "ui/main/TNEN1F.h"

namespace vernoa::test {

// The main window on the folders' settings and data folder, not shown yet; nothing when the data
// module cannot open them.
inline std::unique_ptr<TNEN1F> OpenMainWindow(const ProgramFolders& folders) {
    SettingsStore settings = folders.Settings();
    SettingsStore shared = folders.Shared();
    auto data = std::make_unique<DataModule>();
    if (!data->Open(settings, shared)) {
        return nullptr;
    }
    return std::make_unique<TNEN1F>(std::move(data), settings);
}

}  // namespace vernoa::test
