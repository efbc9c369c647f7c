// The quadratic sink polar through three points, and the sink it gives.
#pragma once

#include <cmath>
#include <optional>

namespace polar {

// W(V) = a·V² + b·V + c, W in m/s (sink positive), V in km/h.
struct PolarCoefficients {
    double a = 0;
    double b = 0;
    double c = 0;
};

// The parabola through (V1, W1), (V2, W2), (V3, W3), evaluated in a fixed
// order. Nothing when two speeds are equal or a coefficient is not finite.
std::optional<PolarCoefficients> fitPolar(double V1, double V2, double V3, double W1, double W2,
                                          double W3);

// The sink at speed V of the polar a1, b1, c1 moved to another wing loading
// by the factor k: WS = (a1 / k)·V² + b1·V + c1·k.
void Vsink(double& WS, double a1, double b1, double c1, double V, double k);

// A sink this close to zero counts as zero. The fit evaluated at one of its
// own points leaves rounding noise of about 1E-16 m/s where the point's sink
// is 0; dividing by that would give a glide ratio of 1E17. Real sinks, even
// one of 0.001 m/s, lie far above it.
inline constexpr double kSinkNoise = 1e-9;  // m/s

inline bool isZeroSink(double W) { return std::fabs(W) <= kSinkNoise; }

inline double sinkAt(const PolarCoefficients& polar, double V, double k) {
    double WS = 0;
    Vsink(WS, polar.a, polar.b, polar.c, V, k);
    return WS;
}

}  // namespace polar
