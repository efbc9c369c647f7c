#include "speed_to_fly_table.h"

#include <algorithm>

namespace polar {
namespace {

// A speed to fly worked out through SI units comes back as 99.999999... km/h
// where it is a point's own speed, 100: a relative tolerance far below any
// shown digit keeps it within the points.
constexpr double kSameSpeed = 1e-9;

bool outsidePoints(double kmh, double lowest, double highest) {
    return kmh < lowest * (1 - kSameSpeed) || kmh > highest * (1 + kSameSpeed);
}

}  // namespace

SpeedToFlyTable speedToFlyTable(const FlownPolar& polar, Units units, double airmass) {
    const FlightPolar flight = flightPolar(polar.polar);
    const std::vector<double> settings = macCreadySettings(units);
    std::vector<SpeedToFlyRow> rows;
    rows.reserve(settings.size());
    for (const double macCready : settings) {
        const auto figures = speedToFly(flight, macCready, airmass);
        if (const auto* none = std::get_if<NoSpeedToFly>(&figures)) return *none;
        SpeedToFlyRow row{macCready, std::get<SpeedToFly>(figures), false};
        if (polar.pointSpeeds) {
            const auto [lowest, highest] = std::minmax(
                {(*polar.pointSpeeds)[0], (*polar.pointSpeeds)[1], (*polar.pointSpeeds)[2]});
            row.extrapolated =
                outsidePoints(speedIn(Units::Metric, row.flight.speed), lowest, highest);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string rowNote(const SpeedToFlyRow& row) {
    std::string note;
    const auto add = [&note](const char* text) {
        if (!note.empty()) note += "; ";
        note += text;
    };
    if (row.flight.atMinimumSink) add("at minimum sink");
    if (!row.flight.averageSpeed)
        add(row.macCready == 0 ? "no climb: no average" : "rising air: no average");
    if (!row.flight.glideRatio) add("no sink: no glide ratio");
    if (row.extrapolated) add("beyond the points");
    return note;
}

}  // namespace polar
