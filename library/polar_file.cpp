#include "polar_file.h"

#include <array>

#include "core/file_access.h"
#include "core/text_file.h"
#include "polar_text.h"

namespace polar {

namespace {

// True once the bytes hold nine line ends (CR LF, CR or LF): the record is whole.
bool holdsNineLines(std::string_view bytes) {
    int ends = 0;
    for (std::size_t i = 0; i < bytes.size() && ends < 9; ++i) {
        if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) ++ends;
    }
    return ends >= 9;
}

}  // namespace

std::string polarFileProblemText(PolarFileProblem problem) {
    switch (problem) {
        case PolarFileProblem::Incomplete: return "is incomplete: 9 lines expected";
        case PolarFileProblem::NotRegular: return "is not a regular file";
        case PolarFileProblem::CannotOpen: break;
    }
    return "is missing or cannot be read";
}

bool exists(const std::filesystem::path& path) {
    const auto probe = readRegularFile(path, 0);
    if (const auto* problem = std::get_if<ReadProblem>(&probe)) {
        std::error_code error;
        return *problem == ReadProblem::NotRegular && !std::filesystem::is_directory(path, error);
    }
    return true;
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

std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path,
                                                          ReadBuffer& buffer) {
    if (const auto problem = readRegularFile(path, kPolarFileLimit, buffer, holdsNineLines)) {
        return *problem == ReadProblem::NotRegular ? PolarFileProblem::NotRegular
                                                   : PolarFileProblem::CannotOpen;
    }
    return parsePolarFile(buffer.bytes());
}

std::variant<PolarRecord, PolarFileProblem> readPolarFile(const std::filesystem::path& path) {
    ReadBuffer buffer;
    return readPolarFile(path, buffer);
}

}  // namespace polar
