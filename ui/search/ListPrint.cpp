/*
 * Turns the list's details view into a CaseListPrint and prints it. ShownCaseList reads captions,
 * screen widths, cell texts and the sort indicator straight from the QTreeView named
 * TaisyoDetails. PrintCaseList adds the title, the orientation from the settings and the date,
 * asks what to do when the columns pass the page width, and hands a PrintJob to RunPrintJob
 * together with a one-page preview.
 */
#include "ui/search/ListPrint.h"

#include <QHeaderView>
#include <QTreeView>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "print/ReportJob.h"
#include "print/ScreenCopy.h"
#include "ui/main/ListColumns.h"
#include "ui/main/ProcessingList.h"

namespace vernoa {

namespace {

const QTreeView& DetailsView(const ProcessingList& list) {
    return *list.findChild<QTreeView*>("TaisyoDetails");
}

// The list prints in landscape unless PRINTMUKI is on in the settings of this program's major
// version.
bool ListsAcross() {
    return !SettingsStore::ForVersion(ProgramMajorVersion()).IsOn(setting::kSetting, "PRINTMUKI");
}

// Keeps the columns before `count` (at least the name).
void KeepColumns(CaseListPrint& list, int count) {
    // A count of 0 still keeps one column: KeepColumns(list, 0) leaves the first column and cuts
    // every row to one cell.
    const int kept = std::max(count, 1);
    list.columns.resize(static_cast<size_t>(kept));
    for (QStringList& row : list.rows) {
        row = row.mid(0, kept);
    }
}

}  // namespace

bool PrintsCentred(int columnId) {
    // Ids 0, 1, 5, 6, 8, 9 and 12 print as text; every other id, including ids beyond these,
    // prints centred.
    static const QVector<int> textColumns{0, 1, 5, 6, 8, 9, 12};
    return !textColumns.contains(columnId);
}

CaseListPrint ShownCaseList(const ProcessingList& list, const MasterLists& masters) {
    const QTreeView& view = DetailsView(list);
    const QAbstractItemModel& model = *view.model();
    CaseListPrint shown;
    // Id 0 comes first, followed by the list's displayed column ids, so index c in ids matches
    // view column c.
    QVector<int> ids{0};
    ids += list.columns();
    for (int c = 0; c < ids.size(); ++c) {
        shown.columns.push_back(
            {ListColumnTitle(ids[c], masters), view.columnWidth(c), PrintsCentred(ids[c])});
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ids.size(); ++c) {
            cells << model.index(r, c).data().toString();
        }
        shown.rows.push_back(cells);
    }
    const QHeaderView& header = *view.header();
    // A sort column is named only when the indicator is shown and points at one of these columns;
    // otherwise the sort line gets no caption.
    const bool sorted = header.isSortIndicatorShown() && header.sortIndicatorSection() >= 0 &&
                        header.sortIndicatorSection() < ids.size();
    shown.sortLine = CaseListSortLine(
        sorted ? std::optional(shown.columns[header.sortIndicatorSection()].caption) : std::nullopt,
        header.sortIndicatorOrder() == Qt::AscendingOrder);
    return shown;
}

void PrintCaseList(QWidget* parent, const ProcessingList& list, const MasterLists& masters,
                   const ListPrintTitles& titles) {
    CaseListPrint shown = ShownCaseList(list, masters);
    shown.title = titles.page;
    shown.landscape = ListsAcross();
    shown.created = HardCopyDate();
    // When a column passes the page, Yes prints without that column and the ones after it. No
    // points the user to editing the list columns and prints nothing, and Cancel prints nothing.
    if (const std::optional<int> past = FirstColumnPastPage(shown.columns, shown.landscape)) {
        const Messages::Answer answer = Messages::Ask(
            parent, ColumnsPastPageQuestion(shown.columns[*past].caption, shown.landscape),
            Messages::Buttons::YesNoCancel);
        if (answer == Messages::Answer::No) {
            Messages::Inform(parent, kEditListColumns);
        }
        if (answer != Messages::Answer::Yes) {
            return;
        }
        KeepColumns(shown, *past);
    }
    PrintJob job;
    job.title = titles.job;
    job.landscape = shown.landscape;
    job.layout = shown.landscape ? PreviewLayout::Landscape() : PreviewLayout::Portrait();
    job.pageCount = CaseListPageCount(static_cast<int>(shown.rows.size()), shown.landscape);
    job.drawPage = [&shown](Canvas& canvas, int page) { DrawCaseListPage(canvas, shown, page); };
    // The preview shows the first page; a list of thousands of cases would not fit in memory.
    PrintJob firstPage = job;
    // The preview job draws at most one page, and none when the page count is 0.
    firstPage.pageCount = std::min(job.pageCount, 1);
    RunPrintJob(parent, job, DrawPreviewPages(firstPage));
}

}  // namespace vernoa
