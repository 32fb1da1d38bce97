// Page 0 of the main window: the client data page and the open case.
#include "app/Application.h"
#include "app/ProgramState.h"
#include "case/PostalCodes.h"
#include "ui/main/ClientDataPage.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

// The client page gets callbacks into the case store and the postal dictionary. Both lookups
// report an exception and return an empty result instead of letting it reach the page.
void TNEN1F::HookClientPage() {
    clientPage_->SetMasters(data_->masters());
    clientPage_->SetCaseLookup([this](int recNo) -> std::optional<T_CASE_REC> {
        try {
            CaseStore store = Store();
            // A record that does not exist gives no result and no report.
            if (!store.Exists(recNo)) {
                return std::nullopt;
            }
            return store.Restore(recNo);
        } catch (const std::exception& e) {
            ReportFailure(e);
            return std::nullopt;
        }
    });
    clientPage_->SetPostalLookup([this](const std::string& sevenDigits) {
        // PREZIP is read on each lookup, so a changed setting applies without hooking the page
        // again.
        const bool withPrefecture = settings_.IsOn(setting::kSetting, "PREZIP");
        std::vector<std::string> addresses;
        try {
            for (const T_AREA_REC& area :
                 FindPostalAreas(data_->folders().postal.toStdString(), sevenDigits)) {
                addresses.push_back(PostalAddress(area, withPrefecture));
            }
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
        return addresses;
    });
    connect(clientPage_, &ClientDataPage::edited, this, &TNEN1F::UpdateMenus);
    connect(clientPage_, &ClientDataPage::spouseCaseRequested, this, &TNEN1F::RestoreFromHistory);
    connect(clientPage_, &ClientDataPage::casesDropped, this, &TNEN1F::RestoreOneOf);
}

void TNEN1F::TakeClientPage() {
    HandBack(clientPage_->data(), case_);
}

void TNEN1F::RefreshClientPage() {
    clientPage_->Load(case_);
}

// The page can refuse to be left. Otherwise its data is taken into case_, the client figures are
// derived from it with the program date, and the gap entries of case_ are rebuilt from the taken
// data before the next page uses it.
bool TNEN1F::LeaveClientPage() {
    if (!clientPage_->MayLeave()) {
        return false;
    }
    TakeClientPage();
    clientFigures_ = ClientFiguresOf(clientPage_->data(), ProgramToday());
    case_.RebuildGapEntries();
    return true;
}

const T_JNJR99_REC& TNEN1F::ShownPerson() const {
    // On page 0 the edited person is not in case_ until it is taken, so the page's own copy is
    // shown.
    return page() == ZokuPage ? clientPage_->data().person : case_.person;
}

// Edits still on the client page count as unsaved before they are handed back.
bool TNEN1F::Unsaved() const {
    return case_.IsModified() || (page() == ZokuPage && clientPage_->data().edited);
}

void TNEN1F::LinkSelectedAsSpouse() {
    clientPage_->LinkSpouseFrom(list_->SelectedRecNos());
    UpdateMenus();
}

void TNEN1F::RestoreFromHistory(int recNo) {
    // A row is added only when the restore succeeded and the record is not already listed.
    if (RestoreCase(recNo) && list_->RowOf(recNo) < 0) {
        PutListRows({recNo});
        list_->SetOpenCase(recNo);
    }
}

}  // namespace vernoa
