/*
 * Tests the averages-page rules without a window. It covers the copy from the all-months average,
 * the order in which missing averages are reported, the wage reference month and its label, the
 * layout PrepareAverages derives from an enrolment tally, and the refusal text for pattern
 * buttons. Cases are built with a birth date of 1955-05-10 or 1950-05-10, and today is 2011-10-01.
 * PrepareAverages takes the result of RunEnrollmentCheck and changes the case it is given, so the
 * tally is run first.
 */
#include "ui/main/AveragesRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/Calendar.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::CaseBuilder;
using test::D;
using test::M;

const Date kToday = D("2011-10-01");
// The rules take today as a month number, not a date.
const int kTodayMonth = MonthNumberOfDate(kToday);

// Born 1955-05-10: age 20 in 1975-05, age 60 in 2015-05.
T_CASE_REC Salaried() {
    // The second period ends in 2015-04, after today, so the man is still working on 2011-10-01.
    return CaseBuilder()
        .Born("1955-05-10")
        .Male()
        .Period("1975-05", "1978-03", "1")
        .Period("1978-04", "2015-04", "4", "1")
        .Build();
}

T_CASE_REC MutualAidOnly() {
    // Only kind 6 months: no wage reference month, and the employees' group is disabled.
    return CaseBuilder().Born("1955-05-10").Male().Period("1978-04", "2015-04", "6", "1").Build();
}

TEST(AveragesRulesTest, LeavingAllMonthsCopiesIntoTheEnabledFieldsBefore2003) {
    T_JNJR96_REC a;
    // KO_HYO is the source; the three fields holding 1, 2 and 3 are all overwritten, so filled
    // fields are not skipped.
    a.KO_HYO = 300000;
    a.KO_HON_HYO = 1;
    a.KO_HYO_OLD = 2;
    a.KO_HON_HYO_OLD = 3;
    a.KO_HYO_SOU = 4;  // from April 2003: never copied
    // With an empty brace list of groups, every target field takes the value.
    CopyFromAllMonths(a, RemunerationMode::Kosei, {});
    EXPECT_EQ(a.KO_HON_HYO, 300000);
    EXPECT_EQ(a.KO_HYO_OLD, 300000);
    EXPECT_EQ(a.KO_HON_HYO_OLD, 300000);
    EXPECT_EQ(a.KO_HYO_SOU, 4);
    // Kosei mode touches only KO_ fields; the mutual-aid fields stay 0.
    EXPECT_EQ(a.KY_HON_HYO, 0);

    // The up-to-today group disabled: only the pre-reform all-months field takes the value.
    T_JNJR96_REC b;
    b.KY_HYO = 250000;
    CopyFromAllMonths(b, RemunerationMode::Kyosai, {true, true, true, false});
    EXPECT_EQ(b.KY_HYO_OLD, 250000);
    EXPECT_EQ(b.KY_HON_HYO, 0);
    EXPECT_EQ(b.KY_HON_HYO_OLD, 0);

    // A 0 copies nothing.
    T_JNJR96_REC c;
    c.KO_HON_HYO = 5;
    CopyFromAllMonths(c, RemunerationMode::Kosei, {});
    EXPECT_EQ(c.KO_HON_HYO, 5);
}

