// The benefit screen's side of the detail dialog: opening it for an age and what its closing
// clears.
#include <QTableWidget>

#include "ui/benefit/CumulativeGraph.h"
#include "ui/benefit/TNEN2EF.h"
#include "ui/benefit/TNEN2F.h"

namespace vernoa {

namespace {

// The age in a row of a series grid; 0 for an empty row.
int AgeOfRow(const QTableWidget* grid, int row) {
    const QTableWidgetItem* item = grid->item(row, 0);
    return item != nullptr ? item->text().toInt() : 0;
}

}  // namespace

// One dialog at a time: a new request replaces what the open one shows.
void TNEN2F::OpenDetail(const std::optional<DetailRequest>& request) {
    if (!request) {
        return;
    }
    if (detail_ == nullptr) {
        detail_ = new TNEN2EF(QString::fromStdString(case_.person.NAME), this);
        connect(detail_, &QDialog::finished, this, [this] { DetailClosed(); });
    }
    detail_->ShowDetail(*request);
    detail_->show();
    detail_->raise();
    detail_->activateWindow();
}

// A row of the receipt page's grid, in the series the grid shows.
void TNEN2F::OpenReceiptRow(int row) {
    OpenDetail(ReceiptPageDetail(results_, case_.person.BIRTH, GridMode(results_),
                                 AgeOfRow(benefitGrid_, row)));
}

// A row of the income list, in the series on display.
void TNEN2F::OpenIncomeRow(int row) {
    OpenDetail(ShownSeriesDetail(results_, case_.person.BIRTH, AgeOfRow(incomeGrid_, row)));
}

// A click on the graph opens nothing for an age that neither series has.
void TNEN2F::OpenGraphDetail(int age) {
    const DetailMode mode = GraphMode(results_, age);
    if (mode == DetailMode::None) {
        return;
    }
    graph_->SelectAge(age);
    OpenDetail(ReceiptPageDetail(results_, case_.person.BIRTH, mode, age));
}

void TNEN2F::DetailClosed() {
    benefitGrid_->setCurrentItem(nullptr);
    benefitGrid_->clearSelection();
    graph_->SelectAge(0);
}

}  // namespace vernoa
