/*
 * Applies one window's keyboard and help-mode conventions by filtering events on the window and
 * every descendant, including children added later. Key presses in controls reach HandleKey
 * through eventFilter, while presses that reach the window itself come in through HandleWindowKey.
 * HandleKey tries, in order: help-mode Escape, bound function keys, Ctrl+P hard copy, Left/Right
 * inside radio groups, and Enter/Down/Up focus moves. Focus moves walk the focus chain past
 * unreachable controls and switch tab pages to reach hidden ones. In help mode, mouse clicks are
 * swallowed and show the clicked control's help topic instead.
 */
#include "ui/FormKeys.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "print/ScreenCopy.h"
#include "ui/HelpTopics.h"

namespace vernoa {

namespace {

constexpr const char* kHelpOn = "ﾍﾙﾌﾟﾓｰﾄﾞにします";
constexpr const char* kHelpOff = "通常ﾓｰﾄﾞにします";

// The page of a tab widget that holds the control, when another tab is shown.
QWidget* HiddenTabPageOf(QWidget* w) {
    // A tab widget keeps its pages in a QStackedWidget child, so a non-current page of that stack
    // marks a hidden tab. The walk returns the innermost such page and stops at the window.
    for (QWidget* p = w; p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (stack != nullptr && qobject_cast<QTabWidget*>(stack->parentWidget()) != nullptr &&
            stack->currentWidget() != p) {
            return p;
        }
    }
    return nullptr;
}

QTabWidget* TabWidgetOf(QWidget* page) {
    return qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
}

// A control that would be seen once its tab is shown.
bool ShownWithItsTab(QWidget* w) {
    QWidget* page = HiddenTabPageOf(w);
    if (page == nullptr) {
        return false;
    }
    QTabWidget* tabs = TabWidgetOf(page);
    // Only the innermost hidden page is checked; its tab must be enabled, and the control must not
    // be hidden inside the page.
    return tabs->isVisible() && tabs->isTabEnabled(tabs->indexOf(page)) && w->isVisibleTo(page);
}

void ShowTabOf(QWidget* w) {
    // Nested tabs are switched from the innermost outwards until no enclosing page is hidden.
    while (QWidget* page = HiddenTabPageOf(w)) {
        TabWidgetOf(page)->setCurrentWidget(page);
    }
}

// The exclusive group of a radio button: its button group, or its auto-exclusive siblings.
QList<QAbstractButton*> RadioGroupOf(QWidget* w) {
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (radio == nullptr) {
        return {};
    }
    if (QButtonGroup* group = radio->group()) {
        // A non-exclusive group counts as no group, so its buttons are ordinary stops.
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    }
    QList<QAbstractButton*> siblings;
    // Without a QButtonGroup, the group is the set of direct children of the same parent that are
    // auto-exclusive and ungrouped, the button itself included. A radio button that is not
    // auto-exclusive has no group.
    if (radio->autoExclusive() && radio->parentWidget() != nullptr) {
        for (QRadioButton* r :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (r->autoExclusive() && r->group() == nullptr) {
                siblings << r;
            }
        }
    }
    return siblings;
}

// A radio group is one stop: leaving it skips its other buttons, entering it stops at the
// checked one.
bool PassedInRadioGroup(QWidget* w, QWidget* from) {
    const QList<QAbstractButton*> group = RadioGroupOf(w);
    if (group.isEmpty()) {
        return false;
    }
    if (group.contains(from)) {
        return true;
    }
    // With no button checked, every button is a stop; with one checked, only that button is.
    const bool anyChecked =
        std::any_of(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
    return anyChecked && !static_cast<QAbstractButton*>(w)->isChecked();
}

}  // namespace

FormKeys::FormKeys(QWidget* window) : QObject(window), window_(window) {
    Watch(window);
}

void FormKeys::Watch(QObject* root) {
    // The filter goes on every QObject, not only widgets, so ChildAdded is seen wherever a control
    // is inserted later.
    root->installEventFilter(this);
    for (QObject* child : root->children()) {
        Watch(child);
    }
}

void FormKeys::BindFunctionKeys(QWidget* root) {
    static const QRegularExpression functionKey("\\(F(\\d{1,2})\\)");
    // Earlier bindings, including those made by BindKey, are dropped, so BindKey calls belong
    // after this one.
    keys_.clear();
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch m = functionKey.match(button->text());
        if (m.hasMatch()) {
            // A caption holding "(F9)" binds Key_F1 + 9 - 1, which is Key_F9. Several buttons may
            // share a key; they are kept in findChildren order.
            keys_[Qt::Key_F1 + m.captured(1).toInt() - 1].push_back(button);
        }
    }
}

void FormKeys::BindKey(int key, QAbstractButton* button) {
    // Replaces all buttons bound to the key with this one.
    keys_[key] = {button};
}

void FormKeys::KeepArrowKeys(QWidget* control) {
    keepsArrows_.insert(control);
}

void FormKeys::SetHelpMode(bool on) {
    helpMode_ = on;
    window_->setCursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    if (helpButton_ != nullptr) {
        // Blocks toggled, so that setting the check state does not call SetHelpMode again through
        // the connection made in SetHelpButton.
        const QSignalBlocker quiet(helpButton_);
        helpButton_->setChecked(on);
        helpButton_->setToolTip(on ? kHelpOff : kHelpOn);
    }
}

void FormKeys::SetHelpButton(QAbstractButton* button) {
    helpButton_ = button;
    button->setCheckable(true);
    button->setToolTip(kHelpOn);
    connect(button, &QAbstractButton::toggled, this, &FormKeys::SetHelpMode);
}

bool FormKeys::MovesFocus(QWidget* target, int key) const {
    if (target == nullptr || keepsArrows_.contains(target)) {
        return false;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool choice = qobject_cast<QRadioButton*>(target) != nullptr ||
                        qobject_cast<QCheckBox*>(target) != nullptr;
    if (qobject_cast<QAbstractButton*>(target) != nullptr && !choice && enter) {
        return false;  // Enter presses a button
    }
    if (qobject_cast<QPlainTextEdit*>(target) != nullptr ||
        qobject_cast<QTextEdit*>(target) != nullptr) {
        return false;  // multi-line texts use Enter and the arrows themselves
    }
    const bool ownsArrows = qobject_cast<QAbstractItemView*>(target) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(target) != nullptr ||
                            qobject_cast<QComboBox*>(target) != nullptr;
    // Examples: Down in a combo box keeps the combo's own meaning, while Enter in it moves on; a
    // check box moves on for both keys.
    return enter || !ownsArrows;
}

bool FormKeys::Reachable(QWidget* w, QWidget* from) const {
    // A control counts only if Tab can focus it, it has no focus proxy, it is enabled and in this
    // window, and it is visible or would be once its tab is shown. The radio-group rule then skips
    // the extra buttons of a group.
    return (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && w->isEnabled() &&
           w->window() == window_ && w != window_ && (w->isVisible() || ShownWithItsTab(w)) &&
           !PassedInRadioGroup(w, from);
}

void FormKeys::MoveFocus(QWidget* from, bool forward) {
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != from && !Reachable(w, from));
    if (HiddenTabPageOf(w) != nullptr) {
        from->clearFocus();  // else the tab gives the focus on its own, without entering it
        ShowTabOf(w);
    }
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Left and Right choose the neighbour in a radio group. The focus moves first, so that a
// choice whose handler puts the focus elsewhere keeps it there.
bool FormKeys::ChooseNeighbour(QWidget* target, int key) {
    const QList<QAbstractButton*> group = RadioGroupOf(target);
    const qsizetype at = group.indexOf(static_cast<QAbstractButton*>(target));
    const qsizetype next = at + (key == Qt::Key_Left ? -1 : 1);
    // Returns true whenever the target is in a group, so Left at the first button or Right at the
    // last is consumed with no effect. A target outside any group returns false, and the key goes
    // on.
    if (at < 0 || next < 0 || next >= group.size()) {
        return at >= 0;
    }
    QAbstractButton* neighbour = group[next];
    if (neighbour->isEnabled()) {
        neighbour->setFocus(Qt::TabFocusReason);
        neighbour->click();
    }
    return true;
}

bool FormKeys::HandleKey(QWidget* target, QKeyEvent* event) {
    const int key = event->key();
    // Checked first, so that Escape ends help mode and goes no further.
    if (helpMode_ && key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetHelpMode(false);
        return true;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        // A key may name a button on each tab: the one shown is pressed.
        for (const QPointer<QAbstractButton>& button : keys_.value(key)) {
            if (button != nullptr && button->isEnabled() && button->isVisible()) {
                button->click();
                break;
            }
        }
        // Unmodified function keys are consumed even when no bound button is both enabled and
        // visible.
        return true;
    }
    if (key == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        PrintScreenCopy(window_, hardCopyName_ ? std::optional(hardCopyName_()) : std::nullopt);
        return true;
    }
    if (event->modifiers() & Qt::AltModifier) {
        return false;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && ChooseNeighbour(target, key)) {
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
        MovesFocus(target, key)) {
        MoveFocus(target, true);
        return true;
    }
    if (key == Qt::Key_Up && MovesFocus(target, key)) {
        MoveFocus(target, false);
        return true;
    }
    return false;
}

bool FormKeys::HandleWindowKey(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    // Uses the focused control when it belongs to this window, and the window itself otherwise.
    return HandleKey(focus != nullptr && focus->window() == window_ ? focus : window_, event);
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        Watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events in other windows, such as dialogs opened from this one, are ignored.
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    if (HandleHelpClick(widget, event)) {
        return true;
    }
    // Key presses on the window itself are left to the window's own keyPressEvent.
    return event->type() == QEvent::KeyPress && widget != window_ &&
           HandleKey(widget, static_cast<QKeyEvent*>(event));
}

// In help mode a click shows the topic of the control it lands on and does nothing else; the help
// button itself still switches help mode off.
bool FormKeys::HandleHelpClick(QWidget* target, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!helpMode_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                       type != QEvent::MouseButtonDblClick)) {
        return false;
    }
    if (helpButton_ != nullptr && (target == helpButton_ || helpButton_->isAncestorOf(target))) {
        return false;
    }
    // Only the press shows help; release and double-click are swallowed too, so the control does
    // not get the click.
    if (type == QEvent::MouseButtonPress) {
        ShowControlHelp(window_, target);
    }
    return true;
}
void MoveFocusOn(QWidget* from) {
    // When the window has no FormKeys as a direct child, falls back to the plain next widget in
    // the focus chain, without the reachability rules.
    FormKeys* keys = from->window()->findChild<FormKeys*>(QString(), Qt::FindDirectChildrenOnly);
    if (keys != nullptr) {
        keys->MoveFocus(from, true);
    } else {
        from->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace vernoa
