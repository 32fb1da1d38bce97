/*
 * Tests the rule functions behind the benefit screen without building any widgets. They cover
 * which print items each page enables, graph scale labels and bar heights, and the age at which a
 * chosen receipt's running total crosses the scheduled one. They also cover how a stored receipt
 * choice is restored and confirmed, when closing asks to save, and the in-service inputs and
 * texts. Most tests are tables checked in a loop, with SCOPED_TRACE naming the row that failed.
 */
#include "ui/benefit/TNEN2FRules.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

TEST(TNEN2FRulesTest, PrintItemsFollowThePageTable) {
    // Each row gives one page and the expected enabled flag of all seven print items, in the order
    // of items[] below.
    struct Row {
        BenefitPage page;
        std::array<bool, 7> enabled;  // check sheet, income, benefit table, plans x4
    };
    const Row rows[] = {
        {BenefitPage::Income, {true, true, true, true, true, true, true}},
        {BenefitPage::Receipt, {true, false, true, true, false, false, false}},
        {BenefitPage::InService, {true, false, true, true, true, false, false}},
        {BenefitPage::Amounts, {true, false, false, false, false, false, false}},
    };
    // items[i] is checked against enabled[i], so this array and the Row columns must keep the same
    // order; reordering one alone pins failures on the wrong item.
    const PrintItem items[] = {PrintItem::CheckSheet,   PrintItem::IncomeTable,
                               PrintItem::BenefitTable, PrintItem::PlanScheduled,
                               PrintItem::PlanReceipt,  PrintItem::PlanInService,
                               PrintItem::PlanAuto};
    for (const Row& row : rows) {
        for (int i = 0; i < 7; ++i) {
            // The page is printed as its integer value with the item index, since a failing EXPECT
            // inside these two loops otherwise says nothing about which cell failed.
            SCOPED_TRACE(testing::Message()
                         << "page " << static_cast<int>(row.page) << " item " << i);
            EXPECT_EQ(PrintItemEnabled(row.page, items[i]), row.enabled[i]);
        }
    }
}

