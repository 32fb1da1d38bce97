/*
 * Edits a copy of the working rates: each rate field shows a double member of WorkingRates to two
 * decimals and each limit field an int member, and both are recorded with a pointer to the member
 * they stand for. Shown rebuilds a WorkingRates by writing every field's text over its member.
 * Register marks that copy and hands it to the writer; only when the writer succeeds does it
 * become the new working copy and the result Maintain returns. A rate that RateAccepted refuses
 * goes back to the text the field had when it gained focus, and closing with changed figures asks
 * whether to register first.
 */
#include "ui/masters/TNEN6F.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/masters/ClosingQuestion.h"
#include "ui/masters/MasterRules.h"
#include "ui/masters/RatesTexts.h"

namespace vernoa {

namespace t = texts::rates;

namespace {

// Rates take four digits and two decimals, limits seven digits of yen.
constexpr const char* kRatePattern = "[0-9]{0,4}(\\.[0-9]{0,2})?";
// The validators allow at most 9999.99 for a rate and 9999999 for a limit; rates the pattern
// admits but RateAccepted refuses are caught in RateEdited.
constexpr const char* kLimitPattern = "[0-9]{0,7}";
constexpr int kRateDecimals = 2;

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Width is the text width of the widest sample plus two average characters plus 8 pixels.
int FieldWidth(const QWidget* field, const char* widest) {
    return field->fontMetrics().horizontalAdvance(widest) +
           2 * field->fontMetrics().averageCharWidth() + 8;
}

}  // namespace

std::optional<WorkingRates> TNEN6F::Maintain(QWidget* parent, const WorkingRates& working,
                                             RatesWriter write) {
    TNEN6F screen(working, std::move(write), parent);
    screen.exec();
    // registered_ is set only by a successful Register, so a screen closed without storing returns
    // nothing.
    return screen.registered();
}

TNEN6F::TNEN6F(const WorkingRates& working, RatesWriter write, QWidget* parent)
    : Form(parent), working_(working), write_(std::move(write)) {
    setObjectName("TNEN6F");
    setWindowTitle(t::kCaption);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    tabs_->addTab(BuildPremiumTab(), t::kPremiumTab);
    tabs_->addTab(BuildBenefitTab(), t::kBenefitTab);
    registerButton_ = new QPushButton(t::kRegister, this);
    registerButton_->setObjectName("RegisterButton");
    backButton_ = new QPushButton(t::kBack, this);
    backButton_->setObjectName("BackButton");
    for (QPushButton* b : {registerButton_, backButton_}) {
        b->setAutoDefault(false);
    }
    // The screen closes after the attempt whether or not the writer stored anything; a failure
    // leaves registered_ empty.
    connect(registerButton_, &QPushButton::clicked, this, [this] {
        Register();
        accept();
    });
    connect(backButton_, &QPushButton::clicked, this, &TNEN6F::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(registerButton_);
    buttons->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    BindFunctionKeys();
    tabs_->setCurrentIndex(0);
}

QLineEdit* TNEN6F::AddRate(QWidget* tab, const char* name, double WorkingRates::*member,
                           const char* hint) {
    // A stored 91.5 shows as "91.50".
    auto* edit = new QLineEdit(QString::number(working_.*member, 'f', kRateDecimals), tab);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setAlignment(Qt::AlignRight);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(kRatePattern), edit));
    edit->setFixedWidth(FieldWidth(edit, "9999.99"));
    // The filter lets eventFilter note the text a field has when it gains focus.
    edit->installEventFilter(this);
    // remembered starts as the initial text, for the case where the field is edited before any
    // focus-in is seen.
    rates_.push_back({edit, member, edit->text()});
    // The lambda keeps the index rather than a reference, because later push_back calls may
    // reallocate rates_ and move its elements.
    const int index = rates_.size() - 1;
    connect(edit, &QLineEdit::textEdited, this, [this, index] { RateEdited(rates_[index]); });
    return edit;
}

QLineEdit* TNEN6F::AddLimit(QWidget* tab, const char* name, int WorkingRates::*member) {
    auto* edit = new QLineEdit(QString::number(working_.*member), tab);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(kLimitPattern), edit));
    edit->setFixedWidth(FieldWidth(edit, "9999999"));
    // Limit fields get no event filter; their pattern alone bounds them.
    limits_.push_back({edit, member});
    return edit;
}

QWidget* TNEN6F::BuildPremiumTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Heading(t::kSalary, tab), 0, 1);
    grid->addWidget(Heading(t::kBonus, tab), 0, 2);
    struct Row {
        const char* caption;
        const char* salaryName;
        double WorkingRates::*salary;
        const char* salaryHint;
        const char* bonusName;
        double WorkingRates::*bonus;
    };
    const Row rows[] = {
        {t::kHealth, "KenkoPerEdit", &WorkingRates::KenkoPer, t::kBothSharesHint, "KenkoSPerEdit",
         &WorkingRates::KenkoSPer},
        {t::kPension, "KoseiPerEdit", &WorkingRates::KoseiPer, t::kBothSharesHint, "KoseiSPerEdit",
         &WorkingRates::KoseiSPer},
        {t::kEmployment, "KoyoPerEdit", &WorkingRates::KoyoPer, t::kInsuredHint, "KoyoSPerEdit",
         &WorkingRates::KoyoSPer},
        {t::kLabour, "RodoPerEdit", &WorkingRates::RodoPer, t::kEmployerHint, nullptr, nullptr},
    };
    int line = 1;
    for (const Row& row : rows) {
        auto* caption = new QLabel(row.caption, tab);
        grid->addWidget(caption, line, 0);
        grid->addWidget(AddRate(tab, row.salaryName, row.salary, row.salaryHint), line, 1);
        if (row.bonus != nullptr) {
            // Every bonus field carries the insured-share hint.
            grid->addWidget(AddRate(tab, row.bonusName, row.bonus, t::kInsuredHint), line, 2);
        }
        ++line;
    }
    // Row 1, column 0 holds the health caption, which gets the care insurance tooltip.
    grid->itemAtPosition(1, 0)->widget()->setToolTip(t::kHealthHint);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    auto* note = new QLabel(t::kDenominatorNote, tab);
    note->setObjectName("DenominatorNote");
    layout->addWidget(note);
    layout->addStretch(1);
    return tab;
}

