/*
 * Tests ConvertOldTables end to end. Fixture folders of old tables are converted, then the
 * resulting database is queried as text and the folder listed. The cases cover every old layout,
 * restoring a converted case through CaseStore, the backup names of old files, folders holding
 * only some tables or none, a database that already holds cases, and failures part-way. Failure
 * tests check both the ConversionError message and that the old folder is unchanged with no new
 * folder left behind.
 */
#include "convert/Conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"
#include "tests/convert/ConversionFixtures.h"
#include "tests/convert/ParadoxFixture.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::Names;
using test::Query;
using test::TempFolder;
using Rows = std::vector<std::string>;

// One table check: a label shown by SCOPED_TRACE, the query, and the rows expected in Query's
// "|"-joined form.
struct Expected {
    const char* name;
    std::string sql;
    Rows rows;
};

// The same folder is both source and destination, so this is an in-place conversion.
TEST(ConversionTest, EveryOldLayoutConvertsWithEveryRowAndField) {
    TempFolder dir;
    const std::string data = dir.File("nenpdox");
    std::filesystem::create_directory(data);
    test::WriteEveryOldTable(data);

    const ConversionReport report = ConvertOldTables(data, data);
    // 14 is one entry per table WriteEveryOldTable writes. ASSERT stops the test before tables[12]
    // is indexed below if the count differs.
    ASSERT_EQ(report.tables.size(), 14u);
    EXPECT_TRUE(report.warnings.empty());

    // The expected rows encode the conversion's rules. Empty old values come back as NULL, and
    // fields the old layout lacks come back as 0 (KUBUN, the extra averages, ages 81 and up) or as
    // the settings defaults.
    const std::vector<Expected> cases{
        {"model raise, older field names",
         "SELECT MODEL20, MODEL21, MODEL59 FROM Jnjr02",
         {"20.5|21.5|59.5"}},
        {"legacy 05", "SELECT * FROM Jnjr05", {"1|0.2|2"}},
        {"legacy 06", "SELECT * FROM Jnjr06 ORDER BY AGE", {"20|0.5", "21|0.625"}},
        {"legacy 07", "SELECT * FROM Jnjr07", {"9|3.5"}},
        {"attribute 1", "SELECT * FROM Jnjr20 ORDER BY NO", {"0|5|地区", "1|1|札幌"}},
        {"attribute 2", "SELECT * FROM Jnjr21", {"0|0|業種"}},
        {"periods", "SELECT * FROM Jnjr903", {"7|840|840|1100|5|NULL"}},
        {"remunerations without KUBUN",
         "SELECT REC_NO, YMD, KUBUN, sYMD, eYMD, wYMD, PRICE, TYPE, FILLER FROM Jnjr932",
         {"7|840|0|840|851|845|240000|5|NULL"}},
        {"dependants", "SELECT * FROM Jnjr95", {"7|1|1985-06-15|1"}},
        {"averages before the bonus fields",
         "SELECT * FROM Jnjr96",
         {"7|320000|0|310000|0|2|0|2009-03-01|NULL|1|0|300000|0|290000|0|0|0|0|0|0|0|0|0|0|0"}},
        {"contact",
         "SELECT * FROM Jnjr97",
         {"7|1|100-0001|東京都千代田区千代田１－１|03-1234-5678|1234-567890|2345-678901|"
          "鈴木花子|鈴木一郎|NULL|1|2|500000|0|0"}},
        {"settings: defaults of the in-service fields",
         "SELECT CODE, SIMTYPE, SIMAGE, FURIAGE, KAKYUAGE, KuriHouhou, SIMAGETSUKI, SyurouKbn, "
         "ChinBef60, KoyoKeitai, FromAge, FromMonth, ToAge, ToMonth, ZaiSyubetsu, ChinAft60, "
         "Syoyo FROM Jnjr980",
         {"7|1|60|65|0|2|1|0|500000|0|60|1|64|12|0|150000|0"}},
        {"settings: ages 55 to 80 from their old names, later ages added at 0",
         "SELECT N55, N67, N80, N81, N85, S55, BUBUN_AGE, TOKU_AGE FROM Jnjr980",
         {"55000.0|67000.0|80000.0|0.0|0.0|0.0|0|0"}},
        {"persons: the one without a reading is left out; no spouse link yet",
         "SELECT * FROM Jnjr99 ORDER BY REC_NO",
         {"ｽｽﾞｷ ﾀﾛｳ|1950-04-02|7|鈴木太郎|1|1|1952-08-09|1975-05-05|1|0|NULL|NULL|"
          "2009-03-01 10:20:30|2010-12-31 23:59:58|①髙橋様の紹介|0|0",
          "ﾔﾏﾀﾞ ﾊﾅｺ|1955-12-01|9|山田花子|0|0|NULL|NULL|0|1|1955-12-01|1972-05-14|"
          "2009-03-01 10:20:30|2009-03-01 10:20:30|NULL|0|0"}},
        {"label layout from the Japanese field names",
         "SELECT * FROM nen03",
         {"1|0|郵便番号|260|230|11|0|97|2"}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Query(data, c.sql), c.rows);
    }
    // Index 12 is Jnjr99 when the 14 tables are ordered by name as text (Jnjr02 … Jnjr980, Jnjr99,
    // nen03). Its three old rows split into 2 converted and 1 dropped, the one with no KANA.
    EXPECT_EQ(report.tables[12].table, "Jnjr99");
    EXPECT_EQ(report.tables[12].rows, 2);
    EXPECT_EQ(report.tables[12].dropped, 1);
}

