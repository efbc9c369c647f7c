// The catalogue of polar files in a folder, and the remembered selection.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"

namespace polar {

inline constexpr const char* kRememberedIndexFile = "frsmark1.dat";
// The most of it that is read: the index is its first value.
inline constexpr std::size_t kRememberedIndexLimit = 4 * 1024;

struct CatalogueEntry {
    std::string name;  // the polar's name as listed (Latin-1)
    std::string file;  // the file's real name, e.g. "Glider.POL"
};

// A folder's polar list, shared by whoever shows or picks from it.
using CatalogueEntries = std::shared_ptr<const std::vector<CatalogueEntry>>;

// True for a name ending in ".pol" in any case that is not hidden; a file
// named just ".pol" counts.
bool isPolarFileName(std::string_view fileName);

// The listed name of a file name's stem: UTF-8 names whose characters all
// fit in Latin-1 are converted to it, any other name shows its bytes as they are.
std::string listedName(std::string_view stem);

// One reading of a folder: its polar files in the order the system hands
// them over (listing_order.h puts them in the list's order), and the names
// of its other hidden entries (beginning with a dot, but "." and ".."),
// where the temporaries of the program's own writes are found.
struct FolderListing {
    std::vector<CatalogueEntry> polars;
    std::vector<std::string> hiddenNames;
};
FolderListing listFolder(const std::filesystem::path& directory);

// The remembered index, a position in the list counted from 0: one whole
// number from 0 to the largest int as the first value of the file, written
// as an integer line (" 3 " and CR LF); nothing for anything else.
std::optional<int> parseRememberedIndex(std::string_view bytes);
std::optional<int> readRememberedIndex(const std::filesystem::path& directory);
std::optional<FileFailure> writeRememberedIndex(const std::filesystem::path& directory, int index);

}  // namespace polar
