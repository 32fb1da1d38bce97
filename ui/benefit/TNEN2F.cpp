/*
 * Runs the benefit screen as a modal dialog over a working copy of a case. Enter builds the
 * screen, executes it, copies the edited case back and returns how the screen closed. The
 * constructor builds four stacked pages, their button rows and the menus. Recompute then computes
 * the case with the working settings and refills every page, and later changes, such as returning
 * from the increase dialog, go through it again. Sub-screen buttons stay disabled until SetScreen
 * registers an opener. The buttons, the menu items and reject all leave through CloseWith, which
 * confirms the choices and closes at most once.
 */
#include "ui/benefit/TNEN2F.h"

#include "print/ScreenCopy.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "core/Rounding.h"
#include "ui/HelpTopics.h"
#include "ui/QuestionGroups.h"
#include "ui/benefit/TNEN2FTexts.h"
#include "ui/benefit/TNEN45F.h"
#include "ui/benefit/TNEN45FTexts.h"
#include "ui/benefit/TNen9F.h"

namespace vernoa {

namespace bt = texts::benefit;

namespace {

// The print items of the page table, with the item each stands for and the print selection tag
// of its document (0 while the document is not there).
struct PrintItemName {
    // Object name of the menu action; it is also the key into actions_ that EnablePrintItems uses.
    const char* name;
    const char* caption;
    PrintItem item;
    // A zero tag leaves the action with no handler, so it stays disabled.
    int tag;
};
// The menu shows the items in this order.
constexpr PrintItemName kPagePrintItems[] = {
    {"CheckSheetItem", bt::kCheckSheetItem, PrintItem::CheckSheet, PrintTag::CheckSheet},
    {"BenefitTableItem", bt::kBenefitTableItem, PrintItem::BenefitTable, PrintTag::BenefitTable},
    {"IncomeTableItem", bt::kIncomeTableItem, PrintItem::IncomeTable, PrintTag::IncomeTable},
    {"PlanScheduledItem", bt::kPlanScheduledItem, PrintItem::PlanScheduled, 0},
    {"PlanReceiptItem", bt::kPlanReceiptItem, PrintItem::PlanReceipt, 0},
    {"PlanInServiceItem", bt::kPlanInServiceItem, PrintItem::PlanInService, 0},
    {"PlanAutoItem", bt::kPlanAutoItem, PrintItem::PlanAuto, 0},
};

// Lines the note memo shows at the least.
constexpr int kMemoLines = 3;
// Room around the digits of an amount field.
constexpr int kFieldMargin = 12;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Amount(double v) {
    return Q(FormatAmount(v));
}

QLineEdit* AmountField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignRight);
    // Sized to fit an eight-digit amount with separators plus margin, so large amounts are not
    // clipped.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("99,999,999") + kFieldMargin);
    return field;
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text,
             Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    // Leaves out ItemIsEditable, so grid cells can be selected but never edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setItem(row, column, item);
}

void FillPeriodGrid(QTableWidget* grid, const std::vector<PeriodCell>& cells) {
    const int rows = grid->rowCount();
    for (size_t i = 0; i < cells.size(); ++i) {
        // Fills column pairs downward and then across. Example: with 4 rows, cell 5 lands in row 1
        // and column 5 / 4 * 2 = 2, with its caption in column 2 and its value in column 3.
        const int row = static_cast<int>(i) % rows;
        const int column = static_cast<int>(i) / rows * 2;
        SetCell(grid, row, column, Q(cells[i].caption), Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(grid, row, column + 1, Q(cells[i].value));
    }
}

}  // namespace

BenefitCloseResult TNEN2F::Enter(QWidget* parent, T_CASE_REC& current, const WorkingRates& rates,
                                 const Date& today, SaveCase save) {
    // The dialog works on its own copy. The caller's case is overwritten with the edited copy
    // after exec, whatever the close result.
    TNEN2F screen(current, rates, today, std::move(save), parent);
    screen.exec();
    current = screen.edited();
    return screen.closeResult();
}

