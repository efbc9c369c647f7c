#include "glide_polar.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace polar {

std::variant<WeightedFit, GlidePolarRefusal> glidePolar(const std::vector<StraightGlide>& glides) {
    if (glides.size() < kFewestGlides) {
        const std::string found = glides.empty()       ? "no straight glide was found"
                                  : glides.size() == 1 ? "only 1 straight glide was found"
                                                       : "only " + std::to_string(glides.size()) +
                                                             " straight glides were found";
        return GlidePolarRefusal{found + ": a polar needs at least " +
                                 std::to_string(kFewestGlides)};
    }
    const auto [slowest, fastest] = std::minmax_element(
        glides.begin(), glides.end(),
        [](const StraightGlide& g, const StraightGlide& h) { return g.speed < h.speed; });
    if (fastest->speed - slowest->speed < kNarrowestSpeedRange)
        return GlidePolarRefusal{"the glides' speeds span only " +
                                 formatNumber(fastest->speed - slowest->speed, "0.0", '.') +
                                 " km/h (" + formatNumber(slowest->speed, "0.0", '.') + " to " +
                                 formatNumber(fastest->speed, "0.0", '.') +
                                 "): a polar needs at least 30 km/h"};
    std::vector<WeightedPoint> points;
    points.reserve(glides.size());
    for (const StraightGlide& glide : glides)
        points.push_back({glide.speed, glide.sink, glide.duration});
    auto outcome = fitWeightedPoints(points);
    if (const auto* refusal = std::get_if<FitRefusal>(&outcome))
        return GlidePolarRefusal{fitRefusalMessage(*refusal)};
    return std::get<WeightedFit>(std::move(outcome));
}

std::variant<FitPoints, GlidePolarRefusal> glidePolarPoints(const WeightedFit& fit) {
    MeasuredFit spanned = fit.fit;
    spanned.lowestSpeed = std::sqrt(fit.fit.polar.c / fit.fit.polar.a);
    if (!(spanned.lowestSpeed < spanned.highestSpeed))
        return GlidePolarRefusal{"the best glide lies at " +
                                 formatNumber(spanned.lowestSpeed, "0.0", '.') +
                                 " km/h, not below the fastest glide's " +
                                 formatNumber(spanned.highestSpeed, "0.0", '.') + " km/h"};
    auto points = fitPoints(spanned);
    if (const auto* refusal = std::get_if<FitPointsRefusal>(&points))
        return GlidePolarRefusal{fitPointsRefusalMessage(*refusal)};
    return std::get<FitPoints>(std::move(points));
}

}  // namespace polar
