/*
 * Tests case search against a folder of fixture cases written fresh for each fixture test, turning
 * the record numbers that FindCases returns back into names through CaseStore so results read as
 * names in search order. The table-driven tests set one criterion per row, or several at once, to
 * check how criteria combine and that typed text is matched literally. Other tests check the
 * date-window helpers against the fixed fixture today, 2011-10-01. The kana tests cover FoldKana,
 * StoredKana, KanaGroup and ReadKanaGroups.
 */
#include "case/CaseSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/KanaFold.h"
#include "tests/support/SearchFixture.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::kSearchToday;
using test::TempFolder;

class CaseSearchTest : public ::testing::Test {
protected:
    // dir_ is declared before numbers_, so it is built first and its path already exists when the
    // fixture writes the cases; swapping the two declarations would hand the fixture writer an
    // unbuilt folder.
    CaseSearchTest() : numbers_(test::WriteSearchFixture(dir_.path())) {}

    // The names found, in the order the search gives them.
    std::vector<std::string> Names(const CaseSearchCriteria& criteria) {
        std::vector<std::string> names;
        // A second store on the same folder reads each found number's person row, so the returned
        // names keep exactly the order FindCases produced.
        CaseStore store(dir_.path());
        for (int recNo : FindCases(dir_.path(), criteria)) {
            names.push_back(store.Person(recNo)->NAME);
        }
        return names;
    }

    TempFolder dir_;
    // Fixture name to the record number it was saved under, so tests can check record numbers
    // without assuming the save order.
    std::map<std::string, int> numbers_;
};

CaseSearchCriteria Named(const std::string& name) {
    CaseSearchCriteria c;
    c.name = name;
    return c;
}

CaseSearchCriteria Commented(const std::string& comment) {
    CaseSearchCriteria c;
    c.comment = comment;
    return c;
}

CaseSearchCriteria Addressed(const std::string& address) {
    CaseSearchCriteria c;
    c.address = address;
    return c;
}

// Assigns one member through a pointer-to-member so a table row can set a single criterion inline;
// the auto parameters make this a template, and value must convert to that member's type.
CaseSearchCriteria With(auto member, auto value) {
    CaseSearchCriteria c;
    c.*member = value;
    return c;
}

TEST_F(CaseSearchTest, EachKindFindsExactlyItsCases) {
    using List = std::vector<std::string>;
    // The five fixture cases in the order an empty search returns them, which is also the order
    // every expected list below follows.
    const List all{"ガーナー ジョン", "佐藤 一郎", "佐藤 花子", "鈴木 次郎", "ン グエン"};
    struct Case {
        const char* label;
        CaseSearchCriteria criteria;
        List expected;
    } cases[] = {
        {"nothing asked lists every case in reading order", {}, all},
        {"name prefix, many", Named("佐藤"), {"佐藤 一郎", "佐藤 花子"}},
        {"name, exact", Named("佐藤 一郎"), {"佐藤 一郎"}},
        {"name, none", Named("田中"), {}},
        {"name only from its beginning", Named("一郎"), {}},
        {"reading in hiragana", Named("さとう"), {"佐藤 一郎", "佐藤 花子"}},
        {"reading in full-width katakana", Named("サトウ　ハ"), {"佐藤 花子"}},
        {"reading in half-width katakana", Named("ｽｽﾞｷ"), {"鈴木 次郎"}},
        {"voiced reading in hiragana", Named("がーなー"), {"ガーナー ジョン"}},
        {"address part", Addressed("新宿"), {"佐藤 一郎"}},
        {"address, none", Addressed("京都市"), {}},
        {"comment part", Commented("percent"), {"鈴木 次郎"}},
        {"birth range, both ends included",
         With(&CaseSearchCriteria::birth, DayRange{Date{1955, 3, 1}, Date{1958, 7, 7}}),
         {"ガーナー ジョン", "佐藤 花子"}},
        {"birth from only",
         With(&CaseSearchCriteria::birth, DayRange{Date{1960, 1, 1}, {}}),
         {"鈴木 次郎", "ン グエン"}},
        {"created range",
         With(&CaseSearchCriteria::created, DayRange{Date{2011, 6, 1}, Date{2011, 9, 1}}),
         {"ガーナー ジョン", "佐藤 一郎", "佐藤 花子", "ン グエン"}},
        {"updated up to a day includes that whole day",
         With(&CaseSearchCriteria::updated, DayRange{Date{2011, 9, 23}, Date{2011, 9, 23}}),
         {"鈴木 次郎"}},
        {"periods registered",
         With(&CaseSearchCriteria::periods, PeriodsCriterion::Registered),
         {"ガーナー ジョン", "佐藤 一郎", "鈴木 次郎", "ン グエン"}},
        {"periods not registered",
         With(&CaseSearchCriteria::periods, PeriodsCriterion::NotRegistered),
         {"佐藤 花子"}},
        {"first attribute",
         With(&CaseSearchCriteria::attribute1, std::optional<int>(2)),
         {"佐藤 一郎"}},
        {"second attribute, none",
         With(&CaseSearchCriteria::attribute2, std::optional<int>(2)),
         {}},
        {"spouse with a case",
         With(&CaseSearchCriteria::spouse, SpouseCriterion::WithCase),
         {"佐藤 花子"}},
        {"spouse without a case",
         With(&CaseSearchCriteria::spouse, SpouseCriterion::WithoutCase),
         {"鈴木 次郎"}},
        {"no spouse",
         With(&CaseSearchCriteria::spouse, SpouseCriterion::NoSpouse),
         {"ガーナー ジョン", "佐藤 一郎", "ン グエン"}},
    };
    // SCOPED_TRACE attaches the row label to any failure, since every row shares the one
    // EXPECT_EQ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Names(c.criteria), c.expected);
    }
}

