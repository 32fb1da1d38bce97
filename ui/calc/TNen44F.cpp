/*
 * Builds the income tax quick calculator, with incomes and an age class at the top, five deduction
 * tabs and four result rows. Load writes an IncomeTaxInput into every widget and Read builds one
 * back from them, so the widgets carry the input between the two. WatchChanges connects user edits
 * of the amount fields and toggles of the check boxes and radio buttons to InputChanged, which
 * refreshes which groups are enabled and turns Calculate back on. Calculate checks the input and,
 * on a refusal, moves to the offending tab and field; otherwise it shows the six amounts and
 * disables itself until the next change.
 */
#include "ui/calc/TNen44F.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/calc/CalcWidgets.h"
#include "ui/calc/TNen44FTexts.h"

namespace vernoa {

using namespace calc;
namespace t = texts::tax;

namespace {

// Digit widths passed to NewAmountField and NewResultField for incomes and for premiums.
constexpr int kIncomeDigits = 12;
constexpr int kPremiumDigits = 7;

// The values follow the order of the addTab calls, so they serve as tab indices for
// setCurrentIndex and as indices into t::kTabs.
enum Tab { PersonTab, SpouseTab, DependantsTab, SocialTab, InsuranceTab };

// Makes a radio button and adds it to group under id, which checkedId later returns to Read.
QRadioButton* Radio(const QString& caption, const QString& name, QButtonGroup* group, int id,
                    QWidget* parent) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    group->addButton(radio, id);
    return radio;
}

QCheckBox* Tick(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// The disability columns' headings of the spouse and dependant grids.
void AddColumnHeadings(QGridLayout* grid, QWidget* parent) {
    grid->addWidget(new QLabel(t::kNotDisabled, parent), 0, 1);
    // The disabled heading spans columns 2 to 4, above the three sub-headings in the next row.
    grid->addWidget(new QLabel(t::kDisabledHeading, parent), 0, 2, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(t::kGeneral, parent), 1, 2);
    grid->addWidget(new QLabel(t::kSpecial, parent), 1, 3);
    grid->addWidget(new QLabel(t::kTogether, parent), 1, 4);
}

}  // namespace

// Every widget is built before Load(start) fills it. WatchChanges comes after Load, so the initial
// values do not set off InputChanged.
TNen44F::TNen44F(const IncomeTaxInput& start, std::optional<int> age, QWidget* parent)
    : Form(parent), opening_(start) {
    setObjectName("TNen44F");
    setWindowTitle(t::kCaption);
    auto* close = NewButton(this, "closeButton", t::kClose);
    auto* clear = NewButton(this, "clearButton", t::kClear, t::kClearHint);
    calculate_ = NewButton(this, "calculateButton", t::kCalculate, t::kCalculateHint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(clear);
    buttons->addWidget(calculate_);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(t::kNote, this));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("deductionTabs");
    tabs_->addTab(BuildPersonTab(), t::kTabs[PersonTab]);
    tabs_->addTab(BuildSpouseTab(), t::kTabs[SpouseTab]);
    tabs_->addTab(BuildDependantsTab(), t::kTabs[DependantsTab]);
    tabs_->addTab(BuildSocialTab(), t::kTabs[SocialTab]);
    tabs_->addTab(BuildInsuranceTab(), t::kTabs[InsuranceTab]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(BuildIncomes(age));
    layout->addWidget(tabs_);
    layout->addWidget(BuildResults());
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TNen44F::Clear);
    connect(calculate_, &QPushButton::clicked, this, &TNen44F::Calculate);
    Load(start);
    WatchChanges();
    BindFunctionKeys();
}

QWidget* TNen44F::BuildIncomes(std::optional<int> age) {
    // The group title joins the income caption with the prompt in full-width parentheses.
    auto* group = new QGroupBox(QString(t::kIncomeGroup) + "（" + t::kIncomePrompt + "）", this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(t::kRevenue, group), 0, 1);
    grid->addWidget(new QLabel(t::kIncome, group), 0, 2);
    salary_ = NewAmountField(group, "salaryField", kIncomeDigits);
    pension_ = NewAmountField(group, "pensionField", kIncomeDigits);
    other_ = NewAmountField(group, "otherField", kIncomeDigits);
    salaryIncome_ = NewResultField(group, "salaryIncomeResult", kIncomeDigits);
    pensionIncome_ = NewResultField(group, "pensionIncomeResult", kIncomeDigits);
    grid->addWidget(new QLabel(t::kSalary, group), 1, 0);
    grid->addWidget(salary_, 1, 1);
    grid->addWidget(salaryIncome_, 1, 2);
    grid->addWidget(new QLabel(t::kPension, group), 2, 0);
    grid->addWidget(pension_, 2, 1);
    grid->addWidget(pensionIncome_, 2, 2);
    grid->addWidget(new QLabel(t::kOther, group), 3, 0);
    // Other income has no revenue field, so its amount goes straight into the income column.
    grid->addWidget(other_, 3, 2);
    auto* ageBox = new QGroupBox(t::kAgeClass, group);
    auto* ages = new QHBoxLayout(ageBox);
    auto* ageGroup = new QButtonGroup(ageBox);
    under65_ = Radio(t::kUnder65, "under65Radio", ageGroup, 0, ageBox);
    from65_ = Radio(t::kFrom65, "from65Radio", ageGroup, 1, ageBox);
    ages->addWidget(under65_);
    ages->addWidget(from65_);
    // The age label is added only when an age was passed in.
    if (age) {
        auto* shown =
            new QLabel(QString("%1 %2 %3").arg(t::kAge).arg(*age).arg(t::kAgeUnit), ageBox);
        shown->setObjectName("ageLabel");
        ages->addWidget(shown);
    }
    // The age class box spans the three income rows in column 3.
    grid->addWidget(ageBox, 1, 3, 3, 1);
    grid->setColumnStretch(4, 1);
    return group;
}

QWidget* TNen44F::BuildPersonTab() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    disabled_ = Tick(t::kDisabled, "disabledCheck", page);
    // Disability grades use id 0 for general and 1 for special, and Read maps any other id to
    // general.
    disability_ = new QButtonGroup(page);
    grid->addWidget(disabled_, 0, 0);
    grid->addWidget(Radio(t::kGeneral, "disabilityGeneralRadio", disability_, 0, page), 0, 1);
    grid->addWidget(Radio(t::kSpecial, "disabilitySpecialRadio", disability_, 1, page), 0, 2);
    otherTicked_ = Tick(t::kOtherDeductions, "otherDeductionCheck", page);
    grid->addWidget(otherTicked_, 1, 0);
    grid->addWidget(new QLabel(t::kTickOne, page), 1, 1, 1, 3);
    // otherKind_ uses ids 1 to 3 and has no 0, so checkedId is -1 while none is chosen. widowKind_
    // is a separate group, so the widow grade keeps its own choice.
    otherKind_ = new QButtonGroup(page);
    widowKind_ = new QButtonGroup(page);
    grid->addWidget(Radio(t::kWidow, "widowRadio", otherKind_, 1, page), 2, 1);
    grid->addWidget(Radio(t::kGeneral, "widowGeneralRadio", widowKind_, 0, page), 2, 2);
    grid->addWidget(Radio(t::kSpecial, "widowSpecialRadio", widowKind_, 1, page), 2, 3);
    grid->addWidget(Radio(t::kWidower, "widowerRadio", otherKind_, 2, page), 3, 1);
    grid->addWidget(Radio(t::kStudent, "studentRadio", otherKind_, 3, page), 4, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TNen44F::BuildSpouseTab() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    spouse_ = Tick(t::kSpouse, "spouseCheck", page);
    grid->addWidget(spouse_, 0, 0);
    AddColumnHeadings(grid, page);
    spouseCell_ = new QButtonGroup(page);
    // One exclusive group covers the whole grid, so only one cell can be chosen and its id encodes
    // both coordinates. For example, if kDisabilityColumns is 4, row 1 column 2 gets id 6, and
    // Read recovers row 6/4 = 1 and column 6%4 = 2.
    for (int row = 0; row < kSpouseRows; ++row) {
        grid->addWidget(new QLabel(t::kSpouseRows[row], page), row + 2, 0);
        for (int c = 0; c < kDisabilityColumns; ++c) {
            auto* cell = Radio("", QString("spouseCell%1%2Radio").arg(row).arg(c), spouseCell_,
                               row * kDisabilityColumns + c, page);
            grid->addWidget(cell, row + 2, c + 1, Qt::AlignCenter);
        }
    }
    spouseIncome_ = NewAmountField(page, "spouseIncomeField", kIncomeDigits, t::kSpouseIncomeHint);
    grid->addWidget(new QLabel(t::kSpouseIncome, page), 4, 0);
    grid->addWidget(spouseIncome_, 4, 1, 1, 2);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TNen44F::BuildDependantsTab() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    dependants_ = Tick(t::kDependants, "dependantsCheck", page);
    grid->addWidget(dependants_, 0, 0);
    AddColumnHeadings(grid, page);
    // The prompt fills column 0 of the sub-heading row, beside the disability sub-headings.
    grid->addWidget(new QLabel(t::kDependantsPrompt, page), 1, 0);
    for (int row = 0; row < kDependantRows; ++row) {
        grid->addWidget(new QLabel(t::kDependantRows[row], page), row + 2, 0);
        for (int c = 0; c < kDisabilityColumns; ++c) {
            const QString name = QString("dependant%1%2Field").arg(row).arg(c);
            // Each cell is a one-digit count field for its row and disability column.
            AmountEdit* cell = NewAmountField(page, name.toLatin1().constData(), 1);
            dependantCells_[static_cast<size_t>(row)][static_cast<size_t>(c)] = cell;
            grid->addWidget(cell, row + 2, c + 1, Qt::AlignCenter);
        }
    }
    grid->setColumnStretch(5, 1);
    return page;
}

QWidget* TNen44F::BuildSocialTab() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    social_ = NewAmountField(page, "socialField", kPremiumDigits);
    smallEnterprise_ = NewAmountField(page, "smallEnterpriseField", kPremiumDigits);
    grid->addWidget(new QLabel(t::kSocial, page), 0, 0);
    AddRow(grid, 1, t::kPremiumsPaid, social_);
    grid->addWidget(new QLabel(t::kSmallEnterprise, page), 2, 0);
    AddRow(grid, 3, t::kContributionsPaid, smallEnterprise_);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TNen44F::BuildInsuranceTab() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    life_ = Tick(t::kLife, "lifeCheck", page);
    damage_ = Tick(t::kDamage, "damageCheck", page);
    lifeGeneral_ = NewAmountField(page, "lifeGeneralField", kPremiumDigits, t::kEnterPremiums);
    lifePension_ = NewAmountField(page, "lifePensionField", kPremiumDigits, t::kEnterPremiums);
    longTerm_ = NewAmountField(page, "longTermField", kPremiumDigits, t::kEnterPremiums);
    earthquake_ = NewAmountField(page, "earthquakeField", kPremiumDigits, t::kEnterPremiums);
    grid->addWidget(life_, 0, 0);
    AddRow(grid, 1, t::kLifeGeneral, lifeGeneral_);
    AddRow(grid, 2, t::kLifePension, lifePension_);
    grid->addWidget(damage_, 3, 0);
    AddRow(grid, 4, t::kLongTerm, longTerm_);
    AddRow(grid, 5, t::kEarthquake, earthquake_);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* TNen44F::BuildResults() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    totalIncome_ = NewResultField(box, "totalIncomeResult", kIncomeDigits);
    deductions_ = NewResultField(box, "deductionsResult", kIncomeDigits);
    taxable_ = NewResultField(box, "taxableResult", kIncomeDigits);
    tax_ = NewResultField(box, "taxResult", kIncomeDigits);
    AddRow(grid, 0, t::kTotalIncome, totalIncome_);
    AddRow(grid, 1, t::kDeductions, deductions_);
    AddRow(grid, 2, t::kTaxable, taxable_);
    AddRow(grid, 3, t::kTax, tax_);
    grid->setColumnStretch(3, 1);
    return box;
}

