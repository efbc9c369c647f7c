/*
 * The three-point parabola is solved in a fixed order of operations. Vsink always goes through
 * rescaled, so the sink at factor k is the sink of the moved polar.
 */
#include "polar_fit.h"

#include <cmath>

#include "units.h"

namespace polar {

std::optional<PolarCoefficients> fitPolar(double V1, double V2, double V3, double W1, double W2,
                                          double W3) {
    const double s = (V2 - V3) * (W1 - W3) + (V3 - V1) * (W2 - W3);
    const double d = (V1 * V1 * (V2 - V3) + V2 * V2 * (V3 - V1)) + V3 * V3 * (V1 - V2);
    // d is 0 whenever two speeds match; with V1 = V2 it is V1²(V1−V3) + V1²(V3−V1) + 0 = 0. V2 −
    // V3 is tested separately because b divides by it.
    if (d == 0 || V2 - V3 == 0) return std::nullopt;
    PolarCoefficients polar;
    polar.a = s / d;
    polar.b = ((W2 - W3) - polar.a * (V2 * V2 - V3 * V3)) / (V2 - V3);
    polar.c = (W3 - polar.a * (V3 * V3)) - polar.b * V3;
    if (!std::isfinite(polar.a) || !std::isfinite(polar.b) || !std::isfinite(polar.c))
        return std::nullopt;
    return polar;
}

PolarCoefficients rescaled(const PolarCoefficients& polar, double k) {
    return {polar.a / k, polar.b, polar.c * k};
}

double movedLoading(double ownLoading, double k) { return ownLoading * k * k; }

double Vsink(const PolarCoefficients& polar, double V, double k) {
    const PolarCoefficients moved = rescaled(polar, k);
    return (moved.a * (V * V) + moved.b * V) + moved.c;
}

double glideRatio(double V, double W) { return (V / kKmhPerMs) / W; }

}  // namespace polar
