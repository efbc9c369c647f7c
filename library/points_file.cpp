#include "points_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/number_field.h"
#include "core/number_text.h"
#include "core/text_file.h"

namespace polar {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<SpeedSink> numberPair(std::string_view speed, std::string_view sink) {
    const auto V = parseNumberField(withoutBlanksOrTabs(speed));
    const auto W = parseNumberField(withoutBlanksOrTabs(sink));
    if (!V || !W) return std::nullopt;
    return SpeedSink{*V, *W};
}

// The cells of a line that holds quotes, as spreadsheets write them
// ("100","0.7" or "100,5";"0,7"): separated by a comma, a semicolon or a tab
// outside quotes, each trimmed of blanks, a quoted one without its quotes and
// with a doubled quote made one. Nothing when a quote is left open or a
// quoted cell has more than blanks after it.
std::optional<std::vector<std::string>> quotedCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;  // inside quotes
    bool closed = false;  // the cell's quotes are closed: only blanks may follow
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        std::string& cell = cells.back();
        if (quoted) {
            if (c != '"') {
                cell.push_back(c);
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else {
                quoted = false;
                closed = true;
            }
        } else if (c == ',' || c == ';' || c == '\t') {
            cells.emplace_back();
            closed = false;
        } else if (isBlankOrTab(c)) {
            if (!closed) cell.push_back(c);
        } else if (closed) {
            return std::nullopt;
        } else if (c == '"' && withoutBlanksOrTabs(cell).empty()) {
            cell.clear();
            quoted = true;
        } else {
            cell.push_back(c);
        }
    }
    if (quoted) return std::nullopt;
    return cells;
}

// The pair of a line without blanks at its ends.
std::optional<SpeedSink> pairOf(std::string_view line) {
    if (line.find('"') != std::string_view::npos) {
        // Each cell one number, so a comma in it is a decimal comma.
        const auto cells = quotedCells(line);
        if (!cells || cells->size() != 2) return std::nullopt;
        return numberPair(commaToDot((*cells)[0]), commaToDot((*cells)[1]));
    }
    // A comma between the numbers, "." in them.
    const std::size_t comma = line.find(',');
    if (comma != std::string_view::npos && line.find(',', comma + 1) == std::string_view::npos) {
        if (const auto pair = numberPair(line.substr(0, comma), line.substr(comma + 1)))
            return pair;
    }
    // A semicolon, tabs or blanks between them, and any comma a decimal comma.
    const std::string text = commaToDot(line);
    const std::string_view rest(text);
    const std::size_t semicolon = rest.find(';');
    if (semicolon != std::string_view::npos)
        return numberPair(rest.substr(0, semicolon), rest.substr(semicolon + 1));
    const auto gap = std::find_if(rest.begin(), rest.end(), isBlankOrTab);
    if (gap == rest.end()) return std::nullopt;
    const auto split = static_cast<std::size_t>(gap - rest.begin());
    return numberPair(rest.substr(0, split), rest.substr(split));
}

bool holdsDigit(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PointsOutcome parsePointsFile(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    MeasuredPoints measured;
    TextReader reader(bytes, LineEnds::Any);
    bool firstContent = true;
    for (std::size_t lineNumber = 1; !reader.atEnd(); ++lineNumber) {
        const std::string line = reader.readLine();
        const std::string_view content = withoutBlanksOrTabs(line);
        if (content.empty() || content.front() == '#') continue;
        const bool header = firstContent && !holdsDigit(content);
        firstContent = false;
        if (header) continue;

        const std::string where = "line " + std::to_string(lineNumber);
        const auto pair = pairOf(content);
        if (!pair) return PointsProblem{where + " is no speed and sink pair"};
        if (!(pair->speed > 0)) return PointsProblem{where + ": the speed is not above 0"};
        if (measured.points.size() == kMostPoints)
            return PointsProblem{"more than " + std::to_string(kMostPoints) + " points"};
        measured.points.push_back(*pair);
    }

    const auto signed_ = [&](bool negative) {
        return std::any_of(measured.points.begin(), measured.points.end(),
                           [negative](const SpeedSink& point) {
                               return negative ? point.sink < 0 : point.sink > 0;
                           });
    };
    // Sinks are written all down-positive or all negative; with both signs
    // no one can tell which are the climbs.
    if (signed_(true) && signed_(false))
        return PointsProblem{
            "the sinks have both signs: give them all positive (down) or all negative"};
    measured.sinksNegated = signed_(true);
    if (measured.sinksNegated)
        for (SpeedSink& point : measured.points) point.sink = std::fabs(point.sink);
    return measured;
}

PointsOutcome readPointsFile(const std::filesystem::path& path) {
    // One byte past the bound tells a file that is too long from one that fits.
    const auto read = readRegularFile(path, kPointsFileLimit + 1);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return PointsProblem{readFailureText(*failure)};
    const std::string& bytes = std::get<std::string>(read);
    if (bytes.size() > kPointsFileLimit) return PointsProblem{"is longer than 1 MiB"};
    return parsePointsFile(bytes);
}

}  // namespace polar
