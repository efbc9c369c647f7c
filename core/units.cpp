/*
 * Converts speeds, vertical speeds, masses, wing loadings and areas between the units a user picks
 * and the SI units the program computes in, names those units, and reads unit names and numbers
 * with units from text. Each unit has a function into SI and one out, built on the factors of
 * units.h. The unnamed helpers trim the text, lower its ASCII letters and match it against small
 * spelling tables: whole names for unitIn, a spelling at the end of the text for quantityOf.
 */
#include "units.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "number_field.h"
#include "number_text.h"

namespace polar {
namespace {

// 0.3048 / 60 = 0.00508 m/s per foot a minute, so 100 fpm is 0.508 m/s.
constexpr double kMsPerFootPerMinute = kMetresPerFoot / 60;

// The longer of two spellings that end alike first, as a suffix is looked for.
constexpr std::array<std::pair<std::string_view, WeightUnit>, 3> kWeightNames{{
    {"kg", WeightUnit::Kilograms},
    {"lbs", WeightUnit::Pounds},
    {"lb", WeightUnit::Pounds},
}};
// lowered changes only A–Z, so the bytes of "²" reach the comparison unchanged.
constexpr std::array<std::pair<std::string_view, AreaUnit>, 5> kAreaNames{{
    {"m2", AreaUnit::SquareMetres},
    {"m\u00b2", AreaUnit::SquareMetres},
    {"ft2", AreaUnit::SquareFeet},
    {"ft\u00b2", AreaUnit::SquareFeet},
    {"sqft", AreaUnit::SquareFeet},
}};

// Lowers only the letters A–Z and copies every other byte, so multi-byte characters stay whole.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

template <typename Unit, std::size_t N>
std::optional<Unit> unitIn(const std::array<std::pair<std::string_view, Unit>, N>& names,
                           std::string_view name) {
    // The whole trimmed, lowered name must equal a spelling: " KTS " gives Knots, "knots/h"
    // nothing.
    const std::string lower = lowered(trimBlanks(name));
    for (const auto& [spelling, unit] : names)
        if (lower == spelling) return unit;
    return std::nullopt;
}

// The number of a text that ends in one of the spellings of `names` (case
// ignored, blanks before it or not) in that unit, or of a plain number in
// `plain`, converted by `toSi`.
template <typename Unit, std::size_t N>
std::optional<double> quantityOf(std::string_view text, Unit plain,
                                 const std::array<std::pair<std::string_view, Unit>, N>& names,
                                 double (*toSi)(Unit, double)) {
    const std::string lower = lowered(trimBlanks(text));
    std::string_view number(lower);
    Unit unit = plain;
    // The first spelling that ends the text wins, and only when something is left before it: "696
    // lb" leaves the number text "696 " in pounds, while "lb" alone or "12 ft" keeps its whole
    // text for parsing.
    for (const auto& [spelling, named] : names) {
        if (number.size() > spelling.size() &&
            number.substr(number.size() - spelling.size()) == spelling) {
            number.remove_suffix(spelling.size());
            unit = named;
            break;
        }
    }
    const auto value = parseNumberField(commaToDot(trimBlanks(number)));
    // Nothing when the number text does not parse, whatever the unit.
    if (!value) return std::nullopt;
    return toSi(unit, *value);
}

}  // namespace

double metresPerSecondFrom(SpeedUnit unit, double value) {
    // Example: 100 kt is 100 × 1852 / 3600 ≈ 51.44 m/s. km/h, and any value outside the enum, fall
    // through to the division by 3.6.
    switch (unit) {
        case SpeedUnit::Knots: return value * kMsPerKnot;
        case SpeedUnit::MilesPerHour: return value * kMsPerMph;
        case SpeedUnit::KilometresPerHour: break;
    }
    return value / kKmhPerMs;
}

double speedIn(SpeedUnit unit, double metresPerSecond) {
    switch (unit) {
        case SpeedUnit::Knots: return metresPerSecond / kMsPerKnot;
        case SpeedUnit::MilesPerHour: return metresPerSecond / kMsPerMph;
        case SpeedUnit::KilometresPerHour: break;
    }
    return metresPerSecond * kKmhPerMs;
}

// Other units go through m/s: 100 kt gives 51.44 m/s, then × 3.6 = 185.2 km/h.
double kilometresPerHourFrom(SpeedUnit unit, double value) {
    // km/h stay as given, so points in km/h are fitted as written.
    return unit == SpeedUnit::KilometresPerHour ? value
                                                : metresPerSecondFrom(unit, value) * kKmhPerMs;
}

double kilometresPerHourIn(SpeedUnit unit, double kilometresPerHour) {
    // Other units are divided by 3.6 into m/s first, so 185.2 km/h in knots gives 100.
    return unit == SpeedUnit::KilometresPerHour ? kilometresPerHour
                                                : speedIn(unit, kilometresPerHour / kKmhPerMs);
}

double metresPerSecondFrom(VerticalUnit unit, double value) {
    // 100 fpm is 0.508 m/s and 10 ft/s is 3.048 m/s; m/s pass unchanged.
    switch (unit) {
        case VerticalUnit::Knots: return value * kMsPerKnot;
        case VerticalUnit::FeetPerMinute: return value * kMsPerFootPerMinute;
        case VerticalUnit::FeetPerSecond: return value * kMetresPerFoot;
        case VerticalUnit::MetresPerSecond: break;
    }
    return value;
}

double verticalSpeedIn(VerticalUnit unit, double metresPerSecond) {
    switch (unit) {
        case VerticalUnit::Knots: return metresPerSecond / kMsPerKnot;
        case VerticalUnit::FeetPerMinute: return metresPerSecond / kMsPerFootPerMinute;
        case VerticalUnit::FeetPerSecond: return metresPerSecond / kMetresPerFoot;
        case VerticalUnit::MetresPerSecond: break;
    }
    return metresPerSecond;
}

// Every unit but pounds counts as kilograms: 696 lb is about 315.7 kg.
double kilogramsFrom(WeightUnit unit, double value) {
    return unit == WeightUnit::Pounds ? value * kKilogramsPerPound : value;
}

double squareMetresFrom(AreaUnit unit, double value) {
    return unit == AreaUnit::SquareFeet ? value * kSquareMetresPerSquareFoot : value;
}

double massIn(WeightUnit unit, double kilograms) {
    return unit == WeightUnit::Pounds ? kilograms / kKilogramsPerPound : kilograms;
}

double wingLoadingIn(WeightUnit unit, double kilogramsPerSquareMetre) {
    return unit == WeightUnit::Pounds
               ? kilogramsPerSquareMetre * kSquareMetresPerSquareFoot / kKilogramsPerPound
               : kilogramsPerSquareMetre;
}

const char* unitName(SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::Knots: return "kt";
        case SpeedUnit::MilesPerHour: return "mph";
        case SpeedUnit::KilometresPerHour: break;
    }
    return "km/h";
}

