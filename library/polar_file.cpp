#include "polar_file.h"

#include <array>

#include "core/file_access.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "polar_text.h"

namespace polar {

namespace {

// True once the bytes hold nine line ends (CR LF, CR or LF): the record is whole.
bool holdsNineLines(std::string_view bytes) {
    int ends = 0;
    for (std::size_t i = 0; i < bytes.size() && ends < 9; ++i) {
        // A CR counts as a line end, and an LF counts only when no CR stands before it, so CR LF
        // counts once: "a\r\nb\n" holds two ends.
        if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) ++ends;
    }
    return ends >= 9;
}

}  // namespace

std::string polarFileFailureText(const PolarFileFailure& failure) {
    switch (failure.problem) {
        case PolarFileProblem::Incomplete: return "is incomplete: 9 lines expected";
        // Uses the reader's own wording, so both say the same of a folder or a device.
        case PolarFileProblem::NotRegular: return readFailureText({ReadProblem::NotRegular, {}});
        case PolarFileProblem::NoNumber:
            return "is not a polar file (line " + std::to_string(failure.line) + " is no number)";
        case PolarFileProblem::CannotOpen: break;
    }
    // CannotOpen gives the system's reason as it was read.
    return failure.reason;
}

bool exists(const std::filesystem::path& path) {
    // A limit of 0 only opens the path. A FIFO, device or socket counts as there; a directory, or
    // a path that cannot be opened, does not.
    const auto probe = readRegularFile(path, 0);
    if (const auto* failure = std::get_if<ReadFailure>(&probe)) {
        std::error_code error;
        return failure->problem == ReadProblem::NotRegular &&
               !std::filesystem::is_directory(path, error);
    }
    return true;
}

std::variant<PolarRecord, PolarFileFailure> parsePolarFile(std::string_view bytes,
                                                           NumberLines numberLines) {
    const std::string text = polarFileText(bytes);
    TextReader reader(text, LineEnds::Any);
    std::array<std::string, 9> lines;
    std::size_t count = 0;
    while (count < lines.size() && !reader.atEnd()) lines[count++] = reader.readLine();
    // A short file of other text is no polar file rather than an incomplete one.
    for (std::size_t i = 1; numberLines == NumberLines::Checked && i < count; ++i) {
        // The fields read a typed comma as a point.
        if (!lines[i].empty() && !parseNumber(commaToDot(lines[i])))
            return PolarFileFailure{PolarFileProblem::NoNumber, {}, static_cast<int>(i + 1)};
    }
    if (count < lines.size()) return PolarFileFailure{PolarFileProblem::Incomplete, {}, 0};
    return PolarRecord{lines[0], lines[1], lines[2], lines[3], lines[4],
                       lines[5], lines[6], lines[7], lines[8]};
}

std::variant<PolarRecord, PolarFileFailure> readPolarFile(const std::filesystem::path& path,
                                                          NumberLines numberLines,
                                                          ReadBuffer& buffer) {
    // holdsNineLines lets the read stop at the ninth line end rather than running on to
    // kPolarFileLimit.
    if (const auto failure = readRegularFile(path, kPolarFileLimit, buffer, holdsNineLines)) {
        if (failure->problem == ReadProblem::NotRegular)
            return PolarFileFailure{PolarFileProblem::NotRegular, {}, 0};
        return PolarFileFailure{PolarFileProblem::CannotOpen, failure->reason, 0};
    }
    return parsePolarFile(buffer.bytes(), numberLines);
}

std::variant<PolarRecord, PolarFileFailure> readPolarFile(const std::filesystem::path& path,
                                                          NumberLines numberLines) {
    ReadBuffer buffer;
    return readPolarFile(path, numberLines, buffer);
}

}  // namespace polar
