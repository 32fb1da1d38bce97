/*
 * Builds the basic pension quick calculator, with a column of inputs (birth date, enrollable
 * months, months per payment class and fuka months), a block of results and a tab of early-receipt
 * amounts. When a field is left, its handler runs a check from TNen35FRules. A refusal puts back
 * the last accepted value from acceptedEnrollable_, acceptedMonths_ or acceptedFuka_ and warns; an
 * acceptance stores the value and calls Calculate. Calculate refills the weighted-month labels,
 * runs ComputeBasicQuick and keeps the result in result_, so the spin box can redo the by-month
 * early amounts from result_ alone. clearing_ is set around resets made by the form itself, so the
 * handlers those resets set off return at once.
 */
#include "ui/calc/TNen35F.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNen35FRules.h"
#include "ui/calc/TNen35FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::basic;

namespace {

// Both end ages count, so ages a to a+4 give 5, the size of earlyAnnual_ and earlyMonthly_, which
// the loops index by this count.
constexpr int kEarlyAges = kEarlyAgeLast - kEarlyAgeFirst + 1;

// The row number is cast straight to QuickPeriod, so this relies on the period rows being built in
// the enum's order. The half-exemption kinds get kHalfHint, the quarter and three-quarter kinds
// get kQuarterHint, and any other row gets an empty tooltip.
QString RowHint(int row) {
    switch (static_cast<QuickPeriod>(row)) {
        case QuickPeriod::HalfPre2009:
        case QuickPeriod::HalfPost2009:
            return t::kHalfHint;
        case QuickPeriod::QuarterPre2009:
        case QuickPeriod::QuarterPost2009:
        case QuickPeriod::ThreeQPre2009:
        case QuickPeriod::ThreeQPost2009:
            return t::kQuarterHint;
        default:
            return {};
    }
}

// Writes one early-receipt pair, each amount with the display text the engine supplies, into the
// two given result fields.
void ShowEarly(QLineEdit* annual, QLineEdit* monthly, const EarlyAmount& e) {
    ShowAmount(annual, e.annual, e.annualText);
    ShowAmount(monthly, e.monthly, e.monthlyText);
}

}  // namespace

// today_ is kept only for the future-date check on the birth date.
TNen35F::TNen35F(const Date& caseBirth, const Date& today, QWidget* parent)
    : Form(parent), today_(today) {
    setObjectName("TNen35F");
    setWindowTitle(t::kCaption);
    auto* close = NewButton(this, "closeButton", t::kClose);
    auto* clear = NewButton(this, "clearButton", t::kClear);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(t::kNote, this));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(BuildEarly(), t::kEarlyTab);
    auto* body = new QHBoxLayout;
    body->addWidget(BuildInputs());
    auto* right = new QVBoxLayout;
    right->addWidget(BuildResults());
    right->addWidget(tabs, 1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TNen35F::Clear);
    BindFunctionKeys();
    // Clear runs before the case's birth date is put in, so the form starts from zero months with
    // the period group disabled.
    Clear();
    // An empty caseBirth leaves the birth field blank and the enrollable months open for typing.
    if (!caseBirth.empty()) {
        birth_->setDate(caseBirth);
    }
}

