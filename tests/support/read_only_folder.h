// A folder that the running user cannot write in for one test, with what it
// held kept readable: taken away write permission for a user, mounted over
// itself read-only for root (which permissions do not stop). Mounting needs
// root or CAP_SYS_ADMIN; elsewhere the test says why it is skipped.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace polar::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        if (::geteuid() != 0) {
            made_ = ::chmod(folder.c_str(), 0555) == 0;
        } else {
            mounted_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
            made_ = mounted_ && ::mount(nullptr, folder.c_str(), nullptr,
                                        MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        }
        error_ = errno;
    }
    ~ReadOnlyFolder() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        if (::geteuid() != 0) ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool made() const { return made_; }
    // The system's words for why the folder cannot be written.
    static std::string reason() {
        return ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    }
    std::string skipReason() const {
        return "the folder cannot be made read-only here (root needs CAP_SYS_ADMIN): " +
               std::string(std::strerror(error_));
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool made_ = false;
    int error_ = 0;
};

}  // namespace polar::testing
