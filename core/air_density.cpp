/*
 * Standard-atmosphere helpers for flying above sea level: densityRatio gives σ from the altitude,
 * and the other functions use √σ to scale a sea-level polar or to convert between indicated and
 * true airspeed.
 */
#include "air_density.h"

#include <cmath>

namespace polar {

bool usableAltitude(double altitude) {
    return altitude >= kLowestAltitude && altitude <= kHighestAltitude;
}

double densityRatio(double altitude) { return std::pow(1 - 2.25577e-5 * altitude, 4.25588); }

FlightPolar atDensity(const FlightPolar& seaLevel, double sigma) {
    const double root = std::sqrt(sigma);
    return {seaLevel.a * root, seaLevel.b, seaLevel.c / root};
}

double indicatedSpeed(double trueSpeed, double sigma) { return trueSpeed * std::sqrt(sigma); }

double trueSpeed(double indicatedSpeed, double sigma) { return indicatedSpeed / std::sqrt(sigma); }

}  // namespace polar
