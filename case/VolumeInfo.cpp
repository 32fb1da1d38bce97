#include "case/VolumeInfo.h"

#include <QStorageInfo>
#include <QString>
#include <array>

namespace vernoa {

namespace {

constexpr std::array<const char*, 9> kNetworkFileSystems{
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "smb2"};

class SystemVolumeInfo final : public VolumeInfo {
public:
    long long FreeBytes(const std::string& folder) const override {
        const QStorageInfo info(QString::fromStdString(folder));
        return info.isValid() ? info.bytesAvailable() : -1;
    }

    bool IsNetworkShare(const std::string& folder) const override {
        const QByteArray type = QStorageInfo(QString::fromStdString(folder)).fileSystemType();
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
    static const SystemVolumeInfo volumes;
    return volumes;
}

}  // namespace vernoa