TNEN2F::TNEN2F(T_CASE_REC copy, const WorkingRates& rates, const Date& today, SaveCase save,
               QWidget* parent)
    : Form(parent),
      case_(std::move(copy)),
      working_(case_.settings),
      rates_(rates),
      today_(today),
      save_(std::move(save)) {
    setObjectName("TNEN2F");
    // The calls below dereference keys_ without a check, so a direct FormKeys child must already
    // exist when this runs.
    keys_ = findChild<FormKeys*>(QString(), Qt::FindDirectChildrenOnly);
    // The name is read from case_ when the hard copy is made, not at construction.
    SetHardCopyName([this] { return QString::fromStdString(case_.person.NAME); });
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    layout->setMenuBar(bar);
    auto* helpButton = new QToolButton(this);
    helpButton->setObjectName("HelpButton");
    helpButton->setText("？");
    keys_->SetHelpButton(helpButton);
    layout->addWidget(helpButton, 0, Qt::AlignRight);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageCtrl");
    // The order in which pages are added must match BenefitPage's values, because page() and
    // ShowPage cast between the two.
    pages_->addWidget(BuildIncomePage());
    pages_->addWidget(BuildReceiptPage());
    pages_->addWidget(BuildInServicePage());
    pages_->addWidget(BuildAmountsPage());
    layout->addWidget(pages_, 1);
    // The menus must exist before ShowPage, since EnablePrintItems looks up actions_ by name.
    BuildMenus(bar);
    // Recompute fills widgets the page builders created, so it runs only after all four pages are
    // built.
    Recompute();
    ShowPage(BenefitPage::Amounts);
}

BenefitPage TNEN2F::page() const {
    return static_cast<BenefitPage>(pages_->currentIndex());
}

void TNEN2F::ShowPage(BenefitPage page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    setWindowTitle(Q(PageCaption(page)));
    // Function keys are rebound to the page now on top, so each page's buttons answer the keys.
    keys_->BindFunctionKeys(pages_->currentWidget());
    EnablePrintItems();
}

QPushButton* TNEN2F::AddButton(QWidget* row, const char* name, const char* caption,
                               std::function<void()> run) {
    auto* button = new QPushButton(caption, row);
    button->setObjectName(name);
    // Without this, pressing Enter could click the last focused button of the dialog.
    button->setAutoDefault(false);
    row->layout()->addWidget(button);
    if (run) {
        connect(button, &QPushButton::clicked, this, std::move(run));
    } else {
        // A button with no action stays as a disabled placeholder that keeps its place in the
        // function-key order.
        button->setEnabled(false);
    }
    return button;
}

QPushButton* TNEN2F::AddScreenButton(QWidget* row, const char* name, const char* caption,
                                     SubScreen which) {
    QPushButton* button = AddButton(row, name, caption, [this, which] { OpenSubScreen(which); });
    // Starts disabled even though it has a click handler; only SetScreen with an opener enables
    // it.
    button->setEnabled(false);
    screenButtons_[static_cast<int>(which)] = button;
    return button;
}

void TNEN2F::SetScreen(SubScreen which, OpenScreen open) {
    // An empty opener disables the button again.
    screenButtons_[static_cast<int>(which)]->setEnabled(static_cast<bool>(open));
    screens_[static_cast<int>(which)] = std::move(open);
}

void TNEN2F::OpenSubScreen(SubScreen which) {
    // value() yields an empty opener for a sub-screen that was never set, and the early return
    // then ignores the click.
    const OpenScreen open = screens_.value(static_cast<int>(which));
    if (!open) {
        return;
    }
    const BenefitCloseResult result = open(this, case_);
    // Any result other than BackToPage closes this screen with that same result, passing it up to
    // Enter's caller.
    if (result != BenefitCloseResult::BackToPage) {
        CloseWith(result);
    }
}

