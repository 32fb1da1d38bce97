/*
 * Holds the fixed Japanese captions, hints and questions of three settings dialogs as const char
 * pointers, one namespace per dialog, so each dialog can take its wording by name, as TNEN4F.cpp
 * does through the alias t for texts::dateinput. The arrays kSmallTax, kTaxMethod, kLargeTax and
 * kSpans give the choices of one group each, in the order they are written.
 */
#pragma once

// The captions and messages of the settings dialogs (date input mode TNEN4F, data folder
// TZeviveALF, options TNENOPF), exactly as the system writes them.
namespace vernoa::texts::dateinput {

// Window title of TNEN4F, set in its constructor.
inline constexpr const char* kCaption = "日付入力方式の設定";
// The two main radio buttons of TNEN4F, calendar input and keyboard input; each has two
// sub-choices placed under it.
inline constexpr const char* kCalendar = "カレンダー入力";
inline constexpr const char* kKeyboard = "キーボード入力";
// kNextMonth and kToday are the sub-choices under calendar input, INPUT values 0 and 1; each hint
// becomes that button's tooltip.
inline constexpr const char* kNextMonth = "前回入力値の翌月を表示";
inline constexpr const char* kNextMonthHint = "カレンダーで前回入力日の翌月を表示";
inline constexpr const char* kToday = "常に本日を表示";
inline constexpr const char* kTodayHint = "カレンダーで今日の属する月を表示";
// kEra and kWestern are the sub-choices under keyboard input, INPUT values 2 and 3; the hints show
// the same date typed as six digits with the era year and as eight digits with the western year.
inline constexpr const char* kEra = "和暦で入力";
inline constexpr const char* kEraHint = "450207（昭和45年2月7日）";
inline constexpr const char* kWestern = "西暦で入力";
inline constexpr const char* kWesternHint = "19700207（1970年2月7日）";
// Heading placed above the month-calendar checkbox.
inline constexpr const char* kPeriodHeading = "◆ 保険加入歴の期間入力";
// Caption of the checkbox stored as MON_CALENDAR; its hint names the insurance history dialog and
// the standard monthly pay screen.
inline constexpr const char* kMonthCalendar = "年月カレンダーを使用 （日付指定は不要）";
inline constexpr const char* kMonthCalendarHint =
    "保険加入歴入力ﾀﾞｲｱﾛｸﾞ、標準報酬月額入力画面で使用";
// Caption of both try-out buttons; kTestHint is the tooltip of both try-out fields.
inline constexpr const char* kTestShow = "ﾃｽﾄ表示";
inline constexpr const char* kTestHint = "ｽﾍﾟｰｽ又はｸﾘｯｸでｶﾚﾝﾀﾞｰが開きます";
// The bracketed part of kSet and kBack names the function key the button answers to.
inline constexpr const char* kSet = "設定(F3)";
inline constexpr const char* kBack = "戻る(F1)";
// Asked by TNEN4F::reject when the mode or the checkbox differs from the stored values.
inline constexpr const char* kChangedQuestion = "内容が変更されています。設定しますか？";

}  // namespace vernoa::texts::dateinput

