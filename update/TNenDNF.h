#pragma once

#include <QDialog>

#include "app/SettingsStore.h"
#include "update/FtpInstaller.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vernoa {

// The download window for the FTP installers of the program and the postal-code dictionary:
// the installer is fetched, checked against the signed manifest, and started.
class TNenDNF : public QDialog {
    Q_OBJECT
public:
    TNenDNF(FtpInstallerKind kind, SettingsStore settings, QString programFolder,
            QWidget* parent = nullptr);
    ~TNenDNF() override;

    // Starts the verified installer (tests put their own in place of the process start).
    void SetStarter(std::function<bool(const QString&)> start) { start_ = std::move(start); }
    // True after the program's installer started: the main program is to end.
    bool programInstallerStarted() const { return endProgram_; }

private:
    void Run();
    void ShowProgress(qint64 expected, qint64 received);

    FtpInstallerKind kind_;
    SettingsStore settings_;
    QString programFolder_;
    std::function<bool(const QString&)> start_;
    QRadioButton* port_;
    QRadioButton* pasv_;
    QLabel* status1_;
    QLabel* status2_;
    QProgressBar* progress_;
    QPushButton* run_;
    qint64 startMs_ = 0;
    bool endProgram_ = false;
};

}  // namespace vernoa
