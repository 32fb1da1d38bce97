/*
 * Checks the maintenance operations on a prepared database. These store edited rates, add, change
 * and delete attribute values, set attribute titles and replace the model raise factors. The
 * fixture runs PrepareDatabase before every test, so each one starts from the seeded tables.
 * Attribute1 reads Jnjr20 as "NO|CODE|NAME" rows. Tests check both the return value and that a
 * refused call leaves the tables as they were.
 */
#include "case/MasterMaintenance.h"

#include <gtest/gtest.h>

#include "case/DatabasePreparation.h"
#include "case/DbError.h"
#include "case/Sqlite.h"
#include "tests/support/TableRows.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using Rows = std::vector<std::string>;
using test::TableRows;
using test::TempFolder;

// OpenExisting fits here because SetUp has already created the database.
void Exec(const std::string& folder, const std::string& sql) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    db.Exec(sql);
}

class MasterMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareDatabase(folder_, true); }
    Rows Attribute1() const {
        return TableRows(folder_, "SELECT NO, CODE, NAME FROM Jnjr20 ORDER BY NO");
    }

    TempFolder dir_;
    // dir_ is declared before folder_ and members are constructed in declaration order, so the
    // temporary folder exists before File is called on it.
    const std::string folder_ = dir_.File("nenpdox");
};

TEST_F(MasterMaintenanceTest, TheMaintainedRatesAreStoredAndReadBack) {
    // Clearing the flag first shows that StoreMaintainedRates writes 1 into FILLER_INTEGER_1.
    Exec(folder_, "UPDATE Jnjr04 SET FILLER_INTEGER_1 = 0");
    WorkingRates rates = ReadWorkingRates(folder_);
    rates.KenkoPer = 100.0;
    rates.KoyoSPer = 1000.0;
    rates.RodoPer = 0.01;
    rates.KounenreiGendo_New = 340000;
    rates.GetsugakuKagen2 = 1;
    rates.KakyuA = 1;  // not maintained: left as stored
    // Only the maintained fields are written, and the check below finds KakyuA still 231400.
    // KenkoSPer and KounenreiGendo were not edited and keep their seeded values.
    ASSERT_TRUE(StoreMaintainedRates(folder_, rates));

    const WorkingRates read = ReadWorkingRates(folder_);
    EXPECT_EQ(read.KenkoPer, 100.0);
    EXPECT_EQ(read.KenkoSPer, 95.6);
    EXPECT_EQ(read.KoyoSPer, 1000.0);
    EXPECT_EQ(read.RodoPer, 0.01);
    EXPECT_EQ(read.KounenreiGendo_New, 340000);
    EXPECT_EQ(read.KounenreiGendo, 385635);
    EXPECT_EQ(read.GetsugakuKagen2, 1);
    EXPECT_EQ(read.KakyuA, 231400);
    EXPECT_EQ(TableRows(folder_, "SELECT FILLER_INTEGER_1 FROM Jnjr04"), Rows{"1"});
}

TEST_F(MasterMaintenanceTest, ARatesTableWithoutItsRowStoresNothing) {
    // With no row to update, StoreMaintainedRates reports false and does not insert one.
    Exec(folder_, "DELETE FROM Jnjr04");
    EXPECT_FALSE(StoreMaintainedRates(folder_, WorkingRates{}));
    EXPECT_TRUE(TableRows(folder_, "SELECT * FROM Jnjr04").empty());
}

TEST_F(MasterMaintenanceTest, ValueNumbersComeFromTheCounterAndAreNeverReused) {
    // The header counter was 3, so the new value gets NO 4 and the counter becomes 4. The code
    // passed in is stored as the row's CODE.
    EXPECT_EQ(AddAttributeValue(folder_, AttributeTable1(), 4, "福岡"), 4);
    EXPECT_EQ(Attribute1().front(), "0|4|地域");
    ASSERT_TRUE(DeleteAttributeValue(folder_, AttributeTable1(), 4));
    // NO 4 was deleted, yet the counter still moves on to 5. The code 0 given here lands in the
    // new row's CODE.
    EXPECT_EQ(AddAttributeValue(folder_, AttributeTable1(), 0, "札幌"), 5);
    EXPECT_EQ(Attribute1(), (Rows{"0|5|地域", "1|1|東京", "2|2|大阪", "3|3|名古屋", "5|0|札幌"}));
    // Deleting a number that no longer exists reports false.
    EXPECT_FALSE(DeleteAttributeValue(folder_, AttributeTable1(), 4));
    EXPECT_FALSE(DeleteAttributeValue(folder_, AttributeTable1(), 0));  // the header stays
}

