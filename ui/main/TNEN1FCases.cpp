// The open case, the processing list and the saved-history menu of the main window.
#include <QAction>
#include <QMenu>
#include <QTime>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "case/DbError.h"
#include "core/Era.h"
#include "ui/main/ClientDataPage.h"
#include "ui/main/ClientDataTexts.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"
#include "ui/main/TNESV2F.h"

namespace vernoa {

namespace {

// At most this many record numbers are kept in the saved-history menu: RecordHistory trims to it,
// and LoadListState reads no more than this many keys.
constexpr int kHistoryLength = 10;
// Settings sections: TAISYO holds the record numbers of the processing list, MENUCODE the saved
// history, and LISTVIEW the ids of the list columns.
constexpr const char* kTaisyo = "TAISYO";
constexpr const char* kMenuCode = "MENUCODE";
constexpr const char* kListView = "LISTVIEW";

// The date comes from ProgramToday, and only the time of day comes from the system clock. Saves
// and deletes are stamped with it.
DateTime Now() {
    const QTime time = QTime::currentTime();
    return {ProgramToday(), time.hour(), time.minute(), time.second()};
}

// Reads "0", "1", ... of a section until a key is missing.
QVector<int> ReadNumbers(const SettingsStore& settings, const char* section, int limit = 100000) {
    // Reading stops at the first missing key. If keys "0", "1" and "3" exist, only the first two
    // values are returned; limit caps the count (the history passes kHistoryLength).
    QVector<int> numbers;
    for (int i = 0; i < limit && settings.Contains(section, QString::number(i)); ++i) {
        numbers << settings.ReadInteger(section, QString::number(i));
    }
    return numbers;
}

}  // namespace

// Each call builds a new CaseStore over the current data folder, so no store object is kept
// between calls.
CaseStore TNEN1F::Store() const {
    return CaseStore(data_->DataFolder());
}

// explicitSave is true only from the Save menu item; other callers save as one step of a larger
// action. The visible page is taken into case_ first, so edits not yet handed back are saved too.
bool TNEN1F::SaveCase(bool explicitSave) {
    if (page() == ZokuPage) {
        TakeClientPage();
    } else if (page() == HeikinPage) {
        TakeAveragesPage();
    }
    SaveOutcome outcome;
    // On failure the error is reported and the client page is reloaded from case_. The false
    // result makes callers such as AskToSaveBefore and StartUpdater stop.
    try {
        outcome = Store().Save(case_, Now());
    } catch (const std::exception& e) {
        ReportFailure(e);
        RefreshClientPage();
        return false;
    }
    // With JYOGAI on, a saved case leaves the processing list. An explicit save also starts a new
    // case and marks no case as open (0). Otherwise the rows of the case and of its spouse and
    // previous spouse are rebuilt.
    if (settings_.IsOn(setting::kSetting, "JYOGAI")) {
        list_->RemoveCases({outcome.recNo});
        if (explicitSave) {
            StartNewCase(case_);
            list_->SetOpenCase(0);
        }
    } else {
        // Zero record numbers, for example no previous spouse, are dropped by PutListRows.
        PutListRows({outcome.spouseRecNo, outcome.previousSpouseRecNo, outcome.recNo});
        list_->SetOpenCase(outcome.recNo);
        if (explicitSave) {
            list_->Select(outcome.recNo);
        }
    }
    // Every successful save, explicit or not, moves the record to the front of the history.
    RecordHistory(outcome.recNo);
    RefreshClientPage();
    if (explicitSave) {
        Messages::Inform(this, "保存は完了しました。");
    }
    UpdateButtons();
    UpdateMenus();
    return true;
}

// Rebuilds the rows of stored cases in place, or adds them at the end.
void TNEN1F::PutListRows(const QVector<int>& recNos) {
    // Non-positive record numbers mean "no record" and are never queried.
    std::vector<int> wanted;
    for (int recNo : recNos) {
        if (recNo > 0) {
            wanted.push_back(recNo);
        }
    }
    QVector<ListRow> rows;
    // Rows are built only for the records the store returns summaries for, so a number the store
    // does not know adds no row.
    for (const auto& [recNo, summary] : Store().Summaries(wanted)) {
        rows << BuildListRow(recNo, summary, list_->columns(), data_->masters());
    }
    list_->PutRows(rows);
    UpdateMenus();
}

// Move-to-front without duplicates: history [5,3,9] and a save of 3 give [3,5,9]. An eleventh
// entry falls off the end.
void TNEN1F::RecordHistory(int recNo) {
    history_.removeAll(recNo);
    history_.prepend(recNo);
    if (history_.size() > kHistoryLength) {
        history_.resize(kHistoryLength);
    }
    RebuildHistoryMenu();
}

void TNEN1F::RebuildHistoryMenu() {
    historyMenu_->clear();
    // history_ is rebuilt from the summaries the store returns, so records that are gone disappear
    // from both the menu and the stored history.
    const auto summaries = Store().Summaries(std::vector<int>(history_.begin(), history_.end()));
    history_.clear();
    for (const auto& [recNo, summary] : summaries) {
        // The accelerator digit is the item's position, read from history_.size() before the
        // record is appended: the first item gets "&0", the second "&1".
        const QString caption =
            "&" + QString::number(history_.size()) + " " +
            QString::fromStdString(summary.person.NAME) + "\t" +
            QString::fromStdString(FormatDate(summary.person.UP_YMD, "yyyy/mm/dd hh:nn"));
        QAction* item = historyMenu_->addAction(caption);
        item->setObjectName("History" + QString::number(history_.size()));
        // The structured binding is copied into the lambda's own recNo. Choosing the item restores
        // the record and adds it to the list if it is absent.
        connect(item, &QAction::triggered, this,
                [this, recNo = recNo] { RestoreFromHistory(recNo); });
        history_ << recNo;
    }
    // The history is written to the settings at once, not only at closing.
    StoreHistory();
    UpdateMenus();
}

// Returns true when the caller may go on. That happens when nothing needs saving, when the answer
// is No, or when the answer is Yes and the save succeeds. Cancel or a failed save returns false.
// The question is shown after the person's name.
bool TNEN1F::AskToSaveBefore(const QString& question) {
    if (!Unsaved() || !EnteredForSave()) {
        return true;
    }
    const Messages::Answer a =
        Messages::Ask(this, QString::fromStdString(ShownPerson().NAME) + question,
                      Messages::Buttons::YesNoCancel);
    return a == Messages::Answer::No || (a == Messages::Answer::Yes && SaveCase(false));
}

bool TNEN1F::RestoreCase(int recNo) {
    // The open case cannot be restored again. Record number 0, a case never saved, is exempt from
    // this check.
    if (recNo == case_.person.REC_NO && recNo != 0) {
        Messages::Warn(this, "このﾃﾞｰﾀは現在処理中です。");
        return false;
    }
    if (!AskToSaveBefore(texts::client::kUnsavedSaveFirst)) {
        return false;
    }
    try {
        // case_ is replaced only when the restore succeeds. On an exception the open case stays as
        // it was.
        case_ = Store().Restore(recNo);
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
    list_->SetOpenCase(recNo);
    RefreshClientPage();
    UpdateButtons();
    UpdateMenus();
    return true;
}

void TNEN1F::RestoreSelected() {
    RestoreOneOf(list_->SelectedRecNos());
}

void TNEN1F::RestoreOneOf(const QVector<int>& recNos) {
    // More than one record is refused with a warning; an empty selection does nothing.
    if (recNos.size() > 1) {
        Messages::Warn(this, "複数ﾃﾞｰﾀを復元することはできません。");
        return;
    }
    if (!recNos.isEmpty()) {
        RestoreCase(recNos.front());
    }
}

void TNEN1F::NewCase() {
    // With unsaved entries the user is offered a save first. Otherwise the user only confirms that
    // the page will be cleared, and Cancel stops.
    if (Unsaved() && EnteredForSave()) {
        if (!AskToSaveBefore(texts::client::kUnsavedSaveFirst)) {
            return;
        }
    } else if (Messages::Ask(this, texts::client::kNewCaseClears, Messages::Buttons::OkCancel) ==
               Messages::Answer::Cancel) {
        return;
    }
    StartNewCase(case_);
    list_->SetOpenCase(0);
    RefreshClientPage();
    clientPage_->ShowFirstTab();
    UpdateButtons();
    UpdateMenus();
}

void TNEN1F::RemoveSelectedFromList() {
    const QVector<int> selected = list_->SelectedRecNos();
    if (selected.isEmpty()) {
        return;
    }
    // If the open case is among the selection, nothing is excluded, not even the other selected
    // records.
    if (case_.person.REC_NO != 0 && selected.contains(case_.person.REC_NO)) {
        Messages::Warn(this, list_->CaptionOf(case_.person.REC_NO) +
                                 " さんのﾃﾞｰﾀは現在処理中です。\r\n除外することはできません。");
        return;
    }
    const QString question = selected.size() == 1
                                 ? "このﾃﾞｰﾀを処理対象ﾘｽﾄより除外します\r\nよろしいですか？"
                                 : "これらのﾃﾞｰﾀを処理対象ﾘｽﾄより除外します\r\nよろしいですか？";
    if (Messages::Ask(this, question, Messages::Buttons::YesNo) == Messages::Answer::Yes) {
        // The cases leave only the list; the stored records are untouched.
        list_->RemoveCases(selected);
        UpdateMenus();
    }
}

// Each record is checked in turn. The open case and its linked spouse are skipped with a warning.
// Records in the processing list need a confirmation before they leave it. Then each record is
// deleted from the store and from the history.
void TNEN1F::DeleteCases(const QVector<int>& recNos, const QStringList& captions) {
    const int openCase = case_.person.REC_NO;
    // The spouse is protected only while the spouse flag of the open person is set.
    const int openSpouse = case_.person.HAIGUSYA ? case_.person.HAI_RECNO : 0;
    const bool several = recNos.size() > 1;
    bool all = false;
    for (int i = 0; i < recNos.size(); ++i) {
        const int recNo = recNos[i];
        // value(i) gives an empty caption when there are fewer captions than record numbers.
        const QString caption = captions.value(i);
        if (recNo == openCase && openCase != 0) {
            Messages::Warn(this, caption + "さんのﾃﾞｰﾀは、現在処理中です。削除できません。");
            continue;
        }
        if (recNo == openSpouse && openSpouse != 0) {
            Messages::Warn(this, caption + "さんの配偶者ﾃﾞｰﾀは、現在処理中です。削除できません。");
            continue;
        }
        // Records that are not in the processing list are deleted without any question.
        if (list_->RowOf(recNo) >= 0) {
            if (!all) {
                const Messages::Answer a = Messages::Ask(
                    this,
                    caption + " さんのﾃﾞｰﾀは処理中ﾘｽﾄにあります。\r\n削除してもよろしいですか？",
                    several ? Messages::Buttons::YesNoCancelAll : Messages::Buttons::YesNo);
                // Cancel ends the loop, but records already deleted stay deleted, and the history
                // menu is still rebuilt.
                if (a == Messages::Answer::Cancel) {
                    break;
                }
                if (a == Messages::Answer::No) {
                    continue;
                }
                // After All, the remaining listed records are deleted without asking; Yes asks
                // again for the next one.
                all = a == Messages::Answer::All;
            }
            list_->RemoveCases({recNo});
        }
        try {
            Store().Delete(recNo, Now());
        } catch (const std::exception& e) {
            // A store failure returns at once, skipping the remaining records and the history menu
            // rebuild.
            ReportFailure(e);
            return;
        }
        // history_ only loses the number here; the menu is rebuilt once after the loop.
        history_.removeAll(recNo);
    }
    RebuildHistoryMenu();
}

// Only the first selected record is shown, and only if the store still has it.
void TNEN1F::ShowProperties() {
    const QVector<int> selected = list_->SelectedRecNos();
    if (selected.isEmpty()) {
        return;
    }
    const auto summaries = Store().Summaries({selected.front()});
    if (!summaries.empty()) {
        TNESV2F(summaries.front().second, data_->masters(), ProgramToday(), this).exec();
    }
}

// The list and the history are written whenever they change, so that an end without the closing
// sequence (a crash, a power cut) loses neither.
void TNEN1F::LoadListState() {
    // Columns are set before rows are put, because BuildListRow formats each row with
    // list_->columns(). With no saved columns, the defaults are used.
    QVector<int> columns = ReadNumbers(settings_, kListView);
    if (columns.isEmpty()) {
        columns = DefaultListColumns();
    }
    list_->SetColumns(columns, data_->masters());
    list_->SetViewStyle(settings_.ReadInteger(setting::kSetting, "VIEW_STYLE_1", 0));
    PutListRows(ReadNumbers(settings_, kTaisyo));
    // The list is written back at once, so record numbers the store no longer returned are dropped
    // from the settings. The rowsChanged hook is connected only after this initial fill.
    StoreList();
    connect(list_, &ProcessingList::rowsChanged, this, &TNEN1F::StoreList);
    // The history is read with the menu's cap, then rebuilt, which drops missing records and
    // writes the result back.
    history_ = ReadNumbers(settings_, kMenuCode, kHistoryLength);
    RebuildHistoryMenu();
}

void TNEN1F::StoreList() {
    // With HOZON off, the list is not kept, and its section is erased so the next start begins
    // with an empty list.
    if (settings_.IsOn(setting::kSetting, "HOZON")) {
        settings_.WriteNumberList(kTaisyo, list_->RecNos());
    } else {
        settings_.EraseSection(kTaisyo);
    }
}

void TNEN1F::StoreHistory() {
    settings_.WriteNumberList(kMenuCode, history_);
}

// Only this closing step writes the view style; the list and the history are also written whenever
// they change.
void TNEN1F::SaveListState() {
    StoreList();
    StoreHistory();
    settings_.WriteInteger(setting::kSetting, "VIEW_STYLE_1", list_->viewStyle());
}

}  // namespace vernoa