QWidget* TNen35F::BuildInputs() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    birth_ = new DateField(box, t::kDatePattern);
    birth_->setObjectName("birthField");
    birth_->setToolTip(t::kPickerHint);
    // Wide enough for the rendered width of a sample date in its widest form, plus 16 pixels of
    // margin.
    birth_->setMinimumWidth(birth_->fontMetrics().horizontalAdvance("平成99年99月99日") + 16);
    AddRow(grid, 0, t::kBirth, birth_);
    enrollable_ = NewAmountField(box, "enrollableField", 3, t::kEnrollableHint);
    locked_ = new QLabel(t::kLocked, box);
    grid->addWidget(new QLabel(t::kEnrollable, box), 1, 0);
    auto* enrollableRow = new QHBoxLayout;
    enrollableRow->addWidget(enrollable_);
    enrollableRow->addWidget(locked_);
    enrollableRow->addStretch(1);
    grid->addLayout(enrollableRow, 1, 1, 1, 3);
    periodGroup_ = new QGroupBox(t::kPeriods, box);
    periodGroup_->setObjectName("periodGroup");
    auto* rows = new QGridLayout(periodGroup_);
    // Each row gets an amount field, its caption, its weight caption and a label for the converted
    // months. The lambda captures the row so that PeriodLeft knows which field to put back on a
    // refusal.
    for (int row = 0; row < kQuickPeriods; ++row) {
        const QString name = QString("period%1Field").arg(row);
        periods_[static_cast<size_t>(row)] =
            NewAmountField(periodGroup_, name.toLatin1().constData(), 3, RowHint(row));
        rows->addWidget(new QLabel(t::kPeriodRows[row], periodGroup_), row, 0);
        rows->addWidget(periods_[static_cast<size_t>(row)], row, 1);
        rows->addWidget(new QLabel(t::kWeights[row], periodGroup_), row, 2);
        auto* converted = new QLabel(periodGroup_);
        converted->setObjectName(QString("converted%1Label").arg(row));
        // Sized to fit a converted value of up to three digits and two decimals.
        converted->setMinimumWidth(converted->fontMetrics().horizontalAdvance("999.99"));
        converted->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        converted_[static_cast<size_t>(row)] = converted;
        rows->addWidget(converted, row, 3);
        connect(periods_[static_cast<size_t>(row)], &QLineEdit::editingFinished, this,
                [this, row] { PeriodLeft(row); });
    }
    // fuka_ sits inside periodGroup_, so SetEnrollable(0, ...) disables it along with the period
    // rows.
    fuka_ = NewAmountField(periodGroup_, "fukaField", 3);
    rows->addWidget(new QLabel(t::kFuka, periodGroup_), kQuickPeriods, 0);
    rows->addWidget(fuka_, kQuickPeriods, 1);
    grid->addWidget(periodGroup_, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    connect(birth_, &DateField::dateChanged, this, &TNen35F::BirthChosen);
    connect(enrollable_, &QLineEdit::editingFinished, this, &TNen35F::EnrollableLeft);
    connect(fuka_, &QLineEdit::editingFinished, this, &TNen35F::FukaLeft);
    return box;
}

QWidget* TNen35F::BuildResults() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    annual_ = NewResultField(box, "annualResult");
    monthly_ = NewResultField(box, "monthlyResult");
    formula_ = NewResultField(box, "formulaResult", 30);
    formula_->setAlignment(Qt::AlignLeft);
    // Shows result_.shortfall, the months still missing, or 0 while no enrollable months are set.
    until_ = NewResultField(box, "untilResult", 3);
    AddRow(grid, 0, t::kAnnual, annual_);
    AddRow(grid, 1, t::kMonthly, monthly_);
    grid->addWidget(new QLabel(t::kFormula, box), 2, 0);
    grid->addWidget(formula_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(t::kUntil, box), 3, 0);
    auto* untilRow = new QHBoxLayout;
    untilRow->addWidget(until_);
    untilRow->addWidget(new QLabel(t::kMonthsUnit, box));
    untilRow->addStretch(1);
    grid->addLayout(untilRow, 3, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* TNen35F::BuildEarly() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* byYear = new QGroupBox(t::kEarlyByYear, page);
    auto* years = new QGridLayout(byYear);
    years->addWidget(new QLabel(t::kAnnualShort, byYear), 0, 1);
    years->addWidget(new QLabel(t::kMonthlyShort, byYear), 0, 2);
    // The ages run from kEarlyAgeFirst, and each row's object names carry its age.
    for (int i = 0; i < kEarlyAges; ++i) {
        years->addWidget(new QLabel(QString::number(kEarlyAgeFirst + i) + t::kAge, byYear), i + 1,
                         0);
        earlyAnnual_[static_cast<size_t>(i)] =
            NewResultField(byYear, QString("early%1Annual").arg(kEarlyAgeFirst + i).toLatin1());
        earlyMonthly_[static_cast<size_t>(i)] =
            NewResultField(byYear, QString("early%1Monthly").arg(kEarlyAgeFirst + i).toLatin1());
        years->addWidget(earlyAnnual_[static_cast<size_t>(i)], i + 1, 1);
        years->addWidget(earlyMonthly_[static_cast<size_t>(i)], i + 1, 2);
    }
    auto* byMonth = new QGroupBox(t::kEarlyByMonth, page);
    auto* months = new QGridLayout(byMonth);
    earlyMonths_ = new QSpinBox(byMonth);
    earlyMonths_->setObjectName("earlyMonthsSpin");
    // The spin box accepts 1 to kEarlyMonthsMax months and starts at the maximum.
    earlyMonths_->setRange(1, kEarlyMonthsMax);
    earlyMonths_->setValue(kEarlyMonthsMax);
    earlyCaption_ = new QLabel(byMonth);
    earlyCaption_->setObjectName("earlyCaption");
    earlyMonthAnnual_ = NewResultField(byMonth, "earlyMonthAnnual");
    earlyMonthMonthly_ = NewResultField(byMonth, "earlyMonthMonthly");
    months->addWidget(earlyMonths_, 0, 0);
    months->addWidget(new QLabel(t::kMonthsUnit, byMonth), 0, 1);
    months->addWidget(earlyCaption_, 0, 2, 1, 2);
    months->addWidget(new QLabel(t::kAnnualShort, byMonth), 1, 0);
    months->addWidget(earlyMonthAnnual_, 1, 1);
    months->addWidget(new QLabel(t::kMonthlyShort, byMonth), 1, 2);
    months->addWidget(earlyMonthMonthly_, 1, 3);
    layout->addWidget(byYear);
    layout->addWidget(byMonth);
    layout->addStretch(1);
    KeepArrowKeys(earlyMonths_);
    // A new month count redoes only the by-month pair, from the stored result_.
    connect(earlyMonths_, &QSpinBox::valueChanged, this, &TNen35F::ShowEarlyByMonth);
    return page;
}

