/*
 * Works out where the program's data and postal-code folders live. The install root comes from the
 * environment, the program folder sits under it, and ResolveFolders reads and repairs the path
 * file DBPath.ini there along with a few keys of the settings store. ResolveFolders works in a
 * fixed order: it records default paths in the settings store, creates the program folder, reads
 * or defaults the data and postal paths, moves an old postal folder, and writes the path file. It
 * then checks the data folder's drive and asks the user before falling back to the defaults, and
 * finally records in the shared store whether the data folder is on a network share.
 */
#include "app/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

#include "case/DatabasePreparation.h"
#include "case/VolumeInfo.h"

namespace vernoa {

namespace {

// Section and keys of the path file, joined as "DBISAM/DBISAMDatabase1" and
// "DBISAM/DBISAMDatabase2" for QSettings.
constexpr const char* kPathSection = "DBISAM";
constexpr const char* kDataKey = "DBISAMDatabase1";
constexpr const char* kPostalKey = "DBISAMDatabase2";
// A recorded postal path containing this name, in any case, is replaced by the default postal
// folder and its folder is moved there.
constexpr const char* kOldPostalFolder = "Areapdox";

// Appends "/" only when it is missing, so "a/b" and "a/b/" both give "a/b/", and an empty path
// gives "/".
QString WithSlash(QString path) {
    return path.endsWith('/') ? path : path + '/';
}

// True when any path component equals "kzt" without regard to case:
// "/home/u/.local/share/KZT/NEN/" qualifies, while "/opt/kztx/NEN/" does not.
bool HasKztComponent(const QString& path) {
    return QDir::cleanPath(path)
        .split('/', Qt::SkipEmptyParts)
        .contains("kzt", Qt::CaseInsensitive);
}

// Moves the old postal-code folder to its new place; an existing target keeps its files.
void MoveOldPostalFolder(const QString& from, const QString& to) {
    if (!QFileInfo(from).isDir() || QFileInfo(to).exists()) {
        return;
    }
    // Creates only the target's parent, because the rename needs the parent to exist while the
    // target itself must not.
    QDir().mkpath(QFileInfo(QDir::cleanPath(to)).absolutePath());
    QDir().rename(from, QDir::cleanPath(to));
}

// Whether the database of the data folder has been prepared (it has the model table).
bool DataFolderPrepared(const QString& data) {
    // Prepared means that the file DataDatabasePath names for this folder exists; an existing
    // folder alone does not count.
    return QFileInfo::exists(QString::fromStdString(DataDatabasePath(data.toStdString())));
}

}  // namespace

// VERNOA_ROOT wins when it is set and non-empty; otherwise the root is $XDG_DATA_HOME/kzt, with
// ~/.local/share used when XDG_DATA_HOME is empty.
QString InstallRoot() {
    const QString root = qEnvironmentVariable("VERNOA_ROOT");
    if (!root.isEmpty()) {
        return QDir::cleanPath(root);
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
        data = QDir::homePath() + "/.local/share";
    }
    return QDir::cleanPath(data + "/kzt");
}

QString ProgramFolder(const QString& root) {
    // cleanPath drops any trailing slash before WithSlash adds one, so "/srv/kzt" and "/srv/kzt/"
    // both give "/srv/kzt/NEN/".
    return WithSlash(QDir::cleanPath(root)) + "NEN/";
}

QString DefaultDataFolder(const QString& program) {
    // The program folder must already end in "/", as ProgramFolder gives it; otherwise the name is
    // glued onto its last component.
    return program + "nenpdox/";
}

QString DefaultPostalFolder(const QString& program) {
    // "/home/u/kzt/NEN/" splits into "", "home", "u", "kzt", ...; the loop stops at "kzt" and
    // gives "/home/u/kzt/AreaDB/". Without such a component, the parent of the program folder is
    // used, so "/opt/x/NEN/" gives "/opt/x/AreaDB/".
    const QStringList parts = program.split('/');
    QStringList kept;
    for (const QString& part : parts) {
        kept << part;
        if (part.compare("kzt", Qt::CaseInsensitive) == 0) {
            return kept.join('/') + "/AreaDB/";
        }
    }
    return QFileInfo(QDir::cleanPath(program)).absolutePath() + "/AreaDB/";
}

QString PathFilePath(const QString& program) {
    return program + "DBPath.ini";
}

// Both keys are overwritten and synced at once, so a reader started afterwards sees them.
void WritePathFile(const QString& program, const QString& data, const QString& postal) {
    QSettings pathFile(PathFilePath(program), QSettings::IniFormat);
    pathFile.setValue(QString(kPathSection) + "/" + kDataKey, WithSlash(data));
    pathFile.setValue(QString(kPathSection) + "/" + kPostalKey, WithSlash(postal));
    pathFile.sync();
}

FolderResolution ResolveFolders(const QString& root, SettingsStore& settings, SettingsStore& shared,
                                AskYesCancel askYesCancel) {
    Folders f;
    f.root = QDir::cleanPath(root);
    f.program = ProgramFolder(root);
    const QString defaultData = DefaultDataFolder(f.program);
    const QString defaultPostal = DefaultPostalFolder(f.program);

    // DBPath is rewritten when it is empty or lacks "nenpdox", ZipDBPath only when it is empty,
    // and DefaultDir on every run.
    const QString recorded = settings.ReadText(setting::kConst, "DBPath");
    if (recorded.isEmpty() || !recorded.contains("nenpdox")) {
        settings.WriteText(setting::kConst, "DBPath", f.program + "nenpdox");
    }
    if (settings.ReadText(setting::kConst, "ZipDBPath").isEmpty()) {
        settings.WriteText(setting::kConst, "ZipDBPath", defaultPostal);
    }
    settings.WriteText(setting::kConst, "DefaultDir", f.root);

    QDir().mkpath(f.program);
    QSettings pathFile(PathFilePath(f.program), QSettings::IniFormat);
    const QString dataKey = QString(kPathSection) + "/" + kDataKey;
    const QString postalKey = QString(kPathSection) + "/" + kPostalKey;
    // Whether the path file already named a data folder decides both the kzt check below and
    // whether the data key is rewritten later.
    const bool hadDataKey = !pathFile.value(dataKey).toString().isEmpty();
    if (hadDataKey) {
        f.data = WithSlash(pathFile.value(dataKey).toString());
    } else if (!HasKztComponent(f.program)) {
        return {std::nullopt, kNoKztFolderMessage};
    } else {
        f.data = defaultData;
    }
    const QString postal = pathFile.value(postalKey).toString();
    // Empty and old-style postal paths are both replaced by the default and written back; any
    // other path is kept, with a trailing slash.
    if (postal.isEmpty()) {
        f.postal = defaultPostal;
        pathFile.setValue(postalKey, f.postal);
    } else if (postal.contains(kOldPostalFolder, Qt::CaseInsensitive)) {
        f.postal = defaultPostal;
        pathFile.setValue(postalKey, f.postal);
        MoveOldPostalFolder(postal, f.postal);
    } else {
        f.postal = WithSlash(postal);
    }
    QDir().mkpath(f.data);
    // The keys are rewritten when the data folder was defaulted or its database is not prepared
    // yet; a recorded, prepared folder leaves both keys untouched.
    if (!DataFolderPrepared(f.data) || !hadDataKey) {
        pathFile.setValue(dataKey, f.data);
        pathFile.setValue(postalKey, f.postal);
    }
    pathFile.sync();

    // A drive that cannot be identified, or a data path that is not a directory, leads to the
    // question. Cancel ends with no folders and no message; Yes falls back to the defaults without
    // rewriting the path file.
    const QStorageInfo drive(f.data);
    if (!drive.isValid() || !QFileInfo(f.data).isDir()) {
        if (!askYesCancel(kUnknownDriveQuestion)) {
            return {std::nullopt, {}};
        }
        f.data = defaultData;
        f.postal = defaultPostal;
        QDir().mkpath(f.data);
    }
    f.network = SystemVolumes().IsNetworkShare(f.data.toStdString());
    // CSKubun is 0 for a network share and 1 for a local folder.
    shared.WriteInteger(setting::kConst, "CSKubun", f.network ? 0 : 1);
    return {f, {}};
}

}  // namespace vernoa
