/*
 * Tests three date readers. ParseEightDigits reports error codes, ParseEraText reads Japanese era
 * texts, and ParseLocaleDate reads year-month-day texts with a separator.
 */
#include "core/DateParse.h"

#include <gtest/gtest.h>

#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

using test::D;

TEST(DateParseTest, EightDigitsWithErrorCodes) {
    struct Case {
        const char* text;
        EightDigitError error;
    };
    for (const Case& c :
         {Case{"20030401", EightDigitError::None}, Case{"2003041", EightDigitError::WrongLength},
          Case{"200304011", EightDigitError::WrongLength},
          Case{"2003O401", EightDigitError::NotAnInteger},
          Case{"20030230", EightDigitError::NotADate}, Case{"20031301", EightDigitError::NotADate},
          Case{"00000000", EightDigitError::NotADate}}) {
        SCOPED_TRACE(c.text);
        // A letter O among the digits gives NotAnInteger, while impossible days, month 13 and all
        // zeros fail as NotADate.
        EXPECT_EQ(ParseEightDigits(c.text).error, c.error);
    }
    EXPECT_EQ(ParseEightDigits("20030401").date, D("2003-04-01"));
    // ParseEightDigitsOrEmpty returns an empty result on any error.
    EXPECT_TRUE(ParseEightDigitsOrEmpty("20030230").empty());
}

TEST(DateParseTest, EraTexts) {
    struct Case {
        const char* text;
        const char* date;  // empty: the parse fails
    };
    // Era texts accept 元年 for year one, full-width digits, spaces between parts, and plain eight
    // digits. A 大正 date, a missing or impossible day, slashes and full-width eight digits are
    // refused.
    for (const Case& c : {
             Case{"平成元年4月1日", "1989-04-01"},
             Case{"昭和35年12月5日", "1960-12-05"},
             Case{"昭和３５年１２月５日", "1960-12-05"},
             Case{"平成 23年 9月 5日", "2011-09-05"},
             Case{"令和元年5月1日", "2019-05-01"},
             Case{"令和3年10月20日", "2021-10-20"},
             Case{"20030401", "2003-04-01"},
             Case{"大正15年3月1日", ""},
             Case{"２００３０４０１", ""},
             Case{"平成23年9月", ""},
             Case{"平成23年2月30日", ""},
             Case{"平成23/9/5", ""},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseEraText(c.text);
        if (*c.date == '\0') {
            EXPECT_FALSE(parsed.has_value());
        } else {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, D(c.date));
        }
    }
}

TEST(DateParseTest, LocaleDatesAcceptEachSeparator) {
    EXPECT_EQ(ParseLocaleDate("2011/09/05"), D("2011-09-05"));
    EXPECT_EQ(ParseLocaleDate("2011-9-5"), D("2011-09-05"));
    EXPECT_EQ(ParseLocaleDate("2011.09.05"), D("2011-09-05"));
    // Single-digit months and days are accepted. Two-digit years, a missing or empty part and
    // trailing text are not.
    for (const char* bad :
         {"2011/02/30", "11/09/05", "2011/09", "2011//05", "abc", "2011/09/05x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseLocaleDate(bad).has_value());
    }
}

}  // namespace
}  // namespace vernoa
