#pragma once

#include <QHash>
#include <QMainWindow>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "app/DataModule.h"
#include "app/SettingsStore.h"
#include "case/CaseStore.h"
#include "core/CaseRecord.h"
#include "engine/EnrollmentCheck.h"
#include "engine/RemunerationAverages.h"
#include "engine/ShortageSimulation.h"
#include "ui/main/AveragesRules.h"
#include "ui/main/ClientDataRules.h"
#include "ui/main/PeriodCheckRules.h"

class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace vernoa {

class AveragesPage;
class CaseStatusBar;
class EnrollmentHistoryPage;
class ClientDataPage;
class FormKeys;
class PeriodCheckPage;
class ProcessingList;
class ShortageSimulationPage;
class TNEN21F;
class TNENSVF;
struct FoundCasesHost;

// The window's outer rectangle moved, and shrunk where it must, so that it lies wholly inside the
// available part of a screen.
QRect FitWindow(QRect wanted, const QRect& available);

// The main window: the open case, five pages walked in order, the processing list and the menus.
class UpdateCheckRunner;
enum class FtpInstallerKind;

class TNEN1F : public QMainWindow {
    Q_OBJECT
public:
    enum Page { ZokuPage = 0, KanyuPage = 1, KikanPage = 2, FusokuPage = 3, HeikinPage = 4 };
    // What the benefit screen asks for when it closes.
    enum BenefitClose { EndProgram = -1, BackToPage = 0, FirstPage = 1 };

    TNEN1F(std::unique_ptr<DataModule> data, SettingsStore settings, QWidget* parent = nullptr);

    DataModule& data() { return *data_; }
    T_CASE_REC& currentCase() { return case_; }
    ProcessingList& list() { return *list_; }
    EnrollmentHistoryPage& enrollmentPage() { return *enrollment_; }
    ClientDataPage& clientPage() { return *clientPage_; }
    // What leaving page 0 derived for the later pages.
    const ClientFigures& clientFigures() const { return clientFigures_; }
    int page() const;
    QAction* action(const QString& objectName) const;
    QPushButton* button(const QString& objectName) const;
    QMenu* historyMenu() const { return historyMenu_; }
    const QVector<int>& history() const { return history_; }

    void ShowPage(int page);
    // Shows the window and brings it to the front (a second start of the program asks for this).
    void BringToFront();

