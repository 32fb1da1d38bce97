/*
 * Two line edits for a client's name and its half-width katakana reading. NameField remembers the
 * last input-method composition that converts to kana. When the input method commits text that
 * changes the name, NameField emits that kana as the reading, together with the name as it was
 * before. KanaField rewrites typed keys and input-method commits into half-width katakana and
 * beeps at anything that does not convert. CaptureReadings connects the two, so readings are added
 * to the kana field and emptying the name empties it.
 */
#include "ui/main/NameFields.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "ui/Fields.h"
#include "ui/main/ClientDataRules.h"

namespace vernoa {

namespace {

// An empty result from HalfWidthKana is treated throughout as "not kana".
QString Kana(const QString& text) {
    return QString::fromStdString(HalfWidthKana(text.toStdString()));
}

// Backspace, arrows and similar keys carry empty or non-printable text, so they keep QLineEdit's
// own handling.
bool IsTyping(const QString& text) {
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
    LimitToBytes(this, kNameBytes);
}

// The reading is worked out before composedKana_ is cleared, because the commit clears it. If the
// commit itself converts to kana, that is the reading. Otherwise the last kana composition is
// used, as when a reading is converted to kanji. The signal fires only if the text really changed,
// for instance not when the byte limit refused the commit.
void NameField::inputMethodEvent(QInputMethodEvent* event) {
    const QString before = text();
    const QString commit = event->commitString();
    const QString reading = commit.isEmpty()         ? QString()
                            : Kana(commit).isEmpty() ? Kana(composedKana_)
                                                     : Kana(commit);
    if (!commit.isEmpty()) {
        composedKana_.clear();
    }
    // A composition that does not convert to kana, such as a kanji candidate, leaves the saved
    // reading alone.
    if (!Kana(event->preeditString()).isEmpty()) {
        composedKana_ = event->preeditString();
    }
    QLineEdit::inputMethodEvent(event);
    if (!reading.isEmpty() && text() != before) {
        emit readingConfirmed(reading, before);
    }
}

KanaField::KanaField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kKanaCharacters);
    // Allows only spaces and the half-width katakana block, up to kKanaCharacters characters.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[ \\x{FF66}-\\x{FF9F}]{0,%1}").arg(kKanaCharacters)), this));
}

void KanaField::keyPressEvent(QKeyEvent* event) {
    // Ctrl and Alt shortcuts go through unchanged.
    if (!IsTyping(event->text()) || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kana = Kana(event->text());
    if (kana.isEmpty()) {
        QApplication::beep();
        return;
    }
    insert(kana);
}

void KanaField::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString kana = Kana(event->commitString());
    if (kana.isEmpty()) {
        QApplication::beep();
    }
    // Rebuilds the event with the converted commit, keeping the composition, attributes and
    // replacement range. A commit that does not convert becomes empty, so nothing is inserted
    // after the beep.
    QInputMethodEvent taken(event->preeditString(), event->attributes());
    taken.setCommitString(kana, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&taken);
}

void CaptureReadings(NameField* name, KanaField* kana) {
    QObject::connect(
        name, &NameField::readingConfirmed, kana,
        [kana](const QString& reading, const QString& nameBefore) {
            kana->setText(QString::fromStdString(KanaWithReading(
                kana->text().toStdString(), nameBefore.toStdString(), reading.toStdString())));
        });
    // Only emptying the name clears the kana; other edits to the name leave the kana as it is.
    QObject::connect(name, &QLineEdit::textChanged, kana, [kana](const QString& text) {
        if (text.isEmpty()) {
            kana->clear();
        }
    });
}

}  // namespace vernoa
