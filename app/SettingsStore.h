#pragma once

#include <QString>
#include <QVector>

namespace vernoa {

// The per-user store of named sections and values: an INI file read, written and closed by each
// call. Section and key names compare without regard to case. A missing or unreadable file reads
// as defaults and is written anew.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    // The settings of this program version ("Zevive_" + major) and the store shared with the
    // update program ("ZeviveVer"), in $XDG_CONFIG_HOME/kzt.
    static SettingsStore ForVersion(int majorVersion);
    static SettingsStore Shared();

    QString ReadText(const QString& section, const QString& key,
                     const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;
    bool Contains(const QString& section, const QString& key) const;
    void WriteText(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    // Replaces a section by the keys "0", "1", ... holding the numbers in order, in one write.
    void WriteNumberList(const QString& section, const QVector<int>& numbers);

    // A yes/no text setting: on when "YES"; for the settings that count anything but "NO" as on,
    // on unless "NO".
    bool IsOn(const QString& section, const QString& key) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

// The settings this program keeps, with their defaults.
namespace setting {
inline constexpr const char* kSetting = "SETTING";
inline constexpr const char* kCalendar = "CALENDAR";
inline constexpr const char* kConst = "CONST";
// The office's name that the statements print at their foot (section "SETTING", empty at first).
inline constexpr const char* kOfficeName = "JIMUSYO_NAME";
QString DefaultText(const QString& section, const QString& key);
int DefaultInteger(const QString& section, const QString& key);
// Whether the setting counts anything but "NO" as on.
bool OnUnlessNo(const QString& section, const QString& key);
}  // namespace setting

}  // namespace vernoa
