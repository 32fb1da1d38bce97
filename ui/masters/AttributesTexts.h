/*
 * Captions and messages of the master attributes screen. The two-element arrays hold one entry per
 * attribute, matching that screen's two tabs.
 */
#pragma once

// The captions and messages of the master attributes screen TNENATF, exactly as the system
// writes them.
namespace vernoa::texts::attributes {

inline constexpr const char* kCaption = "ﾏｽﾀ属性登録";
// Index 0 is the first attribute and index 1 the second, in both this array and kTitleHeading.
inline constexpr const char* kTab[] = {"ﾏｽﾀ属性１", "ﾏｽﾀ属性２"};
inline constexpr const char* kTitleHeading[] = {"「ﾏｽﾀ属性１」で表示する項目名",
                                                "「ﾏｽﾀ属性２」で表示する項目名"};
// The set and change captions carry the same Alt+S accelerator.
inline constexpr const char* kSetTitle = "設定(&S)";
inline constexpr const char* kChangeTitle = "変更(&S)";
inline constexpr const char* kAddTab = "追加";
inline constexpr const char* kChangeTab = "修正";
inline constexpr const char* kDeleteTab = "削除";
inline constexpr const char* kAddNote = "追加するﾃﾞｰﾀを入力して、ﾎﾞﾀﾝを押して下さい。";
inline constexpr const char* kChangeNote = "修正するﾃﾞｰﾀを選択して、修正後にﾎﾞﾀﾝを押して下さい。";
inline constexpr const char* kDeleteNote = "削除するﾃﾞｰﾀを選択して、ﾎﾞﾀﾝを押して下さい。";
inline constexpr const char* kCode = "ｺｰﾄﾞ";
inline constexpr const char* kName = "名前";
inline constexpr const char* kReference = "現在の状態を参考表示";
inline constexpr const char* kAdd = "追加(&A)";
inline constexpr const char* kChange = "修正(&U)";
inline constexpr const char* kDelete = "削除(&D)";
inline constexpr const char* kClose = "閉じる(&C)";
inline constexpr const char* kListHint = "ｽﾍﾟｰｽで開きます";
// The field names the width refusal names.
inline constexpr const char* kTitleField = "項目名";

inline constexpr const char* kDuplicate = "既に同じ内容のﾃﾞｰﾀが登録されています。";
inline constexpr const char* kDeleteQuestion = "削除してもよろしいですか？";
// This text breaks its line with a plain \n, unlike the \r\n used in the import messages.
inline constexpr const char* kNoValuesQuestion =
    "項目にはﾃﾞｰﾀが存在しないため、項目名は無効になります。\nよろしいですか？";
inline constexpr const char* kAddValues = "ﾃﾞｰﾀを追加して下さい。";

}  // namespace vernoa::texts::attributes
