#pragma once

// The captions and messages of the user-defined raise pattern screen TNen31F, exactly as the
// system writes them.
namespace vernoa::texts::model_pattern {

inline constexpr const char* kCaption = "任意ﾓﾃﾞﾙ昇給ﾊﾟﾀｰﾝ設定";
inline constexpr const char* kEntryTab = "係数入力";
inline constexpr const char* kGraphTab = "係数グラフ";
inline constexpr const char* kColumnHeading = "年齢   係数";
inline constexpr const char* kRegister = "登録(F8)";
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kZeroRefused = "係数には、0以外の値を設定して下さい。";
inline constexpr const char* kChangedQuestion = "ﾃﾞｰﾀが変更されています。登録しますか？";
inline constexpr const char* kRegistered = "登録が完了しました。";
inline constexpr const char* kNotRegistered = "係数を登録できませんでした。";

}  // namespace vernoa::texts::model_pattern
