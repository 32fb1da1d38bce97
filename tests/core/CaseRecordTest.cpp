/*
 * Checks T_CASE_REC on its own. It covers the values RecomputeDerived fills in, the gap entries
 * Periods() adds around stored entries up to the month before age 60, and the modified flag set by
 * list edits. It also covers what StoredPeriods and StoredRemunerations keep, the read-back
 * corrections, the cap on dependants, and Clear. Spans compare months as text, so a failure reads
 * as dates.
 */
#include "core/CaseRecord.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;

struct Span {
    std::string from, to, type;
};

// Spans also checks, for every entry including rebuilt gaps, that YMD equals eYMD.
std::vector<Span> Spans(const T_CASE_REC& rec) {
    std::vector<Span> spans;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        EXPECT_EQ(p.YMD, p.eYMD);
        spans.push_back({MonthText(p.sYMD), MonthText(p.eYMD), p.TYPE});
    }
    return spans;
}

void ExpectSpans(const T_CASE_REC& rec, const std::vector<Span>& expected) {
    const std::vector<Span> actual = Spans(rec);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].from, expected[i].from);
        EXPECT_EQ(actual[i].to, expected[i].to);
        EXPECT_EQ(actual[i].type, expected[i].type);
    }
}

TEST(CaseRecordTest, DerivedValues) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-01").Married("1952-08-01", "1975-10-10").Build();
    rec.person.OKINAWA = true;
    rec.person.S_OKINAWA = D("1960-05-03");
    rec.person.E_OKINAWA = D("1972-05-14");
    rec.dependants.resize(2);
    rec.dependants[1].BIRTH = D("1990-06-01");
    rec.RecomputeDerived();
    const CaseDerived& d = rec.Derived();
    // A birth on the first puts ageMonth one month before birthMonth, 603 against 604. age20Month
    // and age60Month sit 240 and 720 months after it, at 843 and 1323.
    EXPECT_EQ(d.birthMonth, 604);
    EXPECT_EQ(d.birthDay, 1);
    EXPECT_EQ(d.ageMonth, 603);
    EXPECT_EQ(d.age20Month, 843);
    EXPECT_EQ(d.age60Month, 1323);
    EXPECT_EQ(d.okinawaStartMonth, M("1960-05"));
    EXPECT_EQ(d.okinawaEndDay, 14);
    EXPECT_EQ(d.spouseAgeMonth, M("1952-07"));
    EXPECT_EQ(d.marriageMonth, M("1975-10"));
    // The dependant without a BIRTH still counts toward familyCount, FUYOU and CHILD_NO but keeps
    // ageMonth 0.
    EXPECT_EQ(d.familyCount, 3);
    EXPECT_EQ(rec.person.FUYOU, 2);
    EXPECT_EQ(rec.dependants[1].CHILD_NO, 2);
    EXPECT_EQ(rec.dependants[0].ageMonth, 0);
    EXPECT_EQ(rec.dependants[1].ageMonth, M("1990-05"));

    // Turning off OKINAWA and HAIGUSYA zeroes the values derived from them, and familyCount falls
    // from 3 to 2.
    rec.person.OKINAWA = false;
    rec.person.HAIGUSYA = false;
    rec.RecomputeDerived();
    EXPECT_EQ(rec.Derived().okinawaStartMonth, 0);
    EXPECT_EQ(rec.Derived().marriageMonth, 0);
    EXPECT_EQ(rec.Derived().familyCount, 2);
}

TEST(CaseRecordTest, AnEmptyListHoldsOneGapFromAge20ToTheMonthBeforeAge60) {
    const T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Build();
    ExpectSpans(rec, {{"1970-04", "2010-03", "20"}});
    EXPECT_TRUE(rec.StoredPeriods().empty());
}

TEST(CaseRecordTest, GapEntriesFillEveryUncoveredMonth) {
    // Born 1950-04-02: age 20 in 1970/4, age 60 in 2010/4.
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1950-04-02")
                               .Period("1968-04", "1970-01", "4")
                               .Period("1975-01", "1980-12", "1")
                               .Period("1981-01", "1999-03", "4")
                               .Build();
    // The entry that ends before age 20 moves the start of the next gap before age 20 too.
    ExpectSpans(rec, {{"1968-04", "1970-01", "4"},
                      {"1970-02", "1974-12", "20"},
                      {"1975-01", "1980-12", "1"},
                      {"1981-01", "1999-03", "4"},
                      {"1999-04", "2010-03", "20"}});
}

