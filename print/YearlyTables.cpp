/*
 * Draws the two yearly tables on a portrait page in layout units, turned into device units by the
 * Scale helpers. The income table draws a prepared grid of texts with two notes and an optional
 * chart image. The benefit table formats yen amounts per age and adds a cumulative graph comparing
 * scheduled receipt with the chosen early or deferred receipt. All cells go through
 * DrawFittedText, so an over-long amount is shrunk to fit. CumulativeLine turns running totals
 * into graph points, and BreakEvenAge feeds BreakEvenSentence for the caption under the graph.
 * DrawTitleAndHeader leaves Mincho 10 set, so later drawing inherits it unless it sets a font of
 * its own.
 */
#include "print/YearlyTables.h"

#include <array>

#include "core/Rounding.h"
#include "print/LineHelpers.h"
#include "print/TextHelpers.h"

namespace vernoa {

namespace {

// The table frame and its rows, 60 units high. kCellMargin keeps right-aligned amounts off the
// rule, kTextMargin does the same for notes and labels, and kChartGap separates the table from the
// chart below it.
constexpr LayoutUnit kTableLeft = 250;
constexpr LayoutUnit kTableRight = 2250;
constexpr LayoutUnit kTableTop = 350;
constexpr LayoutUnit kRowHeight = 60;
constexpr LayoutUnit kCellMargin = 20;
constexpr LayoutUnit kTextMargin = 10;
constexpr LayoutUnit kChartGap = 200;
// The foot of the drawable part of a portrait page.
constexpr LayoutUnit kPageFoot = 3390;

// The cumulative graph: one year is 64 units across from 60 at x 400; a height v above the
// axis is drawn at y = 2150 + (815 - v).
constexpr int kGraphFirstAge = 60;
// The column of age 85 ends at 400 + 64 × 26 = 2064, just inside kGraphRight. GraphY(0) is the
// axis at 2965 and GraphY(816) the top edge at 2149. The total scaleTop is drawn 810 units above
// the axis, and each scale line labels k × scaleTop / 5,000,000, so with 50,000,000 at the top the
// labels run 0, 10, 20 up to 50 (millions).
constexpr int kGraphLastAge = 85;
constexpr LayoutUnit kGraphLeft = 400;
constexpr LayoutUnit kGraphRight = 2068;
constexpr LayoutUnit kYearWidth = 64;
constexpr LayoutUnit kGraphTop = 2150;
constexpr int kAxisHeight = 815;
constexpr int kTopEdge = 816;
constexpr int kScaleHeight = 810;
constexpr int kScaleLines = 5;
constexpr LayoutUnit kLabelStep = 160;
constexpr double kMillionsStep = 5000000;

// The left and right edges of a column, in layout units.
struct Columns {
    LayoutUnit left;
    LayoutUnit right;
};
// The pairs 1650/1655 and 1950/1955 leave 5-unit strips, and DrawIncomeTable rules both edges of
// each to make a double rule.
constexpr std::array<Columns, 8> kIncomeColumns{{{250, 360},
                                                 {360, 630},
                                                 {630, 900},
                                                 {900, 1170},
                                                 {1170, 1410},
                                                 {1410, 1650},
                                                 {1655, 1950},
                                                 {1955, 2250}}};
constexpr std::array<Columns, 8> kBenefitColumns{{{250, 400},
                                                  {400, 650},
                                                  {650, 900},
                                                  {900, 1150},
                                                  {1150, 1400},
                                                  {1400, 1650},
                                                  {1655, 1900},
                                                  {1905, 2250}}};
// One header per entry of kBenefitColumns.
constexpr const char* kBenefitHeaders[] = {"年齢",     "基礎年金",   "厚生年金", "(加給年金)",
                                           "共済年金", "(加給年金)", "合　計",   "総　額"};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The formatted amount followed by the yen sign.
QString Yen(double amount) {
    return Q(FormatAmount(amount)) + "円";
}

// The pen width is given in layout units and truncated to device units.
void Pen(Canvas& canvas, LayoutUnit width) {
    canvas.SetPen({kBlack, ScaleXTrunc(width), kPenSolid});
}

void Line(Canvas& canvas, QPoint from, QPoint to) {
    canvas.DrawLine(ScalePoint(from), ScalePoint(to));
}

void VerticalRule(Canvas& canvas, LayoutUnit x, LayoutUnit bottom) {
    Line(canvas, {x, kTableTop}, {x, bottom});
}

void Text(Canvas& canvas, LayoutUnit x, LayoutUnit y, const QString& text) {
    canvas.TextOut(ScaleX(x), ScaleY(y), text);
}

// The cell's rectangle is scaled to device units and filled through DrawFittedText.
void Cell(Canvas& canvas, const Columns& c, LayoutUnit top, LayoutUnit bottom, const QString& text,
          LayoutUnit margin, int align) {
    DrawFittedText(canvas, ScaleRect({c.left, top, c.right, bottom}), text, margin, align);
}

QString HeaderLine(const YearlyHeader& h) {
    return "氏名： " + h.name + "　" + h.sex + "　" + h.birth + "生　（配偶者" +
           (h.spouse ? "あり" : "なし") + "　扶養者 " + QString::number(h.dependants) + "人）";
}

// The title, the day the table was made and the client's line.
void DrawTitleAndHeader(Canvas& canvas, const char* title, QPoint titleAt, const YearlyHeader& h) {
    canvas.SetFont({kGothic, 16});
    Text(canvas, titleAt.x(), titleAt.y(), title);
    canvas.SetFont({kMincho, 10});
    DrawAlignedText(canvas, ScaleX(1500), ScaleX(2250), kTextMargin, kAlignRight, h.made + "作成",
                    ScaleY(60));
    Text(canvas, 270, 292, HeaderLine(h));
}

// The frame of a table of the given rows with its header rule and the rules between data rows.
void DrawFrame(Canvas& canvas, int rows, LayoutUnit firstColumnRule) {
    // The outer frame is 5 units thick, the first column's rule and the header rule 3, and the
    // rules between data rows 1. With rows 4 the bottom is at 590, the header rule at 410, and the
    // thin rules at 470 and 530.
    const LayoutUnit bottom = TableBottom(rows);
    Pen(canvas, 5);
    canvas.DrawRect(ScaleRect({kTableLeft, kTableTop, kTableRight, bottom}));
    Pen(canvas, 3);
    VerticalRule(canvas, firstColumnRule, bottom);
    Line(canvas, {kTableLeft, kTableTop + kRowHeight}, {kTableRight, kTableTop + kRowHeight});
    Pen(canvas, 1);
    for (int k = 2; k < rows; ++k) {
        const LayoutUnit y = kTableTop + kRowHeight * k;
        Line(canvas, {kTableLeft, y}, {kTableRight, y});
    }
}

void DrawRow(Canvas& canvas, const std::array<Columns, 8>& columns, int row,
             const QStringList& texts, bool header) {
    const LayoutUnit top = kTableTop + kRowHeight * row;
    // Draws only as many cells as both the columns and the texts have.
    for (int c = 0; c < static_cast<int>(columns.size()) && c < texts.size(); ++c) {
        // Header cells and the age column are centred with no margin; the amounts are
        // right-aligned.
        const bool centred = header || c == 0;
        Cell(canvas, columns[c], top, top + kRowHeight, texts[c], centred ? 0 : kCellMargin,
             centred ? kAlignCentre : kAlignRight);
    }
}

// The chart keeps its on-screen proportions across the table's width; one that would run past
// the foot of the page is made smaller to end there.
PageRect ChartRect(LayoutUnit top, const QImage& chart) {
    // Width 2000 and an 800 × 400 chart give a height of 1000. From top 2500 that would pass 3390,
    // so the height becomes 890 and the width 890 / 400 × 800 = 1780, with the chart kept at the
    // table's left edge.
    const LayoutUnit width = kTableRight - kTableLeft;
    LayoutUnit height =
        static_cast<LayoutUnit>(static_cast<double>(width) / chart.width() * chart.height());
    LayoutUnit shown = width;
    if (top + height > kPageFoot) {
        height = kPageFoot - top;
        shown =
            static_cast<LayoutUnit>(static_cast<double>(height) / chart.height() * chart.width());
    }
    return {kTableLeft, top, kTableLeft + shown, top + height};
}

// Larger values are higher on the page: 0 is the axis at 2965.
LayoutUnit GraphY(int v) {
    return kGraphTop + (kAxisHeight - v);
}

// Age 60 gives 400 and 61 gives 464; the right edge of an age's column is GraphX(age + 1).
LayoutUnit GraphX(int age) {
    return kGraphLeft + kYearWidth * (age - kGraphFirstAge);
}

// With scaleTop 50,000,000, a total of 25,000,000 stands 405 units high.
int Height(double cumulative, double scaleTop) {
    return static_cast<int>(Truncate(cumulative * kScaleHeight / scaleTop));
}

void DrawGraphLabels(Canvas& canvas, double scaleTop) {
    canvas.SetFont({kMincho, 12});
    // Label 0 sits at the bottom, each next one 160 units higher.
    for (int k = 0; k <= kScaleLines; ++k) {
        const QString label =
            k == 0 ? QString("0") : QString::number(static_cast<int>(k * scaleTop / kMillionsStep));
        Cell(canvas, {250, 380}, 2930 - kLabelStep * k, 2980 - kLabelStep * k, label, kTextMargin,
             kAlignRight);
    }
    Cell(canvas, {250, 450}, 2070, 2120, "(百万)", 0, kAlignCentre);
    Cell(canvas, {250, 450}, 2020, 2070, "総額", 0, kAlignCentre);
    // The age labels run from 60 to 85 in steps of five, 320 units (five years) apart.
    for (int k = 0; k <= kScaleLines; ++k) {
        const LayoutUnit left = 320 + 320 * k;
        Cell(canvas, {left, left + 130}, 2990, 3040, QString::number(kGraphFirstAge + 5 * k),
             kTextMargin, kAlignCentre);
    }
    Cell(canvas, {2080, 2210}, 2990, 3040, "(歳)", 0, kAlignCentre);
    Cell(canvas, {2080, 2210}, 2940, 2990, "年齢", 0, kAlignCentre);
}

void DrawGraphGrid(Canvas& canvas) {
    const int width = ScaleXTrunc(1);
    // One rule per year boundary from 61 to 85, solid every fifth year and dotted otherwise.
    for (int k = 1; k <= kGraphLastAge - kGraphFirstAge; ++k) {
        const LayoutUnit x = kGraphLeft + kYearWidth * k;
        DrawStyledLine(canvas, ScalePoint({x, GraphY(kTopEdge)}), ScalePoint({x, GraphY(0)}),
                       kBlack, k % 5 == 0 ? kPenSolid : kPenDot, width);
    }
    Pen(canvas, 1);
    // The horizontal rules split the 815-unit height into fifths.
    for (int v : {163, 326, 489, 652}) {
        Line(canvas, {kGraphLeft, GraphY(v)}, {kGraphRight, GraphY(v)});
    }
    Pen(canvas, 5);
    Line(canvas, {kGraphLeft, GraphY(kTopEdge)}, {kGraphLeft, GraphY(0)});
    Line(canvas, {kGraphLeft, GraphY(0)}, {kGraphRight, GraphY(0)});
}

void DrawSeriesLine(Canvas& canvas, const std::vector<QPoint>& line, int style, LayoutUnit pen) {
    // A series of fewer than two points draws nothing.
    for (size_t i = 1; i < line.size(); ++i) {
        DrawStyledLine(canvas, ScalePoint(line[i - 1]), ScalePoint(line[i]), kBlack, style,
                       ScaleXTrunc(pen));
    }
}

void DrawGraph(Canvas& canvas, const BenefitTableData& data) {
    DrawGraphLabels(canvas, data.scaleTop);
    DrawGraphGrid(canvas);
    DrawSeriesLine(canvas, CumulativeLine(data.scheduled, data.scaleTop), kPenSolid, 3);
    Cell(canvas, {750, 1050}, 3050, 3100, "規定通り受給", 0, kAlignLeft);
    if (data.receipt == ReceiptKind::Scheduled) {
        return;
    }
    DrawSeriesLine(canvas, CumulativeLine(data.chosen, data.scaleTop), kPenDash, 1);
    const Columns legend =
        data.receipt == ReceiptKind::Early ? Columns{1350, 1650} : Columns{1250, 1550};
    Cell(canvas, legend, 3050, 3100, data.chosenCaption, 0, kAlignLeft);
    Cell(canvas, {550, 2000}, 3150, 3200, BreakEvenSentence(data), 0, kAlignLeft);
}

// An age missing from the series reads as 0.
double CumulativeAt(const std::vector<CumulativePoint>& series, int age) {
    for (const CumulativePoint& p : series) {
        if (p.age == age) {
            return p.cumulative;
        }
    }
    return 0;
}

}  // namespace

// Three rows give 350 + 3 × 60 = 530.
LayoutUnit TableBottom(int rows) {
    return kTableTop + kRowHeight * rows;
}

void DrawIncomeTable(Canvas& canvas, const IncomeTableData& data) {
    DrawTitleAndHeader(canvas, "収入額連年表", {960, 150}, data.header);
    // The grid's first row is its header, so the header counts as a row here.
    const int rows = static_cast<int>(data.grid.size());
    const LayoutUnit bottom = TableBottom(rows);
    DrawFrame(canvas, rows, 360);
    Pen(canvas, 2);
    for (LayoutUnit x : {1170, 1410, 1650, 1655, 1950, 1955}) {
        VerticalRule(canvas, x, bottom);
    }
    Pen(canvas, 1);
    for (LayoutUnit x : {630, 900}) {
        VerticalRule(canvas, x, bottom);
    }
    for (int r = 0; r < rows; ++r) {
        DrawRow(canvas, kIncomeColumns, r, data.grid[r], r == 0);
    }
    FontSpec note{kGothic, 11};
    note.underline = true;
    canvas.SetFont(note);
    // Both notes are underlined Gothic 11, set 40 and 110 units below the table; the chart goes
    // 200 units below it.
    DrawAlignedText(canvas, ScaleX(kTableLeft), ScaleX(kTableRight), kTextMargin, kAlignLeft,
                    "※ " + data.receiptPattern, ScaleY(bottom + 40));
    DrawAlignedText(canvas, ScaleX(kTableLeft), ScaleX(kTableRight), kTextMargin, kAlignLeft,
                    "※ 60歳以降" + data.workAfter60, ScaleY(bottom + 110));
    if (!data.chart.isNull()) {
        canvas.DrawImage(ScaleRect(ChartRect(bottom + kChartGap, data.chart)), data.chart);
    }
}

void DrawBenefitTable(Canvas& canvas, const BenefitTableData& data) {
    DrawTitleAndHeader(canvas, "年金受給見込額連年表", {800, 100}, data.header);
    FontSpec pattern{kGothic, 12};
    pattern.underline = true;
    canvas.SetFont(pattern);
    DrawAlignedText(canvas, ScaleX(1500), ScaleX(kTableRight), kTextMargin, kAlignRight,
                    data.receiptPattern, ScaleY(190));

    // One row for the headers on top of the data rows.
    const int rows = static_cast<int>(data.rows.size()) + 1;
    const LayoutUnit bottom = TableBottom(rows);
    DrawFrame(canvas, rows, 400);
    Pen(canvas, 2);
    for (LayoutUnit x : {650, 1150, 1650, 1655, 1900, 1905}) {
        VerticalRule(canvas, x, bottom);
    }
    // Dotted rules set each supplement column, shown in parentheses, apart from the pension it
    // belongs to.
    for (LayoutUnit x : {900, 1400}) {
        DrawDashedLine(canvas, ScalePoint({x, kTableTop}), ScalePoint({x, bottom}), ScaleXTrunc(1),
                       kPenDot);
    }
    // The amounts with their yen sign fit the narrow columns at 9 pt.
    canvas.SetFont({kMincho, 9});
    DrawRow(canvas, kBenefitColumns, 0,
            QStringList(std::begin(kBenefitHeaders), std::end(kBenefitHeaders)), true);
    for (int r = 0; r < static_cast<int>(data.rows.size()); ++r) {
        const BenefitTableRow& row = data.rows[r];
        DrawRow(canvas, kBenefitColumns, r + 1,
                {QString::number(row.age), Yen(row.kiso), Yen(row.kosei),
                 "(" + Yen(row.koseiKakyu) + ")", Yen(row.kyosai), "(" + Yen(row.kyosaiKakyu) + ")",
                 Yen(row.total), Yen(row.cumulative)},
                false);
    }
    DrawAlignedText(canvas, ScaleX(kTableLeft), ScaleX(kTableRight), kTextMargin, kAlignLeft,
                    "※各年金の年金額は、60歳以降に就労しない場合の金額です。", ScaleY(bottom + 10));
    DrawGraph(canvas, data);
}

std::optional<int> BreakEvenAge(const std::vector<CumulativePoint>& scheduled,
                                const std::vector<CumulativePoint>& chosen, ReceiptKind receipt) {
    if (receipt == ReceiptKind::Scheduled) {
        return std::nullopt;
    }
    // Walks the chosen series in order and returns the first age that crosses. For early receipt,
    // a chosen 19,000,000 at 75 against a scheduled 19,200,000 gives 75.
    for (const CumulativePoint& p : chosen) {
        const double other = CumulativeAt(scheduled, p.age);
        if (receipt == ReceiptKind::Early ? p.cumulative < other : p.cumulative > other) {
            return p.age;
        }
    }
    return std::nullopt;
}

QString BreakEvenSentence(const BenefitTableData& data) {
    if (data.receipt == ReceiptKind::Scheduled) {
        return {};
    }
    const std::optional<int> age = BreakEvenAge(data.scheduled, data.chosen, data.receipt);
    // With no crossing up to the last age, the sentence says it happens after 85.
    const QString when = age ? QString::number(*age) + "歳時" : QString("85歳以後");
    return when + (data.receipt == ReceiptKind::Early ? "に規定通り受給した場合の総額を下回ります。"
                                                      : "に規定通り受給した場合の総額を上回ります");
}

std::vector<QPoint> CumulativeLine(const std::vector<CumulativePoint>& series, double scaleTop) {
    std::vector<QPoint> line;
    int previous = 0;
    for (const CumulativePoint& p : series) {
        // Ages before 60 only set the starting height, so the line begins at the total reached
        // before 60.
        if (p.age < kGraphFirstAge) {
            previous = Height(p.cumulative, scaleTop);
            continue;
        }
        if (p.age > kGraphLastAge) {
            break;
        }
        // The first point is the foot of the first graphed age's column at the height before it. A
        // 2,000,000 total at 60 on a 50,000,000 scale then adds (464, 2933).
        if (line.empty()) {
            line.push_back({GraphX(p.age), GraphY(previous)});
        }
        const int v = Height(p.cumulative, scaleTop);
        const LayoutUnit x = GraphX(p.age + 1);
        // A total past the top edge ends the line where it meets that edge: from x 1296 at height
        // 800 toward x 1360 at 832, the crossing is 1296 + 64 × 16 / 32 = 1328.
        if (v > kTopEdge) {
            const QPoint from = line.back();
            const LayoutUnit crossing =
                from.x() + (x - from.x()) * (kTopEdge - previous) / (v - previous);
            line.push_back({crossing, GraphY(kTopEdge)});
            break;
        }
        line.push_back({x, GraphY(v)});
        previous = v;
    }
    return line;
}

}  // namespace vernoa
