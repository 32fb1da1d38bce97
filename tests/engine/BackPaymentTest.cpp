/*
 * Tests the back-payment engine: the monthly premium of each fiscal-year row of its table, how
 * entered exempt periods split into months per row after months too old to pay are dropped, and
 * the messages that validate the periods and the chosen month.
 */
#include "engine/BackPayment.h"

#include <gtest/gtest.h>

#include "core/Calendar.h"

namespace vernoa {
namespace {

// Month numbers count from January 1900, so M(2011, 6) is 1338.
int M(int year, int month) {
    return MonthNumber(year, month);
}

TEST(BackPaymentTest, MonthlyBackPaymentsOfTheTable) {
    // Row 0 is fiscal 2000 and row 10 is fiscal 2010, so fiscal 2009's 12 months total 12 × 14,660
    // = 175,920.
    const Yen expected[] = {15770, 15180, 14590, 14360, 14180, 14220,
                            14260, 14340, 14410, 14660, 15100};
    const std::vector<BackPaymentYear>& years = BackPaymentYears();
    ASSERT_EQ(years.size(), std::size(expected));
    for (size_t i = 0; i < years.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MonthlyBackPayment(years[i]), expected[i]);
    }
}

TEST(BackPaymentTest, MonthsByFiscalYear) {
    struct Case {
        const char* name;
        ExemptPeriods periods;
        int tooOld;
        size_t row;
        int months;
        Yen total;
    };
    const int june2011 = M(2011, 6);
    // Each case holds three {start, end} periods, with {} as an empty one. Against June 2011,
    // 2000/4 to 2001/3 is wholly too old, and fiscal 2009 counts the same whichever slot it is
    // entered in.
    const Case cases[] = {
        // L = June 2001: April 2000 to May 2001 can no longer be paid back; June 2001 to
        // March 2002 are 10 months of fiscal 2001 at 15,180
        {"partly too old", {{{M(2000, 4), M(2002, 3)}, {}, {}}}, 14, 1, 10, 151800},
        {"fiscal 2009", {{{M(2009, 4), M(2010, 3)}, {}, {}}}, 0, 9, 12, 175920},
        {"only the second period", {{{}, {M(2009, 4), M(2010, 3)}, {}}}, 0, 9, 12, 175920},
        // months after the table count in its last row
        {"after the table", {{{M(2011, 4), M(2011, 5)}, {}, {}}}, 0, 10, 2, 30200},
        {"wholly too old", {{{M(2000, 4), M(2001, 3)}, {}, {}}}, 12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(CheckBackPayment(c.periods).message, "");
        const BackPaymentResult r = ComputeBackPayment(c.periods, june2011);
        EXPECT_EQ(r.monthsTooOld, c.tooOld);
        ASSERT_EQ(r.months.size(), BackPaymentYears().size());
        EXPECT_EQ(r.months[c.row], c.months);
        EXPECT_EQ(r.total, c.total);
    }
}

TEST(BackPaymentTest, Checks) {
    struct Case {
        const char* name;
        ExemptPeriods periods;
        const char* message;
        int period;
        bool endField;
    };
    // The check gives the period index and whether its end field is at fault. An overlap is
    // reported on the later period, and sharing a single month, as March 2006 does here, already
    // counts.
    const Case cases[] = {
        {"nothing", {}, "期間を入力して下さい。", 0, false},
        {"start without end", {{{}, {M(2005, 4), 0}, {}}}, "至年月を入力して下さい。", 1, true},
        {"end without start", {{{0, M(2005, 4)}, {}, {}}}, "自年月を入力して下さい。", 0, false},
        {"backwards", {{{M(2006, 4), M(2005, 4)}, {}, {}}}, "期間が不正です。", 0, false},
        {"overlap in March 2006",
         {{{M(2005, 4), M(2006, 3)}, {M(2006, 3), M(2006, 6)}, {}}},
         "期間が重複しています。",
         1,
         false},
        {"third overlaps the first",
         {{{M(2005, 4), M(2006, 3)}, {M(2007, 1), M(2007, 2)}, {M(2004, 1), M(2005, 4)}}},
         "期間が重複しています。",
         2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackPaymentCheck check = CheckBackPayment(c.periods);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.period, c.period);
        EXPECT_EQ(check.endField, c.endField);
    }
    // The current month itself is refused, and month 316, April 1926, is the first month accepted.
    EXPECT_EQ(CheckChosenMonth(M(2011, 6), M(2011, 6)).message, "本月以降の入力はできません。");
    EXPECT_EQ(CheckChosenMonth(315, M(2011, 6)).message,
              "大正15年(西暦1926年)4月以前の年月は、\r\n旧法のため対応していません。");
    EXPECT_EQ(CheckChosenMonth(316, M(2011, 6)).message, "");
}

}  // namespace
}  // namespace vernoa
