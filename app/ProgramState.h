#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Date.h"

namespace vernoa {

inline constexpr const char* kProgramTitle = "ヴェルノア";

// Today for the whole run: --today=YYYY-MM-DD, else VERNOA_TODAY, else the system date. Read once
// at start; nothing else reads the clock for a date. An option or variable that is not a date
// gives no date but the message that names it.
struct ResolvedToday {
    std::optional<Date> date;
    QString refusal;
};
ResolvedToday ResolveToday(const QStringList& arguments);
void SetProgramToday(const Date& today);
const Date& ProgramToday();

QString ProgramVersion();
int ProgramMajorVersion();

}  // namespace vernoa
