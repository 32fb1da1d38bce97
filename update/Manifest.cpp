/*
 * Checks a manifest's Ed25519 signature with OpenSSL before parsing any line, then builds the
 * name-to-entry table that VerifyFile uses to accept or refuse a downloaded file by its length and
 * SHA-256. ReadSignedManifest refuses at the first problem it finds. The problems are a key that
 * does not decode to 32 bytes, a signature that does not decode to 64 bytes or fails to verify,
 * and a non-blank line that ReadLine rejects. A refusal comes back as text with no manifest, while
 * VerifyFile reports a match as empty text.
 */
#include "update/Manifest.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <memory>

#include "update/DownloadList.h"

namespace vernoa {

namespace {

// Raw Ed25519 sizes (32-byte public key, 64-byte signature) and the SHA-256 digest length.
constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;
constexpr int kHashBytes = 32;

// Ed25519 is verified in one call over the whole text, with no digest named at init, which is how
// OpenSSL handles this key type.
bool SignatureAccepted(const QByteArray& text, const QByteArray& signature,
                       const QByteArray& publicKey) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    // A key OpenSSL cannot build, a missing context or a failed init all count as a rejected
    // signature.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Only a return of 1 means acceptance; 0 and negative error values both refuse.
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(text.constData()),
                            static_cast<size_t>(text.size())) == 1;
}

std::optional<std::pair<QString, ManifestEntry>> ReadLine(const QString& line) {
    // Runs of spaces count as one separator, so a file name cannot contain a space.
    const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
    // Three fields without a version or four with one, e.g. "<64 hex digits> 2048 setup.exe 3.1".
    if (parts.size() < 3 || parts.size() > 4) {
        return std::nullopt;
    }
    ManifestEntry entry;
    entry.sha256 = QByteArray::fromHex(parts[0].toLatin1());
    bool sized = false;
    entry.size = parts[1].toLongLong(&sized);
    // Both lengths are checked because fromHex skips characters that are not hex digits: 64
    // characters must decode to exactly 32 bytes. The name must also pass RefusalOfFileName.
    if (entry.sha256.size() != kHashBytes || parts[0].size() != 2 * kHashBytes || !sized ||
        entry.size < 0 || !RefusalOfFileName(parts[2]).isEmpty()) {
        return std::nullopt;
    }
    // value(3) gives an empty string when there is no fourth field.
    entry.version = parts.value(3);
    return std::make_pair(parts[2], entry);
}

}  // namespace

QString ManifestName(int majorVersion) {
    // For example, major 3 gives "Zevive3manifest.txt", and SignatureName appends ".sig".
    return "Zevive" + QString::number(majorVersion) + "manifest.txt";
}

QString SignatureName(int majorVersion) {
    return ManifestName(majorVersion) + ".sig";
}

ManifestCheck ReadSignedManifest(const QByteArray& text, const QByteArray& signatureBase64,
                                 const QString& publicKeyBase64) {
    // fromBase64 does not report bad input, so the decoded byte count is the only check on the
    // key.
    const QByteArray key = QByteArray::fromBase64(publicKeyBase64.trimmed().toLatin1());
    if (key.size() != kPublicKeyBytes) {
        return {std::nullopt, "署名確認用の公開鍵が設定されていません。"};
    }
    const QByteArray signature = QByteArray::fromBase64(signatureBase64.trimmed());
    // The signature covers the text's bytes exactly as downloaded, before any line is split or
    // trimmed.
    if (signature.size() != kSignatureBytes || !SignatureAccepted(text, signature, key)) {
        return {std::nullopt, "ファイル一覧の署名が正しくありません。"};
    }
    Manifest manifest;
    // Each line is trimmed, so CRLF endings are accepted and blank lines are skipped.
    for (const QString& raw : QString::fromUtf8(text).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const auto entry = ReadLine(line);
        if (!entry) {
            // One bad line refuses the whole manifest, and the message quotes that line.
            return {std::nullopt, "ファイル一覧の行が正しくありません: " + line};
        }
        // A name listed twice keeps its last entry, since QHash::insert replaces the value.
        manifest.files.insert(entry->first, entry->second);
    }
    return {manifest, {}};
}

QByteArray ReadDownloaded(const QString& path) {
    QFile file(path);
    // A file that cannot be opened and an empty file both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString VerifyFile(const Manifest& manifest, const QString& name, const QString& path) {
    const auto found = manifest.files.constFind(name);
    if (found == manifest.files.constEnd()) {
        return name + " は署名されたファイル一覧にありません。";
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return name + " を読めません。";
    }
    // The size is compared before hashing, so a file of the wrong length is refused without being
    // read.
    if (file.size() != found->size) {
        return name + " の大きさが正しくありません。";
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the file to its end; a read failure is refused like a hash mismatch.
    if (!hash.addData(&file) || hash.result() != found->sha256) {
        return name + " の内容が署名されたものと一致しません。";
    }
    return {};
}

}  // namespace vernoa
