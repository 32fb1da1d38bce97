/*
 * Draws the one-page pension calculation check sheet from a StatementData. DrawCheckSheet calls
 * the section drawers in a fixed order: frame and rules, person, enrollment history, period
 * months, average remunerations and captions. Then come each amount's formula, the basic pension
 * lines, receipt periods, section sums and the footer. Each drawer sets its own font first,
 * because the canvas keeps whatever font the previous call left. Amounts of 0 are left blank
 * throughout: their formulas, periods and sum parts are skipped.
 */
#include "print/CheckSheet.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/Rounding.h"
#include "print/BenefitStatement.h"
#include "print/ReportDrawing.h"
#include "print/TextHelpers.h"

namespace vernoa {

namespace {

// Only the first five enrollments are listed; the rest appear only as a count in the left column.
constexpr int kShownEnrollments = 5;
constexpr LayoutUnit kRowHeight = 65;
// Row i is at 442 + 65 × (i + 1), so rows run from 507 to 767.
constexpr LayoutUnit kEnrollmentTop = 442;
// The second row of a formula of several lines: right of the first and above the result.
constexpr LayoutUnit kFormulaIndent = 300;
// Distance, in layout units, that the second row of a several-line formula is lifted above the
// result's row.
constexpr LayoutUnit kFormulaRise = 40;
// A formula's caption stands this far above its formula.
constexpr LayoutUnit kCaptionRise = 48;
constexpr LayoutUnit kLineMargin = 14;
constexpr LayoutUnit kValueMargin = 10;
constexpr LayoutUnit kKindWidth = 600;
constexpr LayoutUnit kPaymentWidth = 350;
constexpr const char* kEllipsis = "…";
// Separator between the lines of a formula text.
constexpr const char* kLineBreak = "\r\n";
// Marks a formula whose first line keeps the plain, unindented position in DrawFormula.
constexpr const char* kKeptAmount = "【従前額保証】";
constexpr const char* kTeigakuCaption = "定額単価×政令の率×被保険者期間×スライド率";
constexpr const char* kKakyuCaption = "配偶者の加給年金額＋子の加給年金額＋特別加算額";
constexpr const char* kBasicCaption = "基礎年金満額×被保険者期間÷加入可能月数";

// The sheet's fixed rules, drawn in one pass by DrawHead through DrawRules.
constexpr Rule kRules[] = {
    {3, true, 450, 300, 3230},    {3, true, 580, 300, 430},    {3, true, 900, 300, 430},
    {3, true, 1280, 300, 430},    {3, true, 1450, 365, 430},   {3, true, 1830, 365, 430},
    {3, true, 2050, 365, 430},    {3, true, 885, 820, 950},    {3, true, 1320, 820, 950},
    {3, true, 1755, 820, 950},    {3, true, 1765, 820, 950},   {1, true, 785, 820, 950},
    {1, true, 1220, 820, 950},    {1, true, 1655, 820, 950},   {1, true, 2100, 820, 950},
    {1, true, 685, 950, 1080},    {1, true, 1005, 950, 1080},  {1, true, 1560, 950, 1080},
    {1, true, 1880, 950, 1080},   {3, true, 1320, 950, 1080},  {1, false, 150, 2200, 365},
    {3, false, 150, 2200, 430},   {3, false, 150, 2200, 820},  {3, false, 150, 2200, 950},
    {1, false, 450, 2200, 495},   {1, false, 450, 2200, 885},  {1, false, 685, 1320, 1015},
    {1, false, 1560, 2200, 1015}, {5, false, 150, 2200, 1080}, {5, false, 150, 2200, 1430},
    {5, false, 150, 2200, 2180},  {3, true, 250, 1080, 3230},  {3, false, 250, 2200, 1180},
    {3, false, 250, 2200, 1380},  {3, false, 250, 2200, 1730}, {3, false, 250, 2200, 2130},
    {3, false, 250, 2200, 2480},  {3, false, 250, 2200, 2780}, {3, false, 250, 2200, 3180},
    {1, false, 450, 2200, 1280},  {1, false, 450, 2200, 1530}, {1, false, 450, 2200, 1630},
    {1, false, 450, 2200, 1830},  {1, false, 450, 2200, 1930}, {1, false, 450, 2200, 2030},
    {1, false, 450, 2200, 2280},  {1, false, 450, 2200, 2380}, {1, false, 450, 2200, 2580},
    {1, false, 450, 2200, 2680},  {1, false, 450, 2200, 2880}, {1, false, 450, 2200, 2980},
    {1, false, 450, 2200, 3080},
};

QStringList FormulaLines(const QString& formula) {
    // A text without the separator gives a single line, which DrawFormula treats as a one-line
    // formula.
    return formula.split(kLineBreak);
}

void Centred(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit y, const QString& text) {
    AlignedText(canvas, x1, x2, 0, kAlignCentre, text, y);
}

void Left(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit margin, LayoutUnit y,
          const QString& text) {
    AlignedText(canvas, x1, x2, margin, kAlignLeft, text, y);
}

void Right(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, LayoutUnit y, const QString& text) {
    // Right alignment always uses the value margin; these three helpers take layout units.
    AlignedText(canvas, x1, x2, kValueMargin, kAlignRight, text, y);
}

// The longest beginning of the text that fits the width with "…" after it, or the whole text.
QString CutWithEllipsis(const Canvas& canvas, LayoutUnit width, const QString& text) {
    if (canvas.TextWidth(text) <= ScaleX(width)) {
        return text;
    }
    // Room left for the text once "…" is set aside, so the kept beginning plus "…" fits the width.
    const int room = ScaleX(width) - canvas.TextWidth(kEllipsis);
    return SplitToWidth(canvas, room, text, false).first + kEllipsis;
}

QString CutToWidth(const Canvas& canvas, LayoutUnit width, const QString& text) {
    // Unlike CutWithEllipsis, this drops the overflow with no mark.
    return SplitToWidth(canvas, ScaleX(width), text, false).first;
}

int Months(const StatementData& d, int rowNo) {
    // rowNo counts from 1, so the vector is read at rowNo − 1.
    return d.periodMonths[static_cast<size_t>(rowNo - 1)];
}

void DrawHead(Canvas& canvas, const StatementData& d) {
    UseGothic(canvas, 16);
    TextAt(canvas, 860, 100, "年金計算チェックシート");
    UseMincho(canvas, 12);
    TextAt(canvas, 150, 230, "氏名： " + d.person.name);
    UseMincho(canvas, 10);
    AlignedText(canvas, 1500, 2200, kValueMargin, kAlignRight, d.dateText + "作成", 240);
    UsePen(canvas, 5);
    // Outer frame from 150 to 2200 across and 300 to 3230 down, in a 5-unit pen.
    canvas.DrawRect(ScaleRect({150, 300, 2200, 3230}));
    DrawRules(canvas, kRules);
}

void DrawPerson(Canvas& canvas, const ReportPerson& p) {
    UseMincho(canvas, 10);
    Centred(canvas, 150, 450, 312, "性　別");
    Centred(canvas, 450, 580, 312, p.sex);
    Centred(canvas, 580, 900, 312, "生 年 月 日");
    Centred(canvas, 900, 1280, 312, p.birth);
    Centred(canvas, 150, 450, 377, "配偶者");
    Centred(canvas, 450, 580, 377, SpouseText(p.spouse));
    Centred(canvas, 580, 900, 377, "配偶者生年月日");
    Centred(canvas, 1280, 1450, 377, "結婚日");
    // The spouse's birth date and marriage date are filled only when there is a spouse; their
    // captions always print.
    if (p.spouse) {
        Centred(canvas, 900, 1280, 377, p.spouseBirth);
        Centred(canvas, 1450, 1830, 377, p.marriage);
    }
    Centred(canvas, 1830, 2050, 377, "扶養者数");
    Centred(canvas, 2050, 2200, 377, QString::number(p.dependants) + "人");
}

void DrawEnrollment(Canvas& canvas, const std::vector<ReportEnrollment>& rows) {
    UseMincho(canvas, 10);
    Centred(canvas, 150, 450, 572, "保険加入歴");
    TextAt(canvas, 520, kEnrollmentTop, "取得日(年齢)");
    Left(canvas, 850, 1250, 20, kEnrollmentTop, "喪失日の前月(年齢)");
    Left(canvas, 1250, 1850, 70, kEnrollmentTop, "保険種別");
    Left(canvas, 1850, 2200, 10, kEnrollmentTop, "納付区分");
    const int shown = std::min(static_cast<int>(rows.size()), kShownEnrollments);
    for (int i = 0; i < shown; ++i) {
        const ReportEnrollment& r = rows[static_cast<size_t>(i)];
        const LayoutUnit y = kEnrollmentTop + kRowHeight * (i + 1);
        Left(canvas, 450, 850, 20, y, r.acquired + "(" + r.acquiredAge + ")");
        Left(canvas, 850, 1250, 20, y, r.lastMonth + "(" + r.lastMonthAge + ")");
        // The kind column ends with "…" when cut; the payment column is cut without a mark.
        Left(canvas, 1250, 1850, 10, y, CutWithEllipsis(canvas, kKindWidth, r.kind));
        Left(canvas, 1850, 2200, 10, y, CutToWidth(canvas, kPaymentWidth, r.payment));
    }
    // For example, 8 enrollments print the first five and the note "加入歴 3件有".
    if (static_cast<int>(rows.size()) > kShownEnrollments) {
        Left(canvas, 150, 450, 10, 702, "※右記以外に");
        Left(canvas, 150, 450, 10, 767,
             "加入歴 " + QString::number(static_cast<int>(rows.size()) - kShownEnrollments) +
                 "件有");
    }
}

void DrawMonths(Canvas& canvas, const StatementData& d) {
    namespace r = PeriodRowNo;
    UseMincho(canvas, 10);
    Centred(canvas, 150, 450, 832, "加入期間");
    Centred(canvas, 150, 450, 897, "(単位：月数)");
    struct Cell {
        // The label sits in x1..x2, and the month count is right aligned in x2..valueX2.
        LayoutUnit x1, x2, valueX2;
        const char* label;
        int rowNo;
        LayoutUnit y;
        bool gothic;
    };
    const Cell cells[] = {
        {450, 785, 885, "国年第1号期間", r::Nat1, 832, false},
        {450, 785, 885, "国年第2号期間", r::Nat2, 897, false},
        {885, 1220, 1320, "国年第3号期間", r::Nat3, 832, false},
        {885, 1220, 1320, "合算対象期間", r::Kara, 897, false},
        {1320, 1655, 1755, "任意加入期間", r::Voluntary, 832, false},
        {1320, 1655, 1755, "合　　計", r::Total, 897, true},
        {1765, 2100, 2200, "厚生年金期間", r::Kosei, 832, false},
        {1765, 2100, 2200, "共済年金期間", r::Kyosai, 897, false},
    };
    for (const Cell& c : cells) {
        (c.gothic ? UseGothic : UseMincho)(canvas, 10);
        Left(canvas, c.x1, c.x2, 20, c.y, c.label);
        Right(canvas, c.x2, c.valueX2, c.y, QString::number(Months(d, c.rowNo)));
    }
}

void AverageValue(Canvas& canvas, LayoutUnit x1, LayoutUnit x2, double value) {
    // An average of 0 or less leaves its cell blank.
    if (value > 0) {
        Right(canvas, x1, x2, 1027, YenText(value));
    }
}

void DrawAverages(Canvas& canvas, const StatementData& d) {
    UseMincho(canvas, 10);
    Centred(canvas, 150, 450, 994, "平均標準報酬");
    Centred(canvas, 450, 685, 994, "厚生年金");
    Centred(canvas, 1320, 1560, 994, "共済年金");
    for (auto [x1, x2] : {std::pair{685, 1005}, {1560, 1880}}) {
        Centred(canvas, x1, x2, 962, "H15.3以前");
    }
    for (auto [x1, x2] : {std::pair{1005, 1320}, {1880, 2200}}) {
        Centred(canvas, x1, x2, 962, "総報酬後");
    }
    AverageValue(canvas, 685, 1005, d.koseiAveragePre);
    AverageValue(canvas, 1005, 1320, d.koseiAveragePost);
    AverageValue(canvas, 1560, 1880, d.kyosaiAveragePre);
    AverageValue(canvas, 1880, 2200, d.kyosaiAveragePost);
}

void DrawSectionCaptions(Canvas& canvas) {
    UseGothic(canvas, 9);
    const std::pair<LayoutUnit, const char*> captions[] = {
        {1086, "厚生年金"}, {1186, "共済年金"}, {1386, "合　　計"}, {1436, "厚生年金"},
        {1736, "共済年金"}, {2136, "合　　計"}, {2186, "国民年金"}, {2486, "厚生年金"},
        {2786, "共済年金"}, {3186, "合　　計"},
    };
    for (const auto& [y, text] : captions) {
        Centred(canvas, 250, 450, y, text);
    }
    for (const auto& [y, text] : {std::pair<LayoutUnit, const char*>{1136, "部分年金"},
                                  {1596, "特　別　支　給"},
                                  {2406, "老　齢（退　職）年　金"}}) {
        // The vertical font is set for each caption, and Mincho is restored after the loop so the
        // labels are not written vertically.
        SetVerticalFont(canvas, 56, kMincho);
        TextAt(canvas, 230, y, text);
    }
    UseMincho(canvas, 9);
    const std::pair<LayoutUnit, const char*> labels[] = {
        {1086, "報酬比例部分"}, {1186, "報酬比例部分"}, {1286, "職域加算額"},
        {1436, "定額部分"},     {1536, "報酬比例部分"}, {1636, "加給年金額"},
        {1736, "定額部分"},     {1836, "報酬比例部分"}, {1936, "加給年金額"},
        {2036, "職域加算額"},   {2186, "基礎年金"},     {2286, "付加年金"},
        {2386, "振替加算"},     {2486, "老齢厚生年金"}, {2586, "経過的加算"},
        {2686, "加給年金額"},   {2786, "退職共済年金"}, {2886, "経過的加算"},
        {2986, "加給年金額"},   {3086, "職域加算額"},
    };
    for (const auto& [y, text] : labels) {
        Left(canvas, 450, 800, kLineMargin, y, text);
    }
}

// Holds a reference into the StatementData, so it is used only while that data lives.
struct FormulaPlace {
    const ReportAmount& amount;
    LayoutUnit x, y;
    const char* caption;
};

void DrawFormulaCaption(Canvas& canvas, LayoutUnit y, const char* caption) {
    UseMincho(canvas, 8);
    // The caption stands 48 units above its formula: a formula at 1486 gets its caption at 1438,
    // right of the labels column.
    Left(canvas, 800, 2200, kLineMargin, y - kCaptionRise, caption);
}

void DrawFormulas(Canvas& canvas, const StatementData& d) {
    const FormulaPlace places[] = {
        {d.koseiPartial, 450, 1136, nullptr},
        {d.kyosaiPartial, 450, 1236, nullptr},
        {d.shokuikiPartial, 450, 1336, nullptr},
        {d.koseiTeigaku, 750, 1486, kTeigakuCaption},
        {d.koseiHirei, 450, 1586, nullptr},
        {d.koseiKakyu, 750, 1686, kKakyuCaption},
        {d.kyosaiTeigaku, 750, 1786, kTeigakuCaption},
        {d.kyosaiHirei, 450, 1886, nullptr},
        {d.kyosaiKakyu, 750, 1986, kKakyuCaption},
        {d.shokuiki, 750, 2086, nullptr},
        {d.koseiOldAge, 450, 2536, nullptr},
        {d.koseiKeika, 450, 2636, nullptr},
        {d.koseiKakyu65, 750, 2736, kKakyuCaption},
        {d.kyosaiOldAge, 450, 2836, nullptr},
        {d.kyosaiKeika, 450, 2936, nullptr},
        {d.kyosaiKakyu65, 750, 3036, kKakyuCaption},
        {d.shokuiki65, 750, 3136, nullptr},
    };
    for (const FormulaPlace& p : places) {
        // An amount of 0 prints neither its caption nor its formula.
        if (p.amount.amount == 0) {
            continue;
        }
        if (p.caption != nullptr) {
            DrawFormulaCaption(canvas, p.y, p.caption);
        }
        UseMincho(canvas, 9);
        // DrawFormula takes device positions, so the layout position is scaled here.
        DrawFormula(canvas, ScaleX(p.x), ScaleY(p.y), p.amount.formula, p.amount.amount);
    }
}

// The basic pension's formula ends with the basic pension proper: the additional pension and
// the transitional addition have lines of their own below it.
void DrawBasicPension(Canvas& canvas, const StatementData& d) {
    if (d.basic.amount != 0) {
        DrawFormulaCaption(canvas, 2236, kBasicCaption);
        UseMincho(canvas, 9);
        const QStringList lines = FormulaLines(d.basic.formula);
        // With several lines, only the first is printed, followed by "＝" and BasicProper. The
        // result is BasicProper, not d.basic.amount, in both branches.
        if (lines.size() > 1) {
            TextAt(canvas, 750, 2236, lines.front() + "＝" + YenText(BasicProper(d)));
        } else {
            DrawFormula(canvas, ScaleX(750), ScaleY(2236), d.basic.formula, BasicProper(d));
        }
    }
    const double fuka = PrintedFuka(d);
    // The additional pension takes two lines, a caption at 2288 and its monthly rate × months at
    // 2336, only when PrintedFuka is above 0.
    if (fuka > 0) {
        const QString perMonth = QString::fromStdString(FormatAmount(d.fukaPerMonth));
        UseMincho(canvas, 8);
        Left(canvas, 800, 2200, kLineMargin, 2288, perMonth + "円×付加年金加入期間");
        UseMincho(canvas, 9);
        Left(canvas, 750, 2200, kLineMargin, 2336,
             perMonth + "円×" + QString::number(d.fukaMonths) + "月＝" + YenText(fuka));
    }
    const double furikae = PrintedFurikae(d);
    if (furikae > 0) {
        UseMincho(canvas, 9);
        Left(canvas, 750, 2200, kLineMargin, 2436, YenText(furikae));
    }
}

// A receipt period wider than its cell ("60歳～64歳まで" at 8 pt) is set smaller to stay inside it.
void PeriodAt(Canvas& canvas, LayoutUnit y, bool shown, const QString& text) {
    if (!shown || text.isEmpty()) {
        return;
    }
    // Room is measured as the difference of the scaled edges, matching the cell that Centred
    // aligns in.
    const int room = ScaleX(450) - ScaleX(250);
    const int width = canvas.TextWidth(text);
    const int size = canvas.Font().size;
    if (width > room) {
        // Shrinks in proportion, for example: room 200, width 250 at 8 pt gives 6.4, truncated to
        // 6 pt, and never below 1.
        canvas.SetFontSize(std::max(1, static_cast<int>(static_cast<double>(room) / width * size)));
    }
    Centred(canvas, 250, 450, y, text);
    // The size is restored so the next period starts from the same 8 pt.
    canvas.SetFontSize(size);
}

void DrawReceiptPeriods(Canvas& canvas, const StatementData& d) {
    UseMincho(canvas, 8);
    PeriodAt(canvas, 1138, d.koseiPartial.amount != 0, ShortPeriodText(d.koseiPartialPeriod));
    // The mutual-aid period shows when the mutual-aid and occupational partial amounts together
    // are not 0.
    PeriodAt(canvas, 1238, d.kyosaiPartial.amount + d.shokuikiPartial.amount != 0,
             ShortPeriodText(d.kyosaiPartialPeriod));
    const ColumnSums special = SpecialSums(d);
    PeriodAt(canvas, 1488, special.kosei != 0, ShortPeriodText(d.koseiSpecialPeriod));
    PeriodAt(canvas, 1788, special.kyosai != 0, ShortPeriodText(d.kyosaiSpecialPeriod));
    QString from = StartText(d.deferralAge);
    // One start text from the deferral age, with "から" written "～", serves all three rows from 65.
    from.replace("から", "～");
    const ColumnSums from65 = From65Sums(d);
    PeriodAt(canvas, 2238, from65.national != 0, from);
    PeriodAt(canvas, 2538, from65.kosei != 0, from);
    PeriodAt(canvas, 2838, from65.kyosai != 0, from);
}

void SumLineAt(Canvas& canvas, LayoutUnit y, const ColumnSums& sums) {
    const QString line = SumLine(sums.national, sums.kosei, sums.kyosai);
    if (!line.isEmpty()) {
        Left(canvas, 750, 2200, kLineMargin, y, line);
    }
}

void DrawSumLines(Canvas& canvas, const StatementData& d) {
    UseMincho(canvas, 9);
    SumLineAt(canvas, 1386, PartialSums(d));
    SumLineAt(canvas, 2136, SpecialSums(d));
    SumLineAt(canvas, 3186, From65Sums(d));
}

void DrawFoot(Canvas& canvas, const StatementData& d) {
    UseMincho(canvas, 9);
    AlignedText(canvas, 700, 2200, kValueMargin, kAlignRight,
                "※各年金の計算式及び年金額は、規定通り受給した場合のものです。", 3236);
    UseMincho(canvas, 10);
    TextAt(canvas, 180, 3240, "（" + d.officeName + "）");
}

}  // namespace

void DrawFormula(Canvas& canvas, int x, int y, const QString& formula, double amount) {
    const QString result = " = " + YenText(amount);
    QStringList lines = FormulaLines(formula);
    if (lines.size() == 1) {
        canvas.TextOut(x, y, formula + result);
        return;
    }
    const int indented = x + ScaleX(kFormulaIndent);
    // Several lines: the second line is indented and lifted, and the rest are joined without a
    // separator, indented on the result's row, with the result after them. For "A\r\nB\r\nC", A is
    // lifted and "BC = …" is on the baseline. With the kept-amount mark, A stands alone at (x, y),
    // B is lifted and "C = …" follows.
    const int raised = y - ScaleY(kFormulaRise);
    if (formula.contains(kKeptAmount)) {
        canvas.TextOut(x, y, lines.takeFirst());
    }
    canvas.TextOut(indented, raised, lines.takeFirst());
    canvas.TextOut(indented, y, lines.join(QString()) + result);
}

QString ShortPeriodText(const QString& period) {
    const qsizetype until = period.indexOf("まで");
    // until + 2 keeps "まで" itself; a text without "まで" is kept whole.
    QString text = until < 0 ? period : period.left(until + 2);
    return text.replace("から", "～");
}

QString SumLine(double national, double kosei, double kyosai) {
    QString line;
    double sum = 0;
    for (const auto& [part, scheme] :
         {std::pair{national, "円(国民)"}, {kosei, "円(厚生)"}, {kyosai, "円(共済)"}}) {
        // Zero parts are skipped. With national 0, kosei 1000 and kyosai 500, two parts joined by
        // "＋" are followed by "＝" and YenText(1500).
        if (part == 0) {
            continue;
        }
        line += (line.isEmpty() ? "" : "＋") + QString::fromStdString(FormatAmount(part)) + scheme;
        sum += part;
    }
    return line.isEmpty() ? QString() : line + "＝" + YenText(sum);
}

void DrawCheckSheet(Canvas& canvas, const StatementData& data) {
    DrawHead(canvas, data);
    DrawPerson(canvas, data.person);
    DrawEnrollment(canvas, data.enrollment);
    DrawMonths(canvas, data);
    DrawAverages(canvas, data);
    DrawSectionCaptions(canvas);
    DrawFormulas(canvas, data);
    DrawBasicPension(canvas, data);
    DrawReceiptPeriods(canvas, data);
    DrawSumLines(canvas, data);
    DrawFoot(canvas, data);
}

}  // namespace vernoa