// Reads the period fields in row order into QuickMonths, converting each value to int.
QuickMonths TNen35F::Months() const {
    QuickMonths m{};
    for (size_t i = 0; i < m.size(); ++i) {
        m[i] = static_cast<int>(periods_[i]->value());
    }
    return m;
}

// Records the value as the accepted one for later refusals, and disables the period rows and fuka
// while there are no enrollable months.
void TNen35F::SetEnrollable(int months, bool locked) {
    enrollable_->setValue(months);
    acceptedEnrollable_ = months;
    enrollable_->setReadOnly(locked);
    locked_->setVisible(locked);
    periodGroup_->setEnabled(months > 0);
}

// Handles each change of the birth date. An emptied date unlocks the enrollable months but keeps
// the accepted count. A refused date is cleared under clearing_, so the dateChanged it raises
// returns here at once. An accepted date derives and locks the enrollable months, then
// recalculates.
void TNen35F::BirthChosen() {
    if (clearing_) {
        return;
    }
    if (birth_->date().empty()) {
        SetEnrollable(acceptedEnrollable_, false);
        return;
    }
    const std::string refusal = CheckBasicBirth(birth_->date(), today_);
    if (!refusal.empty()) {
        clearing_ = true;
        birth_->clearDate();
        clearing_ = false;
        Messages::Warn(this, Q(refusal), birth_);
        return;
    }
    SetEnrollable(EnrollableMonthsOfBirth(birth_->date()), true);
    Calculate();
    MoveFocusOn(birth_);
}

// Does nothing while a birth date has locked the field. A value of 0 zeroes every period and fuka
// before disabling them, so no period total can exceed zero months.
void TNen35F::EnrollableLeft() {
    if (clearing_ || enrollable_->isReadOnly()) {
        return;
    }
    const int n = static_cast<int>(enrollable_->value());
    if (n == 0) {
        ZeroPeriods();
        SetEnrollable(0, false);
        Calculate();
        return;
    }
    // For example, with 300 paid months entered, typing 250 is refused and the field goes back to
    // acceptedEnrollable_; typing 500 is refused as more than 480.
    const std::string refusal = CheckEnrollable(n, PeriodsTotal(Months()));
    if (!refusal.empty()) {
        enrollable_->setValue(acceptedEnrollable_);
        Messages::Warn(this, Q(refusal), enrollable_);
        return;
    }
    SetEnrollable(n, false);
    periods_[0]->setFocus(Qt::TabFocusReason);
    Calculate();
}

// The check covers the sum of every row, but a refusal restores only the edited row. For example,
// with 480 enrollable months and 300 paid, entering 200 in another row gives 500, so that row goes
// back to its accepted value.
void TNen35F::PeriodLeft(int row) {
    if (clearing_) {
        return;
    }
    AmountEdit* field = periods_[static_cast<size_t>(row)];
    const std::string refusal = CheckPeriodsTotal(Months(), static_cast<int>(enrollable_->value()));
    if (!refusal.empty()) {
        field->setValue(acceptedMonths_[static_cast<size_t>(row)]);
        Messages::Warn(this, Q(refusal), field);
        return;
    }
    // The accepted copy is taken only after the check passes, so later refusals restore the last
    // valid set.
    acceptedMonths_ = Months();
    const int paid = acceptedMonths_[static_cast<size_t>(QuickPeriod::Paid)];
    // Lowering the paid months below fuka pulls fuka down with them: fuka 120 and paid 100 leave
    // fuka at 100.
    if (fuka_->value() > paid) {
        fuka_->setValue(paid);
        acceptedFuka_ = paid;
    }
    Calculate();
}

