// The receipt, in-service and income pages of the benefit screen.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "core/Rounding.h"
#include "engine/InServiceSimulation.h"
#include "engine/SimulationRequest.h"
#include "ui/benefit/CumulativeGraph.h"
#include "ui/benefit/IncomeChart.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/benefit/TNEN2FTexts.h"
#include "ui/benefit/TNEN47F.h"
#include "ui/benefit/WageSpin.h"

namespace vernoa {

namespace bt = texts::benefit;

namespace {

// Builds and fills the benefit screen's receipt, in-service and income pages. Every edit takes the
// same path: a page handler reads its widgets, writes the choice into working_, and then either
// runs Recompute or, on the receipt page, runs ComputeCase on a trial copy; the Fill methods then
// redraw the widgets from results_. Setting a widget from code fires the same signals as a user
// edit, so the fill and restore steps set filling_ through QScopedValueRollback and each handler
// returns at once while it is set. Each Enter method restores the page's widgets from working_
// before it recomputes and shows the page.
constexpr int kMonths = 12;
constexpr int kInServiceFirstAge = 60;
// Five single-age columns for 60 to 64 and one column from 65, so the last column index is 5; both
// the header loop and the column mapping in FillInService depend on this.
constexpr int kInServiceColumns = 6;  // 60 to 64 and from 65
// These are only the widest ranges the spin boxes allow; the from-age maximum and the to-age
// minimum are narrowed again whenever one of the two changes.
constexpr int kFromAgeLast = 64;
constexpr int kToAgeLast = 69;
constexpr int kBonusMonthsLast = 99;
// At this deferred start age the month spin box is capped at 1 by ApplyAgeLimits.
constexpr int kDeferredLastAge = 70;
// One tab for each age from 60 to 69; FillReceipt drops monthly rows for any other age.
constexpr int kMonthlyTabs = 10;
// Text lines of height the income chart needs for its title, axes and legend.
constexpr int kChartLines = 18;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Amount(double v) {
    return Q(FormatAmount(v));
}

// Starts with zero rows and takes its column count from the headers. It is read-only with single
// whole-row selection, so currentRow always maps to exactly one age in column 0. Each row is the
// font height plus 4 pixels.
QTableWidget* SeriesGrid(const char* name, const QStringList& headers) {
    auto* grid = new QTableWidget(0, static_cast<int>(headers.size()));
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text,
             const QString& hint = {}) {
    // The cell is enabled and selectable but not editable, and its tooltip stays empty unless a
    // hint is passed.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(hint);
    grid->setItem(row, column, item);
}

// A grid with no data keeps two empty rows.
void FillRows(QTableWidget* grid, const std::vector<std::vector<QString>>& rows) {
    // clearContents deletes the items but keeps the row count. The row count is then set to the
    // larger of 2 and the data size, so with no data two rows have no items, and AgeOfRow reads
    // age 0 for them.
    grid->clearContents();
    grid->setRowCount(std::max<int>(2, static_cast<int>(rows.size())));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            SetCell(grid, static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
}

QSpinBox* Spin(QWidget* parent, const char* name, int lowest, int highest, const char* suffix) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(lowest, highest);
    spin->setSuffix(suffix);
    // Without keyboard tracking, valueChanged fires when typing is finished or an arrow is used,
    // not on every keystroke, so the simulation does not rerun for each digit.
    spin->setKeyboardTracking(false);
    return spin;
}

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

QLabel* Label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Picks the tens and units digit from the string, so it is meant for the two-digit ages of the
// tabs. For example, age 63 takes kDigits[6] and kDigits[3], padded by a space on each side.
QString MonthlyTabCaption(int age) {
    static const QString kDigits = "０１２３４５６７８９";
    return QString("　") + kDigits[age / 10] + kDigits[age % 10] + "　";
}

}  // namespace

// Receipt page.

QWidget* TNEN2F::BuildReceiptPage() {
    // All widgets are created before any signal is connected at the end, so building the page
    // never runs an edit handler.
    auto* page = new QWidget;
    page->setObjectName("ReceiptPage");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* choices = new QGroupBox(page);
    choices->setObjectName("ReceiptChoice");
    auto* choiceLayout = new QVBoxLayout(choices);
    // Each button's id is the integer value of its Receipt, so checkedId casts straight back to
    // Receipt in ReceiptOnPage and in the idClicked handler.
    receiptGroup_ = new QButtonGroup(this);
    const std::pair<Receipt, const char*> kChoices[] = {{Receipt::Scheduled, bt::kScheduled},
                                                        {Receipt::Early, bt::kEarly},
                                                        {Receipt::Deferred, bt::kDeferred}};
    for (auto [choice, caption] : kChoices) {
        auto* radio = Radio(choices, "", caption);
        radio->setObjectName(QString("Receipt%1").arg(static_cast<int>(choice)));
        receiptGroup_->addButton(radio, static_cast<int>(choice));
        choiceLayout->addWidget(radio);
    }
    top->addWidget(choices);
    auto* start = new QGroupBox(bt::kStartAge, page);
    auto* startLayout = new QHBoxLayout(start);
    // The 65 to 65 range only holds until the first ApplyAgeLimits, which sets the range from
    // StartAgeLimits before any age is put in.
    ageSpin_ = Spin(start, "SpinEdit1", 65, 65, bt::kAgeSuffix);
    ageSpin_->setToolTip(bt::kAgeSpinHint);
    monthSpin_ = Spin(start, "SpinEdit2", 1, kMonths, bt::kMonthSuffix);
    monthSpin_->setToolTip(bt::kMonthSpinHint);
    startLayout->addWidget(ageSpin_);
    startLayout->addWidget(monthSpin_);
    top->addWidget(start);
    methodGroup_ = new QGroupBox(bt::kMethod, page);
    methodGroup_->setObjectName("MethodGroup");
    auto* methodLayout = new QVBoxLayout(methodGroup_);
    wholeMethod_ = Radio(methodGroup_, "WholeMethod", bt::kWholeMethod);
    partialMethod_ = Radio(methodGroup_, "PartialMethod", bt::kPartialMethod);
    methodLayout->addWidget(wholeMethod_);
    methodLayout->addWidget(partialMethod_);
    top->addWidget(methodGroup_);
    refusalLabel_ = Label(page, "RefusalLabel");
    refusalLabel_->setWordWrap(true);
    refusalLabel_->setStyleSheet("color: red");
    // A stretch factor of 1 lets the refusal text take all the width the three groups leave free.
    top->addWidget(refusalLabel_, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Column 0 holds the age as plain text; AgeOfRow, the graph click handler and the current-cell
    // handler read it back with toInt.
    benefitGrid_ = SeriesGrid("JyuKyuGrid",
                              {bt::kAgeColumn, bt::kKisoColumn, bt::kKoseiSeriesColumn,
                               bt::kKyosaiSeriesColumn, bt::kTotalColumn, bt::kCumulativeColumn});
    benefitGrid_->setToolTip(bt::kGridClickHint);
    left->addWidget(benefitGrid_, 3);
    monthlyTabs_ = new QTabWidget(page);
    monthlyTabs_->setObjectName("MonthlyTable");
    // Tab i holds the grid for age 60 + i. FillReceipt relies on this order when it picks a tab by
    // age minus 60 and casts widget(i) back to QTableWidget.
    for (int i = 0; i < kMonthlyTabs; ++i) {
        auto* grid = SeriesGrid("", {bt::kMonthColumn, bt::kAnnualColumn, bt::kMonthlyColumn});
        grid->setObjectName(QString("MonthlyGrid%1").arg(kInServiceFirstAge + i));
        monthlyTabs_->addTab(grid, MonthlyTabCaption(kInServiceFirstAge + i));
    }
    left->addWidget(monthlyTabs_, 2);
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    graph_ = new CumulativeGraph(page);
    graph_->setObjectName("Graph");
    right->addWidget(graph_, 1);
    auto* under = new QHBoxLayout;
    auto* scale = new QGroupBox(bt::kScaleTitle, page);
    scale->setObjectName("ScaleGroup");
    auto* scaleLayout = new QHBoxLayout(scale);
    // Button ids 0 to 3 are cast to GraphScale, so the order of kScales must follow the order of
    // that enum.
    scaleGroup_ = new QButtonGroup(this);
    const char* kScales[] = {bt::kScale100M, bt::kScale50M, bt::kScale20M, bt::kScale10M};
    for (int i = 0; i < 4; ++i) {
        auto* radio = Radio(scale, "", kScales[i]);
        radio->setObjectName(QString("Scale%1").arg(i));
        scaleGroup_->addButton(radio, i);
        scaleLayout->addWidget(radio);
    }
    under->addWidget(scale);
    auto* message = new QVBoxLayout;
    legend_ = Label(page, "Legend");
    message->addWidget(legend_);
    // Four labels take the age and the three lines of a CrossingMessage, in that order.
    for (int i = 0; i < 4; ++i) {
        crossing_[i] = Label(page, "");
        crossing_[i]->setObjectName(QString("Crossing%1").arg(i));
        message->addWidget(crossing_[i]);
    }
    under->addLayout(message, 1);
    right->addLayout(under);
    middle->addLayout(right, 1);
    layout->addLayout(middle, 1);

    QWidget* row = ButtonRow(page);
    AddButton(row, "BackButton", bt::kBack, [this] { ShowPage(BenefitPage::Amounts); });
    AddButton(row, "NextButton", bt::kNext, [this] { EnterInServicePage(); });
    // The button uses the current row; a padding row or no current row gives no item, so the age
    // passed on is 0.
    receiptDetailButton_ = AddButton(row, "DetailButton", bt::kDetailKey,
                                     [this] { OpenReceiptRow(benefitGrid_->currentRow()); });
    AddButton(row, "PrintButton", bt::kPrint, [this] { PrintBenefitTable(); });

    // idClicked is emitted only for clicks, not for setChecked, so checking a button from code in
    // EnterReceiptPage does not start ReceiptChosen.
    connect(receiptGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { ReceiptChosen(static_cast<Receipt>(id)); });
    // valueChanged also fires when code calls setValue or setRange, which is why ReceiptEdited
    // returns at once while filling_ is set.
    for (QSpinBox* spin : {ageSpin_, monthSpin_}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { ReceiptEdited(); });
    }
    for (QRadioButton* radio : {wholeMethod_, partialMethod_}) {
        // Switching methods toggles one radio off and the other on; reacting only to the one
        // turned on runs ReceiptEdited once for each switch.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                ReceiptEdited();
            }
        });
    }
    connect(scaleGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { graph_->SetScale(static_cast<GraphScale>(id)); });
    // Every grid row whose age matches is selected, so the last match wins. Selecting a row can
    // also move the current cell, which marks the age on the graph before OpenGraphDetail marks it
    // again.
    connect(graph_, &CumulativeGraph::ageClicked, this, [this](int age) {
        for (int r = 0; r < benefitGrid_->rowCount(); ++r) {
            const QTableWidgetItem* item = benefitGrid_->item(r, 0);
            if (item != nullptr && item->text().toInt() == age) {
                benefitGrid_->selectRow(r);
            }
        }
        OpenGraphDetail(age);
    });
    // cellClicked passes the row and the column; only the row is used, and OpenReceiptRow turns it
    // into an age.
    connect(benefitGrid_, &QTableWidget::cellClicked, this, [this](int r) { OpenReceiptRow(r); });
    // Keyboard moves through the grid also mark the age on the graph. Padding rows without items
    // leave the graph's selection as it was.
    connect(benefitGrid_, &QTableWidget::currentCellChanged, this, [this](int r) {
        const QTableWidgetItem* item = benefitGrid_->item(r, 0);
        if (item != nullptr) {
            graph_->SelectAge(item->text().toInt());
        }
    });
    return page;
}

