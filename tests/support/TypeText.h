#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <functional>

#include "tests/support/ModalDriver.h"

namespace vernoa::test {

// Types a text into the widget as a person would: ASCII by keys, everything else (kana, kanji)
// as text an input method confirms.
inline void TypeText(QWidget* widget, const QString& text) {
    QString run;
    const auto confirm = [&] {
        if (!run.isEmpty()) {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QCoreApplication::sendEvent(widget, &commit);
            run.clear();
        }
    };
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            confirm();
            QTest::keyClick(widget, c.toLatin1());
        } else {
            run += c;
        }
    }
    confirm();
}

// Clicks a check box or radio button on its box, where a click always lands.
inline void ClickBox(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// What an input method sends: the compositions it shows, then the text it confirms.
inline void ComposeInto(QWidget* target, const QStringList& compositions,
                        const QString& confirmed) {
    for (const QString& composing : compositions) {
        QInputMethodEvent event(composing, {});
        QCoreApplication::sendEvent(target, &event);
    }
    QInputMethodEvent commit;
    commit.setCommitString(confirmed);
    QCoreApplication::sendEvent(target, &commit);
}

// Types a date into an open date picker as eight Western digits and takes it with Enter.
inline std::function<void(QWidget*)> TypeDigits(const QString& digits) {
    return [digits](QWidget* picker) {
        auto* field = picker->findChild<QLineEdit*>("Digits");
        QTest::keyClicks(field, digits);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// A key where the window's focus is; the window is made active first, as after a picker or
// message closes.
inline void KeyInWindow(QWidget* window, Qt::Key key,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key, modifiers);
}

// Picks a date in the window's focused date field through its picker.
inline void PickDate(QWidget* window, const QString& digits) {
    OnNextModal(TypeDigits(digits));
    KeyInWindow(window, Qt::Key_Space);
}

}  // namespace vernoa::test
