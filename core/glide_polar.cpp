/*
 * Fits a polar to measured straight glides. glidePolar drops glides steeper than kSteepestGlide
 * and refuses too few glides or too narrow a spread of speeds. It then fits the rest, weighting
 * each glide by its duration, and refits up to kMostRefits times. Each pass sets aside glides
 * whose residual exceeds a robust limit, and stops once the set aside repeats or a refit would
 * fail. A failed fit, or one that cannotShow rejects, comes back as a refusal carrying the mean
 * sink in each speed band. glidePolarPoints turns an accepted fit into the three points of a polar
 * file, starting at its best glide.
 */
#include "glide_polar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "number_text.h"
#include "units.h"

namespace polar {

namespace {

// The refusal of too few glides or too narrow a band of speeds, or nothing.
std::optional<GlidePolarRefusal> tooFewOrAlike(const std::vector<StraightGlide>& glides,
                                               const std::vector<std::size_t>& kept,
                                               std::size_t setAside) {
    // When steep glides were dropped, this note goes into both refusal messages.
    const std::string aside =
        setAside == 0 ? "" : " (" + std::to_string(setAside) + " more set aside)";
    if (kept.size() < kFewestGlides) {
        const std::string found = kept.empty()       ? "no straight glide was found"
                                  : kept.size() == 1 ? "only 1 straight glide was found"
                                                     : "only " + std::to_string(kept.size()) +
                                                           " straight glides were found";
        return GlidePolarRefusal{
            found + aside + ": a polar needs at least " + std::to_string(kFewestGlides), {}};
    }
    // The speed range is taken over the kept glides only.
    const auto [slowest, fastest] = std::minmax_element(
        kept.begin(), kept.end(),
        [&](std::size_t g, std::size_t h) { return glides[g].speed < glides[h].speed; });
    const double low = glides[*slowest].speed;
    const double high = glides[*fastest].speed;
    if (high - low < kNarrowestSpeedRange)
        return GlidePolarRefusal{
            "the glides' speeds span only " + formatNumber(high - low, "0.0", '.') + " km/h (" +
                formatNumber(low, "0.0", '.') + " to " + formatNumber(high, "0.0", '.') + ")" +
                aside + ": a polar needs at least 30 km/h",
            {}};
    return std::nullopt;
}

std::variant<WeightedFit, GlidePolarRefusal> fitOf(const std::vector<StraightGlide>& glides,
                                                   const std::vector<std::size_t>& kept) {
    std::vector<WeightedPoint> points;
    points.reserve(kept.size());
    for (const std::size_t i : kept)
        points.push_back({glides[i].speed, glides[i].sink, glides[i].duration});
    auto outcome = fitWeightedPoints(points);
    if (const auto* refusal = std::get_if<FitRefusal>(&outcome))
        return GlidePolarRefusal{fitRefusalMessage(*refusal), {}};
    return std::get<WeightedFit>(std::move(outcome));
}

double residualOf(const StraightGlide& glide, const WeightedFit& fit) {
    const auto& [a, b, c] = fit.fit.polar;
    // The residual is positive when the glide sank more than the fit gives at its speed.
    return glide.sink - ((a * glide.speed + b) * glide.speed + c);
}

// 1.4826 times the median of |residuals|: the standard deviation of
// normally scattered residuals, which a few far off do not move.
double robustDeviation(std::vector<double> residuals) {
    for (double& r : residuals) r = std::fabs(r);
    // With an even count, this takes the upper of the two middle values; e.g. of 4 residuals, the
    // one sorted to index 2.
    const auto middle = residuals.begin() + static_cast<std::ptrdiff_t>(residuals.size() / 2);
    std::nth_element(residuals.begin(), middle, residuals.end());
    // For example, a median |residual| of 0.1 m/s gives 0.148 m/s.
    return 1.4826 * *middle;
}

// Why the fit of glides flown from `low` to `high` km/h shows no polar, or nothing.
std::optional<std::string> cannotShow(const WeightedFit& fit, double low, double high) {
    const auto& [a, b, c] = fit.fit.polar;
    // The best glide lies where a line from the origin touches the parabola, at sqrt(c/a); the
    // minimum sink lies at its vertex, -b/(2a).
    const double bestGlideSpeed = std::sqrt(c / a);
    const double minimumSinkSpeed = -b / (2 * a);
    const auto kmh = [](double speed) { return formatNumber(speed, "0.0", '.') + " km/h"; };
    const std::string flown = "they fly " + formatNumber(low, "0.0", '.') + " to " + kmh(high);
    // The checks run in order, and the first that fails gives the reason.
    if (bestGlideSpeed < low || bestGlideSpeed > high)
        return flown + ", and the best glide lies at " + kmh(bestGlideSpeed) + ", outside them";
    if (minimumSinkSpeed < low - kMostMinimumSinkBelow)
        return flown + ", and the minimum sink lies at " + kmh(minimumSinkSpeed) +
               ", more than 15 km/h below them";
    // The best-glide band is judged relative to its value; the sink band is judged as an absolute
    // width.
    if (fit.bestGlide.error > kWidestGlideBand * fit.bestGlide.value)
        return flown + ", and the best glide band, ±" +
               formatNumber(fit.bestGlide.error, "0.00", '.') + ", is wider than ±10 % of " +
               formatNumber(fit.bestGlide.value, "0.0", '.');
    if (fit.minSink.error > kWidestSinkBand)
        return flown + ", and the minimum sink band, ±" +
               formatNumber(fit.minSink.error, "0.000", '.') + " m/s, is wider than ±0.1 m/s";
    return std::nullopt;
}

std::vector<SpeedBandSink> bandsOf(const std::vector<StraightGlide>& glides,
                                   const std::vector<std::size_t>& kept) {
    std::vector<SpeedBandSink> bands;
    std::vector<double> seconds;
    for (const std::size_t i : kept) {
        // The lower edge of the glide's band; with a width of 10, a glide at 87 km/h falls in the
        // band from 80.
        const double low = std::floor(glides[i].speed / kSpeedBandWidth) * kSpeedBandWidth;
        auto band = std::find_if(bands.begin(), bands.end(),
                                 [low](const SpeedBandSink& b) { return b.low == low; });
        if (band == bands.end()) {
            // seconds runs parallel to bands by index, so a new band and its time must be added
            // together.
            band = bands.insert(bands.end(), {low, 0, 0});
            seconds.push_back(0);
        }
        const auto at = static_cast<std::size_t>(band - bands.begin());
        // Sinks are summed weighted by duration, and divided by the band's total seconds after the
        // loop.
        band->sink += glides[i].sink * glides[i].duration;
        seconds[at] += glides[i].duration;
        ++band->glides;
    }
    for (std::size_t i = 0; i < bands.size(); ++i) bands[i].sink /= seconds[i];
    // The sort comes after the division because seconds is indexed in insertion order.
    std::sort(bands.begin(), bands.end(),
              [](const SpeedBandSink& p, const SpeedBandSink& q) { return p.low < q.low; });
    return bands;
}

}  // namespace

std::variant<GlidePolar, GlidePolarRefusal> glidePolar(const std::vector<StraightGlide>& glides) {
    std::vector<bool> steep(glides.size(), false);
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < glides.size(); ++i) {
        // The sink is turned into km/h to compare it with the speed: at 90 km/h, a sink of 2 m/s
        // is 7.2 km/h, a glide of 12.5.
        steep[i] = glides[i].sink * kSteepestGlide * kKmhPerMs > glides[i].speed;
        if (!steep[i]) kept.push_back(i);
    }
    const std::size_t steepCount = glides.size() - kept.size();
    // A refusal here carries no speed bands.
    if (auto refusal = tooFewOrAlike(glides, kept, steepCount)) return *refusal;
    auto outcome = fitOf(glides, kept);
    std::vector<bool> aside = steep;
    for (int pass = 0; pass < kMostRefits; ++pass) {
        const auto* fit = std::get_if<WeightedFit>(&outcome);
        if (!fit) break;
        std::vector<double> keptResiduals;
        for (const std::size_t i : kept) keptResiduals.push_back(residualOf(glides[i], *fit));
        // The floor kLeastOutlier keeps a near-perfect fit from setting glides aside over tiny
        // residuals.
        const double limit =
            std::max(kOutlierDeviations * robustDeviation(keptResiduals), kLeastOutlier);
        std::vector<bool> next = steep;
        std::vector<std::size_t> nextKept;
        for (std::size_t i = 0; i < glides.size(); ++i) {
            if (steep[i]) continue;
            // Every glide that is not steep is judged again against the current fit, so one set
            // aside earlier may come back.
            next[i] = std::fabs(residualOf(glides[i], *fit)) > limit;
            if (!next[i]) nextKept.push_back(i);
        }
        // The same set as the last pass means the fit has settled.
        if (next == aside) break;
        // Too few kept to fit again: the fit stands on all that are not steep.
        if (tooFewOrAlike(glides, nextKept, 0)) break;
        auto refit = fitOf(glides, nextKept);
        if (!std::holds_alternative<WeightedFit>(refit)) break;
        aside = std::move(next);
        kept = std::move(nextKept);
        outcome = std::move(refit);
    }
    // A fit that is no polar: what the glides do show all the same.
    if (auto* refusal = std::get_if<GlidePolarRefusal>(&outcome)) {
        // The bands come from the glides of the fit that failed.
        refusal->bands = bandsOf(glides, kept);
        return *refusal;
    }
    GlidePolar result{std::get<WeightedFit>(std::move(outcome)), {}};
    if (const auto why =
            cannotShow(result.fit, result.fit.fit.lowestSpeed, result.fit.fit.highestSpeed))
        return GlidePolarRefusal{"the glides cannot show a polar: " + *why, bandsOf(glides, kept)};
    for (std::size_t i = 0; i < glides.size(); ++i)
        if (aside[i]) result.setAside.push_back({i, steep[i], residualOf(glides[i], result.fit)});
    return result;
}

std::variant<FitPoints, GlidePolarRefusal> glidePolarPoints(const WeightedFit& fit) {
    MeasuredFit spanned = fit.fit;
    // The points of a polar file start at the best glide, so the range is made to start there.
    spanned.lowestSpeed = std::sqrt(fit.fit.polar.c / fit.fit.polar.a);
    // The negated test also refuses a NaN speed, as from c/a below 0.
    if (!(spanned.lowestSpeed < spanned.highestSpeed))
        return GlidePolarRefusal{"the best glide lies at " +
                                     formatNumber(spanned.lowestSpeed, "0.0", '.') +
                                     " km/h, not below the fastest glide's " +
                                     formatNumber(spanned.highestSpeed, "0.0", '.') + " km/h",
                                 {}};
    auto points = fitPoints(spanned);
    if (const auto* refusal = std::get_if<FitPointsRefusal>(&points))
        return GlidePolarRefusal{fitPointsRefusalMessage(*refusal), {}};
    return std::get<FitPoints>(std::move(points));
}

}  // namespace polar
