/*
 * Builds and runs the averages page. It has two group boxes of eight amount fields each, an
 * all-months row and a to-date row of four. The kosei box also holds the model wage, the bonus
 * list and four pattern buttons. The page edits its own copy_ of the average block. Fill loads the
 * copy and ShowValues pushes it to the widgets while filling_ is set. Typing, focus-out and
 * averages() pull widget values back through ReadFields. Arrange must come before FocusFirst,
 * focus-out copying and CheckMissing, because they all read the stored arrangement.
 */
#include "ui/main/AveragesPage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "ui/Fields.h"
#include "ui/main/AveragesTexts.h"

namespace vernoa {

namespace at = texts::averages;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Whole yen of up to seven digits, with or without thousands separators.
AmountEdit* NewAmountField(QWidget* parent, const char* name) {
    // Validation is done by the pattern, not by the field: up to seven digits, each optionally
    // followed by one comma, so a separator is accepted anywhere. The width is half again that of
    // the widest seven-digit amount.
    auto* field = new AmountEdit(parent);
    field->setObjectName(name);
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression("(?:[0-9],?){0,7}"), field));
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("9,999,999") * 3 / 2);
    return field;
}

QLabel* NewHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

AveragesPage::AveragesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("AveragesPage");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildKosei());
    layout->addWidget(BuildKyosai());
    layout->addStretch(1);
}

// One row of four fields, headed by the April 2003 split and the revaluation.
QWidget* AveragesPage::BuildFieldGroup(QWidget* parent, int first, const char* name,
                                       const QString& caption) {
    auto* group = new QWidget(parent);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    // The four headings stand over the four consecutive AverageField indices first to first+3, in
    // that order.
    const QString headings[] = {at::kBefore2003, QString(at::kBefore2003) + at::kOld, at::kFrom2003,
                                QString(at::kFrom2003) + at::kOld};
    auto* captionLabel = new QLabel(caption, group);
    // Both rows of a family take the width of the longer caption, so that their fields line up.
    captionLabel->setFixedWidth(
        captionLabel->fontMetrics().horizontalAdvance(QString(at::kToDate) + "の" + at::kCurrent) +
        captionLabel->fontMetrics().horizontalAdvance("　"));
    grid->addWidget(captionLabel, 1, 0);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(NewHeading(headings[i], group), 0, i + 1);
        const AverageField field = AverageFieldAt(first + i);
        AmountEdit* edit = NewAmountField(group, AverageFieldName(field));
        // fields_ is indexed by AverageField value, so first must be 0, 4, 8 or 12 for each row to
        // fill only its own four slots.
        fields_[static_cast<size_t>(first + i)] = edit;
        grid->addWidget(edit, 1, i + 1);
        // On each edit every field is written back into copy_ before changed is emitted, so a
        // listener that reads averages() sees the new value.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            ReadFields();
            emit changed();
        });
        // The page filters every amount field, but eventFilter acts only on the focus-out of
        // fields 0 and 8.
        edit->installEventFilter(this);
    }
    grid->setColumnStretch(5, 1);
    return group;
}

QGroupBox* AveragesPage::BuildKosei() {
    auto* panel = new QGroupBox(at::kKoseiPanel, this);
    panel->setObjectName("KoseiPanel");
    auto* layout = new QVBoxLayout(panel);
    kosei_ = panel;
    layout->addWidget(
        BuildFieldGroup(panel, 0, "KoseiAllPanel", QString(at::kAllMonths) + "の" + at::kCurrent));
    kosei2_ = BuildFieldGroup(panel, 4, "Kosei2Panel", QString(at::kToDate) + "の" + at::kCurrent);
    layout->addWidget(kosei2_);
    auto* note = new QLabel(at::kNote, panel);
    note->setObjectName("AveragesNote");
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(BuildModel(panel));
    auto* monthly = new QLabel(QString(at::kMonthlyHeading) + "　… " + at::kMonthlyKosei, panel);
    monthly->setObjectName("MonthlyHeading");
    monthly->setToolTip(at::kMonthlyHint);
    layout->addWidget(monthly);
    return panel;
}

