#include "speed_limit.h"

#include <algorithm>

#include "polar_fit.h"

namespace polar {

std::vector<SpeedToFlyRow> cappedAtMaxSpeed(std::vector<SpeedToFlyRow> rows,
                                            const FlownPolar& polar, double airmass,
                                            double maxSpeed) {
    const FlightPolar flying = flightPolar(polar.polar);
    for (SpeedToFlyRow& row : rows) {
        if (!(row.flight.speed > maxSpeed)) continue;
        SpeedToFly& flight = row.flight;
        flight.speed = maxSpeed;
        flight.sink = sinkAt(flying, maxSpeed);
        flight.atMinimumSink = false;
        flight.glideRatio.reset();
        if (flight.sink > 0 && !isZeroSink(flight.sink)) flight.glideRatio = maxSpeed / flight.sink;
        flight.averageSpeed.reset();
        const double divisor = row.macCready + flight.sink - airmass;
        if (row.macCready != 0 && divisor > 0)
            flight.averageSpeed = maxSpeed * row.macCready / divisor;
        row.atMaxSpeed = true;
        if (polar.pointSpeeds) {
            const auto [lowest, highest] = std::minmax(
                {(*polar.pointSpeeds)[0], (*polar.pointSpeeds)[1], (*polar.pointSpeeds)[2]});
            const double kmh = speedIn(Units::Metric, maxSpeed);
            row.extrapolated = kmh < lowest || kmh > highest;
        }
    }
    return rows;
}

}  // namespace polar
