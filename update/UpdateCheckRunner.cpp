/*
 * Runs one update check at a time. Start reads the servers and builds the request on the caller's
 * thread, and a worker thread then does the blocking exchange. The result is queued back to this
 * object's thread, where Handle records it and Offer asks the user. handled_ is set when the
 * result arrives, so running() turns false before the worker is joined. The cancel flag plus the
 * join in the destructor end the worker before the runner's members go away.
 */
#include "update/UpdateCheckRunner.h"

#include <QSysInfo>

#include "app/Messages.h"
#include "app/ProgramState.h"

namespace vernoa {

UpdateCheckRunner::UpdateCheckRunner(QWidget* window, SettingsStore settings, SettingsStore shared,
                                     int today, StartUpdater startUpdater)
    : QObject(window),
      window_(window),
      settings_(std::move(settings)),
      shared_(std::move(shared)),
      today_(today),
      startUpdater_(std::move(startUpdater)) {}

UpdateCheckRunner::~UpdateCheckRunner() {
    // The flag is set before joining so that the exchange's waits end within one slice instead of
    // running to the full timeout.
    cancel_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

CheckRequest CheckRequestFor(const SettingsStore& shared, const QString& version) {
    return {kProgramTitle, shared.ReadText(setting::kConst, "ZIPModifyDate"), version,
            QSysInfo::productType(),
            QString::number(shared.ReadInteger(setting::kConst, "CSKubun"))};
}

void UpdateCheckRunner::StartAutomatic() {
    if (AutomaticCheckDue(settings_, shared_, today_)) {
        Start(false);
    }
}

void UpdateCheckRunner::StartNow() {
    Start(true);
}

void UpdateCheckRunner::Start(bool now) {
    if (running()) {
        return;
    }
    // A worker that already handed back its result is still joinable, and assigning a new thread
    // over a joinable std::thread would call std::terminate.
    if (worker_.joinable()) {
        worker_.join();
    }
    handled_ = false;
    const UpdateServers servers = ReadUpdateServers(settings_);
    const QByteArray request = BuildCheckRequest(CheckRequestFor(shared_, ProgramVersion()));
    // A copy is made so the worker reads no member that SetTimeouts may change on the
    // user-interface thread.
    const ExchangeTimeouts timeouts = timeouts_;
    worker_ = std::thread([this, servers, request, timeouts, now] {
        const ExchangeResult result = ExchangeWithService(servers.serviceHost, servers.servicePort,
                                                          request, timeouts, &cancel_);
        if (!cancel_) {
            QMetaObject::invokeMethod(
                this, [this, result, now] { Handle(result, now); }, Qt::QueuedConnection);
        }
    });
}

void UpdateCheckRunner::Handle(const ExchangeResult& result, bool now) {
    handled_ = true;
    const ParsedAnswer parsed =
        result.ok ? ParseUpdateAnswer(result.answer) : ParsedAnswer{std::nullopt, result.error};
    if (!parsed.answer) {
        PostponeAfterFailure(settings_, today_);
        // Only a connection the system refused locally gets a message; any other failure only
        // postpones the next check, even for "check now".
        if (result.refusedLocally) {
            Messages::Inform(window_, kFirewallMessage);
        }
        emit finished();
        return;
    }
    const UpdateOffer offer = ApplyUpdateAnswer(*parsed.answer, settings_, shared_, today_);
    Offer(offer);
    // The current-version message is shown only for "check now", only when nothing was offered,
    // and only when the recorded latest version is not newer than NowVersion.
    if (now && offer == UpdateOffer::None && ProgramIsCurrent(shared_)) {
        Messages::Inform(window_, kProgramCurrentMessage);
    }
    emit finished();
}

void UpdateCheckRunner::Offer(UpdateOffer offer) {
    if (offer == UpdateOffer::None) {
        return;
    }
    const bool program = offer == UpdateOffer::Program;
    const Messages::Answer a =
        Messages::Ask(window_, program ? kProgramOfferQuestion : kPostalOfferQuestion,
                      Messages::Buttons::YesCancel, Messages::Kind::Information);
    const bool started = a == Messages::Answer::Yes && startUpdater_();
    // A declined or failed program offer sets the check day to today. A postal offer needs nothing
    // here, because ApplyUpdateAnswer already set the day for code "31".
    if (program && !started) {
        RecordDeclined(settings_, today_);
    }
}

}  // namespace vernoa
