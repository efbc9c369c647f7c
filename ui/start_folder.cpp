#include "start_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <variant>

#include "core/file_access.h"
#include "core/text_file.h"

namespace polar {
namespace {

namespace fs = std::filesystem;

// A bound far above any real "user-dirs.dirs".
constexpr std::size_t kUserDirsLimit = 64 * 1024;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool isRoot(const fs::path& path) {
    std::error_code error;
    return fs::equivalent(path, "/", error);
}

// The folders a first start has made, removed again after a failure: the
// copied files by name, then the folder, which is left should anything else
// have come into it.
class Building {
public:
    explicit Building(fs::path folder) : folder_(std::move(folder)) {}
    ~Building() {
        if (folder_.empty()) return;
        for (const std::string& name : made_) ::unlink((folder_ / name).c_str());
        ::rmdir(folder_.c_str());
    }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    const fs::path& folder() const { return folder_; }
    void made(const std::string& name) { made_.push_back(name); }
    // The folder has its final name: nothing is removed any more.
    void keep() { folder_.clear(); }

private:
    fs::path folder_;
    std::vector<std::string> made_;
};

// Copies the regular file `source` into `folder` under the same name, written
// whole and synced, and checks the size of the copy; the reason on failure.
std::optional<std::string> copyExample(const fs::path& source, Building& building) {
    const std::string name = source.filename().string();
    struct stat status {};
    if (::stat(source.c_str(), &status) != 0) return name + ": " + systemReason(errno);
    const auto size = static_cast<std::size_t>(status.st_size);
    const auto read = readRegularFile(source, size + 1);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return name + ": " + readFailureText(*failure);
    const auto* bytes = std::get_if<std::string>(&read);
    if (bytes->size() != size) return name + ": the example changed while it was copied";
    if (const auto failure = createNewFile(building.folder(), name, *bytes))
        return failure->fileName + ": " + failure->reason;
    building.made(name);
    struct stat copied {};
    if (::stat((building.folder() / name).c_str(), &copied) != 0)
        return name + ": " + systemReason(errno);
    if (static_cast<std::size_t>(copied.st_size) != size)
        return name + ": the copy holds " + std::to_string(copied.st_size) + " bytes, not " +
               std::to_string(size);
    return std::nullopt;
}

// Gives `from` the name `to` unless something has that name; false with errno set.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without it (NFS): a look first, then a plain rename.
    if (errno != EINVAL) return false;
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes `folder` with a copy of every regular file of `examples`: filled
// under a hidden name of its own, then given its name, which it never takes
// from anything already there. The reason on failure, with nothing left.
std::optional<std::string> makeMenuFolder(const fs::path& folder, const fs::path& examples) {
    const fs::path parent = folder.parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) return quoted(parent) + " cannot be made (" + error.message() + ")";
    // A unique name: a folder of the user's own is never touched.
    std::string pattern = (parent / ("." + folder.filename().string() + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return quoted(folder) + " cannot be made (" + systemReason(errno) + ")";
    Building building{fs::path(pattern)};

    for (fs::directory_iterator it(examples, error), end; it != end; it.increment(error)) {
        if (error) break;
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        if (const auto failure = copyExample(it->path(), building))
            return quoted(folder) + " cannot be filled with the examples (" + *failure + ")";
    }
    if (error) return "the examples cannot be listed (" + error.message() + ")";

    // mkdtemp makes the folder private; the folder gets what any new folder gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(building.folder().c_str(), 0777 & ~mask) != 0 ||
        !renameWithoutReplacing(building.folder(), folder))
        return quoted(folder) + " cannot be made (" + systemReason(errno) + ")";
    building.keep();
    syncFolder(parent);
    return std::nullopt;
}

// The user's own "$HOME/..." or absolute documents folder of a user-dirs value.
fs::path absoluteFolder(std::string value, const fs::path& home) {
    constexpr std::string_view kHome = "$HOME";
    if (value.rfind(kHome, 0) == 0 && (value.size() == kHome.size() || value[kHome.size()] == '/'))
        value = home.string() + value.substr(kHome.size());
    fs::path path = fs::path(value).lexically_normal();
    if (!path.is_absolute()) return {};
    // "$HOME/" names the home itself (the desktop's way to turn the folder off).
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    return path;
}

// The last XDG_DOCUMENTS_DIR="..." of a "user-dirs.dirs", unescaped; nothing without one.
std::optional<std::string> userDirsDocuments(std::string_view bytes) {
    constexpr std::string_view kStart = "XDG_DOCUMENTS_DIR=\"";
    std::optional<std::string> found;
    TextReader reader(bytes, LineEnds::Any);
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kStart.size(), kStart) != 0) continue;
        std::string value;
        bool closed = false;
        for (std::size_t i = start + kStart.size(); i < line.size() && !closed; ++i) {
            if (line[i] == '"') {
                closed = true;
            } else if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else {
                value += line[i];
            }
        }
        if (closed) found = value;
    }
    return found;
}

}  // namespace

