/*
 * Builds the detail window of a simulation: an annual or monthly choice, up to kPanels
 * side-by-side panels of read-only amount lines, and a favoured mark under each panel. The
 * constructor lays out every panel once through BuildPanel, which stores each caption, field, box,
 * column and mark by panel and line. ShowDetail stores the request, and Fill redraws everything
 * from it, hiding the columns past the request's panels. The unit choice is kept in a file-level
 * variable, so a later window opens with the last unit chosen.
 */
#include "ui/benefit/TNEN2EF.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "core/Rounding.h"
#include "ui/benefit/TNEN2EFTexts.h"

namespace vernoa {

namespace dt = texts::detail;

namespace {

// The line names, which are the objectNames of the fields (the captions' add "Label").
constexpr const char* kLineNames[kDetailLines] = {
    "Kiso",   "Kosei", "Kyosai",      "Stop",        "PensionTotal",    "KoyoBenefit",
    "Salary", "Bonus", "SalaryTotal", "IncomeTotal", "IncomeCumulative"};

// The detail texts of the pensions are long: their hints stay open while the mouse rests.
constexpr int kHintWithoutTimeLimit = std::numeric_limits<int>::max();
// Room around the digits of an amount field.
constexpr int kFieldMargin = 12;

// The unit is kept for the next opening while the program runs.
DetailUnit rememberedUnit = DetailUnit::Annual;

bool IsPensionLine(int line) {
    // Relies on the pension lines coming first in DetailLine, up to and including Kyosai;
    // reordering the enum changes which lines get unlimited hints.
    return line <= static_cast<int>(DetailLine::Kyosai);
}

// The lines that only the in-service simulation fills; disabled when opened from the receipt
// page.
bool IsWorkLine(int line) {
    const auto l = static_cast<DetailLine>(line);
    return l == DetailLine::Stop || l == DetailLine::KoyoBenefit || l == DetailLine::Salary ||
           l == DetailLine::Bonus;
}

// A line with a rule above it: the sums.
bool StartsGroup(int line) {
    const auto l = static_cast<DetailLine>(line);
    // A rule is drawn above PensionTotal, SalaryTotal and IncomeTotal, setting the sums apart from
    // the lines they add up.
    return l == DetailLine::PensionTotal || l == DetailLine::SalaryTotal ||
           l == DetailLine::IncomeTotal;
}

}  // namespace

TNEN2EF::TNEN2EF(const QString& clientName, QWidget* parent) : Form(parent) {
    setObjectName("TNEN2EF");
    // Deleted on close and not modal, so a caller must not use the pointer once the window is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(dt::kCaption);
    // The client's name is captured by value for the window's hard copy.
    SetHardCopyName([clientName] { return clientName; });
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* display = new QGroupBox(dt::kDisplay, this);
    display->setObjectName("DisplayGroup");
    auto* displayLayout = new QHBoxLayout(display);
    annual_ = new QRadioButton(dt::kAnnual, display);
    annual_->setObjectName("AnnualRadio");
    monthly_ = new QRadioButton(dt::kMonthly, display);
    monthly_->setObjectName("MonthlyRadio");
    displayLayout->addWidget(annual_);
    displayLayout->addWidget(monthly_);
    auto* units = new QButtonGroup(this);
    units->addButton(annual_, static_cast<int>(DetailUnit::Annual));
    units->addButton(monthly_, static_cast<int>(DetailUnit::Monthly));
    top->addWidget(display);
    top->addStretch(1);
    unitLabel_ = new QLabel(this);
    unitLabel_->setObjectName("UnitLabel");
    top->addWidget(unitLabel_, 0, Qt::AlignBottom);
    layout->addLayout(top);

    auto* panels = new QHBoxLayout;
    for (int i = 0; i < kPanels; ++i) {
        panels->addWidget(BuildPanel(i));
    }
    layout->addLayout(panels, 1);

    auto* buttons = new QHBoxLayout;
    auto* tax = new QPushButton(dt::kTax, this);
    tax->setObjectName("TaxButton");
    tax->setEnabled(false);
    auto* ok = new QPushButton(dt::kOk, this);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    buttons->addWidget(tax);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    (rememberedUnit == DetailUnit::Monthly ? monthly_ : annual_)->setChecked(true);
    // The initial button is checked before this connection, and idClicked comes only from clicks,
    // so opening the window does not rewrite the remembered unit.
    connect(units, &QButtonGroup::idClicked, this,
            [this](int id) { UnitChosen(static_cast<DetailUnit>(id)); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

QWidget* TNEN2EF::BuildPanel(int index) {
    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(column);
    box->setObjectName(QString("Panel%1").arg(index + 1));
    auto* grid = new QGridLayout(box);
    int gridRow = 0;
    // gridRow advances past each rule as well as each line, so every caption and its field share a
    // row below any rules.
    for (int line = 0; line < kDetailLines; ++line) {
        if (StartsGroup(line)) {
            auto* rule = new QFrame(box);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            grid->addWidget(rule, gridRow++, 0, 1, 2);
        }
        auto* caption = new QLabel(dt::kLines[line], box);
        caption->setObjectName(QString(kLineNames[line]) + "Label");
        auto* field = new QLineEdit(box);
        field->setObjectName(kLineNames[line]);
        field->setReadOnly(true);
        // The fields only show figures; without focus they are left out of keyboard navigation.
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignRight);
        // Wide enough for a nine-digit amount with separators, plus a margin.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance("999,999,999") +
                               kFieldMargin);
        if (IsPensionLine(line)) {
            field->setToolTipDuration(kHintWithoutTimeLimit);
        }
        grid->addWidget(caption, gridRow, 0);
        grid->addWidget(field, gridRow++, 1);
        captions_[index][line] = caption;
        // Stored by panel and line so FillPanel can update them directly.
        fields_[index][line] = field;
    }
    columnLayout->addWidget(box, 1);
    auto* mark = new QLabel(column);
    mark->setObjectName(QString("Favoured%1").arg(index + 1));
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet("color: red; font-weight: bold");
    // The minimum height keeps room for an empty mark, so the panels do not shift when one becomes
    // favoured.
    mark->setMinimumHeight(mark->fontMetrics().height());
    columnLayout->addWidget(mark);
    columns_[index] = column;
    panels_[index] = box;
    marks_[index] = mark;
    return column;
}

void TNEN2EF::ShowDetail(DetailRequest request) {
    // The request is kept so a later change of unit can refill from it.
    request_ = std::move(request);
    setWindowTitle(QString::fromStdString(request_.title));
    Fill();
    // The dialog narrows again when a second panel is hidden.
    layout()->activate();
    resize(sizeHint());
}

void TNEN2EF::UnitChosen(DetailUnit unit) {
    // Stored before refilling, so the choice outlives this window.
    rememberedUnit = unit;
    Fill();
}

void TNEN2EF::Fill() {
    // The unit is read from this window's buttons, not from the remembered value, so each open
    // window follows its own choice.
    const DetailUnit unit = monthly_->isChecked() ? DetailUnit::Monthly : DetailUnit::Annual;
    unitLabel_->setText(QString::fromStdString(UnitLabel(unit)));
    const std::optional<size_t> favoured = FavouredPanel(request_);
    for (int i = 0; i < kPanels; ++i) {
        const bool shown = static_cast<size_t>(i) < request_.panels.size();
        columns_[i]->setVisible(shown);
        if (shown) {
            FillPanel(i, request_.panels[i], unit);
        }
        // With no favoured panel (an empty optional) every mark is cleared; marks of hidden
        // columns are cleared as well.
        marks_[i]->setText(favoured == static_cast<size_t>(i) ? dt::kFavoured : "");
    }
}

void TNEN2EF::FillPanel(int index, const DetailPanelSource& source, DetailUnit unit) {
    const DetailPanelView view = PanelView(source, unit);
    panels_[index]->setTitle(QString::fromStdString(source.heading));
    for (int line = 0; line < kDetailLines; ++line) {
        QLineEdit* field = fields_[index][line];
        field->setText(QString::fromStdString(FormatAmount(view.amounts[line])));
        field->setToolTip(QString::fromStdString(view.hints[line]));
        // On the receipt page the captions of the work lines are greyed; their fields are still
        // filled.
        captions_[index][line]->setEnabled(!(request_.receiptPage && IsWorkLine(line)));
    }
}

}  // namespace vernoa
