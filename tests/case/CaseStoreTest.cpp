/*
 * Tests CaseStore saving, restoring, deleting and summarising cases in a database prepared afresh
 * in a temporary folder for each fixture test, with disk space faked by a stub volume. Round trips
 * are compared through WriteCaseFile so a single check covers every field. Refused or failing
 * saves are shown to leave the stored rows as they were. Saving with a spouse creates or reuses a
 * second case and links the two both ways. The last two tests spawn separate helper processes that
 * save into one folder at once, to check record numbering and database preparation across
 * processes.
 */
#include "case/CaseStore.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <set>

#include "case/DatabasePreparation.h"
#include "case/DbError.h"
#include "case/Sqlite.h"
#include "core/CaseFile.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/TempFolder.h"

// The process environment, declared here so posix_spawn can pass it on to the helper unchanged.
extern char** environ;

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;
using test::TempFolder;

// Two save times a month apart, so tests can tell the creation stamp (YMD) from the update stamp
// (UP_YMD).
const DateTime kNow{D("2011-10-01"), 10, 20, 30};
const DateTime kLater{D("2011-11-02"), 9, 0, 0};

// Reports the same free space for any path and never a network share, so the free-space check can
// be driven to an exact byte count.
class FixedVolume final : public VolumeInfo {
public:
    explicit FixedVolume(long long free) : free_(free) {}
    long long FreeBytes(const std::string&) const override { return free_; }
    bool IsNetworkShare(const std::string&) const override { return false; }

private:
    long long free_;
};

// One gibibyte, far above the 102,400 bytes a save needs, so no ordinary test fails on space.
const FixedVolume kRoomy(1LL << 30);

class CaseStoreTest : public ::testing::Test {
protected:
    // Each test starts with its tables already created in its own empty folder.
    CaseStoreTest() { PrepareDatabase(dir_.path(), true); }

    // A new store object on every call, so each save or restore opens the folder afresh.
    CaseStore Store(const VolumeInfo& volumes = kRoomy) { return CaseStore(dir_.path(), volumes); }

    // The default kana and birth form the pair the key-violation test collides on; callers change
    // the kana to keep several clients apart.
    T_CASE_REC Client(const std::string& kana = "ｻﾄｳ ｲﾁﾛｳ",
                      const std::string& birth = "1952-04-02") {
        T_CASE_REC rec = CaseBuilder().Born(birth).Male().Period("1975-04", "2012-03", "4").Build();
        rec.person.KANA = kana;
        rec.person.NAME = "佐藤 一郎";
        return rec;
    }

    void Exec(const std::string& sql) {
        Connection db(DataDatabasePath(dir_.path()), Connection::Mode::OpenExisting);
        db.Exec(sql);
    }

    // Returns column 0 of the first row, enough for count and max queries.
    long long Count(const std::string& sql) {
        Connection db(DataDatabasePath(dir_.path()), Connection::Mode::OpenExisting);
        Statement st(db, sql);
        st.Step();
        return st.Int(0);
    }

    TempFolder dir_;
};

