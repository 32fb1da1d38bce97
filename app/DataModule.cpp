#include "app/DataModule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "app/Messages.h"

namespace vernoa {

namespace {

DataModule* g_current = nullptr;

// The postal-code table is built from the list installed beside the program at the first start;
// without it the program works on, and a look-up finds no code.
void BuildDeliveredPostalTable(const QString& folder) {
    const QString list = QCoreApplication::applicationDirPath() + "/postal/" + kPostalDataFile;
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

bool DataModule::Open(SettingsStore& settings, SettingsStore& shared) {
    const FolderResolution resolution =
        ResolveFolders(InstallRoot(), settings, shared, AskGoOnLocally);
    if (!resolution.folders) {
        if (!resolution.failure.isEmpty()) {
            Messages::Error(nullptr, resolution.failure);
        }
        return false;
    }
    folders_ = *resolution.folders;
    prepared_ = PrepareDatabase(DataFolder(), !folders_.network);
    Reload();
    BuildDeliveredPostalTable(folders_.postal);
    const QFileInfo postalTable(folders_.postal + kPostalDatabaseFile);
    if (postalTable.exists()) {
        shared.WriteText(setting::kConst, "ZIPModifyDate",
                         postalTable.lastModified().toString("yyyyMMdd"));
    }
    return true;
}

void DataModule::Reload() {
    rates_ = ReadWorkingRates(DataFolder());
    masters_ = ReadMasterLists(DataFolder());
}

void DataModule::Repair() {
    RebuildIndexes(DataFolder());
    prepared_ = PrepareDatabase(DataFolder(), !folders_.network);
    Reload();
}

DataModule* CurrentDataModule() {
    return g_current;
}

void SetCurrentDataModule(DataModule* module) {
    g_current = module;
}

}  // namespace vernoa
