/*
 * The unlimited table is built first. Only the rows whose indicated speed exceeds the limit are
 * rewritten, each flown again at the limit with its own MacCready setting and the same airmass. A
 * table that comes back as anything other than rows passes through unchanged.
 */
#include "speed_limit.h"

#include <cmath>

#include "air_density.h"
#include "polar_fit.h"

namespace polar {

std::vector<SpeedToFlyRow> cappedAtMaxSpeed(std::vector<SpeedToFlyRow> rows,
                                            const FlownPolar& polar, FlightAir air,
                                            double maxSpeed) {
    // The flight polar at the air's density is built once, before the loop, and every capped row
    // shares it.
    const FlightPolar flying = atDensity(flightPolar(polar.polar), air.densityRatio);
    for (SpeedToFlyRow& row : rows) {
        // Because the test is negated, a row whose indicated speed is NaN is kept as it is.
        if (!(row.indicatedSpeed > maxSpeed)) continue;
        SpeedToFly& flight = row.flight;
        flight.speed = trueSpeed(maxSpeed, air.densityRatio);
        flight.atMinimumSink = false;
        figuresAt(flying, row.macCready, air.airmass, flight);
        row.indicatedSpeed = maxSpeed;
        row.atMaxSpeed = true;
        row.extrapolated = beyondThePoints(polar, speedIn(SpeedUnit::KilometresPerHour, maxSpeed));
    }
    return rows;
}

SpeedToFlyTable speedToFlyTableWithin(const FlownPolar& polar, const std::vector<double>& settings,
                                      FlightAir air, std::optional<double> maxSpeed) {
    SpeedToFlyTable table = speedToFlyTable(polar, settings, air);
    auto* rows = std::get_if<std::vector<SpeedToFlyRow>>(&table);
    if (rows && maxSpeed) *rows = cappedAtMaxSpeed(std::move(*rows), polar, air, *maxSpeed);
    return table;
}

}  // namespace polar
