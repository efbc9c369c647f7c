/*
 * Models a polar as sink = A·V³ + B/V, with closed forms for its characteristic speeds and a
 * least-squares fit of A and B to weighted points. The best glide speed solves d(sink/V)/dV = 0,
 * giving V⁴ = B/A, and the glide ratio there is 1/(2√(AB)). Minimum sink solves 3AV² = B/V²,
 * giving V⁴ = B/(3A). The fit converts speeds from km/h by dividing by 3.6, and its residuals use
 * the same conversion.
 */
#include "physical_polar.h"

#include <cmath>
#include <set>

namespace polar {

double physicalSink(const PhysicalPolar& polar, double speed) {
    return polar.A * speed * speed * speed + polar.B / speed;
}

double physicalBestGlideSpeed(const PhysicalPolar& polar) {
    return std::pow(polar.B / polar.A, 0.25);
}

double physicalBestGlideRatio(const PhysicalPolar& polar) {
    return 1 / (2 * std::sqrt(polar.A * polar.B));
}

double physicalMinSinkSpeed(const PhysicalPolar& polar) {
    return std::pow(polar.B / (3 * polar.A), 0.25);
}

// Scaling A by 1/k² and B by k² gives sink'(kV) = k·sink(V): speeds and sinks both grow by k, so
// the glide ratio stays the same.
PhysicalPolar physicalRescaled(const PhysicalPolar& polar, double k) {
    return {polar.A / (k * k), polar.B * k * k};
}

std::optional<PhysicalFit> fitPhysicalPolar(const std::vector<WeightedPoint>& points) {
    std::set<double> speeds;
    for (const WeightedPoint& point : points) speeds.insert(point.speed);
    // Points at a single speed, however many, cannot separate the V³ and 1/V columns.
    if (speeds.size() < 2) return std::nullopt;
    // The columns V³ and 1/V differ by some 10⁶ in size: each is scaled to
    // its root mean square, so the 2×2 normal equations keep their digits.
    double cubes = 0, inverses = 0;
    for (const WeightedPoint& point : points) {
        const double v = point.speed / 3.6;
        cubes += v * v * v * v * v * v;
        inverses += 1 / (v * v);
    }
    const double n = static_cast<double>(points.size());
    const double scaleCube = std::sqrt(cubes / n), scaleInverse = std::sqrt(inverses / n);
    double s11 = 0, s12 = 0, s22 = 0, t1 = 0, t2 = 0;
    for (const WeightedPoint& point : points) {
        const double v = point.speed / 3.6;
        const double x1 = v * v * v / scaleCube, x2 = 1 / v / scaleInverse;
        s11 += point.weight * x1 * x1;
        s12 += point.weight * x1 * x2;
        s22 += point.weight * x2 * x2;
        t1 += point.weight * x1 * point.sink;
        t2 += point.weight * x2 * point.sink;
    }
    const double determinant = s11 * s22 - s12 * s12;
    // The negated test also turns away a NaN determinant.
    if (!(determinant > 0)) return std::nullopt;
    PhysicalFit fit;
    // Cramer's rule solves the scaled equations, and dividing by each scale gives A and B back in
    // unscaled units.
    fit.polar.A = (s22 * t1 - s12 * t2) / determinant / scaleCube;
    fit.polar.B = (s11 * t2 - s12 * t1) / determinant / scaleInverse;
    if (!std::isfinite(fit.polar.A) || !std::isfinite(fit.polar.B) || !(fit.polar.A > 0) ||
        !(fit.polar.B > 0))
        return std::nullopt;

    // The residual sums and rSquared are unweighted; only the coefficient errors use the weights.
    double weightedSquares = 0, squares = 0, mean = 0;
    for (const WeightedPoint& point : points) mean += point.sink / n;
    double deviations = 0;
    for (const WeightedPoint& point : points) {
        const double residual = point.sink - physicalSink(fit.polar, point.speed / 3.6);
        weightedSquares += point.weight * residual * residual;
        squares += residual * residual;
        deviations += (point.sink - mean) * (point.sink - mean);
    }
    fit.rmsResidual = std::sqrt(squares / n);
    // When all sinks are equal there is no spread to explain, so rSquared is 1.
    fit.rSquared = deviations > 0 ? 1 - squares / deviations : 1;
    // Two points leave no degrees of freedom for n − 2, so the errors are left unset.
    if (points.size() > 2) {
        const double s2 = weightedSquares / (n - 2);
        fit.errorA = std::sqrt(s2 * s22 / determinant) / scaleCube;
        fit.errorB = std::sqrt(s2 * s11 / determinant) / scaleInverse;
    }
    return fit;
}

// Samples at whole steps from lowest and adds highest when the steps miss it. For example, 70.5 to
// 73 gives 70.5, 71.5, 72.5 and 73. A lowest above highest gives no points.
std::vector<WeightedPoint> sampledCurve(const PolarCoefficients& polar, double lowest,
                                        double highest) {
    std::vector<WeightedPoint> points;
    // Counted in whole steps, so no sum of ones drifts past `highest`.
    for (int step = 0; lowest + step <= highest; ++step)
        points.push_back({lowest + step, Vsink(polar, lowest + step, 1), 1});
    if (!points.empty() && points.back().speed < highest)
        points.push_back({highest, Vsink(polar, highest, 1), 1});
    return points;
}

}  // namespace polar
