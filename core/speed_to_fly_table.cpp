#include "speed_to_fly_table.h"

#include <algorithm>

namespace polar {

SpeedToFlyTable speedToFlyTable(const FlownPolar& polar, Units units, double airmass) {
    const FlightPolar flight = flightPolar(polar.polar);
    const std::vector<double> settings = macCreadySettings(units);
    std::vector<SpeedToFlyRow> rows;
    rows.reserve(settings.size());
    for (const double macCready : settings) {
        const auto figures = speedToFly(flight, macCready, airmass);
        if (const auto* none = std::get_if<NoSpeedToFly>(&figures)) return *none;
        SpeedToFlyRow row{macCready, std::get<SpeedToFly>(figures), false, false};
        if (polar.pointSpeeds) {
            const auto [lowest, highest] = std::minmax(
                {(*polar.pointSpeeds)[0], (*polar.pointSpeeds)[1], (*polar.pointSpeeds)[2]});
            const double kmh = speedIn(Units::Metric, row.flight.speed);
            row.extrapolated = kmh < lowest || kmh > highest;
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
    if (row.atMaxSpeed) add("at VNE");
    if (row.extrapolated) add("beyond the points");
    return note;
}

}  // namespace polar