// A case with every block filled, texts at their width limits.
T_CASE_REC FullCase() {
    // Texts sit exactly at their byte limits, as the next test shows by adding one byte to NAME
    // and one character to SOSIKI_CODE. Eight of the nine dependants are empty, and the comment
    // holds a CRLF pair.
    CaseFile file = ParseCaseFile(R"({
      "person": {"KANA": "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘ", "BIRTH": "1952-04-01",
                 "NAME": "髙橋①太郎あいうえお", "SEX": true, "OKINAWA": true, "S_OKINAWA": "1960-01-01",
                 "KyoseiKakyuNoFlg": false, "COMENT": "一行目\r\n二行目"},
      "contact": {"KYOSAI_TEINEN_FlG": 2, "ZIP": "160-0023", "ADRESS": "東京都", "TEL": "03-0000-0000",
                  "ZEVIVE_NO": "1234-567890", "SYOGAI_FLG": 1, "SYOGAI_CLASS": 3, "FILLER_1": 2, "FILLER_2": 0},
      "dependants": [{"BIRTH": "1990-01-01"}, {"SYOGAI": true}, {}, {}, {}, {}, {}, {}, {"BIRTH": "2000-12-31", "SYOGAI": true}],
      "averages": {"KO_HYO": 320000, "KY_HYO": 1, "KO_HON_HYO_SOU_OLD": 7, "KY_SYOUYO_TUKI": 10},
      "periods": [{"sYMD": "1972-04", "eYMD": "1990-03", "TYPE": "4", "BIKOU": "2"},
                  {"sYMD": "1990-04", "eYMD": "2012-02", "TYPE": "7", "BIKOU": "5"}],
      "remunerations": [{"KUBUN": 0, "sYMD": "2003-04", "eYMD": "2005-06", "wYMD": "2003-03", "PRICE": 300000, "TYPE": "7"},
                        {"KUBUN": 1, "sYMD": "2005-06", "eYMD": "2005-06", "PRICE": 800000, "TYPE": "4"}],
      "settings": {"SIMTYPE": 3, "SIMAGE": 68, "SIMAGETSUKI": 4, "KuriHouhou": 0, "SyurouKbn": 0, "ChinBef60": 420000,
                   "KoyoKeitai": 1, "FromAge": 61, "FromMonth": 2, "ToAge": 65, "ToMonth": 3, "ZaiSyubetsu": 7,
                   "ChinAft60": 200000, "Syoyo": 4},
      "organisation": {"NAME_CODE": "012345678901234567890123456789", "SOSIKI_CODE": "ABCDEFGHIJ"}
    })");
    T_CASE_REC rec = file.record;
    for (int i = 0; i < kSeriesAges; ++i) {
        rec.settings.N[static_cast<size_t>(i)] = 1000000.25 + i;
        // Even ages get -1 and odd ages a fractional amount, so a round trip must keep both
        // negative values and fractions.
        rec.settings.S[static_cast<size_t>(i)] = i % 2 == 0 ? -1 : 50000.5 * i;
    }
    rec.settings.FURIAGE = 65;
    rec.settings.KAKYUAGE = 63;
    rec.settings.BUBUN_AGE = 61;
    rec.settings.TOKU_AGE = 64;
    // The label is dated 2011-09-05, but after the save it reads back dated on the save day,
    // 2011/10/01.
    rec.koPatternLabel = PatternLabel(2, D("2011-09-05"));
    return rec;
}

TEST_F(CaseStoreTest, ASavedCaseReadsBackWithEveryField) {
    T_CASE_REC rec = FullCase();
    const SaveOutcome outcome = Store().Save(rec, kNow);
    EXPECT_EQ(outcome.recNo, 1);
    EXPECT_FALSE(outcome.existed);
    EXPECT_FALSE(rec.IsModified());
    EXPECT_EQ(rec.person.REC_NO, 1);
    EXPECT_EQ(rec.person.YMD, kNow);
    EXPECT_EQ(rec.averages.KO_DAY, kNow.date);  // a pattern result is dated by the save
    EXPECT_EQ(rec.averages.KO_MODEL_TYPE, 2);

    const T_CASE_REC back = Store().Restore(1);
    // Comparing the serialised files checks every field at once; the checks that follow name the
    // values most easily lost: the empty dependant's birth, the negative series entries and the
    // CRLF in the comment.
    EXPECT_EQ(WriteCaseFile(back), WriteCaseFile(rec));
    EXPECT_EQ(back.Periods(), rec.Periods());
    EXPECT_EQ(back.Remunerations().size(), 2u);
    EXPECT_EQ(back.dependants.size(), 9u);
    EXPECT_TRUE(back.dependants[1].SYOGAI);
    EXPECT_TRUE(back.dependants[1].BIRTH.empty());
    EXPECT_EQ(back.settings.N, rec.settings.N);
    EXPECT_EQ(back.settings.S, rec.settings.S);
    EXPECT_EQ(back.settings.TOKU_AGE, 64);
    EXPECT_EQ(back.koPatternLabel, "ﾊﾟﾀｰﾝ2 2011/10/01 入力");
    EXPECT_EQ(back.person.COMENT, "一行目\r\n二行目");
    EXPECT_TRUE(back.person.E_OKINAWA.empty());
    EXPECT_FALSE(back.IsModified());
}

