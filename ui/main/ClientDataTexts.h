/*
 * Holds the fixed captions and messages of the client data page and its spouse-name dialog as
 * narrow string constants, grouped by tab, caption, message, leaving the page, and dialog. Nothing
 * here computes anything; the rules and widgets pick the texts. Messages that span two lines carry
 * "\r\n" inside the string. Some entries are fragments rather than sentences, so the order in
 * which callers join them matters. The caption pairs for wife and husband share one struct, so the
 * page can swap a whole set at once when the client's sex changes.
 */
#pragma once

// The captions and messages of the client data page (page 0 of the main window) and of its
// spouse-name dialog TNENHEF, exactly as the system writes them.
namespace vernoa::texts::client {

// Tabs of ZokuPageCtrl.
inline constexpr const char* kPersonTab = "本人・配偶者";
inline constexpr const char* kDependantsTab = "扶養者";
inline constexpr const char* kOkinawaTab = "沖縄・障害";
inline constexpr const char* kAddressTab = "住所等";
inline constexpr const char* kAttributesTab = "マスタ属性・コメント";

// Captions.
inline constexpr const char* kName = "氏　名";
inline constexpr const char* kKana = "ﾌﾘｶﾞﾅ";
inline constexpr const char* kSex = "性別";
inline constexpr const char* kMale = "男性";
inline constexpr const char* kFemale = "女性";
inline constexpr const char* kBirth = "生年月日";
inline constexpr const char* kSpouseYes = "あり";
inline constexpr const char* kSpouseNo = "なし";
inline constexpr const char* kMarriage = "結婚日";
inline constexpr const char* kNoSupplement = "年収が850万円超なので加給年金の対象外とする";
inline constexpr const char* kSpouseSwitch = "夫・妻切替";
// This hint is written in half-width katakana, like several other hints and messages below.
inline constexpr const char* kSpouseDropHint = "ここに配偶者のｱｲｺﾝをﾄﾞﾛｯﾌﾟしてｾｯﾄできます";
inline constexpr const char* kDependantsCount = "扶養者数";
// The range in this hint is the only limit on the dependant count that this file states.
inline constexpr const char* kDependantsCountHint = "↑と↓ｷｰで扶養者数が増減します（0～9）";
inline constexpr const char* kDisabledMark = "※障害者はチェックマークを付ける";
inline constexpr const char* kOkinawaQuestion = "沖縄に居住していたことがありますか？";
inline constexpr const char* kYes = "はい";
inline constexpr const char* kNo = "いいえ";
inline constexpr const char* kOkinawaFrom = "自年月";
inline constexpr const char* kOkinawaTo = "～至年月";
inline constexpr const char* kDisabilityQuestion = "現在、障害厚生（共済）年金を受給中ですか？";
inline constexpr const char* kDisabilityKosei = "障害厚生";
inline constexpr const char* kDisabilityKyosai = "障害共済";
inline constexpr const char* kGrade = "等級";
inline constexpr const char* kZip = "郵便番号";
inline constexpr const char* kAddress = "住     所";
inline constexpr const char* kRereadHint = "住所の読み直しをします";
inline constexpr const char* kTel = "電話番号";
inline constexpr const char* kPensionNumber = "基礎年金番号";
inline constexpr const char* kAttribute1Undefined = "マスタ属性１　未登録";
inline constexpr const char* kAttribute2Undefined = "マスタ属性２　未登録";
inline constexpr const char* kComment = "コメント";
inline constexpr const char* kNoName = "未入力";
inline constexpr const char* kAgeOpen = "（";
inline constexpr const char* kAgeClose = "）";

// The spouse captions follow the client's sex: a male client's spouse is the wife.
struct SpouseCaptions {
    const char* panel;
    const char* birth;
    const char* name;
    const char* data;
    // The "&N" follows Qt's mnemonic convention, so the button shows an underlined N and Alt+N
    // triggers it.
    const char* nameButton;
    const char* switchHint;
};
inline constexpr SpouseCaptions kWifeCaptions{"配偶者（妻）",     "妻の生年月日",
                                              "妻の氏名",         "妻データ",
                                              "妻の名前入力(&N)", "ｸﾘｯｸで妻ﾃﾞｰﾀを表示"};
inline constexpr SpouseCaptions kHusbandCaptions{"配偶者（夫）",     "夫の生年月日",
                                                 "夫の氏名",         "夫データ",
                                                 "夫の名前入力(&N)", "ｸﾘｯｸで夫ﾃﾞｰﾀを表示"};

// Messages of the page.
inline constexpr const char* kSexLocked = "配偶者が設定されている場合、性別は変更できません。";
inline constexpr const char* kFutureDate = "本日より未来日の入力はできません。";
inline constexpr const char* kBirthChanged =
    "生年月日が変更されました。\r\n入力済みの加入記録情報を削除しますか？";
inline constexpr const char* kBirthCleared =
    "生年月日を消去すると、入力済みの加入記録情報が削除されます？\r\nよろしいですか？";
inline constexpr const char* kSpouseAlreadySet =
    "既に配偶者がｾｯﾄされています。配偶者を「なし」に変更してから、再ｾｯﾄして下さい。";
inline constexpr const char* kSeveralAsSpouse = "複数ﾃﾞｰﾀを配偶者にｾｯﾄすることはできません。";
inline constexpr const char* kSelfAsSpouse =
    "現在処理中のﾃﾞｰﾀ（自分自身）を配偶者にｾｯﾄすることはできません。";
inline constexpr const char* kSameSexBefore = "同性はｾｯﾄできません。";
// These two pieces are not whole sentences, so whatever names the required sex must be placed
// between them.
inline constexpr const char* kSameSexAfter = "を選択して下さい。";
inline constexpr const char* kCandidateHasSpouse =
    "ｾｯﾄしようとするこのﾃﾞｰﾀには配偶者が設定されています。配偶者を「なし」に変更してから、再ｾｯﾄして"
    "下さい。";
inline constexpr const char* kEnterMarriage = "結婚日を入力して下さい。";
// These four pieces end mid-phrase; the old count, the new count and a position go between them,
// in this order, before kConfirm.
inline constexpr const char* kDependantsBefore = "扶養者数を ";
inline constexpr const char* kDependantsFrom = "人から ";
inline constexpr const char* kDependantsTo = "人に変更すると、";
inline constexpr const char* kDependantErased = "人目の扶養者の生年月日が消去されます。";
inline constexpr const char* kDependantErase = "人目の扶養者の生年月日を消去します。";
inline constexpr const char* kConfirm = "よろしいですか？";
inline constexpr const char* kOkinawaInvalid = "沖縄居住期間が不正です。";
inline constexpr const char* kNoPostalCode = "該当郵便番号無し";
// This text begins with a space, so it reads on from the client's name placed in front of it.
inline constexpr const char* kUnsavedSaveFirst =
    " さんのﾃﾞｰﾀは保存されていません。\r\n保存しますか？";
inline constexpr const char* kNewCaseClears =
    "新規作成すると入力内容はｸﾘｱされます。\r\nよろしいですか？";

// Leaving the page.
inline constexpr const char* kBirthRequired = "生年月日は必須入力です。";
inline constexpr const char* kSpouseRequired = "配偶者情報は必須入力です。";
inline constexpr const char* kDependantBirthRequired =
    "扶養者がいる場合は、その生年月日は必須入力です。";
inline constexpr const char* kOkinawaRequired = "沖縄居住年期間を入力して下さい。";
// EnrollmentChart::DrawTodayMark splits its text after the first character, so this string's first
// character becomes the centred mark and the rest becomes the words that follow it.
inline constexpr const char* kTodayMark = "▲本日：";

// The spouse-name dialog TNENHEF.
inline constexpr const char* kSpouseNameTitle = "配偶者氏名";
// The "&" makes O the button's Alt shortcut.
inline constexpr const char* kSpouseNameOk = "&OK";
inline constexpr const char* kSpouseNameCancel = "ｷｬﾝｾﾙ";
inline constexpr const char* kSpouseNameRequired =
    "配偶者名を入力する場合は、「氏名」及び「ﾌﾘｶﾞﾅ」は必須入力です。";

}  // namespace vernoa::texts::client