namespace vernoa::texts::datafolder {

// Title of the data folder dialog.
inline constexpr const char* kCaption = "ﾃﾞｰﾀﾍﾞｰｽﾌｫﾙﾀﾞｰの指定";
inline constexpr const char* kLocation = "ﾃﾞｰﾀの場所";
// The two location choices: this computer (standalone or server PC) and another computer (client
// PC in client/server use).
inline constexpr const char* kThisComputer = "このｺﾝﾋﾟｭｰﾀ(単体使用orサーバー用PCの場合)";
inline constexpr const char* kOtherComputer = "他のｺﾝﾋﾟｭｰﾀ(C/S使用のクライアント用PCの場合)";
inline constexpr const char* kCurrent = "現在のﾃﾞｰﾀﾍﾞｰｽﾌｫﾙﾀﾞｰ";
// Tells the user to share the server's kzt folder and to give nenpdox as the database folder.
inline constexpr const char* kShareNote =
    "ＬＡＮ共有する場合は、サーバーの[kzt]フォルダを共有設定にし、データベースフォルダに[nenpdox]"
    "を指定してください。";
// In Qt captions, the letter after & is the Alt accelerator.
inline constexpr const char* kRegister = "登録(&S)";
inline constexpr const char* kClose = "閉じる(&C)";
inline constexpr const char* kCloseHint = "画面を閉じる";
inline constexpr const char* kBrowse = "参照(&B)...";
inline constexpr const char* kTeach = "教えて";
inline constexpr const char* kChooserTitle = "フォルダの指定";
// Refusal shown when the chosen folder is not the nenpdox folder.
inline constexpr const char* kNotDataFolder = "[nenpdox]フォルダを選択して下さい。";
// An empty folder the user may have prepared as the shared data folder.
inline constexpr const char* kPrepareQuestion =
    "選択したフォルダにはデータベースがありません。\n"
    "このフォルダに新しいデータベースを作成しますか？";
// Asks the user to restart the application.
inline constexpr const char* kRestart = "アプリケーションを再起動して下さい。";
// Breaks its lines with \r\n, unlike kPrepareQuestion, which uses \n.
inline constexpr const char* kUnsavedQuestion =
    "データは変更されていますが\r\n保存されていません。\r\n保存してから「終了」しますか？";

}  // namespace vernoa::texts::datafolder

