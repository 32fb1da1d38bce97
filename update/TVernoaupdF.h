#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/SettingsStore.h"
#include "update/UpdatePlan.h"
#include "update/UpdateSession.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vernoa {

// The update program's one window: what is installed and what is latest, the run that downloads,
// and the closing that installs (or cleans up after a failed run).
class TVernoaupdF : public QWidget {
    Q_OBJECT
public:
    enum RunState { NotRun = 0, Downloaded = 1, Failed = 2 };

    struct Setup {
        UpdateFolders folders;
        SettingsStore shared;
        int today = 0;
        // Closes the main program before its files are replaced, and starts it again.
        std::function<bool()> closeMainProgram;
        std::function<void()> startMainProgram;
    };

    explicit TVernoaupdF(Setup setup, QWidget* parent = nullptr);
    ~TVernoaupdF() override;

    // Reads the settings, fetches the download list and decides what the run will do.
    void Prepare();
    void Run();
    RunState runState() const { return state_; }
    int flags() const { return verdict_.flags; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddLine(const QString& line);
    void ShowProgress(qint64 expected, qint64 received);
    UpdateSituation ReadSituation() const;
    void Install();
    void CleanUp();

    Setup setup_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<UpdateSession> session_;
    std::vector<DownloadEntry> entries_;
    UpdateSituation situation_;
    UpdateVerdict verdict_;
    RunState state_ = NotRun;
    QPlainTextEdit* memo_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* run_;
    QPushButton* close_;
};

}  // namespace vernoa
