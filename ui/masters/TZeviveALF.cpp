/*
 * Lets the user pick the program's data folder, either the local one named in the settings or one
 * picked through the folder chooser, and writes it with its postal folder into the path file in
 * the program folder. A browsed folder must pass AcceptFolder, which may first prepare an empty
 * folder. The Register button's enabled state marks a pending change: LocationChosen, Browse and
 * Register set it, and reject reads it to decide whether to ask before closing.
 */
#include "ui/masters/TZeviveALF.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/Application.h"
#include "app/Messages.h"
#include "case/DatabasePreparation.h"
#include "case/VolumeInfo.h"
#include "ui/HelpTopics.h"
#include "ui/masters/ClosingQuestion.h"
#include "ui/masters/MasterRules.h"
#include "ui/masters/OptionsTexts.h"

namespace vernoa {

namespace t = texts::datafolder;

namespace {

bool SameFolder(const QString& a, const QString& b) {
    // cleanPath drops a trailing slash and collapses "." and "..", so "D:/data/" and "D:/data"
    // count as one folder. The comparison is purely textual.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

QString WithSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

QString QtFolderChooser(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, t::kChooserTitle, start);
}

}  // namespace

TZeviveALF::TZeviveALF(Folders current, SettingsStore settings, QWidget* parent)
    : Form(parent),
      current_(std::move(current)),
      settings_(std::move(settings)),
      chooser_(QtFolderChooser) {
    setObjectName("TZeviveALF");
    setWindowTitle(t::kCaption);
    auto* location = new QGroupBox(t::kLocation, this);
    location->setObjectName("RadioGroup1");
    thisComputer_ = new QRadioButton(t::kThisComputer, location);
    thisComputer_->setObjectName("ThisComputerRadio");
    otherComputer_ = new QRadioButton(t::kOtherComputer, location);
    otherComputer_->setObjectName("OtherComputerRadio");
    auto* group = new QButtonGroup(this);
    group->addButton(thisComputer_);
    group->addButton(otherComputer_);
    auto* locationLayout = new QVBoxLayout(location);
    locationLayout->addWidget(thisComputer_);
    locationLayout->addWidget(otherComputer_);

    folder_ = new QLineEdit(current_.data, this);
    folder_->setObjectName("FolderEdit");
    folder_->setReadOnly(true);
    folder_->setFocusPolicy(Qt::NoFocus);
    folder_->setMinimumWidth(folder_->fontMetrics().horizontalAdvance(QString(40, 'M')));
    browseButton_ = new QPushButton(t::kBrowse, this);
    browseButton_->setObjectName("BrowseButton");
    registerButton_ = new QPushButton(t::kRegister, this);
    registerButton_->setObjectName("RegisterButton");
    closeButton_ = new QPushButton(t::kClose, this);
    closeButton_->setObjectName("CloseButton");
    closeButton_->setToolTip(t::kCloseHint);
    auto* teach = new QPushButton(t::kTeach, this);
    teach->setObjectName("TeachButton");
    // The loop catches every button made so far, Teach included, so none becomes the default
    // pressed by Enter.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    auto* note = new QLabel(t::kShareNote, this);
    note->setWordWrap(true);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browseButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(teach);
    buttons->addStretch(1);
    buttons->addWidget(registerButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(location);
    layout->addWidget(new QLabel(t::kCurrent, this));
    layout->addLayout(folderRow);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(group, &QButtonGroup::buttonClicked, this, &TZeviveALF::LocationChosen);
    connect(browseButton_, &QPushButton::clicked, this, &TZeviveALF::Browse);
    connect(registerButton_, &QPushButton::clicked, this, &TZeviveALF::Register);
    connect(closeButton_, &QPushButton::clicked, this, &TZeviveALF::reject);
    connect(teach, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, objectName(), {"TeachButton"}); });
    // F3 registers and F1 closes, but only through an enabled button, so F3 does nothing while no
    // change is pending.
    const std::pair<int, QPushButton*> keys[] = {{Qt::Key_F3, registerButton_},
                                                 {Qt::Key_F1, closeButton_}};
    for (const auto& [key, button] : keys) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button,
                [button = button] {
                    if (button->isEnabled()) {
                        button->click();
                    }
                });
    }

    (SameFolder(current_.data, LocalFolder()) ? thisComputer_ : otherComputer_)->setChecked(true);
    // setChecked does not emit buttonClicked, so LocationChosen does not run here and the buttons
    // are set by hand.
    browseButton_->setEnabled(otherComputer_->isChecked());
    registerButton_->setEnabled(false);
}

