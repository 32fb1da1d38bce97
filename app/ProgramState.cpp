#include "app/ProgramState.h"

#include <QDate>

#include "app/Version.h"

namespace vernoa {

namespace {

Date g_today;

std::optional<Date> FromText(const QString& text) {
    return ParseIsoDate(text.trimmed().toStdString());
}

}  // namespace

Date ResolveToday(const QStringList& arguments) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        std::optional<Date> day;
        if (arg.startsWith("--today=")) {
            day = FromText(arg.mid(8));
        } else if (arg == "--today" && i + 1 < arguments.size()) {
            day = FromText(arguments[i + 1]);
        }
        if (day) {
            return *day;
        }
    }
    if (const auto env = FromText(qEnvironmentVariable("VERNOA_TODAY"))) {
        return *env;
    }
    const QDate now = QDate::currentDate();
    return {now.year(), now.month(), now.day()};
}

void SetProgramToday(const Date& today) {
    g_today = today;
}

const Date& ProgramToday() {
    return g_today;
}

QString ProgramVersion() {
    return VERNOA_VERSION;
}

int ProgramMajorVersion() {
    return VERNOA_VERSION_MAJOR;
}

}  // namespace vernoa
