/*
 * Downloads one URL with libcurl into "<target>.part" and moves that file onto the target only
 * when the transfer succeeded and, if the server announced a length, delivered exactly that many
 * bytes. DownloadFile opens the part file and builds a Transfer. The write and progress callbacks
 * share that Transfer through libcurl's user pointer. DownloadFile then sets the options, runs the
 * blocking transfer, and reads back the announced length and file date. On any error the part file
 * is removed and the target stays as it was. DownloadStatusText turns two byte counts into the
 * status line.
 */
#include "update/Downloader.h"

#include <curl/curl.h>

#include <QFile>
#include <memory>

namespace vernoa {

namespace {

// Passed as CURLOPT_MAXREDIRS, so a sixth redirect ends the transfer with an error.
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
// Decimal kilobytes for the status line: 2,500,000 bytes show as 2500.
constexpr qint64 kBytesPerKilobyte = 1000;

// State shared by Write and Progress for one transfer; both pointers refer to locals of
// DownloadFile that outlive curl_easy_perform.
struct Transfer {
    QFile* file;
    const DownloadProgress* progress;
    qint64 received = 0;
    // Lets DownloadFile tell a local write error apart from other libcurl failures, which all end
    // as a CURLcode.
    bool writeFailed = false;
};

// libcurl write callback. The chunk length is size * count, and returning any other value makes
// libcurl abort the transfer, so a short file write returns 0 and records the reason.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    if (t->file->write(data, bytes) != bytes) {
        t->writeFailed = true;
        return 0;
    }
    t->received += bytes;
    return size * count;
}

// libcurl transfer-info callback: expected and received are the download total (0 while unknown)
// and the bytes so far; the two upload counts are ignored. Returning 0 lets the transfer go on.
int Progress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // An empty std::function, as given by the default argument, is skipped rather than called.
    if (*t->progress) {
        (*t->progress)(expected, received);
    }
    return 0;
}

// libcurl wants its global set-up once, before any handle.
void InitialiseCurl() {
    // A function-local static runs curl_global_init on the first call only; later calls do
    // nothing.
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

// The QByteArrays passed by reference hold the UTF-8 bytes behind the string options, and they
// belong to DownloadFile so they stay alive until the transfer ends.
void SetOptions(CURL* curl, const DownloadRequest& r, const QByteArray& url, Transfer& transfer,
                QByteArray& user, QByteArray& password, QByteArray& proxy) {
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Only http, https and ftp URLs are fetched, and a redirect may lead only to http or https.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // An HTTP status of 400 or above fails the transfer instead of writing the error page into the
    // part file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Asks for the remote file time so that ReadInfo can fill lastModified.
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress callbacks run only while NOPROGRESS is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (r.proxy) {
        proxy = r.proxy->host.toUtf8();
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(r.proxy->port));
    } else {
        // An empty proxy string makes libcurl use no proxy at all, including one named in
        // environment variables.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    // Credentials are set only when a user name is given; a password alone is ignored.
    if (!r.ftpUser.isEmpty()) {
        user = r.ftpUser.toUtf8();
        password = r.ftpPassword.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    if (!r.passiveFtp) {
        // FTPPORT "-" selects active (PORT) mode on the default address; without it libcurl stays
        // in passive mode.
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    }
}

// What libcurl learned of the file: its announced length and date.
void ReadInfo(CURL* curl, DownloadResult& result) {
    // A negative length means the length is unknown, and then result.expected keeps its default of
    // 0.
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length >= 0) {
        result.expected = length;
    }
    curl_off_t time = -1;
    // The file time is -1 when the server gave no date, which leaves lastModified invalid.
    if (curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0) {
        result.lastModified = QDateTime::fromSecsSinceEpoch(time);
    }
}

}  // namespace

DownloadResult DownloadFile(const DownloadRequest& request, const DownloadProgress& progress) {
    InitialiseCurl();
    DownloadResult result;
    const QString partial = request.target + ".part";
    QFile file(partial);
    // Truncate discards any part file left over from an earlier run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = partial + " に書き込めません。";
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    Transfer transfer{&file, &progress};
    QByteArray user, password, proxy;
    const QByteArray url = request.url.toUtf8();
    SetOptions(curl.get(), request, url, transfer, user, password, proxy);
    const CURLcode code = curl_easy_perform(curl.get());
    // Read even after a failure, so the caller still sees the announced length and the bytes
    // received.
    ReadInfo(curl.get(), result);
    result.received = transfer.received;
    // Closed before the part file is removed or renamed.
    file.close();
    if (code != CURLE_OK) {
        // A failed local write reports the same message as a part file that cannot be opened,
        // instead of libcurl's text.
        result.error = transfer.writeFailed ? partial + " に書き込めません。"
                                            : QString::fromUtf8(curl_easy_strerror(code));
    } else if (result.expected > 0 && result.received != result.expected) {
        // Checked only when a length was announced. For example, expected 2500 with received 1800
        // fails here even though libcurl returned CURLE_OK.
        result.error = "ダウンロードが途中で終わりました。";
    }
    if (!result.error.isEmpty()) {
        QFile::remove(partial);
        return result;
    }
    // The old target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(request.target);
    result.ok = QFile::rename(partial, request.target);
    // At this point the old target is already gone, and the part file is removed as well, so
    // neither file remains.
    if (!result.ok) {
        result.error = request.target + " に書き込めません。";
        QFile::remove(partial);
    }
    return result;
}

QString DownloadStatusText(qint64 expected, qint64 received) {
    const qint64 total = expected / kBytesPerKilobyte;
    // Each figure is truncated on its own: expected 2,500,900 and received 1,000,000 give 2500 and
    // 1500.
    const qint64 left = (expected - received) / kBytesPerKilobyte;
    return QString::number(total) + "KB中 残り　" + QString::number(left) + " KB";
}

}  // namespace vernoa
