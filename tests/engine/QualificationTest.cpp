/*
 * Tests CheckQualification, which takes a whole-career TallyPeriods run and a QualificationInput
 * taken at a fixed date. It also tests RunEnrollmentCheck, which also runs a tally cut at that
 * date. Qualification reports each route's requirement and total, the twenty-year flags, and lines
 * that give each route's shortage; the tests pin these lines word for word. RouteShortages keeps
 * the figure behind each shown line, and kNoShortageLine marks a route that shows no line. Dates
 * and periods come from CaseBuilder, and the expected months are worked by hand from them.
 */
#include "engine/Qualification.h"

#include <gtest/gtest.h>

#include "engine/EnrollmentCheck.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;

// A fixed date keeps the ages and available months independent of the clock.
const Date kToday = D("2011-10-01");

// The tally limit is 0, so qualification is judged on the whole career.
Qualification Check(const T_CASE_REC& rec, const Date& today = kToday) {
    return CheckQualification(TallyPeriods(TallyInput::Of(rec), 0),
                              QualificationInput::Of(rec, today));
}

using Lines = std::vector<std::string>;

TEST(QualificationTest, EmployeeRouteNeeds252MonthsForBirthsFrom1952April2) {
    const auto base = CaseBuilder().Born("1952-04-02").Male();
    const Qualification shortBy2 = Check(CaseBuilder(base)
                                             .Period("1972-04", "1993-01", "4")
                                             .Period("1993-02", "2012-03", "1", "3")
                                             .Build());
    EXPECT_FALSE(shortBy2.Qualified);
    EXPECT_EQ(shortBy2.EmployeeRequirement, 252);
    // The type 4 period 1972/4 to 1993/1 gives 250 months against 252. The national months with
    // second code 3 add nothing to BasicTotal, leaving 300 − 250 = 50 short.
    EXPECT_EQ(shortBy2.EmployeeTotal, 250);
    EXPECT_EQ(shortBy2.BasicTotal, 250);
    EXPECT_EQ(shortBy2.AvailableMonths, 120);
    EXPECT_EQ(shortBy2.lines,
              (Lines{"●被用者年金加入者の特例受給資格期間 252ヶ月に 2ヶ月足りません。",
                     "●老齢基礎年金の受給資格期間 300ヶ月に 50ヶ月足りません。"}));

    // Running to 1993/3 gives exactly 252 months.
    const Qualification enough = Check(CaseBuilder(base)
                                           .Period("1972-04", "1993-03", "4")
                                           .Period("1993-04", "2012-03", "1", "3")
                                           .Build());
    EXPECT_TRUE(enough.Qualified);
    EXPECT_TRUE(enough.Kosei20Years);
    EXPECT_FALSE(enough.Kyosai20Years);
}

TEST(QualificationTest, MiddleAgedRouteGivesTheTwentyYearFlagWithFewerMonths) {
    // Born 1948-04-02: 204 months from age 40 are needed.
    const auto base =
        CaseBuilder().Born("1948-04-02").Male().Period("1968-04", "1988-03", "1", "3");
    // 1988/4 to 2006/7 gives 220 months from age 40: enough for 204, but 20 short of 240.
    const Qualification q = Check(CaseBuilder(base)
                                      .Period("1988-04", "2006-07", "4")
                                      .Period("2006-08", "2008-03", "1", "3")
                                      .Build());
    EXPECT_EQ(q.ChukoreiRequirement, 204);
    EXPECT_TRUE(q.Qualified);
    EXPECT_TRUE(q.Kosei20Years);
    EXPECT_EQ(q.lines[0], "●被用者年金加入者の特例受給資格期間 240ヶ月に 20ヶ月足りません。");

    // 1988/4 to 2004/11 gives 200 months, 4 short of 204 and 40 short of 240.
    const Qualification shortBy4 = Check(CaseBuilder(base)
                                             .Period("1988-04", "2004-11", "4")
                                             .Period("2004-12", "2008-03", "1", "3")
                                             .Build());
    EXPECT_FALSE(shortBy4.Qualified);
    EXPECT_EQ(shortBy4.lines[1],
              "●中高齢加入者(一般)の特例受給資格期間 204ヶ月に 4ヶ月足りません。");

    // Months in voluntary continuation count only beside 90 ordinary ones.
    const Qualification voluntary = Check(CaseBuilder(base)
                                              .Period("1988-04", "1995-03", "4")
                                              .Period("1995-04", "2005-03", "16")
                                              .Period("2005-04", "2008-03", "1", "3")
                                              .Build());
    EXPECT_FALSE(voluntary.Qualified);
}

