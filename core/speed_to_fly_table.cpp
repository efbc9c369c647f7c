/*
 * Builds the rows of a speed-to-fly table and the notes that go beside them. speedToFlyTable
 * scales the polar to the air's density once and runs speedToFly for each MacCready setting. It
 * converts each true speed to an indicated one and marks rows whose indicated km/h lies outside
 * the polar's point speeds. The first setting with no speed to fly ends the whole table with that
 * reason. rowNote joins the marks a row carries into one text.
 */
#include "speed_to_fly_table.h"

#include <algorithm>

#include "air_density.h"

namespace polar {
namespace {

// A speed to fly worked out through SI units comes back as 99.999999... km/h
// where it is a point's own speed, 100: a relative tolerance far below any
// shown digit keeps it within the points.
constexpr double kSameSpeed = 1e-9;

}  // namespace

// Without point speeds there is nothing to extrapolate from, so no row is marked.
bool beyondThePoints(const FlownPolar& polar, double indicatedKmh) {
    if (!polar.pointSpeeds) return false;
    const auto [lowest, highest] =
        std::minmax({(*polar.pointSpeeds)[0], (*polar.pointSpeeds)[1], (*polar.pointSpeeds)[2]});
    // With points at 80, 100 and 150 km/h, the bounds are 80·(1 - 1e-9) and 150·(1 + 1e-9). A
    // speed of 99.99999999 therefore counts within, while 79.9 counts beyond.
    return indicatedKmh < lowest * (1 - kSameSpeed) || indicatedKmh > highest * (1 + kSameSpeed);
}

SpeedToFlyTable speedToFlyTable(const FlownPolar& polar, const std::vector<double>& settings,
                                FlightAir air) {
    const FlightPolar flight = atDensity(flightPolar(polar.polar), air.densityRatio);
    std::vector<SpeedToFlyRow> rows;
    rows.reserve(settings.size());
    for (const double macCready : settings) {
        const auto figures = speedToFly(flight, macCready, air.airmass);
        // Rows made for earlier settings are dropped: the result is either every row or the
        // reason.
        if (const auto* none = std::get_if<NoSpeedToFly>(&figures)) return *none;
        const SpeedToFly& found = std::get<SpeedToFly>(figures);
        SpeedToFlyRow row{macCready, found, indicatedSpeed(found.speed, air.densityRatio), false,
                          false};
        row.extrapolated =
            beyondThePoints(polar, speedIn(SpeedUnit::KilometresPerHour, row.indicatedSpeed));
        rows.push_back(row);
    }
    return rows;
}

const char* climbsInCruiseNote() { return "climbs in the cruise: no thermal needed"; }

std::string rowNote(const SpeedToFlyRow& row) {
    std::string note;
    const auto add = [&note](const char* text) {
        if (!note.empty()) note += "; ";
        note += text;
    };
    // Notes follow this fixed order, each after a "; ", e.g. "at minimum sink; no sink: no glide
    // ratio".
    if (row.flight.atMinimumSink) add("at minimum sink");
    if (row.flight.climbsInCruise) add(climbsInCruiseNote());
    if (!row.flight.averageSpeed) add("no climb: no average");
    if (!row.flight.glideRatio) add("no sink: no glide ratio");
    if (row.atMaxSpeed) add("at VNE");
    if (row.extrapolated) add("beyond the points");
    return note;
}

}  // namespace polar
