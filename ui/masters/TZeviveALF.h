#pragma once

#include <functional>

#include "app/Folders.h"
#include "app/SettingsStore.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vernoa {

// The data folder dialog: the data folder on this computer (the settings' "CONST"/"DBPath") or
// one on another computer, reached through a mounted share. Registering rewrites the path file;
// the new folder is used from the next start.
class TZeviveALF : public Form {
    Q_OBJECT
public:
    // Picks a folder, empty when cancelled; Qt's folder dialog unless a test sets another.
    using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;

    TZeviveALF(Folders current, SettingsStore settings, QWidget* parent = nullptr);

    void SetFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }
    // Whether registering changed the folders, so that the program must restart.
    bool restartNeeded() const { return restartNeeded_; }

public slots:
    void reject() override;

private:
    void LocationChosen();
    void Browse();
    // Whether the folder may become the data folder, preparing an empty one when the user agrees.
    bool AcceptFolder(const QString& folder);
    void Register();
    QString LocalFolder() const;

    Folders current_;
    SettingsStore settings_;
    FolderChooser chooser_;
    QRadioButton* thisComputer_;
    QRadioButton* otherComputer_;
    QLineEdit* folder_;
    QPushButton* browseButton_;
    QPushButton* registerButton_;
    QPushButton* closeButton_;
    QString chosen_;  // the accepted folder of another computer
    bool restartNeeded_ = false;
};

}  // namespace vernoa
