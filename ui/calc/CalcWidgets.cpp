/*
 * Builds the parts of small calculator forms: digit-limited amount inputs, read-only result
 * fields, buttons, caption rows and the overall layout. Input and result fields get a fixed width
 * from WidthFor for their number of digits. Results are written with ShowAmount, which puts the
 * engine's explanation in the tooltip, and ClearResult undoes it. A form calls DisconnectFields
 * while it is being destroyed, so focus-loss signals from its fields no longer reach it.
 */
#include "ui/calc/CalcWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QValidator>

#include "core/Rounding.h"

namespace vernoa::calc {

namespace {

// Digits only, separators allowed, at most `digits` digits.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(int digits, QObject* parent) : QValidator(parent), digits_(digits) {}
    State validate(QString& input, int&) const override {
        // Commas are dropped before counting, so "1,234" counts as four digits.
        const QString bare = QString(input).remove(',');
        for (const QChar c : bare) {
            // isDigit also accepts non-ASCII digits, so anything above '9', such as full-width
            // digits, is rejected. An empty input passes as zero digits.
            if (!c.isDigit() || c.unicode() > '9') {
                return Invalid;
            }
        }
        // Too many digits is Invalid, not Intermediate, so the extra key press is refused
        // outright.
        return bare.size() <= digits_ ? Acceptable : Invalid;
    }

private:
    int digits_;
};

int WidthFor(const QWidget* w, int digits) {
    // Room for the digits, one separator per three digits, and two spare: 7 digits measure eleven
    // nines.
    return w->fontMetrics().horizontalAdvance(QString(digits + digits / 3 + 2, QChar('9')));
}

}  // namespace

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Hint(const std::string& text) {
    // Turns the engine's "\r\n" line ends into "\n".
    return Q(text).replace("\r\n", "\n");
}

QString AmountText(double yen) {
    return Q(FormatAmount(yen));
}

AmountEdit* NewAmountField(QWidget* parent, const char* name, int digits, const QString& hint) {
    auto* edit = new AmountEdit(parent);
    edit->setObjectName(name);
    // The validator is parented to the edit, which owns it.
    edit->setValidator(new DigitsValidator(digits, edit));
    edit->setToolTip(hint);
    edit->setFixedWidth(WidthFor(edit, digits));
    edit->setValue(0);
    return edit;
}

QLineEdit* NewResultField(QWidget* parent, const char* name, int digits) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    // NoFocus keeps the result out of the tab order.
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(WidthFor(field, digits));
    return field;
}

void ShowAmount(QLineEdit* field, double yen, const std::string& hint) {
    field->setText(AmountText(yen));
    field->setToolTip(Hint(hint));
}

void ClearResult(QLineEdit* field) {
    field->clear();
    // The explanation tooltip is cleared along with the text.
    field->setToolTip({});
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

void LayOutCalculator(QWidget* form, QPushButton* close, std::initializer_list<QWidget*> parts,
                      const QString& status) {
    auto* line = new QStatusBar(form);
    line->setObjectName("statusLine");
    line->showMessage(status);
    line->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(close, 0, Qt::AlignLeft);
    for (QWidget* part : parts) {
        layout->addWidget(part);
    }
    layout->addWidget(line);
}

void DisconnectFields(QWidget* form) {
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        // Cuts every connection from the field's signals to the form.
        field->disconnect(form);
    }
}

QGridLayout* PromptedGrid(QWidget* group, const QString& prompt) {
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(prompt, group));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    return grid;
}

void AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, QWidget* after) {
    // The caption label gets the same parent as the field.
    QWidget* parent = field->parentWidget();
    grid->addWidget(new QLabel(caption, parent), row, 0);
    if (after == nullptr) {
        grid->addWidget(field, row, 1);
        return;
    }
    // With something after the field, both go on one line that spans columns 1 and 2, and the
    // stretch keeps them at the left.
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(after);
    line->addStretch(1);
    grid->addLayout(line, row, 1, 1, 2);
}

}  // namespace vernoa::calc
