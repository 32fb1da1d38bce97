/*
 * Checks that CompareVersions orders dotted versions by the numbers of their parts and that
 * MajorVersionOf reads the first number. Each case is also checked with its arguments swapped, so
 * the order must come out the same both ways.
 */
#include <gtest/gtest.h>

#include "update/VersionOrder.h"

namespace vernoa {
namespace {

struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    int expected;  // -1: a before b, 0: same, 1: a after b
};

TEST(VersionOrderTest, OrdersVersionsByTheirNumbers) {
    // Parts compare as numbers, not as text: "10" comes after "9", "01" equals "1", and missing
    // parts count as 0. The forced-latest text sorts after every version, and text that is no
    // version sorts after one.
    const OrderCase cases[] = {
        {"last part 10 after 9", "11.1.1.10", "11.1.1.9", 1},
        {"same text", "11.1.1.3", "11.1.1.3", 0},
        {"missing parts count as 0", "11.1", "11.1.0.0", 0},
        {"an earlier part decides", "11.2", "11.1.9.9", 1},
        {"major 9 before major 10", "9.9.9.9", "10.0.0.0", -1},
        {"leading zeros are numbers", "11.01", "11.1", 0},
        {"the forced latest after every version", "最新バージョン不明", "99.99.99.99", 1},
        {"a version before any other text", "11.1.1.3", "abc", -1},
        {"no text before every version", "", "0", -1},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int got = CompareVersions(c.a, c.b);
        // Only the sign is compared, since any positive or negative value may be returned.
        EXPECT_EQ((got > 0) - (got < 0), c.expected);
        const int back = CompareVersions(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.expected);
    }
}

TEST(VersionOrderTest, MajorVersionIsTheFirstNumber) {
    EXPECT_EQ(MajorVersionOf("11.1.1.3"), 11);
    EXPECT_EQ(MajorVersionOf("10"), 10);
    // Empty text gives 0.
    EXPECT_EQ(MajorVersionOf(""), 0);
}

}  // namespace
}  // namespace vernoa
