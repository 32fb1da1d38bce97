#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/SettingsStore.h"
#include "update/DownloadList.h"
#include "update/Downloader.h"
#include "update/Manifest.h"
#include "update/UpdateCheck.h"

namespace vernoa {

// The program's own file names and the postal-code table's.
inline constexpr const char* kMainProgramFile = "Vernoa";
inline constexpr const char* kUpdateProgramFile = "Vernoaupd";

struct UpdateFolders {
    QString program;  // each with a trailing "/"
    QString base;
    QString postal;
};

// What the session tells the window as it works.
struct UpdateSink {
    std::function<void(const QString& line)> addLine;
    DownloadProgress progress;
    // Closes the main program before its files are replaced; false when it would not close.
    std::function<bool()> closeMainProgram;
};

// The downloads and the installation of one run of the update program, without its window.
class UpdateSession {
public:
    UpdateSession(UpdateFolders folders, UpdateServers servers, std::optional<Proxy> proxy,
                  int majorVersion, UpdateSink sink);

    // Fetches the download list and the signed manifest into the base folder and reads them. A
    // list that cannot be fetched, or is not the signed one, counts as empty.
    void FetchList();
    const DownloadList& list() const { return list_; }
    const QString& manifestRefusal() const { return manifestRefusal_; }
    std::vector<DownloadEntry> Select(const QString& nowVersion, bool localData) const;

    // Downloads what the flags ask for; each file is verified against the manifest as soon as it
    // arrives, and a listed file for the program or postal-code folder is put in place only
    // then. False with the reason on the first failure.
    bool Download(int flags, const std::vector<DownloadEntry>& entries, QString& failure);

    // Puts the downloaded files in place in one go; on a failure every file is put back as it
    // was and nothing is recorded. The versions and dates are recorded only after all succeeded.
    bool Install(int flags, const std::vector<DownloadEntry>& entries, SettingsStore& shared,
                 QString& failure);

    // After a failed run: the downloaded program and postal-code files are deleted.
    void DiscardDownloads(int flags);

private:
    bool Fetch(const QString& name, const QString& target, QString& failure);
    bool FetchVerified(const QString& name, const QString& target, QString& failure);
    bool PlaceAtOnce(const DownloadEntry& entry, QString& failure);
    QString StagedPath(const QString& name) const;
    void RecordPostalDate(SettingsStore& shared);

    UpdateFolders folders_;
    UpdateServers servers_;
    std::optional<Proxy> proxy_;
    int major_;
    UpdateSink sink_;
    DownloadList list_;
    std::optional<Manifest> manifest_;
    QString manifestRefusal_;
    QDateTime postalLastModified_;
};

}  // namespace vernoa
