/*
 * The part of TNEN1F that opens the search and data-list windows. SearchHost copies the data
 * folder, masters, list columns and stored view style into a FoundCasesHost, and binds its
 * callbacks to this window's processing list, its deletion and the properties dialog. OpenSearch
 * and OpenDataList reuse an existing child window of that type or create one, then bring it to the
 * front.
 */
#include "app/ProgramState.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"
#include "ui/main/TNESV2F.h"
#include "ui/search/TNEN21F.h"
#include "ui/search/TNENSVF.h"

namespace vernoa {

FoundCasesHost TNEN1F::SearchHost() {
    FoundCasesHost host;
    host.folder = data_->DataFolder();
    host.masters = data_->masters();
    host.columns = list_->columns();
    host.viewStyle = settings_.ReadInteger(setting::kSetting, "VIEW_STYLE_3", 3);
    host.today = ProgramToday();
    // Membership is checked before PutListRows, so the returned cases are the ones that were
    // listed before this call.
    host.addToList = [this](const QVector<int>& recNos) {
        QVector<int> listed;
        for (int recNo : recNos) {
            if (list_->RowOf(recNo) >= 0) {
                listed << recNo;
            }
        }
        PutListRows(recNos);
        return listed;
    };
    host.deleteCases = [this](const QVector<int>& recNos, const QStringList& captions) {
        DeleteCases(recNos, captions);
    };
    host.showProperties = [this](int recNo) {
        const auto summaries = Store().Summaries({recNo});
        if (!summaries.empty()) {
            TNESV2F(summaries.front().second, data_->masters(), ProgramToday(), this).exec();
        }
    };
    return host;
}

TNEN21F* TNEN1F::OpenSearch(int tab) {
    auto* window = findChild<TNEN21F*>();
    if (window == nullptr) {
        window = new TNEN21F(SearchHost(), settings_, this);
        // A new search window is centred horizontally on this window, 20 pixels below its top
        // edge.
        window->move(geometry().center().x() - window->width() / 2, geometry().top() + 20);
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowTab(tab);
    return window;
}

TNENSVF* TNEN1F::OpenDataList() {
    auto* window = findChild<TNENSVF*>();
    if (window == nullptr) {
        window = new TNENSVF(SearchHost(), this);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace vernoa
