/*
 * Lays out a printed case list on pages of fixed geometry, either portrait or landscape.
 * DrawCaseListPage picks the geometry and turns each column's screen width into a printed column
 * edge. It then draws the heading and the ruled table with its captions, then the rows that fall
 * on the requested page. The page count, the rows per page and the width check read the same two
 * geometry constants. A caller can therefore count pages and warn about columns that do not fit
 * before any drawing. Positions are kept in layout units and scaled with ScaleX/ScaleY, while text
 * widths are measured in device units.
 */
#include "print/CaseListReport.h"

#include <cmath>

#include "print/LineHelpers.h"
#include "print/TextHelpers.h"

namespace vernoa {

namespace {

// The page across or down, in layout units.
struct ListGeometry {
    int screenLimit;  // pixels of list columns the page has room for
    int rowsPerPage;
    LayoutUnit right;  // right edge of the table
    LayoutUnit bottom;
    LayoutUnit titleX;
    LayoutUnit pageNoX;
};

// Values follow the field order: portrait has room for 664 screen pixels of columns and 40 rows,
// and the table ends at 2300 across and 3010 down.
constexpr ListGeometry kPortrait{664, 40, 2300, 3010, 1000, 2200};
constexpr ListGeometry kLandscape{994, 25, 3328, 2110, 1500, 3200};

constexpr LayoutUnit kTableLeft = 180;
constexpr LayoutUnit kTableTop = 500;
constexpr LayoutUnit kHeaderRule = 600;
// Row k's text sits at 552 + 60k under a header rule at 600, so 40 portrait rows end at 3000 and
// 25 landscape rows end at 2100, each inside its bottom edge.
constexpr LayoutUnit kRowHeight = 60;
constexpr LayoutUnit kCellMargin = 5;
// Layout units a pixel of the screen's column width takes on paper.
constexpr double kUnitsPerScreenPixel = 3.108108;
// The dashed rule between rows that are not a fifth.
constexpr int kShortDashes = 2;

const ListGeometry& Geometry(bool landscape) {
    return landscape ? kLandscape : kPortrait;
}

LayoutUnit PrintedWidth(const CaseListColumn& column) {
    // Truncated, not rounded: a 100-pixel column prints 310 units wide.
    return static_cast<LayoutUnit>(std::trunc(column.screenWidth * kUnitsPerScreenPixel));
}

// Where each column starts, then where the last one ends; the rest up to the right edge is
// the remarks column.
std::vector<LayoutUnit> ColumnEdges(const std::vector<CaseListColumn>& columns,
                                    const ListGeometry& g) {
    // The vector holds one more entry than there are columns, which DrawTable and DrawRow rely on
    // when they read edges[c + 1]. Each edge is clamped to the right edge, so columns past it
    // collapse to zero width and leave no remarks column.
    std::vector<LayoutUnit> edges{kTableLeft};
    for (const CaseListColumn& column : columns) {
        edges.push_back(std::min(edges.back() + PrintedWidth(column), g.right));
    }
    return edges;
}

// The text as it fits in `width` device units, cut with "…" when it does not.
QString CutToWidth(const Canvas& canvas, int width, const QString& text) {
    if (canvas.TextWidth(text) <= width) {
        return text;
    }
    const QString ellipsis = "…";
    QString cut = text;
    // Shortens one character at a time until text plus "…" fits. If nothing fits, only "…" is
    // returned.
    while (!cut.isEmpty() && canvas.TextWidth(cut + ellipsis) > width) {
        // A low surrogate at the end is removed together with its high surrogate, so a pair is
        // never split.
        cut.chop(cut.size() > 1 && cut.back().isLowSurrogate() ? 2 : 1);
    }
    return cut + ellipsis;
}

void DrawHead(Canvas& canvas, const CaseListPrint& list, const ListGeometry& g, int page,
              int pages) {
    canvas.SetFont({kGothic, 16, false, kBlack});
    canvas.TextOut(ScaleX(g.titleX), ScaleY(160), list.title);
    canvas.SetPen({kBlack, ScaleXTrunc(5), kPenSolid});
    // The underline runs from 50 units left of the title to 50 units past its measured width.
    canvas.DrawLine({ScaleX(g.titleX - 50), ScaleY(240)},
                    {ScaleX(g.titleX) + canvas.TextWidth(list.title) + ScaleX(50), ScaleY(240)});
    canvas.SetFont({kMincho, 9, false, kBlack});
    // page counts from 0, so it is printed as page + 1, padded to three places.
    canvas.TextOut(ScaleX(g.pageNoX), ScaleY(50),
                   "P." + QString::asprintf("%3d", page + 1) + "/" + QString::number(pages));
    canvas.TextOut(ScaleX(100), ScaleY(50), "作成日： " + list.created);
    canvas.SetFontSize(10);
    canvas.TextOut(ScaleX(200), ScaleY(380), "並び方：" + list.sortLine);
    canvas.DrawLine({ScaleX(180), ScaleY(430)}, {ScaleX(900), ScaleY(430)});
}

void DrawTable(Canvas& canvas, const CaseListPrint& list, const ListGeometry& g,
               const std::vector<LayoutUnit>& edges) {
    canvas.SetPen({kBlack, ScaleXTrunc(5), kPenSolid});
    canvas.DrawRect(ScaleRect({kTableLeft, kTableTop, g.right, g.bottom}));
    canvas.SetPen({kBlack, ScaleXTrunc(1), kPenSolid});
    canvas.DrawLine({ScaleX(kTableLeft), ScaleY(kHeaderRule)},
                    {ScaleX(g.right), ScaleY(kHeaderRule)});
    canvas.SetFont({kGothic, 10, false, kBlack});
    // Each caption is centred between its edges, and the rule at the column's right edge also
    // separates the last column from the remarks column.
    for (size_t c = 0; c < list.columns.size(); ++c) {
        DrawAlignedText(canvas, ScaleX(edges[c]), ScaleX(edges[c + 1]), 0, kAlignCentre,
                        list.columns[c].caption, ScaleY(530));
        canvas.DrawLine({ScaleX(edges[c + 1]), ScaleY(kTableTop)},
                        {ScaleX(edges[c + 1]), ScaleY(g.bottom)});
    }
    DrawAlignedText(canvas, ScaleX(edges.back()), ScaleX(g.right), 0, kAlignCentre, "備考",
                    ScaleY(530));
    // Rules between rows go from k = 1 to rowsPerPage − 1, since the header rule and the frame
    // close the ends. Every fifth rule is heavier and uses kPenSolid; the rest use kShortDashes.
    for (int k = 1; k < g.rowsPerPage; ++k) {
        const QPoint from{ScaleX(kTableLeft), ScaleY(kHeaderRule + kRowHeight * k)};
        const QPoint to{ScaleX(g.right), from.y()};
        if (k % 5 == 0) {
            DrawDashedLine(canvas, from, to, ScaleXTrunc(3), kPenSolid);
        } else {
            DrawDashedLine(canvas, from, to, ScaleXTrunc(1), kShortDashes);
        }
    }
    canvas.SetFont({kMincho, 10, false, kBlack});
    canvas.TextOut(ScaleX(200), ScaleY(g.bottom + 30), "- MEMO -");
}

void DrawRow(Canvas& canvas, const CaseListPrint& list, const std::vector<LayoutUnit>& edges,
             const QStringList& cells, int k) {
    // Stops at whichever of columns and cells is shorter: extra cells are ignored and missing ones
    // leave the cell blank.
    for (size_t c = 0; c < list.columns.size() && c < static_cast<size_t>(cells.size()); ++c) {
        const int x1 = ScaleX(edges[c] + kCellMargin);
        const int x2 = ScaleX(edges[c + 1] - kCellMargin);
        // Each text is cut to its column less a 5-unit margin on each side.
        const QString text = CutToWidth(canvas, x2 - x1, cells[static_cast<int>(c)]);
        if (c == 0) {
            // The first column starts at the same x as the other columns' margin (180 + 5), but 3
            // units lower.
            canvas.TextOut(ScaleX(185), ScaleY(555 + kRowHeight * k), text);
        } else if (list.columns[c].centred) {
            DrawAlignedText(canvas, ScaleX(edges[c]), ScaleX(edges[c + 1]), 0, kAlignCentre, text,
                            ScaleY(552 + kRowHeight * k));
        } else {
            canvas.TextOut(x1, ScaleY(552 + kRowHeight * k), text);
        }
    }
}

}  // namespace

int CaseListRowsPerPage(bool landscape) {
    return Geometry(landscape).rowsPerPage;
}

int CaseListPageCount(int rows, bool landscape) {
    const int perPage = CaseListRowsPerPage(landscape);
    // Ceiling division with negative counts taken as 0. For example, 41 portrait rows give (41 +
    // 39) / 40 = 2 pages, and no rows give 0 pages.
    return (std::max(rows, 0) + perPage - 1) / perPage;
}

std::optional<int> FirstColumnPastPage(const std::vector<CaseListColumn>& columns, bool landscape) {
    int width = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        // Sums screen pixels, not printed units. In portrait (limit 664), widths 300, 300, 100
        // reach 700 at index 2, so 2 is returned.
        width += columns[c].screenWidth;
        if (width > Geometry(landscape).screenLimit) {
            return static_cast<int>(c);
        }
    }
    return std::nullopt;
}

