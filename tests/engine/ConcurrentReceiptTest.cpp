/*
 * Checks CompareConcurrentReceipt. It takes an old-age basic amount, an old-age total, a
 * survivors' pension and a flag, builds three receipt patterns and names the largest as the
 * winner. By the cases' own sums, the survivors' way is basic plus the survivors' pension, and the
 * old-age way is the total. The mixed way is basic, plus half of the total above basic, plus two
 * thirds of the survivors' pension. When the two single ways tie, the mixed way still wins if it
 * is larger.
 */
#include "engine/ConcurrentReceipt.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

TEST(ConcurrentReceiptTest, Winner) {
    struct Case {
        const char* name;
        double kb, total, survivors;
        ReceiptWay winner;
        double mixedSurvivorsShown;
    };
    const std::vector<Case> cases{
        // Survivors' way 1,780,000; mixed 780,000 + 360,000 + 666,666.67 = 1,806,666.67.
        {"mixed beats the survivors' way", 780000, 1500000, 1000000, ReceiptWay::Mixed, 666700},
        // Single ways 1,380,000 and 1,500,000; mixed 780,000 + 360,000 + 400,000 = 1,540,000.
        {"mixed beats the old-age way", 780000, 1500000, 600000, ReceiptWay::Mixed, 400000},
        // The single ways tie at 1,500,000; mixed 780,000 + 360,000 + 480,000 = 1,620,000.
        {"single ways tie", 780000, 1500000, 720000, ReceiptWay::Mixed, 480000},
        // Survivors' way 2,780,000 against mixed 1,140,000 + 1,333,333.33.
        {"survivors' way", 780000, 1500000, 2000000, ReceiptWay::Survivors, 1333300},
        // Mixed 780,000 + 360,000 + 200,000 = 1,340,000 below 1,500,000.
        {"old-age way", 780000, 1500000, 300000, ReceiptWay::OldAge, 200000},
        // 375 × 2/3 = 250: half a hundred, to the even 200.
        {"survivors' part to the even hundred", 780000, 1500000, 375, ReceiptWay::OldAge, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConcurrentReceipt r = CompareConcurrentReceipt(c.kb, c.total, c.survivors, true);
        EXPECT_EQ(r.winner, c.winner);
        // The mixed pattern shows its survivors' part rounded to the hundred, with a half going to
        // the even hundred: 666,666.67 gives 666,700, and 250 gives 200.
        EXPECT_EQ(r.Pattern(ReceiptWay::Mixed).survivors, c.mixedSurvivorsShown);
        EXPECT_EQ(r.Pattern(ReceiptWay::Survivors).total, c.kb + c.survivors);
        EXPECT_EQ(r.Pattern(ReceiptWay::OldAge).total, c.total);
    }
}

TEST(ConcurrentReceiptTest, NothingToCompareWithoutASurvivorsPension) {
    // A survivors' pension of 0 leaves nothing to compare, so the winner is None and no memo line
    // is written.
    const ConcurrentReceipt r = CompareConcurrentReceipt(780000, 1500000, 0, true);
    EXPECT_EQ(r.winner, ReceiptWay::None);
    EXPECT_TRUE(r.memo.empty());
}

TEST(ConcurrentReceiptTest, MixedWayMemoForAWoman) {
    // The memo gets one more line when the last argument is true.
    EXPECT_EQ(CompareConcurrentReceipt(780000, 1500000, 1000000, true).memo.size(), 3u);
    EXPECT_EQ(CompareConcurrentReceipt(780000, 1500000, 1000000, false).memo.size(), 2u);
}

}  // namespace
}  // namespace vernoa
