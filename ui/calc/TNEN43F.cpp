/*
 * Calculates the back-payment of exempted premiums for up to kBackPaymentPeriods from/to month
 * ranges, with a breakdown by fiscal year. Each of the six YearMonthField inputs is checked
 * against current_ as soon as a month is chosen. The calculate button then checks all periods
 * together with CheckBackPayment, and ComputeBackPayment fills the months and amount columns and
 * the total. The table is built once from BackPaymentYears: row 0 holds the months too old to
 * back-pay, and every later row is one fiscal year with its period, monthly premium and addition
 * rate.
 */
#include "ui/calc/TNEN43F.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Era.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNEN43FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::backpay;

namespace {

// Columns 4 and 5 hold the figures that Calculate writes; columns 0 to 3 are filled once when the
// table is built.
constexpr int kMonthsColumn = 4;
constexpr int kAmountColumn = 5;
constexpr int kFirstYearRow = 1;  // after the row of the months too old

QTableWidgetItem* Cell(const QString& text, Qt::Alignment align) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    // With only ItemIsEnabled set, a cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QString MonthText(int month) {
    // Turns a month number into text by formatting its first day, using the same pattern as the
    // input fields.
    return Q(FormatDate(FirstDayOfMonthNumber(month), t::kMonthPattern));
}

}  // namespace

TNEN43F::TNEN43F(int current, QWidget* parent) : Form(parent), current_(current) {
    setObjectName("TNEN43F");
    setWindowTitle(t::kCaption);
    auto* close = NewButton(this, "closeButton", t::kClose);
    auto* clear = NewButton(this, "clearButton", t::kClear);
    auto* calculate = NewButton(this, "calculateButton", t::kCalculate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(clear);
    buttons->addWidget(calculate);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(t::kNote, this));

    auto* periods = new QGroupBox(t::kGroup, this);
    auto* rows = new QGridLayout(periods);
    for (int p = 0; p < kBackPaymentPeriods; ++p) {
        rows->addWidget(new QLabel(t::kRows[p], periods), p, 0);
        // Each period gets a from field (end false) and a to field (end true) on one row. Their
        // labels and fields go in columns 1–2 and 4–5, with the dash in column 3.
        for (const bool end : {false, true}) {
            auto* field = new YearMonthField(periods, true, t::kMonthPattern);
            // Object names count periods from 1: from1Field, to1Field, from2Field, and so on.
            field->setObjectName(QString(end ? "to%1Field" : "from%1Field").arg(p + 1));
            field->setToolTip(t::kPickerHint);
            // Each field is wide enough for a sample month text plus 16 pixels.
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance("平成99年99月") + 16);
            // The from and to fields of period p sit at 2p and 2p+1, the same index Field uses.
            // For example, the to field of period 2 (p = 1) is index 3.
            fields_[static_cast<size_t>(2 * p + end)] = field;
            rows->addWidget(new QLabel(end ? t::kTo : t::kFrom, periods), p, end ? 4 : 1);
            rows->addWidget(field, p, end ? 5 : 2);
            // The lambda captures the period and side, so MonthChosen checks the field that
            // changed.
            connect(field, &DateField::dateChanged, this, [this, p, end] { MonthChosen(p, end); });
        }
        rows->addWidget(new QLabel(t::kDash, periods), p, 3);
    }
    rows->addWidget(new QLabel(t::kThreePeriods, periods), kBackPaymentPeriods, 0, 1, 6);
    auto* tenYears = new QLabel(t::kTenYears, this);
    tenYears->setWordWrap(true);

    BuildGrid();
    total_ = NewResultField(this, "totalResult");
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(t::kTotal, this));
    totalRow->addWidget(total_);
    totalRow->addWidget(new QLabel("円", this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(periods);
    layout->addWidget(tenYears);
    layout->addWidget(new QLabel(t::kBreakdown, this));
    layout->addWidget(grid_, 1);
    layout->addLayout(totalRow);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TNEN43F::Clear);
    connect(calculate, &QPushButton::clicked, this, &TNEN43F::Calculate);
    BindFunctionKeys();
}