const char* unitName(VerticalUnit unit) {
    switch (unit) {
        case VerticalUnit::Knots: return "kt";
        case VerticalUnit::FeetPerMinute: return "fpm";
        case VerticalUnit::FeetPerSecond: return "ft/s";
        case VerticalUnit::MetresPerSecond: break;
    }
    return "m/s";
}

const char* unitName(WeightUnit unit) { return unit == WeightUnit::Pounds ? "lb" : "kg"; }

const char* unitName(AreaUnit unit) { return unit == AreaUnit::SquareFeet ? "ft²" : "m²"; }

std::optional<SpeedUnit> speedUnitNamed(std::string_view name) {
    // Matched whole by unitIn, so the order of this table does not matter.
    static constexpr std::array<std::pair<std::string_view, SpeedUnit>, 8> kNames{{
        {"km/h", SpeedUnit::KilometresPerHour},
        {"kmh", SpeedUnit::KilometresPerHour},
        {"kph", SpeedUnit::KilometresPerHour},
        {"kt", SpeedUnit::Knots},
        {"kts", SpeedUnit::Knots},
        {"knot", SpeedUnit::Knots},
        {"knots", SpeedUnit::Knots},
        {"mph", SpeedUnit::MilesPerHour},
    }};
    return unitIn(kNames, name);
}

std::optional<VerticalUnit> verticalUnitNamed(std::string_view name) {
    // "kt", "kts", "knot" and "knots" are speed names too; which enum they give depends on the
    // function asked.
    static constexpr std::array<std::pair<std::string_view, VerticalUnit>, 9> kNames{{
        {"m/s", VerticalUnit::MetresPerSecond},
        {"ms", VerticalUnit::MetresPerSecond},
        {"kt", VerticalUnit::Knots},
        {"kts", VerticalUnit::Knots},
        {"knot", VerticalUnit::Knots},
        {"knots", VerticalUnit::Knots},
        {"fpm", VerticalUnit::FeetPerMinute},
        {"ft/min", VerticalUnit::FeetPerMinute},
        {"ft/s", VerticalUnit::FeetPerSecond},
    }};
    return unitIn(kNames, name);
}

std::optional<WeightUnit> weightUnitNamed(std::string_view name) {
    return unitIn(kWeightNames, name);
}

std::optional<AreaUnit> areaUnitNamed(std::string_view name) { return unitIn(kAreaNames, name); }

std::optional<double> kilogramsOf(std::string_view text) {
    // With kilogramsFrom as the converter, a number without a unit or with "kg" comes back
    // unchanged.
    return quantityOf(text, WeightUnit::Kilograms, kWeightNames, kilogramsFrom);
}

std::optional<double> squareMetresOf(std::string_view text) {
    return quantityOf(text, AreaUnit::SquareMetres, kAreaNames, squareMetresFrom);
}

}  // namespace polar
