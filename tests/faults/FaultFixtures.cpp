#include "tests/faults/FaultFixtures.h"

#include <sys/mount.h>

namespace marvola::faults {

TempFolder::~TempFolder() {
    for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it)
        ::umount2(it->c_str(), MNT_DETACH);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool TempFolder::mountSmall(const fs::path& at, int kib) {
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return false;
    mounts_.push_back(at);
    return true;
}

bool TempFolder::remountReadOnly(const fs::path& at) {
    return ::mount("tmpfs", at.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace marvola::faults
