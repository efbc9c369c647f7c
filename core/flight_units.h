// The units a pilot reads a speed-to-fly table in, and the MacCready
// settings it has a row for. Inside, speeds and vertical speeds are in m/s;
// the factors are those of units.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "units.h"

namespace polar {

// Speeds (airspeed, average, wind) in one unit, vertical speeds (MacCready,
// air mass, sink) in another, each chosen apart.
struct Units {
    SpeedUnit speed = SpeedUnit::KilometresPerHour;
    VerticalUnit vertical = VerticalUnit::MetresPerSecond;
    friend bool operator==(const Units& a, const Units& b) {
        return a.speed == b.speed && a.vertical == b.vertical;
    }
    friend bool operator!=(const Units& a, const Units& b) { return !(a == b); }
};

// Speeds in km/h and vertical speeds in m/s; both in knots.
inline constexpr Units kMetricUnits{SpeedUnit::KilometresPerHour, VerticalUnit::MetresPerSecond};
inline constexpr Units kKnotUnits{SpeedUnit::Knots, VerticalUnit::Knots};

// A speed (m/s) in the speed unit of `units`, and one given in it, in m/s.
double speedIn(Units units, double speed);
double speedFrom(Units units, double value);
// A vertical speed (m/s) in the vertical unit of `units`, and one given in
// it, in m/s.
double verticalSpeedIn(Units units, double verticalSpeed);
double verticalSpeedFrom(Units units, double value);

// "km/h", "kt" or "mph"; "m/s", "kt", "fpm" or "ft/s".
const char* speedUnitName(Units units);
const char* verticalSpeedUnitName(Units units);

// The step of a table's MacCready settings in `unit`: 0.5 m/s, 1 kt,
// 100 fpm, 1 ft/s; and the highest setting taken: 10 m/s, 20 kt, 2000 fpm,
// 30 ft/s (about 10 m/s each).
double macCreadyStep(VerticalUnit unit);
double highestMacCready(VerticalUnit unit);

// The strongest wind a final glide takes, either way, in `unit`: 200 km/h,
// 108 kt, 124 mph (200 km/h, rounded to a whole number).
double highestWind(SpeedUnit unit);

// The step between speed marks of a ring or a chart's grid in `unit`:
// 10 km/h, 5 kt, 5 mph; the marks numbered are every second one.
double speedMarkStep(SpeedUnit unit);

// The MacCready settings of a table, in m/s: eleven, from 0 by the step of
// the vertical unit (0 to 5 m/s, 0 to 10 kt, 0 to 1000 fpm).
std::vector<double> macCreadySettings(Units units);

// "metric", or "knots" (also "kt" and "kts", as pilots write them), as the
// command line names the pairs; nothing for another word.
std::optional<Units> unitsNamed(std::string_view name);

}  // namespace polar
