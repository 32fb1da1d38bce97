// The maintenance menu's screens, opened from the main window.
#include <QAction>

#include "app/Application.h"
#include "case/MasterMaintenance.h"
#include "ui/main/ClientDataPage.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"
#include "ui/masters/TNEN4F.h"
#include "ui/masters/TNEN6F.h"
#include "ui/masters/TNENATF.h"
#include "ui/masters/TNENOPF.h"
#include "ui/masters/TZeviveALF.h"

namespace vernoa {

// The lambda captures folder by reference; folder outlives it because Maintain returns before this
// method does. The data's rates change only when figures were stored, and an exception thrown by
// the screen or the writer goes to ReportFailure.
void TNEN1F::MaintainRates() {
    const std::string folder = data_->DataFolder();
    try {
        const std::optional<WorkingRates> registered = TNEN6F::Maintain(
            this, data_->rates(),
            [&folder](const WorkingRates& rates) { return StoreMaintainedRates(folder, rates); });
        if (registered) {
            data_->SetRates(*registered);
        }
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void TNEN1F::MaintainAttributes() {
    TNENATF screen(data_->DataFolder(), data_->masters(), this);
    // While the attribute screen runs, each mastersChanged it emits is handed to TakeMasters, so
    // the data, client page and list follow every change.
    connect(&screen, &TNENATF::mastersChanged, this, &TNEN1F::TakeMasters);
    try {
        screen.exec();
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void TNEN1F::TakeMasters(const MasterLists& masters) {
    data_->SetMasters(masters);
    clientPage_->SetMasters(masters);
    // The attribute search action is visible only while at least one of the two attributes is
    // defined.
    action("SearchAttributeItem")
        ->setVisible(masters.attribute1.defined || masters.attribute2.defined);
    // The same columns are set again with the new lists, then the same rows are put back so they
    // are drawn under those lists.
    list_->SetColumns(list_->columns(), masters);
    PutListRows(list_->RecNos());
}

void TNEN1F::SetDateInput() {
    TNEN4F(settings_, this).exec();
}

void TNEN1F::ChooseDataFolder() {
    TZeviveALF screen(data_->folders(), settings_, this);
    screen.exec();
    // When the folder dialog reports that a restart is needed, the main window closes.
    if (screen.restartNeeded()) {
        close();
    }
}

void TNEN1F::SetOptions() {
    // The bool tells the dialog whether any saved history exists; the lambda runs when the user
    // resets it, emptying history_ and rebuilding its menu.
    TNENOPF screen(
        settings_, list_->columns(), data_->masters(), !history_.isEmpty(),
        [this] {
            history_.clear();
            RebuildHistoryMenu();
        },
        this);
    screen.exec();
    // The list is rebuilt only when the user saved and the columns changed.
    if (screen.saved() && screen.columnsChanged()) {
        ApplyListColumns(screen.chosenColumns());
    }
}

// The list is emptied and filled again under the new columns, the open case marked as before.
void TNEN1F::ApplyListColumns(const QVector<int>& columns) {
    // The record numbers are taken before the removal, so the same cases come back.
    const QVector<int> recNos = list_->RecNos();
    list_->RemoveCases(recNos);
    list_->SetColumns(columns, data_->masters());
    PutListRows(recNos);
    list_->SetOpenCase(case_.person.REC_NO);
}

}  // namespace vernoa
