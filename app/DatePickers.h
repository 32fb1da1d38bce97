#pragma once

#include <QString>

class QWidget;

namespace vernoa {

// The five picker calls every date and year-month field uses. x and y place the picker on the
// screen; keyPath is the settings file in which a picker keeps what it remembers (the last value
// entered). A date picker returns "yyyymmdd", the month picker "yyyymm"; an empty text means
// cancelled. Callers check the value themselves.
QString ShowCalendar(int x, int y, const QString& keyPath);  // opens on today's month
QString ShowCalendar2(int x, int y,
                      const QString& keyPath);  // opens on the month after the last value
QString ShowDyginp(int x, int y, const QString& keyPath);  // era digits: "450207" is 昭和45年2月7日
QString ShowDysinp(int x, int y, const QString& keyPath);  // Western digits: "19700207"
QString ShowMonCalendar(int x, int y);

// The date picker the setting "CALENDAR"/"INPUT" chooses (0 to 3).
QString PickDate(int inputMode, int x, int y, const QString& keyPath);

}  // namespace vernoa