namespace vernoa::texts::options {

// Title of the options dialog; the five tab captions follow.
inline constexpr const char* kCaption = "環境設定";
inline constexpr const char* kSet = "設定(F3)";
inline constexpr const char* kBack = "戻る(F1)";
inline constexpr const char* kProcessingTab = "処理方法";
inline constexpr const char* kPrintTab = "印刷";
inline constexpr const char* kSearchTab = "検索画面";
inline constexpr const char* kMenuTab = "ﾒﾆｭｰ等";
inline constexpr const char* kColumnsTab = "ﾘｽﾄ項目設定";

// Application group: whether the title screen shows, and whether postcode input fills the address
// starting from the prefecture name.
inline constexpr const char* kApplicationGroup = "アプリケーションの設定";
inline constexpr const char* kSplash = "プログラムタイトル画面を表示する";
inline constexpr const char* kPrefecture = "郵便番号入力で住所を都道府県名より出力する";
// Processing list group: keep the list at exit, and drop a case from it when it is saved.
inline constexpr const char* kListGroup = "処理対象ﾘｽﾄの設定";
inline constexpr const char* kKeepList = "「処理対象リスト」を終了時に保存する";
inline constexpr const char* kLeaveList = "保存処理と同時に「処理対象リスト」より除外する";
inline constexpr const char* kCoupleGroup = "夫婦合計収入一覧画面の設定";
inline constexpr const char* kLivingCosts = "夫婦合計収入一覧画面に「生活費」を表示する";
inline constexpr const char* kSmallTaxGroup = "長期家計プランの１万円未満の税金表示方法の設定";
// Four ways of printing a long-term household plan tax under 10,000 yen, each caption showing what
// 3600 yen prints as: 1, 0.4, or nothing.
inline constexpr const char* kSmallTax[] = {
    "１万円に切上げ（3600円の場合、[ 1 ]と印字）", "千円未満切上げ（3600円の場合、[ 0.4 ]と印字）",
    "切捨て（3600円の場合、印字しない）", "四捨五入（3600円の場合、印字しない）"};
inline constexpr const char* kTaxMethodGroup = "長期家計プランの税金計算方法の設定";
// Two tax methods: a simple formula on own pay and the couple's pension, or the person's own
// income tax, local tax, national health and care insurance.
inline constexpr const char* kTaxMethod[] = {
    "簡易計算((本人給与賞与×0.2)+(夫婦年金小計－50万円)×0.1)",
    "本人のみの（所得税＋地方税＋国民健康保険＋介護保険）を計算する。（大阪基準）"};
inline constexpr const char* kLargeTaxGroup = "長期家計プランの１万円以上の税金表示方法の設定";
// Taxes of 10,000 yen or more print in units of 10,000 yen; 26,000 yen prints 2 when truncated and
// 3 when rounded.
inline constexpr const char* kLargeTax[] = {"切捨て（26,000円の場合、「２」と印字）",
                                            "四捨五入（26,000円の場合、「３」と印字）"};

inline constexpr const char* kNameGroup = "氏名印字の設定";
// Whether 様 is printed after a name.
inline constexpr const char* kSama = "氏名の後に「様」を追加して印字する";
inline constexpr const char* kPreviewGroup = "印刷プレビュー画面";
inline constexpr const char* kPreview = "印刷する前にプレビュー画面を表示する";
inline constexpr const char* kListPrintGroup = "リスト印刷の設定";
inline constexpr const char* kListPrintHint = "処理対象リスト、データ一覧、検索結果の印刷";
// Orientation group of list printing, with portrait and landscape choices.
inline constexpr const char* kOrientation = "印刷の向き";
inline constexpr const char* kPortrait = "縦(&P)";
inline constexpr const char* kLandscape = "横(&L)";
// The office's name, printed at the foot of the statements.
inline constexpr const char* kOfficeGroup = "帳票の事務所名";
inline constexpr const char* kOffice = "事務所名(&N)";
// Hint: the office name is printed in brackets under each statement.
inline constexpr const char* kOfficeHint = "各帳票の下に（　）で囲んで印字されます";

// Day spans of the from/to search conditions for birth date, update date and creation date; kDays
// is the unit label beside each.
inline constexpr const char* kSpanGroup = "検索条件の「自・至」の期間日数の設定";
inline constexpr const char* kSpans[] = {"生年月日", "更新日付", "作成日付"};
inline constexpr const char* kDays = "日間";
inline constexpr const char* kHistoryGroup = "検索条件の「氏名」「住所」「ｺﾒﾝﾄ」検索履歴の初期化";
// Reset buttons for the name, comment and address search histories, on F7, F8 and F9.
inline constexpr const char* kResetName = "氏名の初期化(F7)";
inline constexpr const char* kResetMemo = "ｺﾒﾝﾄの初期化(F8)";
inline constexpr const char* kResetAddress = "住所の初期化(F9)";
inline constexpr const char* kSearchedName = "検索氏名";
inline constexpr const char* kSearchedMemo = "検索ｺﾒﾝﾄ";
inline constexpr const char* kSearchedAddress = "検索住所";
// Asked before a search history list is reset.
inline constexpr const char* kResetQuestion = "ﾘｽﾄを初期化してもよろしいですか？";

// Saved history reset; TNEN1F::SetOptions hands the dialog a callback that clears history_ and
// rebuilds its menu.
inline constexpr const char* kSavedHistoryGroup = "「保存履歴ﾘｽﾄ」ﾒﾆｭｰの初期化";
inline constexpr const char* kResetSavedHistory = "保存履歴ﾘｽﾄの初期化(F7)";
inline constexpr const char* kSavedHistoryQuestion = "保存履歴ﾘｽﾄを初期化してもよろしいですか？";
// Checkbox to stop showing the program update question.
inline constexpr const char* kNoUpdateQuestion = "プログラムアップデート確認ダイアログを表示しない";
inline constexpr const char* kProxy = "プロキシサーバーの設定";
inline constexpr const char* kProxyAddress = "アドレス(&E)";
inline constexpr const char* kProxyPort = "ポート(&T)";
// Message asking for the proxy address.
inline constexpr const char* kNoProxyAddress = "【アドレス】を入力して下さい。";

// List detail column group; kUp and kDown carry only an accelerator digit as caption.
inline constexpr const char* kColumnsGroup = "ﾘｽﾄ「詳細」表示の項目設定";
inline constexpr const char* kUp = "(&1)";
inline constexpr const char* kDown = "(&2)";
inline constexpr const char* kDefault = "ﾃﾞﾌｫﾙﾄ(&D)";
inline constexpr const char* kClearAll = "全てｸﾘｱ(&C)";
// Label before the column count, which includes the name column.
inline constexpr const char* kCount = "項目数(名前含む)：";
inline constexpr const char* kSample = "表示例";

// Asked when the dialog closes with unsaved changes; kSaved follows a successful save.
inline constexpr const char* kChangedQuestion = "ﾃﾞｰﾀが変更されています。設定しますか？";
inline constexpr const char* kSaved = "設定が完了しました。";

}  // namespace vernoa::texts::options