TEST_F(CaseStoreTest, TextsOneByteOverTheirWidthAreRefusedAndNothingIsWritten) {
    T_CASE_REC rec = FullCase();
    rec.organisation.SOSIKI_CODE = "ABCDEFGHIJK";
    EXPECT_THROW(Store().Save(rec, kNow), DbError);
    rec = FullCase();
    rec.person.NAME = "髙橋①太郎あいうえおa";
    try {
        Store().Save(rec, kNow);
        ADD_FAILURE() << "accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.errorClass(), DbErrorClass::InvalidValue);
        EXPECT_STREQ(e.what(), "Jnjr99.NAME: 20バイトを超えています。");
    }
    // Both tables stay empty, so the width check refuses the save before any row is written.
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr99"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr980"), 0);
}

// The client born 1950-04-01 has a second period starting 2010-03; only the period ending 2010-02
// survives the save.
TEST_F(CaseStoreTest, OnlyThePeriodsBeforeAge60AreStored) {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1950-04-01")
                         .Period("1970-03", "2010-02", "4")
                         .Period("2010-03", "2010-12", "1")
                         .Build();
    rec.person.KANA = "ｱ";
    Store().Save(rec, kNow);
    const T_CASE_REC back = Store().Restore(rec.person.REC_NO);
    ASSERT_EQ(back.Periods().size(), 1u);
    EXPECT_EQ(back.Periods()[0].eYMD, M("2010-02"));
}

TEST_F(CaseStoreTest, AFailedSaveLeavesTheStoredCaseAsItWas) {
    T_CASE_REC rec = Client();
    Store().Save(rec, kNow);
    const std::string before = WriteCaseFile(Store().Restore(1));

    // Every insert into this table now aborts, so the second save fails after it has begun
    // writing.
    Exec(
        "CREATE TRIGGER fail BEFORE INSERT ON Jnjr96 BEGIN SELECT RAISE(ABORT, 'disk failure'); "
        "END");
    rec.person.NAME = "別人";
    rec.AddPeriod({0, M("2012-04"), M("2012-03") + 1, "1", "1"});
    EXPECT_THROW(Store().Save(rec, kLater), DbError);
    // The record stays marked as modified, and the stored case serialises exactly as before, so
    // the writes made earlier in the failed save were undone.
    EXPECT_TRUE(rec.IsModified());
    EXPECT_EQ(WriteCaseFile(Store().Restore(1)), before);
}

TEST_F(CaseStoreTest, AnotherCasesKanaAndBirthIsAKeyViolationThatChangesNothing) {
    T_CASE_REC first = Client("ｱ");
    T_CASE_REC second = Client("ｲ");
    Store().Save(first, kNow);
    Store().Save(second, kNow);
    const std::string before = WriteCaseFile(Store().Restore(second.person.REC_NO));
    // The second case now has the first case's kana and the same default birth. The save is
    // refused with KeyViolation, naming case 1 and the birth in era form, and leaves both rows as
    // they were.
    second.person.KANA = "ｱ";
    try {
        Store().Save(second, kLater);
        ADD_FAILURE() << "accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.errorClass(), DbErrorClass::KeyViolation);
        EXPECT_EQ(std::string(e.what()),
                  "ﾌﾘｶﾞﾅ「ｱ」、生年月日 昭和27年04月02日 のﾃﾞｰﾀは、すでに保存されています"
                  "（ケース番号 1）。\r\nﾌﾘｶﾞﾅか生年月日を確かめて下さい。");
    }
    EXPECT_EQ(WriteCaseFile(Store().Restore(2)), before);
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr99"), 2);
}

TEST_F(CaseStoreTest, TwoBonusesInOneMonthCannotBeStored) {
    T_CASE_REC rec = Client();
    // Two bonus rows for the same month; the save is refused and not even the person row is
    // written.
    rec.SetRemunerations({{M("2005-06"), 1, M("2005-06"), M("2005-06"), 0, 1, "4", ""},
                          {M("2005-06"), 1, M("2005-06"), M("2005-06"), 0, 2, "4", ""}});
    EXPECT_THROW(Store().Save(rec, kNow), DbError);
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr99"), 0);
}

