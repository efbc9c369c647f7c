#include "file_access.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <random>
#include <system_error>

#include "interruption.h"

namespace polar {
namespace {

constexpr std::size_t kReadPiece = 64 * 1024;
constexpr const char* kTemporaryMark = ".glimra-";
constexpr const char* kTemporaryEnd = ".tmp";
// The end of the name an old file has while a new one takes its place.
constexpr const char* kAsideEnd = ".old";
constexpr std::size_t kRandomDigits = 16;

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, giving the error number of a failed close, or 0.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

ReadFailure failureOfOpen(const std::filesystem::path& path, int error) {
    // A socket does not open at all; say what it is rather than that it is missing.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return {ReadProblem::NotRegular, {}};
    return {error == ENOENT || error == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable,
            systemReason(error)};
}

std::uint64_t randomNumber() {
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock and the process still make names
        // that a leftover is unlikely to hold; a taken one is skipped anyway.
        return static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<std::uint64_t>(::getpid()) << 40);
    }
}

// The longest file name the folder takes; 255 (Linux's NAME_MAX) when the
// system does not say.
std::size_t longestNameIn(const std::filesystem::path& directory) {
    const long longest = ::pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

// A temporary name for `name` no longer than `longest` bytes: a long name is
// shortened, at the start of a UTF-8 character, to leave room for the marks.
std::string temporaryNameFor(const std::string& name, std::size_t longest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t number = randomNumber();
    std::string digits(kRandomDigits, '0');
    for (char& digit : digits) {
        digit = kHex[number & 0xF];
        number >>= 4;
    }
    const std::size_t marks = 1 + std::string_view(kTemporaryMark).size() + kRandomDigits +
                              std::string_view(kTemporaryEnd).size();
    std::size_t kept = std::min(name.size(), longest > marks ? longest - marks : 0);
    while (kept > 0 && kept < name.size() &&
           (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    return "." + name.substr(0, kept) + kTemporaryMark + digits + kTemporaryEnd;
}

// True for the error of a call that the folder's file system does not offer:
// a rename that refuses to replace (most FUSE file systems, older network
// shares) or a hard link (FAT, exFAT).
bool notOffered(int error) {
    // EOPNOTSUPP is ENOTSUP on Linux.
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

bool allOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

int isLowerHex(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
int isDecimal(int c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string systemReason(int error) { return std::generic_category().message(error); }

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void syncFolder(const std::filesystem::path& directory) {
    // Folders that cannot be synced (some file systems refuse) are left to the system.
    const Descriptor folder(
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    struct stat first {};
    struct stat second {};
    return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string readFailureText(const ReadFailure& failure) {
    if (failure.problem == ReadProblem::NotRegular) return "is not a regular file";
    return failure.reason;
}

char* ReadBuffer::roomFor(std::size_t total, std::size_t limit) {
    if (total > capacity_) {
        // Doubled, within the bound, so a long file is copied a few times
        // only. Not value-initialised: only what a read fills is ever used.
        const std::size_t capacity = std::max(total, std::min(2 * capacity_, limit));
        std::unique_ptr<char[]> memory(new char[capacity]);
        std::copy(memory_.get(), memory_.get() + size_, memory.get());
        memory_ = std::move(memory);
        capacity_ = capacity;
    }
    return memory_.get();
}

std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           ReadBuffer& buffer, const EnoughRead& enough) {
    buffer.size_ = 0;
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) return failureOfOpen(path, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return ReadFailure{ReadProblem::Unreadable, systemReason(errno)};
    if (!S_ISREG(status.st_mode)) return ReadFailure{ReadProblem::NotRegular, {}};

    while (buffer.size_ < limit) {
        const std::size_t start = buffer.size_;
        const std::size_t piece = std::min(kReadPiece, limit - start);
        char* const memory = buffer.roomFor(start + piece, limit);
        const ssize_t got = ::read(file.get(), memory + start, piece);
        if (got < 0) {
            if (errno == EINTR) continue;
            buffer.size_ = 0;
            return ReadFailure{ReadProblem::Unreadable, systemReason(errno)};
        }
        buffer.size_ = start + static_cast<std::size_t>(got);
        if (got == 0 || (enough && enough(buffer.bytes()))) break;
    }
    return std::nullopt;
}

std::variant<std::string, ReadFailure> readRegularFile(const std::filesystem::path& path,
                                                       std::size_t limit,
                                                       const EnoughRead& enough) {
    ReadBuffer buffer;
    if (auto failure = readRegularFile(path, limit, buffer, enough)) return std::move(*failure);
    return std::string(buffer.bytes());
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    auto read = readRegularFile(path, limit);
    if (auto* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
    return std::nullopt;
}

namespace {

// Opens `path` as a new file, exclusively, and marks it unfinished once it
// is there: the descriptor, or -1 with errno set.
int createMarked(const std::filesystem::path& path, UnfinishedFile& unfinished) {
    const InterruptionsHeld held;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    const int error = errno;
    if (fd >= 0) unfinished.mark(path);
    errno = error;
    return fd;
}

// A temporary file of the program's own beside `name` in `directory` that
// holds `bytes` on the disk, closed, and marked unfinished; with `mode`, it
// has those permission bits. Nothing is left behind when it fails.
std::variant<std::filesystem::path, FileFailure> writeTemporary(
    const std::filesystem::path& directory, const std::string& name, std::string_view bytes,
    std::optional<mode_t> mode, UnfinishedFile& unfinished) {
    // A name with a random part: leftovers of earlier runs cannot block it,
    // and one that is taken all the same is passed over.
    std::filesystem::path temporary;
    int openError = EEXIST;
    int fd = -1;
    const std::size_t longest = longestNameIn(directory);
    for (int attempt = 0; attempt < 100 && fd < 0 && openError == EEXIST; ++attempt) {
        temporary = directory / temporaryNameFor(name, longest);
        fd = createMarked(temporary, unfinished);
        if (fd < 0) openError = errno;
    }
    if (fd < 0) return FileFailure{name, systemReason(openError)};
    Descriptor file(fd);

    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    // A file system without permission bits (FAT) does not offer to set them.
    if (error == 0 && mode && ::fchmod(file.get(), *mode) != 0 && !notOffered(errno)) error = errno;
    if (const int closeError = file.close(); error == 0) error = closeError;
    if (error != 0) {
        ::unlink(temporary.c_str());
        unfinished.end();
        return FileFailure{name, systemReason(error)};
    }
    return temporary;
}

// For a file system that renames only to a free name: the old file steps
// aside under a name of its own, the new one takes the name, and only then
// is the old one removed; should the new one not take the name, the old one
// comes back. At every moment the old file or the new one is there. The
// error number, or 0.
int replaceAside(const std::filesystem::path& temporary, const std::filesystem::path& target,
                 const std::filesystem::path& directory, const std::string& name) {
    // Not a temporary's name: a crash in between must leave the old file to
    // be found, never removed as a leftover.
    std::string asideName = temporaryNameFor(name, longestNameIn(directory));
    asideName.replace(asideName.size() - std::string_view(kTemporaryEnd).size(), std::string::npos,
                      kAsideEnd);
    const std::filesystem::path aside = directory / asideName;
    if (::rename(target.c_str(), aside.c_str()) != 0) return errno;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::rename(aside.c_str(), target.c_str());
        return error;
    }
    ::unlink(aside.c_str());
    return 0;
}

}  // namespace

std::optional<FileFailure> replaceFile(const std::filesystem::path& directory,
                                       const std::string& name, std::string_view bytes) {
    const std::filesystem::path target = directory / name;
    struct stat targetStatus {};
    // lstat: a link under the name is replaced, never followed.
    const bool replacesRegular =
        ::lstat(target.c_str(), &targetStatus) == 0 && S_ISREG(targetStatus.st_mode);
    // Asked with the effective user, so root may replace what it cannot write.
    if (replacesRegular && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        errno == EACCES)
        return FileFailure{name, kReadOnlyReason};

    UnfinishedFile unfinished;
    const auto written = writeTemporary(
        directory, name, bytes,
        replacesRegular ? std::optional<mode_t>(targetStatus.st_mode & 07777) : std::nullopt,
        unfinished);
    if (const auto* failure = std::get_if<FileFailure>(&written)) return *failure;
    const std::filesystem::path& temporary = std::get<std::filesystem::path>(written);
    int error = 0;
    {
        // The old file is gone once renamed over: the new one is never removed.
        const InterruptionsHeld held;
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            error = errno;
            if (notOffered(error) || error == EEXIST)
                error = replaceAside(temporary, target, directory, name);
            if (error != 0) ::unlink(temporary.c_str());
        }
        unfinished.end();
    }
    if (error != 0) return FileFailure{name, systemReason(error)};
    syncFolder(directory);
    return std::nullopt;
}

namespace {

// Gives the complete temporary file the name `target` without replacing
// anything there: renamed where the file system can refuse to replace,
// else linked. The temporary is gone afterwards. The error number, or 0;
// one of notOffered where the file system offers neither.
int placeNewFile(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int error = errno;
    // link() too puts the complete file in place and never replaces one.
    if (notOffered(error)) error = ::link(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    ::unlink(temporary.c_str());
    return error;
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True when `path` is the file `made` and holds exactly `bytes`.
bool readsBack(const std::filesystem::path& path, const struct stat& made, std::string_view bytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !sameFile(status, made)) return false;
    // One byte more than written, so that a longer file shows.
    std::string back(bytes.size() + 1, '\0');
    std::size_t got = 0;
    while (got < back.size()) {
        const ssize_t piece = ::read(file.get(), back.data() + got, back.size() - got);
        if (piece < 0 && errno == EINTR) continue;
        if (piece <= 0) break;
        got += static_cast<std::size_t>(piece);
    }
    return std::string_view(back.data(), got) == bytes;
}

// Creates `name` in `directory` exclusively and writes the bytes there: for a
// file system that can neither refuse to replace on a rename nor link, where
// the file has its name before it is complete. What the name then gives is
// read back and compared; a file this made that is not complete is removed,
// and only that file.
std::optional<FileFailure> createInPlace(const std::filesystem::path& directory,
                                         const std::string& name, std::string_view bytes,
                                         UnfinishedFile& unfinished, const NewFileMade& whenMade) {
    const std::filesystem::path target = directory / name;
    Descriptor file(createMarked(target, unfinished));
    if (!file.valid())
        return FileFailure{name, errno == EEXIST ? kExistsReason : systemReason(errno)};
    struct stat made {};
    if (::fstat(file.get(), &made) != 0) {
        const int error = errno;
        ::unlink(target.c_str());
        return FileFailure{name, systemReason(error)};
    }
    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (const int closeError = file.close(); error == 0) error = closeError;
    std::string reason = error != 0 ? systemReason(error) : std::string();
    if (error == 0 && !readsBack(target, made, bytes))
        reason = "what was written does not read back the same";
    if (!reason.empty()) {
        struct stat now {};
        if (::lstat(target.c_str(), &now) == 0 && sameFile(now, made)) ::unlink(target.c_str());
        unfinished.end();
        return FileFailure{name, reason};
    }
    syncFolder(directory);
    if (whenMade) whenMade();
    return std::nullopt;
}

}  // namespace

std::optional<FileFailure> createNewFile(const std::filesystem::path& directory,
                                         const std::string& name, std::string_view bytes,
                                         const NewFileMade& whenMade) {
    const std::filesystem::path target = directory / name;
    if (::access(target.c_str(), F_OK) == 0) return FileFailure{name, kExistsReason};

    UnfinishedFile unfinished;
    const auto written = writeTemporary(directory, name, bytes, std::nullopt, unfinished);
    if (const auto* failure = std::get_if<FileFailure>(&written)) return *failure;
    int error = 0;
    {
        // The file is unfinished under its new name until whenMade is done.
        const InterruptionsHeld held;
        error = placeNewFile(std::get<std::filesystem::path>(written), target);
        if (error == 0) {
            unfinished.mark(target);
        } else {
            unfinished.end();
        }
    }
    if (error == EEXIST) return FileFailure{name, kExistsReason};
    if (notOffered(error)) return createInPlace(directory, name, bytes, unfinished, whenMade);
    if (error != 0) return FileFailure{name, systemReason(error)};
    syncFolder(directory);
    if (whenMade) whenMade();
    return std::nullopt;
}

bool isTemporaryNameOf(std::string_view fileName, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        const std::string start = "." + target;
        if (fileName.substr(0, start.size()) != start) continue;
        const std::string_view rest = fileName.substr(start.size());
        const std::string_view mark(kTemporaryMark);
        const std::string_view end(kTemporaryEnd);
        if (rest.size() == mark.size() + kRandomDigits + end.size() &&
            rest.substr(0, mark.size()) == mark && rest.substr(rest.size() - end.size()) == end &&
            allOf(rest.substr(mark.size(), kRandomDigits), isLowerHex))
            return true;
        if (rest.size() > end.size() && rest.substr(0, end.size()) == end &&
            allOf(rest.substr(end.size()), isDecimal))
            return true;
    }
    return false;
}

bool isOwnTemporaryName(std::string_view fileName) {
    const std::string_view mark(kTemporaryMark);
    const std::string_view end(kTemporaryEnd);
    const std::size_t marks = mark.size() + kRandomDigits + end.size();
    if (fileName.size() < 1 + marks || fileName.front() != '.') return false;
    const std::string_view rest = fileName.substr(fileName.size() - marks);
    return rest.substr(0, mark.size()) == mark && rest.substr(rest.size() - end.size()) == end &&
           allOf(rest.substr(mark.size(), kRandomDigits), isLowerHex);
}

void removeLeftoverTemporaries(const std::filesystem::path& directory,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& targets, std::chrono::seconds age,
                               std::chrono::seconds othersAge) {
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const std::string& name : names) {
        const bool ofTarget = isTemporaryNameOf(name, targets);
        if (!ofTarget && !isOwnTemporaryName(name)) continue;
        const auto latest = now - (ofTarget ? age : othersAge);
        const std::filesystem::path path = directory / name;
        std::error_code entryError;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, entryError)))
            continue;
        const auto changed = std::filesystem::last_write_time(path, entryError);
        if (entryError || changed > latest) continue;
        std::filesystem::remove(path, entryError);
    }
}

}  // namespace polar
