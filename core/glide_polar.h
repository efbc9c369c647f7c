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

// Why the glides give no polar, in the user's words, e.g. "only 3 straight
// glides were found: a polar needs at least 5".
struct GlidePolarRefusal {
    std::string reason;
};

// The fit through (speed, sink) of the glides kept, each weighted by its
// duration. Refused when fewer than kFewestGlides glides are kept or their
// speeds span less than kNarrowestSpeedRange, or the fit is no polar.
std::variant<GlidePolar, GlidePolarRefusal> glidePolar(const std::vector<StraightGlide>& glides);

// The three points of a polar file written from the glides' fit: V1 the
// best-glide speed √(c/a), V3 the fastest glide's speed, V2 halfway, each
// rounded to a whole km/h; the sinks of the fit there to four decimals, as
// fitPoints makes them. Refused as fitPoints refuses, and when the best
// glide lies at or above the fastest glide; the reason e.g. "the best glide
// lies at 93.0 km/h, not below the fastest glide's 90.0 km/h".
std::variant<FitPoints, GlidePolarRefusal> glidePolarPoints(const WeightedFit& fit);

}  // namespace polar
