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
    NoNumber,    // a line that must be a number holds text but none
};

struct PolarFileFailure {
    PolarFileProblem problem;
    std::string reason;  // with CannotOpen: the system's words ("Permission denied")
    int line = 0;        // with NoNumber: the first such line, 2 to 9
};

// What is wrong with a polar file, said after its name: the system's reason
// ("No such file or directory"), "is incomplete: 9 lines expected", "is not
// a regular file", "is not a polar file (line 4 is no number)".
std::string polarFileFailureText(const PolarFileFailure& failure);

// The most of a polar file that is read: its nine lines end well before.
inline constexpr std::size_t kPolarFileLimit = 1024 * 1024;

// True when the file opens for reading, and for a FIFO, device or socket,
// whose reading then says what it is; false for anything else, a directory
// included. Never waits and leaves nothing open.
bool exists(const std::filesystem::path& path);

// How the lines that hold the numbers (2 to 9) are taken.
enum class NumberLines {
    // A line that holds text without a number at its start ("abc", a line of
    // some other file) makes the bytes no polar file (NoNumber), also when
    // there are fewer than nine lines: the command line names such a file.
    Checked,
    // Kept as text, whatever they hold: the window fills its fields with them
    // and reads a text without a number as 0, as it reads a typed field.
    AsText,
};

// The record of the first nine lines of polar file bytes. A line ends at
// CR LF, CR or LF, so files from any system read alike. UTF-8 text is
// taken as Latin-1 where it fits (see polarFileText). An empty number line
// is left to the calculation, which says which field is empty; "0,62" and
// " 90 km/h" are numbers, as the fields read them.
std::variant<PolarRecord, PolarFileFailure> parsePolarFile(std::string_view bytes,
                                                           NumberLines numberLines);

// Reads the polar file at `path` (the caller names the file, ".pol" included)
// up to the end of its ninth line, and never more than kPolarFileLimit bytes.
std::variant<PolarRecord, PolarFileFailure> readPolarFile(const std::filesystem::path& path,
                                                          NumberLines numberLines);

// The same, reading into `buffer`, which a caller that reads many files in
// turn keeps from one file to the next.
std::variant<PolarRecord, PolarFileFailure> readPolarFile(const std::filesystem::path& path,
                                                          NumberLines numberLines,
                                                          ReadBuffer& buffer);

}  // namespace polar
