/*
 * Replaces a list of files one at a time: each step renames the old target to its backup name and
 * the downloaded file onto the target. When a step fails, every step done so far is rolled back in
 * reverse order. Each Done record notes whether its step moved an old file aside, which tells Undo
 * whether a backup must be restored. The two name helpers build backup paths for the two kinds of
 * file.
 */
#include "update/Installer.h"

#include <QFile>
#include <QFileInfo>

namespace vernoa {

namespace {

// Execute bits for owner, user, group and others, added to the target's existing permissions.
constexpr QFile::Permissions kExecutable =
    QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

// What a step did, so that it can be undone.
struct Done {
    const InstallStep* step;
    bool replaced;  // the old file went to the backup name
};

// Returns false without touching anything when the downloaded file is missing. replaced is set as
// soon as the old target reaches the backup name, so Undo can still restore it if the final rename
// fails.
bool PutInPlace(const InstallStep& step, bool& replaced) {
    replaced = false;
    if (!QFileInfo::exists(step.downloaded)) {
        return false;
    }
    if (QFileInfo::exists(step.target)) {
        // A backup left from an earlier update is removed first because rename does not overwrite
        // an existing file.
        QFile::remove(step.backup);
        if (!QFile::rename(step.target, step.backup)) {
            return false;
        }
        replaced = true;
    }
    if (!QFile::rename(step.downloaded, step.target)) {
        return false;
    }
    if (step.executable) {
        QFile::setPermissions(step.target, QFile::permissions(step.target) | kExecutable);
    }
    return true;
}

// Moves the new file back to where it was downloaded and the kept file back in place.
void Undo(const Done& done) {
    const InstallStep& step = *done.step;
    // The new file is moved back only when the downloaded name is free, which happens only once
    // the step's final rename succeeded.
    if (QFileInfo::exists(step.target) && !QFileInfo::exists(step.downloaded)) {
        QFile::rename(step.target, step.downloaded);
    }
    if (done.replaced) {
        // Restoring the backup needs the target name free, hence the remove first.
        QFile::remove(step.target);
        QFile::rename(step.backup, step.target);
    }
}

}  // namespace

InstallResult InstallFiles(const std::vector<InstallStep>& steps) {
    std::vector<Done> done;
    for (const InstallStep& step : steps) {
        bool replaced = false;
        // The failed step is recorded too, so an old file it had already moved to the backup is
        // restored along with the rest.
        if (!PutInPlace(step, replaced)) {
            done.push_back({&step, replaced});
            for (auto it = done.rbegin(); it != done.rend(); ++it) {
                Undo(*it);
            }
            // Names only the file of the failing step; for example, "app.exe" for the target
            // "/opt/x/app.exe".
            return {false, QFileInfo(step.target).fileName() + " を置き換えられません。"};
        }
        done.push_back({&step, replaced});
    }
    return {true, {}};
}

QString ProgramBackupName(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // Only the last suffix is dropped: "data.tar.gz" becomes "data.tar.bak", and "README" becomes
    // "README.bak".
    const QString stem = suffix.isEmpty()
                             ? info.fileName()
                             : info.fileName().left(info.fileName().size() - suffix.size() - 1);
    return info.path() + "/" + stem + ".bak";
}

QString PostalBackupName(const QString& path) {
    // For example, "zip.db" gives "zip.db_back".
    return path + "_back";
}

}  // namespace vernoa
