// The values that the window's procedures share besides the fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/polar_fit.h"

namespace polar {

struct PolarState {
    std::string polarName;        // text of the selected list entry (Latin-1), for the legend
    double loadFactor = 0;        // k in force: 1, or sqrt(new / own wing loading)
    std::int16_t curveCount = 0;  // curves drawn since the last reset, 0 to 5

    // The points of the last polar fitted from them, as read: the speed to
    // fly marks speeds beyond them.
    double V1 = 0, V2 = 0, V3 = 0;  // km/h
    double W1 = 0, W2 = 0, W3 = 0;  // m/s, sink counted positive

    // The polar that "pol.lst" was last written from, moved by its load
    // factor: the chart names each curve's best glide and minimum sink.
    std::optional<PolarCoefficients> listedPolar;
};

}  // namespace polar
