/*
 * Builds and runs the modal increase simulation: a row of back and clear buttons, a box of today's
 * figures read once from base_, the two month inputs K and F, and tabs holding the result page and
 * the catch-up graph. An input is checked only when it is left after being entered. The event
 * filter records which field the cursor came into, Leaves consumes that record, and KanyuLeft or
 * FukaLeft then apply the rules. A refused value goes back to the last accepted one. An accepted
 * value is recorded and Compute refills every result, or empties them when K is 0.
 */
#include "ui/benefit/TNEN45F.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "app/Messages.h"
#include "engine/FormulaText.h"
#include "ui/benefit/TNEN45FGraph.h"
#include "ui/benefit/TNEN45FRules.h"
#include "ui/benefit/TNEN45FTexts.h"
#include "ui/calc/CalcWidgets.h"

namespace vernoa {

using namespace calc;
namespace t = texts::increase;

namespace {

// Inputs take at most three digits, so the largest month count that can be typed is 999.
constexpr int kInputDigits = 3;
// Month fields are six characters wide so a count with two decimals, such as 479.75, fits.
constexpr int kMonthDigits = 6;  // "479.75"
// The graph is the second tab, added after the result page in BuildResults.
constexpr int kGraphTabIndex = 1;
// The longest formula text a result line shows.
constexpr const char* kLongestFormula = "788,900円×479.75月÷480月 = 788,900円";

// The object name is set only when one is given, so plain caption labels stay unnamed.
QLabel* NewLabel(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) {
        label->setObjectName(name);
    }
    return label;
}

QLineEdit* NewFormulaField(QWidget* parent, const char* name) {
    QLineEdit* field = NewResultField(parent, name);
    field->setAlignment(Qt::AlignLeft);
    // The width is fixed to the longest formula plus three average characters, so every formula
    // line fits without scrolling.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(kLongestFormula) +
                         field->fontMetrics().averageCharWidth() * 3);
    return field;
}

// A field followed by what stands after it (a unit), in one cell of a grid.
QHBoxLayout* FieldWith(QWidget* field, QWidget* after) {
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(after);
    // The trailing stretch keeps the field and its unit packed to the left of the cell.
    line->addStretch(1);
    return line;
}

// The hints of the number fields stay up while the pointer rests on them.
void KeepHintsUp(QWidget* form) {
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        // The duration is the largest int in milliseconds, so a hint effectively never times out
        // while the pointer stays on the field.
        field->setToolTipDuration(std::numeric_limits<int>::max());
    }
}

// Recolours the label red and bolds it, then returns the same label so it can wrap a NewLabel
// call.
QLabel* Warning(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

// The screen lives on the stack and is destroyed when exec returns, so nothing typed outlives the
// dialog.
void TNEN45F::Enter(QWidget* parent, const IncreaseBase& base) {
    TNEN45F screen(base, parent);
    screen.exec();
}

TNEN45F::TNEN45F(IncreaseBase base, QWidget* parent)
    : Form(parent), base_(std::move(base)), maxMonths_(MaxVoluntaryMonths(base_)) {
    setObjectName("TNEN45F");
    setWindowTitle(t::kCaption);
    auto* back = NewButton(this, "BackBtn", t::kBack);
    auto* clear = NewButton(this, "ClearBtn", t::kClear);
    auto* top = new QHBoxLayout;
    top->addWidget(back);
    top->addWidget(clear);
    // Half the back button's width separates the buttons from the note.
    top->addSpacing(back->sizeHint().width() / 2);
    top->addWidget(NewLabel(this, QString(t::kNote1) + "\n" + t::kNote2, "NoteLabel"));
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildCurrent());
    layout->addWidget(BuildInputs());
    // Only the results take the stretch, so extra height goes to the tabs.
    layout->addWidget(BuildResults(), 1);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TNEN45F::Clear);
    BindFunctionKeys();
    // This runs after every part is built, so findChildren reaches the result fields as well as
    // the inputs.
    KeepHintsUp(this);
    // K starts at its maximum and counts as accepted, but Compute does not run here, so the
    // results stay empty until a field is left.
    kanyu_->setValue(maxMonths_);
    acceptedKanyu_ = maxMonths_;
    kanyu_->setFocus();
    kanyu_->selectAll();
}

