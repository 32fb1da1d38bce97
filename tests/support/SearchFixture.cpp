/*
 * Writes the five search cases into a freshly prepared data folder and returns their record
 * numbers by name. Each case is built with CaseBuilder, given its texts and saved through
 * CaseStore. A direct SQLite connection then overwrites each row's update and creation times and
 * sets a few columns on some rows, so the stored data matches the fixture table.
 */
#include "tests/support/SearchFixture.h"

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa::test {

namespace {

struct FixtureCase {
    const char* name;
    const char* kana;
    const char* birth;
    bool periods;
    const char* address;
    const char* comment;
    const char* updated;
    const char* created;
};

constexpr FixtureCase kCases[] = {
    {"佐藤 一郎", "ｻﾄｳ ｲﾁﾛｳ", "1951-06-15", true, "東京都新宿区", "O'Brien 100% 達成",
     "2011-10-01 15:00:00", "2011-09-01 09:00:00"},
    {"佐藤 花子", "ｻﾄｳ ﾊﾅｺ", "1955-03-01", false, "大阪府", "50_50", "2011-09-24 10:00:00",
     "2011-06-01 09:00:00"},
    {"鈴木 次郎", "ｽｽﾞｷ ｼﾞﾛｳ", "1960-01-01", true, "", "100 percent", "2011-09-23 23:59:00",
     "2011-01-01 09:00:00"},
    {"ガーナー ジョン", "ｶﾞｰﾅｰ ｼﾞｮﾝ", "1958-07-07", true, "", "", "2011-08-01 09:00:00",
     "2011-08-01 09:00:00"},
    {"ン グエン", "ﾝｸﾞｴﾝ", "1970-02-02", true, "", "", "2011-08-01 09:00:00",
     "2011-08-01 09:00:00"},
};

}  // namespace

std::map<std::string, int> WriteSearchFixture(const std::string& folder) {
    PrepareDatabase(folder, true);
    CaseStore store(folder);
    std::map<std::string, int> numbers;
    for (const FixtureCase& c : kCases) {
        CaseBuilder builder;
        builder.Born(c.birth).Male();
        if (c.periods) {
            builder.Period("1975-04", "2011-03", "4");
        }
        T_CASE_REC rec = builder.Build();
        rec.person.NAME = c.name;
        rec.person.KANA = c.kana;
        rec.person.COMENT = c.comment;
        rec.contact.ADRESS = c.address;
        // Every case is saved with the same save time; the loop after this one rewrites the stored
        // times with each case's own.
        numbers[c.name] = store.Save(rec, {{2011, 10, 1}, 9, 0, 0}).recNo;
    }
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    for (const FixtureCase& c : kCases) {
        Statement st(db, "UPDATE Jnjr99 SET UP_YMD = ?, YMD = ? WHERE REC_NO = ?");
        st.Bind(1, std::string(c.updated));
        st.Bind(2, std::string(c.created));
        st.Bind(3, static_cast<long long>(numbers[c.name]));
        st.Run();
    }
    // These updates use the record numbers collected above: the first case gets FILLER_1 = 2 in
    // Jnjr97, the second is linked as spouse to the first's record, and the third has HAIGUSYA set
    // with HAI_RECNO 0.
    db.Exec("UPDATE Jnjr97 SET FILLER_1 = 2 WHERE REC_NO = " +
            std::to_string(numbers["佐藤 一郎"]));
    db.Exec("UPDATE Jnjr99 SET HAIGUSYA = 1, HAI_RECNO = " + std::to_string(numbers["佐藤 一郎"]) +
            " WHERE REC_NO = " + std::to_string(numbers["佐藤 花子"]));
    db.Exec("UPDATE Jnjr99 SET HAIGUSYA = 1, HAI_RECNO = 0 WHERE REC_NO = " +
            std::to_string(numbers["鈴木 次郎"]));
    return numbers;
}

}  // namespace vernoa::test