TEST_F(MasterMaintenanceTest, ChangingAValueKeepsItsNumber) {
    // The row keeps NO 2 while its CODE becomes 20 and its NAME changes.
    ASSERT_TRUE(ChangeAttributeValue(folder_, AttributeTable1(), 2, 20, "大阪府"));
    EXPECT_EQ(Attribute1()[2], "2|20|大阪府");
    // Changing a missing NO, or the header NO 0, is refused, and the header's counter stays 3.
    EXPECT_FALSE(ChangeAttributeValue(folder_, AttributeTable1(), 9, 1, "無い"));
    EXPECT_FALSE(ChangeAttributeValue(folder_, AttributeTable1(), 0, 1, "見出し"));
    EXPECT_EQ(Attribute1().front(), "0|3|地域");
}

TEST_F(MasterMaintenanceTest, ATitleCreatesTheMissingHeaderAndAValueNeedsOne) {
    // Jnjr21 has no header yet, so adding a value gives nullopt.
    EXPECT_EQ(AddAttributeValue(folder_, AttributeTable2(), 1, "個人"), std::nullopt);
    // Storing a title inserts the missing header row with CODE 0.
    StoreAttributeTitle(folder_, AttributeTable2(), "顧客区分");
    EXPECT_EQ(TableRows(folder_, "SELECT NO, CODE, NAME FROM Jnjr21"), Rows{"0|0|顧客区分"});
    EXPECT_TRUE(ReadMasterLists(folder_).attribute2.defined);
    // An empty title is stored as NULL, which makes the attribute undefined again even though the
    // header row remains.
    StoreAttributeTitle(folder_, AttributeTable2(), "");
    EXPECT_EQ(TableRows(folder_, "SELECT NO, CODE, NAME FROM Jnjr21"), Rows{"0|0|NULL"});
    EXPECT_FALSE(ReadMasterLists(folder_).attribute2.defined);
}

TEST_F(MasterMaintenanceTest, ANameWiderThanTwentyBytesIsRefusedAndNothingChanges) {
    const std::string eleven = "あいうえおかきくけこさ";  // 22 bytes in CP932
    // All three calls throw, and the table afterwards is exactly as seeded. Ten characters, 20
    // bytes, are accepted, so 20 is the inclusive limit.
    EXPECT_THROW(AddAttributeValue(folder_, AttributeTable1(), 4, eleven), DbError);
    EXPECT_THROW(StoreAttributeTitle(folder_, AttributeTable1(), eleven), DbError);
    EXPECT_THROW(ChangeAttributeValue(folder_, AttributeTable1(), 1, 1, eleven), DbError);
    EXPECT_EQ(Attribute1(), (Rows{"0|3|地域", "1|1|東京", "2|2|大阪", "3|3|名古屋"}));
    EXPECT_EQ(AddAttributeValue(folder_, AttributeTable1(), 4, "あいうえおかきくけこ"), 4);
}

TEST_F(MasterMaintenanceTest, TheModelRaiseFactorsReplaceTheTableAndAZeroIsRefused) {
    ModelRaiseRow factors{};
    for (size_t i = 0; i < factors.size(); ++i) {
        // The factors run 1.5, 2.5 and so on, ending at 40.5 for index 39.
        factors[i] = 1.5 + static_cast<double>(i);
    }
    ASSERT_TRUE(StoreModelRaise(folder_, factors));
    // Storing twice still leaves a single row, so each store replaces the table's contents.
    ASSERT_TRUE(StoreModelRaise(folder_, factors));
    EXPECT_EQ(TableRows(folder_, "SELECT COUNT(*), MODEL20, MODEL59 FROM Jnjr02"),
              (Rows{"1|1.5|40.5"}));
    EXPECT_EQ(ReadMasterLists(folder_).modelRaise, factors);

    ModelRaiseRow withZero = factors;
    // A zero in any one position makes the whole store fail, and the earlier factors stay in
    // place.
    withZero[17] = 0;
    EXPECT_FALSE(StoreModelRaise(folder_, withZero));
    EXPECT_EQ(ReadMasterLists(folder_).modelRaise, factors);
}

}  // namespace
}  // namespace vernoa
