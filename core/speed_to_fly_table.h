// The speed-to-fly table of a flown polar: one row per MacCready setting of
// the units chosen, with what a row's numbers cannot say on their own. The
// window and the command line format the same rows.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "flight_units.h"
#include "flown_polar.h"
#include "speed_to_fly.h"

namespace polar {

struct SpeedToFlyRow {
    double macCready = 0;  // m/s
    SpeedToFly flight;     // in true speeds and sinks
    // The speed the airspeed indicator shows at flight.speed: the same at
    // sea-level density.
    double indicatedSpeed = 0;  // m/s
    // The speed lies outside the polar's lowest to highest point speed at
    // its mass: the quadratic is a fit there, not a measurement. False for a
    // polar without points.
    bool extrapolated = false;
    // The speed to fly lay above the polar's maximum speed (VNE) and is
    // flown at that speed instead (cappedAtMaxSpeed).
    bool atMaxSpeed = false;
};

using SpeedToFlyTable = std::variant<std::vector<SpeedToFlyRow>, NoSpeedToFly>;

// Where a table is flown: in air moving vertically at `airmass` m/s
// (positive up) between thermals, at density ratio `densityRatio` (σ, 1 at
// sea level; see air_density.h).
struct FlightAir {
    double airmass = 0;       // m/s
    double densityRatio = 1;  // σ
};

// A row for each MacCready setting of `settings` (m/s, in their order), of
// `polar` as flown at sea-level density, in `air`. The extrapolated mark
// compares the indicated speed with the points.
SpeedToFlyTable speedToFlyTable(const FlownPolar& polar, const std::vector<double>& settings,
                                FlightAir air);

// Whether `indicatedKmh` lies outside the lowest to highest of `polar`'s
// point speeds (km/h), a point's own speed come back through SI units
// counted as that speed; false for a polar without points.
bool beyondThePoints(const FlownPolar& polar, double indicatedKmh);

// What a row's numbers leave unsaid, for a note beside them; empty when
// nothing: "at minimum sink" (the tangent lies below it), "no climb: no
// average" (MacCready 0, descending), climbsInCruiseNote() (the glider does
// not descend, so its average is its speed), "no sink: no glide ratio", "at
// VNE" (atMaxSpeed), "beyond the points" (extrapolated), joined by "; ".
std::string rowNote(const SpeedToFlyRow& row);

// What a row whose cruise climbs (W - u <= 0) means, where its average equals
// its speed at every MacCready setting: "climbs in the cruise: no thermal
// needed". The text, the card and the window all say it in these words.
const char* climbsInCruiseNote();

}  // namespace polar
