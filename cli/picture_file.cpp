/*
 * Tells a picture's format from the ending of its file name and writes a picture's bytes through
 * replaceFile.
 */
#include "picture_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace polar {

std::optional<PictureFormat> pictureFormatOf(std::string_view fileName) {
    constexpr std::size_t kEnding = 4;  // ".png"
    // The name must be longer than its four-character ending, so ".png" alone is no picture. The
    // ending is compared in lower case, so "Chart.PNG" is a PNG.
    if (fileName.size() <= kEnding) return std::nullopt;
    std::string ending(fileName.substr(fileName.size() - kEnding));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending == ".png") return PictureFormat::Png;
    if (ending == ".svg") return PictureFormat::Svg;
    if (ending == ".pdf") return PictureFormat::Pdf;
    return std::nullopt;
}

std::optional<FileFailure> writePictureFile(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path(file);
    // A bare file name is written into the current folder, ".".
    return replaceFile(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                       path.filename().string(), bytes);
}

}  // namespace polar
