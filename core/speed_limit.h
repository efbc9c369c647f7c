// A speed to fly above the glider's maximum speed (VNE) is no speed to fly:
// the pilot flies at the limit, with the sink and average that gives.
#pragma once

#include <optional>
#include <vector>

#include "flown_polar.h"
#include "speed_to_fly_table.h"

namespace polar {

// The rows of `polar`'s table, flown in `air` (speedToFlyTable), with every
// indicated speed above `maxSpeed` (m/s, as the airspeed indicator shows it)
// replaced by it, marked atMaxSpeed, with the true speed that is at the air's
// density, the sink there, the glide ratios and the average speed as
// speedToFly gives them for that speed, and `extrapolated` for the new speed.
// A row at or below the limit is kept as it is.
std::vector<SpeedToFlyRow> cappedAtMaxSpeed(std::vector<SpeedToFlyRow> rows,
                                            const FlownPolar& polar, FlightAir air,
                                            double maxSpeed);

// `polar`'s table flown in `air` (speedToFlyTable), its rows capped at
// `maxSpeed` (m/s, indicated) as cappedAtMaxSpeed caps them; as it is where
// no maximum speed is known.
SpeedToFlyTable speedToFlyTableWithin(const FlownPolar& polar, const std::vector<double>& settings,
                                      FlightAir air, std::optional<double> maxSpeed);

}  // namespace polar
