// The polar of the straight glides of one or more flights: the weighted
// least-squares fit of their points, each counting by its seconds, with the
// glides that do not belong to the polar set aside (a steep descent on
// airbrakes or in a dive, a glide through lift or sink), refused when the
// glides kept are too few or too alike in speed to carry a polar.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "fit_points.h"
#include "straight_glides.h"
#include "weighted_fit.h"

namespace polar {

// Fewer glides than this leave too little beside the three coefficients to
// tell how well they are known.
inline constexpr std::size_t kFewestGlides = 5;
// Glides whose speeds lie closer together than this give no curve worth the name.
inline constexpr double kNarrowestSpeedRange = 30;  // km/h

// A glide steeper than 1 in this is no glide of the polar: airbrakes out,
// or a dive. It is set aside before any fit.
inline constexpr double kSteepestGlide = 10;
// The rule for glides through moving air: after each fit, a glide whose
// sink lies farther from the fit than kOutlierDeviations robust standard
// deviations of the glides kept (1.4826 times the median absolute
// residual), and farther than kLeastOutlier, is set aside; the fit is made
// again from those kept, until the glides set aside stay the same.
inline constexpr double kOutlierDeviations = 3;
inline constexpr double kLeastOutlier = 0.1;  // m/s: the altitudes' 1 m over a short glide
inline constexpr int kMostRefits = 20;

// A glide the fit left out, by its index in the glides given.
struct SetAsideGlide {
    std::size_t index = 0;
    bool steep = false;  // steeper than 1 in kSteepestGlide
    // m/s: its sink less the fit's at its speed (positive: it sank more).
    double residual = 0;
};

// The fit of the glides kept, and those set aside in the glides' order.
struct GlidePolar {
    WeightedFit fit;
    std::vector<SetAsideGlide> setAside;
};

// Glides that cannot show a polar give none: cross-country glides at cruise
// speeds through moving air fit a curve no glider flies. The fit of the
// glides kept is refused when its best-glide speed lies outside the speeds
// flown, its minimum sink lies more than kMostMinimumSinkBelow under the
// slowest glide (a little under keeps the polar, with its warning), or a
// band is wider than ±kWidestGlideBand of the best glide or
// ±kWidestSinkBand.
inline constexpr double kMostMinimumSinkBelow = 15;  // km/h
inline constexpr double kWidestGlideBand = 0.10;     // a share of the best glide ratio
inline constexpr double kWidestSinkBand = 0.1;       // m/s
// What such glides do show: their mean sink in bands of this width.
inline constexpr double kSpeedBandWidth = 10;  // km/h

// The mean sink of the glides kept whose speeds lie in [low, low + kSpeedBandWidth).
struct SpeedBandSink {
    double low = 0;   // km/h, a multiple of kSpeedBandWidth
    double sink = 0;  // m/s, each glide weighted by its seconds
    std::size_t glides = 0;
};

// Why the glides give no polar, in the user's words, e.g. "only 3 straight
// glides were found: a polar needs at least 5"; for glides that cannot show
// one, what they do show.
struct GlidePolarRefusal {
    std::string reason;
    // What glides enough to fit show when their fit is no polar or they
    // cannot show one; empty for too few glides or too narrow a band of speeds.
    std::vector<SpeedBandSink> bands;
};

// The fit through (speed, sink) of the glides kept, each weighted by its
// duration. Refused when fewer than kFewestGlides glides are kept or their
// speeds span less than kNarrowestSpeedRange, the fit is no polar, or the
// glides cannot show one (see kMostMinimumSinkBelow), e.g. "the glides
// cannot show a polar: they fly 94.6 to 178.2 km/h, and the best glide
// band, ±3.84, is wider than ±10 % of 36.9".
std::variant<GlidePolar, GlidePolarRefusal> glidePolar(const std::vector<StraightGlide>& glides);

// The three points of a polar file written from the glides' fit: V1 the
// best-glide speed √(c/a), V3 the fastest glide's speed, V2 halfway, each
// rounded to a whole km/h; the sinks of the fit there to four decimals, as
// fitPoints makes them. Refused as fitPoints refuses, and when the best
// glide lies at or above the fastest glide; the reason e.g. "the best glide
// lies at 93.0 km/h, not below the fastest glide's 90.0 km/h".
std::variant<FitPoints, GlidePolarRefusal> glidePolarPoints(const WeightedFit& fit);

}  // namespace polar
