// The picture files the command line draws: their format, told by the
// file's name, and how they are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/file_access.h"

namespace polar {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name ends in: ".png", ".svg" or ".pdf", in any case;
// nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName);

// Writes `bytes` to the file `file` (a path as given) as the program writes
// every file: whole under a temporary name, synced, then renamed over the
// old one. Why not, when it cannot be written.
std::optional<FileFailure> writePictureFile(const std::string& file, std::string_view bytes);

}  // namespace polar
