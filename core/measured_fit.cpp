#include "measured_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "number_text.h"

namespace polar {
namespace {

// y = α·x² + β·x + γ.
struct Quadratic {
    double alpha = 0;
    double beta = 0;
    double gamma = 0;
};

// The least-squares quadratic in x through (x, y), x within ±1 and holding at
// least three different values. Solved as y = d0 + d1·p1(x) + d2·p2(x) over
// the polynomials p1 = x − g1 and p2 = (x − g2)·p1 − h1, orthogonal over the
// points' x (Forsythe's recurrence), each coefficient taken from what the
// earlier ones leave (modified Gram–Schmidt): no normal equations, whose
// condition grows with the square of that of the speeds.
Quadratic orthogonalFit(const std::vector<double>& x, const std::vector<double>& y) {
    const auto n = static_cast<double>(x.size());
    double sumX = 0;
    for (const double xi : x) sumX += xi;
    const double g1 = sumX / n;

    double s1 = 0;   // Σ p1²
    double sx1 = 0;  // Σ x·p1²
    for (const double xi : x) {
        const double p1 = xi - g1;
        s1 += p1 * p1;
        sx1 += xi * p1 * p1;
    }
    const double g2 = sx1 / s1;
    const double h1 = s1 / n;

    std::vector<double> r(y);
    double sumY = 0;
    for (const double yi : y) sumY += yi;
    const double d0 = sumY / n;
    for (double& ri : r) ri -= d0;

    double rp1 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) rp1 += r[i] * (x[i] - g1);
    const double d1 = rp1 / s1;
    double s2 = 0;  // Σ p2²
    double rp2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double p1 = x[i] - g1;
        const double p2 = (x[i] - g2) * p1 - h1;
        r[i] -= d1 * p1;
        s2 += p2 * p2;
        rp2 += r[i] * p2;
    }
    const double d2 = rp2 / s2;

    // d0 + d1·(x − g1) + d2·(x² − (g1 + g2)·x + g1·g2 − h1)
    return {d2, d1 - d2 * (g1 + g2), d0 - d1 * g1 + d2 * (g1 * g2 - h1)};
}

// The polar through the points, in V: x = (V − centre) / scale.
PolarCoefficients leastSquaresPolar(const std::vector<SpeedSink>& points, double lowest,
                                    double highest) {
    const bool level = std::all_of(points.begin(), points.end(), [&](const SpeedSink& point) {
        return point.sink == points.front().sink;
    });
    // Equal sinks give the level line; summing them would leave rounding
    // noise that could pass for a curve.
    if (level) return {0, 0, points.front().sink};

    const double scale = (highest - lowest) / 2;
    const double centre = lowest + scale;
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const SpeedSink& point : points) {
        x.push_back((point.speed - centre) / scale);
        y.push_back(point.sink);
    }
    const Quadratic q = orthogonalFit(x, y);
    const double u = centre / scale;
    // α·((V − centre) / scale)² + β·(V − centre) / scale + γ, multiplied out.
    return {q.alpha / scale / scale, (q.beta - 2 * q.alpha * u) / scale,
            (q.alpha * u - q.beta) * u + q.gamma};
}

FitRefusal refused(FitRefusal::Reason reason, const PolarCoefficients& polar) {
    return FitRefusal{reason, polar, 0};
}

std::string speedText(double speed) { return formatNumber(speed, "0.0", '.') + " km/h"; }
std::string sinkText(double sink) { return formatNumber(sink, "0.000", '.') + " m/s"; }

}  // namespace

MeasuredFitOutcome fitMeasuredPoints(const std::vector<SpeedSink>& points) {
    const int speeds = differentSpeeds(points);
    if (speeds < 3) return FitRefusal{FitRefusal::Reason::TooFewSpeeds, {}, speeds};

    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(),
        [](const SpeedSink& p, const SpeedSink& q) { return p.speed < q.speed; });
    MeasuredFit fit;
    fit.lowestSpeed = lowest->speed;
    fit.highestSpeed = highest->speed;
    fit.polar = leastSquaresPolar(points, fit.lowestSpeed, fit.highestSpeed);

    if (const auto refusal = notAGliderPolar(fit.polar)) return *refusal;
    measureFit(fit, points);
    if (!std::isfinite(fit.quality.rmsResidual) || !std::isfinite(fit.quality.rSquared))
        return refused(FitRefusal::Reason::TooLarge, fit.polar);
    return fit;
}

int differentSpeeds(const std::vector<SpeedSink>& points) {
    std::vector<double> speeds;
    speeds.reserve(points.size());
    for (const SpeedSink& point : points) speeds.push_back(point.speed);
    std::sort(speeds.begin(), speeds.end());
    return static_cast<int>(std::unique(speeds.begin(), speeds.end()) - speeds.begin());
}

