/*
 * Catches every std::exception thrown while Qt dispatches an event and sends it to a single
 * handler. HandleFailure asks RespondTo for an ErrorResponse, giving it the current data module's
 * folders. It always shows the response text first, then carries out the action: go on, end,
 * repair, set the database aside, or drop the path file. Repair and set-aside steps run through
 * TryAgain, so a failure inside them comes back into HandleFailure. repairTried_ stops a later
 * damaged-table failure in the same run from being answered with another repair. ReportFailure
 * gives code outside notify the same path.
 */
#include "app/Application.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/DataModule.h"
#include "app/ErrorHandler.h"
#include "app/Folders.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/Splash.h"

namespace vernoa {

namespace {

constexpr int kFontPointSize = 10;

// The return after the switch covers a value outside the enum's three cases, which falls back to
// Error.
Messages::Kind KindOf(ErrorResponse::Icon icon) {
    switch (icon) {
        case ErrorResponse::Icon::Information:
            return Messages::Kind::Information;
        case ErrorResponse::Icon::Warning:
            return Messages::Kind::Warning;
        case ErrorResponse::Icon::Error:
            return Messages::Kind::Error;
    }
    return Messages::Kind::Error;
}

// The folders of the running program's data module, or those the program would use.
FailureContext CurrentFailureContext(bool repairTried) {
    // When no data module is current, dataFolder stays empty, which the handler reads as "not
    // known", and the path file is taken from the install root's program folder.
    FailureContext context;
    context.repairTried = repairTried;
    QString program = ProgramFolder(InstallRoot());
    if (const DataModule* data = CurrentDataModule()) {
        context.dataFolder = data->folders().data;
        program = data->folders().program;
    }
    context.pathFile = PathFilePath(program);
    return context;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kProgramTitle);
    setApplicationDisplayName(kProgramTitle);
    setApplicationVersion(ProgramVersion());
    setWindowIcon(ProgramIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // Returning false after a caught exception marks the event as not handled; the exception
        // itself never reaches Qt's event loop.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleFailure(e);
    } catch (...) {
        // The wrapped text contains none of RespondTo's harmless marks, so any non-std exception
        // ends in the AskToEnd question.
        HandleFailure(std::runtime_error("不明なエラーが発生しました。"));
    }
    return false;
}

void Application::HandleFailure(const std::exception& e) {
    // Read before any dialog runs, so the repair and set-aside steps below act on the module that
    // was current when the failure arrived.
    DataModule* data = CurrentDataModule();
    const ErrorResponse r = RespondTo(e, CurrentFailureContext(repairTried_));
    Messages::Ask(activeWindow(), r.text, Messages::Buttons::Ok, KindOf(r.icon));
    switch (r.action) {
        case ErrorResponse::Action::Continue:
            break;
        case ErrorResponse::Action::EndProgram:
            // QCoreApplication::exit only tells the event loop to return code 1; control still
            // comes back here and leaves the switch normally.
            exit(1);
            break;
        case ErrorResponse::Action::AskToEnd:
            if (Messages::Ask(activeWindow(), r.question, Messages::Buttons::YesNo,
                              Messages::Kind::Error) == Messages::Answer::Yes) {
                exit(1);
            }
            break;
        case ErrorResponse::Action::RepairTable:
            // Set before the repair runs. If the repair throws a damaged-table error again, the
            // handler is re-entered with repairTried true and offers to set the database aside
            // instead of repairing in a loop.
            repairTried_ = true;
            if (data != nullptr) {
                TryAgain([data] { data->Repair(); });
            }
            break;
        case ErrorResponse::Action::SetAsideDatabase:
            if (data != nullptr &&
                Messages::Ask(activeWindow(), r.question, Messages::Buttons::YesNo,
                              Messages::Kind::Warning) == Messages::Answer::Yes) {
                SetAside(*data);
            }
            break;
        case ErrorResponse::Action::OfferDefaultFolder:
            if (Messages::Ask(activeWindow(), r.question, Messages::Buttons::OkCancel) ==
                Messages::Answer::Ok) {
                // The path file under the install root is removed only on Ok; the program ends
                // whether the user chose Ok or Cancel.
                QFile::remove(PathFilePath(ProgramFolder(InstallRoot())));
            }
            exit(1);
            break;
    }
}

void Application::SetAside(DataModule& data) {
    const QString aside = data.SetAsideDatabase();
    // An empty result means the rename failed, so nothing is prepared again.
    if (aside.isEmpty()) {
        Messages::Error(activeWindow(),
                        SetAsideFailure(QString::fromStdString(DataDatabasePath(data.DataFolder())),
                                        PathFilePath(data.folders().program)));
        return;
    }
    Messages::Inform(activeWindow(), SetAsideNotice(aside));
    // The reference capture holds up because TryAgain runs the step at once, before this call
    // returns.
    TryAgain([&data] { data.Prepare(); });
}

void Application::TryAgain(const std::function<void()>& step) {
    try {
        // Only std::exception is caught here; each caught failure goes through the whole handler
        // again, so one step can lead to another action.
        step();
    } catch (const std::exception& again) {
        HandleFailure(again);
    }
}

void ReportFailure(const std::exception& e) {
    if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) {
        app->HandleFailure(e);
        return;
    }
    // Without an Application there is no repair state, so repairTried is passed as true and a
    // damaged table is never answered with a repair; only the text is shown, and no action
    // follows.
    Messages::Error(QApplication::activeWindow(), RespondTo(e, CurrentFailureContext(true)).text);
}

void ApplyJapaneseLook(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(&app);
    // If the qtbase Japanese catalogue cannot be loaded, no translator is installed; the object
    // stays parented to app either way.
    if (translator->load(QLocale(QLocale::Japanese), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(translator);
    }
    QFont font;
    // The first installed family wins; if neither is present, a default QFont is applied, which
    // does not get kFontPointSize.
    for (const char* family : {"IPAexGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::families().contains(family)) {
            font = QFont(family, kFontPointSize);
            break;
        }
    }
    app.setFont(font);
}

}  // namespace vernoa
