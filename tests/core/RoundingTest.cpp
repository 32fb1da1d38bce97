/*
 * Pins the rounding helpers, the 100-yen rounding of amounts and the thousands-separated amount
 * text, covering halves, negatives and floating-point noise.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

TEST(RoundingTest, EveryHelperOnHalvesAndNegatives) {
    struct Case {
        double value;
        double halfAway, truncated, up, halfEven;
    };
    for (const Case& c : {
             // RoundUp goes toward positive infinity, so −2.5 and −2.01 both give −2. Half-even
             // sends 2.5 to 2 and 3.5 to 4.
             Case{2.5, 3, 2, 3, 2},
             Case{-2.5, -3, -2, -2, -2},
             Case{3.5, 4, 3, 4, 4},
             Case{2.99, 3, 2, 3, 3},
             Case{2.01, 2, 2, 3, 2},
             Case{-2.01, -2, -2, -2, -2},
             Case{0.0, 0, 0, 0, 0},
             // Held to four decimals first: float noise does not tip a rounding.
             Case{240.0000001, 240, 240, 240, 240},
             Case{2.49999999, 3, 2, 3, 2},
             Case{1.99999999, 2, 2, 2, 2},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.halfAway);
        EXPECT_EQ(Truncate(c.value), c.truncated);
        EXPECT_EQ(RoundUp(c.value), c.up);
        EXPECT_EQ(RoundHalfEven(c.value), c.halfEven);
    }
}

TEST(RoundingTest, HundredYenTakesHalvesUp) {
    // 804,200 × 0.981 = 788,920.2, which drops to 788,900. An exact half such as 788,950 or −150
    // moves away from zero.
    EXPECT_EQ(RoundTo100Yen(804200 * 0.981), 788900);
    EXPECT_EQ(RoundTo100Yen(788950), 789000);
    EXPECT_EQ(RoundTo100Yen(788949.99), 788900);
    EXPECT_EQ(RoundTo100Yen(-150), -200);
    EXPECT_EQ(RoundTo100Yen(0), 0);
}

TEST(RoundingTest, AmountDisplay) {
    EXPECT_EQ(FormatAmount(0), "0");
    EXPECT_EQ(FormatAmount(999), "999");
    EXPECT_EQ(FormatAmount(1000), "1,000");
    EXPECT_EQ(FormatAmount(788900), "788,900");
    // The fraction is rounded before grouping, so 1,234,567.5 shows as 1,234,568.
    EXPECT_EQ(FormatAmount(1234567.5), "1,234,568");
    EXPECT_EQ(FormatAmount(-1234567), "-1,234,567");
}

}  // namespace
}  // namespace vernoa