// The row of buttons under a page; the caller adds the buttons in the order of the function keys.
QWidget* TNEN2F::ButtonRow(QWidget* page) {
    auto* row = new QWidget(page);
    row->setObjectName("ButtonRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(row);
    // End and first-page are always the first two buttons of every row.
    AddButton(row, "EndButton", bt::kEnd, [this] { CloseWith(BenefitCloseResult::EndProgram); });
    AddButton(row, "FirstPageButton", bt::kFirstPage,
              [this] { CloseWith(BenefitCloseResult::FirstPage); });
    return row;
}

void TNEN2F::Recompute() {
    // Computes on a copy carrying working_, so the choices made on the pages do not enter case_
    // until CloseWith confirms them.
    T_CASE_REC computed = case_;
    computed.settings = working_;
    results_ = ComputeCase(computed, rates_, today_);
    FillAmounts();
    FillReceipt();
    FillInService();
    FillIncome();
}

// Leaving the screen in any way: the choices on the pages become the confirmed ones, and ending
// the case work asks about unsaved changes first.
bool TNEN2F::CloseWith(BenefitCloseResult result) {
    // A second call after closing has begun returns success without asking again.
    if (closing_) {
        return true;
    }
    // The choices are confirmed before the save question, so a save stores them.
    ConfirmChoices(case_, working_);
    if (result == BenefitCloseResult::EndProgram) {
        if (AsksToSave(result, case_)) {
            const Messages::Answer answer = Messages::Ask(this, Q(SaveQuestion(case_.person.NAME)),
                                                          Messages::Buttons::YesNoCancel);
            if (answer == Messages::Answer::Cancel) {
                return false;
            }
            // Answering yes when there is no save function, or when the save fails, keeps the
            // screen open; answering no closes without saving.
            if (answer == Messages::Answer::Yes && (!save_ || !save_(case_))) {
                return false;
            }
        } else if (Messages::Ask(this, bt::kReallyEnd, Messages::Buttons::OkCancel) !=
                   Messages::Answer::Ok) {
            return false;
        }
    }
    closeResult_ = result;
    closing_ = true;
    done(QDialog::Accepted);
    return true;
}

void TNEN2F::reject() {
    // The window's close request leaves as a return to the page.
    CloseWith(BenefitCloseResult::BackToPage);
}

void TNEN2F::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers is consumed before Form's handling, so it never closes the dialog.
    // On the in-service page it only hides the breakdown.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (page() == BenefitPage::InService && breakdown_->isVisible()) {
            breakdown_->hide();
        }
        return;
    }
    Form::keyPressEvent(event);
}

// Amounts page.

QTableWidget* TNEN2F::BuildPeriodGrid(const char* name, int rows, int pairs) {
    // Every pair takes two columns: a caption and its value, matching the alternating headers.
    auto* grid = new QTableWidget(rows, pairs * 2);
    grid->setObjectName(name);
    QStringList headers;
    for (int i = 0; i < pairs; ++i) {
        headers << bt::kKind << bt::kPeriod;
    }
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font height plus 4 pixels also feeds the fixed overall height
    // below.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly as tall as its header and rows: no empty strip under the last row.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         grid->verticalHeader()->defaultSectionSize() * rows +
                         2 * grid->frameWidth());
    return grid;
}

QGroupBox* TNEN2F::BuildPanel(const char* name, const char* caption, int lines) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(bt::kKoseiColumn), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(bt::kKyosaiColumn), 0, 2, Qt::AlignCenter);
    for (int i = 0; i < lines; ++i) {
        auto* caption = new QLabel(box);
        // Children are named by line index so that FillPanel can find them with findChild.
        caption->setObjectName(QString("caption%1").arg(i));
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(AmountField(box, QString("kosei%1").arg(i)), i + 1, 1);
        grid->addWidget(AmountField(box, QString("kyosai%1").arg(i)), i + 1, 2);
    }
    // Row layout: the headers in row 0, the lines in rows 1 to lines, the total at lines+1, the
    // period at lines+2 and a stretch below.
    grid->addWidget(new QLabel(bt::kTotal), lines + 1, 0);
    grid->addWidget(AmountField(box, "total"), lines + 1, 1);
    auto* monthly = new QLabel(bt::kNoMonthly, box);
    monthly->setObjectName("monthly");
    grid->addWidget(monthly, lines + 1, 2);
    auto* period = new QLabel(box);
    period->setObjectName("period");
    grid->addWidget(period, lines + 2, 0, 1, 3, Qt::AlignRight);
    grid->setRowStretch(lines + 3, 1);
    return box;
}

