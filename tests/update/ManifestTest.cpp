/*
 * Tests reading a signed manifest and checking downloaded files against it. The fixture builds a
 * two-line manifest and signs it with a fresh key. Signed passes it through ReadSignedManifest,
 * which returns either a manifest or a non-empty refusal. VerifyFile then returns an empty string
 * for a file that matches its line, and a reason otherwise.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Signing.h"
#include "update/Manifest.h"

namespace vernoa {
namespace {

using test::Signer;

class ManifestTest : public ::testing::Test {
protected:
    Signer maker;
    QTemporaryDir dir;
    const QByteArray program = "the new program";
    const QByteArray text =
        Signer::Line("Vernoa", program, "11.1.1.4") + Signer::Line("help.txt", "help");

    Manifest Signed() {
        const ManifestCheck check = ReadSignedManifest(text, maker.Sign(text), maker.PublicKey());
        EXPECT_TRUE(check.refusal.isEmpty()) << check.refusal.toStdString();
        // If the manifest was refused, the expectation above has already failed; the empty
        // Manifest lets the test go on instead of dereferencing an empty optional.
        return check.manifest.value_or(Manifest{});
    }
};

TEST_F(ManifestTest, AcceptsTheSignedFilesAndTheirVersion) {
    const Manifest m = Signed();
    ASSERT_EQ(m.files.size(), 2);
    EXPECT_EQ(m.files.value("Vernoa").version, "11.1.1.4");
    test::WriteFile(dir.filePath("Vernoa"), program);
    EXPECT_EQ(VerifyFile(m, "Vernoa", dir.filePath("Vernoa")), "");
}

TEST_F(ManifestTest, RefusesATamperedOrShortOrUnlistedFile) {
    const Manifest m = Signed();
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
    };
    // The padded case has 7 bytes plus 8 NULs, the same 15 bytes as the signed program, so only
    // the hash can catch it.
    const Case cases[] = {
        {"one byte changed", "Vernoa", "the new progrAm"},
        {"cut short", "Vernoa", "the new"},
        {"padded to the length", "Vernoa", QByteArray("the new") + QByteArray(8, '\0')},
        {"not in the manifest", "other.txt", "help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFile(dir.filePath(c.file), c.bytes);
        EXPECT_FALSE(VerifyFile(m, c.file, dir.filePath(c.file)).isEmpty());
    }
}

TEST_F(ManifestTest, RefusesAManifestNotSignedByTheSettingsKey) {
    Signer stranger;
    QByteArray altered = text;
    // Flipping the first byte to a value it surely differs from makes the text no longer match its
    // signature.
    altered[0] = altered[0] == 'a' ? 'b' : 'a';
    struct Case {
        const char* name;
        QByteArray manifest;
        QByteArray signature;
        QString key;
    };
    const Case cases[] = {
        {"manifest altered", altered, maker.Sign(text), maker.PublicKey()},
        {"signed by another key", text, stranger.Sign(text), maker.PublicKey()},
        {"no key set", text, maker.Sign(text), ""},
        {"signature missing", text, "", maker.PublicKey()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManifestCheck check = ReadSignedManifest(c.manifest, c.signature, c.key);
        EXPECT_FALSE(check.manifest);
        EXPECT_FALSE(check.refusal.isEmpty());
    }
}

TEST_F(ManifestTest, RefusesASignedManifestWithATraversalName) {
    // A name that climbs out of the install folder is refused even though its signature is valid.
    const QByteArray bad = Signer::Line("../Vernoa", program);
    EXPECT_FALSE(ReadSignedManifest(bad, maker.Sign(bad), maker.PublicKey()).manifest);
}

}  // namespace
}  // namespace vernoa
