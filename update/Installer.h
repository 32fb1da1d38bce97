#pragma once

#include <QString>
#include <vector>

namespace vernoa {

// One file put in place: the downloaded (and verified) file moves to the target, and the file it
// replaces is kept under the backup name.
struct InstallStep {
    QString downloaded;
    QString target;
    QString backup;
    bool executable = false;
};

struct InstallResult {
    bool ok = false;
    QString failure;  // which step failed, when one did
};

// Puts the files in place in order. The first step that fails stops the installation and every
// step already done is undone from its backup, so that the installed files stay as they were.
InstallResult InstallFiles(const std::vector<InstallStep>& steps);

// The backup name of a replaced file: the program and listed files take ".bak" in place of their
// extension (a name without one gains it); the postal-code table keeps its extension and adds
// "_back".
QString ProgramBackupName(const QString& path);
QString PostalBackupName(const QString& path);

}  // namespace vernoa
