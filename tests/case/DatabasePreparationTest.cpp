/*
 * Checks that PrepareDatabase builds, upgrades and repairs the data database in a folder, and that
 * ReadWorkingRates and ReadMasterLists read back what it stored. Each test starts from a fresh
 * TempFolder. Some tests first plant an old or broken table through Exec. Each then runs
 * PrepareDatabase and inspects the file with raw SQL through Rows. Passing false as the second
 * argument leaves the rates table Jnjr04 uncreated and any stored one untouched. A file that is
 * not a database, or is cut short, must surface as a DbError of class DamagedTable.
 */
#include "case/DatabasePreparation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "case/DbError.h"
#include "case/Sqlite.h"
#include "case/TableDefs.h"
#include "tests/support/TableRows.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::TempFolder;

// Runs a query and returns its rows as text, columns joined by "|".
std::vector<std::string> Rows(const std::string& folder, const std::string& sql) {
    return test::TableRows(folder, sql);
}

// Opens with CreateIfMissing so a test can plant tables before PrepareDatabase has made the file.
// Each call uses its own connection, which is gone when the function returns, so the next step
// sees the change.
void Exec(const std::string& folder, const std::string& sql) {
    Connection db(DataDatabasePath(folder), Connection::Mode::CreateIfMissing);
    db.Exec(sql);
}

