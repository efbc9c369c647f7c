// The quadratic sink polar through three points, the sink it gives at a
// speed, moved to another wing loading, and the glide ratio there. Speeds
// are in km/h and sinks in m/s throughout, as the polar files hold them.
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

// The same polar moved to another wing loading: with k = sqrt(new / old
// wing loading) every point (V, W) becomes (k·V, k·W), which gives
// (a / k)·V² + b·V + c·k.
PolarCoefficients rescaled(const PolarCoefficients& polar, double k);

// The wing loading, or the mass at one wing area, that the factor k moves a
// polar to: k² times its own, as k = sqrt(new / own wing loading).
double movedLoading(double ownLoading, double k);

// The sink in m/s at speed V in km/h of the polar moved by the factor k
// (1 for the polar itself): ((a / k)·V² + b·V) + c·k, in that order.
double Vsink(const PolarCoefficients& polar, double V, double k);

// The glide ratio at speed V (km/h) and sink W (m/s): the distance flown per
// height lost, (V / 3.6) / W, in that order.
double glideRatio(double V, double W);

// A sink this close to zero counts as zero. The fit evaluated at one of its
// own points leaves rounding noise of about 1E-16 m/s where the point's sink
// is 0; dividing by that would give a glide ratio of 1E17. Real sinks, even
// one of 0.001 m/s, lie far above it.
inline constexpr double kSinkNoise = 1e-9;  // m/s

inline bool isZeroSink(double W) { return std::fabs(W) <= kSinkNoise; }

}  // namespace polar
