#pragma once

#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/RemunerationAverages.h"

namespace vernoa {

// The rules of the remuneration and bonus entry, over the case's remuneration list. The grid
// shows the list's entries of one mode; every operation changes the list and the grid is read
// from it again.

// One line of the entry grid: a remuneration segment or a bonus.
struct RemunerationRow {
    int first = 0;
    int last = 0;  // the entry's key month
    int amount = 0;
    int scheme = 0;
    int split = 0;  // the key of the segment this one was split from; 0 for a whole period
    bool bonus = false;

    int Months() const { return bonus ? 0 : last - first + 1; }
    bool Deletable() const { return bonus || split != 0; }
    friend bool operator==(const RemunerationRow&, const RemunerationRow&) = default;
};

// Opening: a whole-period entry for every period that takes remunerations and has none. False
// when the mode then has no entry, and the dialog has nothing to show.
bool PrepareRemunerations(T_CASE_REC& rec, RemunerationMode mode);

// The entries of the mode, in order of their first month.
std::vector<RemunerationRow> EntryRows(const T_CASE_REC& rec, RemunerationMode mode);

// The grid's cells of a row: number, first and last month, months, amount, scheme, mark.
std::vector<std::string> RowCells(const RemunerationRow& row, int number);
std::string SchemeShortName(int scheme);

// Puts an amount in the entries with the row's key and kind.
void SetRowAmount(T_CASE_REC& rec, const RemunerationRow& row, int amount);

// The last month of the first part when the row is split at a change date's month, or the
// message that refuses it (empty when accepted).
std::string CheckSplitMonth(const RemunerationRow& row, int lastOfFirstPart);
bool CanSplit(const RemunerationRow& row);
// Splits a segment after lastOfFirstPart: the first part keeps firstAmount, the second starts
// at 0 and remembers where it was split off.
void SplitRow(T_CASE_REC& rec, const RemunerationRow& row, int lastOfFirstPart, int firstAmount);

// Deletes a bonus, or a split-off segment, whose months go back to the segment before it.
void DeleteRow(T_CASE_REC& rec, const RemunerationRow& row);

// The message refusing a bonus month, empty when accepted: not before 2003/4, not after the
// last month of the grid's last segment.
std::string CheckBonusMonth(int month, const std::vector<RemunerationRow>& rows);
// Enters a bonus in place of any bonus of that month.
void PutBonus(T_CASE_REC& rec, int month, int amount);
void RemoveBonus(T_CASE_REC& rec, int month);
std::vector<T_JNJR32_REC> Bonuses(const T_CASE_REC& rec);

// One line of a result's piece grid; total lines close each era.
struct PieceLine {
    std::vector<std::string> cells;
    bool total = false;
};
std::vector<PieceLine> PieceLines(const AveragePair& pair, bool currentRates);

// "123,456"; the averages from 2003/4 show only when they are not 0.
std::string YenText(double yen);

// Closing after a calculation whose result was not handed over asks first.
bool AsksBeforeClosing(const RemunerationAverages& result, bool handedOver);

}  // namespace vernoa
