/*
 * Lets the user choose how date fields open their picker and whether period fields pick months
 * only, and try both choices before saving them. The constructor reads the stored INPUT mode and
 * MON_CALENDAR flag, builds and lays out the widgets, checks the stored choices and calls
 * MainChosen, so only the two sub-choices under the checked main choice are enabled. ChosenMode
 * reads the checked sub-choice, and the try-out fields open PickDate or ShowMonCalendar with that
 * mode rather than the one in force. Set writes both settings, hands them to SetPickerSettings and
 * accepts; reject asks first whenever Changed finds a difference.
 */
#include "ui/masters/TNEN4F.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "app/DatePickers.h"
#include "ui/Fields.h"
#include "ui/masters/ClosingQuestion.h"
#include "ui/masters/OptionsTexts.h"

namespace vernoa {

namespace t = texts::dateinput;

namespace {

// Modes 0 and 1 belong to calendar input and modes 2 and 3 to keyboard input; a mode below this
// value checks the calendar radio.
constexpr int kKeyboardFirstMode = 2;
// Where the try-out pickers open, from the dialog's top-left corner.
constexpr int kDatePickerX = 20;
// Keyboard modes open the date picker 20 pixels further right: mode 3 opens it at x() + 40, mode 0
// at x() + 20.
constexpr int kKeyboardPickerExtraX = 20;
constexpr int kDatePickerY = 180;
constexpr int kMonthPickerX = 40;
constexpr int kMonthPickerY = 50;

// A try-out field: opens the picker of the mode chosen on the dialog, not the one in use.
class TryDateField : public DateField {
public:
    // Pick is answered by the stored function, so the dialog decides which picker opens and where.
    TryDateField(std::function<QString()> pick, QWidget* parent, const QString& pattern)
        : DateField(parent, pattern), pick_(std::move(pick)) {}

protected:
    QString Pick() override { return pick_(); }

private:
    std::function<QString()> pick_;
};

}  // namespace

TNEN4F::TNEN4F(SettingsStore settings, QWidget* parent)
    : Form(parent),
      settings_(std::move(settings)),
      storedMode_(qBound(0, settings_.ReadInteger(setting::kCalendar, "INPUT", 1), 3)),
      storedMonthCalendar_(settings_.ReadBool(setting::kCalendar, "MON_CALENDAR")) {
    setObjectName("TNEN4F");
    setWindowTitle(t::kCaption);
    BuildControls();
    LayOut();
    // The stored sub-choice is checked before MainChosen runs, and it lies under the main radio
    // checked next, so MainChosen keeps it.
    subChoices_[storedMode_]->setChecked(true);
    (storedMode_ < kKeyboardFirstMode ? calendar_ : keyboard_)->setChecked(true);
    monthCalendar_->setChecked(storedMonthCalendar_);
    MainChosen();
    BindFunctionKeys();
}

void TNEN4F::BuildControls() {
    // Two separate button groups keep the main radios and the sub-choices exclusive on their own,
    // so one of each stays checked.
    auto* mainGroup = new QButtonGroup(this);
    calendar_ = new QRadioButton(t::kCalendar, this);
    calendar_->setObjectName("CalendarRadio");
    keyboard_ = new QRadioButton(t::kKeyboard, this);
    keyboard_->setObjectName("KeyboardRadio");
    mainGroup->addButton(calendar_);
    mainGroup->addButton(keyboard_);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } subs[] = {{"NextMonthRadio", t::kNextMonth, t::kNextMonthHint},
                {"TodayRadio", t::kToday, t::kTodayHint},
                {"EraRadio", t::kEra, t::kEraHint},
                {"WesternRadio", t::kWestern, t::kWesternHint}};
    auto* subGroup = new QButtonGroup(this);
    // Each sub-choice's group id equals its INPUT value and its index in subChoices_.
    for (int mode = 0; mode < 4; ++mode) {
        subChoices_[mode] = new QRadioButton(subs[mode].caption, this);
        subChoices_[mode]->setObjectName(subs[mode].name);
        subChoices_[mode]->setToolTip(subs[mode].hint);
        subGroup->addButton(subChoices_[mode], mode);
    }
    // Only a click on a main radio changes which pair is enabled.
    connect(mainGroup, &QButtonGroup::buttonClicked, this, &TNEN4F::MainChosen);
    monthCalendar_ = new QCheckBox(t::kMonthCalendar, this);
    monthCalendar_->setObjectName("MonthCalendarCheck");
    monthCalendar_->setToolTip(t::kMonthCalendarHint);

