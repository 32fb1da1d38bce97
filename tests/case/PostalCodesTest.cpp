/*
 * Checks building the postal code table from a tab-separated list, looking areas up by code,
 * reading typed codes and forming address texts. It also checks reading the KEN_ALL CSV and
 * loading its town areas. BuildPostalTable returns true when it built the table and false when it
 * found a non-empty one, which it keeps. For bad input it throws PostalDataError with a message
 * that starts with the list's file name, and no table is left behind. The database file's
 * last-write date is set to the list's date, and FileDate reads it back in UTC. Fixture paths come
 * from the VERNOA_POSTAL_FIXTURES and VERNOA_POSTAL_DATA macros.
 */
#include "case/PostalCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "case/KenAllCsv.h"
#include "case/Sqlite.h"
#include "core/Date.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::TempFolder;

const std::string kSample = VERNOA_POSTAL_FIXTURES "/postal-sample.tsv";
const std::string kKenAllSample = VERNOA_POSTAL_FIXTURES "/KEN_ALL-sample.CSV";

// Rows as "code|prefecture|city|town area|office".
std::vector<std::string> Texts(const std::vector<T_AREA_REC>& rows) {
    std::vector<std::string> texts;
    for (const T_AREA_REC& r : rows) {
        texts.push_back(r.ZIP + "|" + r.Address1 + "|" + r.Address2 + "|" + r.Address3 + "|" +
                        (r.Office ? "1" : "0"));
    }
    return texts;
}

// Returns the first column of the first row, or "no row" when the query yields nothing.
std::string Query(const std::string& folder, const std::string& sql) {
    Connection db(PostalDatabasePath(folder), Connection::Mode::OpenExisting);
    Statement st(db, sql);
    return st.Step() ? st.Text(0) : "no row";
}

bool HasTable(const std::string& folder) {
    Connection db(PostalDatabasePath(folder), Connection::Mode::OpenExisting);
    return db.TableExists(kPostalTable);
}

// The last-write date of a file as YYYY-MM-DD (UTC).
std::string FileDate(const std::string& path) {
    using namespace std::chrono;
    // The file_clock time is converted to system time and floored to whole days, so the date is
    // taken in UTC, not local time.
    const auto time = file_clock::to_sys(std::filesystem::last_write_time(path));
    const year_month_day d{floor<days>(time)};
    return IsoDateText({static_cast<int>(d.year()),
                        static_cast<int>(static_cast<unsigned>(d.month())),
                        static_cast<int>(static_cast<unsigned>(d.day()))});
}

// Binary mode writes the bytes unchanged, including CR LF pairs and text that is not UTF-8.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PostalCodesTest, TheTableIsBuiltFromTheListAndFoundByCode) {
    TempFolder dir;
    const std::string folder = dir.File("kzt/AreaDB");
    // The folder does not exist before this call.
    ASSERT_TRUE(BuildPostalTable(folder, kSample));
    // The list's date is the table's date (ZIPModifyDate).
    EXPECT_EQ(FileDate(PostalDatabasePath(folder)), "2025-09-25");

    struct Case {
        const char* name;
        const char* zip;
        std::vector<std::string> rows;
    };
    // A code may match no row, one row, or several rows returned in list order. Input that is not
    // seven digits simply finds nothing rather than throwing.
    const Case cases[] = {
        {"one town area", "1000001", {"1000001|東京都|千代田区|千代田|0"}},
        {"the city's other addresses", "1000000", {"1000000|東京都|千代田区||0"}},
        {"several town areas in list order",
         "0287302",
         {"0287302|岩手県|八幡平市|八幡平温泉郷|0", "0287302|岩手県|八幡平市|松尾寄木|0",
          "0287302|岩手県|八幡平市|松川温泉|0"}},
        {"one code in two wards",
         "0040000",
         {"0040000|北海道|札幌市厚別区||0", "0040000|北海道|札幌市清田区||0"}},
        {"a business's own code", "0058543", {"0058543|北海道|札幌市南区|真駒内１７番地|1"}},
        {"unknown code", "9999999", {}},
        {"not seven digits", "100000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(FindPostalAreas(folder, c.zip)), c.rows);
    }
}

