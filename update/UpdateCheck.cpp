/*
 * Keeps the state of the automatic update check in two settings stores. The program's own settings
 * hold the server addresses and the day of the last check, while the shared store holds the latest
 * and installed versions and the postal-table dates. AutomaticCheckDue decides whether to ask the
 * service, and ApplyUpdateAnswer records what an answer says. RecordDeclined and
 * PostponeAfterFailure move the stored check day so that the next automatic check waits.
 */
#include "update/UpdateCheck.h"

#include "update/VersionOrder.h"

namespace vernoa {

namespace {

constexpr int kPostponeDays = 10;
constexpr const char* kUpdateSection = "UPDATE";

QString ReadUpdateText(const SettingsStore& settings, const char* key) {
    // The fallback comes from setting::DefaultText for the same section and key, so a missing
    // entry reads as the built-in default rather than as an empty text.
    return settings.ReadText(kUpdateSection, key, setting::DefaultText(kUpdateSection, key));
}

// The date of the installed table, or an empty text for one that is missing or unreadable, which
// counts as older than any date.
QString InstalledPostalDate(const SettingsStore& shared) {
    const QString date = shared.ReadText(setting::kConst, "ZIPModifyDate");
    return IsDateText(date) ? date : QString();
}

}  // namespace

int DayNumber(const QDate& day) {
    // The day after the start day gives 1, and days before it give negative numbers.
    return static_cast<int>(QDate(1899, 12, 30).daysTo(day));
}

UpdateServers ReadUpdateServers(const SettingsStore& settings) {
    UpdateServers s;
    s.serviceHost = ReadUpdateText(settings, "SERVICE_HOST");
    s.servicePort = settings.ReadInteger(kUpdateSection, "SERVICE_PORT",
                                         setting::DefaultInteger(kUpdateSection, "SERVICE_PORT"));
    s.downloadBase = ReadUpdateText(settings, "DOWNLOAD_URL");
    // The trailing slash lets a file name be appended directly, as UpdateSession does with
    // downloadBase + name.
    if (!s.downloadBase.endsWith('/')) {
        s.downloadBase += '/';
    }
    s.ftpHost = ReadUpdateText(settings, "FTP_HOST");
    s.ftpUser = ReadUpdateText(settings, "FTP_USER");
    s.ftpPassword = ReadUpdateText(settings, "FTP_PASSWORD");
    s.signingKey = ReadUpdateText(settings, "SIGNING_KEY");
    return s;
}

bool AutomaticCheckDue(const SettingsStore& settings, const SettingsStore& shared, int today) {
    return !settings.IsOn(setting::kSetting, "UPDATEKANRI") &&
           shared.ReadInteger(setting::kConst, "CSKubun") == 1 &&
           today > settings.ReadInteger(setting::kConst, "UP_KAKUNIN_DAY");
}

UpdateOffer ApplyUpdateAnswer(const UpdateAnswer& answer, SettingsStore& settings,
                              SettingsStore& shared, int today) {
    // For "30" the check day is not moved here; Offer moves it when the program offer is not
    // taken.
    if (answer.code == kNewerProgramCode) {
        shared.WriteText(setting::kConst, "Version", answer.latestVersion);
        shared.WriteText(setting::kConst, "ZipModDaySV", answer.latestPostalDate);
        return UpdateOffer::Program;
    }
    if (answer.code != kProgramCurrentCode) {
        return UpdateOffer::None;
    }
    settings.WriteInteger(setting::kConst, "UP_KAKUNIN_DAY", today);
    const QString installed = InstalledPostalDate(shared);
    // Eight-digit yyyymmdd texts compare as strings in date order. An empty installed date sorts
    // before any date, so the service's date is written and the table is offered.
    shared.WriteText(setting::kConst, "ZipModDaySV",
                     installed > answer.latestPostalDate ? installed : answer.latestPostalDate);
    shared.WriteText(setting::kConst, "Version", answer.latestVersion);
    return installed < answer.latestPostalDate ? UpdateOffer::PostalTable : UpdateOffer::None;
}

void RecordDeclined(SettingsStore& settings, int today) {
    settings.WriteInteger(setting::kConst, "UP_KAKUNIN_DAY", today);
}

void PostponeAfterFailure(SettingsStore& settings, int today) {
    // Example: today 45000 stores 45010, so AutomaticCheckDue stays false through day 45010.
    settings.WriteInteger(setting::kConst, "UP_KAKUNIN_DAY", today + kPostponeDays);
}

bool ProgramIsCurrent(const SettingsStore& shared) {
    return CompareVersions(shared.ReadText(setting::kConst, "Version"),
                           shared.ReadText(setting::kConst, "NowVersion")) <= 0;
}

}  // namespace vernoa
