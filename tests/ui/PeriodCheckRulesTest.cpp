/*
 * Tests the rules behind the period-check screen and the shortage page after it, each run against
 * a case from CaseBuilder and a fixed today. RunEnrollmentCheck tallies the case's periods.
 * PeriodRows and OtherRows turn that tally into the rows the grids show, and AfterPeriodCheck
 * picks the next screen. SetUpShortagePage prefills the shortage entries from a Qualification and
 * a ShortageSituation, and CheckShortageEntries checks them in a fixed order, giving one message
 * and the field to focus. AddSimulatedPeriods adds chosen periods to a case record, and
 * RemoveSimulatedPeriods takes them out again with the keys it returned.
 */
#include "ui/main/PeriodCheckRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;

using Future = ShortageChoices::Future;

// Each check is run as of this day, so to-date counts stop at 2011-09: the unpaid run 2000-04 to
// 2011-09 is 11 years and 6 months, 138 of its 144 months.
const Date kToday = D("2011-10-01");

// Born 1952-04-02: age 20 in 1972-04, age 60 in 2012-04.
T_CASE_REC Career() {
    // Only the last period runs past 2011-09, so it is the only one whose to-date and whole-career
    // counts can differ. The second-kind rows take 72 + 4 + 164 = 240 actual months, while the
    // weighted employee row takes 72 + 4.8 + 164 = 240.8.
    return CaseBuilder()
        .Born("1952-04-02")
        .Male()
        .Period("1972-04", "1980-03", "1", "4")  // 96 months paid with the additional premium
        .Period("1980-04", "1986-03", "4")       // 72
        .Period("1986-04", "1986-07", "5")       // 4 third-kind months, weighted 4 x 6/5 = 4.8
        .Period("1986-08", "2000-03", "4")       // 164
        .Period("2000-04", "2012-03", "1", "3")  // 144 unpaid, 138 of them up to 2011-09
        .Build();
}

// The fourteen grid rows are checked in order for label, both counts and look; a weighted fraction
// shows as whole months cut down, so 240.8 becomes 240.
TEST(PeriodCheckRulesTest, TheGridsShowWholeMonthsCut) {
    const EnrollmentCheck check = RunEnrollmentCheck(Career(), kToday);
    ASSERT_EQ(check.failure, TallyFailure::None);
    const struct {
        const char* label;
        int toDate;
        int wholeCareer;
        RowLook look;
    } want[] = {
        {"国民年金第１号被保険者期間（納付済）", 96, 96, RowLook::Plain},
        {"国民年金第２号被保険者期間（納付済）", 240, 240, RowLook::Plain},
        {"国民年金第３号被保険者期間（納付済）", 0, 0, RowLook::Plain},
        {"合算対象期間（カラ期間）", 0, 0, RowLook::Plain},
        {"国民年金保険料免除期間", 0, 0, RowLook::Plain},
        {"国民年金保険料半額免除期間", 0, 0, RowLook::Plain},
        {"国民年金保険料１／４納付期間", 0, 0, RowLook::Plain},
        {"国民年金保険料３／４納付期間", 0, 0, RowLook::Plain},
        {"国民年金保険料滞納期間", 138, 144, RowLook::Unpaid},
        {"国民年金任意加入期間", 0, 0, RowLook::Plain},
        {"付加保険料納付済期間", 96, 96, RowLook::Fuka},
        {"合       計", 336, 336, RowLook::Total},                 // 96 + 240
        {"厚生年金保険の被保険者期間", 240, 240, RowLook::Plain},  // 240.8 cut
        {"共済年金保険の組合員期間", 0, 0, RowLook::Plain},
    };
    const std::vector<PeriodRow> rows = PeriodRows(check);
    // The size is asserted first so the loop below cannot index past want.
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(want[i].label);
        EXPECT_STREQ(rows[i].label, want[i].label);
        EXPECT_EQ(rows[i].toDate, want[i].toDate);
        EXPECT_EQ(rows[i].wholeCareer, want[i].wholeCareer);
        EXPECT_EQ(rows[i].look, want[i].look);
    }

    // OtherRows takes only the tally. Of its fifteen rows, just the first, third and last are
    // pinned here.
    const std::vector<OtherRow> others = OtherRows(check.tally);
    ASSERT_EQ(others.size(), 15u);
    EXPECT_STREQ(others[0].label, "厚生年金特例期間");
    EXPECT_EQ(others[0].months, 96);  // from age 40 (1992-04) to 2000-03
    EXPECT_STREQ(others[2].label, "厚生年金３種実期間");
    EXPECT_EQ(others[2].months, 4);
    EXPECT_STREQ(others[14].label, "総報酬制導入後の期間");
    EXPECT_EQ(others[14].months, 0);
}

