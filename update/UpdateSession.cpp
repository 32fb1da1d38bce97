/*
 * Carries out one update run in stages. FetchList gets the signed manifest, its signature and the
 * download list into the base folder. Download then fetches each needed file there and checks it
 * against the manifest. Install moves the staged files into the program and postal folders in one
 * InstallFiles call, then records the new version and table date. FetchVerified and Install rely
 * on the manifest read by FetchList, so FetchList must run first. Progress and messages go out
 * through the sink.
 */
#include "update/UpdateSession.h"

#include <QFile>
#include <QFileInfo>

#include "case/PostalCodes.h"
#include "update/Installer.h"
#include "update/UpdatePlan.h"

namespace vernoa {

UpdateSession::UpdateSession(UpdateFolders folders, UpdateServers servers,
                             std::optional<Proxy> proxy, int majorVersion, UpdateSink sink)
    : folders_(std::move(folders)),
      servers_(std::move(servers)),
      proxy_(std::move(proxy)),
      major_(majorVersion),
      sink_(std::move(sink)) {}

QString UpdateSession::StagedPath(const QString& name) const {
    return folders_.base + name;
}

bool UpdateSession::Fetch(const QString& name, const QString& target, QString& failure) {
    DownloadRequest request{servers_.downloadBase + name, target, proxy_, false, {}, {}};
    const DownloadResult result = DownloadFile(request, sink_.progress);
    if (!result.ok) {
        failure = name + ": " + result.error;
        return false;
    }
    // Only the postal table's server modification time is kept, because RecordPostalDate uses it
    // as the new table date.
    if (name == kPostalDatabaseFile) {
        postalLastModified_ = result.lastModified;
    }
    return true;
}

bool UpdateSession::FetchVerified(const QString& name, const QString& target, QString& failure) {
    if (!Fetch(name, target, failure)) {
        return false;
    }
    // When no manifest was read, the refusal stored while reading it becomes the failure for this
    // file.
    failure = manifest_ ? VerifyFile(*manifest_, name, target) : manifestRefusal_;
    if (failure.isEmpty()) {
        return true;
    }
    // A file that fails verification is deleted from the staging folder, so a later Install cannot
    // pick it up.
    QFile::remove(target);
    sink_.addLine(failure + " ファイルを削除しました。");
    return false;
}

void UpdateSession::FetchList() {
    const QString manifestPath = StagedPath(ManifestName(major_));
    const QString listName = DownloadListName(major_);
    const QString listPath = StagedPath(listName);
    QString ignored;
    // Fetch failures are not acted on here. A missing manifest shows up as the refusal from
    // ReadSignedManifest, and a missing list shows up in the existence check below.
    Fetch(ManifestName(major_), manifestPath, ignored);
    Fetch(SignatureName(major_), StagedPath(SignatureName(major_)), ignored);
    Fetch(listName, listPath, ignored);
    // The list is cleared first, so an absent or unverified list leaves it empty.
    list_ = {};
    const ManifestCheck check =
        ReadSignedManifest(ReadDownloaded(manifestPath),
                           ReadDownloaded(StagedPath(SignatureName(major_))), servers_.signingKey);
    manifest_ = check.manifest;
    manifestRefusal_ = check.refusal;
    if (!QFileInfo::exists(listPath)) {
        return;
    }
    const QString refusal = manifest_ ? VerifyFile(*manifest_, listName, listPath) : check.refusal;
    if (!refusal.isEmpty()) {
        QFile::remove(listPath);
        sink_.addLine(refusal);
        return;
    }
    list_ = ParseDownloadList(ReadDownloaded(listPath));
    for (const QString& line : list_.refused) {
        sink_.addLine("使えない行を飛ばしました: " + line);
    }
}

std::vector<DownloadEntry> UpdateSession::Select(const QString& nowVersion, bool localData) const {
    return SelectDownloads(list_, nowVersion, localData);
}

bool UpdateSession::PlaceAtOnce(const DownloadEntry& entry, QString& failure) {
    const QString folder = entry.kind == FolderKind::ExeDir ? folders_.program : folders_.postal;
    const QString target = folder + entry.file;
    // The existing target's executable state is passed to InstallFiles with the staged file and
    // the backup name.
    const bool executable = QFileInfo(target).isExecutable();
    const InstallResult r =
        InstallFiles({{StagedPath(entry.file), target, ProgramBackupName(target), executable}});
    failure = r.failure;
    return r.ok;
}

bool UpdateSession::Download(int flags, const std::vector<DownloadEntry>& entries,
                             QString& failure) {
    if (flags & kProgramFlag) {
        sink_.addLine("プログラムをダウンロードしています。");
        if (!FetchVerified(kMainProgramFile, StagedPath(kMainProgramFile), failure)) {
            return false;
        }
        sink_.addLine("プログラムのダウンロードを完了しました。");
    }
    if (flags & kPostalFlag) {
        sink_.addLine("郵便番号データベースをダウンロードしています。");
        if (!FetchVerified(kPostalDatabaseFile, StagedPath(kPostalDatabaseFile), failure)) {
            return false;
        }
        sink_.addLine("郵便番号データベースのダウンロードを完了しました。");
    }
    if (flags & kListedFilesFlag) {
        for (const DownloadEntry& entry : entries) {
            if (!FetchVerified(entry.file, StagedPath(entry.file), failure) ||
                (entry.kind != FolderKind::DownDir && !PlaceAtOnce(entry, failure))) {
                return false;
            }
            sink_.addLine(entry.file + "ファイルをダウンロードしました。");
        }
    }
    return true;
}

bool UpdateSession::Install(int flags, const std::vector<DownloadEntry>& entries,
                            SettingsStore& shared, QString& failure) {
    // The main program is closed only when program-folder files change; a postal-only run leaves
    // it open.
    if ((flags & (kProgramFlag | kListedFilesFlag)) && !sink_.closeMainProgram()) {
        failure = "ヴェルノアを終了できないため、インストールできません。";
        return false;
    }
    std::vector<InstallStep> steps;
    // Steps are queued with the listed files first, then the postal table, and the main program
    // last.
    if (flags & kListedFilesFlag) {
        for (const DownloadEntry& entry : entries) {
            if (entry.kind == FolderKind::DownDir) {
                const QString target = folders_.program + entry.file;
                steps.push_back({StagedPath(entry.file), target, ProgramBackupName(target),
                                 QFileInfo(target).isExecutable()});
            }
        }
    }
    if (flags & kPostalFlag) {
        sink_.addLine("郵便番号データベースをインストールしています。");
        const QString target = folders_.postal + kPostalDatabaseFile;
        steps.push_back({StagedPath(kPostalDatabaseFile), target, PostalBackupName(target), false});
    }
    if (flags & kProgramFlag) {
        sink_.addLine("プログラムをインストールしています。");
        const QString target = folders_.program + kMainProgramFile;
        steps.push_back({StagedPath(kMainProgramFile), target, ProgramBackupName(target), true});
    }
    const InstallResult result = InstallFiles(steps);
    if (!result.ok) {
        failure = result.failure + " 元のファイルに戻しました。";
        return false;
    }
    // The staged list is removed only after every step succeeded.
    QFile::remove(StagedPath(DownloadListName(major_)));
    if (flags & kPostalFlag) {
        RecordPostalDate(shared);
        sink_.addLine("郵便番号データベースのインストールを完了しました。");
    }
    if (flags & kProgramFlag) {
        // This relies on manifest_ being set, which holds when the program flag led Download to
        // verify the main program.
        shared.WriteText(setting::kConst, "Version",
                         manifest_->files.value(kMainProgramFile).version);
        sink_.addLine("プログラムのインストールを完了しました。");
    }
    return true;
}

void UpdateSession::RecordPostalDate(SettingsStore& shared) {
    // Without a modification time from the download, neither the file time nor the dates are
    // written.
    if (!postalLastModified_.isValid()) {
        return;
    }
    QFile table(folders_.postal + kPostalDatabaseFile);
    // If the table cannot be opened, its file time stays as it is but both dates are still
    // recorded.
    if (table.open(QIODevice::ReadWrite)) {
        table.setFileTime(postalLastModified_, QFileDevice::FileModificationTime);
    }
    // The server time is converted to local time first, so the recorded date is the local calendar
    // day.
    const QString date = postalLastModified_.toLocalTime().toString("yyyyMMdd");
    shared.WriteText(setting::kConst, "ZipModDaySV", date);
    shared.WriteText(setting::kConst, "ZIPModifyDate", date);
}

// Only the main program and the postal table are deleted here; staged listed files stay.
void UpdateSession::DiscardDownloads(int flags) {
    if (flags & kProgramFlag) {
        QFile::remove(StagedPath(kMainProgramFile));
    }
    if (flags & kPostalFlag) {
        QFile::remove(StagedPath(kPostalDatabaseFile));
    }
}

}  // namespace vernoa
