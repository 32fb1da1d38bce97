#pragma once

#include <string>
#include <string_view>

namespace vernoa {

// What the program asks of the drive a folder lies on.
class VolumeInfo {
public:
    virtual ~VolumeInfo() = default;
    // Bytes free for this user; -1 when the folder cannot be examined.
    virtual long long FreeBytes(const std::string& folder) const = 0;
    // A network share (nfs, cifs, smb, sshfs, 9p, afs) rather than a local drive.
    virtual bool IsNetworkShare(const std::string& folder) const = 0;
};

// The volumes of this machine.
const VolumeInfo& SystemVolumes();

// The file system type ("ext4", "nfs4", "fuse.sshfs") of the mount that holds an absolute path
// without symbolic links, read from a mount table in the form of /proc/self/mountinfo; empty when
// no mount holds it.
std::string FileSystemTypeOf(const std::string& path, std::string_view mountInfo);

}  // namespace vernoa