// Reads the page as it stands, not working_. checkedId is -1 when no button is checked, and
// std::max then falls back to id 1.
ReceiptRequest TNEN2F::ReceiptOnPage() const {
    ReceiptRequest req;
    req.choice = static_cast<Receipt>(std::max(1, receiptGroup_->checkedId()));
    req.age = ageSpin_->value();
    req.month = monthSpin_->value();
    // The result is Whole whenever the partial button is not checked, including when the method
    // group is hidden.
    req.method = partialMethod_->isChecked() ? EarlyMethod::Partial : EarlyMethod::Whole;
    return req;
}

// The early-receipt method matters when a full special benefit follows a partial pension and
// the start lies before the employees' flat-rate start.
bool TNEN2F::MethodOffered(const ReceiptRequest& req) const {
    // All three conditions must hold. For example, Early with age 62 and KoseiFlatStart 64 offers
    // the method, while age 64 with the same results does not.
    const PensionResult& p = results_.benefits.pension;
    return req.choice == Receipt::Early && EarlyArrangement(p) == Arrangement::PartialThenFull &&
           req.age < p.KoseiFlatStart;
}

void TNEN2F::EnterReceiptPage() {
    // Availability comes from the current results and the birth date; RestoredReceipt chooses a
    // request from working_ that this availability allows.
    const ReceiptAvailability a = AvailabilityOf(results_.benefits, case_.person.BIRTH);
    const ReceiptRequest req = RestoredReceipt(working_, a);
    const std::optional<ReceiptRequest> stored = SimulationRequestOf(working_).receipt;
    // When the stored request's choice or age differs from the one restored, the restored one is
    // written back so working_ matches what the page will show. When nothing is stored, nothing is
    // written here.
    if (stored && (stored->choice != req.choice || stored->age != req.age)) {
        StoreReceipt(working_, req, MethodOffered(req));
    }
    {
        // While this block runs, filling_ is true, so the spin box and radio signals set off below
        // do not reach ReceiptEdited; the rollback restores it at the closing brace.
        const QScopedValueRollback<bool> quiet(filling_, true);
        receiptGroup_->button(static_cast<int>(Receipt::Early))->setEnabled(a.early);
        receiptGroup_->button(static_cast<int>(Receipt::Deferred))->setEnabled(a.deferred);
        receiptGroup_->button(static_cast<int>(req.choice))->setChecked(true);
        // ApplyAgeLimits reads the choice from the page, so it must follow the checking at 549. It
        // must also come before setValue, or the age would be clamped to the old range.
        ApplyAgeLimits();
        ageSpin_->setValue(req.age);
        monthSpin_->setValue(req.month);
        (req.method == EarlyMethod::Partial ? partialMethod_ : wholeMethod_)->setChecked(true);
        // Each entry resets the scale to 50M. setChecked emits no idClicked, so the graph is set
        // directly as well.
        scaleGroup_->button(static_cast<int>(GraphScale::Yen50M))->setChecked(true);
        graph_->SetScale(GraphScale::Yen50M);
    }
    // Recompute runs before ShowPage so the page first appears with fresh figures. Setting the
    // current cell afterwards marks the first row's age on the graph.
    Recompute();
    ShowPage(BenefitPage::Receipt);
    benefitGrid_->setCurrentCell(0, 0);
    // checkedButton is not null here, because 549 checked one.
    receiptGroup_->checkedButton()->setFocus();
}