QWidget* AveragesPage::BuildModel(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    model_ = new QWidget(box);
    model_->setObjectName("ModelPanel");
    auto* grid = new QGridLayout(model_);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(at::kModelHeading, model_);
    heading->setObjectName("ModelCaption");
    grid->addWidget(heading, 0, 0, 1, 4);
    wageLabel_ = new QLabel(at::kCurrentWage, model_);
    wageLabel_->setObjectName("KoChinLabel");
    grid->addWidget(wageLabel_, 1, 0);
    modelWage_ = NewAmountField(model_, "ModelKoEdit");
    modelWage_->setToolTip(at::kModelWageHint);
    grid->addWidget(modelWage_, 1, 1);
    connect(modelWage_, &QLineEdit::textEdited, this, [this] {
        // The model wage goes straight into copy_ on each edit. ReadFields also rereads it, so
        // either path leaves KO_MODEL matching the field.
        copy_.KO_MODEL = static_cast<int>(modelWage_->value());
        emit changed();
    });
    bonus_ = new QComboBox(model_);
    bonus_->setObjectName("ComboBox1");
    bonus_->setToolTip(at::kBonusHint);
    for (const char* item : at::kBonusItems) {
        bonus_->addItem(item);
    }
    grid->addWidget(bonus_, 1, 2);
    connect(bonus_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The guard keeps ShowValues' setCurrentIndex from writing the index back and emitting
        // changed while values are being shown.
        if (!filling_) {
            copy_.KO_SYOUYO_TUKI = index;
            emit changed();
        }
    });
    auto* caption = new QLabel(at::kModelCaption, model_);
    caption->setObjectName("ModelPatternCaption");
    grid->addWidget(caption, 2, 0);
    for (int p = 0; p < 4; ++p) {
        auto* button = new QPushButton(at::kPatternButtons[p], model_);
        button->setObjectName(QString("PatternButton%1").arg(p + 1));
        button->setToolTip(at::kPatternHints[p]);
        grid->addWidget(button, 2 + p, 1, Qt::AlignLeft);
        grid->addWidget(new QLabel(at::kPatternNames[p], model_), 2 + p, 2, 1, 2);
        // Positions 0 to 3 become patterns 1 to 4. That number is stored in KO_MODEL_TYPE and sent
        // with patternChosen.
        connect(button, &QPushButton::clicked, this, [this, p] { ChoosePattern(p + 1); });
    }
    grid->setColumnStretch(4, 1);
    outer->addWidget(model_);
    patternLabel_ = new QLabel(box);
    patternLabel_->setObjectName("KoseiEntryLabel");
    patternLabel_->setToolTip(at::kPatternLabelHint);
    outer->addWidget(patternLabel_);
    return box;
}

QGroupBox* AveragesPage::BuildKyosai() {
    auto* panel = new QGroupBox(at::kKyosaiPanel, this);
    panel->setObjectName("KyosaiPanel");
    auto* layout = new QVBoxLayout(panel);
    kyosai_ = panel;
    layout->addWidget(
        BuildFieldGroup(panel, 8, "KyosaiAllPanel", QString(at::kAllMonths) + "の" + at::kCurrent));
    kyosai2_ =
        BuildFieldGroup(panel, 12, "Kyosai2Panel", QString(at::kToDate) + "の" + at::kCurrent);
    layout->addWidget(kyosai2_);
    auto* note = new QLabel(at::kKyosaiNote, panel);
    note->setObjectName("KyosaiNote");
    note->setWordWrap(true);
    layout->addWidget(note);
    return panel;
}

void AveragesPage::Arrange(const AveragesArrangement& layout) {
    layout_ = layout;
    // Disabling kosei_ also disables kosei2_ and the model controls, because they are its
    // children. The same holds for kyosai_ and kyosai2_.
    kosei_->setEnabled(layout.groups.kosei);
    kosei2_->setEnabled(layout.groups.kosei2);
    kyosai_->setEnabled(layout.groups.kyosai);
    kyosai2_->setEnabled(layout.groups.kyosai2);
    model_->setEnabled(layout.modelEnabled);
    wageLabel_->setText(Q(layout.wageLabel));
}

