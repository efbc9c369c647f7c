#include "writable_place.h"

#include "core/file_access.h"
#include "library/polar_file.h"
#include "start_folder.h"

namespace polar {
namespace {

namespace fs = std::filesystem;

// Names past this many copies of one polar are not tried.
constexpr int kMostCopies = 999;

std::string inQuotes(const fs::path& path) { return "'" + path.string() + "'"; }

// "NAME (n).pol" for the n-th copy of "NAME.pol"; the first keeps the name.
std::string copyName(const std::string& name, int n) {
    if (n == 1) return name;
    const std::size_t stem = name.size() - 4;  // the ending ".pol" in any case of letters
    return name.substr(0, stem) + " (" + std::to_string(n) + ")" + name.substr(stem);
}

// What the message says of the polar's copy, after the folder it works in.
std::string copyNote(const fs::path& source, const fs::path& folder,
                     std::optional<fs::path>& polarFile) {
    if (!polarFile) return "";
    const fs::path name = source.filename();
    const auto copied = copyPolarInto(source, folder);
    if (const auto* why = std::get_if<CopyFailure>(&copied)) {
        polarFile.reset();
        // The polar that cannot be read is told so, not blamed on the folder.
        return "; " + inQuotes(name) +
               (why->sourceUnread ? " could not be read (" : " could not be copied there (") +
               why->reason + ")";
    }
    polarFile = std::get<fs::path>(copied);
    if (*polarFile != name)
        return ", with a copy of " + inQuotes(name) + " named " + inQuotes(*polarFile);
    return ", with a copy of " + inQuotes(name);
}

}  // namespace

std::variant<fs::path, CopyFailure> copyPolarInto(const fs::path& source, const fs::path& folder) {
    // One byte past the bound tells a file that is too long from one that fits.
    const auto read = readRegularFile(source, kPolarFileLimit + 1);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return CopyFailure{readFailureText(*failure), true};
    const std::string& bytes = std::get<std::string>(read);
    if (bytes.size() > kPolarFileLimit) return CopyFailure{"it is larger than any polar file"};
    return placePolarBytes(source.filename().string(), bytes, folder);
}

bool holdsPolarBytes(const fs::path& folder, const std::string& name, const std::string& bytes) {
    const auto there = readRegularFile(folder / name, bytes.size() + 1);
    const auto* same = std::get_if<std::string>(&there);
    return same != nullptr && *same == bytes;
}

std::variant<fs::path, CopyFailure> placePolarBytes(const std::string& name,
                                                    const std::string& bytes,
                                                    const fs::path& folder) {
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string candidate = copyName(name, n);
        if (holdsPolarBytes(folder, candidate, bytes)) return fs::path(candidate);
        const auto failure = createNewFile(folder, candidate, bytes);
        if (!failure) return fs::path(candidate);
        if (failure->reason != kExistsReason) return CopyFailure{failure->reason};
        // Taken, perhaps just now by the same copy from another start.
        if (holdsPolarBytes(folder, candidate, bytes)) return fs::path(candidate);
    }
    return CopyFailure{"every name up to " + inQuotes(copyName(name, kMostCopies)) + " is taken"};
}

WorkPlace writablePlace(const WindowPlace& where, const fs::path& documents,
                        const fs::path& examples, const std::vector<fs::path>& fallbacks) {
    const auto reason = whyNotWritable(where.folder);
    if (!reason) return {where.folder, where.polarFile, {}};

    std::error_code error;
    const fs::path meant = fs::absolute(where.folder, error).lexically_normal();
    std::string message = "Glimra cannot write in " +
                          inQuotes(meant.has_filename() ? meant : meant.parent_path()) + " (" +
                          *reason + ")";
    std::optional<fs::path> polarFile = where.polarFile;
    const fs::path source = polarFile ? where.folder / *polarFile : fs::path();

    const auto own = ownFolder(documents, examples);
    if (const auto* folder = std::get_if<fs::path>(&own)) {
        message += ", so it works in " + inQuotes(*folder) + " instead";
        message += copyNote(source, *folder, polarFile) + ".";
        return {*folder, polarFile, message};
    }
    message += ", nor can it work in its own folder: " + std::get<std::string>(own) + ".";
    const fs::path fallback = usableFallback(fallbacks);
    if (fallback.empty()) return {{}, std::nullopt, message + " " + kNoFolderLeft};
    message += " It works in " + inQuotes(fallback) + " instead";
    message += copyNote(source, fallback, polarFile) + ".";
    return {fallback, polarFile, message};
}

}  // namespace polar