// For early receipt the age starts at the highest age allowed and for the other choices at the
// lowest, always with month 1. For example, early limits of 60 to 64 give 64 and month 1.
void TNEN2F::ReceiptChosen(Receipt choice) {
    const ReceiptAvailability a = AvailabilityOf(results_.benefits, case_.person.BIRTH);
    const AgeLimits limits = StartAgeLimits(a, choice);
    {
        const QScopedValueRollback<bool> quiet(filling_, true);
        ApplyAgeLimits();
        ageSpin_->setValue(choice == Receipt::Early ? limits.highest : limits.lowest);
        monthSpin_->setValue(1);
    }
    ReceiptEdited();
}

// Called on every change because the range depends on the choice and the month cap depends on the
// age. A scheduled receipt disables both spin boxes. Deferred at 70 caps the month at 1, which
// also lowers a larger month already shown; callers run this under filling_ so those changes stay
// quiet.
void TNEN2F::ApplyAgeLimits() {
    const ReceiptAvailability a = AvailabilityOf(results_.benefits, case_.person.BIRTH);
    const Receipt choice = ReceiptOnPage().choice;
    const AgeLimits limits = StartAgeLimits(a, choice);
    ageSpin_->setRange(limits.lowest, limits.highest);
    const bool scheduled = choice == Receipt::Scheduled;
    ageSpin_->setEnabled(!scheduled);
    monthSpin_->setEnabled(!scheduled);
    monthSpin_->setMaximum(
        choice == Receipt::Deferred && ageSpin_->value() == kDeferredLastAge ? 1 : kMonths);
}