// Checks fuka against periods_[0], the first period row. For example, with paid at 0 and fuka at
// 12, fuka becomes 0 and the cursor goes to the paid row; with paid at 100 and fuka at 150, fuka
// goes back to acceptedFuka_.
void TNen35F::FukaLeft() {
    if (clearing_) {
        return;
    }
    const FukaCheck check =
        CheckFuka(static_cast<int>(fuka_->value()), static_cast<int>(periods_[0]->value()));
    if (!check.message.empty()) {
        fuka_->setValue(check.toPaid ? 0 : acceptedFuka_);
        Messages::Warn(this, Q(check.message), check.toPaid ? periods_[0] : fuka_);
        return;
    }
    acceptedFuka_ = static_cast<int>(fuka_->value());
    Calculate();
}

// clearing_ silences BirthChosen and the editingFinished handlers that the reset sets off, so
// Calculate runs just once, on all-zero input.
void TNen35F::Clear() {
    clearing_ = true;
    birth_->clearDate();
    ZeroPeriods();
    SetEnrollable(0, false);
    clearing_ = false;
    Calculate();
}

// The accepted copies are reset as well, so a later refusal restores zero and not a value from
// before the clear.
void TNen35F::ZeroPeriods() {
    for (AmountEdit* field : periods_) {
        field->setValue(0);
    }
    fuka_->setValue(0);
    acceptedMonths_ = {};
    acceptedFuka_ = 0;
}

// until_ is left alone because Calculate always rewrites it.
void TNen35F::ClearResults() {
    for (QLineEdit* field : {annual_, monthly_, formula_, earlyMonthAnnual_, earlyMonthMonthly_}) {
        ClearResult(field);
    }
    for (int i = 0; i < kEarlyAges; ++i) {
        ClearResult(earlyAnnual_[static_cast<size_t>(i)]);
        ClearResult(earlyMonthly_[static_cast<size_t>(i)]);
    }
}

// Each row other than the first with a positive weight shows months times WeightIn24ths as text.
// For example, 30 months with a weight of 8 passes 240 to WeightedMonthsText.
void TNen35F::Calculate() {
    const QuickMonths months = Months();
    for (int row = 0; row < kQuickPeriods; ++row) {
        const int weight = WeightIn24ths(static_cast<QuickPeriod>(row));
        const bool shown = row != 0 && weight > 0;
        converted_[static_cast<size_t>(row)]->setText(
            shown ? Q(WeightedMonthsText(months[static_cast<size_t>(row)] * weight)) : QString());
    }
    // The results are cleared before recomputing, so a case with no entitlement leaves the amounts
    // blank and shows only the months still missing.
    ClearResults();
    const int n = static_cast<int>(enrollable_->value());
    result_ = ComputeBasicQuick(n, months, static_cast<int>(fuka_->value()));
    until_->setText(QString::number(n > 0 ? result_.shortfall : 0));
    if (!result_.entitled) {
        return;
    }
    ShowAmount(annual_, result_.annual, result_.annualText);
    // The monthly amount is shown without the engine's text, unlike the annual one.
    ShowAmount(monthly_, result_.monthly);
    formula_->setText(Q(result_.formula));
    // The early amounts come from result_ through EarlyByYear, not from the fields.
    for (int i = 0; i < kEarlyAges; ++i) {
        ShowEarly(earlyAnnual_[static_cast<size_t>(i)], earlyMonthly_[static_cast<size_t>(i)],
                  EarlyByYear(result_, kEarlyAgeFirst + i));
    }
    ShowEarlyByMonth();
}

// The caption follows the spin box every time. The amounts are filled only when result_ is
// entitled, and otherwise stay as ClearResults left them.
void TNen35F::ShowEarlyByMonth() {
    earlyCaption_->setText(Q(EarlyStartCaption(earlyMonths_->value())));
    if (result_.entitled) {
        ShowEarly(earlyMonthAnnual_, earlyMonthMonthly_,
                  EarlyByMonths(result_, earlyMonths_->value()));
    }
}

// Runs before the base class destructor deletes the child widgets.
TNen35F::~TNen35F() {
    DisconnectFields(this);
}

}  // namespace vernoa
