#include "engine/PeriodTally.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::M;

PeriodTally Tally(const T_CASE_REC& rec, int limit = 0) {
    return TallyPeriods(TallyInput::Of(rec), limit);
}

// Every slot named has the value given; every other slot is 0.
void ExpectSlots(const PeriodTally& t, const std::map<std::string, double>& expected) {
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
    const PeriodTally toDate = Tally(rec, M("2002-09"));
    EXPECT_EQ(toDate.Nat1Paid, 30);
    EXPECT_EQ(toDate.KoseiPre2003, 360);
    EXPECT_EQ(toDate.KoseiPost2003, 0);
    const PeriodTally whole = Tally(rec);
    EXPECT_EQ(whole.Nat1Paid, 60);
    EXPECT_EQ(whole.KoseiPre2003, 360);
    EXPECT_EQ(whole.KoseiPost2003, 60);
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
    ExpectSlots(tally(""), {{"Kara", 168}, {"Nat3", 48}});
    // Made from the spouse's periods: counted from the marriage month only.
    ExpectSlots(tally("9"), {{"Kara", 126}, {"Nat3", 48}});
}

TEST(PeriodTallyTest, MiddleAgedMonthsFrom35ForWomenAnd40ForMen) {
    const auto tally = [](bool male, const char* type) {
        T_CASE_REC rec =
            CaseBuilder().Born("1950-04-02").Period("1983-04", "1995-03", type).Build();
        rec.person.SEX = male;
        return Tally(rec);
    };
    EXPECT_EQ(tally(false, "4").Chukorei, 120);
    EXPECT_EQ(tally(true, "4").Chukorei, 60);
    EXPECT_EQ(tally(false, "4").ChukoreiVoluntary, 0);
    EXPECT_EQ(tally(false, "16").ChukoreiVoluntary, 120);
}

TEST(PeriodTallyTest, ThirdKindMonthsAreWeightedByEra) {
    ExpectSlots(
        Tally(CaseBuilder().Born("1950-04-02").Male().Period("1985-01", "1992-12", "5").Build()),
        {{"Nat2Kosei", 96},
         {"KoseiPre2003", 15 * 4.0 / 3 + 60 * 6.0 / 5 + 21},
         {"Kind3From35", 12 * 4.0 / 3 + 60 * 6.0 / 5 + 21},
         {"Chukorei", 12 * 6.0 / 5 + 21},
         {"Kind3Actual", 96}});
    const PeriodTally split =
        Tally(CaseBuilder().Born("1950-04-02").Period("1995-04", "2005-03", "5").Build());
    EXPECT_EQ(split.KoseiPre2003, 96);
    EXPECT_EQ(split.KoseiPost2003, 24);
    const PeriodTally voluntary =
        Tally(CaseBuilder().Born("1950-04-02").Period("1985-01", "1992-12", "17").Build());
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

TEST(PeriodTallyTest, EmployeeMonthsBefore1961CountOnlyWithALaterPeriod) {
    const auto alone = CaseBuilder().Born("1935-04-02").Period("1958-04", "1960-03", "4");
    EXPECT_EQ(Tally(alone.Build()).Kara, 0);
    const PeriodTally later = Tally(CaseBuilder(alone).Period("1961-04", "1970-03", "1").Build());
    EXPECT_EQ(later.Kara, 24);
    EXPECT_EQ(later.Nat1Paid, 108);
    EXPECT_EQ(later.KoseiPre2003, 24);
}

TEST(PeriodTallyTest, WithdrawalAllowanceMonthsCountOnlyWithAPaidPeriodAfter1986) {
    const auto alone = CaseBuilder().Born("1950-04-02").Period("1970-04", "1975-03", "4", "2");
    const PeriodTally none = Tally(alone.Build());
    EXPECT_EQ(none.Kara, 0);
    EXPECT_EQ(none.DattaiKara, 60);
    EXPECT_EQ(none.KoseiPre2003, 0);
    const PeriodTally paid = Tally(CaseBuilder(alone).Period("1986-04", "1990-03", "1").Build());
    EXPECT_EQ(paid.Kara, 60);
}

TEST(PeriodTallyTest, MutualAidMonthsBefore1961) {
    // Born 1926-05-10; a national mutual-aid membership that ends before 1961/4.
    const PeriodTally t =
        Tally(CaseBuilder().Born("1926-05-10").Period("1950-04", "1960-03", "6").Build());
    EXPECT_EQ(t.KyosaiPre1961, 120);
    EXPECT_EQ(t.KyosaiPre2003, 0);  // under 240: the pre-1961 months are taken back out
    EXPECT_EQ(t.KyosaiNational, 120);
    const PeriodTally long_ =
        Tally(CaseBuilder().Born("1926-05-10").Period("1940-04", "1960-03", "6").Build());
    EXPECT_EQ(long_.KyosaiPre2003, 240);
    EXPECT_EQ(long_.KyosaiPre1961, 0);
}

TEST(PeriodTallyTest, MutualAidClassesPoliceAndAge40) {
    // Born 1940-04-02: age 40 in 1980/4, age 60 in 2000/4.
    const PeriodTally police =
        Tally(CaseBuilder().Born("1940-04-02").Period("1975-04", "1993-03", "6", "2").Build());
    EXPECT_EQ(police.PoliceTotal, 216);
    EXPECT_EQ(police.PolicePre1980, 57);
    EXPECT_EQ(police.Nat2Kyosai, 216);
    const PeriodTally age40 =
        Tally(CaseBuilder().Born("1940-04-02").Period("1981-04", "2000-03", "7").Build());
    EXPECT_EQ(age40.Kyosai40, 228);
    EXPECT_EQ(age40.KyosaiLocal, 228);
    const PeriodTally lumpSum =
        Tally(CaseBuilder().Born("1940-04-02").Period("1960-04", "1980-03", "8", "3").Build());
    ExpectSlots(lumpSum, {{"Kara", 240}, {"KyosaiLumpSum", 240}});
    const PeriodTally mariner =
        Tally(CaseBuilder().Born("1940-04-02").Period("1985-04", "1986-03", "8", "5").Build());
    EXPECT_EQ(mariner.KyosaiPre2003, 16);
    EXPECT_EQ(mariner.Nat2Kyosai, 16);
}

TEST(PeriodTallyTest, AggregatedSchemesAndTheOkinawaRule) {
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
    EXPECT_EQ(Tally(okinawa.Build()).ExemptFullPre2009, 0);
    EXPECT_EQ(
        Tally(CaseBuilder(okinawa).Okinawa("1960-01-01", "1972-05-14").Build()).ExemptFullPre2009,
        60);
}

TEST(PeriodTallyTest, MonthsFromAge60AreAggregated) {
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
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-01")), 3);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-03")), 1);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-04")), 12);
    EXPECT_EQ(KyosaiYearEndMonths(M("2013-12")), 4);
}

}  // namespace
}  // namespace vernoa