QWidget* TNEN2F::BuildAmountsPage() {
    auto* page = new QWidget;
    page->setObjectName("AmountsPage");
    auto* layout = new QVBoxLayout(page);
    auto* grids = new QHBoxLayout;
    // Row and pair counts fix how many period cells each grid can show.
    nationalGrid_ = BuildPeriodGrid("NationalGrid", 4, 2);
    koseiGrid_ = BuildPeriodGrid("KoseiGrid", 5, 1);
    kyosaiGrid_ = BuildPeriodGrid("KyosaiGrid", 7, 1);
    grids->addWidget(nationalGrid_, 2, Qt::AlignTop);
    grids->addWidget(koseiGrid_, 1, Qt::AlignTop);
    grids->addWidget(kyosaiGrid_, 1, Qt::AlignTop);
    layout->addLayout(grids);
    auto* panels = new QHBoxLayout;
    partialPanel_ = BuildPanel("PartialPanel", bt::kPartialPanel, 2);
    specialPanel_ = BuildPanel("SpecialPanel", bt::kSpecialPanel, 4);
    from65Panel_ = BuildPanel("From65Panel", bt::kFrom65Panel, 5);
    // The period text of the 65-and-over panel is set only here; FillPanel leaves it alone.
    from65Panel_->findChild<QLabel*>("period")->setText(QString(bt::kAge65) + bt::kFrom);
    panels->addWidget(partialPanel_);
    panels->addWidget(specialPanel_);
    panels->addWidget(from65Panel_);
    layout->addLayout(panels);
    auto* bottom = new QHBoxLayout;
    memo_ = new QLabel(page);
    memo_->setObjectName("NoteMemo");
    memo_->setWordWrap(true);
    memo_->setFrameShape(QFrame::StyledPanel);
    memo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memo_->setMinimumHeight(memo_->fontMetrics().height() * kMemoLines);
    memo_->setMaximumHeight(memo_->fontMetrics().height() * kMemoLines * 2);
    bottom->addWidget(memo_, 1);
    increasePanel_ = new QWidget(page);
    increasePanel_->setObjectName("IncreasePanel");
    auto* increase = new QHBoxLayout(increasePanel_);
    auto* increaseButton = new QPushButton(bt::kIncrease, increasePanel_);
    increaseButton->setObjectName("IncreaseButton");
    increaseButton->setToolTip(texts::increase::kOpenHint);
    connect(increaseButton, &QPushButton::clicked, this, [this] {
        // The increase dialog works from the current results, and everything is recomputed once
        // Enter returns.
        TNEN45F::Enter(this, IncreaseBaseOf(case_, results_.benefits, today_));
        Recompute();
    });
    increase->addWidget(increaseButton);
    bottom->addWidget(increasePanel_, 0, Qt::AlignTop);
    layout->addLayout(bottom);
    layout->addStretch(1);
    QWidget* row = ButtonRow(page);
    // Buttons follow the function-key order after End and first-page.
    AddScreenButton(row, "ConcurrentButton", bt::kConcurrent, SubScreen::Concurrent);
    AddButton(row, "BackButton", bt::kBack, [this] { CloseWith(BenefitCloseResult::BackToPage); });
    AddButton(row, "NextButton", bt::kNext, [this] { EnterReceiptPage(); });
    AddScreenButton(row, "DisabilityButton", bt::kDisability, SubScreen::Disability);
    AddScreenButton(row, "SurvivorsButton", bt::kSurvivors, SubScreen::Survivors);
    AddButton(row, "PrintStatementButton", bt::kPrintStatement, [this] {
        PrintReport(PrintTag::Statement);
    })->setToolTip(bt::kPrintStatementHint);
    AddButton(row, "PrintButton", bt::kPrint, [this] { PrintReport(PrintTag::CheckSheet); });
    return page;
}

