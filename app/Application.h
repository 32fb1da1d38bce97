#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace vernoa {

class DataModule;

// The application object. Every exception that a screen does not handle stops here, in notify,
// and never crosses the event loop: the global error handler shows it and acts on it.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // Shows a failure and does what the handler says; safe to call from anywhere on the UI thread.
    void HandleFailure(const std::exception& e);

private:
    // Sets a damaged database aside and prepares an empty one, telling the user where it went.
    void SetAside(DataModule& data);
    // Runs a step of a repair; a failure of the step goes through the handler again.
    void TryAgain(const std::function<void()>& step);

    bool repairTried_ = false;
};

// Shows a failure through the global handler of the running program (a plain error box when the
// program runs without one, as in tests).
void ReportFailure(const std::exception& e);

// The Japanese look: locale, Qt's own Japanese texts and one font everywhere.
void ApplyJapaneseLook(QApplication& app);

}  // namespace vernoa
