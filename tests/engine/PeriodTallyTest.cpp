/*
 * Exercises TallyPeriods, which reduces a case record's enrollment periods to month counts held in
 * the named slots of PeriodTally. Records come from CaseBuilder, which sets the birth date, sex,
 * marriage, Okinawa residence and periods given as from/to months with a type code and an optional
 * second code. The expected counts are worked by hand from those dates. ExpectSlots walks the
 * TallySlots table of names and member pointers, so a test states only its nonzero slots and every
 * other slot must be zero. Further tests pin the statutory month constants to month numbers
 * counted from 1900 and check KyosaiYearEndMonths.
 */
#include "engine/PeriodTally.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/StatutoryConstants.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

// limit 0 tallies the whole career. A month number from M() cuts the tally there, as the first
// test shows.
PeriodTally Tally(const T_CASE_REC& rec, int limit = 0) {
    return TallyPeriods(TallyInput::Of(rec), limit);
}

// Every slot named has the value given; every other slot is 0.
void ExpectSlots(const PeriodTally& t, const std::map<std::string, double>& expected) {
    // Compares every slot through its member pointer with a tolerance of 1e-9, because weighted
    // slots hold fractions such as 4/3 of a month. The slot name is streamed so a failure says
    // which slot it was.
    for (const TallySlot& slot : TallySlots()) {
        const auto it = expected.find(slot.name);
        EXPECT_NEAR(t.*slot.member, it == expected.end() ? 0.0 : it->second, 1e-9) << slot.name;
    }
}

TEST(PeriodTallyTest, TheToDateRunCutsAtTheLimit) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1950-04-02")
                               .Male()
                               .Period("1970-04", "2000-03", "4")
                               .Period("2000-04", "2005-03", "1")
                               .Period("2005-04", "2010-03", "4")
                               .Build();
    // Cut at 2002/9, the national period 2000/4 to 2005/3 gives 2000/4 to 2002/9, which is 30
    // months. The later employee period falls wholly after the cut.
    const PeriodTally toDate = Tally(rec, M("2002-09"));
    EXPECT_EQ(toDate.Nat1Paid, 30);
    EXPECT_EQ(toDate.KoseiPre2003, 360);
    EXPECT_EQ(toDate.KoseiPost2003, 0);
    const PeriodTally whole = Tally(rec);
    EXPECT_EQ(whole.Nat1Paid, 60);
    EXPECT_EQ(whole.KoseiPre2003, 360);
    EXPECT_EQ(whole.KoseiPost2003, 60);
    // The two employee periods give 360 + 60 = 420.
    EXPECT_EQ(whole.Nat2Kosei, 420);
}

TEST(PeriodTallyTest, NationalPensionClassesAndThe2009Split) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1950-04-02")
                               .Period("1955-01", "1962-03", "1", "1")  // raised to 1961/4
                               .Period("1962-04", "1970-03", "1", "4")
                               .Period("1970-04", "1972-03", "1", "3")
                               .Period("2008-10", "2009-09", "1", "2")
                               .Period("2009-10", "2009-12", "1", "5")
                               .Period("2010-01", "2010-02", "1", "6")
                               .Period("2010-03", "2010-03", "1", "7")
                               .Build();
    // Expected counts, traced through the periods above: 1955/1 to 1962/3 counts only from 1961/4,
    // giving 12 paid months. Second code 4 gives 96 months that are both paid and Fuka, and code 3
    // gives 24 unpaid months. Code 2 over 2008/10 to 2009/9 splits 6/6 around 2009/4. Codes 5, 6
    // and 7 give the half, three-quarter and one-quarter counts.
    ExpectSlots(Tally(rec), {{"Nat1Paid", 12 + 96},
                             {"FukaMonths", 96},
                             {"Unpaid", 24},
                             {"ExemptFullPre2009", 6},
                             {"ExemptFullPost2009", 6},
                             {"ExemptHalfPost2009", 3},
                             {"Exempt3QPost2009", 2},
                             {"Exempt1QPost2009", 1}});
}

TEST(PeriodTallyTest, SpouseMonthsBeforeThe1986ReformAreAggregated) {
    const auto tally = [](const std::string& bikou) {
        return Tally(CaseBuilder()
                         .Born("1950-04-02")
                         .Female()
                         .Married("1948-01-10", "1975-10-10")
                         .Period("1972-04", "1990-03", "10", bikou)
                         .Build());
    };
    // Type 10 from 1972/4 counts 168 months to 1986/3 as Kara and 48 months from 1986/4 to 1990/3
    // as Nat3.
    ExpectSlots(tally(""), {{"Kara", 168}, {"Nat3", 48}});
    // Made from the spouse's periods: counted from the marriage month only.
    ExpectSlots(tally("9"), {{"Kara", 126}, {"Nat3", 48}});
}

