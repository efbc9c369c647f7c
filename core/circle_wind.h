// The wind of a flight worked out from the drift of its circles: over one
// whole circle the glider comes back to where it started in the air, so
// where it ended up over the ground is how far the air moved meanwhile.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "straight_glides.h"

namespace polar {

// A turn this quick (degrees a second of track change) or quicker is circling.
inline constexpr double kLeastCircleTurnRate = 6;

struct CircleWind {
    WindVelocity wind;        // m/s, the air's motion over the ground
    std::size_t circles = 0;  // whole circles it was worked out from
    double speed() const;     // km/h
    double from() const;      // degrees, where it blows from: 270 is a west wind
};

// The mean drift, weighted by their seconds, of the whole circles of the
// track: runs of fixes that turn one way at kLeastCircleTurnRate or more,
// cut into turns of exactly 360° of track (the end found between two fixes).
// Nothing when the track holds no whole circle.
std::optional<CircleWind> windFromCircles(const std::vector<TrackFix>& track);

// The same with the track's latitudeCosines already made.
std::optional<CircleWind> windFromCircles(const std::vector<TrackFix>& track,
                                          const std::vector<double>& cosines);

}  // namespace polar