TEST(ConversionTest, AConvertedCaseOpensInTheProgram) {
    TempFolder dir;
    const std::string data = dir.File("nenpdox");
    std::filesystem::create_directory(data);
    test::WriteEveryOldTable(data);
    ConvertOldTables(data, data);

    // The program's own preparation finds nothing left to do, and the case reads back whole.
    PrepareDatabase(data, true);
    // Record 7 is the fixture's first person, and each check reads a field that came from a
    // different converted table.
    const T_CASE_REC rec = CaseStore(data).Restore(7);
    EXPECT_EQ(rec.person.NAME, "鈴木太郎");
    EXPECT_EQ(rec.contact.ADRESS, "東京都千代田区千代田１－１");
    ASSERT_EQ(rec.dependants.size(), 1u);
    EXPECT_EQ(rec.dependants[0].BIRTH, (Date{1985, 6, 15}));
    EXPECT_EQ(rec.averages.KO_HYO_OLD, 300000);
    EXPECT_EQ(rec.settings.ChinAft60, 150000);
    // The single stored remuneration is the Jnjr932 row of record 7.
    EXPECT_EQ(rec.StoredRemunerations().size(), 1u);
}

TEST(ConversionTest, OldFilesAreKeptUnderBackupNames) {
    TempFolder dir;
    const std::string data = dir.File("nenpdox");
    std::filesystem::create_directory(data);
    test::WriteEveryOldTable(data);
    ConvertOldTables(data, data);

    // Every old file, the touched .px files included, is expected under a lower-case name with
    // _bak before the extension, and vernoa.db is the only other entry. No Jnjr02.val is expected
    // to remain.
    EXPECT_EQ(Names(data), (Rows{"Jnjr02_bak.db", "Jnjr05_bak.db", "Jnjr06_bak.db", "Jnjr07_bak.db",
                                 "Jnjr20_bak.db", "Jnjr21_bak.db", "Jnjr903_bak.db",
                                 "Jnjr903_bak.px", "Jnjr932_bak.db", "Jnjr95_bak.db",
                                 "Jnjr96_bak.db", "Jnjr97_bak.db", "Jnjr980_bak.db",
                                 "Jnjr99_bak.db", "Jnjr99_bak.px", "nen03_bak.db", "vernoa.db"}));
}

TEST(ConversionTest, APartialFolderConvertsWhatItHasAndTheRestGetsItsFirstContents) {
    TempFolder dir;
    const std::string data = dir.File("nenpdox");
    std::filesystem::create_directory(data);
    test::WriteOneClient(data);

    const ConversionReport report = ConvertOldTables(data, data);
    // Only the two tables present in the folder are reported, with Jnjr97 before Jnjr99.
    ASSERT_EQ(report.tables.size(), 2u);
    EXPECT_EQ(report.tables[0].table, "Jnjr97");
    EXPECT_EQ(report.tables[1].table, "Jnjr99");
    EXPECT_EQ(Query(data, "SELECT REC_NO, HAI_RECNO FROM Jnjr99"), Rows{"3|4"});
    // Tables with no old file get starting contents instead: 9 label rows, the default attribute
    // name, and MODEL20 of 20.0 rather than the 20.5 of the full fixture.
    EXPECT_EQ(Query(data, "SELECT count(*) FROM nen03"), Rows{"9"});
    EXPECT_EQ(Query(data, "SELECT NAME FROM Jnjr20 WHERE NO = 0"), Rows{"地域"});
    EXPECT_EQ(Query(data, "SELECT MODEL20 FROM Jnjr02"), Rows{"20.0"});
}

TEST(ConversionTest, AFolderWithoutOldTablesIsLeftAlone) {
    TempFolder dir;
    // The source is the temp folder itself and the destination a subfolder that does not exist.
    // The empty listing afterwards shows that the subfolder is never created.
    const ConversionReport report = ConvertOldTables(dir.path(), dir.File("nenpdox"));
    EXPECT_TRUE(report.tables.empty());
    EXPECT_TRUE(Names(dir.path()).empty());
}

