/*
 * Fetches an installer from the update FTP server together with that major version's manifest and
 * signature. It returns the installer's path only when the signed manifest lists it with a
 * matching size and SHA-256. Each file is downloaded under the same name inside the folder, after
 * any earlier copy is deleted.
 */
#include "update/FtpInstaller.h"

#include <QFile>

#include "update/Manifest.h"

namespace vernoa {

QString FtpInstallerName(FtpInstallerKind kind, int majorVersion) {
    // Only the program's name carries the major version; for example, 3 gives "vernoa3up".
    return kind == FtpInstallerKind::Program ? "vernoa" + QString::number(majorVersion) + "up"
                                             : QString("areaDB");
}

FtpFetch FetchFtpInstaller(const UpdateServers& servers, const QString& folder, const QString& name,
                           int majorVersion, bool passive, const DownloadProgress& progress) {
    const QString base = "ftp://" + servers.ftpHost + "/";
    // Deleting the old copy first means a failed download leaves no stale file that the later
    // reads could take for the new one.
    const auto fetch = [&](const QString& file, const DownloadProgress& shown) {
        QFile::remove(folder + file);
        // FTP is fetched without a proxy; the transfer mode comes from the caller and the
        // credentials from the server settings.
        return DownloadFile({base + file, folder + file, std::nullopt, passive, servers.ftpUser,
                             servers.ftpPassword},
                            shown);
    };
    FtpFetch result;
    // The manifest and signature get no progress callback, so the bar follows only the installer.
    const DownloadResult manifestFile = fetch(ManifestName(majorVersion), {});
    const DownloadResult signatureFile = fetch(SignatureName(majorVersion), {});
    const DownloadResult installer = fetch(name, progress);
    if (!installer.ok) {
        result.failure = installer.error;
        return result;
    }
    const ManifestCheck check = ReadSignedManifest(
        ReadDownloaded(folder + ManifestName(majorVersion)),
        ReadDownloaded(folder + SignatureName(majorVersion)), servers.signingKey);
    // The failure text comes from the signature check or, once that passes, from comparing the
    // installer with its manifest entry; an empty text means verified.
    result.failure =
        check.manifest ? VerifyFile(*check.manifest, name, folder + name) : check.refusal;
    if (!result.failure.isEmpty()) {
        QFile::remove(folder + name);
        return result;
    }
    // Adds owner execute permission so the verified installer can be started as a program.
    QFile::setPermissions(folder + name, QFile::permissions(folder + name) | QFile::ExeOwner);
    result.ok = true;
    result.path = folder + name;
    return result;
}

}  // namespace vernoa