// A change on the receipt page runs the simulation again; a choice the rules cannot compute
// shows their reason and keeps the figures of the previous one.
void TNEN2F::ReceiptEdited() {
    if (filling_) {
        return;
    }
    {
        // The limits are applied first because the edit may have moved the age to 70, and the
        // month cap must be in place before the page is read.
        const QScopedValueRollback<bool> quiet(filling_, true);
        ApplyAgeLimits();
    }
    const ReceiptRequest req = ReceiptOnPage();
    // The simulation runs on copies of the settings and of the case, so working_ and results_ stay
    // as they were until the trial succeeds.
    T_JNJR980_REC trial = working_;
    StoreReceipt(trial, req, MethodOffered(req));
    T_CASE_REC computed = case_;
    computed.settings = trial;
    CaseResults c = ComputeCase(computed, rates_, today_);
    if (c.earlyDeferred && !c.earlyDeferred->simulated) {
        // The reason is kept in receiptRefusal_, so FillReceipt, which also runs from Recompute,
        // keeps showing it until a later edit succeeds.
        receiptRefusal_ = c.earlyDeferred->refusal;
        refusalLabel_->setText(Q(receiptRefusal_));
        return;
    }
    // On success the trial becomes the working choice, and all four pages are refilled, since the
    // receipt choice changes the amounts, the in-service figures and the income list.
    receiptRefusal_.clear();
    working_ = trial;
    results_ = std::move(c);
    FillAmounts();
    FillReceipt();
    FillInService();
    FillIncome();
}

void TNEN2F::FillReceipt() {
    // The simulated series is shown when the simulation ran; otherwise the grid falls back to the
    // scheduled series.
    const bool chosen = results_.earlyDeferred && results_.earlyDeferred->simulated;
    const BenefitSeries& shown = chosen ? results_.earlyDeferred->series : results_.scheduled;
    std::vector<std::vector<QString>> rows;
    for (const BenefitGridRow& row : BenefitGrid(shown)) {
        rows.push_back({QString::number(row.age), Amount(row.kiso), Amount(row.kosei),
                        Amount(row.kyosai), Amount(row.total), Amount(row.cumulative)});
    }
    FillRows(benefitGrid_, rows);
    receiptDetailButton_->setEnabled(!rows.empty());
    // The tooltips look up each row's record by the age in column 0 of the series being shown.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const T_ZEVIVE_REC* rec = shown.At(rows[r][0].toInt());
        benefitGrid_->item(r, 1)->setToolTip(Q(HintText(rec->KisoDetail)));
        benefitGrid_->item(r, 2)->setToolTip(Q(HintText(rec->KoseiDetail)));
        benefitGrid_->item(r, 3)->setToolTip(Q(HintText(rec->KyosaiDetail)));
    }
    refusalLabel_->setText(Q(receiptRefusal_));

    const ReceiptRequest req = ReceiptOnPage();
    // The method group's visibility is worked out again on every fill, so it follows changes of
    // choice and age.
    methodGroup_->setVisible(MethodOffered(req));
    // The scheduled series is always drawn; the chosen series is drawn as the second line only
    // when it was simulated.
    graph_->Show(&results_.scheduled, chosen ? &results_.earlyDeferred->series : nullptr);
    const CrossingMessage m =
        CrossingOf(results_.scheduled, shown, chosen ? req.choice : Receipt::Scheduled);
    legend_->setVisible(chosen);
    // Blue marks the scheduled series and red the series named by the checked receipt button.
    legend_->setText(QString("<span style='color:blue'>━ %1</span>　<span style='color:red'>━ "
                             "%2</span>")
                         .arg(bt::kScheduled, receiptGroup_->checkedButton() != nullptr
                                                  ? receiptGroup_->checkedButton()->text()
                                                  : QString()));
    const std::string lines[] = {m.age, m.line1, m.line2, m.line3};
    for (int i = 0; i < 4; ++i) {
        crossing_[i]->setText(Q(lines[i]));
        crossing_[i]->setVisible(chosen);
    }

    // Monthly rows are sorted into tabs by age; for example, age 62 month 5 goes to tab 2. Every
    // tab is refilled, so a tab without rows shows two empty rows.
    std::vector<std::vector<QString>> monthly[kMonthlyTabs];
    for (const MonthlyTableRow& row : results_.monthlyTable) {
        const int tab = row.age - kInServiceFirstAge;
        if (tab >= 0 && tab < kMonthlyTabs) {
            monthly[tab].push_back(
                {QString::number(row.month), Amount(row.annual), Amount(row.monthly)});
        }
    }
    for (int i = 0; i < kMonthlyTabs; ++i) {
        FillRows(static_cast<QTableWidget*>(monthlyTabs_->widget(i)), monthly[i]);
    }
}

// In-service page.

