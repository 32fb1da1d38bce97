/*
 * Prints the couple's yearly income table over as many portrait pages as its rows need. Each page
 * repeats the title, date, person lines, optional note and living-cost line, and the column heads.
 * It then prints the page's slice of years, rules sized to that slice, and a page number when
 * there is more than one page. The living-cost flag decides whether the last two columns appear,
 * and the table is centred from the width of the columns in use. CoupleReportJob packs the drawing
 * into a PrintJob whose lambda holds its own copy of the data.
 */
#include "print/CoupleIncomeReport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Calendar.h"
#include "core/Era.h"
#include "print/TextHelpers.h"

namespace vernoa {

namespace {

// The page in layout units (portrait A4 less its margins: about 2360 × 3390).
constexpr LayoutUnit kPageWidth = 2360;
constexpr LayoutUnit kTitleTop = 100;
constexpr LayoutUnit kDateTop = 250;
constexpr LayoutUnit kPersonLeft = 200;
constexpr LayoutUnit kBirthLeft = 1150;
constexpr LayoutUnit kPersonTop = 340;
constexpr LayoutUnit kPersonLine = 80;
constexpr LayoutUnit kTableTop = 700;
constexpr LayoutUnit kHeadHeight = 140;
constexpr LayoutUnit kKindTop = 75;  // the second line of a head
constexpr LayoutUnit kRowHeight = 70;
constexpr LayoutUnit kTableBottom = 3250;
constexpr LayoutUnit kFooterTop = 3290;
constexpr LayoutUnit kCellMargin = 15;
constexpr LayoutUnit kFrameWidth = 4;
constexpr LayoutUnit kRuleWidth = 2;

// (3250 − 700 − 140) / 70 = 2410 / 70, which truncates to 34 rows a page.
constexpr int kRowsPerPage = (kTableBottom - kTableTop - kHeadHeight) / kRowHeight;

struct Column {
    const char* caption;
    LayoutUnit width;
    int align;
};
// 年, 夫, 妻, 夫の収入, 妻の収入, 収入合計, then the living-cost columns 生活費 and 差引き.
constexpr Column kColumns[] = {
    {couple::kYear, 160, kAlignCentre},      {couple::kHusband, 120, kAlignCentre},
    {couple::kWife, 120, kAlignCentre},      {couple::kHusbandIncome, 330, kAlignRight},
    {couple::kWifeIncome, 330, kAlignRight}, {couple::kTotal, 330, kAlignRight},
    {couple::kLivingCost, 330, kAlignRight}, {couple::kBalance, 330, kAlignRight},
};
constexpr int kHusbandIncomeColumn = 3;
constexpr int kWifeIncomeColumn = 4;
// Without living cost only the first six columns are used: 1390 units wide, versus 2050 with all
// eight.
constexpr int kColumnsWithoutLivingCost = 6;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

int ColumnCount(const CoupleReportData& data) {
    return data.livingCost ? static_cast<int>(std::size(kColumns)) : kColumnsWithoutLivingCost;
}

LayoutUnit TableWidth(const CoupleReportData& data) {
    LayoutUnit width = 0;
    for (int c = 0; c < ColumnCount(data); ++c) {
        width += kColumns[c].width;
    }
    return width;
}

int CentredTop(const Canvas& canvas, LayoutUnit top, LayoutUnit height) {
    // Centres one line of text in a band, taking the height of "年" as the line height.
    return ScaleY(top) + (ScaleY(height) - canvas.TextHeight("年")) / 2;
}

void DrawHead(Canvas& canvas, const CoupleReportData& data) {
    canvas.SetFont({kMincho, 16, true, kBlack});
    DrawAlignedText(canvas, 0, ScaleX(kPageWidth), 0, kAlignCentre, kCoupleReportTitle,
                    ScaleY(kTitleTop));
    canvas.SetFont({kMincho, 10, false, kBlack});
    // Right aligned to 2160, so the right margin equals the 200-unit left margin of the person
    // lines.
    DrawAlignedText(canvas, 0, ScaleX(kPageWidth - kPersonLeft), 0, kAlignRight,
                    "作成日： " + Q(FormatDate(data.today, "gggee\"年\"mm\"月\"dd\"日\"")),
                    ScaleY(kDateTop));
}

void DrawPerson(Canvas& canvas, const CoupleReportData& data, const char* role,
                const CouplePerson& person, LayoutUnit top) {
    canvas.SetFont({kMincho, 12, false, kBlack});
    QString name = QString(role) + "　" + Q(person.name);
    // "様" is added only when there is a name.
    if (!person.name.empty()) {
        name += " 様";
    }
    canvas.TextOut(ScaleX(kPersonLeft), ScaleY(top), name);
    if (person.birth.empty()) {
        return;
    }
    canvas.SetFont({kMincho, 10, false, kBlack});
    const QString birth = Q(FormatDate(person.birth, "gggee\"年\"mm\"月\"dd\"日生\"")) + "（" +
                          QString::number(AgeOnDate(data.today, person.birth)) + "歳）";
    // The birth line is lowered by a quarter of the 10-point line height.
    canvas.TextOut(ScaleX(kBirthLeft), ScaleY(top) + canvas.TextHeight("年") / 4, birth);
}

void DrawPersons(Canvas& canvas, const CoupleReportData& data) {
    // Person lines stack from 340, 80 units each, for whoever is present; with both, the note
    // lands at 500.
    LayoutUnit top = kPersonTop;
    if (data.husband) {
        DrawPerson(canvas, data, couple::kHusband, *data.husband, top);
        top += kPersonLine;
    }
    if (data.wife) {
        DrawPerson(canvas, data, couple::kWife, *data.wife, top);
        top += kPersonLine;
    }
    canvas.SetFont({kMincho, 10, false, kBlack});
    if (!data.list.note.empty()) {
        canvas.TextOut(ScaleX(kPersonLeft), ScaleY(top), Q(data.list.note));
    }
    if (data.livingCost) {
        // The living-cost line ends at the table's right edge, one person line above the table
        // (620).
        const LayoutUnit left = (kPageWidth - TableWidth(data)) / 2;
        DrawAlignedText(
            canvas, ScaleX(left), ScaleX(left + TableWidth(data)), 0, kAlignRight,
            QString(couple::kLivingCost) + "（月額）： " + Q(LivingCostText(data.position)),
            ScaleY(kTableTop - kPersonLine));
    }
}

void DrawColumnHeads(Canvas& canvas, const CoupleReportData& data, LayoutUnit left) {
    for (int c = 0; c < ColumnCount(data); ++c) {
        const int x1 = ScaleX(left);
        const int x2 = ScaleX(left + kColumns[c].width);
        const bool income = c == kHusbandIncomeColumn || c == kWifeIncomeColumn;
        // The font is reset for each column, because an income column leaves 8 pt set.
        canvas.SetFont({kMincho, 10, false, kBlack});
        if (!income) {
            DrawAlignedText(canvas, x1, x2, 0, kAlignCentre, kColumns[c].caption,
                            CentredTop(canvas, kTableTop, kHeadHeight));
        } else {
            // Income columns take two lines: the caption in the top 75 units and the income kind,
            // in 8 pt, in the remaining 65.
            DrawAlignedText(canvas, x1, x2, 0, kAlignCentre, kColumns[c].caption,
                            CentredTop(canvas, kTableTop, kKindTop));
            canvas.SetFont({kMincho, 8, false, kBlack});
            const std::string kind = IncomeKindOf(data.clientMale, c == kHusbandIncomeColumn);
            DrawAlignedText(canvas, x1, x2, 0, kAlignCentre, Q(kind),
                            CentredTop(canvas, kTableTop + kKindTop, kHeadHeight - kKindTop));
        }
        left += kColumns[c].width;
    }
}

void DrawRules(Canvas& canvas, const CoupleReportData& data, LayoutUnit left, int rows) {
    const LayoutUnit right = left + TableWidth(data);
    // The bottom follows the rows drawn, so a last page with fewer rows gets a shorter table.
    const LayoutUnit bottom = kTableTop + kHeadHeight + rows * kRowHeight;
    canvas.SetPen({kBlack, ScaleXTrunc(kRuleWidth), kPenSolid});
    LayoutUnit x = left;
    // Only inner vertical rules are drawn here; the frame's sides come from DrawRect.
    for (int c = 0; c + 1 < ColumnCount(data); ++c) {
        x += kColumns[c].width;
        canvas.DrawLine(ScalePoint({x, kTableTop}), ScalePoint({x, bottom}));
    }
    for (int r = 1; r < rows; ++r) {
        const LayoutUnit y = kTableTop + kHeadHeight + r * kRowHeight;
        canvas.DrawLine(ScalePoint({left, y}), ScalePoint({right, y}));
    }
    canvas.SetPen({kBlack, ScaleXTrunc(kFrameWidth), kPenSolid});
    canvas.DrawLine(ScalePoint({left, kTableTop + kHeadHeight}),
                    ScalePoint({right, kTableTop + kHeadHeight}));
    canvas.DrawRect(ScaleRect({left, kTableTop, right, bottom}));
}

}  // namespace

int CoupleReportPageCount(const CoupleReportData& data) {
    const int rows = static_cast<int>(data.list.years.size());
    // At least one page, so an empty list still prints its heading. For example, 70 years give (70
    // + 33) / 34 = 3 pages.
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

void DrawCoupleReportPage(Canvas& canvas, const CoupleReportData& data, int page) {
    DrawHead(canvas, data);
    DrawPersons(canvas, data);
    const LayoutUnit left = (kPageWidth - TableWidth(data)) / 2;
    DrawColumnHeads(canvas, data, left);
    const int first = page * kRowsPerPage;
    // Clamped to 0..34; a page past the end draws an empty table.
    const int rows = std::clamp(static_cast<int>(data.list.years.size()) - first, 0, kRowsPerPage);
    canvas.SetFont({kMincho, 10, false, kBlack});
    for (int r = 0; r < rows; ++r) {
        const CoupleYear& year = data.list.years[static_cast<size_t>(first + r)];
        const LayoutUnit top = kTableTop + kHeadHeight + r * kRowHeight;
        // cells is read up to ColumnCount(data) − 1, so CoupleYearTexts must return at least that
        // many texts.
        const std::vector<std::string> cells = CoupleYearTexts(year, data.position);
        LayoutUnit x = left;
        for (int c = 0; c < ColumnCount(data); ++c) {
            // Only right-aligned cells get a margin.
            const LayoutUnit margin = kColumns[c].align == kAlignRight ? kCellMargin : 0;
            DrawAlignedText(canvas, ScaleX(x), ScaleX(x + kColumns[c].width), margin,
                            kColumns[c].align, Q(cells[static_cast<size_t>(c)]),
                            CentredTop(canvas, top, kRowHeight));
            x += kColumns[c].width;
        }
    }
    DrawRules(canvas, data, left, rows);
    const int pages = CoupleReportPageCount(data);
    if (pages > 1) {
        DrawAlignedText(canvas, 0, ScaleX(kPageWidth), 0, kAlignCentre,
                        QString::number(page + 1) + " / " + QString::number(pages),
                        ScaleY(kFooterTop));
    }
}

PrintJob CoupleReportJob(const CoupleReportData& data) {
    PrintJob job;
    job.title = kCoupleReportTitle;
    job.pageCount = CoupleReportPageCount(data);
    // data is captured by value, so the job stays usable after the caller's data is gone.
    job.drawPage = [data](Canvas& canvas, int page) { DrawCoupleReportPage(canvas, data, page); };
    return job;
}

}  // namespace vernoa
