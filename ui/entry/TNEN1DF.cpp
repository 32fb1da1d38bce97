/*
 * Dialog that enters a new period, or changes one, on a private copy of the case: first and last
 * month, scheme, payment class and, when asked, the timing of retirement. When a period is being
 * changed, its entry is saved and the period is deleted from the copy, so the checks never compare
 * the entry with its own old period. A month comes either from the date picker or from a typed
 * age; ShowMonth puts it into entry_ and on the controls, CheckEntered checks it against the other
 * periods, and the retirement panel's visibility is worked out again after each change. Register
 * takes any age still pending, runs the registration checks, adjusts or refuses the class start,
 * asks about existing remunerations and registers the period on the copy, which Enter hands back.
 */
#include "ui/entry/TNEN1DF.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "core/SchemeCodes.h"
#include "ui/entry/PeriodMonthField.h"
#include "ui/entry/TNEN1DFTexts.h"

namespace vernoa {

using namespace tnen1df;

namespace {

// The scheme list offers codes 1 to 17 at position code - 1; code 9 is no longer offered and
// its place holds a separator.
constexpr int kLastOfferedScheme = 17;
// The list position of code KyosaiAgri holds a separator until Fill puts the scheme's name there
// for a period that already uses it.
constexpr int kSeparatorPosition = Scheme::KyosaiAgri - 1;
constexpr int kAgeDigits = 2;
// Room for the widest value of a field: its text plus the frame and margins of the edit.
constexpr int kEditPadding = 16;

// Passes the view's length explicitly, so the view need not be null-terminated.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int FieldWidth(const QWidget* field, const QString& widest) {
    return field->fontMetrics().horizontalAdvance(widest) + kEditPadding;
}

}  // namespace

// Returns nothing when the dialog is closed without accepting, or without a registration;
// otherwise returns the edited copy together with the period record of the registered entry.
std::optional<TNEN1DF::Result> TNEN1DF::Enter(QWidget* parent, const T_CASE_REC& current,
                                              std::optional<int> modifyKey) {
    TNEN1DF dialog(current, modifyKey, parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.registered()) {
        return std::nullopt;
    }
    return Result{dialog.edited(), dialog.registeredPeriod()};
}

// When modifyKey is given, the first period whose YMD equals it and whose type is not the gap type
// is saved and then deleted from the copy. Its index is computed before the deletion. saved_ must
// be set before BuildControls, which reads it to show the mode label.
TNEN1DF::TNEN1DF(T_CASE_REC copy, std::optional<int> modifyKey, QWidget* parent)
    : Form(parent), case_(std::move(copy)) {
    setObjectName("TNEN1DF");
    setWindowTitle(kCaption);
    const std::vector<T_JNJR03_REC>& periods = case_.Periods();
    const auto modified = std::find_if(periods.begin(), periods.end(), [&](const auto& p) {
        return modifyKey && p.YMD == *modifyKey && p.TYPE != kGapType;
    });
    if (modified != periods.end()) {
        saved_ = EntryOfPeriod(*modified);
        case_.DeletePeriod(static_cast<size_t>(modified - periods.begin()));
    }
    BuildControls();
    LayOut();
    Fill(case_.contact.KYOSAI_TEINEN_FlG);
    BindFunctionKeys();
    first_.edit->setFocus();
}

