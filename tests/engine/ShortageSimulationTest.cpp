#include "engine/ShortageSimulation.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;

using Future = ShortageChoices::Future;

// Today is 2011-10 throughout.
const int kToday = M("2011-10");

// A client whose age-60 month lies `pastSixty` months before today's month (negative: still
// ahead), with the basic-pension shortage S on both the national and the basic line.
ShortageSituation Client(int pastSixty, int basic) {
    ShortageSituation s;
    s.todayMonth = kToday;
    s.age60Month = kToday - pastSixty;
    s.age65Month = s.age60Month + 60;
    s.shortages.Basic = basic;
    s.shortages.National = basic;
    return s;
}

ShortageChoices Past(int national, int employee = 0, int scheme = 0) {
    ShortageChoices c;
    c.pastShown = true;
    c.pastNationalMonths = national;
    c.pastEmployeeMonths = employee;
    c.pastEmployeeScheme = scheme;
    return c;
}

ShortageChoices WithFuture(ShortageChoices c, Future future, int scheme = 0) {
    c.future = future;
    c.futureScheme = scheme;
    return c;
}

struct Expected {
    const char* first;
    const char* last;
    int scheme;
    const char* bikou;
    const char* question;
};

void ExpectPeriods(const std::vector<SimulatedPeriod>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].first, M(want[i].first));
        EXPECT_EQ(got[i].last, M(want[i].last));
        EXPECT_EQ(got[i].scheme, want[i].scheme);
        EXPECT_EQ(got[i].bikou, want[i].bikou);
        EXPECT_EQ(got[i].question, want[i].question);
    }
}