// The boundary is inclusive: free space equal to kRequiredFreeBytes passes, one byte less raises
// DiskFull with both counts written out in the message.
TEST_F(CaseStoreTest, FreeSpaceOfExactlyTheRequiredBytesIsEnough) {
    T_CASE_REC rec = Client();
    const FixedVolume justEnough(kRequiredFreeBytes);
    EXPECT_NO_THROW(Store(justEnough).Save(rec, kNow));
    const FixedVolume tooLittle(kRequiredFreeBytes - 1);
    try {
        Store(tooLittle).Save(rec, kNow);
        ADD_FAILURE() << "accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.errorClass(), DbErrorClass::DiskFull);
        EXPECT_STREQ(e.what(),
                     "ﾃﾞｨｽｸに空き領域がありません。\r\n\r\n        102,400ﾊﾞｲﾄ 必要\r\n        "
                     "102,399ﾊﾞｲﾄ 空き");
    }
}

// Adds a spouse to the client, entered in full.
void Marry(T_CASE_REC& rec, const std::string& kana = "ｻﾄｳ ﾊﾅｺ") {
    rec.person.HAIGUSYA = true;
    rec.person.HAI_BIRTH = D("1956-09-20");
    rec.person.MARIDE = D("1980-05-05");
    rec.spouseKana = kana;
    rec.spouseName = "佐藤 花子";
    rec.contact.ZIP = "160-0023";
    rec.contact.ADRESS = "東京都新宿区";
    // Recomputes the derived values from the spouse fields just set.
    rec.RecomputeDerived();
}

// The other client takes number 1 and this client 2, and the spouse case is created as 3. It gets
// the opposite sex, the client's birth as its spouse birth, the shared address and the client's
// kana as its spouse kana.
TEST_F(CaseStoreTest, ANewCaseWithASpouseGetsTwoNumbersAndLinksBothWays) {
    T_CASE_REC other = Client("ｱ");
    Store().Save(other, kNow);
    T_CASE_REC rec = Client();
    Marry(rec);
    const SaveOutcome outcome = Store().Save(rec, kNow);
    EXPECT_EQ(outcome.recNo, 2);
    EXPECT_EQ(outcome.spouseRecNo, 3);
    EXPECT_EQ(Store().NextCaseNumber(), 4);
    EXPECT_EQ(rec.previousSpouseRecNo, 3);

    const T_CASE_REC spouse = Store().Restore(3);
    EXPECT_EQ(spouse.person.KANA, "ｻﾄｳ ﾊﾅｺ");
    EXPECT_FALSE(spouse.person.SEX);
    EXPECT_EQ(spouse.person.HAI_RECNO, 2);
    EXPECT_EQ(spouse.person.HAI_BIRTH, D("1952-04-02"));
    EXPECT_EQ(spouse.contact.ADRESS, "東京都新宿区");
    EXPECT_EQ(spouse.spouseKana, "ｻﾄｳ ｲﾁﾛｳ");

    const T_CASE_REC back = Store().Restore(2);
    EXPECT_EQ(back.spouseName, "佐藤 花子");
    EXPECT_EQ(back.person.HAI_RECNO, 3);
}