void AveragesPage::Fill(const T_JNJR96_REC& averages, const std::string& patternLabel) {
    copy_ = averages;
    patternLabel_->setText(Q(patternLabel));
    ShowValues();
}

void AveragesPage::ShowValues() {
    filling_ = true;
    for (int i = 0; i < kAverageFieldCount; ++i) {
        fields_[static_cast<size_t>(i)]->setValue(AverageValue(copy_, AverageFieldAt(i)));
    }
    modelWage_->setValue(copy_.KO_MODEL);
    // A stored index outside the list only changes what is shown. With n items, n or more shows
    // item n-1 and a negative value shows item 0. Because of filling_, copy_ keeps the stored
    // value until the adviser chooses.
    bonus_->setCurrentIndex(std::clamp(copy_.KO_SYOUYO_TUKI, 0, bonus_->count() - 1));
    filling_ = false;
}

void AveragesPage::ReadFields() {
    // Disabled fields are read too, so copy_ always mirrors every widget. The bonus is not read
    // here, since its handler updates copy_ on each change.
    for (int i = 0; i < kAverageFieldCount; ++i) {
        AverageValue(copy_, AverageFieldAt(i)) =
            static_cast<int>(fields_[static_cast<size_t>(i)]->value());
    }
    copy_.KO_MODEL = static_cast<int>(modelWage_->value());
}

const T_JNJR96_REC& AveragesPage::averages() {
    ReadFields();
    return copy_;
}

QString AveragesPage::patternLabel() const {
    return patternLabel_->text();
}

bool AveragesPage::eventFilter(QObject* watched, QEvent* event) {
    // Leaving an all-months field reads all fields, then copies that field's value into the
    // family's other enabled fields and shows the result. A 0 copies nothing. The event still goes
    // on to QWidget::eventFilter, so focus-out is not swallowed.
    if (event->type() == QEvent::FocusOut) {
        const auto family = watched == fields_[0]   ? std::optional(RemunerationMode::Kosei)
                            : watched == fields_[8] ? std::optional(RemunerationMode::Kyosai)
                                                    : std::nullopt;
        if (family) {
            ReadFields();
            CopyFromAllMonths(copy_, *family, layout_.groups);
            ShowValues();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AveragesPage::FocusFirst() {
    // FirstFocus decides from the stored arrangement. With neither family enabled, focus stays
    // where it is.
    switch (FirstFocus(layout_)) {
        case AverageFocus::ModelWage:
            modelWage_->setFocus();
            break;
        case AverageFocus::HyoKo:
            fields_[0]->setFocus();
            break;
        case AverageFocus::HyoKyo:
            fields_[8]->setFocus();
            break;
        case AverageFocus::None:
            break;
    }
}

bool AveragesPage::CheckMissing(bool disabilityMode, double koseiPre2003, double kyosaiPre2003) {
    // averages() first reads the widgets, so a value still being typed counts. check.field indexes
    // fields_ directly, which relies on each field's slot equalling its AverageField value.
    const AverageCheck check = FirstMissingAverage(averages(), layout_.groups, koseiPre2003,
                                                   kyosaiPre2003, disabilityMode);
    if (check.Passed()) {
        return true;
    }
    Messages::Warn(this, Q(check.message), fields_[static_cast<size_t>(check.field)]);
    return false;
}

void AveragesPage::ChoosePattern(int pattern) {
    ReadFields();
    // A model wage of 0 or less refuses the pattern, warns with the wage label plus kEnterSuffix
    // and focuses the wage field. Nothing in copy_ changes then.
    const std::string refusal = PatternRefusal(copy_.KO_MODEL, wageLabel_->text().toStdString());
    if (!refusal.empty()) {
        Messages::Warn(this, Q(refusal), modelWage_);
        return;
    }
    const Date today = ProgramToday();
    // The pattern and today's date are stored, and the label is updated before either signal goes
    // out. That way patternChosen listeners see the new label, as the header promises.
    copy_.KO_MODEL_TYPE = pattern;
    copy_.KO_DAY = today;
    patternLabel_->setText(Q(PatternLabel(pattern, today)));
    emit changed();
    emit patternChosen(pattern);
}

}  // namespace vernoa
