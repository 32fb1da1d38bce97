#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/Canvas.h"

namespace vernoa {

// One column of a printed case list: its caption, its width on the screen in pixels, and whether
// its cells are centred (otherwise they are text, left aligned and cut to the column).
struct CaseListColumn {
    QString caption;
    int screenWidth = 0;
    bool centred = false;
};

// A list of cases as printed: the name column first, then the chosen columns that fit across the
// page; each row holds one cell per column.
struct CaseListPrint {
    QString title;
    bool landscape = false;
    QString created;   // "2011/10/01(土)"
    QString sortLine;  // "未ソート", or the sort column and its direction
    std::vector<CaseListColumn> columns;
    std::vector<QStringList> rows;
};

// 40 rows a page in portrait, 25 across the page.
int CaseListRowsPerPage(bool landscape);
int CaseListPageCount(int rows, bool landscape);

// The first column whose screen width, added to those before it, passes the width the page has
// for the list; none when all fit.
std::optional<int> FirstColumnPastPage(const std::vector<CaseListColumn>& columns, bool landscape);
// Whether to print the columns before the one that does not fit; in portrait it points to the
// landscape setting.
QString ColumnsPastPageQuestion(const QString& caption, bool landscape);
inline constexpr const char* kEditListColumns =
    "[環境設定｜ﾘｽﾄ項目設定]にて表示項目の編集を行って下さい。";

// "未ソート", or "名前  （昇順）".
QString CaseListSortLine(const std::optional<QString>& sortCaption, bool ascending);

// Draws page `page` (from 0) of the list: title, page number, date, sort line, the ruled table
// with its headers, the page's rows and the memo space.
void DrawCaseListPage(Canvas& canvas, const CaseListPrint& list, int page);

}  // namespace vernoa
