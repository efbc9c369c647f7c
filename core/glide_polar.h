// The polar of the straight glides of one or more flights: the weighted
// least-squares fit of their points, each counting by its seconds, refused
// when the glides are too few or too alike in speed to carry a polar.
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

// Why the glides give no polar, in the user's words, e.g. "only 3 straight
// glides were found: a polar needs at least 5".
struct GlidePolarRefusal {
    std::string reason;
};

// The fit through (speed, sink) of every glide, weighted by its duration.
std::variant<WeightedFit, GlidePolarRefusal> glidePolar(const std::vector<StraightGlide>& glides);

// The three points of a polar file written from the glides' fit: V1 the
// best-glide speed √(c/a), V3 the fastest glide's speed, V2 halfway, each
// rounded to a whole km/h; the sinks of the fit there to four decimals, as
// fitPoints makes them. Refused as fitPoints refuses, and when the best
// glide lies at or above the fastest glide; the reason e.g. "the best glide
// lies at 93.0 km/h, not below the fastest glide's 90.0 km/h".
std::variant<FitPoints, GlidePolarRefusal> glidePolarPoints(const WeightedFit& fit);

}  // namespace polar