    // Saves the open case; with explicit, reports success. False when it failed.
    bool SaveCase(bool explicitSave);
    // Restores a case by number, after the unsaved-changes question; false when cancelled.
    bool RestoreCase(int recNo);
    void NewCase();
    // Deletes stored cases, with the questions of the search and data-list screens.
    void DeleteCases(const QVector<int>& recNos, const QStringList& captions);
    void OnBenefitScreenClosed(int result);
    void SetShortageSimulation(bool on) { shortageSimulation_ = on; }
    bool ShortageSimulationOn() const { return shortageSimulation_; }
    // The tallies and qualification of the last tally run; the whole-career ones include the
    // simulated periods while a simulation is on.
    const EnrollmentCheck& enrollmentCheck() const { return check_; }
    // The benefit screen: opened modally over the window, it returns its close result.
    using BenefitScreen = std::function<int(TNEN1F& window)>;
    void SetBenefitScreen(BenefitScreen open) { benefitScreen_ = std::move(open); }
    void SetReachedThroughAverages(bool on) { reachedThroughAverages_ = on; }
    // Starts the update program after saving the open case (asking first when the update check
    // offered it); once it runs, its close request asks nothing more. False when not started.
    bool StartUpdater(bool askToSave);
    // The update check, run on a worker thread; started when the window is first shown.
    UpdateCheckRunner& updateCheck();
    // How the update program is started (tests put their own in place of the process start).
    void SetUpdaterStart(std::function<bool()> start) { updaterStart_ = std::move(start); }
    // The search window (one at a time) on one of its tabs, and the data list.
    TNEN21F* OpenSearch(int tab);
    TNENSVF* OpenDataList();
    // The program's benefit screen, with the window's save.
    void UseBenefitScreen();
    // The disability-and-survivors route: the averages page then asks only for the up-to-today
    // averages. Page 2's "次画面(F6)" leaves it.
    void SetDisabilityMode(bool on) { disabilityMode_ = on; }
    // The model-pattern estimate of the averages, opened by page 4's pattern buttons with the
    // case as the page left it (model wage, bonus months and chosen pattern in its average
    // block). It returns the case with the estimated averages, or nothing when closed without a
    // result.
    using ModelPatternDialog = std::function<std::optional<T_CASE_REC>(
        QWidget* parent, const T_CASE_REC& rec, RemunerationMode mode, int pattern,
        const Date& today)>;
    void SetModelPatternDialog(ModelPatternDialog open) { modelPattern_ = std::move(open); }
    AveragesPage& averagesPage() { return *averagesPage_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Pages and buttons.
    void BuildPages();
    QWidget* BuildPage(int page, const QString& title);
    QPushButton* AddButton(QWidget* page, const QString& name, const QString& caption, bool built);
    void Next();
    void Previous();
    void UpdateButtons();
    void UpdateStatus();
    // Menus.
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const QString& name, const QString& caption,
                       std::function<void()> run = {});
    void UpdateMenus();
    void RebuildHistoryMenu();
    void ShowAbout();
    // The maintenance and settings screens of the maintenance menu.
    void MaintainRates();
    void MaintainAttributes();
    void SetDateInput();
    void ChooseDataFolder();
    void SetOptions();
    void TakeMasters(const MasterLists& masters);
    void ApplyListColumns(const QVector<int>& columns);
    // Size and place: those kept in the settings, else the preferred size centred on the screen.
    void RestoreGeometry();
    void SaveGeometry();
    void StartCalculator();
    // The hidden FTP download window for the program or the postal-code dictionary installer.
    void OpenFtpDownload(FtpInstallerKind kind);
    // Pages 2 and 3: the tally run, the shortage simulation and its undoing.
    void EnterPeriodCheck(const EnrollmentCheck& check);
    void LeaveShortagePage();
    void UndoSimulation(bool restoreTally);
    void GoTo(NextScreen next);
    void OpenBenefitScreen();
    // Page 4: prepared from the tally, handed back on leaving and before a save.
    void PrepareAveragesPage();
    void TakeAveragesPage();
    void LeaveAveragesPage();
    void EnterRemunerations(RemunerationMode mode);
    void EstimateFromPattern(int pattern);
    // Cases.
    CaseStore Store() const;
    FoundCasesHost SearchHost();
    bool AskToSaveBefore(const QString& question);
    void PutListRows(const QVector<int>& recNos);
    void RecordHistory(int recNo);
    void RemoveSelectedFromList();
    void RestoreSelected();
    void ShowProperties();
    void LoadListState();
    void StoreList();
    void StoreHistory();
    void SaveListState();
    bool EnteredForSave() const;
    // Page 0: the client data page edits a copy that the case takes back on leaving or saving.
    void HookClientPage();
    void TakeClientPage();
    void RefreshClientPage();
    bool LeaveClientPage();
    // The person as the adviser sees it: page 0's copy while it is shown.
    const T_JNJR99_REC& ShownPerson() const;
    bool Unsaved() const;
    void LinkSelectedAsSpouse();
    // Restores a case as a saved-history item does, adding its row to the list.
    void RestoreFromHistory(int recNo);
    // Restores the case of the one row selected or dropped; several are refused.
    void RestoreOneOf(const QVector<int>& recNos);

    std::unique_ptr<DataModule> data_;
    SettingsStore settings_;
    T_CASE_REC case_;
    FormKeys* keys_;
    QStackedWidget* pages_;
    ProcessingList* list_;
    EnrollmentHistoryPage* enrollment_;
    ClientDataPage* clientPage_;
    ClientFigures clientFigures_;
    PeriodCheckPage* periodCheck_;
    ShortageSimulationPage* shortagePage_;
    AveragesPage* averagesPage_;
    ModelPatternDialog modelPattern_;
    EnrollmentCheck check_;
    ShortageSituation situation_;
    std::optional<SimulationUndo> undo_;
    BenefitScreen benefitScreen_;
    CaseStatusBar* status_;
    QToolButton* helpButton_;
    QMenu* historyMenu_;
    QMenu* listMenu_;
    QHash<QString, QAction*> actions_;
    QVector<QAction*> later_;  // items whose screens are not part of the program yet
    QVector<int> history_;
    UpdateCheckRunner* updateCheck_ = nullptr;
    std::function<bool()> updaterStart_;
    bool shortageSimulation_ = false;
    bool reachedThroughAverages_ = false;
    bool disabilityMode_ = false;
    bool closingAnswered_ = false;
    bool page2NextBlocked_ = false;
};

}  // namespace vernoa