TNEN45F::~TNEN45F() {
    // The fields still exist at this point, because Qt deletes child widgets only later, in the
    // base QObject destructor.
    DisconnectFields(this);
}

QWidget* TNEN45F::BuildCurrent() {
    auto* box = new QGroupBox(this);
    box->setObjectName("CurrentGroup");
    auto* grid = new QGridLayout(box);
    FillCurrent(grid);
    auto* remaining = NewLabel(box, Q(RemainingText(base_)), "NokoriLabel");
    auto* outOfReach = Warning(NewLabel(box, t::kFullOutOfReach, "FullCanLabel"));
    // The warning is decided once from base_, because nothing typed on this screen changes today's
    // figures.
    outOfReach->setVisible(FullAmountOutOfReach(base_));
    auto* line = new QHBoxLayout;
    line->addWidget(remaining);
    line->addSpacing(remaining->fontMetrics().averageCharWidth() * 4);
    line->addWidget(outOfReach);
    line->addStretch(1);
    // Rows 0 to 3 are filled by FillCurrent, so the remaining-months line goes on row 4 across all
    // four columns.
    grid->addLayout(line, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    return box;
}

void TNEN45F::FillCurrent(QGridLayout* grid) {
    QWidget* box = grid->parentWidget();
    const auto months = [box](const char* name, const QString& value) {
        QLineEdit* field = NewResultField(box, name, kMonthDigits);
        field->setText(value);
        return field;
    };
    const auto amount = [box](const char* name, double yen, const std::string& hint) {
        QLineEdit* field = NewResultField(box, name);
        ShowAmount(field, yen, hint);
        return field;
    };
    grid->addWidget(NewLabel(box, t::kFullMonths), 0, 0);
    grid->addLayout(FieldWith(months("FullMonNEdit", QString::number(base_.EnrollableMonths)),
                              NewLabel(box, t::kMonths)),
                    0, 1);
    grid->addLayout(FieldWith(amount("FullPriceNEdit", base_.FullAmount, FullAmountHint(base_)),
                              NewLabel(box, t::kYen)),
                    0, 2);
    grid->addWidget(NewLabel(box, t::kNowMonths), 1, 0);
    grid->addLayout(FieldWith(months("NowMonNEdit", Q(UpToTwoDecimals(base_.CurrentMonths))),
                              NewLabel(box, t::kMonths)),
                    1, 1);
    // The current amount shown excludes the fuka part: it is BasicPension minus FukaAmount, while
    // row 3 shows the full BasicPension.
    grid->addLayout(FieldWith(amount("NowPriceNEdit", base_.BasicPension - base_.FukaAmount,
                                     CurrentAmountHint(base_)),
                              NewLabel(box, t::kYen)),
                    1, 2);
    grid->addWidget(NewLabel(box, t::kNeedBefore), 2, 0);
    grid->addLayout(FieldWith(months("NeedMonNEdit", QString::number(base_.ShortMonths)),
                              NewLabel(box, t::kNeedAfter)),
                    2, 1);
    auto* now = new QHBoxLayout;
    now->addWidget(NewLabel(box, t::kNow));
    QLabel* kiso = NewLabel(box, t::kKiso, "KisoLabel");
    kiso->setToolTip(t::kKisoHint);
    now->addWidget(kiso);
    now->addStretch(1);
    grid->addLayout(now, 3, 0);
    // The unit label after this field also captions the fuka amount placed in column 2 of the same
    // row.
    grid->addLayout(FieldWith(amount("NowKisoNEdit", base_.BasicPension, base_.KisoText),
                              NewLabel(box, t::kNowFuka)),
                    3, 1);
    grid->addWidget(amount("NowFukaNEdit", ShownFukaAmount(base_), FukaAmountHint(base_)), 3, 2,
                    Qt::AlignLeft);
}

QWidget* TNEN45F::BuildInputs() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The hint begins with the maximum, for example 60 followed by the caption asking for a value
    // within that many months.
    kanyu_ = NewAmountField(box, "KanyuNEdit", kInputDigits,
                            QString::number(maxMonths_) + t::kKanyuHintAfter);
    fuka_ = NewAmountField(box, "FukaNEdit", kInputDigits, t::kFukaHint);
    AddRow(grid, 0, t::kKanyu, kanyu_, NewLabel(box, t::kMonths));
    AddRow(grid, 1, t::kFuka, fuka_, NewLabel(box, t::kMonths));
    grid->setColumnStretch(2, 1);
    // The filter lets eventFilter record FocusIn on either input; Leaves depends on that record.
    kanyu_->installEventFilter(this);
    fuka_->installEventFilter(this);
    // editingFinished fires both on Enter and when focus leaves, so Leaves decides whether a given
    // signal counts.
    connect(kanyu_, &QLineEdit::editingFinished, this, &TNEN45F::KanyuLeft);
    connect(fuka_, &QLineEdit::editingFinished, this, &TNEN45F::FukaLeft);
    return box;
}

