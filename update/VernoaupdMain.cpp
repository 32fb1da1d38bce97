// Vernoaupd: the update program, beside the main program.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>

#include "app/Application.h"
#include "app/Folders.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/SingleInstance.h"
#include "update/TVernoaupdF.h"
#include "update/UpdateCheck.h"
#include "update/UpdatePlan.h"

using namespace vernoa;

namespace {

// The main program gets this long to save its list and end.
constexpr int kCloseTimeoutMs = 30000;

// The postal-code folder the main program uses: the path file's, else the default.
QString PostalFolder() {
    // The path file sits in the program folder under the install root. A missing or empty key
    // falls back to the default postal folder.
    const QString dataProgram = ProgramFolder(InstallRoot());
    const QSettings paths(PathFilePath(dataProgram), QSettings::IniFormat);
    QString postal = paths.value("DBISAM/DBISAMDatabase2").toString();
    if (postal.isEmpty()) {
        postal = DefaultPostalFolder(dataProgram);
    }
    // The trailing slash lets callers append file names directly, so "C:/postal" becomes
    // "C:/postal/".
    return postal.endsWith('/') ? postal : postal + "/";
}

// Asks a running main program to close, then reports whether it ended within kCloseTimeoutMs. This
// is the setup's close step.
bool CloseMainProgram() {
    SingleInstance::RequestClose();
    return SingleInstance::WaitUntilClosed(kCloseTimeoutMs);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("ヴェルノアアップデート");
    app.setApplicationDisplayName("ヴェルノアアップデート");
    ApplyJapaneseLook(app);
    const ResolvedToday today = ResolveToday(app.arguments());
    // Without a resolved date, the refusal is shown and the program exits with code 1 before any
    // window is built.
    if (!today.date) {
        Messages::Error(nullptr, today.refusal);
        return 1;
    }
    const QString program = QDir(QApplication::applicationDirPath()).absolutePath() + "/";
    // The setup bundles the program, base and postal folders, the shared settings, today's day
    // number, the close step and a restart step.
    TVernoaupdF::Setup setup{{program, BaseFolder(program), PostalFolder()},
                             SettingsStore::Shared(),
                             DayNumber(QDate(today.date->year, today.date->month, today.date->day)),
                             &CloseMainProgram,
                             [program] {
                                 // A zero-timeout wait checks without blocking, so the main
                                 // program is started again only when no running instance is
                                 // reported.
                                 if (SingleInstance::WaitUntilClosed(0)) {
                                     QProcess::startDetached(program + kMainProgramFile, {});
                                 }
                             }};
    TVernoaupdF window(std::move(setup));
    window.show();
    window.Prepare();
    return app.exec();
}
