#pragma once

#include <QTemporaryDir>

#include "app/SettingsStore.h"

namespace vernoa::test {

// The program's install root and settings folder inside a temporary folder of one test, named by
// VERNOA_ROOT and XDG_CONFIG_HOME while it lives.
class ProgramFolders {
public:
    ProgramFolders() {
        qputenv("VERNOA_ROOT", dir_.filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    SettingsStore Settings() const { return SettingsStore(Path("config/kzt/Zevive_1.ini")); }
    SettingsStore Shared() const { return SettingsStore(Path("config/kzt/ZeviveVer.ini")); }

private:
    QTemporaryDir dir_;
};

}  // namespace vernoa::test
