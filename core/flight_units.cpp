/*
 * Converts speeds and vertical speeds between m/s and the pair of units a pilot chooses, each axis
 * through the units.h functions for its own unit. It also supplies per-unit table constants: the
 * MacCready step and its highest setting, the strongest wind, and the speed mark step. The list of
 * MacCready settings is built from the step.
 */
#include "flight_units.h"

namespace polar {

// The qualified name reaches the overload that takes a SpeedUnit, not this one.
double speedIn(Units units, double speed) { return polar::speedIn(units.speed, speed); }

double speedFrom(Units units, double value) { return metresPerSecondFrom(units.speed, value); }

double verticalSpeedIn(Units units, double verticalSpeed) {
    return polar::verticalSpeedIn(units.vertical, verticalSpeed);
}

double verticalSpeedFrom(Units units, double value) {
    return metresPerSecondFrom(units.vertical, value);
}

const char* speedUnitName(Units units) { return unitName(units.speed); }

const char* verticalSpeedUnitName(Units units) { return unitName(units.vertical); }

double macCreadyStep(VerticalUnit unit) {
    switch (unit) {
        case VerticalUnit::Knots: return 1;
        case VerticalUnit::FeetPerMinute: return 100;
        case VerticalUnit::FeetPerSecond: return 1;
        // m/s breaks out to the return below, so every enumerator gives a value.
        case VerticalUnit::MetresPerSecond: break;
    }
    return 0.5;
}

double highestMacCready(VerticalUnit unit) {
    switch (unit) {
        case VerticalUnit::Knots: return 20;
        case VerticalUnit::FeetPerMinute: return 2000;
        case VerticalUnit::FeetPerSecond: return 30;
        case VerticalUnit::MetresPerSecond: break;
    }
    return 10;
}

double highestWind(SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::Knots: return 108;
        case SpeedUnit::MilesPerHour: return 124;
        case SpeedUnit::KilometresPerHour: break;
    }
    return 200;
}

// Every unit other than km/h gets 5.
double speedMarkStep(SpeedUnit unit) { return unit == SpeedUnit::KilometresPerHour ? 10 : 5; }

std::vector<double> macCreadySettings(Units units) {
    // Each setting as a multiple of its step in m/s, so no rounding piles up.
    const double step = metresPerSecondFrom(units.vertical, macCreadyStep(units.vertical));
    std::vector<double> settings;
    settings.reserve(11);
    for (int i = 0; i <= 10; ++i) settings.push_back(i * step);
    return settings;
}

std::optional<Units> unitsNamed(std::string_view name) {
    if (name == "metric") return kMetricUnits;
    // The comparisons are case-sensitive, so "Knots" gives nothing.
    if (name == "knots" || name == "kt" || name == "kts") return kKnotUnits;
    return std::nullopt;
}

}  // namespace polar
