// A small tmpfs mounted over a folder for one test and unmounted afterwards:
// a disk that fills up, or one that cannot be written even by root. Mounting
// needs root or CAP_SYS_ADMIN; elsewhere the test says why it is skipped.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace polar::testing {

class SmallDisk {
public:
    enum class Access { Writable, ReadOnly };

    explicit SmallDisk(const std::filesystem::path& folder, Access access = Access::Writable)
        : folder_(folder) {
        const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k") == 0;
        error_ = errno;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    int error() const { return error_; }
    // Why a test that needs the disk cannot run here.
    std::string skipReason() const {
        return "a tmpfs cannot be mounted here (root or CAP_SYS_ADMIN needed): " +
               std::string(std::strerror(error_));
    }

    // Fills the disk but for `freeBlocks` blocks; false when it cannot.
    bool fillLeaving(unsigned freeBlocks) const {
        const std::filesystem::path filler = folder_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        struct statvfs disk {};
        const bool statted = ::fstatvfs(fd, &disk) == 0;
        const std::string block(statted ? disk.f_bsize : 4096, 'x');
        off_t size = 0;
        while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()))
            size += static_cast<off_t>(block.size());
        const bool shrunk =
            ::ftruncate(fd, size - static_cast<off_t>(freeBlocks * block.size())) == 0;
        const bool checked = ::fstatvfs(fd, &disk) == 0 && disk.f_bavail == freeBlocks;
        ::close(fd);
        return statted && shrunk && checked;
    }
    // Gives the space that fillLeaving took back.
    void empty() const {
        std::error_code ignored;
        std::filesystem::remove(folder_ / "filler", ignored);
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    int error_ = 0;
};

}  // namespace polar::testing
