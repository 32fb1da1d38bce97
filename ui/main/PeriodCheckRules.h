#pragma once

#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/EnrollmentCheck.h"
#include "engine/ShortageSimulation.h"

namespace vernoa {

// What the period-check page (page 2) and the shortage page (page 3) show and do, over the
// tallies and qualification results of the engine.

// --- Page 2 ---
enum class RowLook { Plain, Unpaid, Fuka, Total };

// One row of `KikanGrid`: the months up to today and over the whole career.
struct PeriodRow {
    const char* label;
    int toDate = 0;
    int wholeCareer = 0;
    RowLook look = RowLook::Plain;
};
std::vector<PeriodRow> PeriodRows(const EnrollmentCheck& check);

// One row of `KikanGrid2`, whole-career months.
struct OtherRow {
    const char* label;
    int months = 0;
};
std::vector<OtherRow> OtherRows(const PeriodTally& wholeCareer);

// The note above the grids for a mutual-aid member retiring at the end of the fiscal year (two
// lines), empty otherwise.
std::string YearEndNote(const ShortageSituation& s);

// Page 2's "次画面(F6)": some months were counted, and an unqualified client has a shortage
// line to simulate.
bool PeriodCheckNextAllowed(const Qualification& q);

enum class NextScreen { Shortage, Averages, Benefits };
// Where page 2's "次画面(F6)" leads.
NextScreen AfterPeriodCheck(const EnrollmentCheck& check);
// Where the simulation leads: without employees' or mutual-aid months straight to the benefits.
NextScreen AfterSimulation(const PeriodTally& wholeCareer);

// --- Page 3 ---
// A drop-down list without a choice.
inline constexpr int kNoChoice = -1;

// The entries of page 3 as the adviser left them.
struct ShortageEntries {
    bool pastShown = false;
    int limit = 0;  // at most this many months from 60 to today
    int nationalMonths = 0;
    int pastFuka = kNoChoice;  // 0 "未納", 1 "納付済"
    int employeeMonths = 0;
    int pastScheme = 0;  // scheme code, 0 for no choice
    ShortageChoices::Future future = ShortageChoices::Future::None;
    int futureFuka = kNoChoice;  // 0 "納付しない", 1 "納付する"
    int futureScheme = 0;        // scheme code, 0 for no choice
};

// The schemes offered for the past employee months and for the future work, in list order.
const std::vector<int>& PastEmployeeSchemes();
const std::vector<int>& FutureEmployeeSchemes();

// What page 3 starts with after the tally.
struct ShortageSetup {
    ShortageEntries entries;
    bool nationalAllowed = false;  // joining the national pension can fill a shortage
    std::vector<std::string> memoLines;
};
ShortageSetup SetUpShortagePage(const Qualification& q, const ShortageSituation& s);

// The control a refusal puts the focus on.
enum class ShortageField {
    None,
    NationalMonths,
    PastFuka,
    EmployeeMonths,
    PastScheme,
    FutureChoice,
    FutureFuka,
    FutureScheme
};

struct ShortageCheck {
    std::string message;  // empty when the entries are accepted
    ShortageField field = ShortageField::None;
};
// The leaving checks in order; the first refusal. The national months take the focus only while
// they may be entered.
ShortageCheck CheckShortageEntries(const ShortageEntries& e, const ShortageSituation& s,
                                   bool nationalAllowed);

ShortageChoices ChoicesOf(const ShortageEntries& e);
// The control a question about a simulated period puts the focus on after Cancel.
ShortageField FieldOf(SimulatedFrom from);

// --- The simulated periods in the case ---
// Adds the periods to the case's list; returns their keys (last months).
std::vector<int> AddSimulatedPeriods(T_CASE_REC& rec, const std::vector<SimulatedPeriod>& periods);
// Removes the periods of the keys as page 1's delete does, with their remunerations and the
// averages of their family.
void RemoveSimulatedPeriods(T_CASE_REC& rec, const std::vector<int>& keys, int todayMonth);

// What a simulation changed beside the periods, to be put back when it is undone.
struct SimulationUndo {
    PeriodTally tally;
    Qualification qualification;
    std::vector<int> keys;
};

}  // namespace vernoa
