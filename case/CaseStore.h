#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/VolumeInfo.h"
#include "core/CaseRecord.h"

namespace vernoa {

// A save needs this much free space on the data folder's drive.
inline constexpr long long kRequiredFreeBytes = 102400;
std::string DiskFullMessage(long long freeBytes);

// What a save did, for the processing list and the saved-history menu.
struct SaveOutcome {
    int recNo = 0;
    int spouseRecNo = 0;          // the spouse case written or linked, 0 when none
    int previousSpouseRecNo = 0;  // a former spouse case that was unlinked, 0 when none
    bool existed = false;         // the case was stored before
};

// The stored data one processing-list row shows.
struct CaseSummary {
    T_JNJR99_REC person;
    std::optional<T_JNJR97_REC> contact;
    std::optional<T_JNJRG96_REC> organisation;
    int periodCount = 0;  // stored period entries
};

// Moves cases between memory and the data folder. Every operation opens the database, works in
// one transaction and closes it again, so that several copies may share the folder; a failure
// leaves the stored cases exactly as they were and reaches the caller as a DbError.
class CaseStore {
public:
    explicit CaseStore(std::string folder, const VolumeInfo& volumes = SystemVolumes());

    // Writes the open case and its spouse case; the record takes the numbers and times given.
    // A kana and birth date that another stored case holds are refused with a key violation
    // whose message says so in words.
    SaveOutcome Save(T_CASE_REC& rec, const DateTime& now);
    // The stored case; an empty case carrying the number when its person row is gone.
    T_CASE_REC Restore(int recNo);
    // Deletes a case with all its rows; its spouse case loses the link.
    void Delete(int recNo, const DateTime& now);

    bool Exists(int recNo);
    // The stored person row of a case, when there is one.
    std::optional<T_JNJR99_REC> Person(int recNo);
    int NextCaseNumber();
    // HAI_RECNO of a stored case when above 0, else 0.
    int SpouseCaseNumber(int recNo);
    // The list rows of the cases that exist, in the order asked for.
    std::vector<std::pair<int, CaseSummary>> Summaries(const std::vector<int>& recNos);

private:
    std::string folder_;
    const VolumeInfo& volumes_;
};

}  // namespace vernoa