TEST(PostalCodesTest, ASecondStartKeepsTheTableItFinds) {
    TempFolder dir;
    const std::string folder = dir.path();
    ASSERT_TRUE(BuildPostalTable(folder, kSample));
    {
        Connection db(PostalDatabasePath(folder), Connection::Mode::OpenExisting);
        // A hand edit shows that the second BuildPostalTable call returns false and leaves the
        // existing rows alone.
        db.Exec("UPDATE Area SET Address3 = '千代田一丁目' WHERE ZIP = '1000001'");
    }
    EXPECT_FALSE(BuildPostalTable(folder, kSample));
    EXPECT_EQ(Texts(FindPostalAreas(folder, "1000001")),
              std::vector<std::string>{"1000001|東京都|千代田区|千代田一丁目|0"});

    // An empty table is built again.
    {
        Connection db(PostalDatabasePath(folder), Connection::Mode::OpenExisting);
        db.Exec("DELETE FROM Area");
    }
    // Once every row is deleted, the table counts as missing and is rebuilt with the sample's 17
    // rows.
    EXPECT_TRUE(BuildPostalTable(folder, kSample));
    EXPECT_EQ(Query(folder, "SELECT count(*) FROM Area"), "17");
}

TEST(PostalCodesTest, AListThatCannotBeUsedBuildsNoTable) {
    TempFolder dir;
    // Reading the first 100000 bytes of the delivered compressed list gives a file whose data
    // stops mid-stream, which must be reported as damaged.
    std::ifstream delivered(VERNOA_POSTAL_DATA, std::ios::binary);
    std::string cutOff(100000, '\0');
    delivered.read(cutOff.data(), static_cast<std::streamsize>(cutOff.size()));
    struct Case {
        const char* name;
        std::string content;
        std::string message;  // after the file name
    };
    const Case cases[] = {
        {"gzip cut off", cutOff, ": damaged after line "},
        {"four fields", "1000001\t東京都\t千代田区\t0\n", " line 1: 5 fields expected, found 4"},
        {"code with a hyphen", "#date\t2025-09-25\n100-000\t東京都\t千代田区\t千代田\t0\n",
         " line 2: the code must be seven digits: 100-000"},
        {"no city", "1000001\t東京都\t\t千代田\t0\n",
         " line 1: the prefecture and the city must be given"},
        {"office flag", "1000001\t東京都\t千代田区\t千代田\tyes\n",
         " line 1: the office flag must be 0 or 1: yes"},
        {"not UTF-8", "1000001\t\x93\x8c\x8b\x9e\x93\x73\t千代田区\t千代田\t0\n",
         " line 1: not UTF-8"},
        {"impossible date", "#date\t2025-02-30\n", " line 1: the date must be written YYYY-MM-DD"},
        {"header only", "# nothing else\n", ": holds no postal code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and list file, so a table left by one case cannot affect
        // the next.
        const std::string folder = dir.File(c.name);
        const std::string list = dir.File(std::string(c.name) + ".tsv");
        WriteFile(list, c.content);
        try {
            BuildPostalTable(folder, list);
            ADD_FAILURE() << "accepted";
        } catch (const PostalDataError& e) {
            // Only the start of the message is compared: the list path followed by the expected
            // text.
            EXPECT_EQ(std::string(e.what()).substr(0, list.size() + c.message.size()),
                      list + c.message);
        }
        // A refused list leaves no table, so a lookup simply finds nothing.
        EXPECT_FALSE(HasTable(folder));
        EXPECT_TRUE(FindPostalAreas(folder, "1000001").empty());
    }
    // A list that does not exist is refused the same way.
    EXPECT_THROW(BuildPostalTable(dir.File("missing"), dir.File("no-such-list.tsv.gz")),
                 PostalDataError);
}

TEST(PostalCodesTest, TheDeliveredListHoldsEveryCode) {
    TempFolder dir;
    ASSERT_TRUE(BuildPostalTable(dir.path(), VERNOA_POSTAL_DATA));
    // 120,663 town-area codes and 22,208 codes of single businesses, in 146,358 rows.
    EXPECT_EQ(Query(dir.path(), "SELECT count(DISTINCT ZIP) FROM Area WHERE Office = 0"), "120663");
    EXPECT_EQ(Query(dir.path(), "SELECT count(DISTINCT ZIP) FROM Area WHERE Office = 1"), "22208");
    EXPECT_EQ(Query(dir.path(), "SELECT count(*) FROM Area"), "146358");
    EXPECT_EQ(Texts(FindPostalAreas(dir.path(), "1000001")),
              std::vector<std::string>{"1000001|東京都|千代田区|千代田|0"});
    EXPECT_EQ(Texts(FindPostalAreas(dir.path(), "9071801")),
              std::vector<std::string>{"9071801|沖縄県|八重山郡与那国町|与那国|0"});
    // The table built from the delivered list carries that list's date.
    EXPECT_EQ(FileDate(PostalDatabasePath(dir.path())), "2025-09-25");
}

TEST(PostalCodesTest, TypedCodeDigits) {
    struct Case {
        const char* typed;
        std::optional<std::string> digits;
    };
    // A code is accepted with or without its hyphen. Unfilled underscores, an empty entry or an
    // extra digit give nullopt.
    const Case cases[] = {
        {"100-0001", "1000001"},    {"1000001", "1000001"}, {"100-____", std::nullopt},
        {"___-____", std::nullopt}, {"", std::nullopt},     {"100-00011", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PostalCodeDigits(c.typed), c.digits);
    }
}

TEST(PostalCodesTest, AddressByThePrefectureSetting) {
    const T_AREA_REC chiyoda{"1000001", "東京都", "千代田区", "千代田", false};
    const T_AREA_REC atsubetsu{"0040000", "北海道", "札幌市厚別区", "", false};
    const T_AREA_REC kiyota{"0040000", "北海道", "札幌市清田区", "", false};
    using Match = PostalLookup::Match;
    struct Case {
        const char* name;
        std::vector<T_AREA_REC> rows;
        bool prefecture;
        Match match;
        std::vector<std::string> addresses;
    };
    // With no row, the fixed not-found text is returned whatever the prefecture setting. The
    // setting decides whether Address1 is put in front of the city and town area. Several rows
    // give one address per row, in order.
    const Case cases[] = {
        {"no row", {}, true, Match::None, {"該当郵便番号無し"}},
        {"no row, without prefecture", {}, false, Match::None, {"該当郵便番号無し"}},
        {"one row", {chiyoda}, true, Match::One, {"東京都千代田区千代田"}},
        {"one row, without prefecture", {chiyoda}, false, Match::One, {"千代田区千代田"}},
        {"several rows",
         {atsubetsu, kiyota},
         true,
         Match::Several,
         {"北海道札幌市厚別区", "北海道札幌市清田区"}},
        {"several rows, without prefecture",
         {atsubetsu, kiyota},
         false,
         Match::Several,
         {"札幌市厚別区", "札幌市清田区"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PostalLookup lookup = LookUpAddresses(c.rows, c.prefecture);
        EXPECT_EQ(lookup.match, c.match);
        EXPECT_EQ(lookup.addresses, c.addresses);
    }
}

TEST(KenAllCsvTest, TownAreaWithoutTheListsNotes) {
    struct Case {
        const char* town;
        const char* area;
    };
    // Notes that make up the whole town field become empty. Bracketed notes are dropped, an
    // unclosed one included, and a floor note in the last brackets is kept without its brackets.
    // An all-basement note drops the bracketed building part together with it.
    const Case cases[] = {
        {"千代田", "千代田"},
        {"以下に掲載がない場合", ""},
        {"小菅村の次に６６４番地以降がくる場合", ""},
        {"利島村一円", ""},
        {"一円", "一円"},  // a town of that name
        {"大通西（１～１９丁目）", "大通西"},
        {"協和（８８－２、２７１－１０", "協和"},  // a note the list left open
        {"名駅ミッドランドスクエア（高層棟）（１２階）",
         "名駅ミッドランドスクエア（高層棟）１２階"},
        {"名駅ミッドランドスクエア（高層棟）（地階・階層不明）", "名駅ミッドランドスクエア"},
        // Brackets inside a name stay.
        {"名駅ミッドランドスクエア（高層棟）１階", "名駅ミッドランドスクエア（高層棟）１階"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.town);
        EXPECT_EQ(KenAllTownArea(c.town), c.area);
    }
}

// The rows come out in file order, with each list line's town area cleaned as KenAllTownArea does.
// Lines of one code that continue a note are merged into a single row.
TEST(KenAllCsvTest, ReadsTheListJoiningNotesOverSeveralLines) {
    // Three lines of 066-0005 make one town, 協和; the two notes of 064-0820 give one row.
    EXPECT_EQ(Texts(ReadKenAll(kKenAllSample)),
              (std::vector<std::string>{
                  "1000000|東京都|千代田区||0",
                  "1000001|東京都|千代田区|千代田|0",
                  "0600042|北海道|札幌市中央区|大通西|0",
                  "0640820|北海道|札幌市中央区|大通西|0",
                  "0660005|北海道|千歳市|協和|0",
                  "0287302|岩手県|八幡平市|八幡平温泉郷|0",
                  "0287302|岩手県|八幡平市|松尾寄木|0",
                  "0287302|岩手県|八幡平市|松川温泉|0",
                  "1000301|東京都|利島村||0",
                  "4090142|山梨県|北都留郡小菅村||0",
                  "4506201|愛知県|名古屋市中村区|名駅ミッドランドスクエア（高層棟）１階|0",
                  "4506290|愛知県|名古屋市中村区|名駅ミッドランドスクエア|0",
                  "5220317|滋賀県|犬上郡多賀町|一円|0",
              }));
}

TEST(KenAllCsvTest, RefusesWhatIsNotTheList) {
    TempFolder dir;
    // 東京都 and 千代田区 in CP932.
    const std::string tokyo = "\x93\x8c\x8b\x9e\x93\x73";
    const std::string chiyoda = "\x90\xe7\x91\xe3\x93\x63\x8b\xe6";
    // A valid 15-column line ending in CR LF. Several cases build on it, so only the line after it
    // carries the fault.
    const std::string good = "13101,\"100  \",\"1000001\",\"\",\"\",\"\",\"" + tokyo + "\",\"" +
                             chiyoda + "\",\"\",0,0,0,0,0,0\r\n";
    struct Case {
        const char* name;
        std::string content;
        std::string message;  // after the file name
    };
    // Each case has one fault, and the message must name the line and, where it applies, the
    // column and the value found.
    const Case cases[] = {
        {"nine columns", good + "13101,\"100  \",\"1000002\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
         " line 2: 15 columns expected, found 9"},
        {"short code",
         "13101,\"100  \",\"100001\",\"\",\"\",\"\",\"" + tokyo + "\",\"" + chiyoda +
             "\",\"\",0,0,0,0,0,0\r\n",
         " line 1, column 3 (code): seven digits expected: 100001"},
        {"UTF-8 text",
         "13101,\"100  \",\"1000001\",\"\",\"\",\"\",\"東京都\",\"千代田区\",\"\",0,0,0,0,0,0\r\n",
         " line 1: not CP932 text"},
        {"city where the prefecture belongs",
         "13101,\"100  \",\"1000001\",\"\",\"\",\"\",\"" + chiyoda + "\",\"" + chiyoda +
             "\",\"\",0,0,0,0,0,0\r\n",
         " line 1, column 7 (prefecture): not a prefecture: 千代田区 (is the file KEN_ALL.CSV in "
         "CP932?)"},
        {"no city",
         "13101,\"100  \",\"1000001\",\"\",\"\",\"\",\"" + tokyo + "\",\"\",\"\",0,0,0,0,0,0\r\n",
         " line 1, column 8 (city): empty"},
        {"broken CP932", good + "13101,\"\x81\x20\"\r\n", " line 2: not CP932 text"},
        {"open quote", "13101,\"100  ,\"1000001\"\r\n", " line 1: a quoted value is not closed"},
        {"empty file", "", ": holds no postal code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(std::string(c.name) + ".CSV");
        WriteFile(file, c.content);
        try {
            ReadKenAll(file);
            ADD_FAILURE() << "accepted";
        } catch (const PostalDataError& e) {
            // As in the TSV cases, the message must begin with the file path followed by the
            // expected text.
            EXPECT_EQ(std::string(e.what()).substr(0, file.size() + c.message.size()),
                      file + c.message);
        }
    }
}

TEST(KenAllCsvTest, LoadingReplacesTownAreasAndKeepsBusinessCodes) {
    TempFolder dir;
    ASSERT_TRUE(BuildPostalTable(dir.path(), kSample));
    using namespace std::chrono;
    // The publication date is converted from sys_days to a file_clock time. ReplaceTownAreas must
    // stamp the database with it, as the last check shows.
    const sys_days published{year{2025} / October / 31};
    ReplaceTownAreas(dir.path(), ReadKenAll(kKenAllSample),
                     file_clock::from_sys(time_point_cast<system_clock::duration>(published)));

    struct Case {
        const char* name;
        const char* zip;
        std::vector<std::string> rows;
    };
    // Town-area rows are replaced by the loaded list, so a code the list drops disappears.
    // Business rows (Office = 1) from the earlier build remain.
    const Case cases[] = {
        {"from the loaded list",
         "4506201",
         {"4506201|愛知県|名古屋市中村区|名駅ミッドランドスクエア（高層棟）１階|0"}},
        {"in both", "1000001", {"1000001|東京都|千代田区|千代田|0"}},
        {"no longer listed", "1000002", {}},
        {"business code kept",
         "1058448",
         {"1058448|東京都|港区|西新橋２丁目３６－１|1",
          "1058448|東京都|港区|西新橋２－３６－１|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(FindPostalAreas(dir.path(), c.zip)), c.rows);
    }
    // 13 rows of the list and the 3 business rows of the sample.
    EXPECT_EQ(Query(dir.path(), "SELECT count(*) FROM Area"), "16");
    EXPECT_EQ(FileDate(PostalDatabasePath(dir.path())), "2025-10-31");
}

}  // namespace
}  // namespace vernoa
