/*
 * Gives tests the maker's side of a signed release. Signer creates an Ed25519 key pair once per
 * instance. PublicKey and Sign give the base64 forms that the settings and the .sig file hold.
 * Line builds manifest lines of hash, size, name and an optional version. WriteFile and ReadFile
 * are the raw byte helpers the update tests share.
 */
#pragma once

#include <openssl/evp.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace vernoa::test {

// The maker's side of a release, for tests: a fresh Ed25519 key, manifests and signatures.
class Signer {
public:
    Signer() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY* key = nullptr;
        // Keygen allocates the key; key_ takes ownership, so EVP_PKEY_free releases it together
        // with the Signer.
        EVP_PKEY_keygen(context.get(), &key);
        key_.reset(key);
    }

    // Base64 of the raw public key, as the setting holds it.
    QString PublicKey() const {
        // An Ed25519 public key is 32 raw bytes, so its base64 form has 44 characters.
        QByteArray raw(32, '\0');
        size_t length = 32;
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &length);
        return QString::fromLatin1(raw.toBase64());
    }

    QByteArray Sign(const QByteArray& text) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        &EVP_MD_CTX_free);
        // Ed25519 signs the whole message with no separate digest step, hence the null digest type
        // and the one-shot EVP_DigestSign call.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        // An Ed25519 signature is 64 bytes.
        QByteArray signature(64, '\0');
        size_t length = 64;
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(text.constData()), text.size());
        return signature.toBase64();
    }

    // A manifest line for a file's bytes.
    static QByteArray Line(const QString& name, const QByteArray& bytes,
                           const QString& version = {}) {
        // For example, the bytes "help" named help.txt give the hex SHA-256, then " 4 help.txt"
        // and a newline.
        QByteArray line = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() +
                          " " + QByteArray::number(bytes.size()) + " " + name.toUtf8();
        if (!version.isEmpty()) {
            line += " " + version.toUtf8();
        }
        return line + "\n";
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, &EVP_PKEY_free};
};

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing file reads as empty bytes, so a test comparing contents fails instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vernoa::test
