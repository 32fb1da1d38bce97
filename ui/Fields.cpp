/*
 * Provides date, year-month, amount and byte-limited text inputs. All of them share one file-wide
 * PickerSettings, which SetPickerSettings replaces and which every picker opened afterwards reads.
 * A date field's click or key runs OpenPicker, then Pick, Accept, CheckedDate and finally setDate.
 * YearMonthField overrides only Pick and Accept, to change the picker and to pad the result to a
 * first-of-month date.
 */
#include "ui/Fields.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include "app/DatePickers.h"
#include "app/Messages.h"
#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/DateParse.h"
#include "core/Era.h"

namespace vernoa {

namespace {

PickerSettings g_pickers;

// Where a picker opens: over the field's window.
constexpr int kPickerOffsetX = 30;
// Example: a window frame at (100, 50) puts the picker's corner at (130, 170).
constexpr int kPickerOffsetY = 120;

QPoint PickerPosition(const QWidget* field) {
    const QRect frame = field->window()->frameGeometry();
    return {frame.left() + kPickerOffsetX, frame.top() + kPickerOffsetY};
}

}  // namespace

void SetPickerSettings(const PickerSettings& settings) {
    g_pickers = settings;
}

QString PickDateOver(const QWidget* widget) {
    const QPoint at = PickerPosition(widget);
    return PickDate(g_pickers.inputMode, at.x(), at.y(), g_pickers.keyPath);
}

DateField::DateField(QWidget* parent, QString pattern)
    : QLineEdit(parent), pattern_(std::move(pattern)) {
    setReadOnly(true);
}

// Emits dateChanged on every call, even when the date is unchanged or empty; clearDate also goes
// through here, so clearing emits too.
void DateField::setDate(const Date& date) {
    date_ = date;
    setText(QString::fromStdString(FormatDate(date, pattern_.toStdString())));
    emit dateChanged(date_);
}

void DateField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled()) {
        OpenPicker();
    }
}

void DateField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        clearDate();
        return;
    }
    const QString text = event->text();
    // Any other key, such as Tab, goes to the line edit; the field is read-only, so no typed text
    // lands in it.
    if (event->key() == Qt::Key_Space || (!text.isEmpty() && text.at(0).isLetterOrNumber())) {
        OpenPicker();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::OpenPicker() {
    const QString picked = Pick();
    // A cancelled picker returns empty and leaves the current date untouched; a date that Accept
    // refuses keeps it as well.
    if (!picked.isEmpty()) {
        Accept(picked);
    }
}

QString DateField::Pick() {
    return PickDateOver(this);
}

Date DateField::CheckedDate(const QString& picked) {
    const Date date = ParseEightDigitsOrEmpty(picked.toStdString());
    if (!date.empty() && IsOldLawDate(date)) {
        Messages::Warn(this, kOldLawDateMessage, this);
        return {};
    }
    return date;
}

bool DateField::Accept(const QString& picked) {
    const Date date = CheckedDate(picked);
    if (date.empty()) {
        return false;
    }
    setDate(date);
    return true;
}

YearMonthField::YearMonthField(QWidget* parent, bool alwaysMonthPicker, QString pattern)
    : DateField(parent, std::move(pattern)), alwaysMonthPicker_(alwaysMonthPicker) {}

int YearMonthField::monthNumber() const {
    return date().empty() ? 0 : MonthNumberOfDate(date());
}

void YearMonthField::setMonthNumber(int month) {
    setDate(month == 0 ? Date{} : FirstDayOfMonthNumber(month));
}

QString YearMonthField::Pick() {
    if (alwaysMonthPicker_ || g_pickers.monthCalendar) {
        const QPoint at = PickerPosition(this);
        return ShowMonCalendar(at.x(), at.y());
    }
    return DateField::Pick();
}

bool YearMonthField::Accept(const QString& picked) {
    // A month picker's "202404" and a day picker's "20240415" both become "20240401".
    return DateField::Accept(picked.size() == 6 ? picked + "01" : picked.left(6) + "01");
}

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]{0,15}"), this));
}

long long AmountEdit::value() const {
    // Commas are dropped wherever they were typed, and an empty or unparsable text yields 0; for
    // example, "1,23,4" gives 1234.
    return QString(text()).remove(',').toLongLong();
}

void AmountEdit::setValue(long long yen) {
    setText(QLocale(QLocale::English).toString(yen));
}

void AmountEdit::focusOutEvent(QFocusEvent* event) {
    // Rewrites the text with English digit grouping when the field loses focus, so "1234567" reads
    // "1,234,567".
    setValue(value());
    QLineEdit::focusOutEvent(event);
}

ByteWidthValidator::ByteWidthValidator(int width, QObject* parent)
    : QValidator(parent), width_(width) {}

QValidator::State ByteWidthValidator::validate(QString& input, int&) const {
    const std::string text = input.toStdString();
    // Never returns Intermediate: an edit that would break either rule is refused outright rather
    // than shown.
    if (!EncodeCp932(text).ok || Cp932Width(text) > width_) {
        return Invalid;
    }
    return Acceptable;
}

void LimitToBytes(QLineEdit* edit, int width) {
    // The validator is parented to the edit and takes the place of any validator set before.
    edit->setValidator(new ByteWidthValidator(width, edit));
}

}  // namespace vernoa
