// A polar file: nine lines of text, model name, V1, V2, V3, W1, W2, W3,
// weight and wing area. The program only ever reads these files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace polar {

// The nine lines exactly as read: nothing trimmed, nothing converted.
struct PolarRecord {
    std::string modelText;
    std::string v1Text, v2Text, v3Text;
    std::string w1Text, w2Text, w3Text;
    std::string weightText;
    std::string areaText;
};

enum class PolarFileProblem {
    CannotOpen,
    Incomplete,  // fewer than nine lines
};

// True when the file opens for reading; false for anything else, a
// directory included. Leaves nothing open.
bool exists(const std::filesystem::path& path);

// The record of the first nine lines of polar file bytes. A line ends at
// CR LF, CR or LF, so files from any system read alike. UTF-8 text is
// taken as Latin-1 where it fits (see polarFileText).
std::variant<PolarRecord, PolarFileProblem> parsePolarFile(std::string_view bytes);

// Reads the polar file at `path` (the caller names the file, ".pol" included).
std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path);

}  // namespace polar