// An already stored case with the spouse's kana and birth is reused as the spouse, so no third row
// appears. It keeps its own comment, creation time, Okinawa flag and periods, takes the later
// update time, and its FUYOU of 1 follows from its one dependant.
TEST_F(CaseStoreTest, AStoredSpouseCaseKeepsItsOwnDataAndRows) {
    T_CASE_REC wife = Client("ｻﾄｳ ﾊﾅｺ", "1956-09-20");
    wife.person.SEX = false;
    wife.person.COMENT = "妻のメモ";
    wife.person.OKINAWA = true;
    wife.person.S_OKINAWA = D("1960-01-01");
    wife.dependants.resize(1);
    wife.RecomputeDerived();
    Store().Save(wife, kNow);
    ASSERT_EQ(wife.person.REC_NO, 1);

    T_CASE_REC rec = Client();
    Marry(rec);
    const SaveOutcome outcome = Store().Save(rec, kLater);
    EXPECT_EQ(outcome.spouseRecNo, 1);

    const T_CASE_REC spouse = Store().Restore(1);
    EXPECT_EQ(spouse.person.COMENT, "妻のメモ");
    EXPECT_EQ(spouse.person.YMD, kNow);
    EXPECT_EQ(spouse.person.UP_YMD, kLater);
    EXPECT_EQ(spouse.person.FUYOU, 1);
    EXPECT_TRUE(spouse.person.OKINAWA);
    EXPECT_EQ(spouse.person.HAI_RECNO, 2);
    EXPECT_EQ(spouse.Periods().size(), wife.Periods().size());  // her periods stay with her case
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr99"), 2);
}

// Unticking the spouse clears the link on both cases and the spouse case's marriage date, and
// stamps that case as updated. Marrying again with a different kana creates case 3 instead of
// relinking case 2.
TEST_F(CaseStoreTest, DroppingTheSpouseUnlinksTheSpouseCase) {
    T_CASE_REC rec = Client();
    Marry(rec);
    Store().Save(rec, kNow);
    rec.person.HAIGUSYA = false;
    Store().Save(rec, kLater);
    const T_CASE_REC spouse = Store().Restore(2);
    EXPECT_FALSE(spouse.person.HAIGUSYA);
    EXPECT_EQ(spouse.person.HAI_RECNO, 0);
    EXPECT_TRUE(spouse.person.MARIDE.empty());
    EXPECT_EQ(spouse.person.UP_YMD, kLater);
    EXPECT_EQ(Store().Restore(1).person.HAI_RECNO, 0);

    // A new spouse: the former one stays unlinked, the new one is linked.
    T_CASE_REC again = Store().Restore(1);
    Marry(again, "ｻﾄｳ ﾖｳｺ");
    const SaveOutcome outcome = Store().Save(again, kLater);
    EXPECT_EQ(outcome.spouseRecNo, 3);
    EXPECT_EQ(Store().Restore(3).person.HAI_RECNO, 1);
}

// Restoring a case fills partner from the linked spouse case's saved settings, and the spouse case
// gets its partner filled the same way.
TEST_F(CaseStoreTest, ThePartnersFiguresComeWithTheCase) {
    T_CASE_REC rec = Client();
    Marry(rec);
    Store().Save(rec, kNow);
    T_CASE_REC spouse = Store().Restore(2);
    spouse.settings.FURIAGE = 65;
    spouse.settings.N[10] = 1234567;
    Store().Save(spouse, kNow);
    const T_CASE_REC back = Store().Restore(1);
    EXPECT_TRUE(back.partner.present);
    EXPECT_EQ(back.partner.FURIAGE, 65);
    EXPECT_EQ(back.partner.N[10], 1234567);
    EXPECT_TRUE(Store().Restore(2).partner.present);
}

// Case 1 and its spouse case 2 are saved first, then the other case as 3. Deleting 1 removes its
// rows from every listed table and its Jnjr980 row keyed by CODE, leaves case 3's rows intact and
// clears case 2's link.
TEST_F(CaseStoreTest, DeletingACaseRemovesEveryRowOfItAndNoneOfAnother) {
    T_CASE_REC rec = FullCase();
    Marry(rec);
    Store().Save(rec, kNow);
    T_CASE_REC other = Client("ｲ");
    other.organisation.NAME_CODE = "X1";
    Store().Save(other, kNow);
    Store().Delete(1, kLater);
    for (const char* table :
         {"Jnjr99", "Jnjr95", "Jnjr96", "Jnjr97", "Jnjr903", "Jnjr932", "JnjrG96"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + table + " WHERE REC_NO = 1"), 0);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr980 WHERE CODE = 1"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM JnjrG96 WHERE REC_NO = 3"), 1);
    EXPECT_EQ(Store().SpouseCaseNumber(2), 0);
    EXPECT_FALSE(Store().Exists(1));
    // Restoring a deleted number returns an empty record that carries only that number.
    const T_CASE_REC gone = Store().Restore(1);
    EXPECT_EQ(gone.person.REC_NO, 1);
    EXPECT_TRUE(gone.person.KANA.empty());
}

