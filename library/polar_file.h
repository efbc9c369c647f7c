// A polar file: nine lines of text, model name, V1, V2, V3, W1, W2, W3,
// weight and wing area. The program only ever reads these files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "core/file_access.h"
#include "core/polar_texts.h"

namespace polar {

// The nine lines exactly as read: nothing trimmed, nothing converted.
using PolarRecord = PolarTexts;

enum class PolarFileProblem {
    CannotOpen,
    Incomplete,  // fewer than nine lines
    NotRegular,  // a FIFO, device, socket or directory under the name
};

// What is wrong with a polar file, said after its name: "is incomplete: 9
// lines expected", "is not a regular file", "is missing or cannot be read".
std::string polarFileProblemText(PolarFileProblem problem);

// The most of a polar file that is read: its nine lines end well before.
inline constexpr std::size_t kPolarFileLimit = 1024 * 1024;

// True when the file opens for reading, and for a FIFO, device or socket,
// whose reading then says what it is; false for anything else, a directory
// included. Never waits and leaves nothing open.
bool exists(const std::filesystem::path& path);

// The record of the first nine lines of polar file bytes. A line ends at
// CR LF, CR or LF, so files from any system read alike. UTF-8 text is
// taken as Latin-1 where it fits (see polarFileText).
std::variant<PolarRecord, PolarFileProblem> parsePolarFile(std::string_view bytes);

// Reads the polar file at `path` (the caller names the file, ".pol" included)
// up to the end of its ninth line, and never more than kPolarFileLimit bytes.
std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path);

// The same, reading into `buffer`, which a caller that reads many files in
// turn keeps from one file to the next.
std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path,
                                                          ReadBuffer& buffer);

}  // namespace polar