TEST(ShortageSimulationTest, PastAndFutureMonths) {
    ShortageSituation employee = Client(24, 30);
    employee.shortages.Employee = 8;
    ShortageSituation kind3 = Client(-10, 30);
    kind3.shortages.Kind3 = 7;
    ShortageSituation nonsense = Client(48, 40);  // needs 5 employee months beside 35 national
    nonsense.shortages.Employee = 10;
    nonsense.shortages.National = 40;
    ShortageChoices paidFuka = Past(10, 14, 4);
    paidFuka.pastFukaPaid = true;
    const struct {
        const char* name;
        ShortageSituation situation;
        ShortageChoices choices;
        std::vector<Expected> periods;
    } cases[] = {
        // Age 62, age-60 month 2009-10: the 24 past months leave 30 - 24 = 6 for the future,
        // from today's month.
        {"age 62 with 24 months past 60",
         Client(24, 30),
         WithFuture(Past(24), Future::National),
         {{"2009-10", "2011-09", 3, "1", ""}, {"2011-10", "2012-03", 3, "1", ""}}},
        // 24 national months against a shortage of 12: filled after 12, asked about.
        {"overshoot of the national months",
         Client(24, 12),
         WithFuture(Past(24), Future::National),
         {{"2009-10", "2011-09", 3, "1",
           "国民年金に設定した 24ヶ月よりも以前の、\r\n12ヶ月で充足します。\r\nこのまま計算して"
           "よろしいですか？"}}},
        // 10 national + 14 employee months against 20: the employee months fill it after
        // 20 - 10 = 10 of them.
        {"overshoot of the employee months with national months before",
         Client(24, 20),
         WithFuture(paidFuka, Future::National),
         {{"2009-10", "2010-07", 3, "2", ""},
          {"2010-08", "2011-09", 4, "1",
           "被用者年金に設定した 14ヶ月よりも以前の、\r\n10ヶ月で充足します。\r\n（国民年金 "
           "10ヶ月を含めて）\r\nこのまま計算してよろしいですか？"}}},
        // The employee route (8 months) is filled by 8 of the 10 employee months.
        {"overshoot of the employee route",
         employee,
         WithFuture(Past(0, 10, 16), Future::Employee, 4),
         {{"2009-10", "2010-07", 16, "",
           "被用者年金に設定した 10ヶ月よりも以前の、\r\n8ヶ月で充足します。\r\nこのまま計算して"
           "よろしいですか？"}}},
        // 12 national months fill the shortage of 12 exactly: the employee months after them
        // have no month before the filling one to name, and no future period follows.
        {"a shortage filled by past months",
         Client(24, 12),
         WithFuture(Past(12, 5, 4), Future::National),
         {{"2009-10", "2010-09", 3, "1", ""}, {"2010-10", "2011-02", 4, "1", ""}}},
        // The basic route is filled after 40 - 35 = 5 of the 8 employee months; the employee
        // route (10) is not reached.
        {"the filling month counts the national months of its own route only",
         nonsense,
         Past(35, 8, 4),
         {{"2007-10", "2010-08", 3, "1", ""},
          {"2010-09", "2011-04", 4, "1",
           "被用者年金に設定した 8ヶ月よりも以前の、\r\n5ヶ月で充足します。\r\n（国民年金 "
           "35ヶ月を含めて）\r\nこのまま計算してよろしいですか？"}}},
        // Not yet 60 (age-60 month 2012-08): 12 months from the age-60 month.
        {"a future national period from the age-60 month",
         Client(-10, 12),
         WithFuture({}, Future::National),
         {{"2012-08", "2013-07", 3, "1", ""}}},
        {"a future third-kind period fills the third-kind route",
         kind3,
         WithFuture({}, Future::Employee, 5),
         {{"2012-08", "2013-02", 5, "1", ""}}},
        {"no future choice", Client(-10, 12), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPeriods(SimulateShortage(c.situation, c.choices), c.periods);
    }
}

// From the age-65 month on, the national pension no longer counts toward its own shortage (the
// months the withdrawal rule took away come back only before 65): the basic shortage decides.
TEST(ShortageSimulationTest, FromTheAge65MonthTheNationalShortageNoLongerCounts) {
    ShortageSituation before65 = Client(24, 40);
    before65.shortages.National = 10;
    ShortageSituation from65 = before65;
    from65.age60Month = kToday - 60;
    from65.age65Month = kToday;
    const ShortageChoices future = WithFuture(Past(0), Future::National);
    ExpectPeriods(SimulateShortage(before65, future), {{"2011-10", "2012-07", 3, "1", ""}});
    ExpectPeriods(SimulateShortage(from65, future), {{"2011-10", "2015-01", 3, "1", ""}});
}

TEST(ShortageSimulationTest, FiscalYearEndMonths) {
    // The months up to the fiscal year end already fill the basic shortage: nothing is added.
    ShortageSituation filled = Client(24, 0);
    filled.yearEndMonths = 6;
    EXPECT_TRUE(SimulateShortage(filled, WithFuture(Past(18), Future::National)).empty());

    // Otherwise the simulated months start after them, and the limit leaves them out.
    ShortageSituation after = Client(24, 30);
    after.yearEndMonths = 6;
    EXPECT_EQ(PastMonthsLimit(after), 18);
    ExpectPeriods(SimulateShortage(after, WithFuture(Past(18), Future::National)),
                  {{"2010-04", "2011-09", 3, "1", ""}, {"2011-10", "2012-09", 3, "1", ""}});
}

TEST(ShortageSimulationTest, TheSituationOfACase) {
    // Born 1949-08-15: age-60 month 2009-08; a mutual-aid member retiring at the fiscal year
    // end gains 2009-08 to 2010-03, 8 months.
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1949-08-15")
                               .Male()
                               .RetiresAtFiscalYearEnd()
                               .Period("1969-08", "2009-07", "7")
                               .Build();
    Qualification q;
    q.shortages.Basic = 12;
    const ShortageSituation s = ShortageSituation::Of(rec, q, D("2011-10-01"));
    EXPECT_EQ(s.age60Month, M("2009-08"));
    EXPECT_EQ(s.age65Month, M("2014-08"));
    EXPECT_EQ(s.todayMonth, kToday);
    EXPECT_EQ(s.yearEndMonths, 8);
    EXPECT_EQ(PastMonthsLimit(s), 26 - 8);
    EXPECT_EQ(s.shortages.Basic, 12);
}

}  // namespace
}  // namespace vernoa
