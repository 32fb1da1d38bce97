#pragma once

// The captions and messages of the period-check page (page 2) and the shortage page (page 3) of
// the main window, exactly as the system writes them.
namespace vernoa::texts::period {

// Page 2: the grids.
inline constexpr const char* kPeriodHeading = "資  格  期  間";
inline constexpr const char* kMonthsHeading = "資 格 月 数";
inline constexpr const char* kToDate = "本日まで";
inline constexpr const char* kWholeCareer = "全期間";
inline constexpr const char* kOtherCaption = "その他項目の期間集計値";
inline constexpr const char* kOtherItem = "項目";
inline constexpr const char* kOtherMonths = "期間";

// Page 2: the note for a mutual-aid member retiring at the end of the fiscal year.
inline constexpr const char* kYearEndNoteHead = "※注意  ここには共済年金の 60歳以降～年度末までの ";
inline constexpr const char* kYearEndNoteMonths = "ヶ月間";
inline constexpr const char* kYearEndNoteTail = "は含まれていません。";
inline constexpr const char* kYearEndNoteHint = "年金額を計算する際には反映されます";

// Page 3.
inline constexpr const char* kMemoHeading = "◆下記内容で受給資格期間に不足しています。";
inline constexpr const char* kPastGroup =
    "◆ 60歳から現在まで加入していた年金があれば、その期間を入力して下さい。";
inline constexpr const char* kNationalFor = "国民年金に";
inline constexpr const char* kEmployeeFor = "被用者年金に";
inline constexpr const char* kMonths = "ヶ月";
inline constexpr const char* kWasEnrolled = "加入していた。";
inline constexpr const char* kFukaArrow = "→ 付加保険料";
inline constexpr const char* kSchemeArrow = "→ 保険種別";
inline constexpr const char* kPastUnpaid = "未納";
inline constexpr const char* kPastPaid = "納付済";
inline constexpr const char* kSumOpen = "（合計 ";
inline constexpr const char* kSumClose = "ヶ月以内で入力）";
inline constexpr const char* kPastIgnoredNote =
    "※ただし、上記の期間だけで受給資格を満たす場合、以下の入力は無視されます。";
inline constexpr const char* kMonthsHint = "↑と↓で月数が増減します";
inline constexpr const char* kFutureFromSixty =
    "◆ 60歳から、充足するために加入する年金を選択して下さい。";
inline constexpr const char* kFutureFromNow =
    "◆ 現在から、充足するために加入する年金を選択して下さい。";
inline constexpr const char* kJoinNational = "国民年金に加入します(&A)";
inline constexpr const char* kJoinEmployer = "適用事業所に就労します(&B)";
inline constexpr const char* kFutureNotPaying = "納付しない";
inline constexpr const char* kFuturePaying = "納付する";

// Page 3: the leaving checks.
inline constexpr const char* kPastTooLong =
    "国民年金と被用者年金の期間の合計が、\r\n60歳から現在までの期間を超えています。";
inline constexpr const char* kChooseFuka = "付加保険料の納付の有無を選択して下さい。";
inline constexpr const char* kChoosePastScheme = "被用者年金の保険種別を選択して下さい。";
inline constexpr const char* kChooseFuture =
    "現在から、充足するために加入する年金を選択して下さい。";
inline constexpr const char* kChooseFutureScheme =
    "適用事業所に就労する場合の保険種別を選択して下さい。";

}  // namespace vernoa::texts::period
