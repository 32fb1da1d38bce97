/*
 * Settles the run's date once and holds it, and reports version numbers from the build.
 * ResolveToday checks the command line first, then VERNOA_TODAY, then the system clock.
 * SetProgramToday stores the result and ProgramToday returns it, so the date must be set before
 * anything reads it.
 */
#include "app/ProgramState.h"

#include <QDate>

#include "app/Version.h"

namespace vernoa {

namespace {

// Default-constructed until SetProgramToday runs.
Date g_today;

// Surrounding spaces are dropped before ParseIsoDate, so a padded value still parses.
std::optional<Date> FromText(const QString& text) {
    return ParseIsoDate(text.trimmed().toStdString());
}

}  // namespace

ResolvedToday ResolveToday(const QStringList& arguments) {
    const auto refused = [](const QString& given) {
        return ResolvedToday{std::nullopt, given +
                                               " は日付として正しくありません。\r\n"
                                               "YYYY-MM-DD の形で指定して下さい。"};
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Only the first --today option counts. "--today=" takes the text after its 8 characters,
        // and a bare "--today" given as the last argument is skipped.
        if (arg.startsWith("--today=")) {
            const auto day = FromText(arg.mid(8));
            return day ? ResolvedToday{day, {}} : refused(arg);
        }
        if (arg == "--today" && i + 1 < arguments.size()) {
            const auto day = FromText(arguments[i + 1]);
            return day ? ResolvedToday{day, {}} : refused(arg + " " + arguments[i + 1]);
        }
    }
    const QString env = qEnvironmentVariable("VERNOA_TODAY");
    if (!env.isEmpty()) {
        const auto day = FromText(env);
        return day ? ResolvedToday{day, {}} : refused("VERNOA_TODAY=" + env);
    }
    const QDate now = QDate::currentDate();
    return {Date{now.year(), now.month(), now.day()}, {}};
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
