#pragma once

#include <QString>

#include "update/Downloader.h"
#include "update/UpdateCheck.h"

namespace vernoa {

// The self-extracting installers on the maker's FTP server.
enum class FtpInstallerKind { Program, PostalDictionary };

// "vernoa<major>up" for the program, "areaDB" for the postal-code dictionary.
QString FtpInstallerName(FtpInstallerKind kind, int majorVersion);

struct FtpFetch {
    bool ok = false;
    QString failure;
    QString path;  // the verified installer, ready to start
};

// Downloads the installer and the signed manifest from the FTP server into the folder and checks
// the installer against it; a file that fails is deleted. Only a verified installer is returned.
FtpFetch FetchFtpInstaller(const UpdateServers& servers, const QString& folder, const QString& name,
                           int majorVersion, bool passive, const DownloadProgress& progress = {});

}  // namespace vernoa