// A career with employee periods leads to Averages and a national-only one of 480 months (1972-04
// to 2012-03) to Benefits. A national-only one of 216 months (1972-04 to 1990-03) leads to
// Shortage, yet still allows the next page.
TEST(PeriodCheckRulesTest, WhereTheNextPageLeads) {
    const EnrollmentCheck qualified = RunEnrollmentCheck(Career(), kToday);
    EXPECT_EQ(AfterPeriodCheck(qualified), NextScreen::Averages);

    // Each case copies this builder, so all of them share the birth date and sex but not their
    // periods.
    const auto nationalOnly = CaseBuilder().Born("1952-04-02").Male();
    const EnrollmentCheck qualifiedNational = RunEnrollmentCheck(
        CaseBuilder(nationalOnly).Period("1972-04", "2012-03", "1").Build(), kToday);
    EXPECT_EQ(AfterPeriodCheck(qualifiedNational), NextScreen::Benefits);

    const EnrollmentCheck shortNational = RunEnrollmentCheck(
        CaseBuilder(nationalOnly).Period("1972-04", "1990-03", "1").Build(), kToday);
    EXPECT_EQ(AfterPeriodCheck(shortNational), NextScreen::Shortage);
    EXPECT_TRUE(PeriodCheckNextAllowed(shortNational.qualification));

    // Nothing counted: no next page.
    Qualification nothing;
    // A default Qualification stands for a case with nothing counted.
    EXPECT_FALSE(PeriodCheckNextAllowed(nothing));
}

// age60Month lies pastSixty months before 2011-10 and age65Month 60 months after it. With
// pastSixty 24, 60 falls at 2009-10 and 65 at 2014-10. The 30-month shortage goes to Basic and
// National when national joining is allowed, otherwise to Employee.
ShortageSituation Situation(int pastSixty, bool nationalAllowed) {
    ShortageSituation s;
    s.todayMonth = M("2011-10");
    s.age60Month = s.todayMonth - pastSixty;
    s.age65Month = s.age60Month + 60;
    if (nationalAllowed) {
        s.shortages.Basic = 30;
        s.shortages.National = 30;
    } else {
        s.shortages.Employee = 30;
    }
    return s;
}