void TNEN1DF::BuildControls() {
    modeLabel_ = new QLabel(kModeLabel, this);
    modeLabel_->setObjectName("ModeLabel");
    modeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modeLabel_->setStyleSheet("color: red; font-weight: bold;");
    modeLabel_->setVisible(saved_.has_value());
    firstLabel_ = new QLabel(kFirstLabel, this);
    BuildMonthControls(first_, "FromEdit", "AgeFrEdit", kFirstHint, kAgeFirstHint);
    lastLabel_ = new QLabel(kLastLabel, this);
    BuildMonthControls(last_, "ToEdit", "AgeToEdit", kLastHint, kAgeLastHint);
    firstLabel_->setBuddy(first_.edit);
    lastLabel_->setBuddy(last_.edit);
    BuildLists();
    BuildRetirementPanel();
    registerButton_ = new QPushButton(kRegister, this);
    registerButton_->setObjectName("registerButton");
    backButton_ = new QPushButton(kBack, this);
    backButton_->setObjectName("backButton");
    connect(registerButton_, &QPushButton::clicked, this, &TNEN1DF::Register);
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// The lambdas made in Connect capture controls by reference; that is safe only because controls is
// one of the dialog's own members.
void TNEN1DF::BuildMonthControls(MonthControls& controls, const char* editName, const char* ageName,
                                 const char* hint, const char* ageHint) {
    controls.edit = new PeriodMonthField(this);
    controls.edit->setObjectName(editName);
    controls.edit->setToolTip(hint);
    controls.edit->setMinimumWidth(FieldWidth(controls.edit, "平成88年88月"));
    controls.age = new QLineEdit(this);
    controls.age->setObjectName(ageName);
    controls.age->setToolTip(ageHint);
    controls.age->setMaxLength(kAgeDigits);
    controls.age->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), controls.age));
    controls.age->setAlignment(Qt::AlignCenter);
    controls.age->setFixedWidth(FieldWidth(controls.age, "888"));
    Connect(controls);
}

// Only an empty date counts as a clearing. textEdited fires for the user's typing, not for
// setText, so ShowMonth filling in an age does not mark it as typed.
void TNEN1DF::Connect(MonthControls& controls) {
    connect(controls.edit, &PeriodMonthField::picked, this,
            [this, &controls](const Date& date) { MonthPicked(controls, date); });
    connect(controls.edit, &DateField::dateChanged, this, [this, &controls](const Date& date) {
        if (date.empty()) {
            MonthCleared(controls);
        }
    });
    connect(controls.age, &QLineEdit::textEdited, this, [this, &controls] { AgeTyped(controls); });
    connect(controls.age, &QLineEdit::editingFinished, this,
            [this, &controls] { TakeTypedAge(controls); });
}

void TNEN1DF::BuildLists() {
    schemeLabel_ = new QLabel(kSchemeLabel, this);
    schemeList_ = new QComboBox(this);
    schemeList_->setObjectName("schemeList");
    // Code n is placed at position n - 1, so a position maps back to its code by adding 1, as
    // SchemeChosen does.
    for (int scheme = 1; scheme <= kLastOfferedScheme; ++scheme) {
        schemeList_->addItem(scheme == Scheme::KyosaiAgri ? QString(kSeparator)
                                                          : Text(SchemeName(scheme)));
    }
    schemeList_->setMaxVisibleItems(kLastOfferedScheme);
    // The index is set to -1 before the signal is connected, so no scheme is chosen at the start
    // and SchemeChosen does not run.
    schemeList_->setCurrentIndex(-1);
    schemeLabel_->setBuddy(schemeList_);
    classLabel_ = new QLabel(kClassLabel, this);
    classLabel_->setObjectName("classLabel");
    classList_ = new QComboBox(this);
    classList_->setObjectName("classList");
    classLabel_->setBuddy(classList_);
    connect(schemeList_, &QComboBox::currentIndexChanged, this, &TNEN1DF::SchemeChosen);
    connect(classList_, &QComboBox::currentIndexChanged, this,
            [this](int position) { entry_.paymentClass = position + 1; });
    // The filters on the popup views let the space bar commit the highlighted row.
    for (QComboBox* list : {schemeList_, classList_}) {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }
    RebuildClassList();
}

// The panel stays hidden until UpdateRetirementPanel shows it. The filter on its radio buttons
// turns Return or Enter into a move to the next control.
void TNEN1DF::BuildRetirementPanel() {
    retirementPanel_ = new QGroupBox(kRetirementTitle, this);
    retirementPanel_->setObjectName("retirementPanel");
    beforeBirthday_ = new QRadioButton(kBeforeBirthday, retirementPanel_);
    beforeBirthday_->setObjectName("beforeBirthdayButton");
    fiscalYearEnd_ = new QRadioButton(kFiscalYearEnd, retirementPanel_);
    fiscalYearEnd_->setObjectName("fiscalYearEndButton");
    auto* row = new QHBoxLayout(retirementPanel_);
    row->addWidget(beforeBirthday_);
    row->addWidget(fiscalYearEnd_);
    row->addStretch();
    for (QRadioButton* choice : {beforeBirthday_, fiscalYearEnd_}) {
        choice->installEventFilter(this);
    }
    retirementPanel_->hide();
}

