/*
 * Fixed captions, hints and messages used by the increase simulation screen and its graph, grouped
 * by the part of the screen that shows them.
 */
#pragma once

// The captions and messages of the basic pension increase simulation TNEN45F, exactly as the
// system writes them.
namespace vernoa::texts::increase {

inline constexpr const char* kCaption = "基礎年金の増額シミュレーション";
// The two halves are joined with a line break into the one note label at the top of the screen.
inline constexpr const char* kNote1 = "６０歳以降６５歳までの間で、基礎年金を増額するた";
inline constexpr const char* kNote2 = "めに国民年金に加入する場合の損得を試算します。";
// The hint of the benefit screen's button that opens the simulation.
inline constexpr const char* kOpenHint = "基礎年金の増額ｼﾐｭﾚｰｼｮﾝ";

// Both button captions carry their function key in the text itself.
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kClear = "ｸﾘｱ(F2)";

// The client's figures today.
inline constexpr const char* kFullMonths = "満額受給に必要な月数";
inline constexpr const char* kMonths = "ヶ月";
inline constexpr const char* kYen = "円";
inline constexpr const char* kNowMonths = "現状の加入月数";
inline constexpr const char* kNeedBefore = "満額受給まで、あと";
inline constexpr const char* kNeedAfter = "ヶ月必要です";
inline constexpr const char* kNow = "現状の";
inline constexpr const char* kKiso = "基礎年金";
inline constexpr const char* kKisoHint = "付加年金を含む";
// Used as the unit after the current basic pension field, and it also introduces the fuka amount
// beside it.
inline constexpr const char* kNowFuka = "円  内付加年金";
inline constexpr const char* kFullOutOfReach = "満額受給 不可";

// The two inputs.
inline constexpr const char* kKanyu = "任意加入する月数";
inline constexpr const char* kFuka = "付加保険料を納付する期間";
inline constexpr const char* kFukaHint = "入力後、Enterｷｰを押して下さい";
// Shown after the maximum month count, which the screen puts in front of it.
inline constexpr const char* kKanyuHintAfter = "ヶ月以内で入力し、Enterｷｰを押して下さい";

// The results.
inline constexpr const char* kResultTab = "ｼﾐｭﾚｰｼｮﾝ結果";
inline constexpr const char* kGraphTab = "ｸﾞﾗﾌ表示";
inline constexpr const char* kEstimateNote = "※現在の保険料での概算";
inline constexpr const char* kPaidGroup = "納付保険料";
inline constexpr const char* kPremium = "保険料";
inline constexpr const char* kFukaPremium = "付加保険料";
inline constexpr const char* kTotal = "合 計";
inline constexpr const char* kPensionGroup = "年金額（年額）";
inline constexpr const char* kFukaPension = "付加年金";
inline constexpr const char* kIncreased = "円増加";
inline constexpr const char* kFullReached = "満額受給";
inline constexpr const char* kResultHint = "納付した保険料と年金額の増加分を比較して";

// The graph.
inline constexpr const char* kAgeFirst = "65";
// This is drawn centred on the width of the last age alone, so the unit text trails to the right
// of the tick.
inline constexpr const char* kAgeLast = "80  （歳）";
inline constexpr const char* kAgeAxis = "年齢";
inline constexpr const char* kAmountAxis = "総額";
inline constexpr const char* kAmountUnit = "（円）";
inline constexpr const char* kCurrentLine = "現状";
// Also sets the legend's width, together with a sample amount text.
inline constexpr const char* kIncreasedLine = "任意加入した場合";

}  // namespace vernoa::texts::increase
