// Measured points of a polar: a text file of speed and sink pairs.
//
// One pair per line, the speed (km/h) and then the sink (m/s, positive
// down), separated by a comma, a semicolon, a tab or blanks. Where the pair
// is not separated by a comma, a decimal comma may stand for the point.
// Cells in double quotes, as spreadsheets write them ("100","0.7" or
// "100,5";"0,7"), are read as the numbers they hold, a comma in one a
// decimal comma. Blank lines and lines whose first character other than a
// blank is "#" are skipped, and so is the first other line when it holds no
// digit (a header).
// Lines end in CR LF, LF or CR; a UTF-8 byte-order mark at the start is
// skipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/speed_table.h"

namespace polar {

// The most of a points file that is read, and the most pairs it may hold.
inline constexpr std::size_t kPointsFileLimit = 1024 * 1024;
inline constexpr std::size_t kMostPoints = 100000;

struct MeasuredPoints {
    std::vector<SpeedSink> points;  // in the file's order; speeds above 0, all finite
    bool sinksNegated = false;      // the sinks stood negative (0 aside): their sizes are taken
};

// Why a file gives no points, in the user's words, e.g. "line 7 is no speed
// and sink pair".
struct PointsProblem {
    std::string reason;
};

using PointsOutcome = std::variant<MeasuredPoints, PointsProblem>;

// The points of a file's bytes. Refused: a line that is no pair of finite
// numbers or whose speed is not above 0 (naming the line, counted from 1),
// more than kMostPoints pairs, and sinks of both signs.
PointsOutcome parsePointsFile(std::string_view bytes);

// Reads and parses the regular file at `path`; refused as well when it is
// missing, unreadable, not a regular file or longer than kPointsFileLimit.
PointsOutcome readPointsFile(const std::filesystem::path& path);

}  // namespace polar