std::optional<std::string> whyNotWritable(const fs::path& folder) {
    // Asked with the effective user; root is refused only by a read-only file system.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
    return systemReason(errno);
}

std::variant<fs::path, std::string> ownFolder(const fs::path& documents, const fs::path& examples) {
    if (documents.empty())
        return std::string("there is no documents folder (HOME names no folder to use)");
    const fs::path folder = documents / kMenuFolderName;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) return quoted(folder) + " is not a folder";
        if (const auto reason = whyNotWritable(folder))
            return quoted(folder) + ": it cannot be written to (" + *reason + ")";
        return folder;
    }
    if (errno != ENOENT) return quoted(folder) + " cannot be used (" + systemReason(errno) + ")";
    if (::lstat(folder.c_str(), &status) == 0)
        return quoted(folder) + " is a symbolic link that leads nowhere";
    // Without its examples (a program not installed) the folder would stay empty for good.
    std::error_code error;
    if (!fs::is_directory(examples, error))
        return quoted(folder) + " is not made: the example polars are not installed (" +
               quoted(examples) + " is missing)";
    if (const auto failure = makeMenuFolder(folder, examples)) return *failure;
    return folder;
}

fs::path usableFallback(const std::vector<fs::path>& fallbacks) {
    for (const fs::path& fallback : fallbacks) {
        std::error_code error;
        if (fallback.is_absolute() && !isRoot(fallback) && fs::is_directory(fallback, error) &&
            !whyNotWritable(fallback))
            return fallback;
    }
    return {};
}

StartFolder startFolder(std::string_view programPath, const fs::path& documents,
                        const fs::path& examples, const std::vector<fs::path>& fallbacks) {
    if (fs::path(programPath).filename() != kMenuProgramName) return {".", {}};
    const auto meant = ownFolder(documents, examples);
    if (const auto* folder = std::get_if<fs::path>(&meant)) return {*folder, {}};

    const std::string message =
        "Glimra cannot work in its own folder: " + std::get<std::string>(meant) + ".";
    if (const fs::path fallback = usableFallback(fallbacks); !fallback.empty())
        return {fallback, message + " It works in " + quoted(fallback) + " instead."};
    return {{}, message + " " + kNoFolderLeft};
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr) return {};
    const fs::path path(home);
    std::error_code error;
    if (!path.is_absolute() || isRoot(path) || !fs::is_directory(path, error)) return {};
    return path;
}

fs::path documentsFolder() {
    const fs::path home = homeFolder();
    if (home.empty()) return {};
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const fs::path config = configHome != nullptr && fs::path(configHome).is_absolute()
                                ? fs::path(configHome)
                                : home / ".config";
    std::optional<std::string> documents;
    if (const auto bytes = readFileBytes(config / "user-dirs.dirs", kUserDirsLimit))
        documents = userDirsDocuments(*bytes);
    if (!documents) {
        if (const char* variable = std::getenv("XDG_DOCUMENTS_DIR")) documents = variable;
    }
    if (documents) {
        if (fs::path folder = absoluteFolder(*documents, home); !folder.empty()) return folder;
    }
    return home / "Documents";
}

fs::path installedExamplesFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().parent_path() / "share" / "glimra" / "examples";
}

}  // namespace polar
