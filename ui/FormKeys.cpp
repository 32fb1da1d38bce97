#include "ui/FormKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTreeView>

#include "ui/HelpTopics.h"

namespace vernoa {

namespace {

constexpr const char* kHelpOn = "ﾍﾙﾌﾟﾓｰﾄﾞにします";
constexpr const char* kHelpOff = "通常ﾓｰﾄﾞにします";

}  // namespace

FormKeys::FormKeys(QWidget* window) : QObject(window), window_(window) {
    Watch(window);
}

void FormKeys::Watch(QObject* root) {
    root->installEventFilter(this);
    for (QObject* child : root->children()) {
        Watch(child);
    }
}

void FormKeys::BindFunctionKeys(QWidget* root) {
    static const QRegularExpression functionKey("\\(F(\\d{1,2})\\)");
    keys_.clear();
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch m = functionKey.match(button->text());
        if (m.hasMatch()) {
            BindKey(Qt::Key_F1 + m.captured(1).toInt() - 1, button);
        }
    }
}

void FormKeys::BindKey(int key, QAbstractButton* button) {
    keys_[key] = button;
}

void FormKeys::KeepArrowKeys(QWidget* control) {
    keepsArrows_.insert(control);
}

void FormKeys::SetHelpMode(bool on) {
    helpMode_ = on;
    window_->setCursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    if (helpButton_ != nullptr) {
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

void FormKeys::MoveFocus(QWidget* from, bool forward) {
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != from && !((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
                            w->window() == window_ && w != window_));
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool FormKeys::HandleKey(QWidget* target, QKeyEvent* event) {
    const int key = event->key();
    if (helpMode_ && key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetHelpMode(false);
        return true;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        QAbstractButton* button = keys_.value(key);
        if (button != nullptr && button->isEnabled() && button->isVisible()) {
            button->click();
        }
        return true;
    }
    if (key == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        SaveWindowPicture(window_);
        return true;
    }
    if (event->modifiers() & Qt::AltModifier) {
        return false;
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
    return HandleKey(focus != nullptr && focus->window() == window_ ? focus : window_, event);
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        Watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    if (HandleHelpClick(widget, event)) {
        return true;
    }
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
    if (type == QEvent::MouseButtonPress) {
        ShowControlHelp(window_, target);
    }
    return true;
}
namespace {

// The file list's columns.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The file list's size, type and date in Japanese. The file model writes them by the system's
// locale, which is English on a machine set to C.UTF-8, and not by the program's.
class JapaneseFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                return files->isDir(source) ? QString()
                                            : QLocale().formattedDataSize(files->size(source));
            case kTypeColumn:
                return TypeName(*files, source);
            case kDateColumn:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static QString TypeName(const QFileSystemModel& files, const QModelIndex& source) {
        if (files.isDir(source)) {
            return "フォルダ";
        }
        const QString suffix = files.fileInfo(source).suffix().toUpper();
        return suffix.isEmpty() ? QString("ファイル") : suffix + " ファイル";
    }
};

constexpr QSize kFileDialogSize(760, 480);

}  // namespace

void UseJapaneseFileDetails(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseFileDetails(&dialog));
    dialog.resize(kFileDialogSize);
    if (auto* details = dialog.findChild<QTreeView*>()) {
        details->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
    }
}

void SaveWindowPicture(QWidget* window) {
    const QString caption = window->windowTitle();
    QFileDialog dialog(window, caption + "画面の印刷", caption + ".png", "PNG (*.png)");
    dialog.setObjectName("HardCopyDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    UseJapaneseFileDetails(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        window->grab().save(dialog.selectedFiles().front(), "PNG");
    }
}

}  // namespace vernoa
