// The final glide to a goal: the speed that spends least height over the
// ground in a wind, and the height that takes. All in SI units: distances
// and heights in m, speeds and vertical speeds in m/s, sink positive down,
// air positive up, headwind positive.
#pragma once

#include <optional>
#include <variant>

#include "flown_polar.h"
#include "speed_to_fly.h"

namespace polar {

struct FinalGlideTask {
    double distance = 0;   // m to the goal, above 0
    double height = 0;     // m above the goal
    double headwind = 0;   // m/s along the course, negative for a tailwind
    double macCready = 0;  // m/s, 0 or more
    double airmass = 0;    // m/s, the air's vertical speed, positive up
    double safety = 0;     // m to be left over at the goal
    // The fastest true airspeed allowed, m/s (the maximum speed, VNE, at the
    // density flown); none where it is not known.
    std::optional<double> maxSpeed;
};

// Whether the goal is reached in a glide.
enum class GlideReach {
    Reaches,    // the glider descends at a ground speed above 0
    NoDescent,  // it makes headway but does not descend: no height is spent
    NoHeadway,  // the headwind is as fast as the glider: no reachable glide
};

struct FinalGlide {
    double speed = 0;            // true airspeed, m/s
    double sink = 0;             // m/s through the air at `speed`
    double groundSpeed = 0;      // speed - headwind, m/s
    bool atMinimumSink = false;  // the wind's speed lies below minimum sink
    bool atMaxSpeed = false;     // the speed to fly lay above task.maxSpeed, flown instead
    GlideReach reach = GlideReach::Reaches;
    // (speed - headwind) / (sink - u) with GlideReach::Reaches, else none.
    std::optional<double> glideRatio;
    // distance / glideRatio + safety (just the safety with NoDescent); none
    // with NoHeadway. arrivalHeight = height - heightNeeded.
    std::optional<double> heightNeeded;
    std::optional<double> arrivalHeight;
    // distance / (height - safety); none where the height is not above the safety.
    std::optional<double> requiredGlideRatio;
    // distance / groundSpeed, s; none with NoHeadway.
    std::optional<double> time;
};

// The final glide of `polar` (true speeds and sinks) for `task`. The speed
// to fly for a headwind w is V = w + sqrt(w² + (b·w + c + m - u) / a), where
// the line from the climb m - u at speed w touches the polar, but never
// below the minimum-sink speed nor above task.maxSpeed: the polar bends
// upwards, so the height spent grows the farther the speed is from the
// tangent's, and the limit is the best speed allowed.
std::variant<FinalGlide, NoSpeedToFly> finalGlide(const FlightPolar& polar,
                                                  const FinalGlideTask& task);

}  // namespace polar