// Fills every widget from in and also resets the form: it shows the person tab, blanks the results
// and refreshes which groups are enabled.
void TNen44F::Load(const IncomeTaxInput& in) {
    salary_->setValue(in.salary);
    pension_->setValue(in.pension);
    other_->setValue(in.otherIncome);
    (in.from65 ? from65_ : under65_)->setChecked(true);
    disabled_->setChecked(in.disabled);
    disability_->button(in.disability == DisabilityGrade::Special ? 1 : 0)->setChecked(true);
    otherTicked_->setChecked(in.otherTicked);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while each button is set. This leaves every button unchecked when in.other matches no id,
    // then exclusivity is restored.
    otherKind_->setExclusive(false);
    for (QAbstractButton* b : otherKind_->buttons()) {
        b->setChecked(otherKind_->id(b) == static_cast<int>(in.other));
    }
    otherKind_->setExclusive(true);
    widowKind_->button(in.widowSpecial ? 1 : 0)->setChecked(true);
    social_->setValue(in.socialInsurance);
    smallEnterprise_->setValue(in.smallEnterprise);
    spouse_->setChecked(in.spouseTicked);
    // The chosen spouse cell is found from in.spouseRow * kDisabilityColumns + in.spouseColumn,
    // the same encoding used when the grid was built.
    spouseCell_->button(in.spouseRow * kDisabilityColumns + in.spouseColumn)->setChecked(true);
    spouseIncome_->setValue(in.spouseIncome);
    dependants_->setChecked(in.dependantsTicked);
    for (int r = 0; r < kDependantRows; ++r) {
        for (int c = 0; c < kDisabilityColumns; ++c) {
            dependantCells_[static_cast<size_t>(r)][static_cast<size_t>(c)]->setValue(
                in.dependants[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        }
    }
    life_->setChecked(in.lifeTicked);
    lifeGeneral_->setValue(in.lifeGeneral);
    lifePension_->setValue(in.lifePension);
    damage_->setChecked(in.damageTicked);
    longTerm_->setValue(in.longTermDamage);
    earthquake_->setValue(in.earthquake);
    tabs_->setCurrentIndex(PersonTab);
    ClearResults();
    UpdateGroups();
}

// Builds a fresh IncomeTaxInput from the widgets, including values in groups that are currently
// disabled.
IncomeTaxInput TNen44F::Read() const {
    IncomeTaxInput in;
    in.salary = salary_->value();
    in.pension = pension_->value();
    in.otherIncome = other_->value();
    in.from65 = from65_->isChecked();
    in.disabled = disabled_->isChecked();
    in.disability =
        disability_->checkedId() == 1 ? DisabilityGrade::Special : DisabilityGrade::General;
    in.otherTicked = otherTicked_->isChecked();
    // When no other deduction is chosen, checkedId gives -1, which std::max turns into 0.
    in.other = static_cast<OtherDeduction>(std::max(otherKind_->checkedId(), 0));
    in.widowSpecial = widowKind_->checkedId() == 1;
    in.socialInsurance = social_->value();
    in.smallEnterprise = smallEnterprise_->value();
    in.spouseTicked = spouse_->isChecked();
    // Splits the chosen cell's id back into its row and column.
    in.spouseRow = spouseCell_->checkedId() / kDisabilityColumns;
    in.spouseColumn = spouseCell_->checkedId() % kDisabilityColumns;
    in.spouseIncome = spouseIncome_->value();
    in.dependantsTicked = dependants_->isChecked();
    for (int r = 0; r < kDependantRows; ++r) {
        for (int c = 0; c < kDisabilityColumns; ++c) {
            in.dependants[static_cast<size_t>(r)][static_cast<size_t>(c)] = static_cast<int>(
                dependantCells_[static_cast<size_t>(r)][static_cast<size_t>(c)]->value());
        }
    }
    in.lifeTicked = life_->isChecked();
    in.lifeGeneral = lifeGeneral_->value();
    in.lifePension = lifePension_->value();
    in.damageTicked = damage_->isChecked();
    in.longTermDamage = longTerm_->value();
    in.earthquake = earthquake_->value();
    return in;
}

// Enables each group only while its own check box is ticked. The widow grades also need the widow
// radio (id 1) to be the chosen kind. Disabled fields keep their values.
void TNen44F::UpdateGroups() {
    for (QAbstractButton* b : disability_->buttons()) {
        b->setEnabled(disabled_->isChecked());
    }
    for (QAbstractButton* b : otherKind_->buttons()) {
        b->setEnabled(otherTicked_->isChecked());
    }
    for (QAbstractButton* b : widowKind_->buttons()) {
        b->setEnabled(otherTicked_->isChecked() && otherKind_->checkedId() == 1);
    }
    for (QAbstractButton* b : spouseCell_->buttons()) {
        b->setEnabled(spouse_->isChecked());
    }
    for (const auto& row : dependantCells_) {
        for (AmountEdit* cell : row) {
            cell->setEnabled(dependants_->isChecked());
        }
    }
    for (AmountEdit* field : {lifeGeneral_, lifePension_}) {
        field->setEnabled(life_->isChecked());
    }
    for (AmountEdit* field : {longTerm_, earthquake_}) {
        field->setEnabled(damage_->isChecked());
    }
}

void TNen44F::WatchChanges() {
    // textEdited is emitted only for user edits, so the setValue calls in Load do not reach
    // InputChanged through the amount fields.
    for (QLineEdit* field : findChildren<AmountEdit*>()) {
        connect(field, &QLineEdit::textEdited, this, &TNen44F::InputChanged);
    }
    // Push buttons are excluded, so close, clear and calculate do not count as changes. toggled is
    // emitted for changes made in code too, which includes Load.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr) {
            connect(b, &QAbstractButton::toggled, this, &TNen44F::InputChanged);
        }
    }
}

