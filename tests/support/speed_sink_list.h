// Speed and sink lists made up for drawing tests.
#pragma once

#include <string>

#include "core/number_text.h"

namespace polar::testing {

// A straight polar 0.5 m/s + `rise` per 10 km/h above 60 km/h, plus `shift`,
// as "pol.lst" lines from 60 km/h on.
inline std::string speedSinkList(double shift, double rise = 0.1, int lines = 25) {
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        const double V = 60 + 10 * i;
        bytes += numberText(V) + "," + numberText(0.5 + shift + rise * i) + "\r\n";
    }
    return bytes;
}

}  // namespace polar::testing