TEST_F(CaseStoreTest, SummariesSkipCasesThatNoLongerExist) {
    T_CASE_REC rec = FullCase();
    Store().Save(rec, kNow);
    T_CASE_REC bare = Client("ｲ");
    bare.DeleteAllPeriods();
    Store().Save(bare, kNow);
    // Number 7 was never saved and is skipped; the rows that remain keep the requested order, 2
    // before 1.
    const auto rows = Store().Summaries({2, 7, 1});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 2);
    EXPECT_EQ(rows[0].second.periodCount, 0);
    EXPECT_TRUE(rows[0].second.contact.has_value());
    EXPECT_FALSE(rows[0].second.organisation.has_value());
    EXPECT_EQ(rows[1].first, 1);
    EXPECT_EQ(rows[1].second.periodCount, 2);
    EXPECT_EQ(rows[1].second.organisation->SOSIKI_CODE, "ABCDEFGHIJ");
}

// Starts the helper that saves count new cases into a folder, preparing it first.
pid_t SpawnSaveMany(const std::string& folder, int count, const std::string& tag) {
    // argv points into the strings held by args, which must outlive the spawn; the list ends with
    // a null pointer.
    std::vector<std::string> args{VERNOA_SAVE_MANY, folder, std::to_string(count), tag};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, VERNOA_SAVE_MANY, nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// Success only when the child exits normally with status 0; a signal or any other status counts as
// failure.
bool EndedWell(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two helpers save 200 cases each at once. Both counts of distinct numbers and the largest number
// all equal 400, so the 400 numbers are all different and none is above 400.
TEST_F(CaseStoreTest, TwoProcessesSavingAtOnceGetDistinctNumbers) {
    constexpr int kEach = 200;
    std::vector<pid_t> children;
    for (const char* tag : {"A", "B"}) {
        children.push_back(SpawnSaveMany(dir_.path(), kEach, tag));
    }
    for (pid_t pid : children) {
        EXPECT_TRUE(EndedWell(pid));
    }
    EXPECT_EQ(Count("SELECT count(*) FROM Jnjr99"), 2 * kEach);
    EXPECT_EQ(Count("SELECT count(DISTINCT REC_NO) FROM Jnjr99"), 2 * kEach);
    EXPECT_EQ(Count("SELECT count(DISTINCT REC_NO) FROM Jnjr903"), 2 * kEach);
    EXPECT_EQ(Count("SELECT max(REC_NO) FROM Jnjr99"), 2 * kEach);
}

TEST(CaseStoreFreshFolderTest, CopiesMakingTheFirstSavesIntoAFreshFolderAllSucceed) {
    // Every copy prepares the folder before its first save; several fresh folders give the copies
    // several chances to prepare the same tables at once.
    constexpr int kRounds = 6;
    constexpr int kCopies = 4;
    constexpr int kEach = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const TempFolder dir;
        // A subfolder not yet created inside a fresh temporary folder, so each round's helpers all
        // find it unprepared.
        const std::string folder = dir.File("nenpdox");
        std::vector<pid_t> children;
        for (int copy = 0; copy < kCopies; ++copy) {
            children.push_back(SpawnSaveMany(folder, kEach, std::string(1, 'A' + copy)));
        }
        int wellEnded = 0;
        for (pid_t pid : children) {
            wellEnded += EndedWell(pid) ? 1 : 0;
        }
        EXPECT_EQ(wellEnded, kCopies);
        Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
        Statement st(db, "SELECT count(DISTINCT REC_NO) FROM Jnjr99");
        ASSERT_TRUE(st.Step());
        // Every copy finished, and the distinct numbers add up to every case saved in this round.
        EXPECT_EQ(st.Int(0), kCopies * kEach);
    }
}

}  // namespace
}  // namespace vernoa
