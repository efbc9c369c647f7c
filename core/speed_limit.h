// A speed to fly above the glider's maximum speed (VNE) is no speed to fly:
// the pilot flies at the limit, with the sink and average that gives.
#pragma once

#include <vector>

#include "flown_polar.h"
#include "speed_to_fly_table.h"

namespace polar {

// The rows of `polar`'s table with every speed above `maxSpeed` (m/s)
// replaced by it, marked atMaxSpeed, with the sink there, the glide ratio
// and, for MacCready m above 0, the average speed V·m / (m + W(V) − u) in
// air moving at `airmass` (u, m/s, positive up), as speedToFly gives them,
// and `extrapolated` for the new speed. A row at or below the limit is kept
// as it is.
std::vector<SpeedToFlyRow> cappedAtMaxSpeed(std::vector<SpeedToFlyRow> rows,
                                            const FlownPolar& polar, double airmass,
                                            double maxSpeed);

}  // namespace polar
