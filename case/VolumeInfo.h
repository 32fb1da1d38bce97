#pragma once

#include <string>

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

}  // namespace vernoa
