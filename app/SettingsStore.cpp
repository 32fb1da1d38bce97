/*
 * Implements SettingsStore over QSettings INI files in the user's config folder, together with the
 * default tables that callers look up through the setting namespace. Each read or write builds a
 * fresh Store, which first checks that the file parses and moves it aside if it does not. Store
 * then maps the requested section and key onto the spelling already stored, compared without case,
 * so "setting/hozon" updates an existing "SETTING/HOZON" instead of adding a second key. IsOn
 * joins the two halves by reading a text setting with its table default as fallback and applying
 * the table's rule for what counts as on.
 */
#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <array>

namespace vernoa {

namespace {

// onUnlessNo selects the looser reading in IsOn, where anything but "NO" counts as on.
struct TextDefault {
    const char* section;
    const char* key;
    const char* value;
    bool onUnlessNo;
};

// Yes/no and text settings with their defaults.
constexpr std::array<TextDefault, 19> kTextDefaults{{
    {"SETTING", "SP_FORM", "YES", false},
    {"SETTING", "HOZON", "YES", false},
    {"SETTING", "JYOGAI", "NO", false},
    {"SETTING", "PREZIP", "YES", true},
    {"SETTING", "SEIKATSUHI", "NO", false},
    {"SETTING", "PRINTPRE", "YES", true},
    {"SETTING", "SAMAPRINT", "NO", false},
    {"SETTING", "PRINTMUKI", "YES", true},
    {"SETTING", "UPDATEKANRI", "NO", false},
    {"SETTING", "PROXY", "NO", false},
    {"SETTING", "PROXY_ADDRESS", "", false},
    {"SNAME", "*", "NO_DATA", false},
    {"SADDRESS", "*", "NO_DATA", false},
    // The maker's update servers; the FTP login is the anonymous one the maker's server expects.
    {"UPDATE", "SERVICE_HOST", "update.vernoa.example", false},
    {"UPDATE", "DOWNLOAD_URL", "http://update.vernoa.example/download/", false},
    {"UPDATE", "FTP_HOST", "ftp.vernoa.example", false},
    {"UPDATE", "FTP_USER", "anonymous", false},
    {"UPDATE", "FTP_PASSWORD", "vernoa@", false},
    // The update signing key (base64 of the 32-byte Ed25519 public key): set at installation.
    {"UPDATE", "SIGNING_KEY", "", false},
}};

// Looked up by DefaultInteger; section names match without case, so the "Setting" and "SETTING"
// entries share one section.
struct IntegerDefault {
    const char* section;
    const char* key;
    int value;
};

constexpr std::array<IntegerDefault, 22> kIntegerDefaults{{
    {"SETTING", "VIEW_STYLE_1", 0},  {"SETTING", "VIEW_STYLE_2", 0},
    {"SETTING", "VIEW_STYLE_3", 3},  {"SETTING", "CHOKI_KAKEI", 0},
    {"SETTING", "CHOKI_HASU", 0},    {"SETTING", "CHOKI_TAX", 0},
    {"SETTING", "PROXY_PORT", 80},   {"CALENDAR", "INPUT", 1},
    {"CALENDAR", "MON_CALENDAR", 0}, {"SEARCH", "B_BETWEEN", 50},
    {"SEARCH", "U_BETWEEN", 90},     {"SEARCH", "C_BETWEEN", 90},
    {"SEARCH", "B_AGE1", 3},         {"SEARCH", "B_AGE2", 1},
    {"SEARCH", "U_MONTH", 1},        {"SEARCH", "U_DAY", 7},
    {"SEARCH", "C_MONTH", 1},        {"SEARCH", "C_DAY", 7},
    {"Setting", "FORM-1-LEFT", 0},   {"Setting", "FORM_LEFT", 0},
    {"UPDATE", "FTP-HOUHOU", 0},     {"UPDATE", "SERVICE_PORT", 2410},
}};

// Compares a QString with a C string through a Latin-1 view, without regard to case.
bool Same(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Gives $XDG_CONFIG_HOME/kzt, or ~/.config/kzt when the variable is empty or unset.
QString ConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + "/.config";
    }
    return base + "/kzt";
}

// Returns the stored spelling when a name matches without case, else the wanted name itself, so a
// new key is written as given.
QString Find(const QStringList& names, const QString& wanted) {
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return wanted;
}

// Opens the file as INI; one that cannot be read is set aside so that defaults are written anew.
class Store {
public:
    // Open runs before settings_ is built, so settings_ never parses a file that has been set
    // aside.
    explicit Store(const QString& path) : settings_(Open(path), QSettings::IniFormat) {}