TEST(QualificationTest, SpecialRoutes) {
    struct Case {
        const char* name;
        T_CASE_REC rec;
        bool kosei20, kyosai20;
    };
    // Every row is expected to qualify. The two flags show which twenty-year route the case took.
    const std::vector<Case> cases{
        {"fisherman 135 months",
         CaseBuilder().Born("1930-04-02").Period("1950-04", "1961-12", "11").Build(), true, false},
        {"miner across 1954/5/1",
         CaseBuilder().Born("1930-04-02").Period("1950-01", "1962-12", "5").Build(), true, false},
        {"police officer",
         CaseBuilder().Born("1940-04-02").Period("1975-04", "1993-03", "6", "2").Build(), false,
         true},
        {"mutual aid from 40",
         CaseBuilder().Born("1940-04-02").Period("1981-04", "2000-03", "7").Build(), false, false},
        {"basic 300 months",
         CaseBuilder().Born("1960-04-02").Period("1980-04", "2005-03", "1").Build(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Qualification q = Check(c.rec);
        EXPECT_TRUE(q.Qualified);
        EXPECT_EQ(q.Kosei20Years, c.kosei20);
        EXPECT_EQ(q.Kyosai20Years, c.kyosai20);
    }
}

TEST(QualificationTest, BirthsBy1930April1) {
    const auto base = CaseBuilder().Born("1926-05-10");
    // 1961/4 to 1982/3 is exactly 252 months. The expected lines stay empty, and no months are
    // left to join.
    const Qualification enough = Check(CaseBuilder(base).Period("1961-04", "1982-03", "1").Build());
    EXPECT_TRUE(enough.Qualified);
    EXPECT_EQ(enough.AvailableMonths, 0);
    EXPECT_TRUE(enough.NationalJoinDisabled);
    EXPECT_TRUE(enough.lines.empty());
    const Qualification shortBy2 =
        Check(CaseBuilder(base).Period("1961-04", "1982-01", "1").Build());
    EXPECT_FALSE(shortBy2.Qualified);
    EXPECT_EQ(shortBy2.lines,
              Lines{"●昭和５年４月１日以前生まれの特例受給資格期間 252ヶ月に 2ヶ月足りません。"});
}

TEST(QualificationTest, OkinawaRoute) {
    // Born 1928-04-02, in Okinawa from 1960 to 1972: 168 months from age 40 suffice there.
    const Qualification q = Check(CaseBuilder()
                                      .Born("1928-04-02")
                                      .Male()
                                      .Okinawa("1960-01-01", "1972-05-14")
                                      .Period("1968-04", "1982-05", "4")
                                      .Build());
    EXPECT_TRUE(q.Qualified);
    EXPECT_TRUE(q.Kosei20Years);
    // The period gives 170 months. The extra 84 match the unentered Okinawa months from 1961/4 to
    // 1968/3. The shortages are 240 − 170 = 70, 180 − 170 = 10 and 276 − 254 = 22.
    EXPECT_EQ(q.BasicTotal, 170 + 84);
    EXPECT_EQ(
        q.lines,
        (Lines{"●被用者年金加入者の特例受給資格期間 240ヶ月に 70ヶ月足りません。",
               "●中高齢加入者(一般)の特例受給資格期間 180ヶ月に 10ヶ月足りません。",
               "●昭和５年４月１日以前生まれの特例受給資格期間 276ヶ月に 22ヶ月足りません。"}));
}

TEST(QualificationTest, TheOkinawaRouteNeedsResidenceBeyond1969December) {
    // Born 1927-03-29 (age-reckoning month 327): 120 employees' months from 1970/1, all from age
    // 40. Okinawa needs 144 of them, the ordinary middle-aged route 180. His unentered months in
    // Okinawa from 1961/4 count as exempted: 95 up to 1969/2, 105 up to 1969/12.
    const std::string employee =
        "●被用者年金加入者の特例受給資格期間 240ヶ月に 120ヶ月足りません。";
    const std::string chukorei =
        "●中高齢加入者(一般)の特例受給資格期間 180ヶ月に 60ヶ月足りません。";
    const std::string okinawa =
        "●中高齢加入者(沖縄一般)の特例受給資格期間 144ヶ月に 24ヶ月足りません。";
    struct Case {
        const char* name;
        const char* leftOkinawa;
        Lines lines;
    };
    const Case cases[] = {
        {"left in 1969/2",
         "1969-02-21",
         {employee, chukorei,
          "●昭和５年４月１日以前生まれの特例受給資格期間 252ヶ月に 37ヶ月足りません。"}},
        {"left in 1969/12",
         "1969-12-31",
         {employee, chukorei,
          "●昭和５年４月１日以前生まれの特例受給資格期間 252ヶ月に 27ヶ月足りません。"}},
        {"left in 1970/1",
         "1970-01-10",
         {employee, chukorei,
          "●昭和５年４月１日以前生まれの特例受給資格期間 252ヶ月に 27ヶ月足りません。", okinawa}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Qualification q = Check(CaseBuilder()
                                          .Born("1927-03-29")
                                          .Male()
                                          .Okinawa("1959-01-19", c.leftOkinawa)
                                          .Period("1970-01", "1979-12", "4")
                                          .Build());
        EXPECT_FALSE(q.Qualified);
        EXPECT_EQ(q.lines, c.lines);
    }
}

TEST(QualificationTest, FiscalYearEndRetirementReducesTheShownShortages) {
    // Born 1953-11-15: age 60 in 2013/11, so five more mutual-aid months to 2014/3.
    const auto base = CaseBuilder()
                          .Born("1953-11-15")
                          .Female()
                          .Period("1973-11", "1991-12", "1", "3")
                          .Period("1992-01", "2013-10", "7");
    const Qualification plain = Check(base.Build());
    // The type 7 period 1992/1 to 2013/10 gives 262 months: 2 short of 264 and 38 short of 300.
    EXPECT_EQ(plain.lines, (Lines{"●被用者年金加入者の特例受給資格期間 264ヶ月に 2ヶ月足りません。",
                                  "●老齢基礎年金の受給資格期間 300ヶ月に 38ヶ月足りません。"}));
    // The five months from 2013/11 to 2014/3 reduce both shortages by 5 and add the note line.
    const Qualification yearEnd = Check(CaseBuilder(base).RetiresAtFiscalYearEnd().Build());
    EXPECT_EQ(yearEnd.KyosaiYearEndMonths, 5);
    EXPECT_EQ(
        yearEnd.lines,
        (Lines{
            "●被用者年金加入者の特例受給資格期間 264ヶ月に 0ヶ月足りません。",
            "●老齢基礎年金の受給資格期間 300ヶ月に 33ヶ月足りません。",
            "※この不足期間には、共済年金の 60歳から年度末までの期間（5ヵ月）を考慮しています。"}));
}

TEST(QualificationTest, WithdrawalAllowanceGivesTwoShortagesAndANote) {
    // Born 1955-04-01: the withdrawal-allowance months count again with a paid month after 1986/3.
    const Qualification q = Check(CaseBuilder()
                                      .Born("1955-04-01")
                                      .Period("1975-03", "1985-03", "4", "2")
                                      .Period("1985-04", "1991-03", "13")
                                      .Period("1991-04", "2015-02", "1", "3")
                                      .Build());
    // Only the 72 type 13 months, 1985/4 to 1991/3, count toward the basic total.
    EXPECT_EQ(q.BasicTotal, 72);
    EXPECT_EQ(q.BasicShortage, 228);
    // 300 − 107 = 193, which is 72 plus the 121 withdrawal-allowance months from 1975/3 to 1985/3.
    EXPECT_EQ(q.NationalShortage, 107);
    ASSERT_EQ(q.lines.size(), 2u);
    EXPECT_EQ(q.lines[0],
              "●「被用者年金」に加入する場合は、老齢基礎年金の受給資格期間 300ヶ月に "
              "228ヶ月足りません。");
    EXPECT_EQ(q.lines[1],
              "●「国民年金」に加入する場合は、老齢基礎年金の受給資格期間 300ヶ月に "
              "107ヶ月足りません。\r\n"
              "※厚生年金脱退時に脱退手当金を受領しているため、昭和36年4月から昭和61年3月までの脱退"
              "手当金受領期間でかつ"
              "昭和61年4月から65歳に達する日の前月までに保険料納付済期間（免除期間を含む）があれば"
              "、その期間は合算対象期間と"
              "なります。");
}

// Each shown line keeps its shortage for the shortage simulation; a route without a line keeps
// 999. The figures are those of the lines the tests above read.
TEST(QualificationTest, EachShownLineKeepsItsShortage) {
    // The marker is kept for a route that shows no line.
    constexpr int none = kNoShortageLine;
    const struct {
        const char* name;
        T_CASE_REC rec;
        RouteShortages want;  // Employee, Chukorei, Kind3, National, Basic, Pre1930, Okinawa,
                              // OkinawaKind3
    } cases[] = {
        {"employee and basic lines",
         CaseBuilder()
             .Born("1952-04-02")
             .Male()
             .Period("1972-04", "1993-01", "4")
             .Period("1993-02", "2012-03", "1", "3")
             .Build(),
         {2, none, none, 50, 50, none, none, none}},
        {"middle-aged line",
         CaseBuilder()
             .Born("1948-04-02")
             .Male()
             .Period("1968-04", "1988-03", "1", "3")
             .Period("1988-04", "2004-11", "4")
             .Period("2004-12", "2008-03", "1", "3")
             .Build(),
         {40, 4, none, none, none, none, none, none}},
        {"Okinawa and pre-1930 lines",
         CaseBuilder()
             .Born("1927-03-29")
             .Male()
             .Okinawa("1959-01-19", "1970-01-10")
             .Period("1970-01", "1979-12", "4")
             .Build(),
         {120, 60, none, none, none, 27, 24, none}},
        {"withdrawal allowance: national and basic differ",
         CaseBuilder()
             .Born("1955-04-01")
             .Period("1975-03", "1985-03", "4", "2")
             .Period("1985-04", "1991-03", "13")
             .Period("1991-04", "2015-02", "1", "3")
             .Build(),
         {none, none, none, 107, 228, none, none, none}},
    };
    // Each route is compared on its own, so a failure names the route that differs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteShortages got = Check(c.rec).shortages;
        EXPECT_EQ(got.Employee, c.want.Employee);
        EXPECT_EQ(got.Chukorei, c.want.Chukorei);
        EXPECT_EQ(got.Kind3, c.want.Kind3);
        EXPECT_EQ(got.National, c.want.National);
        EXPECT_EQ(got.Basic, c.want.Basic);
        EXPECT_EQ(got.Pre1930, c.want.Pre1930);
        EXPECT_EQ(got.Okinawa, c.want.Okinawa);
        EXPECT_EQ(got.OkinawaKind3, c.want.OkinawaKind3);
    }
}

TEST(QualificationTest, PastSixtyFiveTheWithdrawalNoteSaysItNoLongerApplies) {
    const T_CASE_REC rec = CaseBuilder()
                               .Born("1955-04-01")
                               .Period("1975-03", "1985-03", "4", "2")
                               .Period("1985-04", "1991-03", "13")
                               .Period("1991-04", "1995-04", "15")
                               .Period("1995-05", "2015-02", "1", "3")
                               .Build();
    // Past 65, the withdrawal note gains a further sentence.
    const Qualification q = Check(rec, D("2020-06-01"));
    EXPECT_EQ(q.AvailableMonths, 58);
    EXPECT_EQ(q.NationalShortage, 58);
    ASSERT_EQ(q.lines.size(), 2u);
    EXPECT_NE(q.lines[1].find("となります。\r\nただし、現在65歳を超えているため、"),
              std::string::npos);
    // In March 2020 (his age-65 month) he is still 64 until his birthday on 1 April.
    const Qualification march = Check(rec, D("2020-03-15"));
    // 61 available months in March against 58 in June: the three months between them are still
    // counted.
    EXPECT_EQ(march.AvailableMonths, 61);
    ASSERT_EQ(march.lines.size(), 2u);
    EXPECT_EQ(march.lines[1].find("ただし"), std::string::npos);
}

TEST(QualificationTest, ReturningALumpSumIsOfferedOnlyWhenOneWasReceived) {
    const Qualification lumpSum =
        Check(CaseBuilder().Born("1940-04-02").Period("1960-04", "1980-03", "8", "3").Build());
    EXPECT_EQ(lumpSum.lines.back(),
              "●受領した退職一時金を返還することによって資格期間を満たせます。");
    const Qualification member =
        Check(CaseBuilder().Born("1940-04-02").Period("1960-04", "1980-03", "8").Build());
    for (const std::string& line : member.lines) {
        EXPECT_EQ(line.find("退職一時金"), std::string::npos);
    }
}

TEST(EnrollmentCheckTest, FailuresStopTheTally) {
    const EnrollmentCheck none =
        RunEnrollmentCheck(CaseBuilder().Born("1952-04-02").Build(), kToday);
    // A record with no periods fails with NoPeriods and the text to show.
    EXPECT_EQ(none.failure, TallyFailure::NoPeriods);
    EXPECT_EQ(none.failureText, "加入履歴が未入力です。");

    const EnrollmentCheck late = RunEnrollmentCheck(CaseBuilder()
                                                        .Born("1950-04-02")
                                                        .Period("1970-04", "1999-03", "4")
                                                        .Period("1999-04", "2010-04", "1")
                                                        .Build(),
                                                    kToday);
    EXPECT_EQ(late.failure, TallyFailure::PeriodAfterSixty);
    // The second period is the one reaching 2010/4, the age-60 month for this birth. Row 1 refers
    // to it.
    EXPECT_EQ(late.failedRow, 1);
}

TEST(EnrollmentCheckTest, TheToDateFlagsComeFromTheToDateTally) {
    // 300 months are reached only in 2015: qualified over the whole career, not yet today.
    const EnrollmentCheck c = RunEnrollmentCheck(CaseBuilder()
                                                     .Born("1955-04-02")
                                                     .Period("1975-04", "1990-03", "1", "3")
                                                     .Period("1990-04", "2015-03", "1")
                                                     .Build(),
                                                 kToday);
    EXPECT_TRUE(c.qualification.Qualified);
    EXPECT_FALSE(c.qualificationToDate.Qualified);
    // The national period counted up to 2011/9, the month before the test date, gives 258 months.
    // The whole career gives 300.
    EXPECT_EQ(c.tallyToDate.Nat1Paid, 258);
    EXPECT_EQ(c.tally.Nat1Paid, 300);
    // The periods run to 2015/3, the month before age 60, so nothing is flagged missing.
    EXPECT_FALSE(c.missingUntilSixty);
}

TEST(EnrollmentCheckTest, AnIncompleteRecordIsFlaggedWhenNotQualified) {
    const EnrollmentCheck c = RunEnrollmentCheck(
        CaseBuilder().Born("1955-04-02").Period("1975-04", "1990-03", "1").Build(), kToday);
    EXPECT_FALSE(c.qualification.Qualified);
    // The periods stop in 1990/3, so the record is both unqualified and flagged as not running to
    // age 60.
    EXPECT_TRUE(c.missingUntilSixty);
}

}  // namespace
}  // namespace vernoa
