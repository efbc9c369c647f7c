// The units a pilot reads and a flight manual writes, and the exact factors
// that carry each to and from SI. Every conversion of the program goes
// through here: inside, speeds and vertical speeds are in m/s, masses in kg
// and areas in m² (the polar's own speeds, as its coefficients take them,
// in km/h).
#pragma once

#include <optional>
#include <string_view>

namespace polar {

// Airspeed and wind: km/h, knots (one nautical mile of 1852 m an hour) or
// statute miles (1609.344 m) an hour.
enum class SpeedUnit { KilometresPerHour, Knots, MilesPerHour };

// Climb, sink, MacCready and air mass: m/s, knots, feet (0.3048 m) a minute
// or feet a second.
enum class VerticalUnit { MetresPerSecond, Knots, FeetPerMinute, FeetPerSecond };

enum class WeightUnit { Kilograms, Pounds };       // 1 lb = 0.45359237 kg
enum class AreaUnit { SquareMetres, SquareFeet };  // 1 ft² = 0.09290304 m²

inline constexpr double kKmhPerMs = 3.6;
inline constexpr double kMsPerKnot = 1852.0 / 3600.0;
inline constexpr double kMsPerMph = 1609.344 / 3600.0;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kSquareMetresPerSquareFoot = 0.09290304;

// A speed given in `unit`, in m/s, and a speed in m/s in `unit`.
double metresPerSecondFrom(SpeedUnit unit, double value);
double speedIn(SpeedUnit unit, double metresPerSecond);
// A speed given in `unit`, in km/h, as the polar's coefficients take it,
// and one in km/h in `unit`.
double kilometresPerHourFrom(SpeedUnit unit, double value);
double kilometresPerHourIn(SpeedUnit unit, double kilometresPerHour);

// A vertical speed given in `unit`, in m/s, and one in m/s in `unit`.
double metresPerSecondFrom(VerticalUnit unit, double value);
double verticalSpeedIn(VerticalUnit unit, double metresPerSecond);

double kilogramsFrom(WeightUnit unit, double value);
double squareMetresFrom(AreaUnit unit, double value);
// A mass in kg in `unit`; a wing loading in kg/m² in kg/m², or with pounds
// in lb/ft².
double massIn(WeightUnit unit, double kilograms);
double wingLoadingIn(WeightUnit unit, double kilogramsPerSquareMetre);

// The short names printed beside a number: "km/h", "kt", "mph"; "m/s",
// "kt", "fpm", "ft/s"; "kg", "lb"; "m²", "ft²".
const char* unitName(SpeedUnit unit);
const char* unitName(VerticalUnit unit);
const char* unitName(WeightUnit unit);
const char* unitName(AreaUnit unit);

// The unit of a name as people write it, case ignored: "km/h", "kmh", "kph";
// "kt", "kts", "knots" (and "knot"); "mph". Nothing for another word.
std::optional<SpeedUnit> speedUnitNamed(std::string_view name);
// "m/s", "ms"; "kt", "kts", "knots" (and "knot"); "fpm", "ft/min"; "ft/s".
std::optional<VerticalUnit> verticalUnitNamed(std::string_view name);
// "kg"; "lb", "lbs".
std::optional<WeightUnit> weightUnitNamed(std::string_view name);
// "m2", "m²"; "ft2", "ft²", "sqft".
std::optional<AreaUnit> areaUnitNamed(std::string_view name);

// A number with its unit after it, a blank between them or not ("696lb",
// "696 lb", "120 ft²"); "." or "," as the decimal point. Without a unit
// the first one (kg, m²). In kg or m²; nothing when the number or the unit
// is not one of these.
std::optional<double> kilogramsOf(std::string_view text);
std::optional<double> squareMetresOf(std::string_view text);

}  // namespace polar
