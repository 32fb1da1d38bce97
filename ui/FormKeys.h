#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <functional>

#include "app/FileDialogs.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace vernoa {

// The keyboard and help conventions of every screen, for a top-level window and all its children:
// - a function key presses the button whose caption carries it ("終了(F1)"), only while enabled;
// - Enter and Down move to the next control, Up to the previous one, except in controls that use
//   those keys themselves (lists, multi-line texts, spin boxes, drop-down lists) and those a
//   screen exempts; Enter presses a push button, but moves on from a radio button or check box;
// - Left and Right choose the neighbouring button of a radio group;
// - help mode: a click on a control shows its help topic and does nothing else; the help button
//   and Escape end it;
// - Ctrl+P makes a hard copy of the window.
class FormKeys : public QObject {
    Q_OBJECT
public:
    explicit FormKeys(QWidget* window);

    // Binds the function keys named in the captions of the buttons under root ("(F1)" ... "(F12)"),
    // replacing the keys bound before; a key named on several tabs presses the button shown.
    void BindFunctionKeys(QWidget* root);
    // Binds a key to one button only (none: the key does nothing).
    void BindKey(int key, QAbstractButton* button);
    // The control handles Enter, Up and Down itself.
    void KeepArrowKeys(QWidget* control);

    void SetHelpMode(bool on);
    bool HelpMode() const { return helpMode_; }
    // The button that switches help mode on and off; it stays clickable in help mode.
    void SetHelpButton(QAbstractButton* button);
    // The client's name printed on the window's hard copy (the main and benefit screens).
    void SetHardCopyName(std::function<QString()> name) { hardCopyName_ = std::move(name); }

    // Handles a key the window itself received; true when it was one of the conventions.
    bool HandleWindowKey(QKeyEvent* event);

    // Moves the focus to the next (or previous) control that takes it: a radio group is one stop,
    // at its checked button, and a control on a tab that is not shown is reached by showing its
    // tab.
    void MoveFocus(QWidget* from, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QWidget* target, QKeyEvent* event);
    bool HandleHelpClick(QWidget* target, QEvent* event);
    bool MovesFocus(QWidget* target, int key) const;
    bool Reachable(QWidget* w, QWidget* from) const;
    bool ChooseNeighbour(QWidget* target, int key);
    void Watch(QObject* root);

    QWidget* window_;
    QHash<int, QVector<QPointer<QAbstractButton>>> keys_;
    QSet<QWidget*> keepsArrows_;
    QPointer<QAbstractButton> helpButton_;
    bool helpMode_ = false;
    std::function<QString()> hardCopyName_;
};

// Moves the focus on from a control, as Enter does on its screen.
void MoveFocusOn(QWidget* from);

}  // namespace vernoa
