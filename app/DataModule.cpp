/*
 * Holds the running program's folders, prepared database, rates and master lists, and serves as
 * the object the global handler repairs. Open resolves the folders, registers the module as
 * current and prepares the database through the handler. It then warns about a read-only folder,
 * builds the postal table and records the table file's date in the shared settings. Prepare keeps
 * ready_ false until the database and both lists are read, so a throw leaves it false.
 * PrepareThroughHandler reads ready_ after the handler may have repaired or set aside the
 * database, and that decides whether Open succeeds.
 */
#include "app/DataModule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "app/Application.h"
#include "app/ErrorHandler.h"
#include "app/Messages.h"
#include "case/DbError.h"

namespace vernoa {

namespace {

// Not owning; the destructor and a failed preparation reset it so the handler never sees a module
// that is gone or unprepared.
DataModule* g_current = nullptr;

// A damaged database is kept under its own name with this added.
constexpr const char* kSetAsideSuffix = ".damaged";

// The postal-code table is built from the list installed beside the program at the first start;
// without it the program works on, and a look-up finds no code.
void BuildDeliveredPostalTable(const QString& folder) {
    const QString list = QCoreApplication::applicationDirPath() + "/postal/" + kPostalDataFile;
    // A missing list is skipped without a message; a failed build only warns, and Open goes on.
    if (!QFileInfo::exists(list)) {
        return;
    }
    try {
        BuildPostalTable(folder.toStdString(), list.toStdString());
    } catch (const std::exception& e) {
        Messages::Warn(nullptr, QString("郵便番号テーブルを作成できませんでした。\n") + e.what());
    }
}

bool AskGoOnLocally(const QString& question) {
    return Messages::Ask(nullptr, question, Messages::Buttons::YesCancel,
                         Messages::Kind::Warning) == Messages::Answer::Yes;
}

}  // namespace

DataModule::~DataModule() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

bool DataModule::Open(SettingsStore& settings, SettingsStore& shared) {
    const FolderResolution resolution =
        ResolveFolders(InstallRoot(), settings, shared, AskGoOnLocally);
    if (!resolution.folders) {
        // An empty failure text ends the start without a message.
        if (!resolution.failure.isEmpty()) {
            Messages::Error(nullptr, resolution.failure);
        }
        return false;
    }
    folders_ = *resolution.folders;
    if (!PrepareThroughHandler()) {
        return false;
    }
    WarnWhenReadOnly();
    BuildDeliveredPostalTable(folders_.postal);
    const QFileInfo postalTable(folders_.postal + kPostalDatabaseFile);
    // The date is stored as eight digits taken from the table file's modification time, and only
    // when the file exists.
    if (postalTable.exists()) {
        shared.WriteText(setting::kConst, "ZIPModifyDate",
                         postalTable.lastModified().toString("yyyyMMdd"));
    }
    return true;
}

bool DataModule::PrepareThroughHandler() {
    // Registered before Prepare so that a repair or set-aside chosen in the handler acts on this
    // module's folders.
    SetCurrentDataModule(this);
    try {
        Prepare();
    } catch (const DbError& e) {
        ReportFailure(e);
    }
    // ready_ is true here when Prepare succeeded directly, or when a repair or set-aside in the
    // handler ran Prepare again without failing.
    if (!ready_) {
        SetCurrentDataModule(nullptr);
    }
    return ready_;
}

void DataModule::WarnWhenReadOnly() const {
    const QFileInfo database(QString::fromStdString(DataDatabasePath(DataFolder())));
    // Both the folder and the database file must be writable; either one failing brings the
    // warning.
    if (QFileInfo(folders_.data).isWritable() && database.isWritable()) {
        return;
    }
    Messages::Warn(nullptr, ReadOnlyFolderWarning(folders_.data, PathFilePath(folders_.program)));
}

void DataModule::Prepare() {
    ready_ = false;
    prepared_ = PrepareDatabase(DataFolder(), !folders_.network);
    Reload();
    // Reached only after Reload, so ready_ never reports lists that were not read.
    ready_ = true;
}

void DataModule::Reload() {
    rates_ = ReadWorkingRates(DataFolder());
    masters_ = ReadMasterLists(DataFolder());
}

void DataModule::Repair() {
    // Indexes are rebuilt first so that Prepare then opens the repaired tables.
    RebuildIndexes(DataFolder());
    Prepare();
}

QString DataModule::SetAsideDatabase() {
    const QString database = QString::fromStdString(DataDatabasePath(DataFolder()));
    QString aside = database + kSetAsideSuffix;
    // If "x.damaged" exists, "x.damaged-2" is tried, then "-3", and so on, so an existing file is
    // never overwritten.
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = database + kSetAsideSuffix + "-" + QString::number(n);
    }
    return QFile::rename(database, aside) ? aside : QString();
}

DataModule* CurrentDataModule() {
    return g_current;
}

void SetCurrentDataModule(DataModule* module) {
    g_current = module;
}

}  // namespace vernoa
