#include "fit_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "number_text.h"
#include "polar_figures.h"

namespace polar {
namespace {

// The largest |p(V) − q(V)| for V from the first speed to the last: the
// difference of two parabolas is a parabola, largest in size at an end or at
// its vertex. The middle speed is looked at too: with extreme numbers the
// rounding of each sink may matter more there than the parabola's shape.
double largestDifference(const PolarCoefficients& p, const PolarCoefficients& q,
                         const std::array<double, 3>& speeds) {
    auto difference = [&](double V) { return std::fabs(Vsink(p, V, 1) - Vsink(q, V, 1)); };
    double largest =
        std::max({difference(speeds[0]), difference(speeds[1]), difference(speeds[2])});
    const double da = p.a - q.a;
    const double db = p.b - q.b;
    if (da != 0) {
        const double vertex = -db / (2 * da);
        if (vertex > speeds[0] && vertex < speeds[2])
            largest = std::max(largest, difference(vertex));
    }
    return largest;
}

}  // namespace

std::variant<FitPoints, FitPointsRefusal> fitPoints(const MeasuredFit& fit) {
    const auto best = polarFigures(fit.polar).bestGlide;
    const auto rounded = [](double speed) {
        return numberValue(formatNumber(roundToDecimals(speed, 0), "0", '.'));
    };
    std::array<double, 3> speeds{};
    speeds[2] = rounded(fit.highestSpeed);
    if (!best || !(rounded(best->speed) < speeds[2]))
        return FitPointsRefusal{FitPointsRefusal::Reason::NoBestGlide,
                                {best ? best->speed : 0, 0, fit.highestSpeed},
                                0};
    speeds[0] = rounded(best->speed);
    speeds[1] = rounded(speeds[0] + (speeds[2] - speeds[0]) / 2);
    // A best glide below 0.5 km/h rounds to 0.
    if (!(speeds[0] > 0))
        return FitPointsRefusal{FitPointsRefusal::Reason::LowestRoundsToZero, speeds, 0};
    if (speeds[0] == speeds[1] || speeds[1] == speeds[2])
        return FitPointsRefusal{FitPointsRefusal::Reason::SpeedsRoundAlike, speeds, 0};
    FitPoints points;
    std::array<double, 3> sinks{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The texts are what the file holds; the numbers are read back from them.
        points.speedTexts[i] = formatNumber(speeds[i], "0", '.');
        points.sinkTexts[i] = formatNumber(Vsink(fit.polar, speeds[i], 1), "0.0000", '.');
        sinks[i] = numberValue(points.sinkTexts[i]);
    }

    // The polar that the texts give, as the window fits it, over the
    // measured speeds below V1 too.
    const auto written = fitPolar(speeds[0], speeds[1], speeds[2], sinks[0], sinks[1], sinks[2]);
    const std::array<double, 3> range{std::min(fit.lowestSpeed, speeds[0]), speeds[1], speeds[2]};
    const double difference = written ? largestDifference(*written, fit.polar, range)
                                      : std::numeric_limits<double>::infinity();
    if (!(difference <= kFitPointsTolerance))
        return FitPointsRefusal{FitPointsRefusal::Reason::TooFarFromFit, speeds, difference};
    return points;
}

std::string fitPointsRefusalMessage(const FitPointsRefusal& refusal) {
    auto speed = [&](std::size_t i) { return formatNumber(refusal.speeds[i], "0", '.'); };
    switch (refusal.reason) {
        case FitPointsRefusal::Reason::SpeedsRoundAlike:
            return "the points at the best glide, halfway and the highest measured speed round "
                   "to " +
                   speed(0) + ", " + speed(1) + " and " + speed(2) +
                   " km/h: a polar file needs three different speeds";
        case FitPointsRefusal::Reason::LowestRoundsToZero:
            return "the best-glide speed rounds to " + speed(0) +
                   " km/h: a polar file needs speeds above 0";
        case FitPointsRefusal::Reason::NoBestGlide:
            return "the fit's best glide does not lie below the highest measured speed (" +
                   formatNumber(refusal.speeds[2], "0.0", '.') +
                   " km/h): a polar file's points start at the best glide";
        case FitPointsRefusal::Reason::TooFarFromFit: break;
    }
    return "the polar through the points at " + speed(0) + ", " + speed(1) + " and " + speed(2) +
           " km/h would differ from the fit by more than " +
           formatNumber(kFitPointsTolerance, "0.0000", '.') + " m/s";
}

}  // namespace polar
