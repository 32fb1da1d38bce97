#pragma once

#include <QDialog>

#include "ui/FormKeys.h"

namespace vernoa {

// The base of every dialog screen: the keyboard and help conventions of FormKeys.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Binds the function keys named in the captions of the form's buttons.
    void BindFunctionKeys() { keys_->BindFunctionKeys(this); }
    // Binds a function key to a button whose caption does not name it.
    void BindKey(int key, QAbstractButton* button) { keys_->BindKey(key, button); }
    void KeepArrowKeys(QWidget* control) { keys_->KeepArrowKeys(control); }
    void SetHelpMode(bool on) { keys_->SetHelpMode(on); }
    bool HelpMode() const { return keys_->HelpMode(); }
    // The client's name printed on the screen's hard copy (Ctrl+P).
    void SetHardCopyName(std::function<QString()> name) { keys_->SetHardCopyName(std::move(name)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormKeys* keys_;
};

}  // namespace vernoa
