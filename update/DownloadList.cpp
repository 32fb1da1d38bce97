/*
 * Reads the server's download list, an INI-style text of version sections holding "file=folder
 * kind" lines, into sections in file order plus a refusal line for each rejected entry.
 * SelectDownloads then picks the entries of sections newer than the installed version, with a
 * later entry for a file replacing an earlier one.
 */
#include "update/DownloadList.h"

#include <QDir>
#include <algorithm>
#include <optional>

#include "update/VersionOrder.h"

namespace vernoa {

namespace {

// Matches case-insensitively; an empty or unknown text gives no kind.
std::optional<FolderKind> KindOf(const QString& text) {
    if (text.compare("EXEDir", Qt::CaseInsensitive) == 0) {
        return FolderKind::ExeDir;
    }
    if (text.compare("ZIPDir", Qt::CaseInsensitive) == 0) {
        return FolderKind::ZipDir;
    }
    if (text.compare("DownDir", Qt::CaseInsensitive) == 0) {
        return FolderKind::DownDir;
    }
    return std::nullopt;
}

// Expects a trimmed line: blank lines and lines starting with ';' or '#' are skipped.
bool IsComment(const QString& line) {
    return line.isEmpty() || line.startsWith(';') || line.startsWith('#');
}

}  // namespace

QString DownloadListName(int majorVersion) {
    return "Zevive" + QString::number(majorVersion) + "cfg.ini";
}

QString RefusalOfFileName(const QString& name) {
    if (name.isEmpty() || name == "." || name == "..") {
        return "ファイル名がありません。";
    }
    // The colon also rejects drive-qualified names such as "C:x".
    if (name.contains('/') || name.contains('\\') || name.contains(':')) {
        return "ファイル名にフォルダの区切りがあります。";
    }
    if (name.contains("..")) {
        return "ファイル名に「..」があります。";
    }
    const bool control = std::any_of(
        name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c == QChar(0x7f); });
    return control ? "ファイル名に制御文字があります。" : QString();
}

DownloadList ParseDownloadList(const QByteArray& text) {
    DownloadList list;
    // Splitting on '\n' leaves a '\r' on CRLF lines, and trimmed() removes it.
    for (const QString& raw : QString::fromUtf8(text).split('\n')) {
        const QString line = raw.trimmed();
        if (IsComment(line)) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            list.sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        // With no '=', equals is -1: left(-1) returns the whole line and kindText stays empty, so
        // the line is refused for its kind.
        const qsizetype equals = line.indexOf('=');
        const QString file = line.left(equals).trimmed();
        const QString kindText = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
        const QString refusal = RefusalOfFileName(file);
        const std::optional<FolderKind> kind = KindOf(kindText);
        // A bad name is reported first; a valid name and kind with no section yet gives
        // "セクションの外にあります。", as for "a.dll=EXEDir" above any header.
        if (list.sections.empty() || !refusal.isEmpty() || !kind) {
            list.refused << line + ": " +
                                (!refusal.isEmpty() ? refusal
                                 : kind ? QString("セクションの外にあります。")
                                        : "フォルダの種類「" + kindText + "」は使えません。");
            continue;
        }
        list.sections.back().entries.push_back({file, *kind});
    }
    return list;
}

std::vector<DownloadEntry> SelectDownloads(const DownloadList& list, const QString& nowVersion,
                                           bool localDataFolder) {
    std::vector<DownloadEntry> selected;
    for (const DownloadSection& section : list.sections) {
        // A header that is not version text, or is not newer than nowVersion, drops the whole
        // section.
        if (!IsVersionText(section.version) || CompareVersions(section.version, nowVersion) <= 0) {
            continue;
        }
        for (const DownloadEntry& entry : section.entries) {
            if (!localDataFolder && entry.kind != FolderKind::ExeDir) {
                continue;
            }
            // The match is case-sensitive. For example, 1.2 lists a.dll and b.dll and 1.3 lists
            // a.dll: the result is b.dll, then a.dll from 1.3.
            std::erase_if(selected, [&](const DownloadEntry& e) { return e.file == entry.file; });
            selected.push_back(entry);
        }
    }
    return selected;
}

}  // namespace vernoa
