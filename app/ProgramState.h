#pragma once

#include <QString>
#include <QStringList>

#include "core/Date.h"

namespace vernoa {

inline constexpr const char* kProgramTitle = "ヴェルノア";

// Today for the whole run: --today=YYYY-MM-DD, else VERNOA_TODAY, else the system date. Read once
// at start; nothing else reads the clock for a date.
Date ResolveToday(const QStringList& arguments);
void SetProgramToday(const Date& today);
const Date& ProgramToday();

QString ProgramVersion();
int ProgramMajorVersion();

}  // namespace vernoa