// The expected entries are listed by position: pastShown, limit, nationalMonths, pastFuka,
// employeeMonths, pastScheme, future, futureFuka, futureScheme. When past 60, the past months all
// go to national months, or to employee months with scheme 4 when national joining is disabled. At
// 60 this month or before it, the past entries stay hidden with limit 0.
TEST(PeriodCheckRulesTest, ThePageStartsWithTheChoicesThatCanFill) {
    Qualification national;
    Qualification disabled;
    disabled.NationalJoinDisabled = true;
    const struct {
        const char* name;
        const Qualification& q;
        int pastSixty;
        ShortageEntries want;
    } cases[] = {
        {"age 62, 24 months past 60: the past months prefilled as national",
         national,
         24,
         {true, 24, 24, 0, 0, 0, Future::National, 0, 0}},
        {"no national joining: employee months and the first schemes",
         disabled,
         24,
         {true, 24, 0, kNoChoice, 24, 4, Future::Employee, kNoChoice, 4}},
        {"not past 60: no past months",
         national,
         -5,
         {false, 0, 0, kNoChoice, 0, 0, Future::National, 0, 0}},
        {"60 this month: no past months",
         national,
         0,
         {false, 0, 0, kNoChoice, 0, 0, Future::National, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShortageSetup setup = SetUpShortagePage(c.q, Situation(c.pastSixty, true));
        const ShortageEntries& e = setup.entries;
        EXPECT_EQ(setup.nationalAllowed, !c.q.NationalJoinDisabled);
        EXPECT_EQ(e.pastShown, c.want.pastShown);
        EXPECT_EQ(e.limit, c.want.limit);
        EXPECT_EQ(e.nationalMonths, c.want.nationalMonths);
        EXPECT_EQ(e.pastFuka, c.want.pastFuka);
        EXPECT_EQ(e.employeeMonths, c.want.employeeMonths);
        EXPECT_EQ(e.pastScheme, c.want.pastScheme);
        EXPECT_EQ(e.future, c.want.future);
        EXPECT_EQ(e.futureFuka, c.want.futureFuka);
        EXPECT_EQ(e.futureScheme, c.want.futureScheme);
    }
}

// Each case changes one thing from an accepted set of entries. The message and field show which
// check fires first.
TEST(PeriodCheckRulesTest, LeavingChecksInOrder) {
    // 10 national + 14 employee months make exactly the limit of 24, so the total check passes
    // when the two are equal.
    const ShortageEntries ok{true, 24, 10, 0, 14, 4, Future::National, 0, 0};
    // Copies ok and applies one change, so a case differs from the accepted set only where its
    // lambda says.
    const auto with = [&ok](auto change) {
        ShortageEntries e = ok;
        change(e);
        return e;
    };
    // With six months left to the fiscal year end and no Basic shortage, the last case passes even
    // with a 30-month total and no future choice.
    ShortageSituation yearEndSuffices = Situation(24, true);
    yearEndSuffices.yearEndMonths = 6;
    yearEndSuffices.shortages.Basic = 0;
    const struct {
        const char* name;
        ShortageEntries entries;
        bool nationalAllowed;
        ShortageSituation situation;
        const char* message;
        ShortageField field;
    } cases[] = {
        {"accepted", ok, true, Situation(24, true), "", ShortageField::None},
        {"10 national + 20 employee months against 24",
         with([](ShortageEntries& e) { e.employeeMonths = 20; }), true, Situation(24, true),
         "国民年金と被用者年金の期間の合計が、\r\n60歳から現在までの期間を超えています。",
         ShortageField::NationalMonths},
        {"the total, national months not enterable",
         with([](ShortageEntries& e) { e.employeeMonths = 20; }), false, Situation(24, false),
         "国民年金と被用者年金の期間の合計が、\r\n60歳から現在までの期間を超えています。",
         ShortageField::EmployeeMonths},
        {"national months without the premium choice",
         with([](ShortageEntries& e) { e.pastFuka = kNoChoice; }), true, Situation(24, true),
         "付加保険料の納付の有無を選択して下さい。", ShortageField::PastFuka},
        {"employee months without a scheme", with([](ShortageEntries& e) { e.pastScheme = 0; }),
         true, Situation(24, true), "被用者年金の保険種別を選択して下さい。",
         ShortageField::PastScheme},
        {"past months hidden are not checked", with([](ShortageEntries& e) {
             e.pastShown = false;
             e.employeeMonths = 99;
             e.pastScheme = 0;
         }),
         true, Situation(24, true), "", ShortageField::None},
        {"the national pension without the premium choice",
         with([](ShortageEntries& e) { e.futureFuka = kNoChoice; }), true, Situation(24, true),
         "付加保険料の納付の有無を選択して下さい。", ShortageField::FutureFuka},
        {"work without a scheme", with([](ShortageEntries& e) { e.future = Future::Employee; }),
         true, Situation(24, true), "適用事業所に就労する場合の保険種別を選択して下さい。",
         ShortageField::FutureScheme},
        {"no future choice", with([](ShortageEntries& e) { e.future = Future::None; }), true,
         Situation(24, true), "現在から、充足するために加入する年金を選択して下さい。",
         ShortageField::FutureChoice},
        {"the months to the fiscal year end suffice: nothing is checked",
         with([](ShortageEntries& e) {
             e.employeeMonths = 20;
             e.future = Future::None;
         }),
         true, yearEndSuffices, "", ShortageField::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty message with ShortageField::None means the entries are accepted.
        const ShortageCheck check = CheckShortageEntries(c.entries, c.situation, c.nationalAllowed);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
    }
}

// The simulated periods leave the case as it was once they are removed, whatever was added
// around them.
TEST(PeriodCheckRulesTest, SimulatedPeriodsComeOutAgain) {
    T_CASE_REC rec = Career();
    const std::vector<T_JNJR03_REC> before = rec.Periods();
    const std::vector<SimulatedPeriod> periods{
        {M("2012-04"), M("2012-09"), 3, "2", SimulatedFrom::PastNational, ""},
        {M("2012-10"), M("2013-03"), 16, "", SimulatedFrom::PastEmployee, ""},
        {M("2013-04"), M("2014-03"), 4, "1", SimulatedFrom::Future, ""}};
    // Each simulated period becomes one appended record, and its key is the period's end month.
    // The last record shows the layout: key, start, end, the int kind as text, then the premium
    // flag.
    const std::vector<int> keys = AddSimulatedPeriods(rec, periods);
    EXPECT_EQ(keys, (std::vector<int>{M("2012-09"), M("2013-03"), M("2014-03")}));
    ASSERT_EQ(rec.Periods().size(), before.size() + 3);
    EXPECT_EQ(rec.Periods().back(),
              (T_JNJR03_REC{M("2014-03"), M("2013-04"), M("2014-03"), "4", "1"}));

    // Removing by the returned keys restores the periods exactly. A second call with the same keys
    // finds nothing more to take.
    RemoveSimulatedPeriods(rec, keys, M("2011-10"));
    EXPECT_EQ(rec.Periods(), before);
    RemoveSimulatedPeriods(rec, keys, M("2011-10"));  // twice: nothing else goes
    EXPECT_EQ(rec.Periods(), before);
}

}  // namespace
}  // namespace vernoa
