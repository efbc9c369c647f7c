/*
 * Creates a file that appears whole or not at all. The bytes go to a hidden temporary with a
 * random suffix in the same directory; that file is flushed and closed, hard-linked to the target
 * name, and then its own name is removed. The directory is synced last. Helper failure turns an
 * errno into a message, and writeAll loops over partial writes.
 */
#include "new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace polar {
namespace {

FileFailure failure(const std::string& name, int error) {
    return {name, std::generic_category().message(error)};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // An interrupted write is retried, and a write of 0 bytes counts as failure so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<FileFailure> createNewFile(const std::filesystem::path& directory,
                                         const std::string& name, std::string_view bytes) {
    const std::filesystem::path target = directory / name;
    // This check only gives an early answer; link below still refuses a target that appears later.
    if (::access(target.c_str(), F_OK) == 0) return FileFailure{name, "exists already"};

    std::random_device random;
    std::filesystem::path temporary;
    int fd = -1;
    // O_EXCL makes a name clash fail with EEXIST, which tries another random name; any other error
    // ends at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = directory / ("." + name + ".new-" + std::to_string(random()));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return failure(name, errno);
    }
    if (fd < 0) return failure(name, EEXIST);

    int error = 0;
    // errno may still be 0 after a zero-byte write, so EIO stands in.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && error == 0) error = errno;
    // link() puts the complete file in place and, unlike rename(), never
    // replaces a file that appeared meanwhile.
    if (error == 0 && ::link(temporary.c_str(), target.c_str()) != 0) error = errno;
    ::unlink(temporary.c_str());
    if (error == EEXIST) return FileFailure{name, "exists already"};
    if (error != 0) return failure(name, error);

    // Syncing the directory makes the new entry durable; if it cannot be opened, the result is
    // unchanged.
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

}  // namespace polar