QWidget* TNEN2F::BuildInServicePage() {
    // Built like the receipt page: widgets first, then the signal connections at the end.
    auto* page = new QWidget;
    page->setObjectName("InServicePage");
    auto* layout = new QVBoxLayout(page);
    auto* inputs = new QGridLayout;
    auto* work = new QGroupBox(page);
    work->setObjectName("WorkGroup");
    auto* workLayout = new QHBoxLayout(work);
    works_ = Radio(work, "WorksRadio", bt::kWorks);
    doesNotWork_ = Radio(work, "DoesNotWorkRadio", bt::kDoesNotWork);
    workLayout->addWidget(works_);
    workLayout->addWidget(doesNotWork_);
    inputs->addWidget(work, 0, 0);

    wageAt60Panel_ = new QGroupBox(bt::kWageAt60, page);
    wageAt60Panel_->setObjectName("WageAt60Panel");
    auto* wage60Layout = new QHBoxLayout(wageAt60Panel_);
    wageAt60_ = new WageSpin(wageAt60Panel_);
    wageAt60_->setObjectName("WageAt60Field");
    wageAt60_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    wageAt60_->setSuffix(bt::kYen);
    wage60Layout->addWidget(wageAt60_);
    wageAt60Hint_ = Label(wageAt60Panel_, "WageAt60Hint");
    wage60Layout->addWidget(wageAt60Hint_);
    inputs->addWidget(wageAt60Panel_, 0, 1);

    auto* form = new QGroupBox(bt::kEmploymentForm, page);
    auto* formLayout = new QHBoxLayout(form);
    general_ = Radio(form, "GeneralRadio", bt::kGeneral);
    shortTime_ = Radio(form, "ShortTimeRadio", bt::kShortTime);
    formLayout->addWidget(general_);
    formLayout->addWidget(shortTime_);
    inputs->addWidget(form, 1, 0);

    auto* scheme = new QGroupBox(bt::kWorkScheme, page);
    auto* schemeLayout = new QHBoxLayout(scheme);
    schemeList_ = new QComboBox(scheme);
    schemeList_->setObjectName("SchemeList");
    for (const char* item : bt::kWorkSchemes) {
        schemeList_->addItem(item);
    }
    schemeLayout->addWidget(schemeList_);
    inputs->addWidget(scheme, 1, 1);

    auto* wage = new QGroupBox(bt::kWage, page);
    auto* wageLayout = new QHBoxLayout(wage);
    wage_ = new WageSpin(wage);
    wage_->setObjectName("WageField");
    wage_->setSuffix(bt::kYen);
    wageLayout->addWidget(wage_);
    wageLayout->addWidget(new QLabel(bt::kBonus, wage));
    bonusSpin_ = Spin(wage, "BonusSpin", 0, kBonusMonthsLast, bt::kBonusUnit);
    wageLayout->addWidget(bonusSpin_);
    inputs->addWidget(wage, 2, 0);

    auto* period = new QGroupBox(page);
    period->setObjectName("PeriodGroup");
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->addWidget(new QLabel(bt::kFromAgeLabel, period));
    fromAge_ = Spin(period, "FromAgeSpin", kInServiceFirstAge, kFromAgeLast, bt::kAgeSuffix);
    fromMonth_ = Spin(period, "FromMonthSpin", 1, kMonths, bt::kMonthUnit);
    periodLayout->addWidget(fromAge_);
    periodLayout->addWidget(fromMonth_);
    periodLayout->addWidget(new QLabel(bt::kToAgeLabel, period));
    toAge_ = Spin(period, "ToAgeSpin", kInServiceFirstAge, kToAgeLast, bt::kAgeSuffix);
    toMonth_ = Spin(period, "ToMonthSpin", 1, kMonths, bt::kMonthUnit);
    periodLayout->addWidget(toAge_);
    periodLayout->addWidget(toMonth_);
    inputs->addWidget(period, 2, 1);
    layout->addLayout(inputs);

    specialCaseLabel_ = Label(page, "SpecialCaseLabel");
    otherAssociationLabel_ = Label(page, "OtherAssociationLabel");
    otherAssociationLabel_->setToolTip("他共済在職老齢年金ﾒﾆｭｰでその額を計算することができます。");
    layout->addWidget(specialCaseLabel_);

    auto* results = new QHBoxLayout;
    // The six rows are pension, in-service pension, stop, benefit, take-home and yearly income;
    // FillInService writes rows 0 to 5 in this order.
    ageGrid_ = new QTableWidget(6, kInServiceColumns, page);
    ageGrid_->setObjectName("AgeGrid");
    QStringList columns;
    // Produces headers for ages 60 to 64, and the from-65 column is added after the loop.
    for (int age = kInServiceFirstAge; age < kInServiceFirstAge + kInServiceColumns - 1; ++age) {
        columns << QString::number(age) + bt::kAgeSuffix;
    }
    columns << bt::kFrom65Column;
    ageGrid_->setHorizontalHeaderLabels(columns);
    ageGrid_->setVerticalHeaderLabels({bt::kPensionRow, bt::kInServiceRow, bt::kStopRow,
                                       bt::kBenefitRow, bt::kTakeHomeRow, bt::kYearlyRow});
    ageGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ageGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ageGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    results->addWidget(ageGrid_, 3);

    auto* salary = new QGroupBox(page);
    salary->setObjectName("SalaryPanel");
    auto* salaryLayout = new QGridLayout(salary);
    const std::pair<const char*, const char*> kSalaryLines[] = {
        {"SalaryIncome", bt::kSalaryIncome}, {"IncomeTax", bt::kIncomeTax},
        {"Premiums", bt::kPremiums},         {"TakeHomeSalary", bt::kTakeHomeSalary},
        {"BonusTotal", bt::kBonusTotal},     {"BonusPremiums", bt::kBonusPremiums},
        {"BonusTax", bt::kBonusTax}};
    int line = 0;
    // salary_ is keyed by object name. Every key FillInService writes must be one of the names in
    // these two tables.
    for (auto [name, caption] : kSalaryLines) {
        salaryLayout->addWidget(new QLabel(caption, salary), line, 0);
        QLabel* value = Label(salary, name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits a seven-digit amount with its yen sign, so the column does not
        // jump as values change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("9,999,999円"));
        salaryLayout->addWidget(value, line, 1);
        salary_[name] = value;
        ++line;
    }
    auto* breakdownButton = new QPushButton(bt::kBreakdown, salary);
    breakdownButton->setObjectName("BreakdownButton");
    breakdownButton->setAutoDefault(false);
    salaryLayout->addWidget(breakdownButton, 2, 2);
    breakdown_ = new QGroupBox(bt::kBreakdown, salary);
    breakdown_->setObjectName("BreakdownPanel");
    auto* breakdownLayout = new QGridLayout(breakdown_);
    const std::pair<const char*, const char*> kPremiumLines[] = {
        {"HealthPremium", bt::kHealthPremium},
        {"PensionPremium", bt::kPensionPremium},
        {"EmploymentPremium", bt::kEmploymentPremium}};
    line = 0;
    for (auto [name, caption] : kPremiumLines) {
        breakdownLayout->addWidget(new QLabel(caption, breakdown_), line, 0);
        QLabel* value = Label(breakdown_, name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        breakdownLayout->addWidget(value, line, 1);
        salary_[name] = value;
        ++line;
    }
    breakdown_->hide();
    // After the three premium lines, line is 3, so the breakdown goes in row 7 under the seven
    // salary rows 0 to 6 and spans three columns; row 8 takes the spare height.
    salaryLayout->addWidget(breakdown_, line + 4, 0, 1, 3);
    salaryLayout->setRowStretch(line + 5, 1);
    results->addWidget(salary, 1);
    layout->addLayout(results, 1);
    layout->addWidget(otherAssociationLabel_);

    QWidget* row = ButtonRow(page);
    AddButton(row, "BackButton", bt::kBack, [this] { ShowPage(BenefitPage::Receipt); });
    AddButton(row, "NextButton", bt::kNext, [this] { ShowPage(BenefitPage::Income); });

    connect(breakdownButton, &QPushButton::clicked, this,
            [this] { breakdown_->setVisible(!breakdown_->isVisible()); });
    // Each switch toggles one radio off and one on, so filtering on on runs InServiceEdited once
    // per change.
    for (QRadioButton* radio : {works_, doesNotWork_, general_, shortTime_}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                InServiceEdited();
            }
        });
    }
    connect(schemeList_, &QComboBox::currentIndexChanged, this, [this] { InServiceEdited(); });
    connect(bonusSpin_, &QSpinBox::valueChanged, this, [this] { InServiceEdited(); });
    // Wages are checked on editingFinished rather than valueChanged, so WageLeft checks a value
    // once, when the field is left. The field in working_ it writes to is passed by reference.
    connect(wageAt60_, &QSpinBox::editingFinished, this,
            [this] { WageLeft(wageAt60_, working_.ChinBef60); });
    connect(wage_, &QSpinBox::editingFinished, this,
            [this] { WageLeft(wage_, working_.ChinAft60); });
    for (QSpinBox* spin : {fromAge_, fromMonth_, toAge_, toMonth_}) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin](int) {
            // working_ still holds the last accepted value, because WorkingPeriodEdited writes
            // working_ only after the check passes; that value is what a refusal puts back.
            const int previous = spin == fromAge_     ? working_.FromAge
                                 : spin == fromMonth_ ? working_.FromMonth
                                 : spin == toAge_     ? working_.ToAge
                                                      : working_.ToMonth;
            WorkingPeriodEdited(spin, previous);
        });
    }
    return page;
}