std::optional<FitRefusal> notAGliderPolar(const PolarCoefficients& polar) {
    const auto& [a, b, c] = polar;
    using Reason = FitRefusal::Reason;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return refused(Reason::TooLarge, polar);
    if (!(a > 0)) return refused(Reason::NoMinimum, polar);
    if (!(b < 0)) return refused(Reason::MinimumAtNoSpeed, polar);
    if (!(c > 0)) return refused(Reason::NoBestGlide, polar);
    const double minimumSink = c - b * b / (4 * a);
    if (!std::isfinite(minimumSink)) return refused(Reason::TooLarge, polar);
    if (!(minimumSink > 0)) return refused(Reason::MinimumSinkNotAbove0, polar);
    return std::nullopt;
}

void measureFit(MeasuredFit& fit, const std::vector<SpeedSink>& points) {
    double sumSinks = 0;
    for (const SpeedSink& point : points) sumSinks += point.sink;
    const double meanSink = sumSinks / static_cast<double>(points.size());
    double squaredResiduals = 0;
    double squaredDeviations = 0;
    FitQuality& quality = fit.quality;
    fit.fittedSinks.clear();
    fit.fittedSinks.reserve(points.size());
    for (const SpeedSink& point : points) {
        const double fitted = Vsink(fit.polar, point.speed, 1);
        const double residual = point.sink - fitted;
        fit.fittedSinks.push_back(fitted);
        squaredResiduals += residual * residual;
        squaredDeviations += (point.sink - meanSink) * (point.sink - meanSink);
        if (std::fabs(residual) > std::fabs(quality.maxResidual) || fit.fittedSinks.size() == 1) {
            quality.maxResidual = residual;
            quality.maxResidualSpeed = point.speed;
        }
    }
    quality.rmsResidual = std::sqrt(squaredResiduals / static_cast<double>(points.size()));
    // A level line is refused before, so the deviations do not vanish.
    quality.rSquared = 1 - squaredResiduals / squaredDeviations;
}

std::string fitRefusalMessage(const FitRefusal& refusal) {
    const auto& [a, b, c] = refusal.polar;
    switch (refusal.reason) {
        case FitRefusal::Reason::TooFewSpeeds:
            if (refusal.differentSpeeds == 0)
                return "no speed and sink pairs: a polar needs three different speeds";
            return "only " + std::to_string(refusal.differentSpeeds) + " different speed" +
                   (refusal.differentSpeeds == 1 ? "" : "s") + ": a polar needs three";
        case FitRefusal::Reason::TooLarge: return "the fitted polar is too large to compute";
        case FitRefusal::Reason::NoMinimum:
            return "the fitted polar does not curve upwards, so it has no minimum sink";
        case FitRefusal::Reason::MinimumAtNoSpeed:
            return "the fitted polar has its minimum sink at " + speedText(-b / (2 * a)) +
                   ", at no forward speed";
        case FitRefusal::Reason::NoBestGlide:
            return "the fitted polar's sink at 0 km/h is " + sinkText(c) +
                   ", not above 0, so it has no best glide";
        case FitRefusal::Reason::MinimumSinkNotAbove0:
            return "the fitted polar's minimum sink is " + sinkText(c - b * b / (4 * a)) +
                   ", not above 0";
    }
    return "the points give no polar";
}

namespace {

// A speed as the fit's report prints it: tenths of km/h rounded from the
// double's exact value (std::to_chars), so the warning and the report agree.
std::string reportedSpeed(double speed) {
    char text[2 + std::numeric_limits<double>::max_exponent10 + 3];
    const auto made = std::to_chars(text, text + sizeof text, speed, std::chars_format::fixed, 1);
    return std::string(text, made.ptr);
}

double reportedValue(double speed) {
    const std::string text = reportedSpeed(speed);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() ? value : speed;
}

}  // namespace

bool minimumSinkExtrapolated(const MeasuredFit& fit) {
    // Judged on the speeds as printed: a minimum that reads as the lowest
    // or highest measured speed is no extrapolation to the reader.
    const double speed = reportedValue(-fit.polar.b / (2 * fit.polar.a));
    return speed < reportedValue(fit.lowestSpeed) || speed > reportedValue(fit.highestSpeed);
}

std::string extrapolationWarning(const MeasuredFit& fit) {
    return "the minimum sink lies at " + reportedSpeed(-fit.polar.b / (2 * fit.polar.a)) +
           " km/h, outside the measured speeds (" + reportedSpeed(fit.lowestSpeed) + " to " +
           reportedSpeed(fit.highestSpeed) + " km/h): it is extrapolated";
}

}  // namespace polar
