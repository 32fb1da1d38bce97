/*
 * A yen spin box from 0 to kLargestAmount that steps 1,000, or ten times that with Shift held, and
 * reports a typed value only when editing ends.
 */
#include "ui/benefit/WageSpin.h"

#include <QApplication>

#include "core/CaseRecord.h"

namespace vernoa {

namespace {

constexpr int kStep = 1000;
constexpr int kShiftFactor = 10;

}  // namespace

WageSpin::WageSpin(QWidget* parent) : QSpinBox(parent) {
    setRange(0, kLargestAmount);
    setSingleStep(kStep);
    setGroupSeparatorShown(true);
    setAlignment(Qt::AlignRight);
    setKeyboardTracking(false);
}

void WageSpin::stepBy(int steps) {
    // The modifiers are read at each step, so buttons, arrow keys and the wheel all scale.
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    QSpinBox::stepBy(shift ? steps * kShiftFactor : steps);
}

}  // namespace vernoa