// Criteria from different tabs combine as AND: the name prefix plus registered periods narrows two
// cases to one, and adding a comment that case lacks leaves nothing.
TEST_F(CaseSearchTest, CriteriaOfSeveralTabsAllApply) {
    CaseSearchCriteria c = Named("佐藤");
    c.periods = PeriodsCriterion::Registered;
    EXPECT_EQ(Names(c), std::vector<std::string>{"佐藤 一郎"});
    c.comment = "50";
    EXPECT_TRUE(Names(c).empty());
}

// Quotes, "%" and "_" are the typed characters themselves: "100%" is not "100 percent", "1_0" is
// not "100", and a quote neither breaks the statement nor changes it.
TEST_F(CaseSearchTest, TypedTextIsMatchedLiterally) {
    const struct {
        const char* label;
        CaseSearchCriteria criteria;
        std::vector<std::string> expected;
    } cases[] = {
        {"percent sign", Commented("100%"), {"佐藤 一郎"}},
        {"underscore", Commented("0_5"), {"佐藤 花子"}},
        {"underscore is no wildcard", Commented("1_0"), {}},
        {"quote", Commented("O'Brien"), {"佐藤 一郎"}},
        {"backslash", Commented("\\"), {}},
        {"quote in the name", Named("佐藤' OR '1'='1"), {}},
        {"percent in the name", Named("%"), {}},
        {"statement in the address", Addressed("'); DELETE FROM Jnjr99; --"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Names(c.criteria), c.expected);
    }
    // After the quote and statement inputs, an empty search still finds all five cases, so none of
    // them changed the stored data.
    EXPECT_EQ(Names({}).size(), 5u);
}

// Today is 2011-10-01: the last seven days run from 2011-09-24 to today, and a case saved this
// afternoon is among them.
TEST_F(CaseSearchTest, LastDaysIncludeToday) {
    // Seven days back from 2011-10-01 is 2011-09-24, so the window spans eight calendar days
    // counting today.
    EXPECT_EQ(LastDays(kSearchToday, 7).from, (Date{2011, 9, 24}));
    EXPECT_EQ(Names(With(&CaseSearchCriteria::updated, LastDays(kSearchToday, 7))),
              (std::vector<std::string>{"佐藤 一郎", "佐藤 花子"}));
    // Zero days gives a range of today alone, which still matches the case updated today because
    // the end day counts in full.
    EXPECT_EQ(Names(With(&CaseSearchCriteria::updated, LastDays(kSearchToday, 0))),
              std::vector<std::string>{"佐藤 一郎"});
    // The last month: from 2011-09-01.
    EXPECT_EQ(Names(With(&CaseSearchCriteria::created, LastMonths(kSearchToday, 1))),
              std::vector<std::string>{"佐藤 一郎"});
}

// Thirty-first of March less a month falls on 28 February, as 2011 has no later day in February;
// mid-January less two months crosses back into 2010.
TEST(CaseSearchDates, LastMonthsKeepTheDayWhereTheMonthHasIt) {
    EXPECT_EQ(LastMonths({2011, 3, 31}, 1).from, (Date{2011, 2, 28}));
    EXPECT_EQ(LastMonths({2011, 3, 31}, 1).to, (Date{2011, 3, 31}));
    EXPECT_EQ(LastMonths({2011, 1, 15}, 2).from, (Date{2010, 11, 15}));
}

// Today 2011-10-01, 3 months ahead, 1 month long: the end is 2011-10-01 moved by -720 + 3 months
// (1952-01-01) less a day, 1951-12-31; the start is a month before it plus a day, 1951-12-01:
// the clients who turn 60 in December 2011.
TEST(CaseSearchDates, TurningSixtyWindow) {
    const DayRange r = TurningSixty(kSearchToday, 3, 1);
    EXPECT_EQ(r.from, (Date{1951, 12, 1}));
    EXPECT_EQ(r.to, (Date{1951, 12, 31}));
}

// Half-width and full-width katakana and hiragana fold to full-width katakana, with a separate
// half-width voiced mark joined to its base; full-width letters, digits and space become ASCII. A
// mark its base cannot take, as after ｱ, stays as typed, and kanji and empty text pass through
// unchanged.
TEST(KanaFold, AllWidthsAndScriptsGiveOneForm) {
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"ｻﾄｳ", "サトウ"},       {"さとう", "サトウ"},
        {"ｶﾞｯｺｳ", "ガッコウ"},   {"ﾊﾟﾝ", "パン"},
        {"ｳﾞｧ", "ヴァ"},         {"ｰ", "ー"},
        {"ＡＢＣ１　", "ABC1 "}, {"ｱﾞ", "アﾞ"},
        {"佐藤", "佐藤"},        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FoldKana(c.typed), c.folded);
    }
}

