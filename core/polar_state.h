// The values that the window's procedures share besides the fields.
#pragma once

#include <cstdint>
#include <string>

namespace polar {

struct PolarState {
    std::string polarName;        // text of the selected list entry (Latin-1)
    std::int16_t polarIndex = 0;  // index of the selected entry, from 0
    std::string modelName;        // line 1 of the loaded polar file
    double wingLoad = 0;          // kg/m², rounded to two decimals
    double loadFactor = 0;        // k: 1, or sqrt(new / old wing loading)
    std::int16_t curveCount = 0;  // curves drawn since the last reset, 0 to 5

    double V1 = 0, V2 = 0, V3 = 0;  // km/h
    double W1 = 0, W2 = 0, W3 = 0;  // m/s, sink counted positive
    double a = 0, b = 0, c = 0;     // W(V) = a·V² + b·V + c
    double A = 0, B = 0, C = 0;     // the shown coefficients, -a, -b, -c

    std::string exportLine;
};

}  // namespace polar
