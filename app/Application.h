#pragma once

#include <QApplication>
#include <exception>

namespace vernoa {

// The application object. Every exception that a screen does not handle stops here, in notify,
// and never crosses the event loop: the global error handler shows it and acts on it.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // Shows a failure and does what the handler says; safe to call from anywhere on the UI thread.
    void HandleFailure(const std::exception& e);

private:
    bool repairTried_ = false;
};

// Shows a failure through the global handler of the running program (a plain error box when the
// program runs without one, as in tests).
void ReportFailure(const std::exception& e);

// The Japanese look: locale, Qt's own Japanese texts and one font everywhere.
void ApplyJapaneseLook(QApplication& app);

}  // namespace vernoa