void TNEN2F::EnterInServicePage() {
    // The entry check runs on a copy of the case carrying the working choices. On refusal the
    // screen warns and stays on the page it was on.
    const std::string refusal = InServiceEntryRefusal(
        [&] {
            T_CASE_REC computed = case_;
            computed.settings = working_;
            return computed;
        }(),
        rates_, today_);
    if (!refusal.empty()) {
        Messages::Warn(this, Q(refusal));
        return;
    }
    // The inputs are restored from working_ before Recompute, so the in-service figures are
    // computed for the choices shown.
    FillInServiceInputs();
    Recompute();
    ShowPage(BenefitPage::InService);
    // When the wage at 60 can be entered, it gets the focus; otherwise the checked work radio gets
    // it.
    if (wageAt60Panel_->isEnabled()) {
        wageAt60_->setFocus();
    } else {
        (works_->isChecked() ? works_ : doesNotWork_)->setFocus();
    }
}

void TNEN2F::FillInServiceInputs() {
    // filling_ stays true for the whole function. s is a copy taken first, because
    // working_.ChinAft60 is rewritten at 870 while the other fields are read from the copy.
    const QScopedValueRollback<bool> quiet(filling_, true);
    const T_JNJR980_REC s = working_;
    const bool works = s.SyurouKbn == static_cast<int>(WorkAfter60::Works);
    (works ? works_ : doesNotWork_)->setChecked(true);
    const bool wageAt60Enabled = WageAt60Enabled(results_.benefits.check.tally);
    wageAt60Panel_->setEnabled(wageAt60Enabled);
    T_CASE_REC computed = case_;
    computed.settings = s;
    const int wageAt60 = EnteredWageAt60(computed);
    wageAt60_->setValue(wageAt60);
    (s.KoyoKeitai == 1 ? shortTime_ : general_)->setChecked(true);
    // Clamps the stored index into the list; for example, 9 with four items selects index 3, and a
    // negative value selects 0.
    schemeList_->setCurrentIndex(std::clamp(s.ZaiSyubetsu, 0, schemeList_->count() - 1));
    // The wage shown is derived from the stored wage, the wage at 60 and whether that field is
    // enabled. It is written back so working_ holds the value on screen.
    working_.ChinAft60 = WageShown(s.ChinAft60, wageAt60, wageAt60Enabled);
    wage_->setValue(working_.ChinAft60);
    // The accepted property records the last value that passed the check; WageLeft compares
    // against it and puts it back on refusal.
    wageAt60_->setProperty("accepted", wageAt60);
    wage_->setProperty("accepted", working_.ChinAft60);
    bonusSpin_->setValue(s.Syoyo);
    fromAge_->setValue(s.FromAge);
    fromMonth_->setValue(s.FromMonth);
    toAge_->setValue(s.ToAge);
    toMonth_->setValue(s.ToMonth);
    // The two ages bound each other. For example, from 62 and to 63 give a to-age minimum of 62
    // and a from-age maximum of 63.
    toAge_->setMinimum(s.FromAge);
    fromAge_->setMaximum(std::min(kFromAgeLast, s.ToAge));
    EnableInServiceInputs();
}

