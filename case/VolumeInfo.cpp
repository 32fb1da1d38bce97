/*
 * Reports, for a folder, the bytes free to this user and whether it lies on a network file system.
 * Free space comes straight from statvfs. The network test resolves the folder to its real path,
 * reads /proc/self/mountinfo afresh on every call, and lets FileSystemTypeOf pick the mount
 * holding that path; the type it returns is then matched against a fixed list.
 */
#include "case/VolumeInfo.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace vernoa {

namespace {

// Zero-based positions in a split mountinfo line: the fifth field is the mount point, and optional
// tags may start at the seventh.
constexpr size_t kMountPointField = 4;
constexpr size_t kFirstTag = 6;

constexpr std::array<const char*, 9> kNetworkFileSystems{
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "smb2"};

// The mount table writes a space, a tab, a newline and a backslash in a path as \040, \011, \012
// and \134.
bool IsOctalEscape(std::string_view field, size_t i) {
    // Three octal digits must follow the backslash, so \040 gives 32, a space; a backslash with
    // fewer than three characters after it is kept as it is.
    return field[i] == '\\' && i + 3 < field.size() &&
           field.substr(i + 1, 3).find_first_not_of("01234567") == std::string_view::npos;
}

std::string UnescapeMountPath(std::string_view field) {
    std::string path;
    for (size_t i = 0; i < field.size(); ++i) {
        if (IsOctalEscape(field, i)) {
            path += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return path;
}

// Splits on spaces only and skips the empty fields between repeated spaces; other whitespace stays
// inside a field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start < line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

// A mount point holds the path itself and everything below it.
bool Holds(const std::string& mountPoint, const std::string& path) {
    // Otherwise the next character must be a slash, so /mnt/sh does not hold /mnt/share.
    if (mountPoint == "/") {
        return true;
    }
    return path.starts_with(mountPoint) &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

std::string ReadMountTable() {
    std::ifstream in("/proc/self/mountinfo");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SystemVolumeInfo final : public VolumeInfo {
public:
    long long FreeBytes(const std::string& folder) const override {
        struct statvfs info {};
        if (statvfs(folder.c_str(), &info) != 0) {
            return -1;
        }
        // f_bavail counts the blocks free to an unprivileged user, and f_frsize is the size of
        // those blocks.
        return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
    }

    bool IsNetworkShare(const std::string& folder) const override {
        std::error_code error;
        // A folder that does not exist makes canonical fail and counts as local.
        const std::filesystem::path real = std::filesystem::canonical(folder, error);
        if (error) {
            return false;
        }
        const std::string type = FileSystemTypeOf(real.string(), ReadMountTable());
        for (const char* network : kNetworkFileSystems) {
            if (type == network) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

const VolumeInfo& SystemVolumes() {
    // Built on the first call and shared by every caller after it.
    static const SystemVolumeInfo volumes;
    return volumes;
}

// A line reads "36 35 98:0 /root /mount/point options [tags...] - type source options"; of
// several mounts holding the path the deepest wins, and of mounts on the same point the last.
std::string FileSystemTypeOf(const std::string& path, std::string_view mountInfo) {
    std::string type;
    size_t deepest = 0;
    bool found = false;
    std::istringstream lines{std::string(mountInfo)};
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string_view> fields = Fields(line);
        // Optional tags follow the first six fields; a lone "-" ends them.
        if (fields.size() < kFirstTag) {
            continue;
        }
        const auto separator = std::find(fields.begin() + kFirstTag, fields.end(), "-");
        if (separator == fields.end() || separator + 1 == fields.end()) {
            continue;
        }
        const std::string mountPoint = UnescapeMountPath(fields[kMountPointField]);
        // With >=, a later line on the same mount point replaces an earlier one. Example: for
        // /mnt/share/x, with / as ext4 and /mnt/share as nfs4, the result is nfs4, since 10 is not
        // less than 1.
        if (Holds(mountPoint, path) && (!found || mountPoint.size() >= deepest)) {
            type = std::string(*(separator + 1));
            deepest = mountPoint.size();
            found = true;
        }
    }
    return type;
}

}  // namespace vernoa
