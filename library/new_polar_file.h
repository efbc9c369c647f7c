// A new polar file (of --import and --fit --output): its bytes, made only
// when the program itself takes them back as a polar.
#pragma once

#include <string>
#include <variant>

#include "polar_file.h"

namespace polar {

// Why the bytes of a new polar file are not written: a phrase to follow the
// file's name, such as "the sink rate at V1 (70 km/h) is 0: no glide ratio".
struct PolarFileRefusal {
    std::string reason;
};

// The bytes of the polar file of `record` (nine lines, CR LF), or why every
// mode that reads it would refuse it. The bytes are read back by the polar
// reader as the command line reads a polar file, and the polar must then
// pass the checks of a picked polar (a wing loading that can be computed,
// no sink of 0 or beyond the range of a double at V1 or a table speed: what
// the window, --export-line, --summary and --speed-to-fly check first) and
// those of --export-plr (every number a positive normal double, three
// different speeds).
std::variant<std::string, PolarFileRefusal> newPolarFileBytes(const PolarRecord& record);

// What is said of a refused new polar file `fileName`, as a phrase to follow
// the name of the file it was made from: "Club.pol was not written, as the
// program would refuse it: " and the reason.
std::string refusedPolarFileMessage(const std::string& fileName, const PolarFileRefusal& refusal);

}  // namespace polar
