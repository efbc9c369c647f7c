#include "polar_file.h"

#include <array>
#include <fstream>

#include "core/text_file.h"
#include "polar_text.h"

namespace polar {

bool exists(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

std::variant<PolarRecord, PolarFileProblem> parsePolarFile(std::string_view bytes) {
    const std::string text = polarFileText(bytes);
    TextReader reader(text, LineEnds::Any);
    std::array<std::string, 9> lines;
    for (std::string& line : lines) {
        if (reader.atEnd()) return PolarFileProblem::Incomplete;
        line = reader.readLine();
    }
    return PolarRecord{lines[0], lines[1], lines[2], lines[3], lines[4],
                       lines[5], lines[6], lines[7], lines[8]};
}

std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) return PolarFileProblem::CannotOpen;
    return parsePolarFile(*bytes);
}

}  // namespace polar