QString TZeviveALF::LocalFolder() const {
    return settings_.ReadText(setting::kConst, "DBPath");
}

void TZeviveALF::LocationChosen() {
    const bool local = thisComputer_->isChecked();
    browseButton_->setEnabled(!local);
    if (local) {
        chosen_.clear();
        folder_->setText(LocalFolder());
        // Switching to this computer drops any browsed folder. It counts as a change only when the
        // local folder is not already the current one.
        registerButton_->setEnabled(!SameFolder(current_.data, LocalFolder()));
    } else {
        folder_->setText(current_.data);
        // Another computer counts as a change only after Browse accepts a folder.
        registerButton_->setEnabled(false);
    }
}

void TZeviveALF::Browse() {
    // The chooser opens at the folder shown. An empty answer means the user cancelled, and it
    // leaves everything as it was.
    const QString folder = chooser_(this, folder_->text());
    if (folder.isEmpty()) {
        return;
    }
    if (!AcceptFolder(folder)) {
        // A refused folder disables Register even if an earlier folder had been accepted.
        registerButton_->setEnabled(false);
        return;
    }
    // The folder is stored cleaned, with one trailing slash: "/mnt/share/data" becomes
    // "/mnt/share/data/".
    chosen_ = WithSlash(QDir::cleanPath(folder));
    folder_->setText(chosen_);
    registerButton_->setEnabled(true);
}

bool TZeviveALF::AcceptFolder(const QString& folder) {
    switch (JudgeDataFolder(folder)) {
        case FolderState::Prepared:
            return true;
        case FolderState::EmptyWritable:
            // An empty writable folder is used only after the user agrees and preparation
            // succeeds. A cancel returns false without the message below.
            if (Messages::Ask(this, t::kPrepareQuestion, Messages::Buttons::OkCancel) !=
                Messages::Answer::Ok) {
                return false;
            }
            try {
                const std::string path = folder.toStdString();
                // The second argument is true when the folder is not on a network share.
                PrepareDatabase(path, !SystemVolumes().IsNetworkShare(path));
            } catch (const std::exception& e) {
                ReportFailure(e);
                return false;
            }
            return true;
        case FolderState::Refused:
            break;
    }
    Messages::Inform(this, t::kNotDataFolder);
    return false;
}

void TZeviveALF::Register() {
    const bool local = thisComputer_->isChecked();
    // The local choice takes its data and postal folders from the settings. For another computer,
    // the postal folder is derived from the chosen folder.
    const QString data = WithSlash(local ? LocalFolder() : chosen_);
    const QString postal = WithSlash(local ? settings_.ReadText(setting::kConst, "ZipDBPath")
                                           : DefaultPostalFolder(chosen_));
    WritePathFile(current_.program, data, postal);
    // Disabling Register clears the pending state that reject tests.
    registerButton_->setEnabled(false);
    // A restart is flagged only when the data folder or the postal folder differs from the current
    // one, ignoring a trailing slash.
    if (SameFolder(data, current_.data) && SameFolder(postal, current_.postal)) {
        accept();
        return;
    }
    restartNeeded_ = true;
    Messages::Inform(this, t::kRestart);
    accept();
}

void TZeviveALF::reject() {
    if (!registerButton_->isEnabled()) {
        Form::reject();
        return;
    }
    // With a change pending, a yes registers, which also closes the dialog through accept, and a
    // no closes without writing.
    AskBeforeClosing(
        this, t::kUnsavedQuestion, [this] { Register(); }, [this] { Form::reject(); });
}

}  // namespace vernoa
