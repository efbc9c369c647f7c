// What the user is told when a command gives no polar or cannot write a
// file: worded here once, for the window's message box and for the command
// line's standard error.
#pragma once

#include <filesystem>
#include <string>

#include "calculation.h"
#include "file_access.h"

namespace polar {

// Why a calculation gave no polar, one sentence: e.g. "The three speeds must
// differ", "The sink rate at 100 km/h is 0: no glide ratio". The one stop that
// lies in a polar file's own texts, WingLoadingUnknown, is said as a phrase
// to follow the file's name: "the wing loading cannot be computed from its
// weight and wing area".
std::string stopMessage(const NoResult& stop);

// "The file 'pol.lst' could not be written: " and the reason.
std::string writeFailureMessage(const FileFailure& failure);

// Why a new file (of --import, --fit --output, --export-plr) or a picture
// (--chart, --speed-card) was not made
// in `folder` (as given; "." or empty for the current folder), as a phrase
// to follow the name of the file it was made from: "Taken.pol exists
// already", else the file and the folder named before the reason: "The file
// 'N.pol' could not be written in the folder 'sub': Permission denied", so a
// folder that is missing or read-only is told as such.
std::string newFileFailureMessage(const FileFailure& failure, const std::filesystem::path& folder);

}  // namespace polar