QString ColumnsPastPageQuestion(const QString& caption, bool landscape) {
    QString text = "印刷ﾚｲｱｳﾄの横幅が最大値を超えるため、ﾘｽﾄ「詳細」表示の\r\n「" + caption +
                   "」から後ろの項目を印字することができません。" + "\r\n" + "よろしいですか？";
    // Only portrait adds the hint about the landscape setting.
    if (!landscape) {
        text += "\r\n（※環境設定で用紙を横向きに設定可能）";
    }
    return text;
}

QString CaseListSortLine(const std::optional<QString>& sortCaption, bool ascending) {
    if (!sortCaption) {
        return "未ソート";
    }
    return *sortCaption + (ascending ? "  （昇順）" : "  （降順）");
}

void DrawCaseListPage(Canvas& canvas, const CaseListPrint& list, int page) {
    const ListGeometry& g = Geometry(list.landscape);
    const int rows = static_cast<int>(list.rows.size());
    const std::vector<LayoutUnit> edges = ColumnEdges(list.columns, g);
    DrawHead(canvas, list, g, page, CaseListPageCount(rows, list.landscape));
    DrawTable(canvas, list, g, edges);
    canvas.SetFont({kMincho, 10, false, kBlack});
    // Index of the page's first row; k counts from 1 to match DrawRow's row offsets. A page past
    // the last row draws only the heading and the empty table.
    const int first = page * g.rowsPerPage;
    for (int k = 1; k <= g.rowsPerPage && first + k - 1 < rows; ++k) {
        DrawRow(canvas, list, edges, list.rows[static_cast<size_t>(first + k - 1)], k);
    }
}

}  // namespace vernoa