// The reverse direction for search input: hiragana and full-width katakana become half-width with
// voiced marks split off, the full-width space becomes an ASCII space, and input already
// half-width is kept as is.
TEST(KanaFold, TypedReadingsTakeTheStoredForm) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"さとう　はなこ", "ｻﾄｳ ﾊﾅｺ"},
        {"ガッコウ", "ｶﾞｯｺｳ"},
        {"ぱん", "ﾊﾟﾝ"},
        {"ヴァ", "ｳﾞｧ"},
        {"ｽｽﾞｷ", "ｽｽﾞｷ"},
        {"ＡＢ１", "AB1"},
        {"佐藤", "佐藤"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(StoredKana(c.typed), c.stored);
    }
}

// A group number from the first kana: voiced and hiragana forms fall in the same group as their
// half-width plain form (ｶﾞ and が both give 6), while ﾝ, ｦ, a digit and empty text give 0.
TEST(KanaFold, GroupsOfTheDataList) {
    const struct {
        const char* kana;
        int group;
    } cases[] = {
        {"ｱｲ", 1},    {"ｶﾞｰﾅｰ", 6}, {"がくせい", 6}, {"ｿﾞｳ", 15}, {"ﾂﾙ", 18},
        {"ﾎﾟｰﾙ", 30}, {"ｮｼ", 38},   {"ﾛｰﾄﾞ", 43},    {"ﾜﾀﾞ", 44}, {"ﾝｸﾞ", 0},
        {"ｦ", 0},     {"1ABC", 0},  {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kana);
        EXPECT_EQ(KanaGroup(c.kana), c.group);
    }
}

// Every fixture case sits in exactly one group matching its reading; the two cases sharing a group
// appear in the listed order, and the reading that starts with ﾝ lands in group 0.
TEST_F(CaseSearchTest, KanaGroupsHoldEveryCaseOnce) {
    const KanaGroups groups = ReadKanaGroups(dir_.path());
    EXPECT_EQ(groups[6], std::vector<int>{numbers_["ガーナー ジョン"]});
    EXPECT_EQ(groups[11], (std::vector<int>{numbers_["佐藤 一郎"], numbers_["佐藤 花子"]}));
    EXPECT_EQ(groups[13], std::vector<int>{numbers_["鈴木 次郎"]});
    EXPECT_EQ(groups[0], std::vector<int>{numbers_["ン グエン"]});
}

}  // namespace
}  // namespace vernoa
