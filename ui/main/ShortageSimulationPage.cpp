/*
 * Builds and runs the shortage page: a read-only memo, a past group of two month counts and two
 * lists, and a future group of two radio buttons that each govern one list. SetUp fills every
 * widget from the ShortageSetup that SetUpShortagePage derives from the qualification and
 * situation. It also keeps the situation, the month limit and whether national entries are
 * allowed, which Entries and Leave rely on, so SetUp must run first. Entries reads the widgets
 * back into a ShortageEntries, and Leave checks those entries, simulates the periods and asks each
 * period's question. The event filter that NewList and NewMonths install gives Delete, Backspace
 * and space their own meanings.
 */
#include "ui/main/ShortageSimulationPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "core/SchemeCodes.h"
#include "ui/main/PeriodCheckTexts.h"

namespace vernoa {

namespace t = texts::period;

namespace {

// Display names of the scheme codes in the same order, so a list's row index matches the position
// of its code in the vector. SchemeName's result is converted with its data and explicit size
// rather than read as a null-terminated string.
QStringList SchemeNames(const std::vector<int>& schemes) {
    QStringList names;
    for (int scheme : schemes) {
        names << QString::fromUtf8(SchemeName(scheme).data(),
                                   static_cast<qsizetype>(SchemeName(scheme).size()));
    }
    return names;
}

// The scheme code of a list's choice, 0 without one.
int SchemeAt(const std::vector<int>& schemes, int index) {
    // Negative indexes, as a cleared list reports, and indexes past the end both give 0; for
    // example, index 2 of a two-code vector gives 0.
    return index >= 0 && index < static_cast<int>(schemes.size()) ? schemes[index] : 0;
}

// The inverse of SchemeAt, used by SetUp: the row of a scheme code, with the first row winning on
// duplicates. A code that is not in the vector gives kNoChoice, which leaves the list with nothing
// chosen.
int IndexOfScheme(const std::vector<int>& schemes, int scheme) {
    for (size_t i = 0; i < schemes.size(); ++i) {
        if (schemes[i] == scheme) {
            return static_cast<int>(i);
        }
    }
    return kNoChoice;
}

// The keys that clear a list's choice in the event filter; the month counts react to Delete only.
bool IsClearKey(int key) {
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

}  // namespace

ShortageSimulationPage::ShortageSimulationPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ShortageSimulationPage");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(t::kMemoHeading, this);
    heading->setObjectName("FusokuHeading");
    layout->addWidget(heading);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("FusokuMemo");
    memo_->setReadOnly(true);
    // Read-only and never focused, so tabbing skips the memo and FocusFirst lands on an entry.
    memo_->setFocusPolicy(Qt::NoFocus);
    // Caps the memo at seven text lines' height; a longer memo scrolls inside it.
    memo_->setMaximumHeight(memo_->fontMetrics().lineSpacing() * 7);
    layout->addWidget(memo_);
    past_ = BuildPastGroup();
    layout->addWidget(past_);
    future_ = BuildFutureGroup();
    layout->addWidget(future_);
    // The stretch keeps the memo and both groups packed at the top of the page.
    layout->addStretch(1);
}

// A combo box that sizes itself to its items and is filtered by this page.
QComboBox* ShortageSimulationPage::NewList(QWidget* parent, const char* name,
                                           const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->installEventFilter(this);
    // The popup view gets the filter too, because keys typed while the list is open go to the view
    // and not to the box; the space-bar branch of eventFilter depends on this.
    list->view()->installEventFilter(this);
    return list;
}

// A month-count spin box. Its maximum keeps the spin box default until SetUp sets it to the limit.
QSpinBox* ShortageSimulationPage::NewMonths(QWidget* parent, const char* name) {
    auto* months = new QSpinBox(parent);
    months->setObjectName(name);
    months->setToolTip(t::kMonthsHint);
    months->setAlignment(Qt::AlignRight);
    // Wide enough for five digits plus a margin for the arrows.
    months->setMinimumWidth(months->fontMetrics().horizontalAdvance("99999") + 40);
    months->installEventFilter(this);
    return months;
}

// A grid of two rows: the national months with the unpaid/paid list, then the employee months with
// the scheme list. The sum label below is filled by SetUp, and the note spans all six columns.
// Column 6 takes the spare width so the fields stay on the left.
QGroupBox* ShortageSimulationPage::BuildPastGroup() {
    auto* group = new QGroupBox(t::kPastGroup, this);
    group->setObjectName("Nen1GBox");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(t::kNationalFor, group), 0, 0);
    national_ = NewMonths(group, "KokuSEdit");
    grid->addWidget(national_, 0, 1);
    grid->addWidget(new QLabel(t::kMonths, group), 0, 2);
    grid->addWidget(new QLabel(t::kFukaArrow, group), 0, 4);
    // The rows are used as values: Entries returns the row itself as pastFuka, so row 0 is unpaid
    // and row 1 is paid.
    pastFuka_ = NewList(group, "FukaCombo2", {t::kPastUnpaid, t::kPastPaid});
    grid->addWidget(pastFuka_, 0, 5, Qt::AlignLeft);
    grid->addWidget(new QLabel(t::kEmployeeFor, group), 1, 0);
    employee_ = NewMonths(group, "HiyoSEdit");
    grid->addWidget(employee_, 1, 1);
    grid->addWidget(new QLabel(t::kMonths, group), 1, 2);
    grid->addWidget(new QLabel(t::kWasEnrolled, group), 1, 3);
    grid->addWidget(new QLabel(t::kSchemeArrow, group), 1, 4);
    pastScheme_ = NewList(group, "HiyoCombo", SchemeNames(PastEmployeeSchemes()));
    grid->addWidget(pastScheme_, 1, 5, Qt::AlignLeft);
    sum_ = new QLabel(group);
    sum_->setObjectName("FusokuSumLabel");
    grid->addWidget(sum_, 2, 1, 1, 5);
    auto* ignored = new QLabel(t::kPastIgnoredNote, group);
    ignored->setObjectName("PastIgnoredNote");
    grid->addWidget(ignored, 3, 0, 1, 6);
    grid->setColumnStretch(6, 1);
    return group;
}