QWidget* TNEN6F::BuildBenefitTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Heading(t::kOldSystem, tab), 0, 1, 1, 2);
    grid->addWidget(Heading(t::kNewSystem, tab), 0, 3, 1, 2);
    struct Limit {
        const char* caption;
        const char* name;
        int WorkingRates::*member;
    };
    const Limit oldSystem[] = {
        {t::kUpperLimit, "KounenreiGendoEdit", &WorkingRates::KounenreiGendo},
        {t::kLowerLimit, "KounenreiKagenEdit", &WorkingRates::KounenreiKagen},
        {t::kWageCeiling, "GetsugakuHighEdit", &WorkingRates::GetsugakuHigh},
        {t::kMinimumGeneral, "GetsugakuKagenEdit", &WorkingRates::GetsugakuKagen},
        {t::kMinimumShortTime, "GetsugakuKagen2Edit", &WorkingRates::GetsugakuKagen2},
    };
    const Limit newSystem[] = {
        {t::kUpperLimit, "KounenreiGendoNewEdit", &WorkingRates::KounenreiGendo_New},
        {t::kLowerLimit, "KounenreiKagenNewEdit", &WorkingRates::KounenreiKagen_New},
        {t::kWageCeiling, "GetsugakuHighNewEdit", &WorkingRates::GetsugakuHigh_New},
    };
    int line = 1;
    for (const Limit& limit : oldSystem) {
        grid->addWidget(new QLabel(limit.caption, tab), line, 0);
        grid->addWidget(AddLimit(tab, limit.name, limit.member), line, 1);
        grid->addWidget(new QLabel(t::kYen, tab), line, 2);
        ++line;
    }
    // The new system column starts again at row 1, so its three fields line up with the first
    // three old system rows.
    line = 1;
    for (const Limit& limit : newSystem) {
        grid->addWidget(AddLimit(tab, limit.name, limit.member), line, 3);
        grid->addWidget(new QLabel(t::kYen, tab), line, 4);
        ++line;
    }
    // Column 2 holds the yen labels; its minimum of three spacings separates the old and new
    // columns.
    grid->setColumnMinimumWidth(2, grid->horizontalSpacing() * 3);
    grid->setColumnStretch(5, 1);
    auto* layout = new QVBoxLayout(tab);
    auto* note = new QLabel(t::kRevisionNote, tab);
    note->setObjectName("RevisionNote");
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addStretch(1);
    return tab;
}

bool TNEN6F::eventFilter(QObject* watched, QEvent* event) {
    // On each focus-in of a rate field, its current text becomes the text to revert to; the event
    // is always passed on, never consumed.
    if (event->type() == QEvent::FocusIn) {
        for (RateEdit& rate : rates_) {
            if (rate.edit == watched) {
                rate.remembered = rate.edit->text();
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void TNEN6F::RateEdited(RateEdit& rate) {
    // Empty text parses as 0.
    if (RateAccepted(rate.edit->text().toDouble())) {
        return;
    }
    // setText does not emit textEdited, so restoring the text does not call this method again.
    rate.edit->setText(rate.remembered);
    Messages::Warn(this, t::kRateTooHigh, rate.edit);
}

WorkingRates TNEN6F::Shown() const {
    // Starting from working_ keeps every member that has no field.
    WorkingRates shown = working_;
    for (const RateEdit& rate : rates_) {
        shown.*rate.member = rate.edit->text().toDouble();
    }
    for (const LimitEdit& limit : limits_) {
        shown.*limit.member = limit.edit->text().toInt();
    }
    return shown;
}

void TNEN6F::Register() {
    WorkingRates shown = Shown();
    shown.FILLER_INTEGER_1 = 1;  // the row is marked as maintained
    // On failure working_ and registered_ stay as they were, so a later Back still sees the
    // difference.
    if (!write_(shown)) {
        Messages::Error(this, t::kNotRegistered);
        return;
    }
    working_ = shown;
    registered_ = shown;
    Messages::Inform(this, t::kRegistered);
}

void TNEN6F::reject() {
    // After a successful Register, working_ equals the shown figures, so Back then closes without
    // asking.
    if (!RatesDiffer(Shown(), working_)) {
        Form::reject();
        return;
    }
    AskBeforeClosing(
        this, t::kChangedQuestion,
        [this] {
            // The screen closes after this attempt even when the writer stores nothing.
            Register();
            Form::reject();
        },
        [this] { Form::reject(); });
}

}  // namespace vernoa
