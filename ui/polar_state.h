// The values that the window's procedures share besides the fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "curve_flight.h"

namespace polar {

struct PolarState {
    std::string polarName;        // text of the selected list entry (Latin-1), for the legend
    double loadFactor = 0;        // k in force: 1, or sqrt(new / own wing loading)
    std::int16_t curveCount = 0;  // curves drawn since the last reset, 0 to 5

    // The last fit of three points that passed: the speed to fly marks
    // speeds beyond its points while the coefficient fields show its polar.
    std::optional<ShownFit> shownFit;

    // The polar that "pol.lst" was last written from, moved by its load
    // factor, in flight: the chart names each curve's best glide and minimum
    // sink, and the Speed to Fly window flies it.
    std::optional<CurveFlight> listedFlight;
};

}  // namespace polar
