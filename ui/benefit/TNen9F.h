#pragma once

#include <functional>

#include "ui/Form.h"

class QButtonGroup;
class QGroupBox;

namespace vernoa {

// The documents of the print selection window by tag.
namespace PrintTag {
inline constexpr int RequestLetter = 1;  // 年金相談依頼状
inline constexpr int PeriodRequest = 2;  // 厚生年金保険加入期間調査依頼書
inline constexpr int Statement = 3;      // 年金受給見込額明細
inline constexpr int CheckSheet = 4;     // 年金計算チェックシート
inline constexpr int IncomeTable = 5;    // 収入額連年表
inline constexpr int BenefitTable = 6;   // 年金受給見込額連年表
}  // namespace PrintTag

// The print selection window "印刷": the adviser chooses one of the benefit screen's documents
// and prints it; the window stays open for the next one until "戻る(F1)".
class TNen9F : public Form {
    Q_OBJECT
public:
    // Prints the document of a tag (PrintTag).
    using PrintDocument = std::function<void(int tag)>;

    explicit TNen9F(PrintDocument print, QWidget* parent = nullptr);

    // The tag of the document chosen.
    int ChosenTag() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PrintDocument print_;
    QGroupBox* group_ = nullptr;
};

}  // namespace vernoa
