#include "catalogue.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/number_text.h"

namespace polar {
namespace {

// The kind the listing reports, asked of the file itself only where the
// listing cannot tell (a link is followed, as opening the file would).
bool isRegularFile(int folderHandle, const dirent& found) {
    if (found.d_type == DT_REG) return true;
    if (found.d_type != DT_LNK && found.d_type != DT_UNKNOWN) return false;
    struct stat status {};
    return ::fstatat(folderHandle, found.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool isPolarFileName(std::string_view fileName) {
    if (fileName.size() < 4) return false;
    const std::string_view ending = fileName.substr(fileName.size() - 4);
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (ending[0] != '.' || lower(ending[1]) != 'p' || lower(ending[2]) != 'o' ||
        lower(ending[3]) != 'l')
        return false;
    return fileName[0] != '.' || fileName.size() == 4;
}

std::string listedName(std::string_view stem) {
    // Most names are ASCII: eight bytes are tested at a time for a high bit.
    std::size_t firstHigh = 0;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (std::uint64_t eight = 0; firstHigh + sizeof eight <= stem.size();
         firstHigh += sizeof eight) {
        std::memcpy(&eight, stem.data() + firstHigh, sizeof eight);
        if ((eight & kHighBits) != 0) break;
    }
    while (firstHigh < stem.size() && static_cast<unsigned char>(stem[firstHigh]) < 0x80)
        ++firstHigh;
    if (firstHigh == stem.size()) return std::string(stem);
    std::string latin1(stem.substr(0, firstHigh));
    for (std::size_t i = firstHigh; i < stem.size(); ++i) {
        const auto byte = static_cast<unsigned char>(stem[i]);
        if (byte < 0x80) {
            latin1.push_back(static_cast<char>(byte));
            continue;
        }
        // Only two-byte sequences for U+0080..U+00FF map to Latin-1.
        const bool leadFits = byte == 0xC2 || byte == 0xC3;
        const bool followFits =
            i + 1 < stem.size() && (static_cast<unsigned char>(stem[i + 1]) & 0xC0) == 0x80;
        if (!leadFits || !followFits) return std::string(stem);
        latin1.push_back(static_cast<char>(((byte & 0x03) << 6) |
                                           (static_cast<unsigned char>(stem[i + 1]) & 0x3F)));
        ++i;
    }
    return latin1;
}

FolderListing listFolder(const std::filesystem::path& directory) {
    FolderListing listing;
    DIR* const folder = ::opendir(directory.c_str());
    if (!folder) return listing;
    const int folderHandle = ::dirfd(folder);
    // Room for every entry up front, so that a large folder's list is not
    // copied as it grows: an entry takes 20 bytes or more of a folder's size
    // on the usual file systems, a count that is never far below the true one.
    struct stat folderStatus {};
    if (::fstat(folderHandle, &folderStatus) == 0 && folderStatus.st_size > 0) {
        constexpr std::size_t kMostReserved = std::size_t{1} << 22;
        listing.polars.reserve(
            std::min(static_cast<std::size_t>(folderStatus.st_size) / 20 + 1, kMostReserved));
    }
    // A folder may hold a hundred thousand files: each name is tested where
    // the system hands it over, and nothing is made for a file that is not a polar.
    while (const dirent* found = ::readdir(folder)) {
        const std::string_view fileName(found->d_name);
        if (isPolarFileName(fileName)) {
            if (!isRegularFile(folderHandle, *found)) continue;
            listing.polars.push_back(
                {listedName(fileName.substr(0, fileName.size() - 4)), std::string(fileName)});
        } else if (fileName[0] == '.' && fileName != "." && fileName != "..") {
            listing.hiddenNames.emplace_back(fileName);
        }
    }
    ::closedir(folder);
    return listing;
}

std::optional<int> parseRememberedIndex(std::string_view bytes) {
    TextReader reader(bytes);
    const auto valueText = reader.readValueText();
    if (!valueText) return std::nullopt;
    const auto value = parseNumber(*valueText);
    if (!value || *value < 0 || *value > std::numeric_limits<int>::max() ||
        std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> readRememberedIndex(const std::filesystem::path& directory) {
    const auto bytes = readFileBytes(directory / kRememberedIndexFile, kRememberedIndexLimit);
    if (!bytes) return std::nullopt;
    return parseRememberedIndex(*bytes);
}

std::optional<FileFailure> writeRememberedIndex(const std::filesystem::path& directory, int index) {
    TextWriter writer;
    writer.writeIntegerLine(index);
    return replaceFile(directory, kRememberedIndexFile, writer.bytes());
}

}  // namespace polar
