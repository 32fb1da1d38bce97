/*
 * The fixed message lines that the qualification test and the period-check page print, with two
 * helpers that build notes from them. Most route lines end in a space ahead of whatever follows
 * them on the line. Line breaks inside a message are written as CR-LF.
 */
#pragma once

#include <string>

// The message lines of the qualification test, exactly as the adviser reads them.
namespace vernoa::texts {

inline constexpr const char* kEmployeeRoute = "●被用者年金加入者の特例受給資格期間 ";
inline constexpr const char* kChukoreiGeneral = "●中高齢加入者(一般)の特例受給資格期間 ";
inline constexpr const char* kChukoreiKind3 = "●中高齢加入者(第３種)の特例受給資格期間 ";
inline constexpr const char* kOkinawaGeneral = "●中高齢加入者(沖縄一般)の特例受給資格期間 ";
inline constexpr const char* kOkinawaKind3 = "●中高齢加入者(沖縄第３種)の特例受給資格期間 ";
inline constexpr const char* kBasicRoute = "●老齢基礎年金の受給資格期間 ";
inline constexpr const char* kBasicRouteEmployee =
    "●「被用者年金」に加入する場合は、老齢基礎年金の受給資格期間 ";
inline constexpr const char* kBasicRouteNational =
    "●「国民年金」に加入する場合は、老齢基礎年金の受給資格期間 ";
inline constexpr const char* kPre1930Route = "●昭和５年４月１日以前生まれの特例受給資格期間 ";
inline constexpr const char* kReturnLumpSum =
    "●受領した退職一時金を返還することによって資格期間を満たせます。";

inline constexpr const char* kDattaiNote =
    "※厚生年金脱退時に脱退手当金を受領しているため、昭和36年4月から昭和61年3月までの脱退手当金受領"
    "期間でかつ昭和61年4月"
    "から65歳に達する日の前月までに保険料納付済期間（免除期間を含む）があれば、その期間は合算対象期"
    "間となります。";
inline constexpr const char* kPre1961Note =
    "※昭和36年3月以前の厚生年金期間については、昭和36年4月以降に公的年金に加入した期間があれば、そ"
    "の期間は合算対象期間と"
    "なります。";
inline constexpr const char* kOver65Note =
    "ただし、現在65歳を超えているため、現在以降の保険加入については上記は該当しません。";

// Failures of the tally.
inline constexpr const char* kNoPeriods = "加入履歴が未入力です。";
// The embedded CR-LF splits this message over two lines where it is shown.
inline constexpr const char* kPeriodAfterSixty =
    "年金計算を行うためには、６０歳以降の加入記録を\r\n修正または削除する必要があります。";
inline constexpr const char* kMissingUntilSixty =
    "受給資格期間に不足しており、尚且つ "
    "60歳直前までの保険加入記録が入力されていません。年金受給額の計算、または不足"
    "ｼﾐｭﾚｰｼｮﾝを行うためには、60歳直前までの保険加入記録を入力して下さい。";

// The qualification banner of the period-check page.
inline constexpr const char* kQualifiedBanner = "全期間において、受給資格期間を充足しています。";
inline constexpr const char* kNotQualifiedBanner = "全期間において、受給資格期間に不足しています。";

// The month count is written with std::to_string, so 7 gives "（7ヵ月）" with ASCII digits inside the
// full-width brackets.
inline std::string YearEndNote(int months) {
    return "※この不足期間には、共済年金の 60歳から年度末までの期間（" + std::to_string(months) +
           "ヵ月）を考慮しています。";
}

// The note under the national-pension shortage line: which rules took months away.
inline std::string RemovedMonthsNote(bool dattai, bool pre1961, bool over65) {
    // Starts empty, so with all three flags false the note is the empty string.
    std::string note;
    if (dattai) {
        note = kDattaiNote;
        // The over-65 sentence qualifies only the withdrawal note, so it is added only when dattai
        // is set; over65 alone adds nothing.
        if (over65) {
            note += std::string("\r\n") + kOver65Note;
        }
    }
    if (pre1961) {
        // A separating CR-LF goes in only when something precedes it: pre1961 alone gives
        // kPre1961Note with no leading break.
        note += (note.empty() ? "" : "\r\n") + std::string(kPre1961Note);
    }
    return note;
}

}  // namespace vernoa::texts
