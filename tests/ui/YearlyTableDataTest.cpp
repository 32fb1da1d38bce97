/*
 * Checks three text builders of the yearly table: ReceiptPatternText, WorkAfter60Text and
 * YearlyHeaderOf. Each is given fixed inputs and compared with an exact expected string.
 */
#include "ui/benefit/YearlyTableData.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

TEST(YearlyTableDataTest, ReceiptPatternNamesTheStartAndTheChoice) {
    struct Case {
        const char* name;
        ReceiptRequest req;
        bool methodShown;
        const char* text;
    };
    // The early-method suffix appears only when methodShown is true, and Partial or Whole decides
    // which suffix. Scheduled and deferred receipt never carry one.
    const Case cases[] = {
        {"scheduled", {Receipt::Scheduled, 65, 1, EarlyMethod::Whole}, false, "規定通り受給"},
        {"early, no choice of method",
         {Receipt::Early, 62, 4, EarlyMethod::Whole},
         false,
         "62歳4ヶ月から繰上げ受給"},
        {"early, partial method offered",
         {Receipt::Early, 62, 4, EarlyMethod::Partial},
         true,
         "62歳4ヶ月から繰上げ受給(一部繰上げ)"},
        {"early, whole method offered",
         {Receipt::Early, 60, 1, EarlyMethod::Whole},
         true,
         "60歳1ヶ月から繰上げ受給(全部繰上げ)"},
        {"deferred",
         {Receipt::Deferred, 66, 1, EarlyMethod::Whole},
         false,
         "66歳1ヶ月から繰下げ受給"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReceiptPatternText(c.req, c.methodShown).toStdString(), c.text);
    }
}

// ZaiSyubetsu 1 names the scheme, and the start and end ages and months name the period. With the
// flag false, only the not-working text remains, whatever the period.
TEST(YearlyTableDataTest, WorkAfterSixtyNamesThePeriodAndTheScheme) {
    T_JNJR980_REC s;
    s.FromAge = 60;
    s.FromMonth = 4;
    s.ToAge = 64;
    s.ToMonth = 12;
    s.ZaiSyubetsu = 1;
    EXPECT_EQ(WorkAfter60Text(s, true).toStdString(),
              "就労する（60歳4ヶ月から64歳12ヶ月まで、国家公務員等共済組合）");
    EXPECT_EQ(WorkAfter60Text(s, false).toStdString(), "就労しない");
}

TEST(YearlyTableDataTest, HeaderOfTheClient) {
    T_JNJR99_REC p;
    p.NAME = "鈴木 花子";
    p.SEX = false;
    p.BIRTH = {1953, 11, 15};
    p.HAIGUSYA = false;
    p.FUYOU = 2;
    // SEX false gives the female text, 1953 appears as Showa 28 with a leading space, and
    // 2011-10-01 appears as Heisei 23. A true last argument appends the honorific to the name.
    const YearlyHeader plain = YearlyHeaderOf(p, {2011, 10, 1}, false);
    EXPECT_EQ(plain.name.toStdString(), "鈴木 花子");
    EXPECT_EQ(plain.sex.toStdString(), "女性");
    EXPECT_EQ(plain.birth.toStdString(), "昭和 28年11月15日");
    EXPECT_FALSE(plain.spouse);
    EXPECT_EQ(plain.dependants, 2);
    EXPECT_EQ(plain.made.toStdString(), "平成23年 10月 1日");
    EXPECT_EQ(YearlyHeaderOf(p, {2011, 10, 1}, true).name.toStdString(), "鈴木 花子 様");
}

}  // namespace
}  // namespace vernoa
