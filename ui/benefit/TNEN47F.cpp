/*
 * Shows the couple's yearly incomes as a modal form with a list tab, a chart tab and a monthly
 * living-cost slider. Enter reads the living-cost option and runs the form. The constructor fills
 * report_ with the couple data once and then builds the grid page, the chart view and the slider
 * panel. Each slider move stores its position in report_ and refills the grid and redraws the
 * chart, and the constructor makes that call once so both start filled. Print hands report_ as it
 * stands, slider position included, to the report job.
 */
#include "ui/benefit/TNEN47F.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "print/ReportJob.h"
#include "ui/benefit/TNEN47FTexts.h"

namespace vernoa {

namespace tc = texts::couple_list;

namespace {

// The order of the grid's columns: SetCell and FitColumns treat every column up to kWifeAgeColumn
// as a short centred one. FillGrid reads CoupleYearTexts' result by these indices, so that result
// needs at least kColumnCount entries.
enum ListColumn {
    kYearColumn,
    kHusbandAgeColumn,
    kWifeAgeColumn,
    kHusbandIncomeColumn,
    kWifeIncomeColumn,
    kTotalColumn,
    kLivingCostColumn,
    kBalanceColumn,
    kColumnCount
};

// Rows of the list shown at the least, and text lines of height for the chart.
constexpr int kVisibleRows = 16;
constexpr int kChartLines = 24;
// Chart amounts are divided by this so the y axis reads in the unit of kChartUnit: an income of
// 2,400,000 yen is drawn as 240.
constexpr double kTenThousand = 10000;
// The age labels stand upright so that "60/55" fits under its bar.
constexpr int kUpright = -90;
constexpr int kLineWidth = 2;
// Room around the text of a grid cell.
constexpr int kCellPadding = 24;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The grid owns the new item. Its flags leave out editing, so a cell cannot be edited even apart
// from the grid's edit triggers.
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((column <= kWifeAgeColumn ? Qt::AlignHCenter : Qt::AlignRight) |
                           Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setItem(row, column, item);
}

// An empty result leaves that person out of report_ and so out of the printed report.
std::optional<CouplePerson> PersonOf(bool shown, const std::string& name, const Date& birth) {
    if (!shown) {
        return std::nullopt;
    }
    return CouplePerson{name, birth};
}

// The age label of a year: the husband's and the wife's age, or the one that is shown.
QString AgeLabel(const CoupleYear& y) {
    if (y.husbandAge && y.wifeAge) {
        return QString::number(*y.husbandAge) + "/" + QString::number(*y.wifeAge);
    }
    // Only one age is known, so the label shows whichever it is; with neither, the label is empty.
    const std::optional<int> age = y.husbandAge ? y.husbandAge : y.wifeAge;
    return age ? QString::number(*age) : QString();
}

// Each column as wide as its widest value or caption line; the grid as wide as the columns shown,
// so that it narrows when the living-cost columns are left out.
void FitColumns(QTableWidget* grid, const QStringList& heads, bool livingCost) {
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    // Starts from the frame on both sides plus the vertical scroll bar, so the last column is not
    // covered when the bar appears.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumnCount; ++c) {
        // The sample text is the narrowest a column gets: "99999" for year and ages, "-99,999,999"
        // for amounts. A wider caption line widens it.
        int column = metrics.horizontalAdvance(c <= kWifeAgeColumn ? "99999" : "-99,999,999");
        for (const QString& line : heads[c].split('\n')) {
            column = std::max(column, metrics.horizontalAdvance(line));
        }
        grid->setColumnWidth(c, column + kCellPadding);
        // Hidden columns still get their width set, but they count toward the grid's width only
        // when the living-cost option is on.
        if (livingCost || (c != kLivingCostColumn && c != kBalanceColumn)) {
            width += column + kCellPadding;
        }
    }
    grid->setFixedWidth(width);
}

QLabel* Label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

}  // namespace

void TNEN47F::Enter(QWidget* parent, const T_CASE_REC& rec, const AgeSeries& clientIncome,
                    const Date& today) {
    // The option is read for the running program's major version. The screen lives on the stack
    // and exec blocks until the form closes.
    const bool livingCost =
        SettingsStore::ForVersion(ProgramMajorVersion()).IsOn(setting::kSetting, "SEIKATSUHI");
    TNEN47F screen(rec, clientIncome, today, livingCost, parent);
    screen.exec();
}

