/*
 * Table-driven checks of the two month rules behind TNEN45F's entry fields, run without any
 * widget. CheckKanyuLeft refuses more enrollment months than are left and pulls the additional
 * months down to the enrollment months. CheckFukaLeft refuses more additional months than
 * enrollment months, and asks for focus to go back when none are enrolled.
 */
#include "ui/benefit/TNEN45FRules.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

TEST(TNEN45FRulesTest, LeavingTheMonthsOfEnrollment) {
    struct Case {
        const char* name;
        int kanyu, fuka, maxMonths;
        const char* message;
        int fukaAfter;
    };
    const Case cases[] = {
        {"above the months left", 56, 10, 55, "加入可能月数（ 55ヶ月）を超えています。", 10},
        {"the months left", 55, 10, 55, "", 10},
        {"fewer than the additional months: they follow", 20, 30, 55, "", 20},
        {"0 takes the additional months to 0", 0, 5, 55, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With kanyu 20 and fuka 30, fuka comes back as 20. With kanyu 56 over a maximum of 55,
        // the message is set and fuka stays 10.
        const KanyuCheck check = CheckKanyuLeft(c.kanyu, c.fuka, c.maxMonths);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.fuka, c.fukaAfter);
    }
}

TEST(TNEN45FRulesTest, LeavingTheMonthsOfAdditionalPremium) {
    struct Case {
        const char* name;
        int kanyu, fuka;
        const char* message;
        bool toKanyu;
    };
    const Case cases[] = {
        {"up to the months of enrollment", 30, 30, "", false},
        {"none", 0, 0, "", false},
        {"above them", 30, 31, "任意加入する月数を超えます。", false},
        {"before any month of enrollment", 0, 5, "先に任意加入する月数を入力して下さい。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of these cases, only kanyu 0 with fuka 5 sets toKanyu.
        const FukaCheck check = CheckFukaLeft(c.kanyu, c.fuka);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.toKanyu, c.toKanyu);
    }
}

}  // namespace
}  // namespace vernoa
