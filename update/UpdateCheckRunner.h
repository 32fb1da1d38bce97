#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>

#include "app/SettingsStore.h"
#include "update/UpdateCheck.h"
#include "update/UpdateExchange.h"

namespace vernoa {

// The update check of the main program: the exchange with the service runs on a worker thread;
// its result comes back to the user-interface thread, which writes the settings, asks the
// questions and starts the update program.
class UpdateCheckRunner : public QObject {
    Q_OBJECT
public:
    // Starts the update program when the user accepts an offer; false when it did not start.
    using StartUpdater = std::function<bool()>;

    UpdateCheckRunner(QWidget* window, SettingsStore settings, SettingsStore shared, int today,
                      StartUpdater startUpdater);
    ~UpdateCheckRunner() override;

    // The automatic check when the main window is shown: only when it is due.
    void StartAutomatic();
    // "Check now": always asks, and says so when the program is current.
    void StartNow();
    bool running() const { return worker_.joinable() && !handled_; }

    void SetTimeouts(const ExchangeTimeouts& timeouts) { timeouts_ = timeouts; }

signals:
    void finished();

private:
    void Start(bool now);
    void Handle(const ExchangeResult& result, bool now);
    void Offer(UpdateOffer offer);

    QPointer<QWidget> window_;
    SettingsStore settings_;
    SettingsStore shared_;
    int today_;
    StartUpdater startUpdater_;
    ExchangeTimeouts timeouts_;
    std::atomic_bool cancel_{false};
    std::thread worker_;
    bool handled_ = false;
};

// The installation's fields of the check request.
CheckRequest CheckRequestFor(const SettingsStore& shared, const QString& version);

}  // namespace vernoa
