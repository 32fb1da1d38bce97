/*
 * Modal pickers that turn a chosen day or month into a digit string. CalendarDialog and
 * DigitsDialog each build a local dialog, run exec and return "yyyyMMdd" when accepted, or an
 * empty string when cancelled. The Show functions choose the opening day or the digit reading and
 * pass the result through Remember. Remember stores a non-empty result under the LAST key of
 * keyPath's settings, and ShowCalendar2 reads that value back to choose where it opens. Every
 * dialog is titled with the program title and moved to x, y.
 */
#include "app/DatePickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "core/Calendar.h"
#include "core/DateParse.h"
#include "core/Era.h"

namespace vernoa {

namespace {

constexpr const char* kLastKey = "LAST";
constexpr const char* kBadDate = "日付が正しくありません。";
constexpr const char* kEraPattern = "ggg ee\"年\"mm\"月\"dd\"日(\"aaa\")\"";

// Zero-padded, e.g. 7 February 1970 gives "19700207".
QString EightDigits(const QDate& d) {
    return d.toString("yyyyMMdd");
}

// No check is made here; a Date that is not a real day gives an invalid QDate.
QDate ToQDate(const Date& d) {
    return QDate(d.year, d.month, d.day);
}

Date FromQDate(const QDate& d) {
    return {d.year(), d.month(), d.day()};
}

void Place(QDialog& dialog, int x, int y) {
    dialog.setWindowTitle(kProgramTitle);
    dialog.move(x, y);
}

QDialogButtonBox* OkCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// A calendar showing the chosen day in era form; Enter takes the day, Escape cancels.
QString CalendarDialog(int x, int y, const QDate& opening) {
    QDialog dialog;
    dialog.setObjectName("CalendarPicker");
    Place(dialog, x, y);
    auto* era = new QLabel(&dialog);
    era->setObjectName("EraLabel");
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName("Calendar");
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(opening);
    // The era label is computed once before showing and again on every change of selection.
    const auto showEra = [era, calendar] {
        era->setText(
            QString::fromStdString(FormatDate(FromQDate(calendar->selectedDate()), kEraPattern)));
    };
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, era, showEra);
    // Activating a day, by Enter or double-click, accepts at once with that day.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    showEra();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(era);
    layout->addWidget(calendar);
    layout->addWidget(OkCancel(dialog));
    calendar->setFocus();
    // Cancel or Escape gives an empty string, which Remember does not store.
    return dialog.exec() == QDialog::Accepted ? EightDigits(calendar->selectedDate()) : QString();
}

// A line of digits read as a date by the given reading; refused until it is a real date.
QString DigitsDialog(int x, int y, const QString& name, const QString& prompt, int digits,
                     const std::function<std::optional<QDate>(const QString&)>& read,
                     QComboBox* eraChoice = nullptr) {
    QDialog dialog;
    dialog.setObjectName(name);
    Place(dialog, x, y);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(prompt, &dialog));
    if (eraChoice != nullptr) {
        // Reparented so the combo box is destroyed with the local dialog; the read function that
        // uses it is only called while exec runs.
        eraChoice->setParent(&dialog);
        layout->addWidget(eraChoice);
    }
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("Digits");
    edit->setMaxLength(digits);
    // The validator admits only digits, but it also admits a shorter entry, so a short entry
    // reaches read and is refused there.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QString result;
    // Captures by reference, which holds because the dialog only runs inside this function.
    const auto accept = [&] {
        const auto date = read(edit->text());
        if (!date) {
            // The dialog stays open after the warning, and result is left unchanged.
            Messages::Warn(&dialog, kBadDate, edit);
            return;
        }
        result = EightDigits(*date);
        dialog.accept();
    };
    // Enter in the edit presses the default OK button; connecting the edit's own Enter as well
    // would refuse a bad entry twice.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    edit->setFocus();
    return dialog.exec() == QDialog::Accepted ? result : QString();
}

std::optional<QDate> ValidDate(int year, int month, int day) {
    // Checked first because a QDate built from an impossible day would be invalid instead of being
    // refused.
    if (!IsValidDate(year, month, day)) {
        return std::nullopt;
    }
    return QDate(year, month, day);
}

QDate LastValueOpening(const QString& keyPath) {
    SettingsStore store(keyPath);
    const Date last =
        ParseEightDigitsOrEmpty(store.ReadText(setting::kCalendar, kLastKey).toStdString());
    // An empty or missing stored value opens the calendar on today.
    if (last.empty()) {
        return ToQDate(ProgramToday());
    }
    // Opens one month after the stored day, e.g. "19700207" opens on 7 March 1970; QDate clamps
    // the day, so 31 January becomes 28 February.
    return ToQDate(last).addMonths(1);
}

