#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vernoa {

// Where a listed file goes: the program folder or the postal-code folder at once (after it is
// verified), or the base folder first and the program folder on closing.
enum class FolderKind { ExeDir, ZipDir, DownDir };

struct DownloadEntry {
    QString file;
    FolderKind kind;
};

struct DownloadSection {
    QString version;
    std::vector<DownloadEntry> entries;
};

// The download list as read: its sections in file order, and a line for each entry refused.
struct DownloadList {
    std::vector<DownloadSection> sections;
    QStringList refused;
};

// The list's name on the server: "Zevive" + major version + "cfg.ini".
QString DownloadListName(int majorVersion);

// Reads the INI text keeping the file's order. An entry whose file name is not a plain name (a
// separator, "..", an absolute path, a control character) or whose folder kind is unknown is
// refused and left out.
DownloadList ParseDownloadList(const QByteArray& text);

// Why the name cannot be joined to a folder, or an empty text when it can.
QString RefusalOfFileName(const QString& name);

// The entries to download: those of every section newer than the installed version, in file
// order; only program-folder entries when the data folder is on a network share. A file named
// again replaces its earlier entry and moves to the end.
std::vector<DownloadEntry> SelectDownloads(const DownloadList& list, const QString& nowVersion,
                                           bool localDataFolder);

}  // namespace vernoa
