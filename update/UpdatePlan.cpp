/*
 * Decides, from the shared settings and the program's folder, what the update program may do and
 * what it shows when it opens. Flags sets the program bit when the recorded latest version is
 * newer than the installed one. It sets the postal bit, for local data only, when the server date
 * is "0" or later than the installed table. Both bits need a "kzt" folder in the program's path.
 * DecideUpdate turns the flags into a verdict whose latest version is cleared whenever nothing
 * should run.
 */
#include "update/UpdatePlan.h"

#include <QDate>
#include <QDir>
#include <algorithm>

#include "update/UpdateAnswer.h"
#include "update/UpdateCheck.h"
#include "update/VersionOrder.h"

namespace vernoa {

namespace {

constexpr const char* kKzt = "kzt";

// A table date that is missing or unreadable counts as older than any.
int DateNumber(const QString& yyyymmdd) {
    // An eight-digit date read as a number keeps date order, and 0 sorts below any real date.
    return IsDateText(yyyymmdd) ? yyyymmdd.toInt() : 0;
}

int Flags(const UpdateSituation& s, bool listedFiles) {
    int flags = listedFiles ? kListedFilesFlag : 0;
    const bool kzt = InKztFolder(s.programFolder);
    if (!s.latestVersion.isEmpty() && CompareVersions(s.nowVersion, s.latestVersion) < 0 && kzt) {
        flags |= kProgramFlag;
    }
    if (s.localData && kzt &&
        (s.zipModDaySV == "0" || DateNumber(s.zipModifyDate) < DateNumber(s.zipModDaySV))) {
        flags |= kPostalFlag;
    }
    return flags;
}

}  // namespace

QString ShownDate(const QString& yyyymmdd) {
    const QDate date =
        IsDateText(yyyymmdd) ? QDate::fromString(yyyymmdd, "yyyyMMdd") : QDate(1899, 12, 30);
    return date.toString("yyyy-MM-dd");
}

QString LatestPostalDateText(const UpdateSituation& s) {
    if (s.latestVersion.isEmpty() || s.latestVersion == kUnknownLatestVersion ||
        s.zipModDaySV == "0") {
        return kUnknownPostalDateText;
    }
    return ShownDate(s.zipModDaySV);
}

QStringList OpeningMemo(const UpdateSituation& s, const QString& latestDateText) {
    QStringList memo{"保有Version: " + s.nowVersion, "最新Version: " + s.latestVersion};
    if (s.localData) {
        memo << "保有郵便番号DB: " + ShownDate(s.zipModifyDate)
             << "最新郵便番号DB: " + latestDateText;
    }
    return memo;
}

bool InKztFolder(const QString& path) {
    const QStringList parts = QDir::fromNativeSeparators(path).split('/');
    return std::any_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.compare(kKzt, Qt::CaseInsensitive) == 0;
    });
}

QString BaseFolder(const QString& programFolder) {
    QStringList kept;
    for (const QString& part : QDir::fromNativeSeparators(programFolder).split('/')) {
        kept << part;
        if (part.compare(kKzt, Qt::CaseInsensitive) == 0) {
            break;
        }
    }
    // Example: "C:\Apps\KZT\bin" gives "C:/Apps/KZT/". A path with no kzt part keeps every part
    // and only gains a trailing slash.
    return kept.join('/') + "/";
}

UpdateVerdict DecideUpdate(const UpdateSituation& s, bool listedFiles) {
    UpdateVerdict v{Flags(s, listedFiles), s.latestVersion, {}, false};
    const bool known = !s.latestVersion.isEmpty();
    // With local data, a server date of "0" keeps the state from counting as current even when no
    // flag is set.
    const bool current =
        s.localData ? known && s.zipModDaySV != "0" && v.flags == 0 : known && v.flags == 0;
    if (current) {
        v.message = s.localData ? kAllCurrentMessage : kProgramCurrentMessage;
        v.latestVersion.clear();
    } else if (!InKztFolder(s.programFolder)) {
        v.message = kNoKztMessage;
        v.warning = true;
        v.latestVersion.clear();
    } else if (v.flags == 0) {
        v.latestVersion.clear();
    }
    return v;
}

}  // namespace vernoa