void TNEN2F::FillPanel(QGroupBox* box, const AmountPanel& panel) {
    for (size_t i = 0; i < panel.lines.size(); ++i) {
        const PanelLine& line = panel.lines[i];
        box->findChild<QLabel*>(QString("caption%1").arg(i))->setText(Q(line.caption));
        auto* kosei = box->findChild<QLineEdit*>(QString("kosei%1").arg(i));
        auto* kyosai = box->findChild<QLineEdit*>(QString("kyosai%1").arg(i));
        // A line without a value has its field hidden and emptied, so no stale amount survives.
        kosei->setVisible(line.hasKosei);
        kyosai->setVisible(line.hasKyosai);
        kosei->setText(line.hasKosei ? Amount(line.kosei) : QString());
        kyosai->setText(line.hasKyosai ? Amount(line.kyosai) : QString());
        kosei->setToolTip(Q(HintText(line.koseiHint)));
        kyosai->setToolTip(Q(HintText(line.kyosaiHint)));
    }
    auto* total = box->findChild<QLineEdit*>("total");
    total->setText(Amount(panel.total));
    total->setToolTip(Q(HintText(panel.totalHint)));
    box->findChild<QLabel*>("monthly")->setText(Q(panel.monthlyText));
    if (box != from65Panel_) {
        box->findChild<QLabel*>("period")->setText(Q(panel.periodText));
    }
    // A disabled panel still shows the amounts just filled in, greyed out.
    box->setEnabled(panel.enabled);
}

void TNEN2F::FillAmounts() {
    const BenefitResults& r = results_.benefits;
    const PeriodTally& tally = r.check.tally;
    const PensionAverages& averages = r.pensionInput.before65;
    FillPeriodGrid(nationalGrid_, NationalPeriods(tally));
    FillPeriodGrid(koseiGrid_, KoseiPeriods(tally, averages));
    FillPeriodGrid(kyosaiGrid_, KyosaiPeriods(tally, averages));
    FillPanel(partialPanel_, PartialPanel(r));
    FillPanel(specialPanel_, SpecialPanel(r));
    FillPanel(from65Panel_, From65Panel(r, results_.scheduled));
    QStringList notes;
    for (const std::string& note : r.notes) {
        notes << Q(note);
    }
    memo_->setText(notes.join('\n'));
    // The increase button is shown only when the basic result has at least one short month.
    increasePanel_->setVisible(r.basic.ShortMonths >= 1);
}

// Menus.

QAction* TNEN2F::AddAction(QMenu* menu, const QString& name, const QString& caption,
                           std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // Actions are keyed by object name, so a later action with the same name replaces the earlier
    // entry.
    actions_[name] = action;
    if (run) {
        connect(action, &QAction::triggered, this, std::move(run));
    } else {
        action->setEnabled(false);
    }
    return action;
}