TEST(PeriodTallyTest, MiddleAgedMonthsFrom35ForWomenAnd40ForMen) {
    const auto tally = [](bool male, const char* type) {
        T_CASE_REC rec =
            CaseBuilder().Born("1950-04-02").Period("1983-04", "1995-03", type).Build();
        // SEX is set directly on the built record, so one lambda covers both sexes.
        rec.person.SEX = male;
        return Tally(rec);
    };
    // Born 1950-04-02, she turns 35 in 1985/4, which leaves 120 months to 1995/3. He turns 40 in
    // 1990/4, which leaves 60 months.
    EXPECT_EQ(tally(false, "4").Chukorei, 120);
    EXPECT_EQ(tally(true, "4").Chukorei, 60);
    EXPECT_EQ(tally(false, "4").ChukoreiVoluntary, 0);
    // Type 16 counts the same 120 months as voluntary instead.
    EXPECT_EQ(tally(false, "16").ChukoreiVoluntary, 120);
}

TEST(PeriodTallyTest, ThirdKindMonthsAreWeightedByEra) {
    // 1985/1 to 1992/12 gives 96 months. They are weighted 4/3 for the 15 months to 1986/3, 6/5
    // for the 60 months to 1991/3, and 1 for the last 21. The count from age 35 starts at 1985/4,
    // leaving 12 months in the first band; the count from 40 starts at 1990/4.
    ExpectSlots(
        Tally(CaseBuilder().Born("1950-04-02").Male().Period("1985-01", "1992-12", "5").Build()),
        {{"Nat2Kosei", 96},
         {"KoseiPre2003", 15 * 4.0 / 3 + 60 * 6.0 / 5 + 21},
         {"Kind3From35", 12 * 4.0 / 3 + 60 * 6.0 / 5 + 21},
         {"Chukorei", 12 * 6.0 / 5 + 21},
         {"Kind3Actual", 96}});
    const PeriodTally split =
        Tally(CaseBuilder().Born("1950-04-02").Period("1995-04", "2005-03", "5").Build());
    // 1995/4 to 2005/3 splits at 2003/4 into 96 and 24 months.
    EXPECT_EQ(split.KoseiPre2003, 96);
    EXPECT_EQ(split.KoseiPost2003, 24);
    const PeriodTally voluntary =
        Tally(CaseBuilder().Born("1950-04-02").Period("1985-01", "1992-12", "17").Build());
    // The voluntary type 17 gets no weights: 96 less the 3 months before age 35 gives 93, and 12 +
    // 21 gives 33 from age 40.
    EXPECT_EQ(voluntary.Kind3From35Voluntary, 93);
    EXPECT_EQ(voluntary.ChukoreiVoluntary, 33);
}

TEST(PeriodTallyTest, WarTimeMarinerMonths) {
    // Born 1926-05-10: age 20 in 1946/5. Pacific war-time service, class 4.
    ExpectSlots(
        Tally(CaseBuilder().Born("1926-05-10").Period("1941-01", "1946-12", "11", "4").Build()),
        {{"KoseiPre2003", 72 * 4.0 / 3 + 25 * 4.0 / 9 + 27 * 8.0 / 3},
         {"Kara", 64},
         {"KoseiPre1961", 8},
         {"Kind3Actual", 72},
         {"FishermanActual", 72}});
}

