#include "ui/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include "app/ProgramState.h"
#include "ui/HelpTopics.h"

namespace vernoa {

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kProgramTitle);
}

void Form::BindFunctionKeys() {
    static const QRegularExpression functionKey("\\(F(\\d{1,2})\\)");
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch m = functionKey.match(button->text());
        if (m.hasMatch()) {
            BindKey(Qt::Key_F1 + m.captured(1).toInt() - 1, button);
        }
    }
}

void Form::BindKey(int key, QAbstractButton* button) {
    keys_[key] = button;
}

void Form::KeepArrowKeys(QWidget* control) {
    keepsArrows_.insert(control);
}

void Form::SetHelpMode(bool on) {
    helpMode_ = on;
    setCursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

void Form::childEvent(QChildEvent* event) {
    QDialog::childEvent(event);
    if (event->added()) {
        WatchTree(event->child());
    }
}

void Form::WatchTree(QObject* root) {
    root->installEventFilter(this);
    for (QObject* child : root->children()) {
        WatchTree(child);
    }
}

bool Form::MovesFocus(QWidget* target, int key) const {
    if (target == nullptr || keepsArrows_.contains(target)) {
        return false;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (qobject_cast<QAbstractButton*>(target) != nullptr && enter) {
        return false;  // Enter presses a button
    }
    if (qobject_cast<QPlainTextEdit*>(target) != nullptr ||
        qobject_cast<QTextEdit*>(target) != nullptr) {
        return false;  // multi-line texts use Enter and the arrows themselves
    }
    const bool ownsArrows = qobject_cast<QAbstractItemView*>(target) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(target) != nullptr ||
                            qobject_cast<QComboBox*>(target) != nullptr;
    return enter || !ownsArrows;
}

bool Form::HandleKey(QWidget* target, QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        QAbstractButton* button = keys_.value(key);
        if (button != nullptr && button->isEnabled() && button->isVisible()) {
            button->click();
        }
        return true;
    }
    if (key == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        HardCopy();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
        MovesFocus(target, key)) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up && MovesFocus(target, key)) {
        focusPreviousChild();
        return true;
    }
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    if (helpMode_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
        if (event->type() == QEvent::MouseButtonPress) {
            ShowHelpTopic(this, objectName(), widget->objectName());
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && HandleKey(widget, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (!HandleKey(focus != nullptr && focus->window() == this ? focus : this, event)) {
        QDialog::keyPressEvent(event);
    }
}

void Form::HardCopy() {
    const QString path =
        QFileDialog::getSaveFileName(this, kProgramTitle, windowTitle() + ".png", "PNG (*.png)");
    if (!path.isEmpty()) {
        grab().save(path, "PNG");
    }
}

}  // namespace vernoa
