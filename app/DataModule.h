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
    DataModule() = default;
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    ~DataModule();

    // Resolves the folders and prepares the database, becoming the running program's data
    // module; false when the program has to end (the reason was shown). A failure of the
    // preparation goes through the global error handler, which may repair the database; a data
    // folder that cannot be written is said at once.
    bool Open(SettingsStore& settings, SettingsStore& shared);

    // Prepares the database and reads the working rates and master lists.
    void Prepare();
    // Reads the working rates and master lists again (after preparation or maintenance).
    void Reload();
    // Rebuilds the indexes and prepares the database again: the repair of a damaged table.
    void Repair();
    // Renames the database file to a name not yet taken, never deleting anything; the new full
    // path, or empty when the file could not be renamed. (SQLite has played back or removed a
    // journal of the file when it first read it.)
    QString SetAsideDatabase();

    const Folders& folders() const { return folders_; }
    std::string DataFolder() const { return folders_.data.toStdString(); }
    const WorkingRates& rates() const { return rates_; }
    const MasterLists& masters() const { return masters_; }
    // The maintenance screens hand in what they have just written to the tables, so that the
    // next calculation and every list use it without a restart.
    void SetRates(const WorkingRates& rates) { rates_ = rates; }
    void SetMasters(const MasterLists& masters) { masters_ = masters; }
    const PreparedDatabase& prepared() const { return prepared_; }

private:
    bool PrepareThroughHandler();
    void WarnWhenReadOnly() const;

    Folders folders_;
    PreparedDatabase prepared_;
    WorkingRates rates_;
    MasterLists masters_;
    bool ready_ = false;
};

// The data module of the running program, for the global error handler.
DataModule* CurrentDataModule();
void SetCurrentDataModule(DataModule* module);

}  // namespace vernoa
