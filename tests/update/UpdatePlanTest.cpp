/*
 * Checks DecideUpdate over a table of update situations, then the folder, date and memo helpers.
 * Each verdict is judged on three things: its flags, whether it carries a latest version to run,
 * and its message. From the memo check, an UpdateSituation lists the latest version, the held
 * version, the latest table date, the held table date, a flag that is false in the cases named for
 * a network share, and the program folder.
 */
#include <gtest/gtest.h>

#include "update/UpdatePlan.h"
#include "update/VersionOrder.h"

namespace vernoa {
namespace {

// A program folder inside a folder named kzt, which the plan accepts; kOutside has no such folder,
// so its case is refused with a message.
constexpr const char* kInKzt = "/home/a/.local/share/kzt/NEN/";
constexpr const char* kOutside = "/opt/vernoa/";

TEST(UpdatePlanTest, FlagsAndVerdicts) {
    struct Case {
        const char* name;
        UpdateSituation s;
        bool listed;
        int flags;
        bool runnable;
        const char* message;
    };
    // The second and third cases differ only in the network-share flag: with the older held table,
    // the share gives no flags and a message, while the local folder gives kPostalFlag. A latest
    // table date of "0" still offers the table, and kUnknownLatestVersion as the latest forces
    // kProgramFlag.
    const Case cases[] = {
        {"newer program",
         {"11.1.1.10", "11.1.1.9", "20110915", "20110915", false, kInKzt},
         false,
         kProgramFlag,
         true,
         ""},
        {"program current on a network share",
         {"11.1.1.3", "11.1.1.3", "20110915", "20110801", false, kInKzt},
         false,
         0,
         false,
         "プログラムは最新バージョンです。"},
        {"older table on a local folder",
         {"11.1.1.3", "11.1.1.3", "20110915", "20110801", true, kInKzt},
         false,
         kPostalFlag,
         true,
         ""},
        {"everything current",
         {"11.1.1.3", "11.1.1.3", "20110915", "20110915", true, kInKzt},
         false,
         0,
         false,
         "プログラム等は最新バージョンです。"},
        {"table date unknown offers the table",
         {"11.1.1.3", "11.1.1.3", "0", "20110915", true, kInKzt},
         false,
         kPostalFlag,
         true,
         ""},
        {"listed files only",
         {"11.1.1.3", "11.1.1.3", "20110915", "20110915", false, kInKzt},
         true,
         kListedFilesFlag,
         true,
         ""},
        {"forced run",
         {kUnknownLatestVersion, "11.1.1.3", "0", "20110915", false, kInKzt},
         false,
         kProgramFlag,
         true,
         ""},
        {"outside a kzt folder",
         {"11.1.1.4", "11.1.1.3", "0", "", true, kOutside},
         false,
         0,
         false,
         "実行ファイルが[kzt]フォルダにないため処理ができません。"},
        {"no check yet, not forced", {"", "11.1.1.3", "0", "", false, kInKzt}, false, 0, false, ""},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output, since all cases share one test.
        SCOPED_TRACE(c.name);
        const UpdateVerdict v = DecideUpdate(c.s, c.listed);
        EXPECT_EQ(v.flags, c.flags);
        // A verdict that is refused, or that finds nothing to do, leaves latestVersion empty.
        EXPECT_EQ(!v.latestVersion.isEmpty(), c.runnable);
        EXPECT_EQ(v.message, c.message);
    }
}

TEST(UpdatePlanTest, FoldersAndShownTexts) {
    EXPECT_EQ(BaseFolder("/home/a/KZT/NEN/"), "/home/a/KZT/");
    EXPECT_FALSE(InKztFolder("/home/a/kzt2/NEN/"));
    EXPECT_EQ(ShownDate("20110915"), "2011-09-15");
    // 31 February is no real date; ShownDate gives 1899-12-30 rather than failing.
    EXPECT_EQ(ShownDate("20110231"), "1899-12-30");
    const UpdateSituation s{"11.1.1.4", "11.1.1.3", "20110915", "20110801", true, kInKzt};
    // Held before latest, first for the version and then for the table, with both dates in
    // ShownDate's form.
    EXPECT_EQ(OpeningMemo(s, LatestPostalDateText(s)),
              QStringList({"保有Version: 11.1.1.3", "最新Version: 11.1.1.4",
                           "保有郵便番号DB: 2011-08-01", "最新郵便番号DB: 2011-09-15"}));
}

}  // namespace
}  // namespace vernoa