    // The stored spelling of a section and key, or the given one.
    QString KeyOf(const QString& section, const QString& key) {
        // The group is found first and then the key inside it, because childKeys lists only the
        // current group's keys; endGroup returns to the root before the full key is built.
        const QString group = Find(settings_.childGroups(), section);
        settings_.beginGroup(group);
        const QString name = Find(settings_.childKeys(), key);
        settings_.endGroup();
        return group + "/" + name;
    }
    QString GroupOf(const QString& section) { return Find(settings_.childGroups(), section); }
    QSettings& settings() { return settings_; }

private:
    static QString Open(const QString& path) {
        // The folder is created first so that a first write can succeed.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSettings probe(path, QSettings::IniFormat);
        // allKeys forces a parse, so status afterwards reports a format error.
        probe.allKeys();
        if (probe.status() != QSettings::NoError) {
            // Any earlier set-aside copy is removed first, so only the latest unreadable file is
            // kept.
            QFile::remove(path + ".unreadable");
            QFile::rename(path, path + ".unreadable");
        }
        return path;
    }
    QSettings settings_;
};

}  // namespace

namespace setting {

QString DefaultText(const QString& section, const QString& key) {
    for (const TextDefault& d : kTextDefaults) {
        // Table order decides, and a "*" key matches any key of its section, so every key of SNAME
        // or SADDRESS defaults to "NO_DATA".
        if (Same(section, d.section) &&
            (Same(key, d.key) || QLatin1String(d.key) == QLatin1String("*"))) {
            return d.value;
        }
    }
    return {};
}

int DefaultInteger(const QString& section, const QString& key) {
    for (const IntegerDefault& d : kIntegerDefaults) {
        if (Same(section, d.section) && Same(key, d.key)) {
            return d.value;
        }
    }
    // Unknown settings default to 0.
    return 0;
}

bool OnUnlessNo(const QString& section, const QString& key) {
    for (const TextDefault& d : kTextDefaults) {
        if (Same(section, d.section) && Same(key, d.key)) {
            return d.onUnlessNo;
        }
    }
    // Wildcard entries are not consulted here, so SNAME and SADDRESS keys get the strict reading.
    return false;
}

}  // namespace setting

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {}

SettingsStore SettingsStore::ForVersion(int majorVersion) {
    // Major version 3 gives ".../kzt/Zevive_3.ini".
    return SettingsStore(ConfigFolder() + "/Zevive_" + QString::number(majorVersion) + ".ini");
}

SettingsStore SettingsStore::Shared() {
    return SettingsStore(ConfigFolder() + "/ZeviveVer.ini");
}

QString SettingsStore::ReadText(const QString& section, const QString& key,
                                const QString& fallback) const {
    Store store(path_);
    const QVariant v = store.settings().value(store.KeyOf(section, key));
    // A missing key yields the fallback, while a stored empty value is returned as empty.
    return v.isValid() ? v.toString() : fallback;
}

int SettingsStore::ReadInteger(const QString& section, const QString& key, int fallback) const {
    Store store(path_);
    bool ok = false;
    // Non-numeric text also yields the fallback, through toInt's ok flag.
    const int v = store.settings().value(store.KeyOf(section, key)).toInt(&ok);
    return ok ? v : fallback;
}

bool SettingsStore::ReadBool(const QString& section, const QString& key, bool fallback) const {
    Store store(path_);
    const QVariant v = store.settings().value(store.KeyOf(section, key));
    if (!v.isValid()) {
        return fallback;
    }
    const QString text = v.toString().trimmed().toLower();
    // Only "true", "1" or "yes" count after trimming and lowering; a stored "on" or "2" reads as
    // false, not as the fallback.
    return text == "true" || text == "1" || text == "yes";
}

bool SettingsStore::Contains(const QString& section, const QString& key) const {
    Store store(path_);
    return store.settings().contains(store.KeyOf(section, key));
}

void SettingsStore::WriteText(const QString& section, const QString& key, const QString& value) {
    Store store(path_);
    store.settings().setValue(store.KeyOf(section, key), value);
}

void SettingsStore::WriteInteger(const QString& section, const QString& key, int value) {
    Store store(path_);
    store.settings().setValue(store.KeyOf(section, key), value);
}

void SettingsStore::WriteBool(const QString& section, const QString& key, bool value) {
    Store store(path_);
    // QSettings stores a bool as "true" or "false", which ReadBool reads back.
    store.settings().setValue(store.KeyOf(section, key), value);
}

void SettingsStore::EraseSection(const QString& section) {
    Store store(path_);
    // GroupOf yields the stored spelling, so the section is removed whatever case the caller used.
    store.settings().remove(store.GroupOf(section));
}

void SettingsStore::WriteNumberList(const QString& section, const QVector<int>& numbers) {
    Store store(path_);
    const QString group = store.GroupOf(section);
    // The whole group is removed before writing, so a shorter list leaves no stale higher indexes:
    // [5, 9] becomes the keys 0=5 and 1=9.
    store.settings().remove(group);
    for (int i = 0; i < numbers.size(); ++i) {
        store.settings().setValue(group + "/" + QString::number(i), numbers[i]);
    }
}

bool SettingsStore::IsOn(const QString& section, const QString& key) const {
    const QString value = ReadText(section, key, setting::DefaultText(section, key));
    // The comparison is case-sensitive: "yes" is off for a strict setting and on for a loose one,
    // and "no" also counts as on for a loose one.
    return setting::OnUnlessNo(section, key) ? value != "NO" : value == "YES";
}

}  // namespace vernoa