void TNEN43F::BuildGrid() {
    const std::vector<BackPaymentYear>& years = BackPaymentYears();
    // The table has one row per fiscal year after row 0, and six columns matching kColumns.
    grid_ = new QTableWidget(kFirstYearRow + static_cast<int>(years.size()), 6, this);
    grid_->setObjectName("breakdownGrid");
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->verticalHeader()->hide();
    grid_->setStyleSheet("QHeaderView::section { background: lightgray; }");
    QStringList headers;
    for (const char* c : t::kColumns) {
        headers << c;
    }
    grid_->setHorizontalHeaderLabels(headers);
    grid_->setItem(0, 0, Cell("-", Qt::AlignCenter));
    grid_->setItem(0, 1, Cell(t::kTooOld, Qt::AlignLeft));
    for (size_t i = 0; i < years.size(); ++i) {
        const int row = kFirstYearRow + static_cast<int>(i);
        const BackPaymentYear& y = years[i];
        // A year ends the month before the next year's first month. The last year is taken as
        // twelve months, so a firstMonth of m gives m + 11.
        const int last = i + 1 < years.size() ? years[i + 1].firstMonth - 1 : y.firstMonth + 11;
        // The year column shows two characters taken from index 2 of the formatted first month.
        grid_->setItem(row, 0, Cell(MonthText(y.firstMonth).mid(2, 2), Qt::AlignCenter));
        grid_->setItem(row, 1,
                       Cell(MonthText(y.firstMonth) + "～" + MonthText(last), Qt::AlignLeft));
        grid_->setItem(row, 2, Cell(AmountText(static_cast<double>(y.premium)), Qt::AlignRight));
        // The addition rate is stored in thousandths and shown with three decimals, so 1025
        // becomes "1.025".
        grid_->setItem(
            row, 3, Cell(QString::number(y.additionThousandths / 1000.0, 'f', 3), Qt::AlignRight));
    }
    grid_->resizeColumnsToContents();
    // Room for the figures the calculation writes, and every fiscal year in view.
    const QFontMetrics metrics = grid_->fontMetrics();
    // Two digit widths of padding leave room beyond the widest sample figure.
    const int padding = 2 * metrics.horizontalAdvance('9');
    grid_->setColumnWidth(kMonthsColumn, std::max(grid_->columnWidth(kMonthsColumn),
                                                  metrics.horizontalAdvance("9999") + padding));
    grid_->setColumnWidth(kAmountColumn,
                          std::max(grid_->columnWidth(kAmountColumn),
                                   metrics.horizontalAdvance("9,999,999") + padding));
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.descent() + 4);
    // The minimum height covers the header, every row plus one spare row, and both frame edges.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            (grid_->rowCount() + 1) *
                                grid_->verticalHeader()->defaultSectionSize() +
                            2 * grid_->frameWidth());
    grid_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

YearMonthField* TNEN43F::Field(int period, bool end) const {
    return fields_[static_cast<size_t>(2 * period + end)];
}

ExemptPeriods TNEN43F::Periods() const {
    ExemptPeriods periods{};
    for (int p = 0; p < kBackPaymentPeriods; ++p) {
        // The six fields are read as they stand, pairing each period's from and to month numbers.
        periods[static_cast<size_t>(p)] = {Field(p, false)->monthNumber(),
                                           Field(p, true)->monthNumber()};
    }
    return periods;
}

void TNEN43F::MonthChosen(int period, bool end) {
    YearMonthField* field = Field(period, end);
    // A field with no date is not checked.
    if (field->date().empty()) {
        return;
    }
    BackPaymentCheck check = CheckChosenMonth(field->monthNumber(), current_);
    // The single-month check against current_ comes first. Only if it passes is the whole period
    // checked with RunsBackwards.
    if (check.message.empty() && RunsBackwards(Periods()[static_cast<size_t>(period)])) {
        check.message = "期間が不正です。";
    }
    if (!check.message.empty()) {
        // A rejected month is removed before the warning, and the field is passed along with the
        // warning message.
        field->clearDate();
        Messages::Warn(this, Q(check.message), field);
        return;
    }
    // An accepted month moves focus on from the field.
    MoveFocusOn(field);
}

void TNEN43F::ClearResults() {
    // Fresh empty cells are placed in the two result columns of every row. Calculate relies on
    // this, because item() returns null for a cell that was never set.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->setItem(row, kMonthsColumn, Cell({}, Qt::AlignRight));
        grid_->setItem(row, kAmountColumn, Cell({}, Qt::AlignRight));
    }
    total_->clear();
}

void TNEN43F::Clear() {
    for (YearMonthField* field : fields_) {
        field->clearDate();
    }
    ClearResults();
    grid_->scrollToTop();
    // After clearing, focus returns to the first period's from field.
    Field(0, false)->setFocus();
}

void TNEN43F::Calculate() {
    // Results are cleared first, so a failed check leaves the table and the total blank.
    ClearResults();
    const ExemptPeriods periods = Periods();
    const BackPaymentCheck check = CheckBackPayment(periods);
    if (!check.message.empty()) {
        // The warning is tied to the field that CheckBackPayment names by period and side.
        Messages::Warn(this, Q(check.message), Field(check.period, check.endField));
        return;
    }
    const BackPaymentResult r = ComputeBackPayment(periods, current_);
    // Row 0 shows only the count of months too old, with a dash in place of an amount.
    grid_->item(0, kMonthsColumn)->setText(QString::number(r.monthsTooOld));
    grid_->item(0, kAmountColumn)->setText("-");
    // r.months[i] and r.amounts[i] go to fiscal-year row i + 1.
    for (size_t i = 0; i < r.months.size(); ++i) {
        const int row = kFirstYearRow + static_cast<int>(i);
        grid_->item(row, kMonthsColumn)->setText(QString::number(r.months[i]));
        grid_->item(row, kAmountColumn)->setText(AmountText(static_cast<double>(r.amounts[i])));
    }
    total_->setText(AmountText(static_cast<double>(r.total)));
}

TNEN43F::~TNEN43F() {
    DisconnectFields(this);
}

}  // namespace vernoa
