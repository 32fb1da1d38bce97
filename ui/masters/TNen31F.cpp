/*
 * Edits and registers the model raise coefficients, one per age from 20 upwards, and draws them as
 * a line graph. Maintain runs the screen modally and returns what Register last stored, and
 * MaintainIn points the writer at the data folder and hands a registered row to the data module's
 * master lists. The graph tab redraws from the edits' current text on every tab switch, and
 * Register and reject both read the edits through Shown. stored_ is the baseline that reject
 * compares against, and it moves only after the writer succeeds.
 */
#include "ui/masters/TNen31F.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/Application.h"
#include "app/DataModule.h"
#include "app/Messages.h"
#include "case/MasterMaintenance.h"
#include "ui/masters/ClosingQuestion.h"
#include "ui/masters/ModelPatternTexts.h"

namespace vernoa {

namespace t = texts::model_pattern;

namespace {

constexpr int kFirstAge = 20;
constexpr int kAgesPerColumn = 10;
constexpr int kColumns = 4;
constexpr int kAxisEndAge = 60;
constexpr int kScaleStep = 5;  // the scale's top is a multiple of this, labelled in fifths
// Four digits and one decimal.
constexpr const char* kCoefficientPattern = "[0-9]{0,4}(\\.[0-9]?)?";

// Changes are judged on this one-decimal text, so 2.04 and 2.0 both read "2.0" and count as
// unchanged.
QString CoefficientText(double v) {
    return QString::number(v, 'f', 1);
}

}  // namespace

// The coefficients drawn against age: ages 20 to 60 across, the scale up the side.
class CoefficientGraph : public QWidget {
public:
    explicit CoefficientGraph(QWidget* parent) : QWidget(parent) {
        setObjectName("CoefficientGraph");
        setMinimumSize(480, 300);
    }
    void SetCoefficients(const ModelRaiseRow& c) {
        coefficients_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const QFontMetrics fm = p.fontMetrics();
        // The left margin fits a five-digit scale label plus a gap, and the plot leaves one text
        // line at the top and a row for the age labels below.
        const int left = fm.horizontalAdvance("99999") + 12;
        const int bottom = height() - fm.height() - 12;
        const QRect plot(left, fm.height(), width() - left - 16, bottom - fm.height());
        double largest = 0;
        for (double c : coefficients_) {
            largest = std::max(largest, c);
        }
        // The scale's top is the largest coefficient rounded up to a multiple of 5, and at least
        // 5. For example, a largest of 12.3 gives ceil(2.46) = 3, so the top is 15 and the lines
        // are labelled 0, 3, 6, 9, 12 and 15. A row of zeros or negatives gives 5.
        const double top = std::max(1.0, std::ceil(largest / kScaleStep)) * kScaleStep;
        p.setPen(palette().color(QPalette::Mid));
        for (int k = 0; k <= 5; ++k) {
            const int y = plot.bottom() - plot.height() * k / 5;
            p.drawLine(plot.left(), y, plot.right(), y);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(0, y - fm.height() / 2, left - 6, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(top * k / 5, 'g', 6));
            p.setPen(palette().color(QPalette::Mid));
        }
        const auto x = [&](double age) {
            return plot.left() +
                   static_cast<int>(plot.width() * (age - kFirstAge) / (kAxisEndAge - kFirstAge));
        };
        const auto y = [&](double v) {
            return plot.bottom() - static_cast<int>(plot.height() * std::max(0.0, v) / top);
        };
        p.setPen(palette().color(QPalette::Text));
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        for (int age = kFirstAge; age <= kAxisEndAge; age += kScaleStep) {
            p.drawText(QRect(x(age) - 20, plot.bottom() + 4, 40, fm.height()), Qt::AlignCenter,
                       QString::number(age));
        }
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Coefficient i is plotted at age 20 + i, and each segment joins it to the one before it.
        // Values below zero are drawn on the axis.
        for (size_t i = 1; i < coefficients_.size(); ++i) {
            p.drawLine(x(kFirstAge + static_cast<double>(i) - 1), y(coefficients_[i - 1]),
                       x(kFirstAge + static_cast<double>(i)), y(coefficients_[i]));
        }
    }

private:
    ModelRaiseRow coefficients_{};
};

// registered_ is set only by a successful Register, so closing without one returns nothing.
std::optional<ModelRaiseRow> TNen31F::Maintain(QWidget* parent, const ModelRaiseRow& stored,
                                               FactorsWriter write) {
    TNen31F screen(stored, std::move(write), parent);
    screen.exec();
    return screen.registered();
}

void TNen31F::MaintainIn(QWidget* parent, DataModule& data) {
    const std::string folder = data.DataFolder();
    try {
        // The writer captures folder by reference, which holds because it is only called while
        // Maintain's modal loop runs inside this scope.
        const std::optional<ModelRaiseRow> registered =
            Maintain(parent, data.masters().modelRaise,
                     [&folder](const ModelRaiseRow& row) { return StoreModelRaise(folder, row); });
        if (registered) {
            MasterLists masters = data.masters();
            masters.modelRaise = *registered;
            data.SetMasters(masters);
        }
    } catch (const std::exception& e) {
        // Any std::exception from the screen or the store is reported here and does not reach the
        // caller.
        ReportFailure(e);
    }
}

TNen31F::TNen31F(const ModelRaiseRow& stored, FactorsWriter write, QWidget* parent)
    : Form(parent), stored_(stored), write_(std::move(write)) {
    setObjectName("TNen31F");
    setWindowTitle(t::kCaption);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    tabs_->addTab(BuildEntryTab(), t::kEntryTab);
    graph_ = new CoefficientGraph(this);
    tabs_->addTab(graph_, t::kGraphTab);
    // Because the graph reads the edits' text, unregistered entries show on it before they are
    // stored.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { graph_->SetCoefficients(Shown()); });
    auto* registerButton = new QPushButton(t::kRegister, this);
    registerButton->setObjectName("RegisterButton");
    auto* backButton = new QPushButton(t::kBack, this);
    backButton->setObjectName("BackButton");
    for (QPushButton* b : {registerButton, backButton}) {
        b->setAutoDefault(false);
    }
    connect(registerButton, &QPushButton::clicked, this, &TNen31F::Register);
    connect(backButton, &QPushButton::clicked, this, &TNen31F::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(registerButton);
    buttons->addWidget(backButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    BindFunctionKeys();
    graph_->SetCoefficients(stored_);
    // edits_[0] exists only because BuildEntryTab ran earlier in the constructor.
    edits_[0]->setFocus();
}

QWidget* TNen31F::BuildEntryTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    for (int column = 0; column < kColumns; ++column) {
        grid->addWidget(new QLabel(t::kColumnHeading, tab), 0, column * 2, 1, 2);
    }
    for (size_t i = 0; i < edits_.size(); ++i) {
        const int age = kFirstAge + static_cast<int>(i);
        // Edit i goes to column i / 10 and grid row i % 10 + 1, with row 0 holding the headings.
        // For example, i = 23 is age 43 in grid row 4, with its label in grid column 4 and its
        // edit in grid column 5.
        const int column = static_cast<int>(i) / kAgesPerColumn;
        const int line = static_cast<int>(i) % kAgesPerColumn + 1;
        auto* label = new QLabel(QString::number(age), tab);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(CoefficientText(stored_[i]), tab);
        edit->setObjectName(QString("ModelEdit%1").arg(age));
        edit->setAlignment(Qt::AlignRight);
        // The pattern also allows an empty text, which Shown reads as 0 and Register refuses.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(kCoefficientPattern), edit));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("9999.9") +
                            2 * edit->fontMetrics().averageCharWidth() + 8);
        label->setBuddy(edit);
        grid->addWidget(label, line, column * 2);
        grid->addWidget(edit, line, column * 2 + 1);
        edits_[i] = edit;
    }
    grid->setColumnStretch(kColumns * 2, 1);
    grid->setRowStretch(kAgesPerColumn + 1, 1);
    return tab;
}

ModelRaiseRow TNen31F::Shown() const {
    ModelRaiseRow shown{};
    for (size_t i = 0; i < edits_.size(); ++i) {
        // Text that is not a number, such as an empty edit or a lone ".", converts to 0.
        shown[i] = edits_[i]->text().toDouble();
    }
    return shown;
}

bool TNen31F::Register() {
    const ModelRaiseRow shown = Shown();
    for (size_t i = 0; i < shown.size(); ++i) {
        // The first zero stops registration, and the entry tab is brought forward so the edit
        // named in the warning is visible.
        if (shown[i] == 0) {
            tabs_->setCurrentIndex(0);
            Messages::Warn(this, t::kZeroRefused, edits_[i]);
            return false;
        }
    }
    if (!write_(shown)) {
        Messages::Error(this, t::kNotRegistered);
        return false;
    }
    stored_ = shown;
    registered_ = shown;
    for (size_t i = 0; i < edits_.size(); ++i) {
        // Rewriting the edits in one-decimal form turns "3" into "3.0", which matches the text
        // that reject compares.
        edits_[i]->setText(CoefficientText(shown[i]));
    }
    Messages::Inform(this, t::kRegistered);
    return true;
}

void TNen31F::reject() {
    const ModelRaiseRow shown = Shown();
    bool changed = false;
    for (size_t i = 0; i < shown.size(); ++i) {
        changed = changed || CoefficientText(shown[i]) != CoefficientText(stored_[i]);
    }
    if (!changed) {
        Form::reject();
        return;
    }
    AskBeforeClosing(
        this, t::kChangedQuestion,
        [this] {
            // After a yes, the screen closes only if Register succeeds, so a zero or a failed
            // write keeps it open. A no closes without storing.
            if (Register()) {
                Form::reject();
            }
        },
        [this] { Form::reject(); });
}

}  // namespace vernoa
