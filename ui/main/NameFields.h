#pragma once

#include <QLineEdit>

namespace vernoa {

// A name field (20 bytes) that reports the reading of what the input method adds to it: the
// input method's own kana when it confirms kana, else the last composition it showed in kana
// before converting it.
class NameField : public QLineEdit {
    Q_OBJECT
public:
    explicit NameField(QWidget* parent = nullptr);

signals:
    // The reading as half-width katakana, with the name as it was before the addition.
    void readingConfirmed(const QString& reading, const QString& nameBefore);

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString composedKana_;
};

// A kana field (15 characters) that holds half-width katakana and spaces. Kana typed or confirmed
// in full width (hiragana or katakana) is taken in half width; anything else is refused with a
// beep.
class KanaField : public QLineEdit {
    Q_OBJECT
public:
    explicit KanaField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// The name's readings go to the end of the kana, and emptying the name empties the kana.
void CaptureReadings(NameField* name, KanaField* kana);

}  // namespace vernoa