TEST(AveragesRulesTest, MissingAveragesAreNamedInTheirOrder) {
    T_JNJR96_REC all;
    // Every average starts at 100000, so each case empties exactly one field and shows whether the
    // rule reaches it.
    for (int i = 0; i < kAverageFieldCount; ++i) {
        AverageValue(all, AverageFieldAt(i)) = 100000;
    }
    const struct {
        const char* name;
        AverageField emptied;
        // p and q are passed to FirstMissingAverage; the third case shows that p at 0 lets an
        // empty employees' all-months field pass.
        double p, q;
        bool disability;
        AverageGroups groups;
        const char* message;  // empty: accepted
    } cases[] = {
        {"all filled", AverageField::HyoKoSou, 120, 60, false, {}, ""},
        {"employees' all months",
         AverageField::HyoKo,
         120,
         0,
         false,
         {},
         "厚生年金の全期間の平均標準報酬月額が未入力です。"},
        {"no months before April 2003", AverageField::HyoKo, 0, 0, false, {}, ""},
        {"disabled group", AverageField::HyoKo, 120, 0, false, {false, false, true, true}, ""},
        {"disability mode skips all months", AverageField::HyoKo, 120, 0, true, {}, ""},
        {"disability mode asks for to date",
         AverageField::HyoKo2,
         120,
         0,
         true,
         {},
         "厚生年金の本日までの平均標準報酬月額が未入力です。"},
        {"to-date group disabled",
         AverageField::HyoKo2,
         120,
         0,
         false,
         {true, false, true, true},
         ""},
        {"mutual aid to date",
         AverageField::HyoKyo2,
         0,
         60,
         false,
         {},
         "共済年金の本日までの平均標準報酬月額が未入力です。"},
        {"employees' pre-reform to date",
         AverageField::HyoKo2Mae,
         120,
         0,
         false,
         {},
         "厚生年金の本日までの【改定前】平均標準報酬月額が未入力です。"},
        {"mutual aid pre-reform all months",
         AverageField::HyoKyoMae,
         0,
         60,
         false,
         {},
         "共済年金の全期間の【改定前】平均標準報酬月額が未入力です。"},
        {"mutual aid pre-reform in disability mode", AverageField::HyoKyoMae, 0, 60, true, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T_JNJR96_REC a = all;
        AverageValue(a, c.emptied) = 0;
        // A case is checked by its message and, when the check fails, by the field it reports,
        // which must be the one emptied.
        const AverageCheck check = FirstMissingAverage(a, c.groups, c.p, c.q, c.disability);
        EXPECT_EQ(check.message, c.message);
        if (!check.Passed()) {
            EXPECT_EQ(check.field, c.emptied);
        }
    }
}

TEST(AveragesRulesTest, TheOrderPutsAllMonthsOfBothFamiliesBeforeThePreReformFields) {
    // With every field empty, the first reported field is the employees' all-months one. Filling
    // KO_HYO and KO_HON_HYO moves the report to mutual aid's all-months field. Filling KY_HYO and
    // KY_HON_HYO moves it to the employees' pre-reform field.
    const AverageCheck check = FirstMissingAverage({}, {}, 120, 60, false);
    EXPECT_EQ(check.field, AverageField::HyoKo);
    T_JNJR96_REC a;
    a.KO_HYO = a.KO_HON_HYO = 1;
    EXPECT_EQ(FirstMissingAverage(a, {}, 120, 60, false).field, AverageField::HyoKyo);
    a.KY_HYO = a.KY_HON_HYO = 1;
    EXPECT_EQ(FirstMissingAverage(a, {}, 120, 60, false).field, AverageField::HyoKoMae);
}

TEST(AveragesRulesTest, TheWageReferenceMonthAndItsLabel) {
    // For two periods: a man born 1950-05-10 turns 60 in 2010-05. The later period's end, 2011-03,
    // is therefore cut to 2010-04, when he is 59.
    const struct {
        const char* name;
        T_CASE_REC rec;
        std::optional<int> month;
        const char* label;
    } cases[] = {
        {"working today", Salaried(), kTodayMonth, "現在の賃金"},
        // Left in March 2008, aged 52 then (53 in May 2008).
        {"left before today",
         CaseBuilder().Born("1955-05-10").Male().Period("1978-04", "2008-03", "4", "1").Build(),
         M("2008-03"), "52歳の賃金"},
        // The later of two periods before today counts, clipped to the month before age 60.
        {"two periods",
         CaseBuilder()
             .Born("1950-05-10")
             .Male()
             .Period("1975-04", "1990-03", "4", "1")
             .Period("2000-04", "2011-03", "4", "1")
             .Build(),
         M("2010-04"), "59歳の賃金"},
        {"mutual aid only", MutualAidOnly(), std::nullopt, "20～60歳の期間なし"},
        {"withdrawal allowance taken",
         CaseBuilder().Born("1955-05-10").Male().Period("1978-04", "1985-03", "4", "2").Build(),
         std::nullopt, "20～60歳の期間なし"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> month =
            WageReferenceMonthOf(c.rec, RemunerationMode::Kosei, kTodayMonth);
        EXPECT_EQ(month, c.month);
        // The label comes from the month, today and the age in months. No month gives the
        // no-period label, and today's month gives the current-wage label. Any other month gives
        // the age at that month, such as 52 for 2008-03.
        EXPECT_EQ(WageLabel(month, kTodayMonth, c.rec.Derived().ageMonth), c.label);
    }
}

TEST(AveragesRulesTest, PreparationFollowsTheTally) {
    // Only mutual aid: the employees' group is disabled and emptied in the case, the focus goes
    // to the mutual-aid all-months field.
    T_CASE_REC rec = MutualAidOnly();
    rec.averages.KO_HYO = 280000;
    rec.averages.KO_HON_HYO_SOU_OLD = 1;
    rec.averages.KO_MODEL = 300000;
    rec.averages.KY_HYO = 310000;
    // The tally must pass, because PrepareAverages reads it to decide the groups.
    const EnrollmentCheck check = RunEnrollmentCheck(rec, kToday);
    ASSERT_EQ(check.failure, TallyFailure::None);
    // PrepareAverages changes rec. It empties the disabled employees' values, the model wage
    // included, and keeps the mutual-aid value.
    const AveragesArrangement layout = PrepareAverages(rec, check, false, kTodayMonth);
    EXPECT_FALSE(layout.groups.kosei);
    EXPECT_TRUE(layout.groups.kyosai);
    EXPECT_TRUE(layout.groups.kyosai2);
    EXPECT_FALSE(layout.modelEnabled);
    EXPECT_EQ(layout.wageLabel, "現在の賃金");
    EXPECT_EQ(rec.averages.KO_HYO, 0);
    EXPECT_EQ(rec.averages.KO_HON_HYO_SOU_OLD, 0);
    EXPECT_EQ(rec.averages.KO_MODEL, 0);
    EXPECT_EQ(rec.averages.KY_HYO, 310000);
    EXPECT_EQ(FirstFocus(layout), AverageFocus::HyoKyo);

    // A salaried man working today: both employees' groups and the model wage.
    T_CASE_REC salaried = Salaried();
    const AveragesArrangement s =
        PrepareAverages(salaried, RunEnrollmentCheck(salaried, kToday), false, kTodayMonth);
    EXPECT_TRUE(s.groups.kosei);
    EXPECT_TRUE(s.groups.kosei2);
    EXPECT_FALSE(s.groups.kyosai);
    EXPECT_TRUE(s.modelEnabled);
    // The first focus goes to the model wage whenever it is enabled.
    EXPECT_EQ(FirstFocus(s), AverageFocus::ModelWage);

    // Employees' months only from next month on: nothing to date, so no up-to-today group.
    T_CASE_REC later = CaseBuilder()
                           .Born("1955-05-10")
                           .Male()
                           .Period("1975-05", "2011-10", "1")
                           .Period("2011-11", "2015-04", "4", "1")
                           .Build();
    const AveragesArrangement l =
        PrepareAverages(later, RunEnrollmentCheck(later, kToday), false, kTodayMonth);
    EXPECT_TRUE(l.groups.kosei);
    EXPECT_FALSE(l.groups.kosei2);
}

TEST(AveragesRulesTest, APatternNeedsAWageAboveZero) {
    // The refusal contains the label it is given; a wage above 0 gives an empty string, meaning no
    // refusal.
    EXPECT_EQ(PatternRefusal(0, "現在の賃金"), "現在の賃金を入力して下さい。");
    EXPECT_EQ(PatternRefusal(0, "52歳の賃金"), "52歳の賃金を入力して下さい。");
    EXPECT_EQ(PatternRefusal(300000, "現在の賃金"), "");
}

}  // namespace
}  // namespace vernoa