TEST(TNEN2FRulesTest, ScaleLabelsAreFifthsOfTheTopInMillions) {
    struct Case {
        const char* name;
        GraphScale scale;
        std::array<int, 5> labels;
    };
    // Every label is the scale's top in millions divided into fifths, e.g. Yen20M: 20 / 5 = 4,
    // giving 4, 8, 12, 16, 20; the name only labels the trace.
    const Case cases[] = {
        {"１億円", GraphScale::Yen100M, {20, 40, 60, 80, 100}},
        {"５千万", GraphScale::Yen50M, {10, 20, 30, 40, 50}},
        {"２千万", GraphScale::Yen20M, {4, 8, 12, 16, 20}},
        {"１千万", GraphScale::Yen10M, {2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScaleLabels(c.scale), c.labels);
    }
}

// The area height is first cut down to a multiple of ten, then scaled by amount over scale top,
// with the fraction dropped.
TEST(TNEN2FRulesTest, GraphHeightCountsTheAreaInTensAndTruncates) {
    // 305 px counts as 300; 300 x 25,000,000 / 50,000,000 = 150.
    EXPECT_EQ(GraphHeight(25000000, GraphScale::Yen50M, 305), 150);
    // 300 x 33,333,000 / 100,000,000 = 99.999 -> 99.
    EXPECT_EQ(GraphHeight(33333000, GraphScale::Yen100M, 300), 99);
}

// A series from 60 whose running totals are given per age.
BenefitSeries WithCumulative(int first, std::initializer_list<std::pair<int, double>> totals) {
    BenefitSeries s(first);
    // The first pass zeroes every age from first through 85, so ages before the first listed total
    // read 0.
    for (int age = first; age <= 85; ++age) {
        s.At(age)->IncomeCumulative = 0;
    }
    // last carries the most recent listed total forward: with {65, 1000}, {70, 6000} ages 65 to 69
    // get 1,000 and 70 onward 6,000 until the next listed age.
    double last = 0;
    for (int age = first; age <= 85; ++age) {
        // All pairs are scanned for each age, so if an age is listed twice the later pair wins.
        for (auto [at, total] : totals) {
            if (at == age) {
                last = total;
            }
        }
        s.At(age)->IncomeCumulative = last;
    }
    return s;
}

TEST(TNEN2FRulesTest, CrossingNamesTheFirstAgeOrEightyFiveOnward) {
    // The scheduled running total is 1,000 at 65 to 69, 6,000 at 70 to 79 and 16,000 from 80 to
    // 85; each case is compared against it.
    const BenefitSeries scheduled = WithCumulative(65, {{65, 1000}, {70, 6000}, {80, 16000}});
    struct Case {
        const char* name;
        BenefitSeries chosen;
        Receipt choice;
        const char* age;
        const char* verdict;
    };
    const Case cases[] = {
        // Early from 60: 700 a year; falls below the scheduled total (6,000 at 70) at 70.
        {"early crossing", WithCumulative(60, {{60, 700}, {65, 4200}, {70, 5900}}), Receipt::Early,
         "70歳時", "下回ります。"},
        {"early never below", WithCumulative(60, {{60, 900}, {65, 5400}, {70, 20000}}),
         Receipt::Early, "85歳以後", "下回ります。"},
        // Deferred from 66: above the scheduled total first at 80.
        {"deferred crossing", WithCumulative(66, {{66, 500}, {80, 17000}}), Receipt::Deferred,
         "80歳時", "上回ります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the age and the third line depend on the case; the first two lines are the same
        // wording for early and deferred receipt.
        const CrossingMessage m = CrossingOf(scheduled, c.chosen, c.choice);
        EXPECT_EQ(m.age, c.age);
        EXPECT_EQ(m.line1, "に規定通り受給した");
        EXPECT_EQ(m.line2, "場合の総額を");
        EXPECT_EQ(m.line3, c.verdict);
    }
    // Comparing the scheduled receipt with itself names no crossing age.
    EXPECT_EQ(CrossingOf(scheduled, scheduled, Receipt::Scheduled).age, "");
}

TEST(TNEN2FRulesTest, RestoredReceiptFallsBackAndMovesTheAgeIntoTheSpin) {
    // Early receipt is open only for ages 60 to 62 here and deferred receipt is closed, so the
    // stored choice must be mapped onto what is available.
    ReceiptAvailability a;
    a.early = true;
    a.deferred = false;
    a.earlyFirstAge = 60;
    a.earlyLastAge = 62;  // a special case: the flat-rate part starts at 63
    struct Case {
        const char* name;
        int simType, simAge;
        Receipt choice;
        int age;
    };
    // In these cases simType 2 restores early and 3 deferred; an age above the spin's highest is
    // clamped to 62, and an unavailable kind falls back to scheduled at 65.
    const Case cases[] = {
        {"nothing confirmed", 0, 65, Receipt::Scheduled, 65},
        {"early within the spin", 2, 61, Receipt::Early, 61},
        {"early above the spin's highest", 2, 64, Receipt::Early, 62},
        {"deferred no longer available", 3, 67, Receipt::Scheduled, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_JNJR980_REC s;
        s.SIMTYPE = c.simType;
        s.SIMAGE = c.simAge;
        const ReceiptRequest req = RestoredReceipt(s, a);
        EXPECT_EQ(req.choice, c.choice);
        EXPECT_EQ(req.age, c.age);
    }
}

// ConfirmChoices reports true and marks the case modified only when a choice differs; the changed
// values are copied into rec.settings.
TEST(TNEN2FRulesTest, ConfirmingChangedChoicesMarksTheCase) {
    T_CASE_REC rec = test::CaseBuilder().Born("1952-06-15").Build();
    rec.MarkLoaded();
    T_JNJR980_REC same = rec.settings;
    // A change confined to N[0] must not count as a choice.
    same.N[0] = 123;  // per-age figures are not a choice
    EXPECT_FALSE(ConfirmChoices(rec, same));
    EXPECT_FALSE(rec.IsModified());

    T_JNJR980_REC changed = rec.settings;
    changed.SIMTYPE = 2;
    changed.SIMAGE = 62;
    changed.ChinAft60 = 200000;
    EXPECT_TRUE(ConfirmChoices(rec, changed));
    EXPECT_TRUE(rec.IsModified());
    EXPECT_EQ(rec.settings.SIMTYPE, 2);
    EXPECT_EQ(rec.settings.SIMAGE, 62);
    EXPECT_EQ(rec.settings.ChinAft60, 200000);
}

// Only EndProgram on a modified case with a non-empty name asks; the other close results and an
// unnamed case never do.
TEST(TNEN2FRulesTest, SaveQuestionOnlyWhenEndingANamedChangedCase) {
    T_CASE_REC rec;
    rec.person.NAME = "山田 太郎";
    EXPECT_FALSE(AsksToSave(BenefitCloseResult::EndProgram, rec));
    rec.MarkModified();
    EXPECT_TRUE(AsksToSave(BenefitCloseResult::EndProgram, rec));
    EXPECT_FALSE(AsksToSave(BenefitCloseResult::FirstPage, rec));
    EXPECT_FALSE(AsksToSave(BenefitCloseResult::BackToPage, rec));
    rec.person.NAME.clear();
    EXPECT_FALSE(AsksToSave(BenefitCloseResult::EndProgram, rec));
    // The question puts the name before fixed wording, with CRLF between its two sentences.
    EXPECT_EQ(SaveQuestion("山田 太郎"),
              "山田 太郎 さんのﾃﾞｰﾀは保存されていません。\r\n終了する前に保存しますか？");
}

TEST(TNEN2FRulesTest, InServiceInputs) {
    struct Period {
        const char* name;
        int fromAge, fromMonth, toAge, toMonth;
        bool refused;
    };
    const Period periods[] = {
        {"whole default period", 60, 1, 64, 12, false},
        {"end after start in one age", 62, 3, 62, 4, false},
        {"end on the start month in one age", 62, 4, 62, 4, true},
        {"end before start in one age", 62, 5, 62, 4, true},
        {"earlier month of a later age", 60, 5, 61, 4, false},
    };
    // An empty check text means the period is accepted; within one age the end month must come
    // after the start, while across ages any months pass.
    for (const Period& p : periods) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(WorkingPeriodCheck(p.fromAge, p.fromMonth, p.toAge, p.toMonth).empty(),
                  !p.refused);
    }
    // The default 150,000 yields to a lower wage at 60 only where that panel is enabled.
    EXPECT_EQ(WageShown(150000, 120000, true), 120000);
    // With the panel disabled the default stays even when the wage at 60 is lower, and a higher
    // wage at 60 never replaces it.
    EXPECT_EQ(WageShown(150000, 120000, false), 150000);
    EXPECT_EQ(WageShown(150000, 310000, true), 150000);
    EXPECT_EQ(WageShown(180000, 120000, true), 180000);
}

TEST(TNEN2FRulesTest, HintsAndMonthlyTexts) {
    // Hint texts have CRLF turned into LF for the tooltip.
    EXPECT_EQ(HintText("【従前額保証】\r\n310,000円×0.0075×336月"),
              "【従前額保証】\n310,000円×0.0075×336月");
    // 1,108,300 / 12 = 92,358.33 -> 92,358.
    EXPECT_EQ(MonthlyText(1108300), "（月額 92,358円）");
}

}  // namespace
}  // namespace vernoa
