#pragma once

// Captions and messages of the agency record import, as the adviser reads them.
namespace vernoa::tnen19f {

inline constexpr const char* kCaption = "年金加入記録取り込み";
inline constexpr const char* kImport = "取り込み(&F8)";
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kSite = "日本年金機構サイト(&F9)";
inline constexpr const char* kNationalSample = "国民年金サンプル記録の表示";
inline constexpr const char* kEmployeesSample = "厚生年金サンプル記録の表示";
inline constexpr const char* kProcedure =
    "日本年金機構の厚生年金加入記録を画面より取り込む手順の説明は、この文章をクリックすると表示され"
    "ます。";
inline constexpr const char* kMemoHint =
    "年金記録の画面（月別納付状況・標準報酬月額）の文章をコピーして、ここに貼り付けます";
inline constexpr const char* kAgencySite = "https://www.nenkin.go.jp/";

// What the pasted text did not give.
inline constexpr const char* kNothingFound =
    "貼り付けた文章に「月別納付状況」または「標準報酬月額」が見つかりません。\r\n"
    "年金記録の画面の文章を貼り付けてください。";
inline constexpr const char* kUnreadLines = "次の行は読み取れなかったため、取り込んでいません。";

}  // namespace vernoa::tnen19f
