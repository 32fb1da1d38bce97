#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace vernoa {

struct Proxy {
    QString host;
    int port = 0;
};

struct DownloadRequest {
    QString url;     // http://, https:// or ftp://
    QString target;  // local file; written only when the whole file arrived
    std::optional<Proxy> proxy;
    bool passiveFtp = false;
    QString ftpUser;
    QString ftpPassword;
};

// Expected size (0 when unknown) and bytes received so far.
using DownloadProgress = std::function<void(qint64 expected, qint64 received)>;

struct DownloadResult {
    bool ok = false;
    QString error;
    qint64 expected = 0;
    qint64 received = 0;
    QDateTime lastModified;  // the server's file date, invalid when not given
};

// Fetches one file, following up to five redirects. A transfer that ends short of the length the
// server announced fails and leaves no file behind.
DownloadResult DownloadFile(const DownloadRequest& request, const DownloadProgress& progress = {});

// The status line during a download: "2500KB中 残り　1500 KB" (kilobytes of 1,000 bytes).
QString DownloadStatusText(qint64 expected, qint64 received);

}  // namespace vernoa