// When not working, every input except the work radios and the wage-at-60 panel is disabled.
void TNEN2F::EnableInServiceInputs() {
    const bool works = works_->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{general_, shortTime_, schemeList_, wage_, bonusSpin_,
                                         fromAge_, fromMonth_, toAge_, toMonth_}) {
        w->setEnabled(works);
    }
}

// Only the radios, the scheme and the bonus are copied here; the wages and the period are written
// by their own checking handlers.
void TNEN2F::InServiceEdited() {
    if (filling_) {
        return;
    }
    working_.SyurouKbn =
        static_cast<int>(works_->isChecked() ? WorkAfter60::Works : WorkAfter60::DoesNotWork);
    working_.KoyoKeitai = shortTime_->isChecked() ? 1 : 0;
    working_.ZaiSyubetsu = schemeList_->currentIndex();
    working_.Syoyo = bonusSpin_->value();
    EnableInServiceInputs();
    Recompute();
}

// A wage is checked when its field is left: a refused value is put back and the focus returns.
void TNEN2F::WageLeft(WageSpin* spin, int& stored) {
    const int accepted = spin->property("accepted").toInt();
    // Leaving a field without changing it does nothing, so moving the focus through the page
    // triggers no recompute.
    if (filling_ || spin->value() == accepted) {
        return;
    }
    const std::string refusal = WageCheck(spin->value());
    if (!refusal.empty()) {
        {
            const QScopedValueRollback<bool> quiet(filling_, true);
            // The accepted value is put back quietly, and the warning then returns the focus to
            // this field.
            spin->setValue(accepted);
        }
        Messages::Warn(this, Q(refusal), spin);
        return;
    }
    stored = spin->value();
    spin->setProperty("accepted", stored);
    Recompute();
}

// The from-age bounds the to-age from below and the to-age the from-age from above; an end not
// after the start within one age is refused and the previous value put back.
void TNEN2F::WorkingPeriodEdited(QSpinBox* changed, int previous) {
    if (filling_) {
        return;
    }
    // The check uses all four spin box values, including the one just changed.
    const std::string refusal = WorkingPeriodCheck(fromAge_->value(), fromMonth_->value(),
                                                   toAge_->value(), toMonth_->value());
    if (!refusal.empty()) {
        {
            const QScopedValueRollback<bool> quiet(filling_, true);
            changed->setValue(previous);
        }
        Messages::Warn(this, Q(refusal), changed);
        return;
    }
    working_.FromAge = fromAge_->value();
    working_.FromMonth = fromMonth_->value();
    working_.ToAge = toAge_->value();
    working_.ToMonth = toMonth_->value();
    {
        const QScopedValueRollback<bool> quiet(filling_, true);
        // The bounds are reset quietly, because changing a minimum or maximum can move a value and
        // emit valueChanged.
        toAge_->setMinimum(working_.FromAge);
        fromAge_->setMaximum(std::min(kFromAgeLast, working_.ToAge));
    }
    Recompute();
}

