#include "flight_units.h"

namespace polar {

double speedIn(Units units, double speed) {
    return units == Units::Knots ? speed / kMsPerKnot : speed * kKmhPerMs;
}

double speedFrom(Units units, double value) {
    return units == Units::Knots ? value * kMsPerKnot : value / kKmhPerMs;
}

double verticalSpeedIn(Units units, double verticalSpeed) {
    return units == Units::Knots ? verticalSpeed / kMsPerKnot : verticalSpeed;
}

double verticalSpeedFrom(Units units, double value) {
    return units == Units::Knots ? value * kMsPerKnot : value;
}

const char* speedUnitName(Units units) { return units == Units::Knots ? "kt" : "km/h"; }

const char* verticalSpeedUnitName(Units units) { return units == Units::Knots ? "kt" : "m/s"; }

std::vector<double> macCreadySettings(Units units) {
    // Each setting as a multiple of its step, so no rounding piles up.
    const double step = units == Units::Knots ? kMsPerKnot : 0.5;
    std::vector<double> settings;
    settings.reserve(11);
    for (int i = 0; i <= 10; ++i) settings.push_back(i * step);
    return settings;
}

std::optional<Units> unitsNamed(std::string_view name) {
    if (name == "metric") return Units::Metric;
    if (name == "knots" || name == "kt" || name == "kts") return Units::Knots;
    return std::nullopt;
}

}  // namespace polar
