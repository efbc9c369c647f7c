// The line reader and the polar file reader: a record has nine lines without
// line ends in them, or the file is reported incomplete when it holds fewer,
// or no polar file when a line that must be a number is none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/text_file.h"
#include "library/polar_file.h"

namespace {

bool holdsLineEnd(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Lines ending at CR: no line holds a CR, and the reader always moves on.
    polar::TextReader reader(bytes);
    std::size_t lines = 0;
    std::size_t characters = 0;
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        if (line.find('\r') != std::string::npos) std::abort();
        characters += line.size();
        if (++lines > size) std::abort();
    }
    if (characters > size) std::abort();
    if (polar::fieldTextOf(bytes).size() != characters + 2 * lines) std::abort();

    // Polar files end lines at CR LF, CR or LF.
    polar::TextReader anyEnds(bytes, polar::LineEnds::Any);
    std::size_t polarLines = 0;
    while (!anyEnds.atEnd() && polarLines < 9) {
        anyEnds.readLine();
        ++polarLines;
    }
    // Taken as text, nine lines are a record and fewer are incomplete.
    const auto asText = polar::parsePolarFile(bytes, polar::NumberLines::AsText);
    if (std::holds_alternative<polar::PolarRecord>(asText) != (polarLines >= 9)) std::abort();
    const auto read = polar::parsePolarFile(bytes, polar::NumberLines::Checked);
    if (const auto* record = std::get_if<polar::PolarRecord>(&read)) {
        if (polarLines < 9) std::abort();
        for (const std::string* text : {&record->modelText, &record->v1Text, &record->v2Text,
                                        &record->v3Text, &record->w1Text, &record->w2Text,
                                        &record->w3Text, &record->weightText, &record->areaText}) {
            if (holdsLineEnd(*text)) std::abort();
        }
    } else {
        // Nine lines make a record unless one that must be a number is none.
        const auto problem = std::get<polar::PolarFileFailure>(read).problem;
        if (problem != polar::PolarFileProblem::NoNumber &&
            (polarLines >= 9 || problem != polar::PolarFileProblem::Incomplete))
            std::abort();
    }
    return 0;
}