void TNEN2F::FillInService() {
    // Everything is cleared first, so a missing or refused in-service result leaves the page blank
    // rather than showing stale figures.
    ageGrid_->clearContents();
    specialCaseLabel_->clear();
    otherAssociationLabel_->clear();
    for (auto it = salary_.begin(); it != salary_.end(); ++it) {
        it.value()->clear();
    }
    wageAt60Hint_->clear();
    if (!results_.inService || !results_.inService->refusal.empty()) {
        return;
    }
    const InServiceResult& s = *results_.inService;
    specialCaseLabel_->setText(Q(s.specialCaseLabel));
    otherAssociationLabel_->setText(Q(s.otherAssociationLabel));
    wageAt60Hint_->setText(Q(s.wageAt60Hint));
    for (const InServiceAge& a : s.ages) {
        // Ages 60 to 64 map to columns 0 to 4 and age 65 to column 5. An age below 60 gives a
        // negative column, and an age above 65 fails the second test; for example, 67 maps to 5
        // and is then skipped.
        const int column =
            std::min(a.age, kInServiceFirstAge + kInServiceColumns - 1) - kInServiceFirstAge;
        if (column < 0 || a.age > kInServiceFirstAge + kInServiceColumns - 1) {
            continue;
        }
        SetCell(ageGrid_, 0, column, Amount(a.pension), Q(HintText(a.pensionText)));
        SetCell(ageGrid_, 1, column, Amount(a.inServicePension), Q(HintText(a.stopText)));
        SetCell(ageGrid_, 2, column, Amount(a.stop), Q(HintText(a.stopText)));
        // The benefit row stays blank from 65 on; its tooltip is still set.
        SetCell(ageGrid_, 3, column, a.age < 65 ? Amount(a.koyoBenefit) : QString(),
                Q(HintText(a.benefitText)));
        SetCell(ageGrid_, 4, column, Amount(a.takeHome), Q(HintText(a.takeHomeText)));
        SetCell(ageGrid_, 5, column, Amount(a.yearlyIncome), Q(HintText(a.yearlyText)));
    }
    const SalaryPanel& p = s.salary;
    // SalaryIncome shows the wage entered in working_; the other nine values come from the salary
    // panel of the result.
    const std::pair<const char*, double> kValues[] = {
        {"SalaryIncome", static_cast<double>(working_.ChinAft60)},
        {"IncomeTax", p.tax},
        {"Premiums", p.premiums},
        {"TakeHomeSalary", p.takeHomeSalary},
        {"BonusTotal", p.bonusTotal},
        {"BonusPremiums", p.bonusPremiums},
        {"BonusTax", p.bonusTax},
        {"HealthPremium", p.healthPremium},
        {"PensionPremium", p.pensionPremium},
        {"EmploymentPremium", p.employmentPremium}};
    for (auto [name, value] : kValues) {
        salary_[name]->setText(Amount(value) + bt::kYen);
    }
}

// Income page.

QWidget* TNEN2F::BuildIncomePage() {
    auto* page = new QWidget;
    page->setObjectName("IncomePage");
    auto* layout = new QVBoxLayout(page);
    // The grid sits above the chart, and equal stretch factors split the height between them.
    auto* split = new QSplitter(Qt::Vertical, page);
    incomeGrid_ =
        SeriesGrid("IncomeGrid", {bt::kAgeColumn, bt::kPensionTotalColumn, bt::kStopColumn,
                                  bt::kAfterStopColumn, bt::kSalaryColumn, bt::kBenefitColumn,
                                  bt::kIncomeColumn, bt::kCumulativeColumn});
    split->addWidget(incomeGrid_);
    chart_ = new IncomeChart(page);
    // The chart's minimum height is 18 text lines of the current font.
    chart_->setMinimumHeight(chart_->fontMetrics().height() * kChartLines);
    split->addWidget(chart_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    QWidget* row = ButtonRow(page);
    AddButton(row, "BackButton", bt::kBack, [this] { ShowPage(BenefitPage::InService); });
    AddButton(row, "ConfirmIncomeButton", bt::kConfirmIncome, [this] { ConfirmIncome(); });
    incomeDetailButton_ = AddButton(row, "DetailButton", bt::kDetail,
                                    [this] { OpenIncomeRow(incomeGrid_->currentRow()); });
    connect(incomeGrid_, &QTableWidget::cellClicked, this, [this](int r) { OpenIncomeRow(r); });
    AddButton(row, "PrintButton", bt::kPrint, [this] { PrintIncomeTable(); });
    return page;
}

void TNEN2F::FillIncome() {
    // Shows the series that results_ marks for display, so the list follows the receipt choice
    // that last succeeded.
    const BenefitSeries& shown = results_.ShownSeries();
    std::vector<std::vector<QString>> rows;
    for (const IncomeGridRow& row : IncomeGrid(shown)) {
        rows.push_back({QString::number(row.age), Amount(row.pensionTotal), Amount(row.stop),
                        Amount(row.pensionAfterStop), Amount(row.salaryTotal),
                        Amount(row.koyoBenefit), Amount(row.incomeTotal),
                        Amount(row.incomeCumulative)});
    }
    FillRows(incomeGrid_, rows);
    incomeDetailButton_->setEnabled(!rows.empty());
    chart_->Show(shown);
}

// The income on show becomes the client's side of the couple's list; changes the spouse case has
// not seen yet are pointed out first.
void TNEN2F::ConfirmIncome() {
    // Counts as changed when the case is modified or the working choices differ from the confirmed
    // ones. The warning is shown only for a spouse with a record number above 0 and does not stop
    // the income screen from opening.
    const bool changed = case_.IsModified() || !SameChoices(case_.settings, working_);
    if (changed && case_.person.HAIGUSYA && case_.person.HAI_RECNO > 0) {
        Messages::Warn(this, Q(UnsavedForSpouseWarning(case_.person.SEX)));
    }
    // Opens the income screen with the N of the confirmed income, computed from the series on
    // display.
    TNEN47F::Enter(this, case_, ConfirmedIncomeOf(results_.ShownSeries()).N, today_);
}

}  // namespace vernoa
