#include "speed_to_fly.h"

#include <cmath>

namespace polar {

std::string noSpeedToFlyText(NoSpeedToFly reason) {
    switch (reason) {
        case NoSpeedToFly::NotCurvedUp:
            return "no speed to fly: the polar has no minimum sink, its curve does not bend "
                   "upwards";
        case NoSpeedToFly::MinimumSinkAtRest:
            return "no speed to fly: the polar's minimum sink lies at no forward speed";
        case NoSpeedToFly::MinimumSinkNotAbove0:
            return "no speed to fly: the polar's minimum sink is not above 0";
        case NoSpeedToFly::TooLarge: break;
    }
    return "no speed to fly: its speeds or sinks are too large to compute";
}

std::variant<double, NoSpeedToFly> minimumSinkSpeed(const FlightPolar& polar) {
    if (!(polar.a > 0)) return NoSpeedToFly::NotCurvedUp;
    const double speed = -polar.b / (2 * polar.a);
    if (!(speed > 0)) return NoSpeedToFly::MinimumSinkAtRest;
    if (!(sinkAt(polar, speed) > 0)) return NoSpeedToFly::MinimumSinkNotAbove0;
    return speed;
}

std::variant<SpeedToFly, NoSpeedToFly> speedToFly(const FlightPolar& polar, double macCready,
                                                  double airmass) {
    const auto least = minimumSinkSpeed(polar);
    if (const auto* none = std::get_if<NoSpeedToFly>(&least)) return *none;
    const double slowest = std::get<double>(least);

    SpeedToFly flight;
    const double square = (polar.c + macCready - airmass) / polar.a;
    const double tangent = square > 0 ? std::sqrt(square) : 0;
    flight.atMinimumSink = !(tangent >= slowest);
    flight.speed = flight.atMinimumSink ? slowest : tangent;
    flight.sink = sinkAt(polar, flight.speed);
    if (flight.sink > 0 && !isZeroSink(flight.sink)) flight.glideRatio = flight.speed / flight.sink;
    const double descent = flight.sink - airmass;
    // Within the sink noise of 0 it holds its height, as a zero sink has no
    // glide ratio.
    flight.climbsInCruise = !(descent > 0) || isZeroSink(descent);
    if (flight.climbsInCruise) {
        // It climbs, or holds its height, while it cruises: no thermal is
        // needed, so the cruise is the whole journey.
        flight.averageSpeed = flight.speed;
    } else {
        flight.groundGlideRatio = flight.speed / descent;
        if (macCready != 0) flight.averageSpeed = flight.speed * macCready / (macCready + descent);
    }
    // Finite coefficients can still overflow here (a polar moved to a huge
    // mass): an infinite or undefined speed or sink is no figure to print.
    const auto finite = [](const std::optional<double>& value) {
        return !value || std::isfinite(*value);
    };
    if (!std::isfinite(flight.speed) || !std::isfinite(flight.sink) || !finite(flight.glideRatio) ||
        !finite(flight.groundGlideRatio) || !finite(flight.averageSpeed))
        return NoSpeedToFly::TooLarge;
    return flight;
}

}  // namespace polar