// SetUp replaces the title set here, depending on whether the past group is shown. Each radio
// button reaches Choose through clicked, which Qt emits for user clicks but not for setChecked, so
// the checking done by SetUp does not run Choose.
QGroupBox* ShortageSimulationPage::BuildFutureGroup() {
    auto* group = new QGroupBox(t::kFutureFromSixty, this);
    group->setObjectName("Nen2GBox");
    auto* grid = new QGridLayout(group);
    joinNational_ = new QRadioButton(t::kJoinNational, group);
    joinNational_->setObjectName("KokuEntRB");
    grid->addWidget(joinNational_, 0, 0);
    grid->addWidget(new QLabel(t::kFukaArrow, group), 0, 1);
    // As in the past group, Entries returns the row: row 0 is not paying and row 1 is paying.
    futureFuka_ = NewList(group, "FukaCombo1", {t::kFutureNotPaying, t::kFuturePaying});
    grid->addWidget(futureFuka_, 0, 2, Qt::AlignLeft);
    joinEmployer_ = new QRadioButton(t::kJoinEmployer, group);
    joinEmployer_->setObjectName("TekiEntRB");
    grid->addWidget(joinEmployer_, 1, 0);
    grid->addWidget(new QLabel(t::kSchemeArrow, group), 1, 1);
    futureScheme_ = NewList(group, "TekiyoCombo", SchemeNames(FutureEmployeeSchemes()));
    grid->addWidget(futureScheme_, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    connect(joinNational_, &QRadioButton::clicked, this,
            [this] { Choose(ShortageChoices::Future::National); });
    connect(joinEmployer_, &QRadioButton::clicked, this,
            [this] { Choose(ShortageChoices::Future::Employee); });
    return group;
}

// A choice makes its own list usable, with its first item when nothing was chosen yet.
void ShortageSimulationPage::Choose(ShortageChoices::Future future) {
    const bool national = future == ShortageChoices::Future::National;
    futureFuka_->setEnabled(national);
    futureScheme_->setEnabled(!national);
    QComboBox* list = national ? futureFuka_ : futureScheme_;
    // A list that was cleared with Backspace or Delete, or never set, gets row 0; a list that
    // already has a choice keeps it.
    if (list->currentIndex() == kNoChoice) {
        list->setCurrentIndex(0);
    }
}

void ShortageSimulationPage::SetUp(const Qualification& q, const ShortageSituation& situation) {
    // The stored situation and, below, nationalAllowed_ and limit_ are what Leave and Entries use
    // later.
    situation_ = situation;
    const ShortageSetup setup = SetUpShortagePage(q, situation);
    const ShortageEntries& e = setup.entries;
    nationalAllowed_ = setup.nationalAllowed;
    limit_ = e.limit;
    QStringList lines;
    for (const std::string& line : setup.memoLines) {
        // Lines may carry CRLF breaks; they are turned into LF so the memo shows no stray carriage
        // returns, and the lines are then joined with LF.
        lines << QString::fromStdString(line).replace("\r\n", "\n");
    }
    memo_->setPlainText(lines.join('\n'));

    past_->setVisible(e.pastShown);
    // The limit caps both counts before their values are set, so a value above the limit is
    // clamped to it by the spin box.
    for (QSpinBox* months : {national_, employee_}) {
        months->setMaximum(e.limit);
    }
    national_->setValue(e.nationalMonths);
    // When national entries are not allowed, the national count and its list still show their
    // values but are disabled.
    national_->setEnabled(nationalAllowed_);
    pastFuka_->setCurrentIndex(e.pastFuka);
    pastFuka_->setEnabled(nationalAllowed_);
    employee_->setValue(e.employeeMonths);
    pastScheme_->setCurrentIndex(IndexOfScheme(PastEmployeeSchemes(), e.pastScheme));
    sum_->setText(t::kSumOpen + QString::number(e.limit) + t::kSumClose);

    future_->setTitle(e.pastShown ? t::kFutureFromNow : t::kFutureFromSixty);
    joinNational_->setEnabled(nationalAllowed_);
    const bool national = e.future == ShortageChoices::Future::National;
    (national ? joinNational_ : joinEmployer_)->setChecked(true);
    futureFuka_->setCurrentIndex(e.futureFuka);
    // This enabling mirrors Choose, because the setChecked above emits no clicked signal.
    futureFuka_->setEnabled(national);
    futureScheme_->setCurrentIndex(IndexOfScheme(FutureEmployeeSchemes(), e.futureScheme));
    futureScheme_->setEnabled(!national);
}

ShortageEntries ShortageSimulationPage::Entries() const {
    ShortageEntries e;
    // isVisibleTo(this) reads the group's own visibility setting, so it stays true while the whole
    // page is hidden, which isVisible would not.
    e.pastShown = past_->isVisibleTo(this);
    e.limit = limit_;
    e.nationalMonths = national_->value();
    // The fuka values are raw rows, so a cleared list gives -1; the schemes go through SchemeAt
    // and give 0 instead.
    e.pastFuka = pastFuka_->currentIndex();
    e.employeeMonths = employee_->value();
    e.pastScheme = SchemeAt(PastEmployeeSchemes(), pastScheme_->currentIndex());
    // With neither button checked, e.future keeps the default from ShortageEntries.
    if (joinNational_->isChecked()) {
        e.future = ShortageChoices::Future::National;
    } else if (joinEmployer_->isChecked()) {
        e.future = ShortageChoices::Future::Employee;
    }
    e.futureFuka = futureFuka_->currentIndex();
    e.futureScheme = SchemeAt(FutureEmployeeSchemes(), futureScheme_->currentIndex());
    return e;
}

// While the past group is shown, the first entry is the national count, or the employee count when
// national is disabled. Otherwise it is the checked radio button, which is joinEmployer_ when
// neither is checked.
void ShortageSimulationPage::FocusFirst() {
    QWidget* first = past_->isVisibleTo(this)
                         ? (national_->isEnabled() ? static_cast<QWidget*>(national_) : employee_)
                         : (joinNational_->isChecked() ? joinNational_ : joinEmployer_);
    first->setFocus(Qt::TabFocusReason);
}

// Maps the field named by a check or a period to its widget, for warnings and focus. FutureChoice
// points at the national button unless that button is disabled. None gives null, so callers test
// the result, as Leave does after a question.
QWidget* ShortageSimulationPage::FieldWidget(ShortageField field) const {
    switch (field) {
        case ShortageField::NationalMonths:
            return national_;
        case ShortageField::PastFuka:
            return pastFuka_;
        case ShortageField::EmployeeMonths:
            return employee_;
        case ShortageField::PastScheme:
            return pastScheme_;
        case ShortageField::FutureChoice:
            return joinNational_->isEnabled() ? joinNational_ : joinEmployer_;
        case ShortageField::FutureFuka:
            return futureFuka_;
        case ShortageField::FutureScheme:
            return futureScheme_;
        case ShortageField::None:
            break;
    }
    return nullptr;
}

std::optional<std::vector<SimulatedPeriod>> ShortageSimulationPage::Leave() {
    const ShortageEntries entries = Entries();
    const ShortageCheck check = CheckShortageEntries(entries, situation_, nationalAllowed_);
    // A non-empty message means the check refused: the warning points at the field's widget and
    // nothing is simulated.
    if (!check.message.empty()) {
        Messages::Warn(this, QString::fromStdString(check.message), FieldWidget(check.field));
        return std::nullopt;
    }
    // Only entries that passed the check are simulated; ChoicesOf turns them into the choices the
    // simulation takes.
    std::vector<SimulatedPeriod> periods = SimulateShortage(situation_, ChoicesOf(entries));
    // The questions are asked in period order. The first Cancel moves the focus to the entry that
    // the period's start maps to and discards every period, including those already accepted.
    for (const SimulatedPeriod& p : periods) {
        if (!p.question.empty() &&
            Messages::Ask(this, QString::fromStdString(p.question), Messages::Buttons::OkCancel,
                          Messages::Kind::Warning) == Messages::Answer::Cancel) {
            if (QWidget* field = FieldWidget(FieldOf(p.from))) {
                field->setFocus(Qt::OtherFocusReason);
            }
            return std::nullopt;
        }
    }
    return periods;
}

// The month counts: Delete sets 0. The lists: Backspace and Delete clear the choice; the space
// bar opens the list and, inside it, takes the item and closes it.
bool ShortageSimulationPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A handled key returns true so the widget never sees it. Delete sets a count to 0 and selects
    // it, so typing replaces the 0.
    for (QSpinBox* months : {national_, employee_}) {
        if (watched == months && key == Qt::Key_Delete) {
            months->setValue(0);
            months->selectAll();
            return true;
        }
    }
    // Both the box and its popup view are watched. Clear keys on the box empty it, while space in
    // the open popup takes the highlighted row. Space on the closed box is not handled here, so it
    // reaches the combo box.
    for (QComboBox* list : {pastFuka_, pastScheme_, futureFuka_, futureScheme_}) {
        if (watched == list && IsClearKey(key)) {
            list->setCurrentIndex(kNoChoice);
            return true;
        }
        if (watched == list->view() && key == Qt::Key_Space) {
            list->setCurrentIndex(list->view()->currentIndex().row());
            list->hidePopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vernoa