void TNen44F::InputChanged() {
    UpdateGroups();
    calculate_->setEnabled(true);
}

// Loads a default-constructed input, so every field goes back to that type's defaults, and
// Calculate is enabled whatever the toggles did while loading.
void TNen44F::Clear() {
    IncomeTaxInput cleared;
    Load(cleared);
    calculate_->setEnabled(true);
    salary_->setFocus();
}

void TNen44F::ClearResults() {
    for (QLineEdit* field :
         {salaryIncome_, pensionIncome_, totalIncome_, deductions_, taxable_, tax_}) {
        ClearResult(field);
    }
}

// On a refusal, the cursor goes to lifeGeneral_, longTerm_ or the first dependant cell for those
// fields, and to salary_ for any other field. The Dependants field opens its own tab, Salary keeps
// the current tab, and every other field opens the insurance tab.
void TNen44F::Calculate() {
    const IncomeTaxInput in = Read();
    const IncomeTaxCheck check = CheckIncomeTaxInput(in);
    if (!check.message.empty()) {
        QWidget* focus = salary_;
        if (check.field == IncomeTaxField::LifeGeneral) {
            focus = lifeGeneral_;
        } else if (check.field == IncomeTaxField::LongTermDamage) {
            focus = longTerm_;
        } else if (check.field == IncomeTaxField::Dependants) {
            focus = dependantCells_[0][0];
        }
        tabs_->setCurrentIndex(check.field == IncomeTaxField::Dependants ? DependantsTab
                               : check.field == IncomeTaxField::Salary   ? tabs_->currentIndex()
                                                                         : InsuranceTab);
        Messages::Warn(this, Q(check.message), focus);
        return;
    }
    const IncomeTaxResult r = ComputeIncomeTax(in);
    // Each engine amount is converted to double for ShowAmount and shown with its own text.
    ShowAmount(salaryIncome_, static_cast<double>(r.salaryIncome.amount), r.salaryIncome.text);
    ShowAmount(pensionIncome_, static_cast<double>(r.pensionIncome.amount), r.pensionIncome.text);
    ShowAmount(totalIncome_, static_cast<double>(r.totalIncome.amount), r.totalIncome.text);
    ShowAmount(deductions_, static_cast<double>(r.deductions.amount), r.deductions.text);
    ShowAmount(taxable_, static_cast<double>(r.taxable.amount), r.taxable.text);
    ShowAmount(tax_, static_cast<double>(r.tax.amount), r.tax.text);
    // Calculate stays disabled until InputChanged or Clear turns it back on.
    calculate_->setEnabled(false);
}

}  // namespace vernoa