QWidget* TNEN45F::BuildResults() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("ResultTabs");
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(NewLabel(page, t::kEstimateNote), 0, Qt::AlignRight);
    layout->addWidget(BuildPaidGroup(page));
    layout->addWidget(BuildPensionGroup(page));
    catchUp_ = NewLabel(page, {}, "ResultLabel");
    catchUp_->setToolTip(t::kResultHint);
    QFont f = catchUp_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    catchUp_->setFont(f);
    layout->addWidget(catchUp_);
    layout->addStretch(1);
    tabs_->addTab(page, t::kResultTab);
    graph_ = new CatchUpGraph(tabs_);
    tabs_->addTab(graph_, t::kGraphTab);
    // The graph tab stays hidden until Compute finds a result that catches up.
    tabs_->setTabVisible(kGraphTabIndex, false);
    return tabs_;
}

QWidget* TNEN45F::BuildPaidGroup(QWidget* page) {
    auto* box = new QGroupBox(t::kPaidGroup, page);
    auto* grid = new QGridLayout(box);
    premiumText_ = NewFormulaField(box, "ResultEdit1");
    fukaPremiumText_ = NewFormulaField(box, "ResultEdit2");
    paid_ = NewResultField(box, "NofuPriceNEdit");
    AddRow(grid, 0, t::kPremium, premiumText_);
    AddRow(grid, 1, t::kFukaPremium, fukaPremiumText_);
    AddRow(grid, 2, t::kTotal, paid_, NewLabel(box, t::kYen));
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* TNEN45F::BuildPensionGroup(QWidget* page) {
    auto* box = new QGroupBox(t::kPensionGroup, page);
    auto* grid = new QGridLayout(box);
    newBasicText_ = NewFormulaField(box, "ResultEdit3");
    newFukaText_ = NewFormulaField(box, "ResultEdit4");
    yearly_ = NewResultField(box, "NenPriceNEdit");
    increase_ = NewResultField(box, "UpPriceNEdit");
    fullReached_ = Warning(NewLabel(box, t::kFullReached, "MangakuLabel"));
    fullReached_->hide();
    AddRow(grid, 0, t::kKiso, newBasicText_, fullReached_);
    AddRow(grid, 1, t::kFukaPension, newFukaText_);
    auto* total = FieldWith(yearly_, NewLabel(box, t::kYen));
    // FieldWith gave [yearly_, yen, stretch]. The inserts at 2, 3 and 4 put a gap, increase_ and
    // its caption before the stretch, which moves to the end and keeps the whole row packed left.
    total->insertSpacing(2, yearly_->fontMetrics().averageCharWidth() * 2);
    total->insertWidget(3, increase_);
    total->insertWidget(4, NewLabel(box, t::kIncreased));
    grid->addWidget(NewLabel(box, t::kTotal), 2, 0);
    grid->addLayout(total, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    return box;
}

// The typed value is truncated to an int, so results always work with whole months.
int TNEN45F::Kanyu() const {
    return static_cast<int>(kanyu_->value());
}

int TNEN45F::Fuka() const {
    return static_cast<int>(fuka_->value());
}

// Records the value as accepted too, so a later refused F is put back to it.
void TNEN45F::SetFuka(int months) {
    fuka_->setValue(months);
    acceptedFuka_ = months;
}

bool TNEN45F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Only FocusIn is recorded; the event is still passed on so the base class's own filtering
        // runs.
        entered_ = watched;
    }
    return Form::eventFilter(watched, event);
}

