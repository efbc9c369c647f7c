// The picture of a fit (diagram/fit_picture.h) as a PNG, SVG or PDF file,
// drawn off screen.
#pragma once

#include <optional>
#include <string>

#include "diagram/fit_picture.h"
#include "picture_file.h"

namespace polar {

// Draws the picture into `file` in `format`, written as every file of the
// program is; why not, when it could not be made or written.
std::optional<std::string> writeFitChart(const std::string& file, PictureFormat format,
                                         const FitPicture& picture);

}  // namespace polar