void TNEN1DF::LayOut() {
    auto* grid = new QGridLayout;
    grid->addWidget(firstLabel_, 0, 0);
    grid->addWidget(first_.edit, 0, 1);
    grid->addWidget(first_.age, 0, 2);
    grid->addWidget(new QLabel(kAgeUnit, this), 0, 3);
    grid->addWidget(lastLabel_, 1, 0);
    grid->addWidget(last_.edit, 1, 1);
    grid->addWidget(last_.age, 1, 2);
    grid->addWidget(new QLabel(kAgeUnit, this), 1, 3);
    grid->addWidget(schemeLabel_, 2, 0);
    grid->addWidget(schemeList_, 2, 1, 1, 3);
    grid->addWidget(classLabel_, 3, 0);
    grid->addWidget(classList_, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(registerButton_);
    buttons->addWidget(backButton_);
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addWidget(modeLabel_);
    page->addLayout(grid);
    page->addWidget(retirementPanel_);
    page->addSpacing(page->spacing());
    page->addLayout(buttons);
    QWidget* const order[] = {first_.edit,     first_.age, last_.edit,      last_.age,
                              schemeList_,     classList_, beforeBirthday_, fiscalYearEnd_,
                              registerButton_, backButton_};
    // Chains each pair of neighbours in order into the tab order.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Puts the working state on the controls; no check runs while the dialog is filled.
void TNEN1DF::Fill(int retirementTiming) {
    // Only an entry being modified is put on the controls; a new entry starts empty.
    if (!saved_) {
        return;
    }
    filling_ = true;
    ShowMonth(first_, saved_->first);
    ShowMonth(last_, saved_->last);
    if (saved_->scheme == Scheme::KyosaiAgri) {
        agriOffered_ = true;
        schemeList_->setItemText(kSeparatorPosition, Text(SchemeName(Scheme::KyosaiAgri)));
    }
    // Choosing the scheme runs SchemeChosen, which rebuilds the class list and updates the panel.
    // The class must therefore be set afterwards, or the rebuild would reset it to the first
    // class.
    schemeList_->setCurrentIndex(saved_->scheme - 1);
    classList_->setCurrentIndex(saved_->paymentClass - 1);
    filling_ = false;
    // Records whether the panel is shown once the saved entry is in place. Fiscal year end is
    // checked only if the panel is shown and the stored timing is FiscalYearEnd; otherwise the
    // panel keeps the before-birthday default.
    askedAtOpen_ = retirementPanel_->isVisibleTo(this);
    fiscalYearEnd_->setChecked(askedAtOpen_ && retirementTiming == KyosaiTeinen::FiscalYearEnd);
}

// Returns a reference into entry_, chosen by the field of the controls, so callers can assign the
// month.
int& TNEN1DF::MonthOf(const MonthControls& controls) {
    return controls.field == EntryField::FirstMonth ? entry_.first : entry_.last;
}

// Sets a month of the entry and shows it with its age, without checking it.
void TNEN1DF::ShowMonth(MonthControls& controls, int month) {
    // Month 0 means none: the edit shows no month and the age is emptied. Clearing ageTyped stops
    // the shown age from being taken as typed input.
    MonthOf(controls) = month;
    controls.edit->setMonthNumber(month);
    controls.age->setText(
        month == 0 ? QString() : QString::number(AgeAtMonth(month, case_.Derived().ageMonth)));
    controls.ageTyped = false;
}

// The first month is derived from the acquisition date and the last from the loss date, both
// relative to the birth date. A refusal leaves entry_ unchanged; an accepted month is shown, then
// checked with focus returning to the edit.
void TNEN1DF::MonthPicked(MonthControls& controls, const Date& date) {
    const Date& birth = case_.person.BIRTH;
    const PickedMonth picked = controls.field == EntryField::FirstMonth
                                   ? FirstMonthOfAcquisition(date, birth)
                                   : LastMonthBeforeLoss(date, birth);
    if (!picked.refusal.empty()) {
        Messages::Warn(this, QString::fromStdString(picked.refusal), controls.edit);
        return;
    }
    ShowMonth(controls, picked.month);
    CheckEntered(controls, controls.edit);
}

// Backspace or Delete in a month edit: the month and its age go.
void TNEN1DF::MonthCleared(MonthControls& controls) {
    // Does nothing when no month was set, so the panel is not updated for nothing.
    if (MonthOf(controls) != 0) {
        ShowMonth(controls, 0);
        UpdateRetirementPanel();
    }
}

// Typing an age replaces the month shown beside it.
void TNEN1DF::AgeTyped(MonthControls& controls) {
    // The month is dropped at once, so entry_ never holds a month that disagrees with the age
    // being typed.
    controls.ageTyped = true;
    MonthOf(controls) = 0;
    controls.edit->setMonthNumber(0);
}

// Takes an age typed and not yet taken; false when the month it stands for was refused.
bool TNEN1DF::TakeTypedAge(MonthControls& controls) {
    // Runs both when editing finishes and again from Register; the ageTyped flag turns the second
    // call into a no-op. An emptied age leaves the month at 0, as AgeTyped set it.
    if (!controls.ageTyped) {
        return true;
    }
    controls.ageTyped = false;
    if (controls.age->text().isEmpty()) {
        UpdateRetirementPanel();
        return true;
    }
    const int age = controls.age->text().toInt();
    const int ageMonth = case_.Derived().ageMonth;
    // The age is converted to a month from the derived age month: the first month of that age for
    // the first field, the last month of that age for the last field.
    ShowMonth(controls, controls.field == EntryField::FirstMonth ? FirstMonthOfAge(ageMonth, age)
                                                                 : LastMonthOfAge(ageMonth, age));
    return CheckEntered(controls, controls.age);
}

// The checks of a month just entered: a refused month is cleared and the focus goes back.
bool TNEN1DF::CheckEntered(MonthControls& controls, QWidget* focusBack) {
    // Checked against the copy's periods, with any period being modified already removed, and
    // against the month of age 60.
    const EntryCheck refused =
        CheckEnteredMonth(case_.Periods(), Age60Month(), entry_, controls.field);
    if (refused) {
        // The refused month is cleared before the panel update, so the panel reflects the cleared
        // entry; the warning comes last.
        ShowMonth(controls, 0);
    }
    UpdateRetirementPanel();
    if (refused) {
        Messages::Warn(this, QString::fromStdString(refused->message), focusBack);
    }
    return !refused;
}

void TNEN1DF::SchemeChosen(int position) {
    // Picking the separator sets the index to -1, which runs SchemeChosen(-1) again; that sets
    // scheme 0 and rebuilds the class list for it.
    if (position == kSeparatorPosition && !agriOffered_) {
        schemeList_->setCurrentIndex(-1);
        return;
    }
    entry_.scheme = position + 1;
    RebuildClassList();
    UpdateRetirementPanel();
}

// The classes of the chosen scheme, the first one chosen; a scheme without classes leaves the
// list empty and disabled.
void TNEN1DF::RebuildClassList() {
    // Clearing the list moves its index to -1, which sets paymentClass 0; adding the first item
    // selects it, which sets paymentClass 1.
    classList_->clear();
    for (const std::string_view name : PaymentClasses(entry_.scheme)) {
        classList_->addItem(Text(name));
    }
    const bool hasClasses = classList_->count() > 0;
    classList_->setEnabled(hasClasses);
    classLabel_->setEnabled(hasClasses);
}

void TNEN1DF::UpdateRetirementPanel() {
    const bool asked = AsksRetirementTiming(entry_.scheme, entry_.last, Age60Month());
    // Changes nothing unless visibility changes, so a choice made while the panel is visible
    // survives later updates. Each time the panel appears, it falls back to before birthday.
    if (asked == retirementPanel_->isVisibleTo(this)) {
        return;
    }
    retirementPanel_->setVisible(asked);
    if (asked) {
        beforeBirthday_->setChecked(true);
    }
}

// The lists: Up and Down move between controls (inside an open list they move the choice),
// Backspace and Delete clear the choice, the space bar opens and closes the list.
bool TNEN1DF::ListKey(QComboBox* list, int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            list->setCurrentIndex(-1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Down moves focus forward and Up moves it back; the key is consumed.
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        default:
            return false;
    }
}

bool TNEN1DF::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses without modifiers are handled here; everything else goes to Form.
    if (event->type() != QEvent::KeyPress) {
        return Form::eventFilter(watched, event);
    }
    auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if (press->modifiers() != Qt::NoModifier) {
        return Form::eventFilter(watched, event);
    }
    for (QComboBox* list : {schemeList_, classList_}) {
        if (watched == list) {
            // Keys ListKey does not handle, the space bar among them, go on to Form and the combo
            // box.
            return ListKey(list, key) || Form::eventFilter(watched, event);
        }
        if (watched == list->view() && key == Qt::Key_Space) {
            // Commits the highlighted row of the open list, then closes the list.
            list->setCurrentIndex(list->view()->currentIndex().row());
            list->hidePopup();
            return true;
        }
    }
    if ((watched == beforeBirthday_ || watched == fiscalYearEnd_) &&
        (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        focusNextPrevChild(true);
        return true;
    }
    return Form::eventFilter(watched, event);
}

// Clears the months the refusal names, updates the panel, then warns with focus on the refused
// field; EntryField::None gives no focus widget.
void TNEN1DF::Refuse(const EntryRefusal& refusal) {
    if (refusal.clearFirst) {
        ShowMonth(first_, 0);
    }
    if (refusal.clearLast) {
        ShowMonth(last_, 0);
    }
    UpdateRetirementPanel();
    Messages::Warn(this, QString::fromStdString(refusal.message), FieldWidget(refusal.focus));
}

QWidget* TNEN1DF::FieldWidget(EntryField field) const {
    switch (field) {
        case EntryField::FirstMonth:
            return first_.edit;
        case EntryField::LastMonth:
            return last_.edit;
        case EntryField::Scheme:
            return schemeList_;
        case EntryField::PaymentClass:
            return classList_;
        case EntryField::None:
            break;
    }
    return nullptr;
}

void TNEN1DF::Register() {
    // A typed age that is refused stops registration here, with its warning already shown.
    if (!TakeTypedAge(first_) || !TakeTypedAge(last_)) {
        return;
    }
    if (const EntryCheck refused = CheckRegistration(case_.Periods(), Age60Month(), entry_)) {
        Refuse(*refused);
        return;
    }
    // The class start either refuses, with focus on the class list, or may move the first month
    // and tell the adviser. The moved month is shown without being checked again.
    const ClassStart start = ApplyClassStart(entry_);
    if (start.refused) {
        Messages::Warn(this, QString::fromStdString(start.message), classList_);
        return;
    }
    if (!start.message.empty()) {
        ShowMonth(first_, start.first);
        Messages::Warn(this, QString::fromStdString(start.message));
    }
    // Asked only when a period is being changed and its old range already holds remunerations;
    // only Cancel stops registration.
    if (saved_ && HasRemunerationsIn(case_.Remunerations(), saved_->first, saved_->last) &&
        Messages::Ask(this, kRemunerationQuestion, Messages::Buttons::OkCancel) ==
            Messages::Answer::Cancel) {
        return;
    }
    const bool asked = retirementPanel_->isVisibleTo(this);
    // The timing stored for retirement is derived from the case's current flag, whether the panel
    // is shown now, the fiscal-year-end choice and whether the panel was shown at opening; today's
    // month goes in as a month number.
    RegisterPeriod(case_, {entry_, saved_,
                           RetirementTimingAfter(case_.contact.KYOSAI_TEINEN_FlG, asked,
                                                 fiscalYearEnd_->isChecked(), askedAtOpen_),
                           MonthNumberOfDate(ProgramToday())});
    // Kept for Enter, together with registered_, before accepting.
    period_ = PeriodRecord(entry_);
    registered_ = true;
    accept();
}

}  // namespace vernoa