// A field is left once for each time it was entered: putting the cursor back after a refusal
// also takes it out of the field it was moving to, which was never entered.
bool TNEN45F::Leaves(QObject* field) {
    // While Clear is resetting the fields, every editingFinished is ignored, so moving focus there
    // raises no warning and runs no computation.
    if (clearing_ || entered_ != field) {
        return false;
    }
    // Consuming the record means only the first editingFinished after a FocusIn is checked; a
    // second one, such as Enter followed by focus loss, is ignored.
    entered_ = nullptr;
    return true;
}

void TNEN45F::KanyuLeft() {
    if (!Leaves(kanyu_)) {
        return;
    }
    // Example with maxMonths_ 60: K 70 is refused; K 30 with F 40 is accepted and F becomes 30.
    const KanyuCheck check = CheckKanyuLeft(Kanyu(), Fuka(), maxMonths_);
    if (!check.message.empty()) {
        // The refused value is replaced by the one accepted before, so K never holds a value above
        // maxMonths_ after leaving.
        kanyu_->setValue(acceptedKanyu_);
        Messages::Warn(this, Q(check.message), kanyu_);
        return;
    }
    acceptedKanyu_ = Kanyu();
    // SetFuka also records F as accepted, so an F lowered to K becomes the value a later refusal
    // returns to.
    SetFuka(check.fuka);
    Compute();
}

void TNEN45F::FukaLeft() {
    if (!Leaves(fuka_)) {
        return;
    }
    const FukaCheck check = CheckFukaLeft(Kanyu(), Fuka());
    if (!check.message.empty()) {
        // With K 0, F is zeroed and the warning is tied to the K field; otherwise F returns to its
        // last accepted value.
        SetFuka(check.toKanyu ? 0 : acceptedFuka_);
        Messages::Warn(this, Q(check.message), check.toKanyu ? kanyu_ : fuka_);
        return;
    }
    acceptedFuka_ = Fuka();
    Compute();
}

void TNEN45F::Compute() {
    // K 0 or less leaves nothing to simulate, so every result is emptied instead.
    if (Kanyu() <= 0) {
        ClearResults();
        return;
    }
    const IncreaseResult r = SimulateIncrease(base_, Kanyu(), Fuka());
    premiumText_->setText(Q(r.PremiumText));
    premiumText_->setToolTip(Hint(r.PremiumHint));
    fukaPremiumText_->setText(Q(r.FukaPremiumText));
    ShowAmount(paid_, r.Paid, r.PaidHint);
    newBasicText_->setText(Q(r.NewBasicText));
    fullReached_->setVisible(r.FullReached);
    newFukaText_->setText(Q(r.NewFukaText));
    ShowAmount(yearly_, r.Yearly, r.YearlyHint);
    ShowAmount(increase_, r.Increase, r.IncreaseHint);
    catchUp_->setText(Q(r.CatchUpText));
    if (r.CatchesUp) {
        graph_->Show(GraphOf(base_, r));
    } else {
        graph_->Clear();
    }
    // The graph tab is shown exactly when the increase pays the premiums back; otherwise the graph
    // is emptied and its tab hidden.
    tabs_->setTabVisible(kGraphTabIndex, r.CatchesUp);
}

void TNEN45F::ClearResults() {
    for (QLineEdit* field :
         {premiumText_, fukaPremiumText_, newBasicText_, newFukaText_, paid_, yearly_, increase_}) {
        ClearResult(field);
    }
    fullReached_->hide();
    catchUp_->clear();
    graph_->Clear();
    // The result page becomes current before the graph tab is hidden, so a hidden tab is never
    // left as the current one.
    tabs_->setCurrentIndex(0);
    tabs_->setTabVisible(kGraphTabIndex, false);
}

void TNEN45F::Clear() {
    // The flag stays up across the setFocus below, so the field losing focus is not checked;
    // FocusIn still records K as entered.
    clearing_ = true;
    kanyu_->setValue(0);
    acceptedKanyu_ = 0;
    SetFuka(0);
    ClearResults();
    kanyu_->setFocus();
    kanyu_->selectAll();
    clearing_ = false;
}

}  // namespace vernoa
