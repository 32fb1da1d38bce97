#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace vernoa {

// The maker signs, for each release, a manifest naming every file it delivers with its size and
// SHA-256; nothing downloaded is moved into place or started unless it matches a manifest whose
// Ed25519 signature the installation's public key accepts.
//
// Manifest text, one file a line: "<sha256 hex> <size> <file name> [<version>]"; the version is
// given for program files. The signature file holds the base64 of the 64-byte signature of the
// manifest's bytes.
struct ManifestEntry {
    QByteArray sha256;  // raw 32 bytes
    qint64 size = 0;
    QString version;
};

struct Manifest {
    QHash<QString, ManifestEntry> files;
};

// The manifest's names on the server for a major version.
QString ManifestName(int majorVersion);
QString SignatureName(int majorVersion);

struct ManifestCheck {
    std::optional<Manifest> manifest;
    QString refusal;
};
// Checks the signature with the public key (base64 of its 32 raw bytes), then reads the lines.
ManifestCheck ReadSignedManifest(const QByteArray& text, const QByteArray& signatureBase64,
                                 const QString& publicKeyBase64);

// A downloaded file's bytes; empty when it is missing or unreadable.
QByteArray ReadDownloaded(const QString& path);

// Why the file may not be used (not in the manifest, another length, another hash), or an empty
// text when it matches.
QString VerifyFile(const Manifest& manifest, const QString& name, const QString& path);

}  // namespace vernoa