    dateTest_ = new TryDateField(
        [this] {
            // The mode is read at the moment the picker opens, so the try-out follows a choice
            // that has not been set yet.
            const int extra = ChosenMode() >= kKeyboardFirstMode ? kKeyboardPickerExtraX : 0;
            return PickDate(ChosenMode(), x() + kDatePickerX + extra, y() + kDatePickerY,
                            settings_.path());
        },
        this, "gggee\"年\"mm\"月\"dd\"日\"");
    dateTest_->setObjectName("DateTestField");
    monthTest_ = new TryDateField(
        [this] {
            // The field holds the first of the picked month.
            const QString month = ShowMonCalendar(x() + kMonthPickerX, y() + kMonthPickerY);
            // A picked month gets "01" appended, so the field holds the first day of that month;
            // an empty result, meaning nothing picked, stays empty.
            return month.isEmpty() ? month : month + "01";
        },
        this, "gggee\"年\"mm\"月\"");
    monthTest_->setObjectName("MonthTestField");
    for (DateField* field : {dateTest_, monthTest_}) {
        field->setToolTip(t::kTestHint);
        // Each field is sized to the widest era date text plus 16 pixels.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance("平成99年99月99日") + 16);
    }
    dateTestButton_ = new QPushButton(t::kTestShow, this);
    dateTestButton_->setObjectName("DateTestButton");
    monthTestButton_ = new QPushButton(t::kTestShow, this);
    monthTestButton_->setObjectName("MonthTestButton");
    // "ﾃｽﾄ表示" opens the field's picker as the space bar does.
    for (auto [button, field] :
         {std::pair{dateTestButton_, dateTest_}, {monthTestButton_, monthTest_}}) {
        // field = field copies the structured binding, which a C++17 lambda cannot capture
        // directly.
        connect(button, &QPushButton::clicked, field, [field = field] {
            // Focus moves first, then sendEvent delivers the space press straight to the field
            // before the click handler returns.
            field->setFocus();
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(field, &space);
        });
    }

    setButton_ = new QPushButton(t::kSet, this);
    setButton_->setObjectName("SetButton");
    backButton_ = new QPushButton(t::kBack, this);
    backButton_->setObjectName("BackButton");
    // Auto-default is turned off on every push button, so Enter in a field does not press Set or
    // Back.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    connect(setButton_, &QPushButton::clicked, this, &TNEN4F::Set);
    // Back goes through the overridden reject, which asks about unsaved changes.
    connect(backButton_, &QPushButton::clicked, this, &TNEN4F::reject);
}

void TNEN4F::LayOut() {
    auto* choices = new QGridLayout;
    // Each main radio spans both columns, and its two sub-choices sit indented in column 1 beneath
    // it.
    choices->addWidget(calendar_, 0, 0, 1, 2);
    choices->addWidget(subChoices_[0], 1, 1);
    choices->addWidget(subChoices_[1], 2, 1);
    choices->addWidget(keyboard_, 3, 0, 1, 2);
    choices->addWidget(subChoices_[2], 4, 1);
    choices->addWidget(subChoices_[3], 5, 1);
    // The 24-pixel minimum of column 0 makes the indent.
    choices->setColumnMinimumWidth(0, 24);
    auto* period = new QVBoxLayout;
    period->addWidget(new QLabel(t::kPeriodHeading, this));
    period->addWidget(monthCalendar_);
    auto* tries = new QGridLayout;
    tries->addWidget(dateTest_, 0, 0);
    tries->addWidget(dateTestButton_, 0, 1);
    tries->addWidget(monthTest_, 1, 0);
    tries->addWidget(monthTestButton_, 1, 1);
    // The stretch in column 2 keeps the fields and buttons at their natural width on the left.
    tries->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(setButton_);
    buttons->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addLayout(period);
    layout->addSpacing(8);
    layout->addLayout(tries);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

// Returns the first checked sub-choice; the stored mode is returned only when none is checked.
int TNEN4F::ChosenMode() const {
    for (int mode = 0; mode < 4; ++mode) {
        if (subChoices_[mode]->isChecked()) {
            return mode;
        }
    }
    return storedMode_;
}

void TNEN4F::MainChosen() {
    // With keyboard checked, first is 2: modes 2 and 3 are enabled, and a checked mode 1 is
    // replaced by mode 2.
    const int first = calendar_->isChecked() ? 0 : kKeyboardFirstMode;
    for (int mode = 0; mode < 4; ++mode) {
        subChoices_[mode]->setEnabled(mode == first || mode == first + 1);
    }
    if (ChosenMode() != first && ChosenMode() != first + 1) {
        subChoices_[first]->setChecked(true);
    }
}

bool TNEN4F::Changed() const {
    // Only the mode and the month checkbox count; what is typed into the try-out fields is not a
    // setting.
    return ChosenMode() != storedMode_ || monthCalendar_->isChecked() != storedMonthCalendar_;
}

void TNEN4F::Set() {
    settings_.WriteInteger(setting::kCalendar, "INPUT", ChosenMode());
    settings_.WriteBool(setting::kCalendar, "MON_CALENDAR", monthCalendar_->isChecked());
    // The values just written are handed to SetPickerSettings, together with the settings path.
    SetPickerSettings({ChosenMode(), monthCalendar_->isChecked(), settings_.path()});
    // The stored values are updated before accept, so Changed reports no difference from here on.
    storedMode_ = ChosenMode();
    storedMonthCalendar_ = monthCalendar_->isChecked();
    accept();
}

void TNEN4F::reject() {
    // Unchanged settings close at once; otherwise AskBeforeClosing gets Set for one answer and a
    // plain close for the other.
    if (!Changed()) {
        Form::reject();
        return;
    }
    AskBeforeClosing(
        this, t::kChangedQuestion, [this] { Set(); }, [this] { Form::reject(); });
}

}  // namespace vernoa
