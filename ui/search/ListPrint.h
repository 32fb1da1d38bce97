#pragma once

#include <QString>

#include "core/WorkingRates.h"
#include "print/CaseListReport.h"

class QWidget;

namespace vernoa {

class ProcessingList;

// Names a printed list: the title on its pages and the print job's name.
struct ListPrintTitles {
    QString page;
    QString job;
};

// Whether a column of the list prints as text (left, cut to the column) or centred.
bool PrintsCentred(int columnId);

// The list as it shows in its details view: the name and the displayed columns with their
// captions and screen widths, the rows in the order shown, and how they are sorted.
CaseListPrint ShownCaseList(const ProcessingList& list, const MasterLists& masters);

// Prints the list: the orientation from the settings, the question when the columns pass the
// page's width, then the preview of the first page, the print dialog and every page.
void PrintCaseList(QWidget* parent, const ProcessingList& list, const MasterLists& masters,
                   const ListPrintTitles& titles);

}  // namespace vernoa
