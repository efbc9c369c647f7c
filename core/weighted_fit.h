// The least-squares polar of measured points that count unequally (a point
// measured over a longer glide counts more), with the standard errors of its
// coefficients and of the two figures a pilot reads from it.
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "measured_fit.h"

namespace polar {

struct WeightedPoint {
    double speed = 0;   // km/h
    double sink = 0;    // m/s, positive down
    double weight = 0;  // above 0: how much the point counts, e.g. its seconds
};

// A figure and its standard error: the band value ± error.
struct FigureBand {
    double value = 0;
    double error = 0;
};

struct WeightedFit {
    // The polar, with the quality figures of measured_fit.h over the points
    // unweighted and the points' fitted sinks.
    MeasuredFit fit;
    double errorA = 0;  // standard errors of a, b, c, in their units
    double errorB = 0;
    double errorC = 0;
    FigureBand bestGlide;  // the glide ratio √(c/a)/3.6 / W = 1 / (3.6·(2√(ac) + b))
    FigureBand minSink;    // m/s, c − b²/(4a)
    // The covariance of (a, b, c), in the order a, b, c.
    std::array<std::array<double, 3>, 3> covariance{};
};

// The standard error of the fitted sink (m/s) at a speed (km/h): the root
// of gᵀ·C·g with g = (V², V, 1).
double sinkStandardError(const WeightedFit& fit, double speed);

using WeightedFitOutcome = std::variant<WeightedFit, FitRefusal>;

// The polar W(V) = a·V² + b·V + c whose weighted squared sink residuals,
// Σ weight·(sink − W(V))², sum to the least; solved on the speeds centred on
// their range and scaled to ±1. The standard errors are those of weighted
// least squares with the weights known up to a common factor: the
// covariance of (a, b, c) is s²·(XᵀWX)⁻¹ with s² = Σ w·r² / (n − 3), and
// the figures' errors follow from it to first order. With three points the
// errors are 0. Refused as fitMeasuredPoints refuses: fewer than three
// different speeds, or no glider polar.
WeightedFitOutcome fitWeightedPoints(const std::vector<WeightedPoint>& points);

}  // namespace polar
