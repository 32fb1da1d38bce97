#pragma once

#include <QLineEdit>
#include <QValidator>

#include "core/Date.h"

namespace vernoa {

// How a date or year-month field opens its picker; the program reads these from its settings,
// tests set them directly.
struct PickerSettings {
    int inputMode = 1;           // "CALENDAR"/"INPUT"
    bool monthCalendar = false;  // "CALENDAR"/"MON_CALENDAR"
    QString keyPath;             // the settings file the pickers remember in
};
void SetPickerSettings(const PickerSettings& settings);
// Opens the date picker the settings choose over the widget's window: "yyyymmdd", empty when
// cancelled. For lines that hold a date without being a date field.
QString PickDateOver(const QWidget* widget);

// A read-only date field: a click, the space bar or a typed character opens the date picker,
// Backspace and Delete clear it. Dates up to 1926/3/31 are refused with the old-law message.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr, QString pattern = "ggg ee\"年\"mm\"月\"dd\"日\"");

    const Date& date() const { return date_; }
    void setDate(const Date& date);
    void clearDate() { setDate({}); }

signals:
    void dateChanged(const vernoa::Date& date);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Opens the picker and returns "yyyymmdd" or "yyyymm", empty when cancelled.
    virtual QString Pick();
    // Takes the picker's result; false when refused.
    virtual bool Accept(const QString& picked);
    // The picker's result as a date; empty when it is none or falls under the old law (warned).
    Date CheckedDate(const QString& picked);

private:
    void OpenPicker();

    QString pattern_;
    Date date_;
};

// A year-month field: holds the first day of a month; its picker is the month picker when the
// setting asks for it (or always, for fields that never take a day).
class YearMonthField : public DateField {
    Q_OBJECT
public:
    explicit YearMonthField(QWidget* parent = nullptr, bool alwaysMonthPicker = false,
                            QString pattern = "ggg ee\"年\"mm\"月\"");

    int monthNumber() const;
    void setMonthNumber(int month);

protected:
    QString Pick() override;
    bool Accept(const QString& picked) override;

private:
    bool alwaysMonthPicker_;
};

// Whole yen with thousands separators; its explanation is the hint.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    long long value() const;
    void setValue(long long yen);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// Refuses input wider than a stored width in CP932 bytes, and characters CP932 cannot hold.
class ByteWidthValidator : public QValidator {
public:
    ByteWidthValidator(int width, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    int width_;
};

// Limits a text field to a stored width.
void LimitToBytes(QLineEdit* edit, int width);

}  // namespace vernoa