TNEN47F::TNEN47F(const T_CASE_REC& rec, const AgeSeries& clientIncome, const Date& today,
                 bool livingCost, QWidget* parent)
    : Form(parent) {
    setObjectName("TNEN47F");
    setWindowTitle(tc::kCaption);
    const CoupleInput in = CoupleInputOf(rec, clientIncome);
    report_.today = today;
    report_.clientMale = in.clientMale;
    report_.list = PlaceCoupleIncome(in);
    report_.livingCost = livingCost;
    // The spouse counts as shown only with a spouse and a birth year above zero.
    const bool spouseShown = in.hasSpouse && in.spouseBirthYear > 0;
    // The client and the spouse are mapped to husband and wife by the client's sex. The spouse's
    // birth is taken from HAI_BIRTH.
    const std::string& husbandName = in.clientMale ? rec.person.NAME : rec.spouseName;
    const std::string& wifeName = in.clientMale ? rec.spouseName : rec.person.NAME;
    const Date& husbandBirth = in.clientMale ? rec.person.BIRTH : rec.person.HAI_BIRTH;
    const Date& wifeBirth = in.clientMale ? rec.person.HAI_BIRTH : rec.person.BIRTH;
    // The client's side is always filled. The spouse's side is filled only when the spouse is
    // shown.
    report_.husband = PersonOf(in.clientMale || spouseShown, husbandName, husbandBirth);
    report_.wife = PersonOf(!in.clientMale || spouseShown, wifeName, wifeBirth);
    // The name is converted once and captured by value, so later changes to rec do not reach it.
    SetHardCopyName([name = Q(rec.person.NAME)] { return name; });

    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageCtrl");
    pages_->addTab(BuildListPage(), tc::kListPage);
    chart_ = new QChartView(this);
    chart_->setObjectName("CoupleChart");
    chart_->setRenderHint(QPainter::Antialiasing);
    // Tall enough for kChartLines lines of the view's font.
    chart_->setMinimumHeight(chart_->fontMetrics().height() * kChartLines);
    pages_->addTab(chart_, tc::kChartPage);
    layout->addWidget(pages_, 1);
    // Builds slider_ and livingCostLabel_, which the call to LivingCostChanged below needs.
    layout->addWidget(BuildLivingCostPanel());

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(tc::kBack, this);
    back->setObjectName("BackButton");
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    auto* print = new QPushButton(tc::kPrint, this);
    print->setObjectName("PrintButton");
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &TNEN47F::Print);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(print);
    layout->addLayout(buttons);

    // The grid and the chart stay empty until this first call with the slider's starting value.
    LivingCostChanged(slider_->value());
    BindFunctionKeys();
    pages_->setCurrentIndex(0);
}

QWidget* TNEN47F::BuildListPage() {
    auto* page = new QWidget;
    page->setObjectName("ListPage");
    auto* layout = new QVBoxLayout(page);
    grid_ = new QTableWidget(0, kColumnCount, page);
    grid_->setObjectName("IncomeGrid");
    QStringList heads{couple::kYear,          couple::kHusband,    couple::kWife,
                      couple::kHusbandIncome, couple::kWifeIncome, couple::kTotal,
                      couple::kLivingCost,    couple::kBalance};
    // The two income captions get a second line from IncomeKindOf. FitColumns measures each line
    // on its own, so the wider line decides the column width.
    heads[kHusbandIncomeColumn] += "\n" + Q(IncomeKindOf(report_.clientMale, true));
    heads[kWifeIncomeColumn] += "\n" + Q(IncomeKindOf(report_.clientMale, false));
    grid_->setHorizontalHeaderLabels(heads);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are four pixels taller than the font. The grid's minimum height leaves room for
    // kVisibleRows rows plus two row heights more.
    const int rowHeight = grid_->fontMetrics().height() + 4;
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->setMinimumHeight(rowHeight * (kVisibleRows + 2));
    // Without the option the living-cost and balance columns are hidden, though FillGrid still
    // fills them.
    grid_->setColumnHidden(kLivingCostColumn, !report_.livingCost);
    grid_->setColumnHidden(kBalanceColumn, !report_.livingCost);
    FitColumns(grid_, heads, report_.livingCost);
    // The grid keeps the fixed width from FitColumns and is centred in the page rather than
    // stretched.
    layout->addWidget(grid_, 1, Qt::AlignHCenter);
    note_ = Label(Q(report_.list.note), page);
    note_->setObjectName("NoteLabel");
    // The note label is hidden when the list has no note.
    note_->setVisible(!report_.list.note.empty());
    layout->addWidget(note_);
    return page;
}

