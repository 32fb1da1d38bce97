/*
 * Tests two edits that each put one entry into a case. AddEmployeesPeriod writes a TYPE "4", BIKOU
 * "1" period over a month range and cuts back whatever it overlaps. PutRemuneration replaces the
 * entry with the same month and kind. Results are read through Periods(), so rebuilt gaps appear
 * in the expected lists.
 */
#include "core/EnrollmentEdits.h"

#include <gtest/gtest.h>

#include "core/CaseFile.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

struct Span {
    std::string from, to, type, bikou;
};

std::vector<Span> Spans(const T_CASE_REC& rec) {
    std::vector<Span> spans;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        EXPECT_EQ(p.YMD, p.eYMD);
        spans.push_back({MonthText(p.sYMD), MonthText(p.eYMD), p.TYPE, p.BIKOU});
    }
    return spans;
}

// Born 1960-06-15: age 20 in 1980/6, age 60 in 2020/6. The employees' period added runs from
// 1990/1 to 1995/12 over the entries of each case.
TEST(EnrollmentEditsTest, AnEmployeesPeriodCutsWhatItOverlaps) {
    struct Case {
        const char* name;
        std::vector<Span> before;
        std::vector<Span> after;
    };
    // Entries wholly inside the range vanish, and partly covered ones are trimmed to the months
    // outside it. An entry reaching past both ends is split in two, keeping its TYPE and BIKOU.
    // Gaps then fill 1980-06 to 2020-05 around whatever remains.
    const std::vector<Case> cases{
        {"into an empty list",
         {},
         {{"1980-06", "1989-12", "20", ""},
          {"1990-01", "1995-12", "4", "1"},
          {"1996-01", "2020-05", "20", ""}}},
        {"over an entry lying inside the range",
         {{"1991-04", "1993-03", "1", "1"}},
         {{"1980-06", "1989-12", "20", ""},
          {"1990-01", "1995-12", "4", "1"},
          {"1996-01", "2020-05", "20", ""}}},
        {"over the end of one entry and the start of another",
         {{"1985-01", "1992-06", "1", "2"}, {"1994-01", "1999-12", "7", "1"}},
         {{"1980-06", "1984-12", "20", ""},
          {"1985-01", "1989-12", "1", "2"},
          {"1990-01", "1995-12", "4", "1"},
          {"1996-01", "1999-12", "7", "1"},
          {"2000-01", "2020-05", "20", ""}}},
        {"inside an entry reaching past both ends",
         {{"1980-06", "2000-12", "1", "3"}},
         {{"1980-06", "1989-12", "1", "3"},
          {"1990-01", "1995-12", "4", "1"},
          {"1996-01", "2000-12", "1", "3"},
          {"2001-01", "2020-05", "20", ""}}},
        {"beside entries it does not touch",
         {{"1985-01", "1989-12", "12", ""}, {"1996-01", "1996-12", "13", ""}},
         {{"1980-06", "1984-12", "20", ""},
          {"1985-01", "1989-12", "12", ""},
          {"1990-01", "1995-12", "4", "1"},
          {"1996-01", "1996-12", "13", ""},
          {"1997-01", "2020-05", "20", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own record, so one case's edits cannot reach the next.
        CaseBuilder builder;
        builder.Born("1960-06-15");
        for (const Span& s : c.before) {
            builder.Period(s.from, s.to, s.type, s.bikou);
        }
        T_CASE_REC rec = builder.Build();
        // MarkLoaded comes first, so the check below shows that the edit itself sets the modified
        // flag.
        rec.MarkLoaded();
        AddEmployeesPeriod(rec, M("1990-01"), M("1995-12"));
        EXPECT_TRUE(rec.IsModified());
        const std::vector<Span> actual = Spans(rec);
        ASSERT_EQ(actual.size(), c.after.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(actual[i].from, c.after[i].from);
            EXPECT_EQ(actual[i].to, c.after[i].to);
            EXPECT_EQ(actual[i].type, c.after[i].type);
            EXPECT_EQ(actual[i].bikou, c.after[i].bikou);
        }
    }
}

TEST(EnrollmentEditsTest, ARemunerationReplacesTheEntryOfItsMonthAndKind) {
    T_CASE_REC rec = CaseBuilder().Born("1960-06-15").Build();
    const int june = M("2005-06");
    PutRemuneration(rec, {june, RemunerationKind::Segment, M("2003-04"), june, 0, 300000, "4", ""});
    PutRemuneration(rec, {june, RemunerationKind::Bonus, june, june, 0, 500000, "4", ""});
    PutRemuneration(rec, {june, RemunerationKind::Segment, M("2004-01"), june, 0, 320000, "4", ""});
    // The second Segment for June replaces the first instead of joining it. The expected list
    // holds the bonus ahead of the segment, although the segment was put first.
    const std::vector<T_JNJR32_REC> expected{
        {june, RemunerationKind::Bonus, june, june, 0, 500000, "4", ""},
        {june, RemunerationKind::Segment, M("2004-01"), june, 0, 320000, "4", ""},
    };
    EXPECT_EQ(rec.Remunerations(), expected);
}

}  // namespace
}  // namespace vernoa
