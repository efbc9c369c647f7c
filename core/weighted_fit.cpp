/*
 * Fits the polar sink = a·V² + b·V + c to points that each carry a weight, by weighted least
 * squares, and carries the fit's scatter into standard errors of a, b, c, the minimum sink and the
 * best glide ratio. The normal equations are solved in a speed centred and scaled to the points'
 * span, and the solution and its covariance are then mapped back to V. Fits that give no glider
 * polar come back as a FitRefusal.
 */
#include "weighted_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "units.h"

namespace polar {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// The inverse of a symmetric positive definite 3×3 matrix by its cofactors;
// nothing when it is singular.
std::optional<Matrix> inverse(const Matrix& m) {
    Matrix cofactors{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            // Cyclic indices give each cofactor its sign: for i = 0, j = 1 it is m[1][2]·m[2][0] −
            // m[1][0]·m[2][2].
            const std::size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3;
            const std::size_t j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            cofactors[i][j] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
        }
    const double determinant =
        m[0][0] * cofactors[0][0] + m[0][1] * cofactors[0][1] + m[0][2] * cofactors[0][2];
    // Written so that a NaN determinant is refused as well as a zero one.
    if (!(std::fabs(determinant) > 0)) return std::nullopt;
    Matrix result{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) result[i][j] = cofactors[j][i] / determinant;
    return result;
}

Triple times(const Matrix& m, const Triple& v) {
    Triple result{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) result[i] += m[i][j] * v[j];
    return result;
}

// gᵀ·C·g: the variance of a quantity of gradient g.
double variance(const Matrix& covariance, const Triple& gradient) {
    const Triple cg = times(covariance, gradient);
    return gradient[0] * cg[0] + gradient[1] * cg[1] + gradient[2] * cg[2];
}

FitRefusal refused(FitRefusal::Reason reason, const PolarCoefficients& polar) {
    return FitRefusal{reason, polar, 0};
}

}  // namespace

WeightedFitOutcome fitWeightedPoints(const std::vector<WeightedPoint>& points) {
    std::vector<SpeedSink> plain;
    plain.reserve(points.size());
    for (const WeightedPoint& point : points) plain.push_back({point.speed, point.sink});
    // Three coefficients need at least three different speeds; the count found goes back in the
    // refusal.
    const int speeds = differentSpeeds(plain);
    if (speeds < 3) return FitRefusal{FitRefusal::Reason::TooFewSpeeds, {}, speeds};
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(),
        [](const WeightedPoint& p, const WeightedPoint& q) { return p.speed < q.speed; });
    WeightedFit result;
    MeasuredFit& fit = result.fit;
    fit.lowestSpeed = lowest->speed;
    fit.highestSpeed = highest->speed;
    // Equal sinks give the level line, which is no polar; summing them would
    // leave rounding noise that could pass for a curve.
    if (std::all_of(points.begin(), points.end(),
                    [&](const WeightedPoint& p) { return p.sink == points.front().sink; }))
        return refused(FitRefusal::Reason::NoMinimum, {0, 0, points.front().sink});

    // In x = (V − centre) / scale, the polar is α·x² + β·x + γ.
    const double scale = (fit.highestSpeed - fit.lowestSpeed) / 2;
    // x runs from −1 at the lowest speed to +1 at the highest: speeds 80 to 160 km/h give scale 40
    // and centre 120, and 100 km/h becomes x = −0.5.
    const double centre = fit.lowestSpeed + scale;
    Matrix normal{};
    Triple right{};
    for (const WeightedPoint& point : points) {
        const double x = (point.speed - centre) / scale;
        const Triple row{x * x, x, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            // normal = Σ w·r·rᵀ and right = Σ w·r·sink for r = (x², x, 1); q = normal⁻¹·right is
            // (α, β, γ).
            right[i] += point.weight * row[i] * point.sink;
            for (std::size_t j = 0; j < 3; ++j) normal[i][j] += point.weight * row[i] * row[j];
        }
    }
    const auto inverted = inverse(normal);
    if (!inverted) return refused(FitRefusal::Reason::TooLarge, {});
    const Triple q = times(*inverted, right);

    double weightedSquares = 0;
    for (const WeightedPoint& point : points) {
        const double x = (point.speed - centre) / scale;
        const double residual = point.sink - ((q[0] * x + q[1]) * x + q[2]);
        weightedSquares += point.weight * residual * residual;
    }
    const double freedom = static_cast<double>(points.size()) - 3;
    // The variance of unit weight over n − 3 degrees of freedom; with exactly three points it is
    // 0, so every error comes out 0.
    const double s2 = freedom > 0 ? weightedSquares / freedom : 0;

    // (a, b, c) = T·(α, β, γ), so their covariance is T·C·Tᵀ.
    const double u = centre / scale;
    // Expanding with u = centre/scale gives a = α/scale², b = (β − 2uα)/scale and c = αu² − βu +
    // γ, the rows of T.
    const Matrix T{{{1 / (scale * scale), 0, 0}, {-2 * u / scale, 1 / scale, 0}, {u * u, -u, 1}}};
    Matrix covariance{};
    // s2·normal⁻¹ is the covariance of (α, β, γ).
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < 3; ++k)
                for (std::size_t l = 0; l < 3; ++l)
                    covariance[i][j] += T[i][k] * s2 * (*inverted)[k][l] * T[j][l];
    fit.polar = {T[0][0] * q[0], T[1][0] * q[0] + T[1][1] * q[1],
                 T[2][0] * q[0] + T[2][1] * q[1] + q[2]};

    if (const auto refusal = notAGliderPolar(fit.polar)) return *refusal;
    const auto& [a, b, c] = fit.polar;
    // The parabola's vertex, at V = −b/(2a).
    const double minimumSink = c - b * b / (4 * a);

    result.covariance = covariance;
    result.errorA = std::sqrt(covariance[0][0]);
    result.errorB = std::sqrt(covariance[1][1]);
    result.errorC = std::sqrt(covariance[2][2]);
    // Its gradient in (a, b, c) is (b²/(4a²), −b/(2a), 1).
    result.minSink = {minimumSink,
                      std::sqrt(variance(covariance, {b * b / (4 * a * a), -b / (2 * a), 1}))};
    // V/sink is best at V = √(c/a) km/h, where it comes to 1/(3.6·(2√(ac) + b)) with sink in m/s.
    const double root = std::sqrt(a * c);
    const double ratio = 1 / (kKmhPerMs * (2 * root + b));
    const double d = 2 * root + b;
    result.bestGlide = {ratio,
                        std::sqrt(variance(covariance, {-ratio * std::sqrt(c / a) / d, -ratio / d,
                                                        -ratio * std::sqrt(a / c) / d}))};
    measureFit(fit, plain);
    // A negative a·c turns the square roots into NaN, which fails these tests.
    if (!std::isfinite(fit.quality.rmsResidual) || !std::isfinite(result.bestGlide.error) ||
        !std::isfinite(result.minSink.error) || !(ratio > 0))
        return refused(FitRefusal::Reason::TooLarge, fit.polar);
    return result;
}

double sinkStandardError(const WeightedFit& fit, double speed) {
    // Gradient (V², V, 1); the max keeps rounding from handing sqrt a tiny negative number.
    return std::sqrt(std::max(0.0, variance(fit.covariance, {speed * speed, speed, 1})));
}

}  // namespace polar
