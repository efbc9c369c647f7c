// The air higher up: the standard atmosphere's density, and a polar measured
// at sea-level density as it is flown there. Heights in m, speeds in m/s.
#pragma once

#include "flown_polar.h"

namespace polar {

// The lowest and highest altitude (m) the standard atmosphere's formula below
// is taken at: from the shores of the lowest lakes to far above any glider.
inline constexpr double kLowestAltitude = -1000;
inline constexpr double kHighestAltitude = 20000;

// Whether `altitude` (m) lies from kLowestAltitude to kHighestAltitude.
bool usableAltitude(double altitude);

// σ, the air's density at `altitude` (m) over that at sea level, in the
// standard atmosphere's troposphere: (1 - 2.25577e-5·h)^4.25588.
double densityRatio(double altitude);

// The polar of true speeds and sinks at density ratio `sigma`, for a polar
// taken as flown at sea-level density (its speeds are what the airspeed
// indicator shows): true speed and sink are both 1/√σ times the sea-level
// ones, so W(V) = a·√σ·V² + b·V + c/√σ.
FlightPolar atDensity(const FlightPolar& seaLevel, double sigma);

// The indicated speed of a true airspeed (m/s): V·√σ.
double indicatedSpeed(double trueSpeed, double sigma);
// The true airspeed of an indicated speed (m/s): V/√σ.
double trueSpeed(double indicatedSpeed, double sigma);

}  // namespace polar
