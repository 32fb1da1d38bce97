#include "case/VolumeInfo.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

// Root on ext4, an NFS share with a local disk mounted inside it, a share whose name holds a
// space, and a USB stick covered by an sshfs mount on the same point.
constexpr std::string_view kMountTable =
    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
    "27 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 27 0:50 / /mnt/share rw,relatime shared:5 master:2 - nfs4 server:/export rw\n"
    "41 27 0:51 / /mnt/share\\040docs rw - cifs //host/docs rw\n"
    "42 40 8:17 / /mnt/share/local rw - ext4 /dev/sdb1 rw\n"
    "43 27 8:33 / /media/usb rw - vfat /dev/sdc1 rw\n"
    "44 43 0:54 / /media/usb rw - fuse.sshfs host:/ rw\n";

TEST(VolumeInfoTest, TheDeepestMountHoldingAPathGivesItsType) {
    struct Case {
        std::string path;
        std::string type;
    };
    const std::vector<Case> cases{
        {"/home/user/kzt", "ext4"},       {"/", "ext4"},
        {"/mnt/share", "nfs4"},           {"/mnt/share/kzt/NEN", "nfs4"},
        {"/mnt/shared/kzt", "ext4"},  // a longer name, not a folder inside the share
        {"/mnt/share docs/kzt", "cifs"},  {"/mnt/share/local/kzt", "ext4"},
        {"/media/usb/kzt", "fuse.sshfs"},  // the later of two mounts on one point covers it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSystemTypeOf(c.path, kMountTable), c.type);
    }
    EXPECT_EQ(FileSystemTypeOf("/home", ""), "");
}

TEST(VolumeInfoTest, AFolderThatCannotBeExaminedHasNoFreeSpaceAndIsNoShare) {
    const test::TempFolder dir;
    const std::string missing = dir.File("missing");
    EXPECT_EQ(SystemVolumes().FreeBytes(missing), -1);
    EXPECT_FALSE(SystemVolumes().IsNetworkShare(missing));
    EXPECT_GE(SystemVolumes().FreeBytes(dir.path()), 0);
}

}  // namespace
}  // namespace vernoa
