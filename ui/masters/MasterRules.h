#pragma once

#include <QString>
#include <optional>

#include "core/WorkingRates.h"

namespace vernoa {

// The rules of the maintenance screens (rates, master attributes, data folder), without widgets.

// Premium rates are per mille: 1000 is the most a rate field takes.
inline constexpr double kHighestRate = 1000.0;
bool RateAccepted(double perMille);
// Whether the figures on screen differ from the working rates: the rates by exact value, the
// limits as whole yen.
bool RatesDiffer(const WorkingRates& shown, const WorkingRates& working);

// Attribute titles and value names are stored in 20 CP932 bytes.
inline constexpr int kAttributeNameBytes = 20;
// The refusal of a title or name that does not fit its stored width, or empty when it fits.
QString AttributeNameCheck(const QString& text, const QString& field);

// A value as every attribute list shows it: the code right-aligned in five characters (blank for
// 0), a blank, the name.
QString AttributeValueText(int code, const QString& name);
// The code and name of a list text: the first five characters as a number (0 when not one) and
// the trimmed rest.
struct CodeAndName {
    int code = 0;
    QString name;
};
CodeAndName SplitAttributeValueText(const QString& text);

// What the data-folder dialog may do with a folder chosen for another computer.
enum class FolderState {
    Prepared,       // holds the program's database
    EmptyWritable,  // may be prepared, when the user agrees
    Refused         // anything else
};
FolderState JudgeDataFolder(const QString& folder);

}  // namespace vernoa
