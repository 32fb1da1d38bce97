/*
 * Builds folders of old-format tables for the conversion tests and reads back what the conversion
 * wrote. Each private helper writes one group of tables through WriteOldTable with fixed rows. The
 * tests in ConversionTest compare those rows column by column, so any value changed here must also
 * change in the expected strings there. WriteEveryOldTable runs every helper on one folder, and
 * WriteOneClient writes only the person and contact tables in their later layout. Query opens the
 * converted database in a data folder and flattens each result row to text, and Names lists a
 * folder so tests can check which files remain.
 */
#include "tests/convert/ConversionFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"
#include "tests/convert/ParadoxFixture.h"

namespace vernoa::test {

namespace {

using T = OldType;

// Only Alpha fields carry a byte width; F serves every other type, whose size TypeAndWidth fixes,
// so it passes 0.
OldFieldSpec A(std::string name, int width) {
    return {std::move(name), T::Alpha, width};
}
OldFieldSpec F(std::string name, OldType type) {
    return {std::move(name), type, 0};
}

std::string In(const std::string& folder, const std::string& file) {
    return folder + "/" + file;
}

// One row of 40 Number fields for ages 20 to 59, each named with a Japanese prefix and the age.
// Each holds age + 0.5 so the values can be told apart: age 20 stores 20.5, which the test expects
// back under MODEL20. An empty Jnjr02.val is left beside the table.
void ModelRaise(const std::string& folder) {
    std::vector<OldFieldSpec> fields;
    FixtureRow row;
    for (int age = 20; age <= 59; ++age) {
        fields.push_back(F("モデル" + std::to_string(age), T::Number));
        row.emplace_back(std::in_place_type<double>, age + 0.5);
    }
    WriteOldTable(In(folder, "Jnjr02.db"), fields, {row});
    Touch(In(folder, "Jnjr02.val"));
}

// Master tables with one or two rows each. Jnjr20 and Jnjr21 share one layout, and nen03 uses
// Japanese, partly full-width field names that the test expects to survive conversion.
void Masters(const std::string& folder) {
    WriteOldTable(In(folder, "Jnjr05.db"),
                  {F("KBN", T::Short), F("UWA_RITSU", T::Number), F("HASU", T::Short)},
                  {{1LL, 0.2, 2LL}});
    WriteOldTable(In(folder, "Jnjr06.db"), {F("AGE", T::Short), F("RITSU", T::Number)},
                  {{20LL, 0.5}, {21LL, 0.625}});
    WriteOldTable(In(folder, "Jnjr07.db"), {F("KIKAN", T::Short), F("RITSU", T::Number)},
                  {{9LL, 3.5}});
    const std::vector<OldFieldSpec> attribute{F("NO", T::Long), F("CODE", T::Long), A("NAME", 20)};
    WriteOldTable(In(folder, "Jnjr20.db"), attribute,
                  {{0LL, 5LL, std::string("地区")}, {1LL, 1LL, std::string("札幌")}});
    WriteOldTable(In(folder, "Jnjr21.db"), attribute, {{0LL, 0LL, std::string("業種")}});
    WriteOldTable(In(folder, "nen03.db"),
                  {F("帳票番号", T::Long), F("ＳＥＱ番号", T::Short), A("項目名", 20),
                   F("Ｘ", T::Long), F("Ｙ", T::Long), F("FontSize", T::Short),
                   F("FontName", T::Short), F("TableNo", T::Short), F("FieldNo", T::Short)},
                  {{1LL, 0LL, std::string("郵便番号"), 260LL, 230LL, 11LL, 0LL, 97LL, 2LL}});
}

// Jnjr903's BIKOU is left empty and is expected back as NULL. Jnjr932 lacks KUBUN, and the test
// expects 0 in that column after conversion.
void PeriodsAndRemunerations(const std::string& folder) {
    WriteOldTable(In(folder, "Jnjr903.db"),
                  {F("REC_NO", T::Long), F("YMD", T::Short), F("sYMD", T::Short),
                   F("eYMD", T::Short), A("TYPE", 2), A("BIKOU", 1)},
                  {{7LL, 840LL, 840LL, 1100LL, std::string("5"), FixtureValue{}}});
    Touch(In(folder, "Jnjr903.px"));
    // Before the bonus rows there was no KUBUN.
    WriteOldTable(
        In(folder, "Jnjr932.DB"),
        {F("REC_NO", T::Long), F("YMD", T::Short), F("sYMD", T::Short), F("eYMD", T::Short),
         F("PRICE", T::Long), A("TYPE", 2), A("FILLER", 1), F("wYMD", T::Short)},
        {{7LL, 840LL, 840LL, 851LL, 240000LL, std::string("5"), FixtureValue{}, 845LL}});
    // One dependant of record 7, born 1985-06-15, which the restore test reads back through
    // CaseStore.
    WriteOldTable(In(folder, "Jnjr95.db"),
                  {F("REC_NO", T::Long), F("CHILD_NO", T::Short), F("BIRTH", T::Date),
                   F("SYOGAI", T::Logical)},
                  {{7LL, 1LL, Date{1985, 6, 15}, true}});
}

// Before the bonus averages, with only two of the four remunerations before the reform.
void Averages(const std::string& folder) {
    // KY_DAY is empty and expected as NULL. The test expects the two pre-reform values to land
    // among zero-filled columns the old layout lacks: 300000, then 0, then 290000, followed by
    // zeros.
    WriteOldTable(
        In(folder, "JNJR96.DB"),
        {F("REC_NO", T::Long), F("KO_HYO", T::Long), F("KY_HYO", T::Long), F("KO_HON_HYO", T::Long),
         F("KY_HON_HYO", T::Long), F("KO_MODEL", T::Long), F("KY_MODEL", T::Long),
         F("KO_DAY", T::Date), F("KY_DAY", T::Date), F("KO_MODEL_TYPE", T::Long),
         F("KY_MODEL_TYPE", T::Long), F("KO_HYO_OLD", T::Long), F("KO_HON_HYO_OLD", T::Long)},
        {{7LL, 320000LL, 0LL, 310000LL, 0LL, 2LL, 0LL, Date{2009, 3, 1}, FixtureValue{}, 1LL, 0LL,
          300000LL, 290000LL}});
}

// Before the in-service settings: the age fields named by the age alone.
void Settings(const std::string& folder) {
    // Five fixed fields come first, then 26 Number fields named only by the ages 55 to 80, each
    // holding 1000 × age. For example, field "67" holds 67000 and is expected under N67, while
    // ages above 80 have no field and are expected as 0.
    std::vector<OldFieldSpec> fields{F("CODE", T::Long), F("SIMTYPE", T::Long),
                                     F("SIMAGE", T::Long), F("FURIAGE", T::Long),
                                     F("KuriHouhou", T::Long)};
    FixtureRow row{7LL, 1LL, 60LL, 65LL, 2LL};
    for (int age = 55; age <= 80; ++age) {
        fields.push_back(F(std::to_string(age), T::Number));
        row.emplace_back(std::in_place_type<double>, 1000.0 * age);
    }
    WriteOldTable(In(folder, "JNJR980.DB"), fields, {row});
}

// HAI_RECNO is appended at the end only for the later layout. The row literals in Persons and
// WriteOneClient list one value per field in exactly this order.
std::vector<OldFieldSpec> PersonFields(bool withSpouseLink) {
    std::vector<OldFieldSpec> fields{A("KANA", 40),
                                     F("BIRTH", T::Date),
                                     A("NAME", 20),
                                     F("SEX", T::Logical),
                                     F("HAIGUSYA", T::Logical),
                                     F("HAI_BIRTH", T::Date),
                                     F("MARIDE", T::Date),
                                     F("FUYOU", T::Short),
                                     F("OKINAWA", T::Logical),
                                     F("S_OKINAWA", T::Date),
                                     F("E_OKINAWA", T::Date),
                                     F("YMD", T::Timestamp),
                                     F("UP_YMD", T::Timestamp),
                                     F("REC_NO", T::Long),
                                     A("COMENT", 255)};
    if (withSpouseLink) {
        fields.push_back(F("HAI_RECNO", T::Long));
    }
    return fields;
}

// Before the spouse link; the second row has no reading.
void Persons(const std::string& folder) {
    // Record 8 has no KANA and is the one the test expects to be dropped. Record 9 sets OKINAWA
    // with both of its dates, and record 7's COMENT contains ① and 髙, which must pass through
    // CP932 and back. An empty JNJR99.PX is also created.
    const DateTime created{{2009, 3, 1}, 10, 20, 30};
    const DateTime updated{{2010, 12, 31}, 23, 59, 58};
    WriteOldTable(In(folder, "JNJR99.DB"), PersonFields(false),
                  {{std::string("ｽｽﾞｷ ﾀﾛｳ"), Date{1950, 4, 2}, std::string("鈴木太郎"), true, true,
                    Date{1952, 8, 9}, Date{1975, 5, 5}, 1LL, false, FixtureValue{}, FixtureValue{},
                    created, updated, 7LL, std::string("①髙橋様の紹介")},
                   {FixtureValue{}, Date{1960, 1, 1}, std::string("読みなし"), false, false,
                    FixtureValue{}, FixtureValue{}, 0LL, false, FixtureValue{}, FixtureValue{},
                    created, created, 8LL, FixtureValue{}},
                   {std::string("ﾔﾏﾀﾞ ﾊﾅｺ"), Date{1955, 12, 1}, std::string("山田花子"), false,
                    false, FixtureValue{}, FixtureValue{}, 0LL, true, Date{1955, 12, 1},
                    Date{1972, 5, 14}, created, created, 9LL, FixtureValue{}}});
    Touch(In(folder, "JNJR99.PX"));
}

// recNo ties the contact row to a person: 7 for WriteEveryOldTable's persons, 3 for
// WriteOneClient's. FUYO_NAME_2 is empty and is expected as NULL.
void Contacts(const std::string& folder, long long recNo) {
    WriteOldTable(In(folder, "JNJR97.DB"),
                  {F("REC_NO", T::Long), F("KYOSAI_TEINEN_FlG", T::Short), A("ZIP", 10),
                   A("ADRESS", 64), A("TEL", 16), A("ZEVIVE_NO", 16), A("HAI_ZEVIVE_NO", 16),
                   A("HAI_NAME", 20), A("FUYO_NAME_1", 20), A("FUYO_NAME_2", 20),
                   F("SYOGAI_FLG", T::Short), F("SYOGAI_CLASS", T::Short),
                   F("SYOGAI_PRICE", T::Long), F("FILLER_1", T::Short), F("FILLER_2", T::Short)},
                  {{recNo, 1LL, std::string("100-0001"), std::string("東京都千代田区千代田１－１"),
                    std::string("03-1234-5678"), std::string("1234-567890"),
                    std::string("2345-678901"), std::string("鈴木花子"), std::string("鈴木一郎"),
                    FixtureValue{}, 1LL, 2LL, 500000LL, 0LL, 0LL}});
}

}  // namespace

// Opening an ofstream creates the file or truncates it to zero bytes, and writing "" adds nothing.
void Touch(const std::string& path) {
    std::ofstream(path) << "";
}

// Writes 14 tables in all, the count ConversionTest asserts, with file names spelled JNJR99.DB,
// Jnjr932.DB and Jnjr02.db to cover each case style. Every helper writes distinct files, so the
// call order has no effect on the result.
void WriteEveryOldTable(const std::string& folder) {
    ModelRaise(folder);
    Masters(folder);
    PeriodsAndRemunerations(folder);
    Averages(folder);
    Contacts(folder, 7);
    Settings(folder);
    Persons(folder);
}

// Record 3 is born on 29 February 1948 and links to spouse record 4 through the final HAI_RECNO
// value, which the partial-folder test expects back as "3|4".
void WriteOneClient(const std::string& folder) {
    WriteOldTable(folder + "/JNJR99.DB", PersonFields(true),
                  {{std::string("ｻﾄｳ ｼﾞﾛｳ"), Date{1948, 2, 29}, std::string("佐藤次郎"), true,
                    false, FixtureValue{}, FixtureValue{}, 0LL, false, FixtureValue{},
                    FixtureValue{}, DateTime{{2008, 1, 1}, 9, 0, 0},
                    DateTime{{2008, 1, 1}, 9, 0, 0}, 3LL, FixtureValue{}, 4LL}});
    Contacts(folder, 3);
}

// The database must already exist. Each result row becomes one string; for example, columns 7 and
// NULL give "7|NULL".
std::vector<std::string> Query(const std::string& dataFolder, const std::string& sql) {
    Connection db(DataDatabasePath(dataFolder), Connection::Mode::OpenExisting);
    Statement st(db, sql);
    std::vector<std::string> rows;
    while (st.Step()) {
        std::string row;
        for (int i = 0; i < st.ColumnCount(); ++i) {
            row += (i > 0 ? "|" : "") + (st.IsNull(i) ? std::string("NULL") : st.Text(i));
        }
        rows.push_back(row);
    }
    return rows;
}

// Lists only the folder's direct entries, files and subfolders alike. They are sorted as byte
// strings, so upper-case names such as JNJR97.DB come before lower-case ones.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vernoa::test
