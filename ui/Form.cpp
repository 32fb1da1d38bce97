/*
 * Gives each dialog the program title and passes the keys that FormKeys does not take on to
 * QDialog's own handling.
 */
#include "ui/Form.h"

#include <QKeyEvent>

#include "app/ProgramState.h"

namespace vernoa {

Form::Form(QWidget* parent) : QDialog(parent), keys_(new FormKeys(this)) {
    setWindowTitle(kProgramTitle);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (!keys_->HandleWindowKey(event)) {
        QDialog::keyPressEvent(event);
    }
}

}  // namespace vernoa