TEST(CaseRecordTest, ListOperationsKeepTheGapsAndMarkTheCaseModified) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Build();
    // MarkLoaded clears the flag so each later edit can be seen setting it. AddPeriod keeps
    // entries sorted by start whatever the order of adding, and a deleted entry's months become a
    // gap again.
    rec.MarkLoaded();
    EXPECT_FALSE(rec.IsModified());
    rec.AddPeriod({0, M("1980-04"), M("2010-03"), "4", "1"});
    EXPECT_TRUE(rec.IsModified());
    rec.AddPeriod({0, M("1970-04"), M("1980-03"), "1", "1"});
    ExpectSpans(rec, {{"1970-04", "1980-03", "1"}, {"1980-04", "2010-03", "4"}});
    rec.DeletePeriod(0);
    ExpectSpans(rec, {{"1970-04", "1980-03", "20"}, {"1980-04", "2010-03", "4"}});
    rec.DeleteAllPeriods();
    ExpectSpans(rec, {{"1970-04", "2010-03", "20"}});

    rec.MarkLoaded();
    rec.AddRemuneration(
        {M("2005-06"), RemunerationKind::Bonus, M("2005-06"), M("2005-06"), 0, 500000, "4", ""});
    rec.AddRemuneration(
        {M("2005-06"), RemunerationKind::Segment, M("2003-04"), M("2005-06"), 0, 300000, "4", ""});
    EXPECT_TRUE(rec.IsModified());
    // Only the entry matching both month and kind is removed; the segment of the same month stays.
    rec.DeleteRemunerations(M("2005-06"), RemunerationKind::Bonus);
    ASSERT_EQ(rec.Remunerations().size(), 1u);
    EXPECT_EQ(rec.Remunerations()[0].KUBUN, RemunerationKind::Segment);
    rec.DeleteAllRemunerations();
    EXPECT_TRUE(rec.Remunerations().empty());
}

TEST(CaseRecordTest, OnlyEntriesEndingBeforeTheAge60MonthAreStored) {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1950-04-01")  // age-60 month 2010/3
                         .Period("1970-03", "2010-02", "4")
                         .Period("2010-03", "2010-12", "1")
                         .Build();
    rec.SetRemunerations({{M("2010-02"), 0, M("1970-03"), M("2010-02"), 0, 300000, "4", ""},
                          {M("2010-03"), 1, M("2010-03"), M("2010-03"), 0, 400000, "4", ""}});
    // An entry is stored only when it ends before the age-60 month, here 2010-03. The period and
    // the bonus that reach 2010-03 are therefore left out.
    const auto periods = rec.StoredPeriods();
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].eYMD, M("2010-02"));
    const auto remunerations = rec.StoredRemunerations();
    ASSERT_EQ(remunerations.size(), 1u);
    EXPECT_EQ(remunerations[0].eYMD, M("2010-02"));
}

TEST(CaseRecordTest, ReadBackCorrections) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Period("1971-04", "1975-03", "3", "").Build();
    rec.contact.SYOGAI_FLG = 0;
    rec.contact.SYOGAI_CLASS = 2;
    rec.averages.KO_MODEL_TYPE = 2;
    rec.averages.KO_DAY = D("2011-09-05");
    rec.ApplyReadBackCorrections();
    // The 1971-04 entry follows a gap from 1970-04, so it sits at index 1. Its empty BIKOU under
    // TYPE "3" reads back as "1".
    EXPECT_EQ(rec.Periods()[1].BIKOU, "1");
    // SYOGAI_CLASS is cleared because SYOGAI_FLG is 0.
    EXPECT_EQ(rec.contact.SYOGAI_CLASS, 0);
    EXPECT_EQ(rec.koPatternLabel, "ﾊﾟﾀｰﾝ2 2011/09/05 入力");
    EXPECT_EQ(rec.kyPatternLabel, "");
    // PatternTypeOfLabel reads the type back out of a built label, and gives 0 for an empty one.
    EXPECT_EQ(PatternTypeOfLabel(rec.koPatternLabel), 2);
    EXPECT_EQ(PatternTypeOfLabel(""), 0);
}

TEST(CaseRecordTest, DependantsBeyondNineAreDropped) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Build();
    rec.dependants.resize(11);
    rec.RecomputeDerived();
    // RecomputeDerived cuts the list to nine and sets FUYOU to match.
    EXPECT_EQ(rec.person.FUYOU, 9);
    EXPECT_EQ(rec.dependants.size(), 9u);
}

TEST(CaseRecordTest, NewCaseEmptiesEverything) {
    T_CASE_REC rec = CaseBuilder().Born("1950-04-02").Period("1971-04", "1975-03", "1").Build();
    rec.person.REC_NO = 12;
    rec.MarkModified();
    // Clear leaves no periods at all, zero REC_NO and derived values, no modified flag, and
    // default settings.
    rec.Clear();
    EXPECT_TRUE(rec.Periods().empty());
    EXPECT_EQ(rec.person.REC_NO, 0);
    EXPECT_EQ(rec.Derived().ageMonth, 0);
    EXPECT_FALSE(rec.IsModified());
    EXPECT_EQ(rec.settings.SIMAGE, 65);
    EXPECT_EQ(rec.settings.N[0], -1);
}

}  // namespace
}  // namespace vernoa
