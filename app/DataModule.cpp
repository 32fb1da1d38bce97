#include "app/DataModule.h"

#include <QDateTime>
#include <QFileInfo>

#include "app/Messages.h"

namespace vernoa {

namespace {

DataModule* g_current = nullptr;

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
