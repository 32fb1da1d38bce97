/*
 * Tests parsing of the download list, a text of [version] sections holding file=folder lines, and
 * the selection of files from sections newer than the installed version. Names renders a selection
 * as file:letter pairs, using E for the program folder, Z for the zip folder and D for the rest,
 * so each case compares one string.
 */
#include <gtest/gtest.h>

#include "update/DownloadList.h"

namespace vernoa {
namespace {

QString Names(const std::vector<DownloadEntry>& entries) {
    QStringList names;
    for (const DownloadEntry& e : entries) {
        names << e.file + ":" +
                     (e.kind == FolderKind::ExeDir   ? "E"
                      : e.kind == FolderKind::ZipDir ? "Z"
                                                     : "D");
    }
    return names.join(' ');
}

// help.txt appears in two sections with different folders, which tests that only the last mention
// of a file is kept.
const QByteArray kList =
    "[11.1.1.2]\n"
    "old.txt=DownDir\n"
    "[11.1.1.3]\n"
    "same.txt=DownDir\n"
    "[11.1.1.4]\n"
    "help.txt=DownDir\n"
    "shared.bin=EXEDir\n"
    "zip.tbl=ZIPDir\n"
    "[11.1.1.10]\n"
    "help.txt=EXEDir\n"
    "later.txt=DownDir\n";

TEST(DownloadListTest, SelectsNewerSectionsAndTheLastMentionOfAFile) {
    struct Case {
        const char* name;
        const char* installed;
        bool local;
        const char* expected;
    };
    const Case cases[] = {
        {"only sections after 11.1.1.3, 11.1.1.10 numerically last", "11.1.1.3", true,
         "shared.bin:E zip.tbl:Z help.txt:E later.txt:D"},
        {"a network data folder takes program-folder files only", "11.1.1.3", false,
         "shared.bin:E help.txt:E"},
        {"11.1.1.9 installed: only 11.1.1.10", "11.1.1.9", true, "help.txt:E later.txt:D"},
        {"current: nothing", "11.1.1.10", true, ""},
    };
    const DownloadList list = ParseDownloadList(kList);
    ASSERT_EQ(list.sections.size(), 4u);
    EXPECT_TRUE(list.refused.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(SelectDownloads(list, c.installed, c.local)), c.expected);
    }
}

// Nine of the ten lines are refused: the line before any section, paths with parent references,
// absolute paths or separators, a..b, an unknown kind and an empty name. Only ok.txt is kept, and
// its kind is matched regardless of case.
TEST(DownloadListTest, RefusesNamesThatLeaveTheirFolderAndUnknownKinds) {
    const QByteArray text =
        "stray.txt=DownDir\n"
        "[11.1.1.4]\n"
        "../../.bashrc=DownDir\n"
        "..=EXEDir\n"
        "/etc/passwd=EXEDir\n"
        "sub/file.txt=DownDir\n"
        "C:\\Windows\\x.exe=EXEDir\n"
        "a..b=DownDir\n"
        "fine.txt=HomeDir\n"
        "=DownDir\n"
        "ok.txt=downdir\n";
    const DownloadList list = ParseDownloadList(text);
    EXPECT_EQ(list.refused.size(), 9);
    ASSERT_EQ(list.sections.size(), 1u);
    EXPECT_EQ(Names(list.sections[0].entries), "ok.txt:D");
}

// A section whose name is not a version is kept by the parser, but it is never selected.
TEST(DownloadListTest, SectionsThatAreNoVersionAreNeverNewer) {
    const DownloadList list = ParseDownloadList("[latest]\nx.txt=DownDir\n");
    EXPECT_TRUE(SelectDownloads(list, "11.1.1.3", true).empty());
}

}  // namespace
}  // namespace vernoa