QWidget* TNEN47F::BuildLivingCostPanel() {
    livingCostPanel_ = new QWidget(this);
    livingCostPanel_->setObjectName("LivingCostPanel");
    auto* layout = new QHBoxLayout(livingCostPanel_);
    layout->addWidget(Label(tc::kMonthly, livingCostPanel_));
    auto* scale = new QVBoxLayout;
    slider_ = new QSlider(Qt::Horizontal, livingCostPanel_);
    slider_->setObjectName("LivingCostSlider");
    // One step per key press or page step, with a tick at every value.
    slider_->setRange(kLivingCostLowest, kLivingCostHighest);
    slider_->setValue(kLivingCostStart);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setToolTip(tc::kSliderHint);
    scale->addWidget(slider_);
    // The three labels under the slider, at 10, 28 and 50.
    auto* labels = new QHBoxLayout;
    labels->addWidget(Label(tc::kLowest, livingCostPanel_));
    // The stretch factors are the distances between the three marks, so the middle label lands
    // near the starting value. With 10, 28 and 50 the stretches are 18 and 22.
    labels->addStretch(kLivingCostStart - kLivingCostLowest);
    labels->addWidget(Label(tc::kStart, livingCostPanel_));
    labels->addStretch(kLivingCostHighest - kLivingCostStart);
    labels->addWidget(Label(tc::kHighest, livingCostPanel_));
    scale->addLayout(labels);
    layout->addLayout(scale, 1);
    livingCostLabel_ = Label({}, livingCostPanel_);
    livingCostLabel_->setObjectName("LivingCostLabel");
    // Sized to the text of the highest position.
    livingCostLabel_->setMinimumWidth(
        livingCostLabel_->fontMetrics().horizontalAdvance(Q(LivingCostText(kLivingCostHighest))));
    layout->addWidget(livingCostLabel_);
    // Connected only after setValue and after livingCostLabel_ exists. An earlier connection would
    // let setValue call the handler while the label is still null.
    connect(slider_, &QSlider::valueChanged, this, &TNEN47F::LivingCostChanged);
    // With the option off the panel is hidden, but the slider still exists and keeps its starting
    // position.
    livingCostPanel_->setVisible(report_.livingCost);
    return livingCostPanel_;
}

void TNEN47F::FillGrid() {
    const std::vector<CoupleYear>& years = report_.list.years;
    // Resizes the grid to one row per year. setItem replaces and deletes the item that was in a
    // cell before, so refills do not pile items up.
    grid_->setRowCount(static_cast<int>(years.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const std::vector<std::string> cells =
            CoupleYearTexts(years[static_cast<size_t>(r)], report_.position);
        for (int c = 0; c < kColumnCount; ++c) {
            SetCell(grid_, r, c, Q(cells[static_cast<size_t>(c)]));
        }
    }
}

void TNEN47F::LivingCostChanged(int position) {
    // Stored first, because FillGrid, DrawChart and a later Print all read report_.position.
    report_.position = position;
    livingCostLabel_->setText(Q(LivingCostText(position)));
    FillGrid();
    DrawChart();
}

void TNEN47F::DrawChart() {
    // A new chart each time: a chart whose axes are replaced keeps drawing the old labels.
    auto* fresh = new QChart;
    fresh->setTitle(tc::kCaption);
    fresh->legend()->setAlignment(Qt::AlignBottom);
    fresh->setAnimationOptions(QChart::NoAnimation);
    QChart* old = chart_->chart();
    chart_->setChart(fresh);
    // setChart releases the old chart rather than deleting it, so it is freed here. On the first
    // call this is the view's default chart.
    delete old;
    auto* husband = new QBarSet(couple::kHusbandIncome);
    auto* wife = new QBarSet(couple::kWifeIncome);
    auto* living = new QLineSeries;
    living->setName(couple::kLivingCost);
    living->setPen(QPen(Qt::red, kLineWidth));
    QStringList ages;
    const std::vector<CoupleYear>& years = report_.list.years;
    // One bar category per year; a missing income is drawn as 0.
    for (size_t i = 0; i < years.size(); ++i) {
        ages << AgeLabel(years[i]);
        *husband << years[i].husbandIncome.value_or(0) / kTenThousand;
        *wife << years[i].wifeIncome.value_or(0) / kTenThousand;
        // Every point has the same height, so the line is flat at the yearly living cost. Its x is
        // the year's index, where the category axis places that year.
        living->append(static_cast<double>(i), YearlyLivingCost(report_.position) / kTenThousand);
    }
    auto* bars = new QStackedBarSeries;
    // Stacked with the wife's income on top of the husband's, so each bar's height is the couple's
    // total.
    bars->append({husband, wife});
    fresh->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(ages);
    x->setTitleText(tc::kChartAges);
    x->setLabelsAngle(kUpright);
    fresh->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    auto* y = new QValueAxis;
    y->setLabelFormat("%.0f");
    y->setTitleText(tc::kChartUnit);
    fresh->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
    // The living-cost line joins the chart only with the option on. Otherwise nothing owns it, so
    // it is deleted here.
    if (report_.livingCost) {
        fresh->addSeries(living);
        living->attachAxis(x);
        living->attachAxis(y);
    } else {
        delete living;
    }
    // Set after every series is attached, so the axis starts at zero; applyNiceNumbers then rounds
    // the range to tick-friendly values.
    y->setMin(0);
    y->applyNiceNumbers();
}

void TNEN47F::Print() {
    // The job is built from report_ as it is now, so the print uses the current slider position.
    // The preview pages come from the same job.
    const PrintJob job = CoupleReportJob(report_);
    RunPrintJob(this, job, DrawPreviewPages(job));
}

}  // namespace vernoa
