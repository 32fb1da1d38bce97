#pragma once

#include <QDialog>
#include <QHash>
#include <QSet>

class QAbstractButton;

namespace vernoa {

// The base of every screen. It gives each screen the conventions of the program:
// - a function key presses the button whose caption carries it ("終了(F1)"), only while enabled;
// - Enter and Down move to the next control, Up to the previous one, except in controls that use
//   those keys themselves (lists, multi-line texts, spin boxes) and those a screen exempts;
// - help mode: a click on a control shows its help topic and does nothing else;
// - Ctrl+P makes a hard copy of the window.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Binds the function keys named in the captions of the form's buttons ("(F1)" ... "(F12)").
    void BindFunctionKeys();
    void BindKey(int key, QAbstractButton* button);
    // The control handles Enter, Up and Down itself.
    void KeepArrowKeys(QWidget* control);

    void SetHelpMode(bool on);
    bool HelpMode() const { return helpMode_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;
    // Saves a picture of the window; later the print toolkit prints it.
    virtual void HardCopy();

private:
    bool HandleKey(QWidget* target, QKeyEvent* event);
    bool MovesFocus(QWidget* target, int key) const;
    void WatchTree(QObject* root);

    QHash<int, QAbstractButton*> keys_;
    QSet<QWidget*> keepsArrows_;
    bool helpMode_ = false;
};

}  // namespace vernoa
