#include "ui/entry/PeriodMonthField.h"

namespace vernoa {

namespace {

// The month picker answers "yyyymm"; the day it stands for is the 10th.
constexpr const char* kMonthPickerDay = "10";
constexpr int kMonthPickerLength = 6;

}  // namespace

PeriodMonthField::PeriodMonthField(QWidget* parent)
    : YearMonthField(parent, false, "gggee\"年\"mm\"月\"") {}

bool PeriodMonthField::Accept(const QString& picked) {
    const Date date =
        CheckedDate(picked.size() == kMonthPickerLength ? picked + kMonthPickerDay : picked);
    if (date.empty()) {
        return false;
    }
    emit this->picked(date);
    return true;
}

}  // namespace vernoa
