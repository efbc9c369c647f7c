// Reading and replacing files safely in a folder the user may share with others.
//
// Reads never block and never take more than a bound: only regular files are
// read (links are followed), so a FIFO, device, socket or directory under a
// file's name is reported instead of waited on, and a file of any size costs
// at most the bound in memory.
//
// A file is replaced whole: the bytes go to a fresh temporary file of the
// program's own in the same folder, reach the disk, and then take the
// target's name, so after a crash or power cut the target is the old file or
// the new one, never a part of one.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace polar {

// The system's words for an error number: "No such file or directory".
std::string systemReason(int error);

// Why a file could not be read.
enum class ReadProblem {
    Missing,     // nothing under the name
    NotRegular,  // a FIFO, device, socket or directory
    Unreadable,  // there, but it does not open or read (e.g. no permission)
};

struct ReadFailure {
    ReadProblem problem;
    // The system's words for a missing or unreadable file ("No such file or
    // directory", "Permission denied"); empty for one that is not regular.
    std::string reason;
};

// What to say after the file's name: the system's reason, or "is not a
// regular file".
std::string readFailureText(const ReadFailure& failure);

// Tells from the bytes read so far that nothing more is needed.
using EnoughRead = std::function<bool(std::string_view bytes)>;

class ReadBuffer;

// Reads the first `limit` bytes of the regular file at `path` into
// `buffer`, or fewer when the file is shorter or `enough` says so after a
// piece has been read. Nothing when it went well; then buffer.bytes() holds
// what was read, and after a failure nothing.
std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           ReadBuffer& buffer, const EnoughRead& enough = {});

// Memory that reads fill, kept from one read to the next: it grows as the
// reads need, up to their bound, and is never cleared, so reading many files
// in turn costs one allocation rather than one, cleared, per file.
class ReadBuffer {
public:
    // The bytes of the last read.
    std::string_view bytes() const { return {memory_.get(), size_}; }

private:
    friend std::optional<ReadFailure> readRegularFile(const std::filesystem::path&, std::size_t,
                                                      ReadBuffer&, const EnoughRead&);
    // Room for `total` bytes, keeping those read so far.
    char* roomFor(std::size_t total, std::size_t limit);

    std::unique_ptr<char[]> memory_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// The same, as a string of its own.
std::variant<std::string, ReadFailure> readRegularFile(const std::filesystem::path& path,
                                                       std::size_t limit,
                                                       const EnoughRead& enough = {});

// The first `limit` bytes of a regular file; nothing when it is missing, not
// a regular file or cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::size_t limit);

// Writes every byte to `fd`, going on after a partial write or an
// interruption; gives the error number of a failure, or 0.
int writeAll(int fd, std::string_view bytes);

// Why a file could not be written.
struct FileFailure {
    std::string fileName;
    std::string reason;
};

// The reason given for a file its owner made read-only.
inline constexpr const char* kReadOnlyReason = "it is read-only";

// Writes the bytes to the file `name` in `directory`, replacing it whole.
// An existing file keeps its permission bits; one the running user may not
// write to (root may) is left alone and reported, and so is any failure, with
// the earlier file left as it was. An interruption removes the temporary
// file, and leaves the old file or, once renamed, the new one. A symbolic link under the name is
// replaced by a regular file; what it points to is never written. Where the
// file system cannot rename over a file (some FUSE drivers), the old file is
// first renamed aside to ".NAME.glimra-<16 hex digits>.old", the new one
// renamed in, and the old one removed: a crash in between leaves the old
// file under that name. Permission bits that the file system does not keep
// (FAT) are not asked for.
std::optional<FileFailure> replaceFile(const std::filesystem::path& directory,
                                       const std::string& name, std::string_view bytes);

// The reason given for a new file whose name is taken.
inline constexpr const char* kExistsReason = "exists already";

// Called by createNewFile once the new file is complete under its name, while
// it still counts as unfinished (interruption.h): should SIGINT or SIGTERM end
// the program meanwhile, the file is removed. A caller that names the file on
// its output here never leaves a file behind that it has not named.
using NewFileMade = std::function<void()>;

// Writes the bytes to a new file `name` in `directory`, the same way, and an
// existing file of that name (or one made meanwhile) is never replaced: that
// gives the failure kExistsReason. An interruption removes the temporary file
// and the new file until `whenMade` is done. The file appears complete or not at all
// where the file system can rename without replacing or make a hard link.
// Where it can do neither (FAT, exFAT, some network shares) the file is
// created under its name, written, synced and read back; one that does not
// read back as written is removed and reported, and so is one left
// incomplete by a failure. Only a crash in between can leave it incomplete.
std::optional<FileFailure> createNewFile(const std::filesystem::path& directory,
                                         const std::string& name, std::string_view bytes,
                                         const NewFileMade& whenMade = {});

// True when both names reach one file (the same device and inode), whatever
// the names: a hard link, a symbolic link followed, another path to it.
// False when either cannot be looked at (a file not made yet).
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

// Makes the folder's entries durable (a new or renamed file in it, for
// instance); a folder that cannot be synced is left to the system.
void syncFolder(const std::filesystem::path& directory);

// True for the name of a temporary file that replacing one of `targets`
// makes or made: ".NAME.glimra-<16 hex digits>.tmp", or the earlier
// ".NAME.tmp<digits>". (A name too long for the folder with these marks has
// its temporary named after its start; result files are never that long.)
bool isTemporaryNameOf(std::string_view fileName, const std::vector<std::string>& targets);

// True for the name of any temporary file of the program's own:
// ".NAME.glimra-<16 hex digits>.tmp", whatever NAME.
bool isOwnTemporaryName(std::string_view fileName);

// Removes the regular files among the entries `names` of `directory` that
// are what a crash or an interruption left behind: the temporary names of
// `targets` last changed longer than `age` ago, and every other temporary
// name of the program's own (of a command-line run, say) last changed longer
// than `othersAge` ago. A younger one may belong to a write under way. The
// caller lists the folder, which it reads anyway.
void removeLeftoverTemporaries(const std::filesystem::path& directory,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& targets,
                               std::chrono::seconds age = std::chrono::minutes(1),
                               std::chrono::seconds othersAge = std::chrono::hours(1));

}  // namespace polar