TEST(PeriodTallyTest, WarTimeMinerMonthsRunTo1945August) {
    // Born 1928-06-15: age 20 in 1948/6, so every month below is aggregated as before age 20.
    struct Case {
        const char* name;
        const char* to;
        // months is the expected Kara and Kind3Actual count; kosei is the weighted KoseiPre2003.
        double months, kosei;
    };
    const Case cases[] = {
        // 8 × 4/3 + 8 × 4/9 = 14.2222
        {"1945/1 to 1945/8", "1945-08", 8, 8 * 4.0 / 3 + 8 * 4.0 / 9},
        // 12 × 4/3 + 8 × 4/9: the addition stops after 1945/8
        {"1945/1 to 1945/12", "1945-12", 12, 12 * 4.0 / 3 + 8 * 4.0 / 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSlots(
            Tally(CaseBuilder().Born("1928-06-15").Male().Period("1945-01", c.to, "5").Build()),
            {{"KoseiPre2003", c.kosei}, {"Kara", c.months}, {"Kind3Actual", c.months}});
    }
}

TEST(PeriodTallyTest, EveryBoundaryMonthIsItsMonthNumber) {
    using namespace statutory;
    struct Case {
        const char* name;
        int value;
        int year, month;
    };
    const Case cases[] = {
        {"kMonth1941_12", kMonth1941_12, 1941, 12},
        {"kMonth1943_12", kMonth1943_12, 1943, 12},
        {"kMonth1944_01", kMonth1944_01, 1944, 1},
        {"kMonth1945_08", kMonth1945_08, 1945, 8},
        {"kMonth1946_03", kMonth1946_03, 1946, 3},
        {"kMonth1954_04", kMonth1954_04, 1954, 4},
        {"kMonth1954_05", kMonth1954_05, 1954, 5},
        {"kMonth1961_03", kMonth1961_03, 1961, 3},
        {"kMonth1961_04", kMonth1961_04, 1961, 4},
        {"kMonth1965_01", kMonth1965_01, 1965, 1},
        {"kMonth1969_12", kMonth1969_12, 1969, 12},
        {"kMonth1970_03", kMonth1970_03, 1970, 3},
        {"kMonth1979_12", kMonth1979_12, 1979, 12},
        {"kMonth1981_06", kMonth1981_06, 1981, 6},
        {"kMonth1981_11", kMonth1981_11, 1981, 11},
        {"kMonth1981_12", kMonth1981_12, 1981, 12},
        {"kMonth1986_03", kMonth1986_03, 1986, 3},
        {"kMonth1986_04", kMonth1986_04, 1986, 4},
        {"kMonth1991_03", kMonth1991_03, 1991, 3},
        {"kMonth1991_04", kMonth1991_04, 1991, 4},
        {"kMonth2001_12", kMonth2001_12, 2001, 12},
        {"kMonth2003_04", kMonth2003_04, 2003, 4},
        {"kMonth2009_04", kMonth2009_04, 2009, 4},
        // Birth boundaries are age-reckoning months: born on the 1st of the next month.
        {"first cohort, born 1926/4/2", kCohortFirstBoundary, 1926, 4},
        {"last cohort, born 1966/4/2", kCohortLastBoundary, 1966, 4},
        {"men's partial pension from 1941/4/2", kPartialMenFirst, 1941, 4},
        {"men's partial pension to 1961/4/1", kPartialMenLast, 1961, 3},
        {"women's partial pension from 1946/4/2", kPartialWomenFirst, 1946, 4},
        {"women's partial pension to 1966/4/1", kPartialWomenLast, 1966, 3},
        {"women's start before 60 to 1940/4/1", kWomenEarlyStartLastBirth, 1940, 3},
        {"mutual-aid late start from 1941/4/2", kKyosaiLateStartFirstBirth, 1941, 4},
        {"removed-months note to 1955/4/1", kRemovedMonthsNoteLastBirth, 1955, 3},
        {"employee route 240, to 1952/4/1", kEmployeeRoute[0].upTo, 1952, 3},
        {"employee route 252, to 1953/4/1", kEmployeeRoute[1].upTo, 1953, 3},
        {"employee route 264, to 1954/4/1", kEmployeeRoute[2].upTo, 1954, 3},
        {"employee route 276, to 1955/4/1", kEmployeeRoute[3].upTo, 1955, 3},
        {"employee route 288, to 1956/4/1", kEmployeeRoute[4].upTo, 1956, 3},
        {"middle-aged 180, to 1947/4/1", kChukoreiRoute[0].upTo, 1947, 3},
        {"middle-aged 192, to 1948/4/1", kChukoreiRoute[1].upTo, 1948, 3},
        {"middle-aged 204, to 1949/4/1", kChukoreiRoute[2].upTo, 1949, 3},
        {"middle-aged 216, to 1950/4/1", kChukoreiRoute[3].upTo, 1950, 3},
        {"middle-aged 228, to 1951/4/1", kChukoreiRoute[4].upTo, 1951, 3},
        {"born by 1927/4/1", kPre1930Route[0].upTo, 1927, 3},
        {"born by 1928/4/1", kPre1930Route[1].upTo, 1928, 3},
        {"born by 1929/4/1", kPre1930Route[2].upTo, 1929, 3},
        {"born by 1930/4/1", kPre1930Route[3].upTo, 1930, 3},
        {"Okinawa 144, to 1927/4/1", kOkinawaRoute[0].upTo, 1927, 3},
        {"Okinawa 156, to 1928/4/1", kOkinawaRoute[1].upTo, 1928, 3},
        {"Okinawa 168, to 1929/4/1", kOkinawaRoute[2].upTo, 1929, 3},
        {"mutual-aid start 61, to 1943/4/1", kKyosaiLateStart[0].upTo, 1943, 3},
        {"mutual-aid start 62, to 1945/4/1", kKyosaiLateStart[1].upTo, 1945, 3},
        {"mutual-aid start 63, to 1947/4/1", kKyosaiLateStart[2].upTo, 1947, 3},
        {"mutual-aid start 64, to 1949/4/1", kKyosaiLateStart[3].upTo, 1949, 3},
        {"no special addition, to 1934/4/1", kSpecialAddition[0].upTo, 1934, 3},
        {"special addition 1, to 1940/4/1", kSpecialAddition[1].upTo, 1940, 3},
        {"special addition 2, to 1941/4/1", kSpecialAddition[2].upTo, 1941, 3},
        {"special addition 3, to 1942/4/1", kSpecialAddition[3].upTo, 1942, 3},
        {"special addition 4, to 1943/4/1", kSpecialAddition[4].upTo, 1943, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, 1961/4 is 61 × 12 + 4 = 736.
        EXPECT_EQ(c.value, (c.year - 1900) * 12 + c.month);
    }
}

TEST(PeriodTallyTest, EmployeeMonthsBefore1961CountOnlyWithALaterPeriod) {
    const auto alone = CaseBuilder().Born("1935-04-02").Period("1958-04", "1960-03", "4");
    // Without a later period, the 24 employee months of 1958/4 to 1960/3 give no Kara.
    EXPECT_EQ(Tally(alone.Build()).Kara, 0);
    const PeriodTally later = Tally(CaseBuilder(alone).Period("1961-04", "1970-03", "1").Build());
    // With a national period from 1961/4, the same 24 months count both as Kara and in
    // KoseiPre2003.
    EXPECT_EQ(later.Kara, 24);
    EXPECT_EQ(later.Nat1Paid, 108);
    EXPECT_EQ(later.KoseiPre2003, 24);
}

TEST(PeriodTallyTest, WithdrawalAllowanceMonthsCountOnlyWithAPaidPeriodAfter1986) {
    const auto alone = CaseBuilder().Born("1950-04-02").Period("1970-04", "1975-03", "4", "2");
    const PeriodTally none = Tally(alone.Build());
    EXPECT_EQ(none.Kara, 0);
    // Second code 2 marks the 60 months as withdrawal-allowance months. They stay out of
    // KoseiPre2003 and count only in DattaiKara until a paid period follows.
    EXPECT_EQ(none.DattaiKara, 60);
    EXPECT_EQ(none.KoseiPre2003, 0);
    const PeriodTally paid = Tally(CaseBuilder(alone).Period("1986-04", "1990-03", "1").Build());
    // A paid national period from 1986/4 turns them into Kara.
    EXPECT_EQ(paid.Kara, 60);
}

TEST(PeriodTallyTest, MutualAidMonthsBefore1961) {
    // Born 1926-05-10; a national mutual-aid membership that ends before 1961/4.
    const PeriodTally t =
        Tally(CaseBuilder().Born("1926-05-10").Period("1950-04", "1960-03", "6").Build());
    // 1950/4 to 1960/3 is 120 months.
    EXPECT_EQ(t.KyosaiPre1961, 120);
    EXPECT_EQ(t.KyosaiPre2003, 0);  // under 240: the pre-1961 months are taken back out
    EXPECT_EQ(t.KyosaiNational, 120);
    const PeriodTally long_ =
        Tally(CaseBuilder().Born("1926-05-10").Period("1940-04", "1960-03", "6").Build());
    // 1940/4 to 1960/3 is 240 months, so they stay in KyosaiPre2003.
    EXPECT_EQ(long_.KyosaiPre2003, 240);
    EXPECT_EQ(long_.KyosaiPre1961, 0);
}

TEST(PeriodTallyTest, MutualAidClassesPoliceAndAge40) {
    // Born 1940-04-02: age 40 in 1980/4, age 60 in 2000/4.
    const PeriodTally police =
        Tally(CaseBuilder().Born("1940-04-02").Period("1975-04", "1993-03", "6", "2").Build());
    // 1975/4 to 1993/3 is 216 months.
    EXPECT_EQ(police.PoliceTotal, 216);
    EXPECT_EQ(police.PolicePre1980, 57);
    EXPECT_EQ(police.Nat2Kyosai, 216);
    const PeriodTally age40 =
        Tally(CaseBuilder().Born("1940-04-02").Period("1981-04", "2000-03", "7").Build());
    // 1981/4 to 2000/3 is 228 months, all after age 40.
    EXPECT_EQ(age40.Kyosai40, 228);
    EXPECT_EQ(age40.KyosaiLocal, 228);
    const PeriodTally lumpSum =
        Tally(CaseBuilder().Born("1940-04-02").Period("1960-04", "1980-03", "8", "3").Build());
    // Second code 3 on type 8 counts the 240 months only as Kara and lump-sum months.
    ExpectSlots(lumpSum, {{"Kara", 240}, {"KyosaiLumpSum", 240}});
    const PeriodTally mariner =
        Tally(CaseBuilder().Born("1940-04-02").Period("1985-04", "1986-03", "8", "5").Build());
    // 12 months weighted by 4/3 give 16.
    EXPECT_EQ(mariner.KyosaiPre2003, 16);
    EXPECT_EQ(mariner.Nat2Kyosai, 16);
}

TEST(PeriodTallyTest, AggregatedSchemesAndTheOkinawaRule) {
    // The type 15 period of 1990/4 to 1995/3 gives the 60 fully exempted months. The other three
    // types count only toward Kara.
    ExpectSlots(Tally(CaseBuilder()
                          .Born("1950-04-02")
                          .Period("1970-04", "1974-03", "13")
                          .Period("1975-04", "1983-03", "14")
                          .Period("1983-04", "1990-03", "12")
                          .Period("1990-04", "1995-03", "15")
                          .Build()),
                {{"Kara", 48 + 81 + 36}, {"ExemptFullPre2009", 60}});
    // Lived in Okinawa 1960–1972: the unentered months from age 20 to 1970/3 count as exempted.
    const auto okinawa = CaseBuilder().Born("1945-04-02").Period("1975-04", "2005-03", "1");
    // Born 1945-04-02, he turns 20 in 1965/4. With Okinawa residence, the 60 unentered months from
    // then to 1970/3 count as fully exempted.
    EXPECT_EQ(Tally(okinawa.Build()).ExemptFullPre2009, 0);
    EXPECT_EQ(
        Tally(CaseBuilder(okinawa).Okinawa("1960-01-01", "1972-05-14").Build()).ExemptFullPre2009,
        60);
}

TEST(PeriodTallyTest, MonthsFromAge60AreAggregated) {
    // Age 60 is reached in 2010/4. Of the 84 months, the 60 up to 2010/3 count in Nat2Kosei and
    // the 24 after count as Kara.
    const PeriodTally t =
        Tally(CaseBuilder().Born("1950-04-02").Period("2005-04", "2012-03", "4").Build());
    EXPECT_EQ(t.Kara, 24);
    EXPECT_EQ(t.Nat2Kosei, 60);
    EXPECT_EQ(t.KoseiPost2003, 84);
}

TEST(PeriodTallyTest, StartClassesByTheFirstMonth) {
    struct Case {
        const char* from;
        const char* type;
        int kosei, kyosai;
    };
    // For type 4, the employee class steps 0, 1, 3, 9 as the first month moves from 2001/12
    // through 2010/12, while the mutual-aid class stays 10. Types 7 and 6 take a mutual-aid class
    // and leave the employee class at 10.
    for (const Case& c :
         {Case{"2001-12", "4", 0, 10}, Case{"2002-01", "4", 1, 10}, Case{"2004-06", "4", 3, 10},
          Case{"2010-12", "4", 9, 10}, Case{"2008-01", "5", 5, 10}, Case{"2008-01", "7", 10, 5},
          Case{"2003-05", "6", 10, 2}}) {
        SCOPED_TRACE(std::string(c.from) + " " + c.type);
        const PeriodTally t =
            Tally(CaseBuilder().Born("1955-04-02").Period(c.from, "2015-03", c.type).Build());
        EXPECT_EQ(t.KoseiStartClass, c.kosei);
        EXPECT_EQ(t.KyosaiStartClass, c.kyosai);
    }
}

TEST(PeriodTallyTest, YearEndMonthsRunToTheFollowingMarch) {
    // The months are counted from the given month through the next March, inclusive: January gives
    // 3, March 1, April 12, December 4.
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-01")), 3);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-03")), 1);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-04")), 12);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-12")), 4);
}

}  // namespace
}  // namespace vernoa
