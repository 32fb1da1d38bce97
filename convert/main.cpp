// Vernoaconv: turns the old tables of earlier releases into the database, once, at installation.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>
#include <iostream>

#include "app/Application.h"
#include "app/Folders.h"
#include "app/Messages.h"
#include "convert/Conversion.h"

using namespace vernoa;

namespace {

// Keys of the path file: the first names the data folder and decides whether the installation run
// has anything to do; the second names the postal-code folder.
constexpr const char* kDataKey = "DBISAM/DBISAMDatabase1";
constexpr const char* kPostalKey = "DBISAM/DBISAMDatabase2";
constexpr const char* kUsage =
    "使い方: Vernoaconv                        (インストール時: 既定のデータフォルダを変換)\n"
    "        Vernoaconv --from 旧データのフォルダ --to データフォルダ\n";

// Counts go to standard output and warnings to standard error; the note on excluded rows appears
// only when a table dropped any.
void PrintReport(const ConversionReport& report) {
    for (const ConvertedTable& t : report.tables) {
        std::cout << t.table << ": " << t.rows << "行"
                  << (t.dropped > 0 ? "(読みのない" + std::to_string(t.dropped) + "行は除外)" : "")
                  << "\n";
    }
    if (report.tables.empty()) {
        std::cout << "変換する旧テーブルはありません。\n";
    }
    for (const std::string& w : report.warnings) {
        std::cerr << w << "\n";
    }
}

// Exit code 0 on success and 1 on a ConversionError, whose message goes to standard error.
int RunCommandLine(const std::string& from, const std::string& to) {
    try {
        PrintReport(ConvertOldTables(from, to));
        return 0;
    } catch (const ConversionError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

// The installation's program folder must lie in a folder named exactly "kzt".
bool InKztFolder(const QString& program) {
    // Empty parts from doubled or trailing slashes are skipped; the match is case-sensitive and
    // must be a whole part.
    return QDir::cleanPath(program).split('/', Qt::SkipEmptyParts).contains("kzt");
}

// The postal-code folder of the old releases, beside the install root; the main program moves
// it to its current name at its next start.
QString OldPostalFolder(const QString& program) {
    // Keeps the parts up to and including kzt, so "C:/apps/kzt/bin" gives "C:/apps/kzt/Areapdox/".
    // It is called only after InKztFolder has passed.
    const QStringList parts = QDir::cleanPath(program).split('/');
    const qsizetype kzt = parts.indexOf("kzt");
    return parts.mid(0, kzt + 1).join('/') + "/Areapdox/";
}

// processEvents lets the window paint before the conversion blocks the event loop; the caller owns
// the returned window.
QWidget* ShowWorkingWindow() {
    auto* window = new QWidget(nullptr, Qt::FramelessWindowHint);
    window->setObjectName("ConversionWindow");
    window->setWindowTitle("データベース変換");
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel("変換処理実行中！", window);
    label->setObjectName("WorkingLabel");
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    window->resize(320, 120);
    window->show();
    QApplication::processEvents();
    return window;
}

// The run the installation starts: nothing when the path file already names a data folder.
int RunAtInstallation(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyJapaneseLook(app);
    const QString program = ProgramFolder(InstallRoot());
    QSettings pathFile(PathFilePath(program), QSettings::IniFormat);
    // When the path file already names a data folder, nothing is converted and the run succeeds.
    if (!pathFile.value(kDataKey).toString().isEmpty()) {
        return 0;
    }
    if (!InKztFolder(program)) {
        Messages::Error(nullptr, kNoKztFolderMessage);
        return 1;
    }
    const QString data = DefaultDataFolder(program);
    QDir().mkpath(data);
    std::unique_ptr<QWidget> window(ShowWorkingWindow());
    try {
        // The old tables are read from the same folder the database is built for.
        ConvertOldTables(data.toStdString(), data.toStdString());
    } catch (const ConversionError& e) {
        Messages::Error(window.get(), QString::fromStdString(e.what()));
        return 1;
    }
    // The path file is synced to pick up what another writer may have stored meanwhile, and the
    // keys are written only if the data folder is still unset.
    pathFile.sync();
    if (pathFile.value(kDataKey).toString().isEmpty()) {
        pathFile.setValue(kDataKey, data);
        pathFile.setValue(kPostalKey, OldPostalFolder(program));
        pathFile.sync();
    }
    // The exit code reports whether the path file could be written.
    return pathFile.status() == QSettings::NoError ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        return RunAtInstallation(argc, argv);
    }
    if (argc == 5 && std::strcmp(argv[1], "--from") == 0 && std::strcmp(argv[3], "--to") == 0) {
        return RunCommandLine(argv[2], argv[4]);
    }
    std::cerr << kUsage;
    // --help alone exits 0; any other argument list prints the usage and exits 2.
    return argc == 2 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
}
