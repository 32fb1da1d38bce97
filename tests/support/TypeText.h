#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QtTest>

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

}  // namespace vernoa::test
