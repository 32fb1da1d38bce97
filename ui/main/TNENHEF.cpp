/*
 * Edits a spouse's name and kana reading in a modal dialog. The constructor fills both fields from
 * the given SpouseNames and lays them above the OK and Cancel buttons. OK passes the current texts
 * to SpouseNamesRefusal and accepts the dialog only when they pass. Otherwise a warning is tied to
 * the refused field and the dialog stays open. The caller reads the entered names through names().
 */
#include "ui/main/TNENHEF.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/main/ClientDataTexts.h"
#include "ui/main/NameFields.h"

namespace vernoa {

namespace t = texts::client;

TNENHEF::TNENHEF(const SpouseNames& names, QWidget* parent) : Form(parent) {
    setObjectName("TNENHEF");
    setWindowTitle(t::kSpouseNameTitle);
    name_ = new NameField(this);
    name_->setObjectName("NameEdit");
    kana_ = new KanaField(this);
    kana_->setObjectName("KanaEdit");
    CaptureReadings(name_, kana_);
    name_->setText(QString::fromStdString(names.name));
    kana_->setText(QString::fromStdString(names.kana));
    auto* fields = new QFormLayout;
    fields->addRow(t::kName, name_);
    fields->addRow(t::kKana, kana_);
    auto* ok = new QPushButton(t::kSpouseNameOk, this);
    ok->setObjectName("OkBtn");
    ok->setDefault(true);
    auto* cancel = new QPushButton(t::kSpouseNameCancel, this);
    cancel->setObjectName("CancelBtn");
    connect(ok, &QPushButton::clicked, this, &TNENHEF::OkBtnClick);
    // Cancel closes the dialog without any check; only OK goes through the refusal rules.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Room for the longest name: ten full-width characters.
    const int nameWidth =
        name_->fontMetrics().horizontalAdvance(QString(kNameBytes / 2, QChar(0x6F22))) + 24;
    name_->setMinimumWidth(nameWidth);
    kana_->setMinimumWidth(nameWidth);
    name_->setFocus();
}

void TNENHEF::setVisible(bool visible) {
    Form::setVisible(visible);
    if (visible) {
        // Clearing the selection and putting the cursor after the last character means typing adds
        // to the shown name instead of replacing it.
        name_->deselect();
        name_->end(false);
    }
}

SpouseNames TNENHEF::names() const {
    return {name_->text().toStdString(), kana_->text().toStdString()};
}

void TNENHEF::OkBtnClick() {
    const ClientCheck check = SpouseNamesRefusal(names());
    if (!check.accepted()) {
        Messages::Warn(this, QString::fromStdString(check.message),
                       check.field == ClientField::Name ? static_cast<QWidget*>(name_) : kana_);
        return;
    }
    accept();
}

}  // namespace vernoa
