#include "catalogue.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "name_order.h"

namespace polar {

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
    std::size_t firstHigh = 0;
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

std::vector<CatalogueEntry> listPolarFiles(const std::filesystem::path& directory) {
    std::vector<CatalogueEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    for (const std::filesystem::directory_iterator end{}; !error && it != end;
         it.increment(error)) {
        // A folder may hold a hundred thousand files: each name is tested where
        // the listing keeps it, and nothing is made for a file that is not a polar.
        const std::string& path = it->path().native();
        const std::size_t slash = path.rfind('/');
        const std::string_view fileName =
            std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
        if (!isPolarFileName(fileName)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        entries.push_back(
            {listedName(fileName.substr(0, fileName.size() - 4)), std::string(fileName)});
    }
    std::sort(entries.begin(), entries.end(), [](const CatalogueEntry& x, const CatalogueEntry& y) {
        if (x.name != y.name) return listedBefore(x.name, y.name);
        return x.file < y.file;
    });
    return entries;
}

std::optional<std::int16_t> parseRememberedIndex(std::string_view bytes) {
    TextReader reader(bytes);
    const auto valueText = reader.readValueText();
    if (!valueText) return std::nullopt;
    const auto value = parseNumber(*valueText);
    if (!value || *value < 0 || *value > 32767 || std::floor(*value) != *value) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<std::int16_t> readRememberedIndex(const std::filesystem::path& directory) {
    const auto bytes = readFileBytes(directory / kRememberedIndexFile, kRememberedIndexLimit);
    if (!bytes) return std::nullopt;
    return parseRememberedIndex(*bytes);
}

std::optional<FileFailure> writeRememberedIndex(const std::filesystem::path& directory,
                                                std::int16_t index) {
    TextWriter writer;
    writer.writeIntegerLine(index);
    return replaceFile(directory, kRememberedIndexFile, writer.bytes());
}

}  // namespace polar
