/*
 * A main window that holds the open case and five pages in a stacked widget; each page is a
 * captioned sheet with a button row whose buttons are named by kind plus page number. ShowPage is
 * the one way to switch pages. It hands page 4's entries back when leaving it, calls
 * UndoSimulation on the way to page 0 or 3, rebinds the function keys to the new page's buttons,
 * and refreshes the buttons, status bar and menus. Next runs the current page's leave step before
 * moving on, and Previous walks back. The geometry is read from the settings at start and written
 * back on an accepted close.
 */
#include "ui/main/TNEN1F.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "engine/EnrollmentCheck.h"
#include "engine/TallyTexts.h"
#include "ui/FormKeys.h"
#include "ui/entry/TNEN1DF.h"
#include "ui/main/AveragesPage.h"
#include "ui/main/CaseStatusBar.h"
#include "ui/main/ClientDataPage.h"
#include "ui/main/EnrollmentHistoryPage.h"
#include "ui/main/PeriodCheckPage.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/ShortageSimulationPage.h"

namespace vernoa {

namespace {

// The object name of a page's sheet, which is also the prefix of its caption and button-row names,
// and the page's title.
struct PageInfo {
    const char* sheet;
    const char* title;
};

// Indexed by the Page enum, so the order must run from ZokuPage to HeikinPage.
constexpr PageInfo kPages[] = {
    {"ZokuSheet", "属性入力"},           {"KanyuSheet", "保険加入記録入力"},
    {"KikanSheet", "期間確認"},          {"FusokuSheet", "不足期間充足シミュレーション"},
    {"HeikinSheet", "平均標準報酬入力"},
};

// Page 1's add and modify open the enrollment dialog on a copy of the case; what it registers
// comes back to the page, which takes it into the open case.
std::optional<PeriodEdit> EditPeriodInDialog(QWidget* parent, T_CASE_REC copy, int periodIndex) {
    std::optional<int> modifyKey;
    // A negative index means add; otherwise the dialog gets the YMD key of the period to modify.
    if (periodIndex >= 0) {
        modifyKey = copy.Periods()[static_cast<size_t>(periodIndex)].YMD;
    }
    std::optional<TNEN1DF::Result> result = TNEN1DF::Enter(parent, copy, modifyKey);
    if (!result) {
        return std::nullopt;
    }
    // Only the periods, the remunerations, the KYOSAI_TEINEN_FlG contact flag and the registered
    // period come back; any other edit made to the copy is dropped.
    return PeriodEdit{result->edited.Periods(), result->edited.Remunerations(),
                      result->edited.contact.KYOSAI_TEINEN_FlG, result->period};
}

// The window's size and place are kept in the settings under this section.
constexpr const char* kWindowSection = "TNEN1F";
// The inner size used when the settings hold no geometry.
constexpr QSize kPreferredSize(1280, 760);
// Room for the title bar and borders the desktop adds around the window, which is not known
// before the window is first shown.
constexpr QSize kFrameAllowance(16, 40);

// Falls back to the primary screen when the point lies on no screen.
QScreen* ScreenAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

// Shrinks first, then clamps each edge. For example, an 800-wide window at left 1900 on an area of
// 0 to 1919 stays 800 wide and moves to left 1920 - 800 = 1120. right() + 1 is used because
// QRect::right() is one less than left + width.
QRect FitWindow(QRect wanted, const QRect& available) {
    wanted.setSize(wanted.size().boundedTo(available.size()));
    wanted.moveLeft(
        std::clamp(wanted.left(), available.left(), available.right() + 1 - wanted.width()));
    wanted.moveTop(
        std::clamp(wanted.top(), available.top(), available.bottom() + 1 - wanted.height()));
    return wanted;
}

TNEN1F::TNEN1F(std::unique_ptr<DataModule> data, SettingsStore settings, QWidget* parent)
    : QMainWindow(parent), data_(std::move(data)), settings_(std::move(settings)) {
    setObjectName("TNEN1F");
    // The data module is made current before any page is built.
    SetCurrentDataModule(data_.get());
    BuildPages();
    BuildMenus();
    auto* tools = addToolBar("ツール");
    tools->setObjectName("ToolBar");
    tools->setMovable(false);
    helpButton_ = new QToolButton(tools);
    helpButton_->setObjectName("HelpButton");
    helpButton_->setText("？");
    tools->addWidget(helpButton_);
    keys_ = new FormKeys(this);
    keys_->SetHelpButton(helpButton_);
    // The name is read each time a hard copy is made, so it follows whatever case is open then.
    keys_->SetHardCopyName([this] { return QString::fromStdString(case_.person.NAME); });
    status_ = new CaseStatusBar(this);
    statusBar()->addWidget(status_, 1);
    LoadListState();
    // case_ is filled before ShowPage(ZokuPage) refreshes page 0 from it.
    StartNewCase(case_);
    ShowPage(ZokuPage);
    RestoreGeometry();
}

// The settings hold the inner size, so the frame allowance is added to work with the outer
// rectangle and taken off again for resize. Without kept values, the preferred size is centred on
// the screen under its centre. In either case FitWindow keeps the window on that screen's
// available area, and the maximized state is applied afterwards.
void TNEN1F::RestoreGeometry() {
    QRect outer(QPoint(), kPreferredSize + kFrameAllowance);
    const bool kept = settings_.Contains(kWindowSection, "WIDTH");
    if (kept) {
        outer = QRect(settings_.ReadInteger(kWindowSection, "LEFT"),
                      settings_.ReadInteger(kWindowSection, "TOP"),
                      settings_.ReadInteger(kWindowSection, "WIDTH") + kFrameAllowance.width(),
                      settings_.ReadInteger(kWindowSection, "HEIGHT") + kFrameAllowance.height());
    }
    const QRect available = ScreenAt(outer.center())->availableGeometry();
    if (!kept) {
        outer.moveCenter(available.center());
    }
    outer = FitWindow(outer, available);
    move(outer.topLeft());
    resize(outer.size() - kFrameAllowance);
    if (settings_.ReadBool(kWindowSection, "MAXIMIZED")) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TNEN1F::SaveGeometry() {
    // When maximized, the normal geometry is saved, so a restart gets the unmaximized rectangle
    // plus the MAXIMIZED flag. Its inner corner is shifted by pos() - geometry().topLeft() so that
    // LEFT and TOP match those of a non-maximized save.
    const bool maximized = isMaximized();
    // pos() is the outer top-left corner; normalGeometry() is the inner one.
    const QRect normal = maximized ? normalGeometry().translated(pos() - geometry().topLeft())
                                   : QRect(pos(), size());
    settings_.WriteInteger(kWindowSection, "LEFT", normal.left());
    settings_.WriteInteger(kWindowSection, "TOP", normal.top());
    settings_.WriteInteger(kWindowSection, "WIDTH", normal.width());
    settings_.WriteInteger(kWindowSection, "HEIGHT", normal.height());
    settings_.WriteBool(kWindowSection, "MAXIMIZED", maximized);
}

void TNEN1F::BuildPages() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    pages_ = new QStackedWidget(central);
    pages_->setObjectName("MainPageCtrl");
    layout->addWidget(pages_);
    setCentralWidget(central);
    // One page per kPages entry, added in Page order, so a stack index equals its Page value.
    for (int p = 0; p < 5; ++p) {
        pages_->addWidget(BuildPage(p, kPages[p].title));
    }
}

// Each branch builds one page's content into its member, so a member pointer exists only after its
// page is built. Every page then gets a button row named sheet plus "Buttons", which ShowPage
// looks up.
QWidget* TNEN1F::BuildPage(int page, const QString& title) {
    auto* sheet = new QWidget(pages_);
    sheet->setObjectName(kPages[page].sheet);
    auto* layout = new QVBoxLayout(sheet);
    auto* caption = new QLabel(title, sheet);
    caption->setObjectName(QString(kPages[page].sheet) + "Caption");
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    caption->setFont(big);
    layout->addWidget(caption);
    if (page == ZokuPage) {
        clientPage_ = new ClientDataPage(sheet);
        list_ = new ProcessingList(clientPage_);
        clientPage_->SetListPane(list_);
        layout->addWidget(clientPage_, 1);
        HookClientPage();
        connect(list_, &ProcessingList::selectionChanged, this, &TNEN1F::UpdateMenus);
        connect(list_, &ProcessingList::activated, this, [this](int recNo) { RestoreCase(recNo); });
    } else if (page == KanyuPage) {
        enrollment_ = new EnrollmentHistoryPage(case_, sheet);
        enrollment_->SetDataFolder(data_->folders().data);
        enrollment_->SetPeriodEditor(EditPeriodInDialog);
        layout->addWidget(enrollment_, 1);
        connect(enrollment_, &EnrollmentHistoryPage::caseChanged, this, &TNEN1F::UpdateMenus);
    } else if (page == KikanPage) {
        periodCheck_ = new PeriodCheckPage(sheet);
        layout->addWidget(periodCheck_, 1);
    } else if (page == FusokuPage) {
        shortagePage_ = new ShortageSimulationPage(sheet);
        layout->addWidget(shortagePage_, 1);
    } else {
        // The page scrolls where the window is lower than its fields.
        auto* scroll = new QScrollArea(sheet);
        scroll->setObjectName("AveragesScroll");
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        averagesPage_ = new AveragesPage(scroll);
        scroll->setWidget(averagesPage_);
        layout->addWidget(scroll, 1);
        connect(averagesPage_, &AveragesPage::changed, this, [this] {
            case_.MarkModified();
            UpdateMenus();
        });
        connect(averagesPage_, &AveragesPage::patternChosen, this, &TNEN1F::EstimateFromPattern);
    }
    auto* row = new QWidget(sheet);
    row->setObjectName(QString(kPages[page].sheet) + "Buttons");
    new QHBoxLayout(row);
    layout->addWidget(row);
    const QString n = QString::number(page);
    // Buttons are named kind plus page number; for example, Next on page 2 is Next2, the name
    // UpdateButtons looks up.
    const auto add = [&](const char* name, const char* caption, bool built) {
        return AddButton(row, QString(name) + n, caption, built);
    };
    QPushButton* quit = add("Quit", "終了(F1)", true);
    connect(quit, &QPushButton::clicked, this, &TNEN1F::close);
    if (page != ZokuPage) {
        connect(add("Home", "初期画面(F2)", true), &QPushButton::clicked, this,
                [this] { ShowPage(ZokuPage); });
    } else {
        connect(add("New", "新規(F3)", true), &QPushButton::clicked, this, &TNEN1F::NewCase);
    }
    if (page >= KikanPage) {
        connect(add("Prev", "前画面(F5)", true), &QPushButton::clicked, this, &TNEN1F::Previous);
    }
    QPushButton* next = add("Next", "次画面(F6)", true);
    connect(next, &QPushButton::clicked, this, &TNEN1F::Next);
    if (page == KanyuPage) {
        // The enrollment page takes over its own buttons, including the Next button created above.
        enrollment_->UseButtons({add("AddPeriod", "新規加入歴(F7)", false),
                                 add("ModifyPeriod", "修正(F8)", false),
                                 add("DeletePeriod", "削除(F9)", true),
                                 add("DeleteAllPeriods", "全件削除(F10)", true), next});
    } else if (page == KikanPage) {
        // The button is created disabled; UpdateButtons only shows or hides it according to the
        // qualification.
        add("Disability", "障害遺族(F9)", false);
    } else if (page == HeikinPage) {
        connect(add("KoseiMonthly", "月額入力(F7)", true), &QPushButton::clicked, this,
                [this] { EnterRemunerations(RemunerationMode::Kosei); });
        connect(add("KyosaiMonthly", "月額入力(F8)", true), &QPushButton::clicked, this,
                [this] { EnterRemunerations(RemunerationMode::Kyosai); });
    }
    static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
    return sheet;
}

// The built property records whether the button starts enabled; a button that is not built is
// shown but disabled.
QPushButton* TNEN1F::AddButton(QWidget* row, const QString& name, const QString& caption,
                               bool built) {
    auto* button = new QPushButton(caption, row);
    button->setObjectName(name);
    button->setProperty("built", built);
    button->setEnabled(built);
    row->layout()->addWidget(button);
    return button;
}

int TNEN1F::page() const {
    return pages_->currentIndex();
}

// Searches all children, so names must be unique across pages, which the page-number suffix
// provides.
QPushButton* TNEN1F::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void TNEN1F::ShowPage(int page) {
    const int leaving = this->page();
    // Page 4's entries go back into the case only when really leaving it, not when it is shown
    // again.
    if (leaving == HeikinPage && page != HeikinPage) {
        TakeAveragesPage();
    }
    // restoreTally is true on the way to page 3 and false on the way to page 0.
    if (page == ZokuPage || page == FusokuPage) {
        UndoSimulation(page == FusokuPage);
    }
    if (page == ZokuPage) {
        RefreshClientPage();
        clientPage_->ShowFirstTab();
    }
    pages_->setCurrentIndex(page);
    // The desktop adds the program's name to the caption itself.
    setWindowTitle(kPages[page].title);
    QWidget* buttons =
        pages_->currentWidget()->findChild<QWidget*>(QString(kPages[page].sheet) + "Buttons");
    // The function keys follow the buttons of the new page.
    keys_->BindFunctionKeys(buttons);
    if (page == FusokuPage) {
        keys_->BindKey(Qt::Key_F1, nullptr);  // the shortage page's quit button carries no key
    }
    if (page == KanyuPage) {
        enrollment_->Enter(ProgramToday());
    }
    if (page == FusokuPage) {
        shortagePage_->FocusFirst();
    }
    // Page 4 is filled from the case only on arrival, so showing it again keeps what was typed
    // there.
    if (page == HeikinPage && leaving != HeikinPage) {
        averagesPage_->Fill(case_.averages, case_.koPatternLabel);
    }
    UpdateButtons();
    UpdateStatus();
    UpdateMenus();
}

// Page 2's Next follows page2NextBlocked_, which is set when leaving page 1; Disability2 is shown
// only while the last tally found no qualification.
void TNEN1F::UpdateButtons() {
    if (QPushButton* next = button("Next2")) {
        next->setEnabled(!page2NextBlocked_);
    }
    if (QPushButton* disability = button("Disability2")) {
        disability->setVisible(!check_.qualification.Qualified);
    }
}

void TNEN1F::UpdateStatus() {
    // The status bar is hidden on page 0 and shows the case's person on every other page.
    if (page() == ZokuPage) {
        statusBar()->hide();
        return;
    }
    statusBar()->show();
    status_->Show(case_.person, ProgramToday());
}

void TNEN1F::Next() {
    switch (page()) {
        case ZokuPage:
            if (LeaveClientPage()) {
                ShowPage(KanyuPage);
            }
            break;
        case KanyuPage: {
            const EnrollmentCheck check = RunEnrollmentCheck(case_, ProgramToday());
            // A tally failure warns, selects the failing row and stays on page 1.
            if (check.failure != TallyFailure::None) {
                Messages::Warn(this, QString::fromStdString(check.failureText));
                enrollment_->SelectPeriod(check.failedRow);
                return;
            }
            // Cleared before the question, so staying on page 1 also leaves the block off.
            page2NextBlocked_ = false;
            // Yes stays on page 1; Cancel goes on to page 2.
            if (check.missingUntilSixty &&
                Messages::Ask(this, texts::kMissingUntilSixty, Messages::Buttons::YesCancel) ==
                    Messages::Answer::Yes) {
                return;
            }
            // Page 2's Next is blocked when periods until 60 are missing or PeriodCheckNextAllowed
            // refuses.
            page2NextBlocked_ =
                check.missingUntilSixty || !PeriodCheckNextAllowed(check.qualification);
            EnterPeriodCheck(check);
            ShowPage(KikanPage);
            break;
        }
        case KikanPage:
            // Leaving page 2 by Next ends the disability route before AfterPeriodCheck chooses the
            // next screen.
            disabilityMode_ = false;
            GoTo(AfterPeriodCheck(check_));
            break;
        case FusokuPage:
            LeaveShortagePage();
            break;
        case HeikinPage:
            LeaveAveragesPage();
            break;
        default:
            break;
    }
}

// Page 4 returns to page 3 only while a shortage simulation is on; pages 0 and 1 have no previous
// page.
void TNEN1F::Previous() {
    switch (page()) {
        case KikanPage:
            ShowPage(KanyuPage);
            break;
        case FusokuPage:
            ShowPage(KikanPage);
            break;
        case HeikinPage:
            ShowPage(shortageSimulation_ ? FusokuPage : KikanPage);
            break;
        default:
            break;
    }
}

// EndProgram closes the window and FirstPage goes to page 0. Any other result returns to page 4
// when it was reached through the averages, otherwise to page 3 or 2 as Previous does from page 4.
void TNEN1F::OnBenefitScreenClosed(int result) {
    if (result == EndProgram) {
        close();
    } else if (result == FirstPage) {
        ShowPage(ZokuPage);
    } else if (reachedThroughAverages_) {
        ShowPage(HeikinPage);
    } else {
        ShowPage(shortageSimulation_ ? FusokuPage : KikanPage);
    }
}

// showNormal first lifts a minimized window; raise and activateWindow then bring it forward.
void TNEN1F::BringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void TNEN1F::keyPressEvent(QKeyEvent* event) {
    // Keys that FormKeys does not take go to the base class.
    if (!keys_->HandleWindowKey(event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool TNEN1F::EnteredForSave() const {
    const T_JNJR99_REC& person = ShownPerson();
    // Only a person with a name, kana and birth date filled is offered a save on closing;
    // otherwise closing asks the plain quit question.
    return !person.NAME.empty() && !person.KANA.empty() && !person.BIRTH.empty();
}

void TNEN1F::closeEvent(QCloseEvent* event) {
    // closingAnswered_ makes the questions run once, so a close after an already accepted one
    // skips them.
    if (!closingAnswered_) {
        if (Unsaved() && EnteredForSave()) {
            const Messages::Answer a =
                Messages::Ask(this,
                              QString::fromStdString(ShownPerson().NAME) +
                                  " さんのﾃﾞｰﾀは保存されていません。\r\n終了する前に保存しますか？",
                              Messages::Buttons::YesNoCancel);
            // Cancel, or Yes followed by a failed save, keeps the window open; No closes without
            // saving.
            if (a == Messages::Answer::Cancel || (a == Messages::Answer::Yes && !SaveCase(false))) {
                event->ignore();
                return;
            }
        } else if (Messages::Ask(this, "終了してもよろしいですか？", Messages::Buttons::OkCancel) ==
                   Messages::Answer::Cancel) {
            event->ignore();
            return;
        }
        closingAnswered_ = true;
    }
    // The list state and geometry are saved on every close that is accepted.
    SaveListState();
    SaveGeometry();
    event->accept();
}

}  // namespace vernoa