TEST(DatabasePreparationTest, AnEmptyFolderGetsEveryTableWithItsFirstContents) {
    TempFolder dir;
    // The folder is a path two levels below the temporary folder, and it is handed to
    // PrepareDatabase as is.
    const std::string folder = dir.File("data/nenpdox");
    const PreparedDatabase prepared = PrepareDatabase(folder, true);
    // A fresh database holds neither the question table nor the address book, so both flags stay
    // false. DeliveredTablesAreNoticed shows the first one turning true.
    EXPECT_FALSE(prepared.hasQuestionTable);
    EXPECT_FALSE(prepared.hasAddressBook);
    // Sixteen tables are expected, ordered by SQLite's default byte comparison. That is why
    // JnjrG96 follows the numbered names and the lower-case nen03 comes last.
    EXPECT_EQ(Rows(folder, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
              (std::vector<std::string>{"Jnjr02", "Jnjr04", "Jnjr05", "Jnjr06", "Jnjr07", "Jnjr20",
                                        "Jnjr21", "Jnjr903", "Jnjr932", "Jnjr95", "Jnjr96",
                                        "Jnjr97", "Jnjr980", "Jnjr99", "JnjrG96", "nen03"}));
    // The model table holds a single row in which each MODEL column holds its own age number.
    // ReadMasterLists maps MODEL20 to MODEL59 onto modelRaise[0] to modelRaise[39], as checked
    // further down.
    EXPECT_EQ(Rows(folder, "SELECT MODEL20, MODEL41, MODEL59 FROM Jnjr02"),
              std::vector<std::string>{"20.0|41.0|59.0"});
    EXPECT_EQ(Rows(folder, "SELECT * FROM Jnjr05"), std::vector<std::string>{"0|0.1|0"});
    // Forty rows span AGE 20 to 59, and every one of them carries the same RITSU, since the
    // minimum and maximum agree.
    EXPECT_EQ(
        Rows(folder, "SELECT count(*), min(AGE), max(AGE), min(RITSU), max(RITSU) FROM Jnjr06"),
        std::vector<std::string>{"40|20|59|0.0976|0.0976"});
    // Thirty-seven rows span KIKAN 9 to 45, with 3.34 as the largest RITSU.
    EXPECT_EQ(Rows(folder, "SELECT count(*), min(KIKAN), max(KIKAN), max(RITSU) FROM Jnjr07"),
              std::vector<std::string>{"37|9|45|3.34"});
    // Row NO 0 is the header. Its NAME is the list title, and its CODE, 3 here, counts the numbers
    // handed out so far. MasterMaintenanceTest shows this counter advancing.
    EXPECT_EQ(Rows(folder, "SELECT * FROM Jnjr20 ORDER BY NO"),
              (std::vector<std::string>{"0|3|地域", "1|1|東京", "2|2|大阪", "3|3|名古屋"}));
    // The second attribute table starts empty, so attribute2 is reported as undefined below.
    EXPECT_TRUE(Rows(folder, "SELECT * FROM Jnjr21").empty());
    EXPECT_EQ(Rows(folder, "SELECT count(*) FROM nen03"), std::vector<std::string>{"9"});
    // Of the nine rows, only the SEQ 6 row is compared in full.
    EXPECT_EQ(Rows(folder, "SELECT * FROM nen03 WHERE SEQ = 6"),
              std::vector<std::string>{"1|6|郵便番号２列目以降|1100|220|10|0|1|99"});
    // The rates table keeps the stored layout: its columns, their types and the fiscal-2011 row.
    EXPECT_EQ(
        Rows(folder,
             "SELECT group_concat(name || ' ' || type, ', ') FROM "
             "(SELECT name, type FROM pragma_table_info('Jnjr04') ORDER BY cid)"),
        std::vector<std::string>{
            "BukkaPer FLOAT, KAITEI FLOAT, KakyuA INTEGER, KakyuB INTEGER, KakyuC INTEGER, "
            "Tokubetu1 INTEGER, Tokubetu2 INTEGER, Tokubetu3 INTEGER, Tokubetu4 INTEGER, "
            "Tokubetu5 INTEGER, KenkoPer FLOAT, KoseiPer FLOAT, KoyoPer FLOAT, RodoPer FLOAT, "
            "KounenreiGendo INTEGER, KounenreiGendo_New INTEGER, KounenreiKagen INTEGER, "
            "KounenreiKagen_New INTEGER, GetsugakuHigh INTEGER, GetsugakuHigh_New INTEGER, "
            "GetsugakuKagen INTEGER, GetsugakuKagen2 INTEGER, KenkoSPer FLOAT, "
            "KoseiSPer FLOAT, KoyoSPer FLOAT, SyogaiLow INTEGER, KyoSyoKoumu1 INTEGER, "
            "KyoSyoKoumu2 INTEGER, KyoSyoKoumu3 INTEGER, KyoIzoKoumu INTEGER, "
            "FILLER_INTEGER_1 INTEGER, FILLER_201108 INTEGER"});
    // The single seeded row ends with FILLER_INTEGER_1 = 1 and FILLER_201108 left NULL. Rows
    // prints the NULL as the word NULL.
    EXPECT_EQ(Rows(folder, "SELECT * FROM Jnjr04"),
              std::vector<std::string>{
                  "0.981|0.988|231400|231400|77100|34100|68300|102500|136600|170700|95.6|164.12|"
                  "6.0|12.5|385635|344209|1712|1864|578400|451800|126300|64200|95.6|164.12|6.0|"
                  "603200|4276600|2641400|2389900|1069100|1|NULL"});

    // The fields of WorkingRates carry the column names of Jnjr04, so each expected value can be
    // matched against the row above.
    const WorkingRates rates = ReadWorkingRates(folder);
    EXPECT_EQ(rates.BukkaPer, 0.981);
    EXPECT_EQ(rates.KakyuC, 77100);
    EXPECT_EQ(rates.KoseiPer, 164.12);
    EXPECT_EQ(rates.KyoIzoKoumu, 1069100);
    const MasterLists lists = ReadMasterLists(folder);
    EXPECT_TRUE(lists.attribute1.defined);
    EXPECT_EQ(lists.attribute1.title, "地域");
    // The values exclude the header row, so three remain, and index 2 is the row with NO 3.
    ASSERT_EQ(lists.attribute1.values.size(), 3u);
    EXPECT_EQ(lists.attribute1.values[2].NAME, "名古屋");
    EXPECT_FALSE(lists.attribute2.defined);
    // modelRaise[0] is MODEL20 and modelRaise[39] is MODEL59, so each factor equals its age here.
    EXPECT_EQ(lists.modelRaise[0], 20.0);
    EXPECT_EQ(lists.modelRaise[39], 59.0);

    // A second preparation changes nothing.
    Exec(folder, "UPDATE Jnjr20 SET NAME = '支店' WHERE NO = 0");
    // Preparing an existing database must not re-seed it. The header renamed just before must
    // survive the second call.
    PrepareDatabase(folder, true);
    EXPECT_EQ(Rows(folder, "SELECT NAME FROM Jnjr20 WHERE NO = 0"),
              std::vector<std::string>{"支店"});
}

TEST(DatabasePreparationTest, OldSettingsTablesGainTheLaterAgesAsZero) {
    TempFolder dir;
    // SIMAGE and N55 to N80 imitate an older layout, and each N column gets its age times 1000.
    // For example, N62 holds 62000, so a shifted column would show up.
    std::string columns = "CODE INTEGER NOT NULL, SIMTYPE INTEGER, SIMAGE INTEGER";
    std::string values = "7, 2, 62";
    for (int age = 55; age <= 80; ++age) {
        columns += ", N" + std::to_string(age) + " FLOAT";
        values += ", " + std::to_string(age * 1000);
    }
    Exec(dir.path(), "CREATE TABLE Jnjr980 (" + columns + ")");
    // The lambda rebuilds the same N55 to N80 names for the INSERT column list.
    Exec(
        dir.path(), "INSERT INTO Jnjr980 (" + std::string("CODE, SIMTYPE, SIMAGE") +
                        [] {
                            std::string n;
                            for (int age = 55; age <= 80; ++age)
                                n += ", N" + std::to_string(age);
                            return n;
                        }() +
                        ") VALUES (" + values + ")");
    PrepareDatabase(dir.path(), true);
    // Stored columns keep their values (N55 = 55000.0, N80 = 80000.0). N81, N85, S55, BUBUN_AGE
    // and TOKU_AGE did not exist before and must read as zero.
    EXPECT_EQ(
        Rows(dir.path(),
             "SELECT CODE, SIMAGE, N55, N80, N81, N85, S55, BUBUN_AGE, TOKU_AGE FROM Jnjr980"),
        std::vector<std::string>{"7|62|55000.0|80000.0|0.0|0.0|0.0|0|0"});
    // The upgrade also creates the Jnjr980_pk index.
    EXPECT_EQ(
        Rows(dir.path(), "SELECT name FROM sqlite_master WHERE name LIKE 'Jnjr980%' ORDER BY name"),
        (std::vector<std::string>{"Jnjr980", "Jnjr980_pk"}));
}

TEST(DatabasePreparationTest, OldPersonTablesAndLostIndexesAreRepairedWithEveryRow) {
    TempFolder dir;
    // This old person table lacks KyoseiKakyuNoFlg. Both stored rows must come through with that
    // column set to 0.
    Exec(dir.path(),
         "CREATE TABLE Jnjr99 (KANA VARCHAR(40) NOT NULL, BIRTH DATE NOT NULL, REC_NO INTEGER NOT "
         "NULL, "
         "NAME VARCHAR(20), HAI_RECNO INTEGER)");
    Exec(dir.path(),
         "INSERT INTO Jnjr99 VALUES ('ｱ', '1950-01-02', 1, '甲', 0), ('ｲ', '1951-02-03', 2, '乙', "
         "0)");
    PrepareDatabase(dir.path(), true);
    EXPECT_EQ(Rows(dir.path(), "SELECT REC_NO, NAME, KyoseiKakyuNoFlg FROM Jnjr99 ORDER BY REC_NO"),
              (std::vector<std::string>{"1|甲|0", "2|乙|0"}));

    // Five indexes are dropped, one of them on Jnjr97. The next preparation must recreate each of
    // them without losing a row.
    Exec(dir.path(), "DROP INDEX Jnjr99_pk");
    Exec(dir.path(), "DROP INDEX Jnjr99_REC_NO");
    Exec(dir.path(), "DROP INDEX Jnjr99_updated");
    Exec(dir.path(), "DROP INDEX Jnjr99_case_reading");
    Exec(dir.path(), "DROP INDEX Jnjr97_filler1");
    PrepareDatabase(dir.path(), true);
    EXPECT_EQ(Rows(dir.path(), "SELECT count(*) FROM Jnjr99"), std::vector<std::string>{"2"});
    // All eight index names must be present, both those dropped and those left in place.
    EXPECT_EQ(Rows(dir.path(),
                   "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='Jnjr99' ORDER "
                   "BY name"),
              (std::vector<std::string>{"Jnjr99_REC_NO", "Jnjr99_birth", "Jnjr99_case_reading",
                                        "Jnjr99_created", "Jnjr99_name", "Jnjr99_pk",
                                        "Jnjr99_reading", "Jnjr99_updated"}));
    EXPECT_EQ(Rows(dir.path(), "SELECT count(*) FROM sqlite_master WHERE name='Jnjr97_filler1'"),
              std::vector<std::string>{"1"});
}

TEST(DatabasePreparationTest, OldRatesTablesKeepTheirSevenRates) {
    TempFolder dir;
    // The old rates table has only nine columns, holding values that differ from the seeded ones.
    Exec(dir.path(),
         "CREATE TABLE Jnjr04 (BukkaPer FLOAT, KakyuA INTEGER, KenkoPer FLOAT, KoseiPer FLOAT, "
         "KoyoPer FLOAT, RodoPer FLOAT, KenkoSPer FLOAT, KoyoSPer FLOAT, SyogaiLow INTEGER)");
    Exec(dir.path(),
         "INSERT INTO Jnjr04 VALUES (0.985, 227000, 82.0, 160.58, 15.5, 11.0, 80.0, 9.5, 590000)");
    // The old model table names only two columns, for ages 20 and 21, and not in the MODELnn form.
    // Their values must reach modelRaise[0] and [1], while modelRaise[2] takes its creation value,
    // 22.0.
    Exec(dir.path(), "CREATE TABLE Jnjr02 (\"モデル20\" FLOAT, \"モデル21\" FLOAT)");
    Exec(dir.path(), "INSERT INTO Jnjr02 VALUES (1.5, 1.6)");
    PrepareDatabase(dir.path(), true);
    const WorkingRates rates = ReadWorkingRates(dir.path());
    // KenkoPer, KoseiPer, KoyoPer, RodoPer, KenkoSPer and KoyoSPer carry over from the old row.
    // BukkaPer, KakyuA and SyogaiLow are also present in the old row, yet they come back with the
    // values a new table gets.
    EXPECT_EQ(rates.KoseiPer, 160.58);
    EXPECT_EQ(rates.KenkoPer, 82.0);
    EXPECT_EQ(rates.KoyoPer, 15.5);
    EXPECT_EQ(rates.RodoPer, 11.0);
    EXPECT_EQ(rates.KoseiSPer, 164.12);  // absent in the old table: the creation value
    EXPECT_EQ(rates.BukkaPer, 0.981);
    EXPECT_EQ(rates.KakyuA, 231400);
    // Every other rate takes its fiscal-2011 value.
    EXPECT_EQ(Rows(dir.path(), "SELECT * FROM Jnjr04"),
              std::vector<std::string>{
                  "0.981|0.988|231400|231400|77100|34100|68300|102500|136600|170700|82.0|160.58|"
                  "15.5|11.0|385635|344209|1712|1864|578400|451800|126300|64200|80.0|164.12|9.5|"
                  "603200|4276600|2641400|2389900|1069100|1|NULL"});
    const MasterLists lists = ReadMasterLists(dir.path());
    EXPECT_EQ(lists.modelRaise[0], 1.5);
    EXPECT_EQ(lists.modelRaise[1], 1.6);
    EXPECT_EQ(lists.modelRaise[2], 22.0);
}

TEST(DatabasePreparationTest, AFolderOnANetworkShareLeavesTheRatesAlone) {
    TempFolder dir;
    // With false, no Jnjr04 is created. ReadWorkingRates still answers, with the creation value
    // 164.12 for KoseiPer.
    PrepareDatabase(dir.path(), false);
    EXPECT_TRUE(
        Rows(dir.path(), "SELECT name FROM sqlite_master WHERE name IN ('Jnjr04')").empty());
    EXPECT_EQ(ReadWorkingRates(dir.path()).KoseiPer, 164.12);
    // A one-column rates table is neither replaced nor upgraded, and its stored 150.0 is read
    // back.
    Exec(dir.path(), "CREATE TABLE Jnjr04 (KoseiPer FLOAT)");
    Exec(dir.path(), "INSERT INTO Jnjr04 VALUES (150.0)");
    PrepareDatabase(dir.path(), false);
    EXPECT_EQ(ReadWorkingRates(dir.path()).KoseiPer, 150.0);
}

TEST(DatabasePreparationTest, DeliveredTablesAreNoticed) {
    TempFolder dir;
    // The table is created under the lower-case name jnjr10 and is still reported.
    Exec(dir.path(), "CREATE TABLE jnjr10 (QNO VARCHAR(5))");
    const PreparedDatabase prepared = PrepareDatabase(dir.path(), true);
    EXPECT_TRUE(prepared.hasQuestionTable);
    EXPECT_FALSE(prepared.hasAddressBook);
}

TEST(DatabasePreparationTest, AForeignOrTruncatedFileIsADamagedTable) {
    TempFolder dir;
    // Plain text written as the database file must be refused as a damaged table.
    std::ofstream(DataDatabasePath(dir.path())) << "this is not a database, it is a letter";
    try {
        PrepareDatabase(dir.path(), true);
        ADD_FAILURE() << "accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.errorClass(), DbErrorClass::DamagedTable);
    }

    TempFolder other;
    PrepareDatabase(other.path(), true);
    // A real database is cut to 3000 bytes. The try covers both calls, so the test passes
    // whichever of them reports the damage.
    std::filesystem::resize_file(DataDatabasePath(other.path()), 3000);
    try {
        PrepareDatabase(other.path(), true);
        ReadMasterLists(other.path());
        ADD_FAILURE() << "accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.errorClass(), DbErrorClass::DamagedTable);
    }
}

}  // namespace
}  // namespace vernoa
