/*
 * Moves a polar to another all-up mass and to a bug level, and converts it to SI units. flownAt
 * checks the bugs, rescales the coefficients and any point speeds by the wing-load factor, and
 * applies the bugs last. flightPolar and sinkAt give the SI form that the flight figures use.
 */
#include "flown_polar.h"

#include <cmath>

#include "calculation.h"
#include "flight_units.h"
#include "polar_figures.h"

namespace polar {

double withBallast(double mass, double litres) { return mass + litres * kKgPerLitreOfWater; }

// NaN fails both comparisons and infinity fails the upper one, so only finite shares pass.
bool usableBugs(double percent) { return percent >= 0 && percent < 100; }

double cleanShare(double bugs) { return 1 - bugs / 100; }

PolarCoefficients withBugs(const PolarCoefficients& polar, double bugs) {
    const double clean = cleanShare(bugs);
    // Dividing all three coefficients divides the whole parabola: at 25 %, the share is 0.75, so
    // 0.6 m/s becomes 0.8 m/s.
    return {polar.a / clean, polar.b / clean, polar.c / clean};
}

std::string noMassMoveText(NoMassMove reason) {
    switch (reason) {
        case NoMassMove::MassNotAboveZero:
            return "its weight and the new mass must both be above 0 to move it to that mass";
        case NoMassMove::TooFarApart: return "the new mass is too far from its weight to compute";
        case NoMassMove::BugsUnusable: break;
    }
    return "the bugs must be from 0 to below 100 %";
}

std::variant<FlownPolar, NoMassMove> flownAt(const FlownPolar& polar, std::optional<double> mass,
                                             double bugs) {
    // Bugs are checked first, so a bad bug value is reported before any mass failure.
    if (!usableBugs(bugs)) return NoMassMove::BugsUnusable;
    FlownPolar flown = polar;
    if (mass) {
        // The ratio of the masses is the ratio of the wing loadings.
        const auto k = wingLoadFactor(polar.mass, *mass);
        if (!k) {
            // When there is no factor, the reason is told apart: a mass of 0 or below, or two
            // valid masses whose factor overflows or vanishes.
            return polar.mass > 0 && *mass > 0 ? NoMassMove::TooFarApart
                                               : NoMassMove::MassNotAboveZero;
        }
        flown.polar = rescaled(polar.polar, *k);
        flown.mass = *mass;
        // The point speeds grow by the same k, so they stay on the moved polar.
        if (flown.pointSpeeds)
            for (double& speed : *flown.pointSpeeds) speed *= *k;
    }
    // Bugs apply to the coefficients already moved to the new mass.
    flown.polar = withBugs(flown.polar, bugs);
    return flown;
}

FlightPolar flightPolar(const PolarCoefficients& polar) {
    // W = a·(3.6·V)² + b·(3.6·V) + c for V in m/s.
    return {polar.a * kKmhPerMs * kKmhPerMs, polar.b * kKmhPerMs, polar.c};
}

double sinkAt(const FlightPolar& polar, double speed) {
    // The same parabola as the program's; only the unit of the speed differs.
    return Vsink(PolarCoefficients{polar.a, polar.b, polar.c}, speed, 1);
}

}  // namespace polar