// A data folder the program has prepared and written one row into, with one old client beside.
std::string PreparedFolderWithOldClient(const TempFolder& dir, const std::string& insert) {
    const std::string data = dir.File("nenpdox");
    // The program's own database is prepared before the insert, so the folder holds a database
    // beside the old client files.
    PrepareDatabase(data, true);
    Connection(DataDatabasePath(data), Connection::Mode::OpenExisting).Exec(insert);
    test::WriteOneClient(data);
    return data;
}

TEST(ConversionTest, AFolderWhoseDatabaseHoldsCasesIsNotOverwritten) {
    TempFolder dir;
    const std::string data = PreparedFolderWithOldClient(
        dir, "INSERT INTO Jnjr99 (KANA, BIRTH, REC_NO) VALUES ('ｱ', '1950-01-01', 1)");

    // A row already in Jnjr99 makes the conversion refuse. The row stays and the old files keep
    // their upper-case names with no backups made.
    EXPECT_THROW(ConvertOldTables(data, data), ConversionError);
    EXPECT_EQ(Query(data, "SELECT KANA FROM Jnjr99"), Rows{"ｱ"});
    EXPECT_EQ(Names(data), (Rows{"JNJR97.DB", "JNJR99.DB", "vernoa.db"}));
}

TEST(ConversionTest, ADatabaseWithoutCasesKeepsWhatWasNotConverted) {
    TempFolder dir;
    const std::string data = PreparedFolderWithOldClient(
        dir, "INSERT INTO Jnjr21 (NO, CODE, NAME) VALUES (0, 0, '担当者')");

    // Here the only row is in Jnjr21, which has no old table in this folder, so conversion goes
    // ahead, keeps that row, and adds record 3 to Jnjr99.
    ConvertOldTables(data, data);
    EXPECT_EQ(Query(data, "SELECT NAME FROM Jnjr21"), Rows{"担当者"});
    EXPECT_EQ(Query(data, "SELECT REC_NO FROM Jnjr99"), Rows{"3"});
}

// A failure half-way: the tables before it are converted, then one cannot be.
struct HalfWay {
    const char* name;
    // Replaces one old table after the full fixture has been written.
    void (*spoil)(const std::string& folder);
    const char* message;  // part of the report
};

// The layout is narrowed to four fields. The value's 11 characters take 22 CP932 bytes, which fits
// this 30-byte field but exceeds the 20 bytes the expected message names.
void OverWideName(const std::string& folder) {
    // An old table whose NAME field was wider than the database's 20 bytes.
    test::WriteOldTable(
        folder + "/JNJR99.DB",
        {{"KANA", test::OldType::Alpha, 40},
         {"BIRTH", test::OldType::Date, 0},
         {"NAME", test::OldType::Alpha, 30},
         {"REC_NO", test::OldType::Long, 0}},
        {{std::string("ｽｽﾞｷ"), Date{1950, 4, 2}, std::string("鈴木太郎左衛門之助様方"), 7LL}});
}

// Plain text stands in place of JNJR99.DB, so the file cannot be opened as a table.
void UnreadableTable(const std::string& folder) {
    std::ofstream(folder + "/JNJR99.DB") << "not a table of the old releases";
}

TEST(ConversionTest, AFailureHalfWayLeavesTheOldDataAndNoNewFolder) {
    const std::vector<HalfWay> cases{
        {"a value wider than its field", OverWideName,
         "JNJR99.DB 1行目 NAME: "
         "「鈴木太郎左衛門之助様方」はCP932で22バイトあり、20バイトを超えています。"},
        {"a table that cannot be read", UnreadableTable,
         "JNJR99.DB: 旧形式のテーブルとして開けません。"},
    };
    for (const HalfWay& c : cases) {
        // Each spoiled folder is converted both into a new nenpdox folder and onto itself.
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? ", in place" : ", into a new folder"));
            TempFolder dir;
            const std::string old = dir.File("old");
            std::filesystem::create_directory(old);
            test::WriteEveryOldTable(old);
            c.spoil(old);
            const Rows before = Names(old);

            try {
                ConvertOldTables(old, inPlace ? old : dir.File("nenpdox"));
                ADD_FAILURE() << "converted";
            } catch (const ConversionError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
            // The temp folder must still hold only "old", so no new folder is left behind, and
            // "old" keeps exactly the file names it had before.
            EXPECT_EQ(Names(dir.path()), Rows{"old"});
            EXPECT_EQ(Names(old), before);
        }
    }
}

}  // namespace
}  // namespace vernoa
