/*
 * Holds the fixed captions, button labels, grid headings and messages of the benefit screen as
 * constant C strings, grouped by the page or control that shows them. TNEN2FRules.cpp builds page
 * captions, panel lines, period grids, the crossing message, the monthly text, the working-period
 * refusal and the closing question from them. Changing a text changes what the screen shows, and
 * some texts are joined with others into one message.
 */
#pragma once

// The captions and messages of the benefit screen TNEN2F, exactly as the system writes them.
namespace vernoa::texts::benefit {

// Window captions of the four pages, in page-control order.
inline constexpr const char* kIncomeCaption = "収入額一覧";
// PageCaption returns these by BenefitPage; kAmountsCaption is also its fallback for any other
// value.
inline constexpr const char* kReceiptCaption = "年金受給「繰上げ・繰下げ」シミュレーション";
inline constexpr const char* kInServiceCaption = "在職老齢年金シミュレーション";
inline constexpr const char* kAmountsCaption = "年金受給額";

// Buttons.
inline constexpr const char* kEnd = "終了(F1)";
// Label texts only: the key in parentheses is part of the text, and no key binding is defined
// here.
inline constexpr const char* kFirstPage = "初期画面(F2)";
inline constexpr const char* kConcurrent = "併給(F4)";
inline constexpr const char* kBack = "前画面(F5)";
inline constexpr const char* kNext = "次画面(F6)";
inline constexpr const char* kConfirmIncome = "収入額確定(F6)";
inline constexpr const char* kDisability = "障害(F7)";
inline constexpr const char* kDetailKey = "受給額明細(F7)";
inline constexpr const char* kDetail = "受給額明細";
inline constexpr const char* kSurvivors = "遺族(F8)";
inline constexpr const char* kPrintStatement = "印刷(F9)";
inline constexpr const char* kPrint = "印刷(F10)";
inline constexpr const char* kPrintStatementHint = "年金受給見込額明細の印刷";
// The leading space is part of the label; the & before a letter marks the access key, as in the
// menus below.
inline constexpr const char* kIncrease = " 増額(&U)";
inline constexpr const char* kHelp = "ヘルプ";

// Period grids of the amounts page.
inline constexpr const char* kKind = "種別";
inline constexpr const char* kPeriod = "期間";
// NationalPeriods pairs these eight captions, in this order, with month counts.
inline constexpr const char* kNat1 = "１号";
inline constexpr const char* kNat2 = "２号";
inline constexpr const char* kNat3 = "３号";
inline constexpr const char* kVoluntary = "任意";
inline constexpr const char* kExemptFull = "免除";
inline constexpr const char* kExemptHalf = "半額";
inline constexpr const char* kKara = "カラ";
inline constexpr const char* kUnpaid = "滞納";
// KoseiPeriods uses the first three of these with month counts; kAverage and kOldAverage head the
// yen averages of both the employees' and the mutual-aid grids.
inline constexpr const char* kKoseiMonths = "厚生期間";
inline constexpr const char* kChukorei = "特例期間";
inline constexpr const char* kKind3 = "第３種期間";
inline constexpr const char* kAverage = "平均報酬";
inline constexpr const char* kOldAverage = "旧平均報酬";
// KyosaiPeriods uses these five month captions before the shared average captions.
inline constexpr const char* kKyosaiMonths = "共済期間";
inline constexpr const char* kNational = "国家公務員";
inline constexpr const char* kLocal = "地方公務員";
inline constexpr const char* kPrivate = "私学共済";
inline constexpr const char* kAgri = "農林共済";

// Panels of the amounts page.
inline constexpr const char* kPartialPanel = "【 部分年金 】";
inline constexpr const char* kSpecialPanel = "【 特別支給の年金 】";
inline constexpr const char* kFrom65Panel = "【 65歳からの年金 】";
inline constexpr const char* kKoseiColumn = "厚生年金";
inline constexpr const char* kKyosaiColumn = "共済";
// These line captions are shared between panels: kHirei in the partial and special panels, kKakyu
// and kShokuiki in the special and from-65 panels.
inline constexpr const char* kHirei = "報酬比例部分";
inline constexpr const char* kShokuiki = "職域加算額";
inline constexpr const char* kTeigaku = "定額部分";
inline constexpr const char* kKakyu = "加給年金額";
inline constexpr const char* kBasic = "基礎年金";
inline constexpr const char* kOldAge = "老齢･退職年金";
inline constexpr const char* kKeika = "経過的加算";
inline constexpr const char* kTotal = "合    計";
// kNoMonthly stands in for the monthly text of a disabled partial or special panel; kMonthlyBefore
// and kMonthlyAfter wrap the formatted amount in MonthlyText.
inline constexpr const char* kNoMonthly = "（月額 0円）";
inline constexpr const char* kMonthlyBefore = "（月額 ";
inline constexpr const char* kMonthlyAfter = "円）";
inline constexpr const char* kAge65 = "65歳";
inline constexpr const char* kFrom = "から支給";

// Receipt page.
inline constexpr const char* kScheduled = "規定通り受給";
inline constexpr const char* kEarly = "繰上げ受給";
inline constexpr const char* kDeferred = "繰下げ受給";
inline constexpr const char* kMethod = "繰上げ方法の選択";
inline constexpr const char* kWholeMethod = "全部繰上げ";
inline constexpr const char* kPartialMethod = "一部繰上げ";
inline constexpr const char* kStartAge = "受給開始年齢";
inline constexpr const char* kAgeSuffix = "歳";
inline constexpr const char* kMonthSuffix = "ヶ月目";
inline constexpr const char* kAgeSpinHint = "↑と↓で年齢が増減します";
inline constexpr const char* kMonthSpinHint = "↑と↓で月が増減します";
inline constexpr const char* kGridClickHint = "ﾃﾞｰﾀをｸﾘｯｸすると明細画面が開きます";
inline constexpr const char* kGraphClickHint = "ｸﾞﾗﾌをｸﾘｯｸすると明細画面が開きます";
inline constexpr const char* kScaleTitle = "縦軸（総額）の上限";
// The four scale captions follow GraphScale's order, matching ScaleTop's tops from highest to
// lowest.
inline constexpr const char* kScale100M = "１億円";
inline constexpr const char* kScale50M = "５千万";
inline constexpr const char* kScale20M = "２千万";
inline constexpr const char* kScale10M = "１千万";
// The unit caption for ScaleLabels' values, which count in millions.
inline constexpr const char* kMillions = "(百万)";
// CrossingOf joins these: the age followed by kAtAge, or 85 followed by kFromAge when there is no
// crossing; then kCompared1 and kCompared2; then kFallsBelow for early receipt or kExceeds for
// deferred receipt.
inline constexpr const char* kAtAge = "歳時";
inline constexpr const char* kFromAge = "歳以後";
inline constexpr const char* kCompared1 = "に規定通り受給した";
inline constexpr const char* kCompared2 = "場合の総額を";
inline constexpr const char* kFallsBelow = "下回ります。";
inline constexpr const char* kExceeds = "上回ります。";
inline constexpr const char* kMonthlyTableTitle = "繰上げ・繰下げ早見表";
inline constexpr const char* kMonthColumn = "月";
inline constexpr const char* kAnnualColumn = "年額";
inline constexpr const char* kMonthlyColumn = "月額";

// Grids of the series.
inline constexpr const char* kAgeColumn = "年齢";
inline constexpr const char* kKisoColumn = "基礎年金";
inline constexpr const char* kKoseiSeriesColumn = "厚生年金";
inline constexpr const char* kKyosaiSeriesColumn = "共済年金";
inline constexpr const char* kTotalColumn = "合計";
inline constexpr const char* kCumulativeColumn = "総額";
inline constexpr const char* kPensionTotalColumn = "年金合計";
inline constexpr const char* kStopColumn = "支給停止";
inline constexpr const char* kAfterStopColumn = "差引年金計";
inline constexpr const char* kSalaryColumn = "給与計";
inline constexpr const char* kBenefitColumn = "高年齢給付";
inline constexpr const char* kIncomeColumn = "収入合計";

// Income page chart.
inline constexpr const char* kChartTitle = "年齢別収入額（万円）";
inline constexpr const char* kChartPension = "年金";
inline constexpr const char* kChartSalary = "給与";
inline constexpr const char* kChartBenefit = "高年齢給付";

// In-service page.
inline constexpr const char* kWorks = "就労する";
inline constexpr const char* kDoesNotWork = "就労しない";
inline constexpr const char* kWageAt60 = "60歳到達時の賃金月額";
inline constexpr const char* kEmploymentForm = "雇用形態";
inline constexpr const char* kGeneral = "一般被保険者";
inline constexpr const char* kShortTime = "短時間労働";
inline constexpr const char* kWorkScheme = "就労時に加入する年金";
// Eight entries in a fixed order; any code that selects one by index depends on that order.
inline constexpr const char* kWorkSchemes[] = {"厚生年金保険",
                                               "国家公務員等共済組合",
                                               "地方公務員等共済組合",
                                               "私立学校教職員共済組合",
                                               "農林漁業団体共済組合",
                                               "年金未加入（一般）雇用保険",
                                               "年金未加入（短時間）雇用保険",
                                               "年金未加入（雇用保険未加入）"};
inline constexpr const char* kWage = "就労時の賃金月額";
inline constexpr const char* kBonus = "賞与";
inline constexpr const char* kBonusUnit = "ヶ月";
inline constexpr const char* kFromAgeLabel = "自年齢";
inline constexpr const char* kToAgeLabel = "至年齢";
inline constexpr const char* kMonthUnit = "月";
inline constexpr const char* kYen = "円";
inline constexpr const char* kFrom65Column = "６５歳～";
inline constexpr const char* kPensionRow = "年金額";
inline constexpr const char* kInServiceRow = "在職老齢年金";
inline constexpr const char* kStopRow = "支給停止額";
inline constexpr const char* kBenefitRow = "高年給付";
inline constexpr const char* kTakeHomeRow = "手取月額";
inline constexpr const char* kYearlyRow = "収入年額";
inline constexpr const char* kSalaryIncome = "給与所得";
inline constexpr const char* kIncomeTax = "所得税";
inline constexpr const char* kPremiums = "保険";
inline constexpr const char* kBreakdown = "内訳";
inline constexpr const char* kHealthPremium = "健康保険料";
inline constexpr const char* kPensionPremium = "厚生年金料";
inline constexpr const char* kEmploymentPremium = "雇用保険料";
inline constexpr const char* kTakeHomeSalary = "差引手取額";
inline constexpr const char* kBonusTotal = "賞与合計";
inline constexpr const char* kBonusPremiums = "賞与社保";
inline constexpr const char* kBonusTax = "賞与所得税";
inline constexpr const char* kWageTooLow = "20,000円未満は入力できません。";
// The text WorkingPeriodCheck returns when a same-age working period ends in or before its start
// month.
inline constexpr const char* kToMonthBeforeFrom = "就労期間の終わりが始まりより前になっています。";

// Closing.
inline constexpr const char* kNotSaved = " さんのﾃﾞｰﾀは保存されていません。";
inline constexpr const char* kSaveBeforeEnd = "終了する前に保存しますか？";
inline constexpr const char* kReallyEnd = "終了してもよろしいですか？";

// Menus.
inline constexpr const char* kFileMenu = "ファイル(&F)";
inline constexpr const char* kScreenCopyItem = "画面印刷(&H)";
inline constexpr const char* kFirstPageItem = "初期画面に戻る(&F)";
inline constexpr const char* kEndItem = "終了(&X)";
inline constexpr const char* kPrintMenu = "印刷(&P)";
inline constexpr const char* kRequestLetterItem = "年金相談依頼状(&A)...";
inline constexpr const char* kPeriodRequestItem = "厚生年金保険加入期間調査依頼書(&B)...";
inline constexpr const char* kStatementItem = "年金受給見込額明細(&C)";
inline constexpr const char* kCheckSheetItem = "年金計算チェックシート(&D)";
inline constexpr const char* kBenefitTableItem = "年金受給見込額連年表(&F)";
inline constexpr const char* kIncomeTableItem = "収入額連年表(&E)";
inline constexpr const char* kPlanScheduledItem = "長期家計プラン[規定通り]（&L)";
inline constexpr const char* kPlanReceiptItem = "長期家計プラン[繰上げ繰り下げ]（&M)";
inline constexpr const char* kPlanInServiceItem = "長期家計プラン[在職]（&N)";
inline constexpr const char* kPlanAutoItem = "長期家計プラン[自動]（&O)";
inline constexpr const char* kPrintSelectItem = "帳票選択(&S)...";
inline constexpr const char* kGuideMenu = "可否判定問答(&J)";
inline constexpr const char* kToolsMenu = "ツール(&T)";
inline constexpr const char* kHelpMenu = "ヘルプ(&H)";

}  // namespace vernoa::texts::benefit