QString Remember(const QString& keyPath, const QString& value) {
    // Nothing is stored on cancel or when no settings file is given.
    if (!value.isEmpty() && !keyPath.isEmpty()) {
        SettingsStore(keyPath).WriteText(setting::kCalendar, kLastKey, value);
    }
    return value;
}

}  // namespace

QString ShowCalendar(int x, int y, const QString& keyPath) {
    return Remember(keyPath, CalendarDialog(x, y, ToQDate(ProgramToday())));
}

QString ShowCalendar2(int x, int y, const QString& keyPath) {
    return Remember(keyPath, CalendarDialog(x, y, LastValueOpening(keyPath)));
}

QString ShowDyginp(int x, int y, const QString& keyPath) {
    // Created without a parent; DigitsDialog reparents it to its dialog.
    auto* era = new QComboBox;
    era->setObjectName("Era");
    const struct {
        const char* name;
        int base;
    } eras[] = {{"大正", 1911}, {"昭和", 1925}, {"平成", 1988}, {"令和", 2018}};
    for (const auto& e : eras) {
        era->addItem(e.name, e.base);
    }
    // Index 1 is the second entry, 昭和.
    era->setCurrentIndex(1);
    const auto read = [era](const QString& digits) -> std::optional<QDate> {
        // Example: "450207" under base 1925 gives year 1970, month 2, day 7, returned as
        // "19700207"; any length other than six is refused.
        if (digits.size() != 6) {
            return std::nullopt;
        }
        return ValidDate(era->currentData().toInt() + digits.left(2).toInt(),
                         digits.mid(2, 2).toInt(), digits.right(2).toInt());
    };
    return Remember(
        keyPath, DigitsDialog(x, y, "EraDigitPicker",
                              "和暦の年月日を数字6桁で入力して下さい（例 450207）", 6, read, era));
}

QString ShowDysinp(int x, int y, const QString& keyPath) {
    const auto read = [](const QString& digits) -> std::optional<QDate> {
        const EightDigitResult r = ParseEightDigits(digits.toStdString());
        // Any parse error refuses the entry.
        if (r.error != EightDigitError::None) {
            return std::nullopt;
        }
        return ToQDate(r.date);
    };
    return Remember(keyPath,
                    DigitsDialog(x, y, "WesternDigitPicker",
                                 "西暦の年月日を数字8桁で入力して下さい（例 19700207）", 8, read));
}

QString ShowMonCalendar(int x, int y) {
    QDialog dialog;
    dialog.setObjectName("MonthPicker");
    Place(dialog, x, y);
    auto* layout = new QVBoxLayout(&dialog);
    auto* year = new QSpinBox(&dialog);
    year->setObjectName("Year");
    // If today's year falls outside the range, QSpinBox clamps it to the nearest end.
    year->setRange(1926, 2100);
    year->setValue(ProgramToday().year);
    auto* era = new QLabel(&dialog);
    const auto showEra = [era, year] {
        // The era shown is the one in force on 31 December of the chosen year.
        era->setText(
            QString::fromStdString(FormatDate(Date{year->value(), 12, 31}, "ggg ee\"年\"")));
    };
    QObject::connect(year, &QSpinBox::valueChanged, era, showEra);
    showEra();
    layout->addWidget(year);
    layout->addWidget(era);
    auto* grid = new QGridLayout;
    QString result;
    for (int month = 1; month <= 12; ++month) {
        auto* button = new QPushButton(QString::number(month) + "月", &dialog);
        button->setObjectName("Month" + QString::number(month));
        // Four buttons to a row: month 5 sits in row 1, column 0.
        grid->addWidget(button, (month - 1) / 4, (month - 1) % 4);
        // Zero-padded "yyyymm": year 1970 and month 2 give "197002".
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, month] {
            result =
                QString("%1%2").arg(year->value(), 4, 10, QChar('0')).arg(month, 2, 10, QChar('0'));
            dialog.accept();
        });
    }
    layout->addLayout(grid);
    auto* cancel = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QObject::connect(cancel, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(cancel);
    year->setFocus();
    return dialog.exec() == QDialog::Accepted ? result : QString();
}

QString PickDate(int inputMode, int x, int y, const QString& keyPath) {
    // Mode 1 and any value outside 0 to 3 open the calendar on today.
    switch (inputMode) {
        case 0:
            return ShowCalendar2(x, y, keyPath);
        case 2:
            return ShowDyginp(x, y, keyPath);
        case 3:
            return ShowDysinp(x, y, keyPath);
        default:
            return ShowCalendar(x, y, keyPath);
    }
}

}  // namespace vernoa
