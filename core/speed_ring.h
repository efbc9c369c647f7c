// The numbers of a speed ring (MacCready ring): the ring around a
// variometer's dial whose index is turned to the MacCready setting, so that
// the needle points at the speed to fly. All in SI units: speeds and
// vertical speeds in m/s, sink positive down; angles in degrees.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "flown_polar.h"

namespace polar {

// An ordinary variometer shows the glider's own climb or sink; a netto one
// the vertical speed of the air, the glider's own sink taken out.
enum class Variometer { Ordinary, Netto };

// Why a polar gives no ring.
enum class NoRing {
    NotCurvedUp,        // a ≤ 0: no minimum sink, so no index speed
    MinimumSinkAtRest,  // -b / (2a) ≤ 0
    NoBestGlide,        // c ≤ 0: a netto ring's index speed √(c/a) does not exist
    TooLarge,           // the figures overflow a double
};

// What a user reads, e.g. "no speed ring: the polar has no best glide".
std::string noRingText(NoRing reason);

// The variometer reading, relative to the index, at which the ring shows
// `speed` (m/s): -V·W'(V) for an ordinary variometer and -(V·W'(V) - W(V))
// for a netto one, in m/s, negative towards the sink side. With the index
// on the MacCready setting m, the speed V stands at the reading m + offset.
double ringOffset(const FlightPolar& polar, Variometer variometer, double speed);

// A variometer's dial: readings from -range to +range (m/s) over `sweep`
// degrees.
struct Dial {
    double range = 5;    // m/s, above 0
    double sweep = 270;  // degrees, above 0
};

// The angle (degrees) of an offset (m/s) from the index on `dial`:
// offset · sweep / (2 · range), negative towards the sink side.
double dialDegrees(const Dial& dial, double offset);

// The speed (m/s) on the ring's index, where the offset is 0: the
// minimum-sink speed -b/(2a) for an ordinary variometer, the best-glide
// speed √(c/a) for a netto one.
std::variant<double, NoRing> indexSpeed(const FlightPolar& polar, Variometer variometer);

struct RingMark {
    double speed = 0;    // m/s
    double offset = 0;   // m/s, from ringOffset
    double degrees = 0;  // from dialDegrees
};

// The speed marks of a ring: every multiple of `step` (m/s, above 0) from
// the index speed up, for as long as the mark stays on the dial whatever
// the setting (offset not below -2 · range: the index at +range puts it at
// -range) and, when `maximumSpeed` (m/s) is given, not beyond it.
std::variant<std::vector<RingMark>, NoRing> ringMarks(const FlightPolar& polar,
                                                      Variometer variometer, const Dial& dial,
                                                      double step,
                                                      std::optional<double> maximumSpeed);

}  // namespace polar
