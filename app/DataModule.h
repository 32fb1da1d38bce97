#pragma once

#include <QString>

#include "app/Folders.h"
#include "case/DatabasePreparation.h"
#include "case/PostalCodes.h"
#include "core/WorkingRates.h"

namespace vernoa {

// The program's hold on its data: the folders, the prepared database, the working rates and
// the master lists. Created with the main window.
class DataModule {
public:
    // Resolves the folders and prepares the database; false when the program has to end (the
    // reason was shown).
    bool Open(SettingsStore& settings, SettingsStore& shared);

    // Reads the working rates and master lists again (after preparation or maintenance).
    void Reload();
    // Rebuilds the indexes and prepares the database again: the repair of a damaged table.
    void Repair();

    const Folders& folders() const { return folders_; }
    std::string DataFolder() const { return folders_.data.toStdString(); }
    const WorkingRates& rates() const { return rates_; }
    const MasterLists& masters() const { return masters_; }
    const PreparedDatabase& prepared() const { return prepared_; }

private:
    Folders folders_;
    PreparedDatabase prepared_;
    WorkingRates rates_;
    MasterLists masters_;
};

// The data module of the running program, for the global error handler.
DataModule* CurrentDataModule();
void SetCurrentDataModule(DataModule* module);

}  // namespace vernoa