void TNEN2F::BuildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(bt::kFileMenu);
    file->setObjectName("FileMenu");
    QAction* copy = AddAction(file, "ScreenCopyItem", bt::kScreenCopyItem, [this] {
        PrintScreenCopy(this, QString::fromStdString(case_.person.NAME));
    });
    // Ctrl+P itself is the screen foundation's key; the item only shows it.
    copy->setShortcut(QKeySequence("Ctrl+P"));
    copy->setShortcutContext(Qt::WidgetShortcut);
    AddAction(file, "FirstPageItem", bt::kFirstPageItem,
              [this] { CloseWith(BenefitCloseResult::FirstPage); });
    AddAction(file, "EndItem", bt::kEndItem, [this] { CloseWith(BenefitCloseResult::EndProgram); });

    QMenu* print = bar->addMenu(bt::kPrintMenu);
    print->setObjectName("PrintMenu");
    AddAction(print, "RequestLetterItem", bt::kRequestLetterItem);
    AddAction(print, "PeriodRequestItem", bt::kPeriodRequestItem);
    AddAction(print, "StatementItem", bt::kStatementItem,
              [this] { PrintReport(PrintTag::Statement); });
    for (const PrintItemName& item : kPagePrintItems) {
        const int tag = item.tag;
        AddAction(print, item.name, item.caption,
                  tag != 0 ? std::function<void()>([this, tag] { PrintReport(tag); }) : nullptr);
    }
    AddAction(print, "PrintSelectItem", bt::kPrintSelectItem, [this] {
        // The selection dialog calls back with the tag chosen, and the report is printed through
        // the same path as the menu items.
        TNen9F selection([this](int tag) { PrintReport(tag); }, this);
        selection.exec();
    });
    BuildGuideMenu(bar->addMenu(bt::kGuideMenu));
    BuildToolsMenu(bar->addMenu(bt::kToolsMenu));
    QMenu* help = bar->addMenu(bt::kHelpMenu);
    help->setObjectName("HelpMenu");
    AddAction(help, "ContentsItem", "目次(&C)", [this] { ShowHelpTopic(this, "目次", {}); });
    AddAction(help, "QaItem", "Ｑ＆Ａヘルプ(&Q)", [this] { ShowHelpTopic(this, "Ｑ＆Ａ", {}); });
    // Items added without a handler appear disabled.
    AddAction(help, "AboutItem", "バージョン情報(&A)...");
    AddAction(help, "CalculatorItem", "電卓を起動(&D)");
}

void TNEN2F::BuildGuideMenu(QMenu* menu) {
    menu->setObjectName("GuideMenu");
    int number = 0;
    for (const QuestionGroup& group : QuestionGroups()) {
        QMenu* sub = menu->addMenu(group.caption);
        for (const char* item : group.items) {
            // The numbering runs on across groups, so action names stay unique within actions_.
            AddAction(sub, "Question" + QString::number(++number), item);
        }
    }
}

void TNEN2F::BuildToolsMenu(QMenu* menu) {
    menu->setObjectName("ToolsMenu");
    // Every tools item has no handler, so the whole menu is shown disabled.
    AddAction(menu, "BasicCalculatorItem", "老齢基礎年金簡易計算(&K)...");
    QMenu* inService = menu->addMenu("在職老齢年金簡易計算(&R)");
    AddAction(inService, "InServiceUnder65Item", "６０歳台前半の在職老齢厚生年金(&M)...");
    AddAction(inService, "InServiceFrom65Item", "６５歳以降の在職老齢厚生年金(&N)...");
    AddAction(menu, "LumpSumItem", "脱退手当金の計算(&D)...");
    QMenu* withdrawal = menu->addMenu("脱退一時金の計算(&V)");
    AddAction(withdrawal, "WithdrawalNationalItem", "国民年金(&L)...");
    AddAction(withdrawal, "WithdrawalKoseiItem", "厚生年金(&S)...");
    AddAction(menu, "BackPaymentItem", "免除期間の追納保険料計算(&W)...");
    AddAction(menu, "TaxItem", "年金の税金計算(&X)...");
    AddAction(menu, "AddressBookItem", "年金相談住所録(&A)...");
}

// The print items follow the page table; an item whose report is not there stays disabled, and
// the page's choice is kept on it for when it is.
void TNEN2F::EnablePrintItems() {
    for (const PrintItemName& item : kPagePrintItems) {
        const bool enabled = PrintItemEnabled(page(), item.item);
        // Example: a plan item on a page that allows it has pageEnabled true yet stays disabled
        // because its tag is 0.
        actions_[item.name]->setProperty("pageEnabled", enabled);
        actions_[item.name]->setEnabled(enabled && item.tag != 0);
    }
}

}  // namespace vernoa
