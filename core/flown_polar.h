// A polar as it is flown: at an all-up mass, with water ballast, with bugs on
// the wings. The moves work on the program's polar (V in km/h, W in m/s),
// whose form they keep; flightPolar turns the result into SI units once, for
// the flight figures.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "polar_fit.h"

namespace polar {

inline constexpr double kKgPerLitreOfWater = 1;

// A polar and the all-up mass it belongs to.
struct FlownPolar {
    PolarCoefficients polar;  // W(V) in m/s over V in km/h, sink positive
    double mass = 0;          // kg
    // The speeds of the points it was fitted through, km/h, at this mass;
    // none for a polar typed as coefficients.
    std::optional<std::array<double, 3>> pointSpeeds;
};

// `mass` (kg) with `litres` of water on board.
double withBallast(double mass, double litres);

// Whether `percent` is a share of lost cleanliness the bug move takes:
// finite, from 0 to below 100.
bool usableBugs(double percent);

// What bugs leave of a clean wing: 1 - percent/100. Every sink is divided by
// it, so 25 % gives 4/3 of the sink, as glide computers count bugs.
double cleanShare(double bugs);

// The polar with bugs: the sink at every speed divided by cleanShare(bugs).
// Needs usableBugs(bugs).
PolarCoefficients withBugs(const PolarCoefficients& polar, double bugs);

// Why a polar cannot be flown at another mass.
enum class NoMassMove {
    MassNotAboveZero,  // the polar's own mass, or the new one, is not above 0
    TooFarApart,       // the factor between them overflows or vanishes
    BugsUnusable,      // the bugs are not from 0 to below 100 %
};

// E.g. "its mass must be above 0 to be flown at another mass".
std::string noMassMoveText(NoMassMove reason);

// The polar at `mass` kg (none: at its own), with `bugs` percent. Speeds and
// sinks grow by k = sqrt(mass / own mass): a' = a / k, b' = b, c' = c·k,
// the move "Set Wing Loading" makes, since at one wing area the wing
// loadings are as the masses; the point speeds grow by k too.
std::variant<FlownPolar, NoMassMove> flownAt(const FlownPolar& polar, std::optional<double> mass,
                                             double bugs);

// W(V) = a·V² + b·V + c with V and W in m/s, sink positive.
struct FlightPolar {
    double a = 0;  // s/m
    double b = 0;  // 1
    double c = 0;  // m/s
};

// The program's polar in SI units: the one place where km/h become m/s.
FlightPolar flightPolar(const PolarCoefficients& polar);

// The sink (m/s) at `speed` (m/s).
double sinkAt(const FlightPolar& polar, double speed);

}  // namespace polar
