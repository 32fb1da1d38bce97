/*
 * Checks the era helpers against fixed cases: the era and era year of a day, the year-month text
 * of a month number, and how FormatDate expands pattern letters into era and Gregorian text.
 */
#include "core/Era.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::D;

// Month numbers count from January 1900 as 1, so 151 is July 1912. Its first day comes before the
// change of era on 30 July, so it reads as Meiji 45, and 152 is the first Taisho month.
TEST(EraTest, YearMonthTextTakesTheEraOfTheFirstDay) {
    struct Case {
        int month;
        const char* text;
    };
    for (const Case& c :
         {Case{150, "明治45年06月"}, Case{151, "明治45年07月"}, Case{152, "大正01年08月"},
          Case{324, "大正15年12月"}, Case{325, "昭和02年01月"}, Case{1069, "昭和64年01月"},
          Case{1070, "平成01年02月"}, Case{1228, "平成14年04月"}, Case{1432, "平成31年04月"},
          Case{1433, "令和01年05月"}, Case{1524, "令和08年12月"}}) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(EraYearMonthText(c.month), c.text);
    }
}

TEST(EraTest, EraBoundariesByDay) {
    struct Case {
        const char* date;
        const char* era;
        int year;
    };
    for (const Case& c : {Case{"1912-07-29", "明治", 45}, Case{"1912-07-30", "大正", 1},
                          Case{"1926-12-24", "大正", 15}, Case{"1926-12-25", "昭和", 1},
                          Case{"1989-01-07", "昭和", 64}, Case{"1989-01-08", "平成", 1},
                          Case{"2019-04-30", "平成", 31}, Case{"2019-05-01", "令和", 1}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(EraOfDate(D(c.date)).name, c.era);
        EXPECT_EQ(EraYear(D(c.date)), c.year);
    }
}

// g gives the one-letter era and gg or ggg the full name, ee pads the era year to two digits, and
// m and d stay unpadded. Quoted text is copied as is, aaa and aaaa give the short and long
// weekday, and uppercase YYYY/MM/DD reads as lowercase.
TEST(EraTest, DisplayPatterns) {
    const DateTime afternoon{D("2011-09-05"), 15, 7, 9};
    struct Case {
        const char* pattern;
        const char* text;
    };
    for (const Case& c : {
             Case{"gggee\"年\"mm\"月\"dd\"日\"", "平成23年09月05日"},
             Case{"ggee\"年\"mm\"月\"dd\"日\"", "平成23年09月05日"},
             Case{"ggg ee\"年\"mm\"月\"dd\"日\"", "平成 23年09月05日"},
             Case{"gggee\"年\"mm\"月\"", "平成23年09月"},
             Case{"ggg ee\"年\" m\"月\" d\"日\"", "平成 23年 9月 5日"},
             Case{"ge.m.d", "平23.9.5"},
             Case{"yyyy/mm/dd\"(\"aaa\")\"", "2011/09/05(月)"},
             Case{"aaaa", "月曜日"},
             Case{"yyyymmdd", "20110905"},
             Case{"yyyymmddhhnnss", "20110905150709"},
             Case{"yyyy\"/\"mm\"/\"dd\" \"ampm\" \"hh\":\"nn", "2011/09/05 午後 03:07"},
             Case{"YYYY/MM/DD", "2011/09/05"},
         }) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatDate(afternoon, c.pattern), c.text);
    }
    // hh runs on a 12-hour clock, so half past midnight shows 12 after 午前.
    EXPECT_EQ(FormatDate(DateTime{D("2019-05-01"), 0, 30, 0}, "gggee\"年\" ampm hh"),
              "令和01年 午前 12");
    EXPECT_EQ(FormatDate(Date{}, "yyyymmdd"), "");
}

}  // namespace
}  // namespace vernoa
