// The physical sink polar: drag growing with V² (parasite) and falling with
// 1/V² (induced) give the still-air sink W(V) = A·V³ + B/V. Fitted by least
// squares beside the program's quadratic, for comparing two polars and for
// the drag scalars of a simulator's glider model. SI throughout: V and W in
// m/s, A in s²/m², B in m²/s².
#pragma once

#include <optional>
#include <vector>

#include "polar_fit.h"
#include "weighted_fit.h"

namespace polar {

struct PhysicalPolar {
    double A = 0;  // s²/m², the parasite part, above 0
    double B = 0;  // m²/s², the induced part, above 0
};

// The sink (m/s) at `speed` (m/s).
double physicalSink(const PhysicalPolar& polar, double speed);

// Best glide at V = (B/A)^¼ with the ratio 1 / (2·√(A·B)); minimum sink at
// V = (B/(3A))^¼, where dW/dV = 3A·V² − B/V² is 0: the closed forms of
// W'(V) = W/V and W'(V) = 0.
double physicalBestGlideSpeed(const PhysicalPolar& polar);  // m/s
double physicalBestGlideRatio(const PhysicalPolar& polar);
double physicalMinSinkSpeed(const PhysicalPolar& polar);  // m/s

// The same polar at another mass: every point (V, W) becomes (k·V, k·W) with
// k = √(new / own mass), which gives A/k² and B·k².
PhysicalPolar physicalRescaled(const PhysicalPolar& polar, double k);

struct PhysicalFit {
    PhysicalPolar polar;
    double errorA = 0;  // standard errors, in the units of A and B; 0 with two points
    double errorB = 0;
    double rSquared = 0;     // over the points, unweighted, as the quadratic's
    double rmsResidual = 0;  // m/s
};

// The A and B whose weighted squared sink residuals Σ w·(W − A·V³ − B/V)²
// sum to the least, points in km/h and m/s as the quadratic fits take them.
// Errors as weighted_fit.h counts them: s²·(XᵀWX)⁻¹ with s² = Σ w·r² / (n − 2).
// Nothing when fewer than two different speeds, or when A or B is not above
// 0 or not finite (no glider polar).
std::optional<PhysicalFit> fitPhysicalPolar(const std::vector<WeightedPoint>& points);

// The quadratic polar's curve as points of weight 1 every 1 km/h from
// `lowest` to `highest` km/h (both taken, the last one where the steps end
// short of it), for fitting the physical polar to a polar of three points or
// coefficients.
std::vector<WeightedPoint> sampledCurve(const PolarCoefficients& polar, double lowest,
                                        double highest);

}  // namespace polar
