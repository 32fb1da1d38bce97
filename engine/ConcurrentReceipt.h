#pragma once

#include <array>
#include <string>
#include <vector>

namespace vernoa {

// The ways a client with a survivors' pension may draw it with her own old-age benefits from 65.
enum class ReceiptWay { None = 0, OldAge = 1, Survivors = 2, Mixed = 3 };

// What one way pays.
struct ReceiptPattern {
    double basic = 0;      // 老齢基礎年金
    double employees = 0;  // 老齢厚生(退職共済)年金
    double survivors = 0;  // 遺族厚生(共済)年金
    double total = 0;
};

struct ConcurrentReceipt {
    ReceiptWay winner = ReceiptWay::None;
    std::array<ReceiptPattern, 3> patterns{};  // old-age, survivors', mixed
    std::vector<std::string> memo;             // the memo of the winner's pattern

    const ReceiptPattern& Pattern(ReceiptWay way) const {
        return patterns[static_cast<size_t>(way) - 1];
    }
};

// Compares the three ways for the old-age basic pension, the old-age total (basic plus the
// employees' or mutual-aid pension) and the survivors' pension received. A survivors' pension of
// 0 compares nothing.
ConcurrentReceipt CompareConcurrentReceipt(double oldAgeBasic, double oldAgeTotal, double survivors,
                                           bool female);

}  // namespace vernoa
