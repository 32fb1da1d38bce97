// Vernoa: the main program.
#include <QTimer>
#include <memory>

#include "app/Application.h"
#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "app/SingleInstance.h"
#include "app/Splash.h"
#include "ui/Fields.h"
#include "ui/entry/TNEN10AF.h"
#include "ui/main/TNEN1F.h"
#include "update/UpdateCheckRunner.h"

using namespace vernoa;

// Anything that fails before the event loop starts returns 1, except a second copy of the program,
// which returns 0 after its warning.
int main(int argc, char** argv) {
    Application app(argc, argv);
    ApplyJapaneseLook(app);
    // Today is resolved before the single-instance lock, so a refused date ends the program
    // without taking the lock.
    const ResolvedToday today = ResolveToday(app.arguments());
    if (!today.date) {
        Messages::Error(nullptr, today.refusal);
        return 1;
    }

    SingleInstance instance;
    // Only First goes on; the other two results end the program here.
    switch (instance.Acquire()) {
        case SingleInstance::Result::First:
            break;
        case SingleInstance::Result::AlreadyRunning:
            Messages::Warn(nullptr, QString("すでに") + kProgramTitle + "は起動されています。");
            return 0;
        case SingleInstance::Result::Failed:
            Messages::Error(nullptr, QString(kProgramTitle) + "を起動できません。");
            return 1;
    }

    // Set before any settings, data module or window is built.
    SetProgramToday(*today.date);
    // Settings are kept per major version; the shared store receives the running version under
    // NowVersion.
    SettingsStore settings = SettingsStore::ForVersion(ProgramMajorVersion());
    SettingsStore shared = SettingsStore::Shared();
    shared.WriteText(setting::kConst, "NowVersion", ProgramVersion());
    // The input setting defaults to 1 when it is absent.
    SetPickerSettings({settings.ReadInteger(setting::kCalendar, "INPUT", 1),
                       settings.ReadBool(setting::kCalendar, "MON_CALENDAR"), settings.path()});

    std::unique_ptr<Splash> splash;
    // The splash is shown only when SP_FORM is on; the pointer lets it be dropped later without
    // checking.
    if (settings.IsOn(setting::kSetting, "SP_FORM")) {
        splash = std::make_unique<Splash>();
        splash->show();
    }
    // All three ways past this point restore the cursor: the failed Open, the catch, and the
    // normal path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<TNEN1F> window;
    try {
        auto data = std::make_unique<DataModule>();
        // A failed Open ends with 1 and shows no message here.
        if (!data->Open(settings, shared)) {
            QApplication::restoreOverrideCursor();
            return 1;
        }
        // The window takes ownership of the data; window->data() gives it back for the dialog
        // opener.
        window = std::make_unique<TNEN1F>(std::move(data), settings);
        window->UseBenefitScreen();
        window->SetModelPatternDialog(TNEN10AF::OpenerFor(window->data()));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        app.HandleFailure(e);
        return 1;
    }
    // Raise and close requests from another copy of the program go to the window.
    QObject::connect(&instance, &SingleInstance::raiseRequested, window.get(),
                     &TNEN1F::BringToFront);
    QObject::connect(&instance, &SingleInstance::closeRequested, window.get(), &TNEN1F::close);
    QApplication::restoreOverrideCursor();
    window->show();
    // The splash is destroyed only after the window is showing.
    splash.reset();
    window->updateCheck().StartAutomatic();
    if (app.arguments().contains("--quit-when-shown")) {
        // A zero-delay timer runs once the event loop starts, so exec returns after the window has
        // been shown.
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    return app.exec();
}
