// The units a pilot reads a speed-to-fly table in, and the MacCready
// settings it has a row for. Inside, speeds and vertical speeds are in m/s.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace polar {

// Metric: speeds in km/h, vertical speeds in m/s. Knots: both in knots.
enum class Units { Metric, Knots };

inline constexpr double kKmhPerMs = 3.6;
inline constexpr double kMsPerKnot = 1852.0 / 3600.0;  // one nautical mile per hour

// A speed (m/s) in the unit of `units`: km/h or kt.
double speedIn(Units units, double speed);
// A speed given in the unit of `units` (km/h or kt), in m/s.
double speedFrom(Units units, double value);
// A vertical speed (m/s) in the unit of `units`: m/s or kt.
double verticalSpeedIn(Units units, double verticalSpeed);
// A vertical speed given in the unit of `units`, in m/s.
double verticalSpeedFrom(Units units, double value);

// "km/h" or "kt"; "m/s" or "kt".
const char* speedUnitName(Units units);
const char* verticalSpeedUnitName(Units units);

// The MacCready settings of a table, in m/s: 0.0 to 5.0 m/s by 0.5, or 0 to
// 10 kt by 1; eleven either way.
std::vector<double> macCreadySettings(Units units);

// "metric", or "knots" (also "kt" and "kts", as pilots write them), as the
// command line names them; nothing for another word.
std::optional<Units> unitsNamed(std::string_view name);

}  // namespace polar
