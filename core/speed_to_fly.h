// MacCready's speed to fly: how fast to glide between thermals for the climb
// expected in the next one, and the cross-country speed that gives. All in
// SI units: speeds and vertical speeds in m/s, sink positive down, air
// positive up.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "flown_polar.h"

namespace polar {

// Why a polar has no speed to fly: it has no minimum sink, or its figures
// lie beyond the range of a double.
enum class NoSpeedToFly {
    NotCurvedUp,           // a ≤ 0: the sink never turns to grow with speed
    MinimumSinkAtRest,     // -b / (2a) ≤ 0: the least sink lies at no forward speed
    MinimumSinkNotAbove0,  // the least sink is 0 or a climb: no glider flies so
    TooLarge,              // a speed, sink, glide ratio or average overflows
};

// What a user reads, e.g. "no speed to fly: the polar has no minimum sink, its
// curve does not bend upwards".
std::string noSpeedToFlyText(NoSpeedToFly reason);

// The speed of minimum sink, -b / (2a), or why there is none (also when the
// sink there is not above 0, which the fit of measured points refuses too).
std::variant<double, NoSpeedToFly> minimumSinkSpeed(const FlightPolar& polar);

struct SpeedToFly {
    double speed = 0;  // m/s
    double sink = 0;   // m/s through the air at `speed`
    // speed / sink, the glide through the air; none where the sink is not
    // above 0 (isZeroSink included).
    std::optional<double> glideRatio;
    // speed / (sink - u), the glide over the ground in the moving air; none
    // where the glider does not descend (climbsInCruise).
    std::optional<double> groundGlideRatio;
    // The cross-country speed, m/s: `speed` itself where the glider does not
    // descend (it never needs a thermal), else speed · m / (m + sink - u);
    // none at MacCready 0 when it descends.
    std::optional<double> averageSpeed;
    // sink - u ≤ 0 (or within isZeroSink of it): the air rises at least as
    // fast as the glider sinks.
    bool climbsInCruise = false;
    // The tangent speed would lie below minimum sink, or there is none: the
    // speed given is the minimum-sink speed, as no slower speed pays.
    bool atMinimumSink = false;
};

// The speed to fly for the MacCready setting `macCready` (m, the climb
// expected, ≥ 0) in air moving vertically at `airmass` (u, positive up)
// between thermals: V = sqrt((c + m - u) / a), where the line from the climb
// m - u (at no speed) touches the polar.
std::variant<SpeedToFly, NoSpeedToFly> speedToFly(const FlightPolar& polar, double macCready,
                                                  double airmass);

}  // namespace polar
